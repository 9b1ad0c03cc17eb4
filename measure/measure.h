// SPDX-License-Identifier: GPL-3.0-or-later
// A measurement of the wound coil or the built tank taken back to the
// design: the four ways of measuring, what each finds, and the corrected
// coil and tank that follow. Plain C++, no Qt.
#pragma once

#include "measure/sweep_fit.h"
#include "model/language.h"
#include "solve/solve.h"
#include "touchstone/touchstone.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velunka {

// The ways of measuring, with their fixed identifiers of the design file.
enum class MeasureWay {
    Tank,            // "tank": the tank's resonance at both ends of cf
    Coil,            // "coil": the coil with one or two known capacitors
    Lcr,             // "lcr": an LCR meter's reading
    SweepCoil,       // "sweep-coil": a sweep at the coil's terminals
    SweepTankStart,  // "sweep-tank-start": at the tank's terminals, cf at its start
    SweepTankEnd,    // "sweep-tank-end": the same with cf at its end
    SweepLoop,       // "sweep-loop": the tank through a coupling loop
};
std::string_view MeasureWayId(MeasureWay way);
std::optional<MeasureWay> MeasureWayOfId(std::string_view id);
// A network analyser's sweep, read from a Touchstone file.
bool IsSweep(MeasureWay way);

// How well the entered values are known, as relative standard uncertainties.
struct MeasureAccuracy {
    double frequency = 0.0005;  // of each frequency read: 0.05 %
    double capacitor = 0.05;    // of each capacitance entered: 5 %
};

// The tank's resonance: f_a with cf at its start, f_b at its end, and the
// network's capacitance at those ends.
struct TankEntry {
    double fA = 0;  // MHz
    double fB = 0;  // MHz
    double cA = 0;  // pF
    double cB = 0;  // pF
    MeasureAccuracy accuracy;
};

// The coil across one or two known capacitors, each with its resonance.
struct CoilEntry {
    double c1 = 0;  // pF
    double f1 = 0;  // MHz
    std::optional<double> c2;  // pF; with f2, or neither
    std::optional<double> f2;  // MHz
    MeasureAccuracy accuracy;
};

// An LCR meter's reading.
struct LcrEntry {
    double inductance = 0;     // µH, as read
    double testFrequency = 0;  // kHz
};

// What the measurement needs from the design: filled in from the last press
// (MeasureContextOf) and editable in the window. Each is left out where the
// press gave none.
struct MeasureCoilGeometry {
    double turns = 0;
    double wireDiameter = 0;    // mm
    double formerDiameter = 0;  // cm
};
struct MeasureContext {
    std::optional<double> networkAtStart;    // pF, cf at its start, exactly, with the trimmer as shown
    std::optional<double> networkAtEnd;      // pF, cf at its end
    std::optional<MeasureCoilGeometry> coil; // the coil the press described
    std::optional<double> designInductance;  // µH: the L shown, the wanted L, or the band design's
    std::optional<int> bandOption;           // after a band-spread design: its Option1 .. Option5
    CfRange cf;                              // cf's travel, pF, for the c1 and c2 proposal
};

// From the press: the described coil and its network, or the band-spread
// design and its full network. A default SolveReport gives an empty context.
MeasureContext MeasureContextOf(const SolveReport& report);

// A bad entry or a sweep that gives no result. The texts are in
// MeasureErrorText, one sentence each (measure/measure_texts.h).
enum class MeasureErrorKind {
    NotPositive,         // detail: the value's name, e.g. "f_a"
    FaNotAboveFb,
    CaNotBelowCb,
    SameCapacitors,      // the coil's two capacitors are equal
    FrequenciesDisagree, // the larger capacitor does not give the lower frequency
    NoCoil,              // the way needs the design's coil (turns, wire, former)
    NoNetwork,           // the way needs the network's capacitance at that end of cf
    NoResonance,         // spanLow and spanHigh say which frequencies the sweep spans
    FitFailed,           // the sweep's fit found no coil
};
struct MeasureError {
    MeasureErrorKind kind;
    std::string detail;
    double spanLow = 0;   // NoResonance: the frequencies the sweep spans, MHz
    double spanHigh = 0;
};
// The sentence in the language, its numbers with the given decimal separator.
std::string MeasureErrorText(const MeasureError& error, std::string_view decimalSeparator, Language language);

// Which model inductance the measured one is set beside.
enum class ModelInductanceKind { Rf, Dc };

// The corrected coil: the turns that give the design's inductance by the
// model scaled with the measurement.
struct CoilCorrection {
    double turnsNow = 0;
    double turnsNew = 0;       // to a tenth of a turn
    double windingLength = 0;  // cm, as the coil stage computes it
    double wireLength = 0;     // cm, as the coil stage computes it
};
// "Le kell tekerni 1,4 menetet.", "Rá kell tekerni 0,3 menetet." or "A
// menetszám jó." in the language, with the given decimal separator.
std::string CoilCorrectionSentence(const CoilCorrection& correction, std::string_view decimalSeparator,
                                   Language language);

