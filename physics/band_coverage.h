// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a band-spread design, built from the whole picofarads it shows,
// covers its band; and the whole-pF c1 and c2 that cover it best.
#pragma once

#include "model/bands.h"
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
    double c1;     // pF, whole
    double c2;     // pF, whole
    double fLow;   // MHz, cf at its end
    double fHigh;  // MHz, cf at its start
    bool covered;
};

// The same with a measured coil: the network's targets at the band's edges
// f2 (cf start) and f1 (cf end) become 1 / (ω² L) − stray − ct, L the
// measured inductance in µH and stray the capacitance in pF that the
// measurement found across the network.
ExactBandNetwork SolveMeasuredBandNetwork(const Band& band, CfRange cf, double inductance, double stray);

// Of the four whole-pF pairs around the exact solution, the one whose tank
// (the given inductance in µH, the band's ct) has the largest BandMargin, even
// a negative one; ties go to the smaller c1, then the smaller c2. Nothing
// when the exact c1 is below 0 or the exact c2 below 1: cf's start
// capacitance alone is then too large for the band. With a stray
// capacitance (pF, from a measurement) the exact solution is
// SolveMeasuredBandNetwork's and the tanks carry the stray across the network;
// without one, the design's own targets and no stray.
std::optional<BandProposal> ProposeBandNetwork(const Band& band, CfRange cf, double inductance,
                                               std::optional<double> strayCapacitance = std::nullopt);

}  // namespace velunka
