// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/measurement_correction.h"

#include "events/measurement_texts.h"
#include "model/bands.h"
#include "numtext/number_text.h"

#include <cmath>

namespace velunka {

bool CoilCorrectionNeedsModeSwitch(const FormModel& form)
{
    return form.coilMode() == InductanceGiven;
}

std::string WriteCoilCorrection(FormModel& form, double turns, const MeasureCoilGeometry& coil,
                                std::string_view decimalSeparator, Language language)
{
    const std::string n = ToDisplayText(std::round(turns * 10) / 10, decimalSeparator);
    const std::string d = ToDisplayText(coil.wireDiameter, decimalSeparator);
    const std::string D = ToDisplayText(coil.formerDiameter * 10, decimalSeparator);
    form.setText(Text1(0), n);
    form.setText(Text1(1), d);
    form.setText(Text1(2), D);
    return FillText(MeasurementTextOf(MeasurementText::CoilWritten, language), {n, d, D});
}

std::string WriteTankCorrection(FormModel& form, double c1, double c2, double ct, std::string_view decimalSeparator,
                                Language language)
{
    const std::string c1Text = ToDisplayText(c1, decimalSeparator);
    const std::string c2Text = ToDisplayText(c2, decimalSeparator);
    const std::string ctText = ToDisplayText(ct, decimalSeparator);
    form.setText(Text1(8), c1Text);
    form.setText(Text1(9), c2Text);
    form.setText(Text1(10), ctText);
    form.setCheck(Check1, true);
    form.setCheck(Check2, true);
    form.setCheck(Check3, true);
    form.setCheck(Check9, false);
    return FillText(MeasurementTextOf(MeasurementText::TankWritten, language), {c1Text, c2Text, ctText});
}

std::string_view NothingToCorrect(Language language)
{
    return MeasurementTextOf(MeasurementText::NothingToWrite, language);
}

CorrectionPlan CorrectionOf(const Measurement& measurement, const MeasureContext& context)
{
    CorrectionPlan plan;
    if (measurement.coilCorrection && context.coil) {
        plan.turns = measurement.coilCorrection->turnsNew;
        plan.coil = context.coil;
    }
    if (measurement.proposedC1 && measurement.proposedC2 && context.bandOption) {
        plan.c1 = measurement.proposedC1;
        plan.c2 = measurement.proposedC2;
        plan.ct = BandOfOption(*context.bandOption).ct;
    }
    return plan;
}

}  // namespace velunka
