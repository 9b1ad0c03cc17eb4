// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/design_summary.h"

#include "events/design_texts.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace velunka {

namespace {

constexpr std::string_view Blanks = " \t";

bool holdsMoreThanBlanks(const std::string& text)
{
    return text.find_first_not_of(Blanks) != std::string::npos;
}

std::string trimmedEnd(const std::string& text, std::string_view characters)
{
    const std::size_t end = text.find_last_not_of(characters);
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string trimmed(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(Blanks);
    return start == std::string::npos ? std::string() : trimmedEnd(text.substr(start), Blanks);
}

std::string choicesLine(const SummaryChoices& choices, Language language)
{
    std::vector<std::string> ticked;
    if (choices.c1)
        ticked.emplace_back("c1");
    if (choices.c2)
        ticked.emplace_back("c2");
    if (choices.ct)
        ticked.emplace_back("ct");
    if (holdsMoreThanBlanks(choices.bandSpread))
        ticked.push_back(trimmed(choices.bandSpread));
    const std::string band = trimmed(choices.band);
    if (ticked.empty())
        return FillText(DesignTextOf(DesignText::CopyChoicesNone, language), {band}) + '\n';
    std::string names;
    for (const std::string& name : ticked)
        names += (names.empty() ? "" : ", ") + name;
    return FillText(DesignTextOf(DesignText::CopyChoices, language), {names, band}) + '\n';
}

}  // namespace

std::string BoxLine(const SummaryBox& box)
{
    std::string line = trimmedEnd(box.caption, " \t=") + ": " + box.text;
    if (const std::string unit = trimmed(box.unit); !unit.empty())
        line += ' ' + unit;
    return line;
}

std::string DesignSummary(std::vector<SummaryBox> boxes, const SummaryChoices& choices, Language language)
{
    std::ranges::stable_sort(boxes, {}, [](const SummaryBox& box) { return std::tuple(box.top, box.left); });
    std::string summary;
    for (const SummaryBox& box : boxes) {
        if (holdsMoreThanBlanks(box.text))
            summary += BoxLine(box) + '\n';
    }
    return summary + choicesLine(choices, language);
}

}  // namespace velunka
