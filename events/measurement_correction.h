// SPDX-License-Identifier: GPL-3.0-or-later
// "Beírás a főablakba": the measurement's correction written into the main
// window's boxes, without a press of "Megoldás", and the sentence that says
// what went where. The mode switch that the coil may need first is the
// window's own (a click on "Menetszám (n)"), so it is not done here.
#pragma once

#include "measure/measure.h"
#include "model/form_model.h"
#include "model/language.h"

#include <optional>
#include <string>
#include <string_view>

namespace velunka {

// The coil's boxes need CoilMode TurnsGiven: Text1(0) then holds the turns.
bool CoilCorrectionNeedsModeSwitch(const FormModel& form);

// The corrected turns into Text1(0), the wire into Text1(1) and the former
// (mm) into Text1(2). Needs CoilMode TurnsGiven.
std::string WriteCoilCorrection(FormModel& form, double turns, const MeasureCoilGeometry& coil,
                                std::string_view decimalSeparator, Language language);

// c1, c2 and the band's ct into Text1(8), Text1(9) and Text1(10), Check1,
// Check2 and Check3 ticked and Check9 cleared, so that the next press
// computes this network instead of designing one anew.
std::string WriteTankCorrection(FormModel& form, double c1, double c2, double ct, std::string_view decimalSeparator,
                                Language language);

// What the measurement corrects: the coil (when it gives turns and the
// design described a coil), the tank (when it proposes c1 and c2 for a
// band-spread design's band), either or both.
struct CorrectionPlan {
    std::optional<double> turns;
    std::optional<MeasureCoilGeometry> coil;
    std::optional<double> c1, c2, ct;
};
CorrectionPlan CorrectionOf(const Measurement& measurement, const MeasureContext& context);

// When the plan holds nothing to write.
std::string_view NothingToCorrect(Language language);

}  // namespace velunka
