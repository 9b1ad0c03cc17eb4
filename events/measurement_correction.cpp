// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/measurement_correction.h"

#include "events/measurement_texts.h"
#include "events/parts_proposals.h"
#include "model/bands.h"
#include "numtext/number_text.h"
#include "physics/constants.h"

namespace velunka {

bool CoilCorrectionNeedsModeSwitch(const FormModel& form)
{
    return form.coilMode() == InductanceGiven;
}

std::string WriteCoilCorrection(FormModel& form, double turns, const MeasureCoilGeometry& coil,
                                std::string_view decimalSeparator, Language language)
{
    WriteCoilBoxes(form, turns, coil.wireDiameter, coil.formerDiameter * MmPerCm, decimalSeparator);
    return FillText(MeasurementTextOf(MeasurementText::CoilWritten, language),
                    {form.text(Text1(0)), form.text(Text1(1)), form.text(Text1(2))});
}

std::string WriteTankCorrection(FormModel& form, double c1, double c2, double ct, std::string_view decimalSeparator,
                                Language language)
{
    WriteNetworkBoxes(form, c1, c2, ct);
    const auto written = [decimalSeparator](double value) { return ToDisplayText(value, decimalSeparator); };
    return FillText(MeasurementTextOf(MeasurementText::TankWritten, language), {written(c1), written(c2), written(ct)});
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
