// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tuning_curve_window.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>


namespace velunka {

namespace {

// The plot's margins around the axes, in logical pixels.
constexpr double LeftMargin = 64;
constexpr double RightMargin = 24;
constexpr double TopMargin = 24;
constexpr double BottomMargin = 48;
constexpr double TickLength = 5;

const QColor BandShade(200, 220, 255);
const QColor CurveColour(0, 0, 0xC0);   // the dark blue of the results
const QColor EdgeColour(0xC0, 0, 0xC0);  // the design's edges

QFont plotFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// Maps data values to the plot's area.
struct Frame {
    QRectF area;
    Axis x;
    Axis y;

    double px(double cf) const { return area.left() + (cf - x.from) / (x.to - x.from) * area.width(); }
    double py(double f) const { return area.bottom() - (f - y.from) / (y.to - y.from) * area.height(); }
};

Frame frameFor(QSizeF size, const TuningCurve& curve)
{
    const QRectF area(LeftMargin, TopMargin, size.width() - LeftMargin - RightMargin,
                      size.height() - TopMargin - BottomMargin);
    const CurveAxes axes = AxesOf(curve);
    return {area, axes.cf, axes.frequency};
}

double stepOf(const Axis& axis)
{
    return axis.ticks.size() > 1 ? axis.ticks[1] - axis.ticks[0] : 1;
}

void paintBand(QPainter& painter, const Frame& frame, const TuningCurve& curve)
{
    if (!curve.band)
        return;
    painter.save();
    const QRectF shade(QPointF(frame.area.left(), frame.py(curve.band->high)),
                       QPointF(frame.area.right(), frame.py(curve.band->low)));
    painter.fillRect(shade, BandShade);
    painter.restore();
}

void paintEdges(QPainter& painter, const Frame& frame, const TuningCurve& curve)
{
    if (!curve.edges)
        return;
    painter.save();
    painter.setPen(QPen(EdgeColour, 1, Qt::DashLine));
    painter.setFont(plotFont(12));
    const std::pair<double, const char*> edges[] = {{curve.edges->low, "f1"}, {curve.edges->high, "f2"}};
    for (const auto& [frequency, name] : edges) {
        const double y = frame.py(frequency);
        painter.drawLine(QPointF(frame.area.left(), y), QPointF(frame.area.right(), y));
        painter.drawText(QPointF(frame.area.right() - 18, y - 3), QString::fromLatin1(name));
    }
    painter.restore();
}

void paintAxes(QPainter& painter, const Frame& frame, std::string_view sep)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(plotFont(12));
    painter.drawRect(frame.area);
    const QFontMetricsF metrics(painter.font());
    for (const double tick : frame.x.ticks) {
        const double x = frame.px(tick);
        painter.drawLine(QPointF(x, frame.area.bottom()), QPointF(x, frame.area.bottom() + TickLength));
        const QString label = QString::fromStdString(TickLabel(tick, stepOf(frame.x), sep));
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, frame.area.bottom() + 18), label);
    }
    for (const double tick : frame.y.ticks) {
        const double y = frame.py(tick);
        painter.drawLine(QPointF(frame.area.left() - TickLength, y), QPointF(frame.area.left(), y));
        const QString label = QString::fromStdString(TickLabel(tick, stepOf(frame.y), sep));
        painter.drawText(QPointF(frame.area.left() - 8 - metrics.horizontalAdvance(label), y + 4), label);
    }
    const QString xTitle = QStringLiteral("cf (pF)");
    painter.drawText(QPointF(frame.area.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             frame.area.bottom() + 38), xTitle);
    painter.drawText(QPointF(4, frame.area.top() - 8), QStringLiteral("f (MHz)"));
    painter.restore();
}

void paintCurve(QPainter& painter, const Frame& frame, const TuningCurve& curve)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(CurveColour, 2));
    QPainterPath path;
    path.moveTo(frame.px(curve.points.front().cf), frame.py(curve.points.front().frequency));
    for (const CurvePoint& point : curve.points)
        path.lineTo(frame.px(point.cf), frame.py(point.frequency));
    painter.drawPath(path);
    painter.restore();
}

// A measured point: a ring around it, in the colour of the warnings.
void paintMarks(QPainter& painter, const Frame& frame, std::span<const CurvePoint> marks)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(EdgeColour, 2));
    for (const CurvePoint& mark : marks)
        painter.drawEllipse(QPointF(frame.px(mark.cf), frame.py(mark.frequency)), 4.5, 4.5);
    painter.restore();
}

void paintEmpty(QPainter& painter, QSizeF size, const TuningCurve& curve)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(plotFont(14));
    painter.drawText(QRectF(QPointF(0, 0), size).adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(curve.emptyReason));
    painter.restore();
}

}  // namespace

void PaintTuningCurve(QPainter& painter, QSizeF size, const TuningCurve& curve, std::string_view decimalSeparator,
                      std::span<const CurvePoint> marks)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    if (curve.points.size() < 2) {
        paintEmpty(painter, size, curve);
    } else {
        const Frame frame = frameFor(size, curve);
        paintBand(painter, frame, curve);
        paintEdges(painter, frame, curve);
        paintAxes(painter, frame, decimalSeparator);
        paintCurve(painter, frame, curve);
        paintMarks(painter, frame, marks);
    }
    painter.restore();
}

TuningCurveWindow::TuningCurveWindow(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window), decimalSeparator_(std::move(decimalSeparator))
{
    setWindowTitle(QStringLiteral("Hangolási görbe"));
    setFixedSize(TuningCurveSize);
}

void TuningCurveWindow::setCurve(TuningCurve curve)
{
    curve_ = std::move(curve);
    update();
}

void TuningCurveWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintTuningCurve(painter, size(), curve_, decimalSeparator_);
}

}  // namespace velunka
