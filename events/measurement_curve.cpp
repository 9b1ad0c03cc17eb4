// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/measurement_curve.h"

#include "events/as_built_curve.h"
#include "physics/tank.h"

namespace velunka {

MeasuredCurve MeasuredTuningCurve(const SolveReport& report, const Measurement& measurement,
                                  std::optional<CurvePoint> atStart, std::optional<CurvePoint> atEnd)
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
    // The built tank's curve for its band and edges, its points anew.
    measured.curve = BuiltTuningCurve(report);
    measured.curve.points = SweepTank(*tank);
    measured.curve.emptyReason = measured.curve.points.empty() ? NoCurve::NoCapacitance : NoCurve::None;
    for (const std::optional<CurvePoint>& mark : {atStart, atEnd}) {
        if (mark)
            measured.marks.push_back(*mark);
    }
    return measured;
}

}  // namespace velunka
