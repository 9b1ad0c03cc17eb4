// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/curve_layout.h"

#include <algorithm>

namespace velunka {

namespace {

// The margins around the frame, room for the ticks' labels and the titles.
constexpr double LeftMargin = 64;
constexpr double RightMargin = 24;
constexpr double TopMargin = 28;
constexpr double BottomMargin = 48;
constexpr double TickLength = 5;
constexpr double TickLabelGap = 4;  // between a tick and its label
// The least room between a label and anything it must not touch, and the
// distance from one candidate place to the next.
constexpr double Clearance = 3;
constexpr double Inset = Clearance + 1;  // how far a label inside keeps from the frame
constexpr double SlideStep = 4;

const PlotRect* firstFreeOf(const std::vector<PlotRect>& places, const auto& isFree)
{
    const auto found = std::ranges::find_if(places, isFree);
    return found == places.end() ? nullptr : &*found;
}

// A drawn line that labels keep clear of, with half its pen's width.
struct Stroke {
    PlotPoint a;
    PlotPoint b;
    double halfWidth;
};

class Layout {
public:
    Layout(const TuningCurve& curve, double width, double height, Language language, std::string_view separator,
           const MeasureText& measure)
        : curve_(curve), language_(language), separator_(separator), measure_(measure)
    {
        out_.area = {LeftMargin, TopMargin, std::max(width - LeftMargin - RightMargin, 1.0),
                     std::max(height - TopMargin - BottomMargin, 1.0)};
        out_.axes = AxesOf(curve);
    }

    CurveLayout take()
    {
        mapCurve();
        mapBandAndEdges();
        addTicks();
        addTitles();
        placeInsideLabels();
        return std::move(out_);
    }

private:
    double px(double cf) const { return out_.xOf(cf); }
    double py(double frequency) const { return out_.yOf(frequency); }

    TextSize size(std::string_view text, double wrapWidth = 0) const { return measure_(text, wrapWidth); }

    void mapCurve()
    {
        for (const CurvePoint& point : curve_.points)
            out_.line.push_back({px(point.cf), py(point.frequency)});
        if (out_.line.size() == 1)
            strokes_.push_back({out_.line.front(), out_.line.front(), PointRadius});
        for (std::size_t i = 1; i < out_.line.size(); ++i)
            strokes_.push_back({out_.line[i - 1], out_.line[i], CurvePenWidth / 2});
    }

    void mapBandAndEdges()
    {
        const PlotRect& area = out_.area;
        if (curve_.band) {
            const double top = py(curve_.band->high);
            out_.bandShade = PlotRect{area.left, top, area.width, py(curve_.band->low) - top};
        }
        if (curve_.edges) {
            for (const double frequency : {curve_.edges->low, curve_.edges->high}) {
                const double y = py(frequency);
                out_.edgeLines.push_back(y);
                strokes_.push_back({{area.left, y}, {area.right(), y}, 0.5});
            }
        }
    }


    void addTicks()
    {
        const PlotRect& area = out_.area;
        const Axis& cf = out_.axes.cf;
        for (const double tick : cf.ticks) {
            const double x = px(tick);
            out_.cfTicks.push_back(x);
            std::string text = TickLabel(tick, AxisStep(cf), separator_);
            const TextSize s = size(text);
            const PlotRect place{x - s.width / 2, area.bottom() + TickLength + TickLabelGap, s.width, s.height};
            out_.labels.push_back({LabelRole::CfTick, std::move(text), place});
        }
        const Axis& frequency = out_.axes.frequency;
        for (const double tick : frequency.ticks) {
            const double y = py(tick);
            out_.frequencyTicks.push_back(y);
            std::string text = TickLabel(tick, AxisStep(frequency), separator_);
            const TextSize s = size(text);
            const PlotRect place{area.left - TickLength - TickLabelGap - s.width, y - s.height / 2, s.width, s.height};
            out_.labels.push_back({LabelRole::FrequencyTick, std::move(text), place});
        }
    }

    // "cf (pF)" centred below the ticks' labels, "f (MHz)" at the left above
    // the top tick's label.
    void addTitles()
    {
        const PlotRect& area = out_.area;
        const std::string cfTitle = "cf (pF)";
        const TextSize across = size(cfTitle);
        const double below = area.bottom() + TickLength + TickLabelGap + across.height + TickLabelGap;
        out_.labels.push_back({LabelRole::CfTitle, cfTitle,
                               {area.left + (area.width - across.width) / 2, below, across.width, across.height}});
        const std::string frequencyTitle = "f (MHz)";
        const TextSize up = size(frequencyTitle);
        const double top = area.top - up.height / 2 - Clearance - up.height;
        out_.labels.push_back(
            {LabelRole::FrequencyTitle, frequencyTitle, {4, std::max(top, 0.0), up.width, up.height}});
    }

