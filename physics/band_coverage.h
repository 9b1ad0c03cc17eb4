// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a band-spread design, built from the whole picofarads it shows,
// covers its band; and the whole-pF c1 and c2 that cover it best.
#pragma once

#include "model/bands.h"
#include "physics/capacitor_search.h"
#include "solve/solve.h"

#include <optional>

namespace velunka {

// A range covers the band when it reaches both of the band picture's limits;
// reaching a limit exactly covers it.
bool CoversBand(const Band& band, double fLow, double fHigh);

// The smaller of the two relative margins by which the range reaches beyond
// the band's limits: min((lower − fLow) / lower, (fHigh − upper) / upper);
// negative when it falls short.
double BandMargin(const Band& band, double fLow, double fHigh);

// c1 and c2 that give, with cf start counted, Cb at cf start and
// (f2 / f1)² × Cb at cf end, with the band's ct across: the design's two
// equations solved exactly. Either may be no number or infinite.
struct ExactBandNetwork {
    double c1;  // pF
    double c2;  // pF
};
ExactBandNetwork SolveBandNetwork(const Band& band, CfRange cf);

struct BandProposal {
    double c1;     // pF, whole; 0: no c1
    double c2;     // pF, whole
    double fLow;   // MHz, cf at its end
    double fHigh;  // MHz, cf at its start
    bool covered;
    CoverageObstacle obstacle;  // why not, when not covered
    std::optional<double> reachableCfStart;  // pF, with CfStartTooLarge
};

// The same with a measured coil: the network's targets at the band's edges
// f2 (cf start) and f1 (cf end) become 1 / (ω² L) − stray − ct, L the
// measured inductance in µH and stray the capacitance in pF that the
// measurement found across the network.
ExactBandNetwork SolveMeasuredBandNetwork(const Band& band, CfRange cf, double inductance, double stray);

// The whole-pF c1 (0 to 1000, 0 leaving it out) and c2 (1 to 1000) whose
// tank (the given inductance in µH, the band's ct fixed, the stray in pF
// across) covers the band with the smallest f_high / f_low, or, when none
// covers, reaches the largest BandMargin: SearchCapacitors with one part
// each and tolerance 0. Nothing only when no pair gives the tank a range.
std::optional<BandProposal> ProposeBandNetwork(const Band& band, CfRange cf, double inductance, double stray = 0);

}  // namespace velunka
