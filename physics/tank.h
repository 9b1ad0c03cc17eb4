// SPDX-License-Identifier: GPL-3.0-or-later
// The tank as built: a coil across the capacitor network, and where it
// resonates as cf moves through its travel.
#pragma once

#include "model/bands.h"
#include "solve/solve.h"

#include <optional>

namespace velunka {

struct TankCircuit {
    double inductance = 0;        // µH
    double extraCapacitance = 0;  // pF across the network: the coil's self-capacitance
    NetworkSwitches switches;
    double c1 = 0;                // pF
    double c2 = 0;
    double ct = 0;
    CfRange cf;                   // cf's travel, pF
};

// The frequency in MHz with cf at v; nothing where the network's own
// capacitance is not above 0 or not finite (a zero divisor), or the frequency
// is no positive finite number.
std::optional<double> TankFrequency(const TankCircuit& tank, double v);

// The tuning range: the frequencies with cf at its end and at its start.
struct TankRange {
    std::optional<double> low;   // MHz, cf at its end
    std::optional<double> high;  // MHz, cf at its start
};
TankRange TuningRange(const TankCircuit& tank);

// The coil of the press that the as-built coil values describe: the coil
// stage wrote one (n, d and D above 0) and the band-spread stage did not run,
// as it empties the coil's boxes. Nothing otherwise.
std::optional<CoilReport> DescribedCoil(const SolveReport& report);

// The tank of the press: the described coil at radio frequency with its
// self-capacitance across the network as read; after a band-spread design
// the design's inductance and network, as shown. Nothing when the press has
// neither.
std::optional<TankCircuit> BuiltTank(const SolveReport& report);

// Medhurst's self-capacitance in pF of a close-wound coil of `turns` turns
// of wireMm wire on a former formerMm across, by its winding over the mean
// diameter former + wire.
double CoilSelfCapacitance(double turns, double wireMm, double formerMm);

// The tank of a band-spread design with whole-pF c1 and c2, cf start counted.
TankCircuit BandTank(const Band& band, double inductance, double c1, double c2, CfRange cf);

}  // namespace velunka
