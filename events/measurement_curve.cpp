// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/measurement_curve.h"

#include "events/as_built_curve.h"
#include "numtext/number_text.h"
#include "physics/tank.h"

#include <utility>

namespace velunka {

// Draws the press's tank as it was measured: BuiltTank gives the tank, the measured values
// overwrite its inductance and extra capacitance, and TuningCurveOf computes the curve from the
// result.
MeasuredCurve MeasuredTuningCurve(const SolveReport& report, const Measurement& measurement,
                                  const MeasureEntries& entries, std::string_view decimalSeparator)
{
    MeasuredCurve measured;
    std::optional<TankCircuit> tank = BuiltTank(report);
    if (!tank || !measurement.inductance) {
        measured.curve.emptyReason = NoCurve::NothingBuilt;
        return measured;
    }
    tank->inductance = *measurement.inductance;
    if (measurement.strayCapacitance)
        tank->extraCapacitance = *measurement.strayCapacitance;
    measured.curve = TuningCurveOf(report, *tank);
    // FA and FB may still hold texts when another way is chosen, so the way decides, not the
    // texts.
    if (measurement.way != MeasureWay::Tank)
        return measured;
    const CfRange cf = report.network.cf;
    for (const auto& [entry, cfValue] : {std::pair{MeasureEntry::FA, cf.start}, {MeasureEntry::FB, cf.end}}) {
        // An end that does not read as a number gets no mark; the other end still gets its own.
        if (const std::optional<double> f = FromRegionalText(entries.text(entry), decimalSeparator))
            measured.marks.push_back(CurvePoint{cfValue, *f});
    }
    return measured;
}

}  // namespace velunka
