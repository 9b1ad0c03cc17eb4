// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/coil_hint.h"

#include "events/detail/hint_numbers.h"
#include "events/hint_texts.h"
#include "numtext/number_text.h"
#include "physics/coil_estimate.h"

#include <cmath>
#include <initializer_list>

namespace velunka {

namespace {

using hint::roundSignificant;

// The limits of the coil stage: the long-coil pair from l/D 0.5, purple
// from 1.4, dark red from 1.7.
constexpr std::initializer_list<double> LengthToDiameterLimits = {0.5, 1.4, 1.7};

std::string coefficientLine(const CoilReport& coil, Language language, std::string_view sep)
{
    const double written = hint::roundKeepingSides(coil.lengthToDiameter, 2, LengthToDiameterLimits);
    return FillText(HintTextOf(coil.longCoil ? HintText::LongCoil : HintText::ShortCoil, language),
                    {ToDisplayText(written, sep), ToDisplayText(0.5, sep)});
}

// The designed inductance against the estimate, in per cent to one decimal.
double differencePercent(double designed, double estimate)
{
    return std::round((designed - estimate) / estimate * 1000) / 10;
}

std::string comparisonLine(const CoilReport& coil, double percent, Language language, std::string_view sep)
{
    const bool computed = coil.mode == TurnsGiven;
    HintText text = computed ? HintText::ComputedEqual : HintText::WantedEqual;
    if (percent > 0)
        text = computed ? HintText::ComputedLarger : HintText::WantedLarger;
    else if (percent < 0)
        text = computed ? HintText::ComputedSmaller : HintText::WantedSmaller;
    return FillText(HintTextOf(text, language),
                    {ToDisplayText(coil.inductance, sep), ToDisplayText(std::abs(percent), sep)});
}

std::string coilHint(const CoilReport& coil, Language language, std::string_view sep)
{
    const double estimate = EstimateCoilInductance(coil.turns, coil.wireDiameter, coil.formerDiameter * 10);
    const double percent = differencePercent(coil.inductance, estimate);
    std::string hint = coefficientLine(coil, language, sep) + '\n';
    // Far outside any coil that can be wound, the figures are no numbers.
    if (!(estimate > 0 && std::isfinite(estimate) && std::isfinite(percent)))
        return hint + std::string(HintTextOf(HintText::NoEstimate, language));
    hint += FillText(HintTextOf(HintText::Estimate, language),
                     {ToDisplayText(coil.turns, sep), ToDisplayText(roundSignificant(estimate, 3), sep)});
    return hint + '\n' + comparisonLine(coil, percent, language, sep);
}

}  // namespace

std::string CoilHint(const SolveReport& report, Language language, std::string_view decimalSeparator)
{
    if (report.bandSpread.design)
        return std::string(HintTextOf(HintText::NoCoilBandSpread, language));
    // Its message shown, the design still emptied the coil's inputs.
    if (report.bandSpread.ran)
        return std::string(HintTextOf(HintText::NoCoilBandSpreadMessage, language));
    if (!report.coil)
        return std::string(HintTextOf(HintText::NoCoilInputs, language));
    return coilHint(*report.coil, language, decimalSeparator);
}

}  // namespace velunka
