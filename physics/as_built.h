// SPDX-License-Identifier: GPL-3.0-or-later
// The as-built values of a press of "Megoldás": the coil as it will really
// be wound, the tank's real tuning range, and whether a band-spread design
// built from the values it shows really covers its band.
#pragma once

#include "physics/capacitor_search.h"
#include "solve/solve.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velunka {

// The self-resonance warns when the tank is tuned above this fraction of it:
// above a third, the coil is no longer a plain inductance.
inline constexpr double SelfResonanceMargin = 3;

// Each value is left out where it does not apply or is no finite number.
struct AsBuilt {
    // The coil, when DescribedCoil gives one.
    std::optional<double> turns;
    std::optional<double> inductanceDc;     // µH, Nagaoka and Rosa at low frequency
    std::optional<double> inductanceRf;     // µH, the wire's internal inductance gone
    std::optional<double> resistanceDc;     // Ω, copper at 20 °C
    std::optional<double> selfCapacitance;  // pF, Medhurst
    std::optional<double> selfResonance;    // MHz
    std::optional<double> fLow;             // MHz, cf at its end, with the self-capacitance
    std::optional<double> fHigh;            // MHz, cf at its start
    std::optional<double> resistanceAcLow;  // Ω at fLow
    std::optional<double> resistanceAcHigh; // Ω at fHigh
    std::optional<double> qLow;
    std::optional<double> qHigh;
    std::optional<bool> srfWarning;         // fHigh above a third of the self-resonance

    // The band-spread design, after a press that made one.
    std::optional<double> bandFLow;         // MHz, as built from the values shown
    std::optional<double> bandFHigh;
    std::optional<bool> bandCovered;
    std::optional<double> proposedC1;       // pF, whole
    std::optional<double> proposedC2;
    std::optional<double> proposedFLow;     // MHz
    std::optional<double> proposedFHigh;
    std::optional<bool> proposedCovered;
    // Why the proposal does not cover, and with CfStartTooLarge the cf start
    // at which the band becomes reachable; not in the listing.
    std::optional<CoverageObstacle> proposedObstacle;
    std::optional<double> proposedReachableCfStart;
};

// From what the press computed, and nothing else. A default SolveReport (no
// press, or after "Törlés" or the mode switch) gives no values at all.
AsBuilt AsBuiltOf(const SolveReport& report);

// Each value by its name, in the order of the listing.
struct AsBuiltField {
    std::string_view name;
    std::variant<std::optional<double> AsBuilt::*, std::optional<bool> AsBuilt::*> member;
};
inline constexpr AsBuiltField AsBuiltFields[] = {
    {"turns", &AsBuilt::turns},
    {"L_dc_uH", &AsBuilt::inductanceDc},
    {"L_rf_uH", &AsBuilt::inductanceRf},
    {"R_dc_ohm", &AsBuilt::resistanceDc},
    {"C_self_pF", &AsBuilt::selfCapacitance},
    {"SRF_MHz", &AsBuilt::selfResonance},
    {"f_low_MHz", &AsBuilt::fLow},
    {"f_high_MHz", &AsBuilt::fHigh},
    {"R_ac_low_ohm", &AsBuilt::resistanceAcLow},
    {"R_ac_high_ohm", &AsBuilt::resistanceAcHigh},
    {"Q_low", &AsBuilt::qLow},
    {"Q_high", &AsBuilt::qHigh},
    {"srf_warning", &AsBuilt::srfWarning},
    {"band_f_low_MHz", &AsBuilt::bandFLow},
    {"band_f_high_MHz", &AsBuilt::bandFHigh},
    {"band_covered", &AsBuilt::bandCovered},
    {"proposed_c1_pF", &AsBuilt::proposedC1},
    {"proposed_c2_pF", &AsBuilt::proposedC2},
    {"proposed_f_low_MHz", &AsBuilt::proposedFLow},
    {"proposed_f_high_MHz", &AsBuilt::proposedFHigh},
    {"proposed_covered", &AsBuilt::proposedCovered},
};

// A listed value: a number with "." and 9 significant digits as printf's
// %.9g writes it, whatever the locale; "yes" or "no"; empty when left out.
std::string ListingValue(std::optional<double> value);
std::string ListingValue(std::optional<bool> flag);

// One line "name<TAB>value" per field, in AsBuiltFields' order, each ending
// in a line feed: a number with "." and 9 significant digits as printf's
// %.9g writes it, whatever the locale; "yes" or "no" for a flag; nothing
// after the tab where the value is left out.
std::string AsBuiltListing(const AsBuilt& values);

}  // namespace velunka
