// SPDX-License-Identifier: GPL-3.0-or-later
// The close-wound single-layer coil of a given inductance with the best Q:
// over the usual formers and the enamelled-wire sizes, by the physics
// module's inductance, self-capacitance and resistance.
#pragma once

#include "physics/as_built.h"

#include <array>
#include <optional>
#include <vector>

namespace velunka {

// Former diameters in mm that are easy to come by (tubes, drill shanks).
inline constexpr std::array<double, 13> CoilFormersMm{5, 6, 8, 10, 12, 15, 16, 20, 25, 30, 32, 40, 50};

// Enamelled round copper wire, IEC 60317 nominal conductor diameters in mm
// (R 20 series) from 0.1 to 2.0 mm.
inline constexpr std::array<double, 27> EnamelledWiresMm{
    0.10, 0.112, 0.125, 0.14, 0.16, 0.18, 0.20, 0.224, 0.25, 0.28, 0.315, 0.355, 0.40, 0.45,
    0.50, 0.56,  0.63,  0.71, 0.80, 0.90, 1.00, 1.12,  1.25, 1.40, 1.60,  1.80,  2.00};

// The winding length over the former's diameter where an air-core coil has
// its best Q.
inline constexpr double MinLengthToDiameter = 0.2;
inline constexpr double MaxLengthToDiameter = 1.4;

// Wire cut for the leads: 5 cm at each end.
inline constexpr double CoilLeadsCm = 2 * 5;

struct CoilSearchSettings {
    double inductance = 0;   // µH wanted
    double fLow = 0;         // MHz: the band's or the tank's range, whose
    double fHigh = 0;        // geometric middle Q is ranked at
    std::optional<double> typedFormerMm = std::nullopt;  // a former and a wire of the user's own,
    std::optional<double> typedWireMm = std::nullopt;    // searched beside the lists
    double srfFactor = SelfResonanceMargin;  // the self-resonance at least this × fHigh
};

struct CoilProposal {
    double formerMm = 0;
    double wireMm = 0;
    double turns = 0;            // to a tenth of a turn
    double lengthMm = 0;         // turns × wire, close-wound
    double wireCm = 0;           // π (former + wire) × turns plus the leads
    double inductanceRf = 0;     // µH at those turns
    double selfCapacitance = 0;  // pF, Medhurst
    double selfResonance = 0;    // MHz
    double q = 0;                // at the geometric middle of the range
    bool passes = false;         // both constraints met
};

// What keeps every coil from passing.
enum class CoilConstraint {
    None,              // the best pass
    SelfResonance,     // below srfFactor × fHigh
    LengthToDiameter,  // outside 0.2 … 1.4
    Both,              // each coil fails one or the other
    NoCoil,            // no former and wire gives the inductance at all
};

struct CoilSearchResult {
    // The best three by Q on different formers, best first. When none
    // passes, the best three without the constraint that stops them, each
    // marked as not passing.
    std::vector<CoilProposal> best;
    CoilConstraint stoppedBy = CoilConstraint::None;
};

// The coil of one former and wire: its turns for the inductance and its
// values, `passes` set by the constraints. Nothing when no turn count up to
// 5000 reaches the inductance or its values are no finite numbers.
std::optional<CoilProposal> WoundCoil(const CoilSearchSettings& settings, double formerMm, double wireMm);

CoilSearchResult SearchCoils(const CoilSearchSettings& settings);

}  // namespace velunka
