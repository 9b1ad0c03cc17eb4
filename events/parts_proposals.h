// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Javasolt alkatrészek" without the window: what it searches
// for after a press of "Megoldás", the texts of its tables and notes, the
// tolerance spread of a proposal's tuning curve, the parts list of the copy
// and the printed page, and the write-back into the main window's boxes.
#pragma once

#include "events/tuning_curve.h"
#include "measure/measure.h"
#include "model/form_model.h"
#include "model/language.h"
#include "physics/capacitor_search.h"
#include "physics/coil_search.h"
#include "solve/solve.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunka {

// A tank measured on the bench: its effective inductance and the stray
// capacitance across it. When there is one, the capacitor search starts
// from it instead of the design's inductance and the coil's own capacitance.
struct MeasuredTank {
    double inductance = 0;  // µH
    double stray = 0;       // pF
};
// What the capacitor search starts from after a measurement: one that found
// the inductance and the stray capacitance, and agrees with the values.
std::optional<MeasuredTank> MeasuredTankOf(const Measurement& measurement);

// The band-spread design of a press, which the capacitor search starts from.
struct PartsDesign {
    int option = 1;       // the band
    CfRange cf;           // cf's travel, in order
    double inductance = 0;  // µH, as shown
};
std::optional<PartsDesign> PartsDesignOf(const SolveReport& report);

// The coil search of a press: after a band-spread design the design's
// inductance over the band; otherwise the inductance box's value over the
// tank's range, with the typed former and wire searched too. Nothing when
// the press gave no inductance or no frequency range to rank Q at.
std::optional<CoilSearchSettings> CoilSearchOf(const SolveReport& report, double srfFactor);

// The search's settings of a design: the band's defaults with the design's
// inductance and the self-capacitance of the first coil proposed as the
// stray (in hundredths of a pF; none without a coil), or the measured tank's.
CapacitorSearchSettings CapacitorDefaultsOf(const PartsDesign& design, const CoilSearchResult& coils,
                                            const std::optional<MeasuredTank>& measured);

// How a series and a tolerance are named: "egész pF" ("whole pF"), "E12";
// "±5%".
std::string_view SeriesName(PartSeries series, Language language);
std::string ToleranceText(double tolerancePercent, std::string_view decimalSeparator);

// A capacitor's parts, "100 + 47 pF", or "nincs" ("none") without parts.
std::string PartsText(const std::vector<double>& parts, std::string_view decimalSeparator, Language language);

// The rows of the capacitor table: c1, c2, the trimmer's setting, the
// nominal range, the worst margin in per cent and "igen" or "nem" ("yes",
// "no").
inline constexpr int CapacitorColumns = 6;
std::array<std::string, CapacitorColumns> CapacitorRow(const CapacitorProposal& proposal,
                                                       std::string_view decimalSeparator, Language language);
// The rows of the coil table: former, wire, turns, winding length, wire to
// cut, Q, self-resonance and "igen" or "nem" for whether it passes.
inline constexpr int CoilColumns = 8;
std::array<std::string, CoilColumns> CoilRow(const CoilProposal& coil, std::string_view decimalSeparator,
                                             Language language);

// Why no proposal covers the band; empty when one does.
std::string CapacitorObstacleText(const CapacitorSearchResult& result, std::string_view decimalSeparator,
                                  Language language);
// What stops every coil from passing; empty when the best pass.
std::string CoilConstraintText(const CoilSearchResult& result, const CoilSearchSettings& settings,
                               std::string_view decimalSeparator, Language language);

// The tuning curves of a proposal: nominal, with c1 and c2 both at their
// lower and both at their upper limits, and at the combination of limits
// with the smallest margin, the one that decides whether it covers; the
// trimmer at each set as the search sets it; the band's limits.
struct ToleranceSpread {
    std::vector<CurvePoint> nominal;
    std::vector<CurvePoint> low;    // both at their lower limits: the highest frequencies
    std::vector<CurvePoint> high;   // both at their upper limits: the lowest
    std::vector<CurvePoint> worst;  // the corner of the smallest margin
    FrequencyRange band{};
};
ToleranceSpread SpreadOf(const CapacitorProposal& proposal, const PartsDesign& design,
                         const CapacitorSearchSettings& settings);

// The chosen proposals, as the parts list describes them.
struct PartsChoice {
    std::optional<CapacitorProposal> capacitors;
    CapacitorSearchSettings settings;  // of the capacitors
    std::optional<CoilProposal> coil;
};
// One line per capacitor, the trimmer and the coil; nothing when nothing
// is chosen.
std::vector<std::string> PartsListLines(const PartsChoice& choice, std::string_view decimalSeparator,
                                        Language language);

// For the scenario driver: one line per proposal, fields separated by tabs,
// numbers with "." and 9 significant digits, each line ending in a line
// feed. Capacitors: rank, c1's and c2's parts ("100+47", "0" without
// parts), c1, c2, the trimmer, f_low, f_high, the worst margin in per cent,
// yes or no. Coils: rank, former, wire, turns, length in mm, wire to cut in
// cm, Q, self-resonance in MHz, yes or no.
std::string ProposalListing(const CapacitorSearchResult& result);
std::string CoilListing(const CoilSearchResult& result);

// "Beírás a főablakba", of the parts window and of a measurement alike:
// c1, c2 and the trimmer's setting, to a tenth of a pF, into their boxes,
// with c1, c2 and ct switched in and the band-spread design switched off.
// The capacitor boxes read a decimal point only, so the numbers are written
// with one.
void WriteNetworkBoxes(FormModel& form, double c1, double c2, double ct);
// The turns, to a tenth, the wire and the former (mm) into the coil's boxes,
// which hold the turn count in TurnsGiven mode only: the caller switches the
// mode first.
void WriteCoilBoxes(FormModel& form, double turns, double wireMm, double formerMm, std::string_view decimalSeparator);

// The proposal's c1 and c2 (their sums) and the trimmer's setting, and the
// proposed coil, written as above.
void WriteCapacitorProposal(FormModel& form, const CapacitorProposal& proposal);
void WriteCoilProposal(FormModel& form, const CoilProposal& coil, std::string_view decimalSeparator);

}  // namespace velunka
