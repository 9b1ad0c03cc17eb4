// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the measurement window as plain texts, and what becomes of
// them: the values the measurement needs from the design filled in from a
// press, the texts read with the window's decimal separator into the core's
// entries, a bad entry named, and the measurement kept with the design and
// shown again.
#pragma once

#include "events/measurement_record.h"
#include "measure/measure.h"
#include "model/language.h"
#include "solve/solve.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velunka {

// The window's entries, in the window's order.
enum class MeasureEntry : std::uint8_t {
    FA, FB,                      // the tank's resonances
    C1, F1, C2, F2,              // the coil with known capacitors
    LRead, FTest,                // the LCR meter
    NetworkStart, NetworkEnd,    // from the design: the network's capacitance at cf's ends
    Turns, Wire, Former, LDesign,// from the design: the coil and its inductance
    Accuracy, Tolerance,         // how well frequencies and capacitors are known
};
inline constexpr std::size_t MeasureEntryCount = 16;

struct MeasureEntryRow {
    MeasureEntry entry;
    std::string_view key;   // its name in the design file and the scenario driver
    std::string_view unit;  // after it; empty for the turns
};
inline constexpr std::array<MeasureEntryRow, MeasureEntryCount> MeasureEntryRows{{
    {MeasureEntry::FA, "f_a_MHz", "MHz"},
    {MeasureEntry::FB, "f_b_MHz", "MHz"},
    {MeasureEntry::C1, "C1_pF", "pF"},
    {MeasureEntry::F1, "f1_MHz", "MHz"},
    {MeasureEntry::C2, "C2_pF", "pF"},
    {MeasureEntry::F2, "f2_MHz", "MHz"},
    {MeasureEntry::LRead, "L_read_uH", "µH"},
    {MeasureEntry::FTest, "f_test_kHz", "kHz"},
    {MeasureEntry::NetworkStart, "C_a_pF", "pF"},
    {MeasureEntry::NetworkEnd, "C_b_pF", "pF"},
    {MeasureEntry::Turns, "turns", ""},
    {MeasureEntry::Wire, "wire_mm", "mm"},
    {MeasureEntry::Former, "former_mm", "mm"},
    {MeasureEntry::LDesign, "L_design_uH", "µH"},
    {MeasureEntry::Accuracy, "accuracy_percent", "%"},
    {MeasureEntry::Tolerance, "tolerance_percent", "%"},
}};

constexpr const MeasureEntryRow& RowOf(MeasureEntry entry)
{
    return MeasureEntryRows[static_cast<std::size_t>(entry)];
}

// What stands in front of the entry in the window: "f_a (cf elején)", ...
std::string_view MeasureEntryCaption(MeasureEntry entry, Language language);

// The frequencies' accuracy and the capacitors' tolerance until edited.
inline constexpr double DefaultAccuracyPercent = 0.05;
inline constexpr double DefaultTolerancePercent = 5;

// Everything the window holds of one measurement, as entered.
struct MeasureEntries {
    MeasureWay way = MeasureWay::Tank;
    std::array<std::string, MeasureEntryCount> texts;
    std::string sweepFile;  // as the window names it: absolute, or relative to the working folder

    std::string& text(MeasureEntry entry) { return texts[static_cast<std::size_t>(entry)]; }
    const std::string& text(MeasureEntry entry) const { return texts[static_cast<std::size_t>(entry)]; }
};

// The start state: every entry empty but the accuracy and the tolerance.
MeasureEntries DefaultMeasureEntries(std::string_view decimalSeparator);

// The design's values of the press written into their entries, each exactly
// as computed; an entry whose value the press did not give is emptied.
void FillFromPress(MeasureEntries& entries, const MeasureContext& context, std::string_view decimalSeparator);

// What reading the entries found wrong, or the core's refusal.
struct MeasureProblem {
    std::string text;  // one sentence for the window, in its language
};

// The sweep's file read; the window gives the reader (so that tests can
// give a sweep without a file).
using SweepReader = std::function<TouchstoneResult(const std::string& path)>;

// The measurement of the entries with the press's context (its band and
// cf's travel; the design's values from the entries as edited), or why
// there is none.
std::variant<Measurement, MeasureProblem> EvaluateEntries(const MeasureEntries& entries,
                                                           const MeasureContext& pressContext,
                                                           std::string_view decimalSeparator, Language language,
                                                           const SweepReader& readSweep);

// The context that the entries give: the press's, with the design's values
// as the entries hold them; nothing where an entry is empty or no number.
MeasureContext ContextOfEntries(const MeasureEntries& entries, const MeasureContext& pressContext,
                                std::string_view decimalSeparator);

// The measurement as the design file keeps it: the way, every entry that
// holds a number, the sweep's file as given, the listed results.
MeasurementRecord RecordOf(const MeasureEntries& entries, const Measurement& measurement,
                           std::string_view decimalSeparator, std::string sweepFile);

// A kept measurement back in the window: the entries it holds (the others
// empty, the accuracy and the tolerance at their defaults when missing) and
// the listed results; nothing when the way is unknown.
struct RestoredMeasurement {
    MeasureEntries entries;
    Measurement measurement;
};
std::optional<RestoredMeasurement> RestoreMeasurement(const MeasurementRecord& record,
                                                      std::string_view decimalSeparator);

}  // namespace velunka
