// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/design_summary.h"

#include "events/design_texts.h"
#include "events/detail/plain_text.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace velunka {

namespace {

using text::HoldsMoreThanBlanks;
using text::Trimmed;
using text::TrimmedEnd;

std::string choicesLine(const SummaryChoices& choices, Language language)
{
    std::vector<std::string> ticked;
    if (choices.c1)
        ticked.emplace_back("c1");
    if (choices.c2)
        ticked.emplace_back("c2");
    if (choices.ct)
        ticked.emplace_back("ct");
    if (HoldsMoreThanBlanks(choices.bandSpread))
        ticked.push_back(Trimmed(choices.bandSpread));
    const std::string band = Trimmed(choices.band);
    if (ticked.empty())
        return FillText(DesignTextOf(DesignText::CopyChoicesNone, language), {band}) + '\n';
    return FillText(DesignTextOf(DesignText::CopyChoices, language), {text::Joined(ticked, ", "), band}) + '\n';
}

}  // namespace

std::string BoxLine(const SummaryBox& box)
{
    std::string line = TrimmedEnd(box.caption, " \t=") + ": " + box.text;
    if (const std::string unit = Trimmed(box.unit); !unit.empty())
        line += ' ' + unit;
    return line;
}

std::string DesignSummary(std::vector<SummaryBox> boxes, const SummaryChoices& choices, Language language)
{
    std::ranges::stable_sort(boxes, {}, [](const SummaryBox& box) { return std::tuple(box.top, box.left); });
    std::string summary;
    for (const SummaryBox& box : boxes) {
        if (HoldsMoreThanBlanks(box.text))
            summary += BoxLine(box) + '\n';
    }
    return summary + choicesLine(choices, language);
}

}  // namespace velunka