    bool isFree(const PlotRect& place) const
    {
        if (!out_.area.contains(place.grown(Clearance)))
            return false;
        for (const Stroke& stroke : strokes_) {
            if (SegmentMeets(place.grown(Clearance + stroke.halfWidth), stroke.a, stroke.b))
                return false;
        }
        return std::ranges::none_of(
            out_.labels, [&place](const PlotLabel& label) { return label.rect.grown(Clearance).overlaps(place); });
    }

    // The first free place, or the first place when none is free.
    void place(LabelRole role, std::string text, const std::vector<PlotRect>& places, double wrapWidth = 0)
    {
        if (places.empty())
            return;
        const PlotRect* free = firstFreeOf(places, [this](const PlotRect& p) { return isFree(p); });
        out_.labels.push_back({role, std::move(text), free ? *free : places.front(), wrapWidth});
    }

    // From the right end of a dashed edge leftwards, above it and below it.
    std::vector<PlotRect> besideEdge(double y, TextSize s) const
    {
        const PlotRect& area = out_.area;
        std::vector<PlotRect> places;
        for (double right = area.right() - Inset; right - s.width >= area.left + Inset; right -= SlideStep) {
            places.push_back({right - s.width, y - Inset - s.height, s.width, s.height});
            places.push_back({right - s.width, y + Inset, s.width, s.height});
        }
        return places;
    }

    // From the left rightwards: in the middle of the shade, at its top,
    // at its bottom.
    std::vector<PlotRect> inShade(const PlotRect& shade, TextSize s) const
    {
        const PlotRect& area = out_.area;
        std::vector<PlotRect> places;
        for (const double top : {shade.top + (shade.height - s.height) / 2, shade.top + Inset,
                                 shade.bottom() - Inset - s.height}) {
            for (double left = area.left + Inset; left + s.width <= area.right() - Inset; left += SlideStep)
                places.push_back({left, top, s.width, s.height});
        }
        return places;
    }

    // Centred across, from the top of the frame down; at the top at least.
    std::vector<PlotRect> acrossFrame(TextSize s) const
    {
        const PlotRect& area = out_.area;
        const double left = area.left + (area.width - s.width) / 2;
        std::vector<PlotRect> places{{left, area.top + Inset, s.width, s.height}};
        for (double top = area.top + Inset + SlideStep; top + s.height <= area.bottom() - Inset; top += SlideStep)
            places.push_back({left, top, s.width, s.height});
        return places;
    }

    void placeInsideLabels()
    {
        if (curve_.edges) {
            const std::pair<LabelRole, const char*> names[] = {{LabelRole::F1, "f1"}, {LabelRole::F2, "f2"}};
            for (std::size_t i = 0; i < 2; ++i)
                place(names[i].first, names[i].second, besideEdge(out_.edgeLines[i], size(names[i].second)));
        }
        if (out_.bandShade && !curve_.bandName.empty())
            place(LabelRole::Band, curve_.bandName, inShade(*out_.bandShade, size(curve_.bandName)));
        if (std::string sentence = CurveSentence(curve_, language_, separator_); !sentence.empty()) {
            const double wrapWidth = out_.area.width - 2 * Inset;
            place(LabelRole::Sentence, sentence, acrossFrame(size(sentence, wrapWidth)), wrapWidth);
        }
    }

    const TuningCurve& curve_;
    Language language_;
    std::string_view separator_;
    const MeasureText& measure_;
    CurveLayout out_;
    std::vector<Stroke> strokes_;
};

}  // namespace

// Liang and Barsky's clipping: the part of the segment a + t (b - a),
// 0 <= t <= 1, on the inner side of each of the rectangle's four edges.
// Y.-D. Liang, B. A. Barsky, "A new concept and method for line clipping",
// ACM Transactions on Graphics 3 (1984) 1-22.
bool SegmentMeets(const PlotRect& rect, PlotPoint a, PlotPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - rect.left, rect.right() - a.x, a.y - rect.top, rect.bottom() - a.y};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;  // parallel to the edge, outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

double CurveLayout::xOf(double cf) const
{
    return area.left + (cf - axes.cf.from) / (axes.cf.to - axes.cf.from) * area.width;
}

double CurveLayout::yOf(double frequency) const
{
    const Axis& y = axes.frequency;
    return area.bottom() - (frequency - y.from) / (y.to - y.from) * area.height;
}

CurveLayout LayOutTuningCurve(const TuningCurve& curve, double width, double height, Language language,
                              std::string_view decimalSeparator, const MeasureText& measure)
{
    return Layout(curve, width, height, language, decimalSeparator, measure).take();
}

}  // namespace velunka
