// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measurement_plot.h"

#include "numtext/number_text.h"
#include "ui/detail/plot_style.h"
#include "ui/tuning_curve_window.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

namespace velunka {

namespace {

// The panels' margins, in logical pixels.
constexpr double LeftMargin = 58;
constexpr double RightMargin = 14;
constexpr double TopMargin = 22;
constexpr double BottomMargin = 42;
constexpr double PanelGap = 18;
constexpr double TickLength = 4;
constexpr int ModelPoints = 301;
constexpr double DotRadius = 1.6;   // a measured point of a sweep
constexpr double MarkRadius = 4.5;  // a measured point on the tuning curve

const QColor PointColour(0x50, 0x50, 0x50);

// The value to `digits` significant digits, for a label.
double significant(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, digits - 1 - static_cast<int>(std::floor(std::log10(std::abs(value)))));
    return std::round(value * scale) / scale;
}

double megahertz(double hertz)
{
    return hertz / 1e6;
}

// One panel: an area, a linear frequency axis and a value axis, linear or
// logarithmic (then its ticks and ends are decimal logarithms).
struct Panel {
    QRectF area;
    Axis x;
    Axis y;
    bool logarithmic = false;

    double px(double f) const { return area.left() + (f - x.from) / (x.to - x.from) * area.width(); }
    double py(double value) const
    {
        const double v = logarithmic ? std::log10(value) : value;
        return area.bottom() - (v - y.from) / (y.to - y.from) * area.height();
    }
};

// Whole decades around the values, a tick at each.
Axis decadeAxis(double low, double high)
{
    Axis axis;
    axis.from = std::floor(std::log10(low));
    axis.to = std::max(std::ceil(std::log10(high)), axis.from + 1);
    for (double decade = axis.from; decade <= axis.to + 0.5; ++decade)
        axis.ticks.push_back(decade);
    return axis;
}

void paintFrame(QPainter& painter, const Panel& panel, const QString& title, bool xLabels, std::string_view sep)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(detail::PlotFont(11));
    painter.drawRect(panel.area);
    const QFontMetricsF metrics(painter.font());
    for (const double tick : panel.x.ticks) {
        const double x = panel.px(tick);
        painter.drawLine(QPointF(x, panel.area.bottom()), QPointF(x, panel.area.bottom() + TickLength));
        if (!xLabels)
            continue;
        const QString label = QString::fromStdString(TickLabel(tick, AxisStep(panel.x), sep));
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, panel.area.bottom() + 16), label);
    }
    for (const double tick : panel.y.ticks) {
        const double value = panel.logarithmic ? std::pow(10.0, tick) : tick;
        const double y = panel.py(value);
        painter.drawLine(QPointF(panel.area.left() - TickLength, y), QPointF(panel.area.left(), y));
        const QString label = QString::fromStdString(
            panel.logarithmic ? ToDisplayText(significant(value, 1), sep) : TickLabel(tick, AxisStep(panel.y), sep));
        painter.drawText(QPointF(panel.area.left() - 7 - metrics.horizontalAdvance(label), y + 4), label);
    }
    painter.drawText(QPointF(4, panel.area.top() - 6), title);
    painter.restore();
}

void paintXTitle(QPainter& painter, const Panel& panel)
{
    painter.save();
    painter.setFont(detail::PlotFont(11));
    const QString title = QStringLiteral("f (MHz)");
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(panel.area.center().x() - metrics.horizontalAdvance(title) / 2,
                             panel.area.bottom() + 32), title);
    painter.restore();
}

// The model's frequencies: evenly over the sweep, ends included.
double modelFrequency(const Sweep& sweep, int i)
{
    const double first = sweep.frequencies.front();
    const double last = sweep.frequencies.back();
    return i == ModelPoints - 1 ? last : first + (last - first) * i / (ModelPoints - 1);
}

// The measured points as dots, clipped to the panel; `value` takes S11.
void paintPoints(QPainter& painter, const Panel& panel, const Sweep& sweep,
                 const std::function<double(std::complex<double>)>& value)
{
    painter.save();
    painter.setClipRect(panel.area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PointColour);
    for (std::size_t i = 0; i < sweep.frequencies.size(); ++i) {
        const double v = value(sweep.s11[i]);
        if (std::isfinite(v) && (!panel.logarithmic || v > 0))
            painter.drawEllipse(QPointF(panel.px(megahertz(sweep.frequencies[i])), panel.py(v)), DotRadius,
                                DotRadius);
    }
    painter.restore();
}

