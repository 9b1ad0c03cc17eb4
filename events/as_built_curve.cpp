// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/as_built_curve.h"

#include "model/bands.h"
#include "physics/tank.h"

namespace velunka {

// One point when cf start equals cf end.
std::vector<CurvePoint> SweepTank(const TankCircuit& tank)
{
    std::vector<CurvePoint> points;
    const CfRange cf = tank.cf;
    const int count = cf.start == cf.end ? 1 : TuningCurvePoints;
    for (int i = 0; i < count; ++i) {
        // The last point takes cf.end itself, free of rounding. With one point, i = 0 is already
        // the last, so the division by count - 1 = 0 is never reached. For cf from 10 to 110 and
        // 201 points, i = 1 gives 10.5 and i = 100 gives 60.
        const double v = i == count - 1 ? cf.end : cf.start + (cf.end - cf.start) * i / (count - 1);
        if (const std::optional<double> f = TankFrequency(tank, v))
            points.push_back({v, *f});
    }
    return points;
}

TuningCurve TuningCurveOf(const SolveReport& report, const TankCircuit& tank)
{
    TuningCurve curve;
    curve.points = SweepTank(tank);
    if (curve.points.empty())
        curve.emptyReason = NoCurve::NoCapacitance;
    // The band comes from the report and not from the tank, so it is filled in even when the curve
    // has no points; without a design these fields keep their defaults.
    if (const std::optional<BandDesignReport>& design = report.bandSpread.design) {
        const Band& band = BandOfOption(design->option);
        curve.band = FrequencyRange{band.lowerLimit, band.upperLimit};
        curve.edges = FrequencyRange{band.f1, band.f2};
        curve.bandName = band.name;
    }
    return curve;
}

TuningCurve BuiltTuningCurve(const SolveReport& report)
{
    const std::optional<TankCircuit> tank = BuiltTank(report);
    if (!tank) {
        TuningCurve curve;
        curve.emptyReason = NoCurve::NothingBuilt;
        return curve;
    }
    return TuningCurveOf(report, *tank);
}

}  // namespace velunka
