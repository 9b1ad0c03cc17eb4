// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tuning_curve_window.h"

#include "ui/detail/plot_style.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace velunka {

namespace {

const QColor BandShade(200, 220, 255);
constexpr double TickLength = 5;
constexpr int LabelPixels = 12;
constexpr int EmptySentencePixels = 14;

QRectF toQt(const PlotRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

constexpr int WrappedFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The painter's font, measured on the painter's device.
MeasureText measureOn(const QPainter& painter)
{
    return [metrics = QFontMetricsF(painter.font(), painter.device())](std::string_view text, double wrapWidth) {
        if (wrapWidth <= 0)
            return TextSize{metrics.horizontalAdvance(QString::fromUtf8(text)), metrics.height()};
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, wrapWidth, 1e6), WrappedFlags, QString::fromUtf8(text));
        return TextSize{bounds.width(), bounds.height()};
    };
}

void paintBand(QPainter& painter, const CurveLayout& layout)
{
    if (layout.bandShade)
        painter.fillRect(toQt(*layout.bandShade), BandShade);
}

void paintEdges(QPainter& painter, const CurveLayout& layout)
{
    painter.save();
    painter.setPen(QPen(detail::EdgeColour, 1, Qt::DashLine));
    for (const double y : layout.edgeLines)
        painter.drawLine(QPointF(layout.area.left, y), QPointF(layout.area.right(), y));
    painter.restore();
}

void paintFrame(QPainter& painter, const CurveLayout& layout)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    const PlotRect& area = layout.area;
    painter.drawRect(toQt(area));
    for (const double x : layout.cfTicks)
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TickLength));
    for (const double y : layout.frequencyTicks)
        painter.drawLine(QPointF(area.left - TickLength, y), QPointF(area.left, y));
    painter.restore();
}

void paintCurve(QPainter& painter, const CurveLayout& layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (layout.line.size() == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(detail::ResultColour);
        const PlotPoint point = layout.line.front();
        painter.drawEllipse(QPointF(point.x, point.y), PointRadius, PointRadius);
    } else {
        painter.setPen(QPen(detail::ResultColour, CurvePenWidth));
        QPainterPath path;
        path.moveTo(layout.line.front().x, layout.line.front().y);
        for (const PlotPoint& point : layout.line)
            path.lineTo(point.x, point.y);
        painter.drawPath(path);
    }
    painter.restore();
}

QColor colourOf(LabelRole role)
{
    return role == LabelRole::F1 || role == LabelRole::F2 ? detail::EdgeColour : QColor(Qt::black);
}

void paintLabels(QPainter& painter, const CurveLayout& layout)
{
    painter.save();
    for (const PlotLabel& label : layout.labels) {
        painter.setPen(colourOf(label.role));
        const QRectF rect = toQt(label.rect);
        if (label.wrapWidth > 0) {
            // The width it was measured in, so that it breaks as measured.
            const QRectF wrapped(rect.center().x() - label.wrapWidth / 2, rect.top(), label.wrapWidth, rect.height());
            painter.drawText(wrapped, WrappedFlags, QString::fromStdString(label.text));
        } else {
            painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(label.text));
        }
    }
    painter.restore();
}

CurveLayout paintEmpty(QPainter& painter, QSizeF size, const TuningCurve& curve, Language language,
                       std::string_view separator)
{
    const QRectF place = QRectF(QPointF(0, 0), size).adjusted(24, 24, -24, -24);
    const std::string sentence = CurveSentence(curve, language, separator);
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(detail::PlotFont(EmptySentencePixels));
    painter.drawText(place, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(sentence));
    painter.restore();
    CurveLayout layout;
    layout.labels.push_back({LabelRole::Sentence, sentence, {place.left(), place.top(), place.width(), place.height()},
                             place.width()});
    return layout;
}

}  // namespace

CurveLayout PaintTuningCurve(QPainter& painter, QSizeF size, const TuningCurve& curve, Language language,
                             std::string_view decimalSeparator)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    CurveLayout layout;
    if (curve.points.empty()) {
        layout = paintEmpty(painter, size, curve, language, decimalSeparator);
    } else {
        painter.setFont(detail::PlotFont(LabelPixels));
        layout = LayOutTuningCurve(curve, size.width(), size.height(), language, decimalSeparator, measureOn(painter));
        paintBand(painter, layout);
        paintEdges(painter, layout);
        paintFrame(painter, layout);
        paintCurve(painter, layout);
        paintLabels(painter, layout);
    }
    painter.restore();
    return layout;
}

TuningCurveWindow::TuningCurveWindow(Language language, std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language), decimalSeparator_(std::move(decimalSeparator))
{
    setWindowTitle(tr("Hangolási görbe"));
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
    PaintTuningCurve(painter, size(), curve_, language_, decimalSeparator_);
}

}  // namespace velunka
