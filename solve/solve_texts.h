// SPDX-License-Identifier: GPL-3.0-or-later
// What the solve command says to the user, in each language (the pattern
// is described in model/language.h).
#pragma once

#include "model/language.h"

#include <cstdint>
#include <string_view>

namespace velunka {

enum class SolveText : std::uint8_t {
    BadDataMessage,  // the band-spread design found no c1 and c2
    BadDataTitle,
    Count
};

inline constexpr TextTable<SolveText> HungarianSolveTexts{{
    {SolveText::BadDataMessage, "Az adatok nem megfelelőek !"},
    {SolveText::BadDataTitle, "Rossz adat!"},
}};

inline constexpr TextTable<SolveText> EnglishSolveTexts{{
    {SolveText::BadDataMessage, "The data are not suitable!"},
    {SolveText::BadDataTitle, "Bad data!"},
}};

static_assert(IsCompleteTable(HungarianSolveTexts) && IsCompleteTable(EnglishSolveTexts));

constexpr std::string_view SolveTextOf(SolveText key, Language language)
{
    return TextOf(language == Language::English ? EnglishSolveTexts : HungarianSolveTexts, key);
}

}  // namespace velunka
