// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/band_coverage.h"

#include "physics/tank.h"

#include <algorithm>
#include <cmath>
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

// The design's targets: A = Cb − ct at cf start and B = (f2 / f1)² Cb − ct
// at cf end.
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

std::optional<BandProposal> ProposeBandNetwork(const Band& band, CfRange cf, double inductance, double stray)
{
    const double ct = band.ct;
    const CapacitorSearchSettings whole{.series = PartSeries::WholePf,
                                        .maxParts = 1,
                                        .tolerancePercent = 0,
                                        .ctMin = ct,
                                        .ctMax = ct,
                                        .inductance = inductance,
                                        .stray = stray};
    const CapacitorSearchResult result = SearchCapacitors(band, cf, whole);
    if (result.best.empty())
        return std::nullopt;
    const CapacitorProposal& best = result.best.front();
    return BandProposal{best.c1, best.c2, best.fLow, best.fHigh, best.covers, result.obstacle, result.reachableCfStart};
}

}  // namespace velunka
