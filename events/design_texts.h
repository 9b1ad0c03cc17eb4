// SPDX-License-Identifier: GPL-3.0-or-later
// What the copied design and the printed page say besides the window's own
// captions, in each language (the pattern is described in model/language.h).
#pragma once

#include "model/language.h"

#include <cstdint>
#include <string_view>

namespace velunka {

enum class DesignText : std::uint8_t {
    CopyChoices,      // the copy's last line: %1 the ticked names, %2 the band option's caption
    CopyChoicesNone,  // the same with nothing ticked: %1 the band option's caption
    PageSwitchedIn,   // the page's network line: %1 the names switched in
    PageSwitchedInNone,
    BandLine,  // %1 the band, %2 - %3 its limits, %4 - %5 the design's edges f1 and f2
    // The closing words of the span rows' captions, which the page's dash
    // says instead (words the page leaves out, never printed).
    SpanClosingWords,
    Count
};

inline constexpr TextTable<DesignText> HungarianDesignTexts{{
    {DesignText::CopyChoices, "Bekapcsolva: %1; sáv: %2"},
    {DesignText::CopyChoicesNone, "Bekapcsolva: nincs; sáv: %1"},
    {DesignText::PageSwitchedIn, "Bekapcsolva: %1"},
    {DesignText::PageSwitchedInNone, "Bekapcsolva: nincs"},
    {DesignText::BandLine, "%1: %2 – %3 MHz (terv: %4 – %5 MHz)"},
    {DesignText::SpanClosingWords, "tól - ig ="},
}};

inline constexpr TextTable<DesignText> EnglishDesignTexts{{
    {DesignText::CopyChoices, "Switched in: %1; band: %2"},
    {DesignText::CopyChoicesNone, "Switched in: none; band: %1"},
    {DesignText::PageSwitchedIn, "Switched in: %1"},
    {DesignText::PageSwitchedInNone, "Switched in: none"},
    {DesignText::BandLine, "%1: %2 – %3 MHz (design: %4 – %5 MHz)"},
    {DesignText::SpanClosingWords, "from - to ="},
}};

static_assert(IsCompleteTable(HungarianDesignTexts) && IsCompleteTable(EnglishDesignTexts));

constexpr std::string_view DesignTextOf(DesignText key, Language language)
{
    return TextOf(language == Language::English ? EnglishDesignTexts : HungarianDesignTexts, key);
}

}  // namespace velunka
