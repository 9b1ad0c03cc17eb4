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
        measured.curve.emptyReason = tank ? "Nincs mit rajzolni: a mérés nem adott induktivitást."
                                          : "Nincs mit rajzolni: a mérés a tervhez tartozik, de még nem volt "
                                            "számítás (vagy a „Törlés” vagy a módváltás óta nem).";
        return measured;
    }
    tank->inductance = *measurement.inductance;
    if (measurement.strayCapacitance)
        tank->extraCapacitance = *measurement.strayCapacitance;
    // The built tank's curve for its band and edges, its points anew.
    measured.curve = BuiltTuningCurve(report);
    measured.curve.points.clear();
    constexpr int Points = TuningCurvePoints;
    for (int i = 0; i < Points; ++i) {
        const double v = i == Points - 1 ? tank->cf.end : tank->cf.start + (tank->cf.end - tank->cf.start) * i / (Points - 1);
        if (const std::optional<double> f = TankFrequency(*tank, v))
            measured.curve.points.push_back({v, *f});
    }
    if (measured.curve.points.empty())
        measured.curve.emptyReason = "Nincs mit rajzolni: a kondenzátorhálózatnak a cf útján sehol sincs pozitív "
                                     "kapacitása.";
    for (const std::optional<CurvePoint>& mark : {atStart, atEnd}) {
        if (mark)
            measured.marks.push_back(*mark);
    }
    return measured;
}

}  // namespace velunka
