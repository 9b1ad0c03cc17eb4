// SPDX-License-Identifier: GPL-3.0-or-later
// The band-spread capacitors c1 and c2 from values that can be bought, with
// their tolerance and a trimmer set on the bench: which candidates cover the
// band at every tolerance, and which of them spreads the band most.
#pragma once

#include "model/bands.h"
#include "physics/tank.h"
#include "solve/solve.h"

#include <array>
#include <optional>
#include <vector>

namespace velunka {

// The values one part can have, from 1 pF to 1000 pF: every whole pF, or
// the IEC 60063 series E6, E12 and E24.
enum class PartSeries { WholePf, E6, E12, E24 };

// What the search may use and what it builds into. Defaults as a ham builds.
struct CapacitorSearchSettings {
    PartSeries series = PartSeries::E12;
    int maxParts = 2;               // parts in parallel per capacitor: 1 or 2
    double tolerancePercent = 5;    // of c1 and c2: 0, 1, 2, 5 or 10
    double ctMin = 0;               // pF, the trimmer's range
    double ctMax = 0;
    double inductance = 0;          // µH
    double stray = 0;               // pF across the tank: the coil's own, the wiring's
};

// The defaults for a band: E12, two parts, ±5 %, the trimmer from half the
// band's ct to twice it.
CapacitorSearchSettings DefaultCapacitorSearch(const Band& band, double inductance, double stray);

// A tolerance limit: a part's value may lie anywhere within ± this.
// Percent of the value; a part below 10 pF has at least ±0.25 pF up to ±2 %
// and at least ±0.5 pF at ±5 % and ±10 %. Nothing for tolerance 0.
double PartTolerance(double value, double tolerancePercent);

// One of the nine combinations of c1 and c2 each at its lower limit,
// nominal or upper limit, with the trimmer set for the largest margin.
struct ToleranceCorner {
    double c1;      // pF, as built at this corner
    double c2;
    double ct;      // pF, the trimmer's best setting
    double fLow;    // MHz, cf at its end
    double fHigh;   // MHz, cf at its start
    double margin;  // BandMargin at that setting: below 0 where it falls short
};

// A candidate network, c1 absent when it has no parts.
struct CapacitorProposal {
    std::vector<double> c1Parts;  // pF, in parallel, largest first; empty: no c1
    std::vector<double> c2Parts;
    double c1 = 0;                // pF, the parts' sum
    double c2 = 0;
    double c1Low = 0, c1High = 0; // pF, the tolerance limits of the sum
    double c2Low = 0, c2High = 0;
    double ct = 0;                // pF, the trimmer's setting at nominal values
    double fLow = 0;              // MHz, the nominal range at that setting
    double fHigh = 0;
    double worstMargin = 0;       // the smallest margin of the nine corners (0.01 = 1 %)
    bool covers = false;          // worstMargin >= 0: covers at every tolerance
    // c1 index (lower, nominal, upper) × 3 + c2 index; [4] is nominal.
    std::array<ToleranceCorner, 9> corners{};
};

// Why no candidate covers the band, found on the continuous problem (any
// c1 ≥ 0 and c2 > 0, not only buyable ones).
enum class CoverageObstacle {
    None,             // a candidate covers
    CfStartTooLarge,  // cf's start capacitance alone is too large: a smaller one, same travel, could
    CfTravelTooShort, // cf's travel cannot span the band whatever c1, c2 and cf's start
    TrimmerRange,     // it could with a trimmer of another range
    Tolerance,        // nominal values could, but not at every tolerance
    SeriesSteps,      // values in between the series' steps could
};

struct CapacitorSearchResult {
    // The best three that differ in c1 or c2, best first. Covering ones by
    // the smallest f_high / f_low of the nominal range, then fewer parts,
    // then the smaller sum; when none covers, by the highest worst margin.
    std::vector<CapacitorProposal> best;
    CoverageObstacle obstacle = CoverageObstacle::None;
    // pF: with CfStartTooLarge, the largest cf start at which the band
    // becomes reachable, cf's travel kept; nothing otherwise.
    std::optional<double> reachableCfStart;
};

// The tank of a proposal with c1, c2 and the trimmer as given, and the
// settings' inductance and stray across it: the design's network, cf
// start counted.
TankCircuit ProposalTank(double c1, double c2, double ct, CfRange cf, const CapacitorSearchSettings& settings);

// The search over the distinct values of the series, bracketing the c2
// that can reach a score for each c1 by the margins' monotonicity.
CapacitorSearchResult SearchCapacitors(const Band& band, CfRange cf, const CapacitorSearchSettings& settings);

// The same result from every candidate, one by one: slow, to check the
// bracketing against.
CapacitorSearchResult SearchCapacitorsExhaustively(const Band& band, CfRange cf,
                                                   const CapacitorSearchSettings& settings);

}  // namespace velunka