struct Measurement {
    MeasureWay way = MeasureWay::Tank;

    // The values of the listing, each left out where it does not apply.
    std::optional<double> inductance;           // L_eff_uH
    std::optional<double> strayCapacitance;     // C_stray_pF
    std::optional<double> strayUncertainty;     // C_stray_uncertainty_pF
    std::optional<double> resistance;           // R_ohm, where Q is given
    std::optional<double> q;                    // ωL/R at the band's middle after a band-spread
                                                // design, else at the tuning range's middle,
                                                // else at the sweep's geometric middle (qFrequency)
    std::optional<double> selfResonance;        // SRF_MHz: a coil sweep's, from the fit; nothing
                                                // when the sweep stops too far below it
    std::optional<double> resonance;            // f_resonance_MHz: a tank sweep's (from the fit)
                                                // or a loop sweep's deepest dip
    std::optional<double> fitResidual;
    std::optional<double> fLow;                 // MHz, the real tuning range
    std::optional<double> fHigh;
    std::optional<bool> bandCovered;
    std::optional<double> proposedC1;           // pF
    std::optional<double> proposedC2;
    std::optional<double> turnsForDesign;

    // Beside the listing, for the window.
    std::optional<double> inductanceUncertainty;   // µH
    std::optional<double> capacitance;             // pF: the sweep's fitted C
    std::optional<double> capacitanceUncertainty;  // pF
    std::optional<double> resistanceUncertainty;   // Ω
    std::optional<double> selfResonanceUncertainty;// MHz, when it comes from the fit
    std::optional<double> qFrequency;              // MHz at which q is given
    std::optional<double> qAtResonance;
    std::optional<double> modelInductance;         // µH, L_rf or L_dc
    ModelInductanceKind modelKind = ModelInductanceKind::Rf;
    std::optional<double> modelDifference;         // per cent, (L_eff − L_model) / L_model
    std::optional<double> designInductance;        // µH
    std::optional<double> designDifference;        // per cent
    std::optional<SweepFit> fit;                   // a terminal sweep's fit, for the picture

    // Warnings.
    bool poorFit = false;             // fit_residual above MaxFitResidual: not a result
    bool strayDisagrees = false;      // C_stray below 0 by more than its uncertainty: nothing corrected
    bool sweepShortOfResonance = false;// a coil sweep that does not reach the self-resonance

    // The corrected coil, when the context has a coil and a design
    // inductance. Like fLow .. turnsForDesign, none when strayDisagrees or
    // poorFit.
    std::optional<CoilCorrection> coilCorrection;
};

inline constexpr double MaxFitResidual = 0.03;

using MeasureOutcome = std::variant<Measurement, MeasureError>;

MeasureOutcome MeasureTank(const TankEntry& entry, const MeasureContext& context);
MeasureOutcome MeasureCoil(const CoilEntry& entry, const MeasureContext& context);
MeasureOutcome MeasureLcr(const LcrEntry& entry, const MeasureContext& context);
// way is one of the four sweep ways.
MeasureOutcome MeasureSweep(const Sweep& sweep, MeasureWay way, const MeasureContext& context);

// The tank's two resonances solved exactly: 1/(2πf)² = L (C + C_stray) at
// both ends. L in µH, C_stray in pF.
struct TankSolution {
    double inductance;
    double strayCapacitance;
};
TankSolution SolveTwoResonances(double fA, double fB, double cA, double cB);

// Each listed value by its name, in the order of the listing.
struct MeasuredField {
    std::string_view name;
    std::variant<std::optional<double> Measurement::*, std::optional<bool> Measurement::*> member;
};
inline constexpr MeasuredField MeasuredFields[] = {
    {"L_eff_uH", &Measurement::inductance},
    {"C_stray_pF", &Measurement::strayCapacitance},
    {"C_stray_uncertainty_pF", &Measurement::strayUncertainty},
    {"R_ohm", &Measurement::resistance},
    {"Q", &Measurement::q},
    {"SRF_MHz", &Measurement::selfResonance},
    {"f_resonance_MHz", &Measurement::resonance},
    {"fit_residual", &Measurement::fitResidual},
    {"f_low_MHz", &Measurement::fLow},
    {"f_high_MHz", &Measurement::fHigh},
    {"band_covered", &Measurement::bandCovered},
    {"proposed_c1_pF", &Measurement::proposedC1},
    {"proposed_c2_pF", &Measurement::proposedC2},
    {"turns_for_design", &Measurement::turnsForDesign},
};

// "name<TAB>value" lines in MeasuredFields' order, as AsBuiltListing writes
// them: "." and 9 significant digits, "yes" or "no", nothing where left out.
std::string MeasuredListing(const Measurement& values);

}  // namespace velunka
