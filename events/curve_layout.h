// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything of the tuning curve's picture goes, in the picture's
// logical coordinates (y down), for any size of picture: the frame, the
// curve's line, the band's shade, the design's dashed edges, the ticks and
// every text. The window measures the texts in its font; the labels inside
// the frame ("f1", "f2", the band's name, the sentence of a single value)
// are each put at the first of their candidate places that keeps clear of
// the curve, the dashed edges, the frame and the labels placed before.
#pragma once

#include "events/tuning_curve.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunka {

struct PlotPoint {
    double x;
    double y;
};

struct PlotRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    PlotRect grown(double by) const { return {left - by, top - by, width + 2 * by, height + 2 * by}; }
    // Whether the two share more than an edge.
    bool overlaps(const PlotRect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    bool contains(const PlotRect& other) const
    {
        return other.left >= left && other.right() <= right() && other.top >= top && other.bottom() <= bottom();
    }
};

// Whether the segment from a to b comes into the rectangle.
bool SegmentMeets(const PlotRect& rect, PlotPoint a, PlotPoint b);

struct TextSize {
    double width;
    double height;
};
// A text's size in the picture's font: on one line when wrapWidth is 0, else
// broken at blanks into lines no wider than wrapWidth.
using MeasureText = std::function<TextSize(std::string_view text, double wrapWidth)>;

enum class LabelRole { CfTick, FrequencyTick, CfTitle, FrequencyTitle, F1, F2, Band, Sentence };

struct PlotLabel {
    LabelRole role;
    std::string text;
    PlotRect rect;          // the text fills it, centred
    double wrapWidth = 0;   // the width it was broken into lines for, or 0: one line
};

// The pens that the picture draws with, in logical pixels, as far as the
// places of the labels depend on them.
inline constexpr double CurvePenWidth = 2;
inline constexpr double PointRadius = 4;  // the single point of a single value

struct CurveLayout {
    PlotRect area;                          // the frame; empty for an empty curve
    CurveAxes axes;
    std::vector<PlotPoint> line;            // the curve; a single point is drawn as a dot
    std::optional<PlotRect> bandShade;
    std::vector<double> edgeLines;          // the heights of the design's dashed edges, f1 first
    std::vector<double> cfTicks;            // across, at the frame's bottom
    std::vector<double> frequencyTicks;     // down, at the frame's left
    std::vector<PlotLabel> labels;

    // Where a value of cf and a frequency lie in the frame.
    double xOf(double cf) const;
    double yOf(double frequency) const;
    PlotPoint at(const CurvePoint& point) const { return {xOf(point.cf), yOf(point.frequency)}; }
};

// The picture of a curve with at least one point in a picture of width ×
// height, its sentence in `language`.
CurveLayout LayOutTuningCurve(const TuningCurve& curve, double width, double height, Language language,
                              std::string_view decimalSeparator, const MeasureText& measure);

}  // namespace velunka
