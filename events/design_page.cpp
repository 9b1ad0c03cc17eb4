// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/design_page.h"

#include "events/design_texts.h"
#include "events/detail/plain_text.h"
#include "model/form_model.h"
#include "numtext/number_text.h"

#include <sstream>
#include <utility>

namespace velunka {

namespace {

constexpr std::string_view Dash = " – ";

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// A caption with one blank between its words, as a page is read.
std::string pageCaption(const std::string& caption)
{
    return text::Joined(wordsOf(caption), " ");
}

// The words of a span row's caption without the closing "tól - ig ="
// ("from - to =" in English), which the line's dash says instead; each of
// them may be missing.
std::string spanCaption(const std::string& caption, Language language)
{
    std::vector<std::string> words = wordsOf(caption);
    const std::vector<std::string> closing = wordsOf(std::string(DesignTextOf(DesignText::SpanClosingWords, language)));
    for (auto word = closing.rbegin(); word != closing.rend(); ++word) {
        if (!words.empty() && words.back() == *word)
            words.pop_back();
    }
    return text::Joined(words, " ");
}

double boxValue(const std::string& text)
{
    return LeadingNumber(NormalizeComma(text));
}

void addBoxLines(std::vector<std::string>& lines, const std::vector<SummaryBox>& boxes)
{
    for (SummaryBox box : boxes) {
        if (!text::HoldsMoreThanBlanks(box.text))
            continue;
        box.caption = pageCaption(box.caption);
        box.unit = PrintedUnit(text::Trimmed(box.unit));
        lines.push_back(BoxLine(box));
    }
}

// A band-spread design's network holds all three, whatever is ticked.
std::string switchedInLine(const PageInputs& inputs, Language language)
{
    const bool design = inputs.bandSpreadOption.has_value();
    std::vector<std::string> names;
    for (const auto& [on, name] : {std::pair{design || inputs.c1, "c1"}, {design || inputs.c2, "c2"},
                                   {design || inputs.ct, "ct"}}) {
        if (on)
            names.emplace_back(name);
    }
    if (names.empty())
        return std::string(DesignTextOf(DesignText::PageSwitchedInNone, language));
    return FillText(DesignTextOf(DesignText::PageSwitchedIn, language), {text::Joined(names, ", ")});
}

}  // namespace

std::string PrintedUnit(std::string_view unit)
{
    return unit == InductanceUnit ? std::string("µH") : std::string(unit);
}

std::string SpanLine(const PageSpan& span, Language language)
{
    std::string low = text::Trimmed(span.left);
    std::string high = text::Trimmed(span.right);
    if (low.empty() && high.empty())
        return {};
    std::string values;
    if (low.empty() || high.empty()) {
        values = low + high;
    } else {
        if (boxValue(high) < boxValue(low))
            std::swap(low, high);
        values = low + std::string(Dash) + high;
    }
    const std::string unit = PrintedUnit(text::Trimmed(span.unit));
    return spanCaption(span.caption, language) + ": " + values + (unit.empty() ? "" : " " + unit);
}

std::string BandLine(const Band& band, std::string_view decimalSeparator, Language language)
{
    const auto number = [decimalSeparator](double value) { return ToDisplayText(value, decimalSeparator); };
    return FillText(DesignTextOf(DesignText::BandLine, language),
                    {band.name, number(band.lowerLimit), number(band.upperLimit), number(band.f1), number(band.f2)});
}

PageColumns DesignPageColumns(const PageInputs& inputs, Language language)
{
    PageColumns columns;
    addBoxLines(columns.left, inputs.coil);
    addBoxLines(columns.right, inputs.capacitors);
    columns.right.push_back(switchedInLine(inputs, language));
    for (const PageSpan* span : {&inputs.capacitanceSpan, &inputs.frequencySpan}) {
        if (std::string line = SpanLine(*span, language); !line.empty())
            columns.right.push_back(std::move(line));
    }
    if (inputs.bandSpreadOption) {
        columns.below.push_back(
            BandLine(BandOfOption(*inputs.bandSpreadOption), inputs.decimalSeparator, language));
    }
    return columns;
}

}  // namespace velunka
