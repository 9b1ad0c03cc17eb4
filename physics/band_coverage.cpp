// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/band_coverage.h"

#include "physics/tank.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velunka {

bool CoversBand(const Band& band, double fLow, double fHigh)
{
    return fLow <= band.lowerLimit && fHigh >= band.upperLimit;
}

double BandMargin(const Band& band, double fLow, double fHigh)
{
    return std::min((band.lowerLimit - fLow) / band.lowerLimit, (fHigh - band.upperLimit) / band.upperLimit);
}

namespace {

// With A and B the network's targets at cf start and cf end, ct counted off,
// and u = c1 + cf start, c2 in series with u gives A and with u + span gives B:
//   1/u + 1/c2 = 1/A and 1/(u + span) + 1/c2 = 1/B,
// so u² + span u − span A B / (B − A) = 0, u its positive root, and
// c2 = A u / (u − A).
ExactBandNetwork solveNetwork(double A, double B, CfRange cf)
{
    const double span = cf.end - cf.start;
    const double u = std::sqrt(span * span / 4 + span * A * B / (B - A)) - span / 2;
    return {u - cf.start, A * u / (u - A)};
}

// The capacitance in pF that resonates with L µH at f MHz: the inverse of
// ResonantFrequency.
double resonantCapacitance(double frequency, double inductance)
{
    const double omega = 2 * std::numbers::pi * frequency;
    return 1e6 / (omega * omega * inductance);
}

}  // namespace

// The design's targets: Cb at cf start and (f2 / f1)² × Cb at cf end.
ExactBandNetwork SolveBandNetwork(const Band& band, CfRange cf)
{
    const double ratio = (band.f2 / band.f1) * (band.f2 / band.f1);
    return solveNetwork(band.Cb - band.ct, ratio * band.Cb - band.ct, cf);
}

ExactBandNetwork SolveMeasuredBandNetwork(const Band& band, CfRange cf, double inductance, double stray)
{
    return solveNetwork(resonantCapacitance(band.f2, inductance) - stray - band.ct,
                        resonantCapacitance(band.f1, inductance) - stray - band.ct, cf);
}

std::optional<BandProposal> ProposeBandNetwork(const Band& band, CfRange cf, double inductance,
                                               std::optional<double> strayCapacitance)
{
    const ExactBandNetwork exact = strayCapacitance
                                       ? SolveMeasuredBandNetwork(band, cf, inductance, *strayCapacitance)
                                       : SolveBandNetwork(band, cf);
    if (!(exact.c1 >= 0 && exact.c2 >= 1 && std::isfinite(exact.c1) && std::isfinite(exact.c2)))
        return std::nullopt;
    std::optional<BandProposal> best;
    double bestMargin = -std::numeric_limits<double>::infinity();
    // In the order of the tie rule: c1 up, then c2 up; only a larger margin
    // takes the place of an earlier pair.
    for (const double c1 : {std::floor(exact.c1), std::ceil(exact.c1)}) {
        for (const double c2 : {std::floor(exact.c2), std::ceil(exact.c2)}) {
            TankCircuit tank = BandTank(band, inductance, c1, c2, cf);
            tank.extraCapacitance = strayCapacitance.value_or(0);
            const TankRange range = TuningRange(tank);
            if (!range.low || !range.high)
                continue;
            const double margin = BandMargin(band, *range.low, *range.high);
            if (!best || margin > bestMargin) {
                best = BandProposal{c1, c2, *range.low, *range.high, CoversBand(band, *range.low, *range.high)};
                bestMargin = margin;
            }
        }
    }
    return best;
}

}  // namespace velunka
