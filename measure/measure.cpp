// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measure.h"

namespace velunka {

std::string_view MeasureWayId(MeasureWay) { return {}; }
std::optional<MeasureWay> MeasureWayOfId(std::string_view) { return {}; }
MeasureContext MeasureContextOf(const SolveReport&) { return {}; }
std::string CoilCorrectionSentence(const CoilCorrection&, std::string_view) { return {}; }
MeasureOutcome MeasureTank(const TankEntry&, const MeasureContext&) { return Measurement{}; }
MeasureOutcome MeasureCoil(const CoilEntry&, const MeasureContext&) { return Measurement{}; }
MeasureOutcome MeasureLcr(const LcrEntry&, const MeasureContext&) { return Measurement{}; }
MeasureOutcome MeasureSweep(const Sweep&, MeasureWay, const MeasureContext&) { return Measurement{}; }
TankSolution SolveTwoResonances(double, double, double, double) { return {}; }
std::string MeasuredListing(const Measurement&) { return {}; }

}  // namespace velunka
