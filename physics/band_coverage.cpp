// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/band_coverage.h"

#include "physics/tank.h"

#include <algorithm>
#include <cmath>

namespace velunka {

bool CoversBand(const Band& band, double fLow, double fHigh)
{
    return fLow <= band.lowerLimit && fHigh >= band.upperLimit;
}

double BandMargin(const Band& band, double fLow, double fHigh)
{
    return std::min((band.lowerLimit - fLow) / band.lowerLimit, (fHigh - band.upperLimit) / band.upperLimit);
}

// With A = Cb − ct, B = (f2 / f1)² Cb − ct and u = c1 + cf start, c2 in
// series with u gives A and with u + span gives B:
//   1/u + 1/c2 = 1/A and 1/(u + span) + 1/c2 = 1/B,
// so u² + span u − span A B / (B − A) = 0, u its positive root, and
// c2 = A u / (u − A).
ExactBandNetwork SolveBandNetwork(const Band& band, CfRange cf)
{
    const double ratio = (band.f2 / band.f1) * (band.f2 / band.f1);
    const double A = band.Cb - band.ct;
    const double B = ratio * band.Cb - band.ct;
    const double span = cf.end - cf.start;
    const double u = std::sqrt(span * span / 4 + span * A * B / (B - A)) - span / 2;
    return {u - cf.start, A * u / (u - A)};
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
