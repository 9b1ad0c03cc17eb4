// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/as_built_hint.h"

#include "events/coil_hint.h"
#include "events/detail/hint_numbers.h"
#include "events/hint_texts.h"
#include "model/bands.h"
#include "numtext/number_text.h"
#include "physics/as_built.h"
#include "physics/tank.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace velunka {

namespace {

using Lines = std::vector<std::string>;

constexpr int Digits = 3;  // inductances, resistances, capacitances
using hint::FrequencyDigits;

class Writer {
public:
    Writer(Language language, std::string_view decimalSeparator) : language_(language), sep_(decimalSeparator) {}

    // The sentence in the writer's language, the arguments put in.
    std::string fill(HintText key, std::initializer_list<std::string_view> arguments = {}) const
    {
        return FillText(HintTextOf(key, language_), arguments);
    }

    std::string number(double value, int digits = Digits) const
    {
        return ToDisplayText(hint::roundSignificant(value, digits), sep_);
    }
    // A frequency in MHz, written on the same side of `limit` as it is.
    std::string frequency(double value, std::optional<double> limit = std::nullopt) const
    {
        const double written = limit ? hint::roundKeepingSides(value, FrequencyDigits, {*limit})
                                     : hint::roundSignificant(value, FrequencyDigits);
        return ToDisplayText(written, sep_);
    }
    // A frequency, "?" for one that is not there.
    std::string end(std::optional<double> value) const { return value ? frequency(*value) : std::string("?"); }
    std::string exact(double value) const { return ToDisplayText(value, sep_); }
    // The difference in per cent to one decimal, with its sign.
    std::string percent(double shown, double real) const
    {
        const double difference = std::round((shown - real) / real * 1000) / 10;
        return (difference > 0 ? "+" : "") + ToDisplayText(difference == 0 ? 0.0 : difference, sep_) + "%";
    }

private:
    Language language_;
    std::string sep_;
};

// The lines, one after the other, with a line feed between each two.
std::string joined(const Lines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.append(i == 0 ? "" : "\n").append(lines[i]);
    return text;
}

std::string resistanceLine(const AsBuilt& v, const Writer& w)
{
    return w.fill(HintText::ResistanceDc, {w.number(*v.resistanceDc)});
}

// A value at the ends of the range, the upper end first, in the sentence
// for two ends or for one; empty when neither end has a value.
std::string atEnds(const AsBuilt& v, const Writer& w, HintText two, HintText one, std::optional<std::string> high,
                   std::optional<std::string> low)
{
    if (high && low)
        return w.fill(two, {*high, w.frequency(*v.fHigh), *low, w.frequency(*v.fLow)});
    if (high)
        return w.fill(one, {*high, w.frequency(*v.fHigh)});
    if (low)
        return w.fill(one, {*low, w.frequency(*v.fLow)});
    return {};
}

// The value written, or nothing without one.
std::optional<std::string> written(std::optional<double> value, const std::function<std::string(double)>& write)
{
    return value ? std::optional(write(*value)) : std::nullopt;
}

// Skin effect and proximity effect.
std::string resistanceRfLine(const AsBuilt& v, const Writer& w)
{
    const auto r = [&w](double value) { return w.number(value); };
    return atEnds(v, w, HintText::ResistanceRfTwo, HintText::ResistanceRfOne, written(v.resistanceAcHigh, r),
                  written(v.resistanceAcLow, r));
}

std::string qualityLine(const AsBuilt& v, const Writer& w)
{
    const auto q = [&w](double value) { return w.number(std::round(value), 3); };
    return atEnds(v, w, HintText::QualityTwo, HintText::QualityOne, written(v.qHigh, q), written(v.qLow, q));
}

// Only where the coil values are all there to tell: a coil that is no
// number tells nothing.
Lines coilLines(const AsBuilt& v, const Writer& w)
{
    if (!v.inductanceRf || !v.inductanceDc || !v.resistanceDc || !v.selfCapacitance)
        return {};
    Lines lines{w.fill(HintText::Inductance, {w.number(*v.inductanceRf), w.number(*v.inductanceDc)}),
                resistanceLine(v, w)};
    for (std::string line : {resistanceRfLine(v, w), qualityLine(v, w)}) {
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    const std::string capacitance = w.number(*v.selfCapacitance);
    lines.push_back(v.selfResonance
                        ? w.fill(HintText::SelfCapacitanceAndResonance, {capacitance, w.frequency(*v.selfResonance)})
                        : w.fill(HintText::SelfCapacitance, {capacitance}));
    if (v.srfWarning && *v.srfWarning)
        lines.push_back(w.fill(HintText::SelfResonanceWarning, {w.frequency(*v.fHigh)}));
    return lines;
}

// The range shown in Text3 and Text4, with how far each end lies from the
// real one where both are there.
std::string shownRangeLine(const AsBuilt& v, const FrequencySpanReport& shown, const Writer& w)
{
    const std::string low = w.end(shown.low);
    const std::string high = w.frequency(shown.high);
    const bool lowOff = shown.low && v.fLow;
    const bool highOff = v.fHigh.has_value();
    if (lowOff && highOff)
        return w.fill(HintText::ShownRangeBothOff,
                      {low, high, w.percent(*shown.low, *v.fLow), w.percent(shown.high, *v.fHigh)});
    if (lowOff)
        return w.fill(HintText::ShownRangeLowOff, {low, high, w.percent(*shown.low, *v.fLow)});
    if (highOff)
        return w.fill(HintText::ShownRangeHighOff, {low, high, w.percent(shown.high, *v.fHigh)});
    return w.fill(HintText::ShownRange, {low, high});
}

Lines rangeLines(const AsBuilt& v, const SolveReport& report, const Writer& w)
{
    if (!v.fLow && !v.fHigh)
        return {w.fill(HintText::NoRealRange)};
    Lines lines{v.selfCapacitance ? w.fill(HintText::RealRangeWithSelfCapacitance,
                                           {w.number(*v.selfCapacitance), w.end(v.fLow), w.end(v.fHigh)})
                                  : w.fill(HintText::RealRange, {w.end(v.fLow), w.end(v.fHigh)})};
    if (report.frequencySpan)
        lines.push_back(shownRangeLine(v, *report.frequencySpan, w));
    return lines;
}

// Why even the nearest whole-pF proposal falls short; empty when the
// reason needs no sentence.
std::string obstacleSentence(const AsBuilt& v, const Band& band, CfRange cf, const Writer& w)
{
    switch (v.proposedObstacle.value_or(CoverageObstacle::None)) {
    case CoverageObstacle::CfStartTooLarge:
        if (v.proposedReachableCfStart)
            return w.fill(HintText::CfStartTooLargeReachable,
                          {w.number(cf.start), w.number(*v.proposedReachableCfStart)});
        return w.fill(HintText::CfStartTooLarge, {w.number(cf.start)});
    case CoverageObstacle::CfTravelTooShort:
        return w.fill(HintText::CfTravelTooShort, {w.number(cf.start), w.number(cf.end)});
    case CoverageObstacle::TrimmerRange:
        return w.fill(HintText::TrimmerRange, {ToDisplayText(band.ct)});
    case CoverageObstacle::SeriesSteps:
        return w.fill(HintText::SeriesSteps);
    case CoverageObstacle::Tolerance:
    case CoverageObstacle::None:
        break;
    }
    return {};
}

// The nearest whole-pF c1 and c2, each end of their range written on its
// own side of the band's limit; then why it falls short, if it does.
std::string proposalLine(const AsBuilt& v, const Band& band, CfRange cf, const Writer& w)
{
    if (!v.proposedC1)
        return w.fill(HintText::NoProposal);
    const std::string c2 = w.number(*v.proposedC2, 5);
    const std::string low = w.frequency(*v.proposedFLow, band.lowerLimit);
    const std::string high = w.frequency(*v.proposedFHigh, band.upperLimit);
    const bool covers = *v.proposedCovered;
    const std::string line =
        *v.proposedC1 == 0
            ? w.fill(covers ? HintText::ProposalWithoutC1Covers : HintText::ProposalWithoutC1FallsShort,
                     {c2, low, high})
            : w.fill(covers ? HintText::ProposalCovers : HintText::ProposalFallsShort,
                     {w.number(*v.proposedC1, 5), c2, low, high});
    const std::string why = covers ? std::string() : obstacleSentence(v, band, cf, w);
    return why.empty() ? line : line + " " + why;
}

Lines bandLines(const AsBuilt& v, const SolveReport& report, const Writer& w)
{
    if (!v.bandCovered)
        return {};
    const BandDesignReport& design = *report.bandSpread.design;
    const Band& band = BandOfOption(design.option);
    // Each end of the tank's range written on its own side of the band's limit.
    const std::string line = w.fill(*v.bandCovered ? HintText::BandCovered : HintText::BandNotCovered,
                                    {w.exact(design.inductance), ToDisplayText(design.c1), ToDisplayText(design.c2),
                                     ToDisplayText(design.ct), w.exact(band.lowerLimit), w.exact(band.upperLimit),
                                     w.frequency(*v.bandFLow, band.lowerLimit),
                                     w.frequency(*v.bandFHigh, band.upperLimit)});
    if (*v.bandCovered)
        return {line};
    return {line, proposalLine(v, band, report.network.cf, w)};
}

}  // namespace

std::string CoilTooltip(const SolveReport& report, Language language, std::string_view decimalSeparator)
{
    const Writer w(language, decimalSeparator);
    const Lines lines = coilLines(AsBuiltOf(report), w);
    const std::string hint = CoilHint(report, language, decimalSeparator);
    if (lines.empty())
        return hint;
    return hint + "\n\n" + w.fill(HintText::CoilHeading) + "\n" + joined(lines);
}

std::string TuningRangeTooltip(const SolveReport& report, Language language, std::string_view decimalSeparator)
{
    const AsBuilt values = AsBuiltOf(report);
    const Writer w(language, decimalSeparator);
    if (report.bandSpread.design)
        return joined(bandLines(values, report, w));
    if (!DescribedCoil(report))
        return {};
    return joined(rangeLines(values, report, w));
}

std::string BandCapacitorTooltip(const SolveReport& report, Language language, std::string_view decimalSeparator)
{
    if (!report.bandSpread.design)
        return {};
    return joined(bandLines(AsBuiltOf(report), report, Writer(language, decimalSeparator)));
}

std::string AsBuiltCopyText(const SolveReport& report, Language language, std::string_view decimalSeparator)
{
    const AsBuilt values = AsBuiltOf(report);
    const Writer w(language, decimalSeparator);
    Lines lines;
    if (report.bandSpread.design) {
        lines = bandLines(values, report, w);
    } else if (DescribedCoil(report)) {
        lines = coilLines(values, w);
        for (std::string& line : rangeLines(values, report, w))
            lines.push_back(std::move(line));
    }
    if (lines.empty())
        return {};
    return w.fill(HintText::CopyHeading) + "\n" + joined(lines) + "\n";
}

}  // namespace velunka
