// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/parts_proposals.h"

#include "events/as_built_curve.h"
#include "events/detail/hint_numbers.h"
#include "events/proposal_texts.h"
#include "model/bands.h"
#include "numtext/number_text.h"
#include "physics/as_built.h"
#include "physics/constants.h"
#include "physics/tank.h"

#include <algorithm>
#include <cmath>

namespace velunka {

namespace {

// For the scenario driver, as the as-built listing writes its values.
std::string listed(double value)
{
    // Wrapped in an optional because ListingValue is called that way; the same function writes the
    // yes-or-no fields of the two listings below.
    return ListingValue(std::optional(value));
}

// Joins the parts with a bare plus, so 100 and 47 give "100+47". A capacitor without parts gives
// "0", which keeps its tab-separated field from being blank.
std::string listedParts(const std::vector<double>& parts)
{
    if (parts.empty())
        return "0";
    std::string text;
    for (const double part : parts)
        text += (text.empty() ? "" : "+") + listed(part);
    return text;
}

std::string yesOrNo(bool flag, Language language)
{
    // ProposalTextOf hands back a view; the copy is needed because the table rows own their cells
    // as std::string.
    return std::string(ProposalTextOf(flag ? ProposalText::Yes : ProposalText::No, language));
}

// A part's value as the series names it: 6,8 or 150, no trailing zeros.
std::string partValue(double value, std::string_view separator)
{
    // Scaling by ten, rounding and scaling back leaves at most one decimal: 6.84 becomes 68.4,
    // then 68, then 6.8, while 150 stays 150.
    return ToDisplayText(std::round(value * 10) / 10, separator);
}

// Takes no separator from the caller, so the network boxes get the same digits whatever the
// language of the window.
std::string pointText(double value)
{
    return ToDisplayText(value, ".");
}

}  // namespace

std::optional<MeasuredTank> MeasuredTankOf(const Measurement& measurement)
{
    // Both values must be present and both flags clear. A measurement that has its two numbers but
    // was flagged is turned down as well, and the dereferences in the return below rest on this
    // test.
    if (!measurement.inductance || !measurement.strayCapacitance || measurement.strayDisagrees
        || measurement.poorFit)
        return std::nullopt;
    return MeasuredTank{*measurement.inductance, *measurement.strayCapacitance};
}

std::optional<PartsDesign> PartsDesignOf(const SolveReport& report)
{
    // The band and the inductance come from the design, but the travel of cf comes from the
    // network part of the same report. Without a design there is no result, which CoilSearchOf
    // takes as the sign to use its other source.
    const std::optional<BandDesignReport>& design = report.bandSpread.design;
    if (!design)
        return std::nullopt;
    return PartsDesign{design->option, report.network.cf, design->inductance};
}

// Fills the inductance and the frequency range from one of two sources: the band-spread design if
// the report has one, otherwise the described coil and the built tank. Only the second also sets
// the typed former and wire. Both end at the same check of the inductance.
std::optional<CoilSearchSettings> CoilSearchOf(const SolveReport& report, double srfFactor)
{
    CoilSearchSettings settings;
    settings.srfFactor = srfFactor;
    if (const std::optional<PartsDesign> design = PartsDesignOf(report)) {
        const Band& band = BandOfOption(design->option);
        settings.inductance = design->inductance;
        settings.fLow = band.lowerLimit;
        settings.fHigh = band.upperLimit;
    } else {
        const std::optional<CoilReport> coil = DescribedCoil(report);
        const std::optional<TankCircuit> tank = BuiltTank(report);
        // Both are needed: the coil gives the inductance and its dimensions, the tank gives the
        // frequencies.
        if (!coil || !tank)
            return std::nullopt;
        const TankRange range = TuningRange(*tank);
        if (!range.low || !range.high)
            return std::nullopt;
        settings.inductance = coil->inductance;
        // The two ends are sorted here, so fLow is never above fHigh: ends of 7.3 and 7.0 give
        // fLow 7.0 and fHigh 7.3.
        settings.fLow = std::min(*range.low, *range.high);
        settings.fHigh = std::max(*range.low, *range.high);
        // The former is held in centimetres and the search wants millimetres, so 2.5 becomes 25.
        // The wire diameter is passed on without conversion.
        settings.typedFormerMm = coil->formerDiameter * MmPerCm;
        settings.typedWireMm = coil->wireDiameter;
    }
    // Written as a negated condition so that NaN is refused too: NaN > 0 is false, whereas a test
    // for inductance <= 0 would let it through. Infinity passes the first half and is caught by
    // isfinite.
    if (!(settings.inductance > 0 && std::isfinite(settings.inductance)))
        return std::nullopt;
    return settings;
}

CapacitorSearchSettings CapacitorDefaultsOf(const PartsDesign& design, const CoilSearchResult& coils,
                                            const std::optional<MeasuredTank>& measured)
{
    const Band& band = BandOfOption(design.option);
    // A measured tank replaces both numbers at once, the inductance and the stray; the coils are
    // then not looked at. The band still comes from the design.
    if (measured)
        return DefaultCapacitorSearch(band, measured->inductance, measured->stray);
    // In hundredths of a pF, as the window's box shows it.
    const double stray = coils.best.empty() ? 0 : RoundToHundredths(coils.best.front().selfCapacitance);
    return DefaultCapacitorSearch(band, design.inductance, stray);
}

std::string_view SeriesName(PartSeries series, Language language)
{
    // Only the whole-pF series has a name that depends on the language. There is no default label,
    // so a compiler that warns about unhandled enumerators can point at a series added later; the
    // empty return serves values outside the list.
    switch (series) {
    case PartSeries::WholePf: return ProposalTextOf(ProposalText::WholePf, language);
    case PartSeries::E6: return "E6";
    case PartSeries::E12: return "E12";
    case PartSeries::E24: return "E24";
    }
    return {};
}

std::string ToleranceText(double tolerancePercent, std::string_view decimalSeparator)
{
    // Zero and negative tolerances both read "0%", without the plus-minus sign; 5 reads "±5%".
    if (tolerancePercent <= 0)
        return "0%";
    return "±" + ToDisplayText(tolerancePercent, decimalSeparator) + "%";
}

std::string PartsText(const std::vector<double>& parts, std::string_view decimalSeparator, Language language)
{
    // The word for no parts is returned before the unit is added, so it never reads as a number of
    // pF. Otherwise the unit follows once, after the last part.
    if (parts.empty())
        return std::string(ProposalTextOf(ProposalText::NoParts, language));
    std::string text;
    for (const double part : parts)
        text += (text.empty() ? "" : " + ") + partValue(part, decimalSeparator);
    return text + " pF";
}

std::array<std::string, CapacitorColumns> CapacitorRow(const CapacitorProposal& proposal,
                                                       std::string_view decimalSeparator, Language language)
{
    const std::string_view sep = decimalSeparator;
    // The order here is the order of the table's columns. The worst margin is a fraction, so
    // 0.0125 shows as 1.250%. Fixed decimals keep the digits of a column comparable from row to
    // row.
    return {PartsText(proposal.c1Parts, sep, language),
            PartsText(proposal.c2Parts, sep, language),
            ToFixedText(proposal.ct, 1, sep) + " pF",
            ToFixedText(proposal.fLow, 3, sep) + " – " + ToFixedText(proposal.fHigh, 3, sep) + " MHz",
            ToFixedText(proposal.worstMargin * 100, 3, sep) + "%",
            yesOrNo(proposal.covers, language)};
}

std::array<std::string, CoilColumns> CoilRow(const CoilProposal& coil, std::string_view decimalSeparator,
                                             Language language)
{
    const std::string_view sep = decimalSeparator;
    // Former and wire are shown without padding, as sizes; the computed values have a fixed number
    // of decimals, and Q has none.
    return {ToDisplayText(coil.formerMm, sep) + " mm",
            ToDisplayText(coil.wireMm, sep) + " mm",
            ToFixedText(coil.turns, 1, sep),
            ToFixedText(coil.lengthMm, 1, sep) + " mm",
            ToFixedText(coil.wireCm, 1, sep) + " cm",
            ToFixedText(coil.q, 0, sep),
            ToFixedText(coil.selfResonance, 1, sep) + " MHz",
            yesOrNo(coil.passes, language)};
}

std::string CapacitorObstacleText(const CapacitorSearchResult& result, std::string_view decimalSeparator,
                                  Language language)
{
    const auto text = [language](ProposalText key) { return std::string(ProposalTextOf(key, language)); };
    switch (result.obstacle) {
    case CoverageObstacle::None:
        return {};
    case CoverageObstacle::CfStartTooLarge:
        // The longer text has a place for a number, so it is used only when the search found a
        // reachable start; otherwise the plain text says the same without one.
        if (result.reachableCfStart) {
            return FillText(ProposalTextOf(ProposalText::CfStartReachable, language),
                            {ToFixedText(*result.reachableCfStart, 1, decimalSeparator)});
        }
        return text(ProposalText::CfStartTooLarge);
    case CoverageObstacle::CfTravelTooShort: return text(ProposalText::CfTravelTooShort);
    case CoverageObstacle::TrimmerRange: return text(ProposalText::TrimmerRange);
    case CoverageObstacle::Tolerance: return text(ProposalText::Tolerance);
    case CoverageObstacle::SeriesSteps: return text(ProposalText::SeriesSteps);
    }
    return {};
}

std::string CoilConstraintText(const CoilSearchResult& result, const CoilSearchSettings& settings,
                               std::string_view decimalSeparator, Language language)
{
    // Four significant digits are enough for the note: 14.3504 would read 14.35.
    const std::string highest = ToDisplayText(hint::roundSignificant(settings.fHigh, 4), decimalSeparator);
    const std::string factor = ToDisplayText(settings.srfFactor, decimalSeparator);
    const std::string minRatio = ToFixedText(MinLengthToDiameter, 1, decimalSeparator);
    const std::string maxRatio = ToFixedText(MaxLengthToDiameter, 1, decimalSeparator);
    const auto text = [language](ProposalText key) { return ProposalTextOf(key, language); };
    switch (result.stoppedBy) {
    case CoilConstraint::None:
        return {};
    case CoilConstraint::SelfResonance:
        return FillText(text(ProposalText::CoilSelfResonance), {highest, factor});
    case CoilConstraint::LengthToDiameter:
        return FillText(text(ProposalText::CoilLengthToDiameter), {minRatio, maxRatio});
    case CoilConstraint::Both:
        // This pattern starts with the two ratios, so the frequency and the factor are its third
        // and fourth values, while in the self-resonance text they are the first and second. The
        // order of this list must follow the numbering in the text tables.
        return FillText(text(ProposalText::CoilBoth), {minRatio, maxRatio, highest, factor});
    case CoilConstraint::NoCoil:
        return std::string(text(ProposalText::NoCoil));
    }
    return {};
}

ToleranceSpread SpreadOf(const CapacitorProposal& proposal, const PartsDesign& design,
                         const CapacitorSearchSettings& settings)
{
    // Each corner brings its own trimmer setting, so the sweep uses corner.ct and not the
    // proposal's ct.
    const auto curveAt = [&](const ToleranceCorner& corner) {
        return SweepTank(ProposalTank(corner.c1, corner.c2, corner.ct, design.cf, settings));
    };
    const Band& band = BandOfOption(design.option);
    // Among equal margins the first corner wins. It can be one of the three drawn anyway, and then
    // the same curve appears twice in the result.
    const ToleranceCorner& worst = *std::ranges::min_element(
        proposal.corners, [](const ToleranceCorner& a, const ToleranceCorner& b) { return a.margin < b.margin; });
    // The fields are nominal, low, high and worst, so entry 4 of corners must be the nominal one,
    // 0 the one with both at their lower limits and 8 the one with both at their upper limits.
    // Reordering corners would mislabel the curves without any error.
    return {curveAt(proposal.corners[4]), curveAt(proposal.corners[0]), curveAt(proposal.corners[8]), curveAt(worst),
            FrequencyRange{band.lowerLimit, band.upperLimit}};
}

std::vector<std::string> PartsListLines(const PartsChoice& choice, std::string_view decimalSeparator,
                                        Language language)
{
    const std::string_view sep = decimalSeparator;
    std::vector<std::string> lines;
    if (const std::optional<CapacitorProposal>& chosen = choice.capacitors) {
        // "c1: 100 + 47 pF, E12, ±5%", a list of values in any language.
        const std::string kind = std::string(", ") + std::string(SeriesName(choice.settings.series, language))
                                 + ", " + ToleranceText(choice.settings.tolerancePercent, sep);
        // Series and tolerance follow only when there are parts: an absent c2 reads "c2: none" and
        // nothing more.
        const auto capacitor = [&](std::string_view name, const std::vector<double>& parts) {
            return std::string(name) + ": " + PartsText(parts, sep, language) + (parts.empty() ? "" : kind);
        };
        lines.push_back(capacitor("c1", chosen->c1Parts));
        lines.push_back(capacitor("c2", chosen->c2Parts));
        lines.push_back(FillText(ProposalTextOf(ProposalText::TrimmerLine, language),
                                 {ToFixedText(choice.settings.ctMin, 1, sep), ToFixedText(choice.settings.ctMax, 1, sep),
                                  ToFixedText(chosen->ct, 1, sep)}));
    }
    // Independent of the capacitors: a coil chosen alone gives a single line.
    if (const std::optional<CoilProposal>& coil = choice.coil) {
        lines.push_back(FillText(ProposalTextOf(ProposalText::CoilLine, language),
                                 {ToDisplayText(coil->formerMm, sep), ToDisplayText(coil->wireMm, sep),
                                  ToFixedText(coil->turns, 1, sep), ToFixedText(coil->wireCm, 1, sep)}));
    }
    return lines;
}

std::string ProposalListing(const CapacitorSearchResult& result)
{
    std::string text;
    int rank = 0;
    for (const CapacitorProposal& p : result.best) {
        // A braced list is evaluated from left to right, and the rank is raised before use, so the
        // first proposal gets 1.
        const std::string fields[] = {std::to_string(++rank), listedParts(p.c1Parts), listedParts(p.c2Parts),
                                      listed(p.c1), listed(p.c2), listed(p.ct), listed(p.fLow), listed(p.fHigh),
                                      listed(p.worstMargin * 100), ListingValue(std::optional(p.covers))};
        // The first field is recognised by its address, which works only because the loop variable
        // is a reference; a copy would put a tab before the rank too. Ten fields give nine tabs.
        for (const std::string& field : fields)
            text += (&field == fields ? "" : "\t") + field;
        text += '\n';
    }
    return text;
}

std::string CoilListing(const CoilSearchResult& result)
{
    std::string text;
    int rank = 0;
    for (const CoilProposal& c : result.best) {
        const std::string fields[] = {std::to_string(++rank), listed(c.formerMm), listed(c.wireMm),
                                      listed(c.turns), listed(c.lengthMm), listed(c.wireCm), listed(c.q),
                                      listed(c.selfResonance), ListingValue(std::optional(c.passes))};
        // The same address test as in ProposalListing; nine fields give eight tabs.
        for (const std::string& field : fields)
            text += (&field == fields ? "" : "\t") + field;
        text += '\n';
    }
    return text;
}

void WriteNetworkBoxes(FormModel& form, double c1, double c2, double ct)
{
    // c1 and c2 go in as the caller gives them; only ct is rounded here, so 12.34 is written as
    // 12.3.
    form.setText(Text1(8), pointText(c1));
    form.setText(Text1(9), pointText(c2));
    form.setText(Text1(10), pointText(std::round(ct * 10) / 10));
    form.setCheck(Check1, true);
    form.setCheck(Check2, true);
    form.setCheck(Check3, true);
    form.setCheck(Check9, false);
}

void WriteCoilBoxes(FormModel& form, double turns, double wireMm, double formerMm, std::string_view decimalSeparator)
{
    // Turns of 12.34 are written as 12.3. Unlike the network boxes, these take the caller's
    // decimal separator.
    form.setText(Text1(0), ToDisplayText(std::round(turns * 10) / 10, decimalSeparator));
    form.setText(Text1(1), ToDisplayText(wireMm, decimalSeparator));
    form.setText(Text1(2), ToDisplayText(formerMm, decimalSeparator));
}

void WriteCapacitorProposal(FormModel& form, const CapacitorProposal& proposal)
{
    WriteNetworkBoxes(form, proposal.c1, proposal.c2, proposal.ct);
}

void WriteCoilProposal(FormModel& form, const CoilProposal& coil, std::string_view decimalSeparator)
{
    // The wire goes before the former, as in the boxes. All three are plain doubles, so the
    // compiler would not notice a swap.
    WriteCoilBoxes(form, coil.turns, coil.wireMm, coil.formerMm, decimalSeparator);
}

}  // namespace velunka