// The measured points joined by a thin line, where no model is drawn.
void paintJoined(QPainter& painter, const Panel& panel, const Sweep& sweep,
                 const std::function<double(std::complex<double>)>& value)
{
    painter.save();
    painter.setClipRect(panel.area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(PointColour, 0.8));
    QPainterPath path;
    for (std::size_t i = 0; i < sweep.frequencies.size(); ++i) {
        const QPointF point(panel.px(megahertz(sweep.frequencies[i])), panel.py(value(sweep.s11[i])));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.drawPath(path);
    painter.restore();
}

// The fitted model as a line, clipped to the panel; `value` takes Z.
void paintModel(QPainter& painter, const Panel& panel, const Sweep& sweep, const SweepFit& fit,
                const std::function<double(std::complex<double>)>& value)
{
    painter.save();
    painter.setClipRect(panel.area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(detail::ResultColour, 1.5));
    QPainterPath path;
    bool started = false;
    for (int i = 0; i < ModelPoints; ++i) {
        const double f = modelFrequency(sweep, i);
        const double v = value(FittedImpedance(fit, f));
        if (!std::isfinite(v) || (panel.logarithmic && v <= 0))
            continue;
        const QPointF point(panel.px(megahertz(f)), panel.py(v));
        if (started) {
            path.lineTo(point);
        } else {
            path.moveTo(point);
            started = true;
        }
    }
    painter.drawPath(path);
    painter.restore();
}

void paintResonance(QPainter& painter, const Panel& top, const Panel& bottom, double resonance, std::string_view sep)
{
    const double x = top.px(resonance);
    if (x < top.area.left() || x > top.area.right())
        return;
    painter.save();
    painter.setPen(QPen(detail::EdgeColour, 1, Qt::DashLine));
    painter.drawLine(QPointF(x, top.area.top()), QPointF(x, bottom.area.bottom()));
    painter.setFont(detail::PlotFont(11));
    const QString label = QStringLiteral("f₀ = %1 MHz")
                              .arg(QString::fromStdString(ToDisplayText(significant(resonance, 5), sep)));
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(label);
    const double left = x + 4 + width <= top.area.right() ? x + 4 : x - 4 - width;
    painter.drawText(QPointF(left, top.area.top() + 14), label);
    painter.restore();
}

Axis frequencyAxis(const Sweep& sweep)
{
    return RoundAxis(megahertz(sweep.frequencies.front()), megahertz(sweep.frequencies.back()), 5);
}

// The range of the measured points' values, and of the model's (which
// `value` takes as Z) where there is one.
std::pair<double, double> rangeOf(const Sweep& sweep, const std::optional<SweepFit>& fit,
                                  const std::function<double(std::complex<double>)>& value, bool positive)
{
    double low = INFINITY;
    double high = -INFINITY;
    const auto take = [&](double v) {
        if (std::isfinite(v) && (!positive || v > 0)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    for (const std::complex<double>& s11 : sweep.s11)
        take(value(ImpedanceOfReflection(s11, sweep.reference)));
    if (fit) {
        for (int i = 0; i < ModelPoints; ++i)
            take(value(FittedImpedance(*fit, modelFrequency(sweep, i))));
    }
    if (low > high)
        return {1, 10};
    return {low, high};
}

void paintImpedance(QPainter& painter, QSizeF size, const MeasurementPicture& picture, std::string_view sep)
{
    const Sweep& sweep = *picture.sweep;
    const double reference = sweep.reference;
    const auto magnitude = [](std::complex<double> z) { return std::abs(z); };
    const auto phase = [](std::complex<double> z) { return std::arg(z) * 180 / std::numbers::pi; };
    // The measured points give S11, the model Z.
    const auto ofReflection = [reference](const std::function<double(std::complex<double>)>& value) {
        return [reference, value](std::complex<double> s11) { return value(ImpedanceOfReflection(s11, reference)); };
    };

    const double width = size.width() - LeftMargin - RightMargin;
    const double height = size.height() - TopMargin - BottomMargin - PanelGap;
    Panel top{QRectF(LeftMargin, TopMargin, width, height * 0.6), frequencyAxis(sweep), {}, true};
    Panel bottom{QRectF(LeftMargin, top.area.bottom() + PanelGap, width, height * 0.4), top.x, {}, false};
    const auto [low, high] = rangeOf(sweep, picture.fit, magnitude, true);
    top.y = decadeAxis(low, high);
    bottom.y = Axis{-90, 90, {-90, 0, 90}};

    paintFrame(painter, top, QStringLiteral("|Z| (Ω)"), false, sep);
    paintFrame(painter, bottom, QStringLiteral("φ (°)"), true, sep);
    paintXTitle(painter, bottom);
    paintPoints(painter, top, sweep, ofReflection(magnitude));
    paintPoints(painter, bottom, sweep, ofReflection(phase));
    if (picture.fit) {
        paintModel(painter, top, sweep, *picture.fit, magnitude);
        paintModel(painter, bottom, sweep, *picture.fit, phase);
    }
    if (picture.resonance)
        paintResonance(painter, top, bottom, *picture.resonance, sep);
}

void paintLoop(QPainter& painter, QSizeF size, const MeasurementPicture& picture, std::string_view sep)
{
    const Sweep& sweep = *picture.sweep;
    const auto decibels = [](std::complex<double> s11) { return 20 * std::log10(std::abs(s11)); };
    const double reference = sweep.reference;
    const auto decibelsOfImpedance = [&](std::complex<double> z) {
        return decibels(ReflectionOfImpedance(z, reference));
    };
    Panel panel{QRectF(LeftMargin, TopMargin, size.width() - LeftMargin - RightMargin,
                       size.height() - TopMargin - BottomMargin),
                frequencyAxis(sweep), {}, false};
    const auto [low, high] = rangeOf(sweep, std::nullopt, decibelsOfImpedance, false);
    panel.y = RoundAxis(low, high, 5);
    paintFrame(painter, panel, QStringLiteral("|S11| (dB)"), true, sep);
    paintXTitle(painter, panel);
    paintJoined(painter, panel, sweep, decibels);
    paintPoints(painter, panel, sweep, decibels);
    if (picture.resonance)
        paintResonance(painter, panel, panel, *picture.resonance, sep);
}

// The measured points on the tuning curve: a ring around each, in the
// colour of the design's edges, where the curve's axes put them.
void paintMarks(QPainter& painter, const CurveLayout& layout, const std::vector<CurvePoint>& marks)
{
    const Axis& cf = layout.axes.cf;
    const Axis& f = layout.axes.frequency;
    if (layout.area.width <= 0 || cf.to == cf.from || f.to == f.from)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(detail::EdgeColour, 2));
    for (const CurvePoint& mark : marks) {
        const PlotPoint at = layout.at(mark);
        painter.drawEllipse(QPointF(at.x, at.y), MarkRadius, MarkRadius);
    }
    painter.restore();
}

void paintEmpty(QPainter& painter, QSizeF size, const std::string& reason)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(detail::PlotFont(13));
    painter.drawText(QRectF(QPointF(0, 0), size).adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(reason));
    painter.restore();
}

}  // namespace

void PaintMeasurementPicture(QPainter& painter, QSizeF size, const MeasurementPicture& picture,
                             Language language, std::string_view decimalSeparator)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const bool hasSweep = picture.sweep && !picture.sweep->frequencies.empty();
    switch (picture.kind) {
    case MeasurementPicture::Kind::Curve:
        paintMarks(painter, PaintTuningCurve(painter, size, picture.curve.curve, language, decimalSeparator),
                   picture.curve.marks);
        break;
    case MeasurementPicture::Kind::Impedance:
        if (hasSweep)
            paintImpedance(painter, size, picture, decimalSeparator);
        break;
    case MeasurementPicture::Kind::Loop:
        if (hasSweep)
            paintLoop(painter, size, picture, decimalSeparator);
        break;
    case MeasurementPicture::Kind::Empty:
        paintEmpty(painter, size, picture.emptyReason);
        break;
    }
    painter.restore();
}

}  // namespace velunka
