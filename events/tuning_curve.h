// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning curve of the last press of "Megoldás": the tank's frequency
// against the tuning capacitor's travel from cf start to cf end, with the
// band's limits and the design's edges after a band-spread design. What to
// draw, where the axes' round ticks stand and what the picture says in
// words; events/curve_layout.h places it all, and the window paints it.
#pragma once

#include "model/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunka {

struct CurvePoint {
    double cf;         // pF
    double frequency;  // MHz
};

struct FrequencyRange {
    double low;   // MHz
    double high;  // MHz
};

// Why a curve has no points.
enum class NoCurve {
    None,           // it has points
    NoPressYet,     // no press of "Megoldás" since the start
    Cleared,        // "Törlés" since the last press
    ModeSwitched,   // the mode switch since the last press
    DesignOpened,   // a design opened since the last press
    NothingBuilt,   // the press made neither a coil nor a band-spread design
    NoCapacitance,  // the network has no positive capacitance on cf's travel
};
inline constexpr NoCurve LastNoCurve = NoCurve::NoCapacitance;

// The sentence that the empty curve shows for the reason; empty for None.
std::string_view SentenceOf(NoCurve reason, Language language);

struct TuningCurve {
    // cf rising; empty when there is nothing to draw, a single point when
    // cf start equals cf end.
    std::vector<CurvePoint> points;
    NoCurve emptyReason = NoCurve::None;  // why there are no points
    std::optional<FrequencyRange> band;   // the band's limits, shaded
    std::optional<FrequencyRange> edges;  // the design's f1 and f2, marked
    std::string bandName;                 // "80 m", with the band
};

// What the picture says in words: why it is empty, or that the tuning range
// is a single value; nothing for a curve of two points or more.
std::string CurveSentence(const TuningCurve& curve, Language language, std::string_view decimalSeparator);

// An axis from a round value below the data to a round value above it, with
// ticks at a step of 1, 2 or 5 times a power of ten, about `ticks` of them.
// With a margin, each end lies at least that share of the axis's length
// beyond the data, so that nothing drawn at the data's ends lies on the
// frame.
struct Axis {
    double from = 0;
    double to = 1;
    std::vector<double> ticks;
};
Axis RoundAxis(double low, double high, int ticks = 6, double margin = 0);
// The step between the axis's ticks; 1 for an axis of one tick or none.
double AxisStep(const Axis& axis);

// The share of the frequency axis kept free beyond the data at each end.
inline constexpr double FrequencyAxisMargin = 0.04;

// The axes of a curve with at least one point: cf's travel across, and up
// the frequencies of the curve, the band's limits and the design's edges,
// with FrequencyAxisMargin.
struct CurveAxes {
    Axis cf;
    Axis frequency;
};
CurveAxes AxesOf(const TuningCurve& curve);

// A tick's label with the window's decimal separator and no more digits than
// the step needs.
std::string TickLabel(double value, double step, std::string_view decimalSeparator);

}  // namespace velunka
