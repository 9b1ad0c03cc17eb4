// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning curve that the measurement window draws for the ways without a
// sweep: the press's tank with the measured inductance and stray
// capacitance, and the measured resonances marked at cf's ends.
#pragma once

#include "events/measurement_entries.h"
#include "events/tuning_curve.h"
#include "measure/measure.h"
#include "solve/solve.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velunka {

struct MeasuredCurve {
    TuningCurve curve;
    std::vector<CurvePoint> marks;  // the measured points, on cf's axis
};

// The tank of the press (BuiltTank) with L_eff and, where measured, C_stray
// across the network; for the tank way, f_a and f_b as entered marked at cf
// start and cf end. No points, and the reason, without a press that built a
// tank or without an inductance.
MeasuredCurve MeasuredTuningCurve(const SolveReport& report, const Measurement& measurement,
                                  const MeasureEntries& entries, std::string_view decimalSeparator);

}  // namespace velunka
