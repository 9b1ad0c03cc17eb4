// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning curve of the last press of "Megoldás" for the curve's window:
// the tank as built, swept through cf's travel.
#pragma once

#include "events/tuning_curve.h"
#include "physics/tank.h"
#include "solve/solve.h"

#include <vector>

namespace velunka {

// Points evenly spread over cf's travel, ends included; a single point when
// cf start equals cf end.
inline constexpr int TuningCurvePoints = 201;

// The tank's frequency at TuningCurvePoints values of cf spread evenly over
// its travel, ends included; a value where the tank has no frequency is left
// out.
std::vector<CurvePoint> SweepTank(const TankCircuit& tank);

// After a coil, its inductance at radio frequency with its self-capacitance
// across the network as read; after a band-spread design, the design's
// inductance and network as shown, with the band's limits and f1 and f2.
// No points, and the reason, when the press has neither or the network has
// no capacitance to resonate with.
TuningCurve BuiltTuningCurve(const SolveReport& report);
// The same for a given tank: the press's band and edges, the tank's points.
TuningCurve TuningCurveOf(const SolveReport& report, const TankCircuit& tank);

}  // namespace velunka
