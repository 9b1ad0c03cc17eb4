// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_design.h"

#include "model/controls.h"
#include "ui/form1.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPageLayout>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <algorithm>

namespace velunka {

namespace {

using namespace print_layout;

const char* const Title = QT_TRANSLATE_NOOP("velunka::Form1", "Velunka számítás");
constexpr double TitlePoints = 18;
constexpr double DatePoints = 10;
constexpr double LinePoints = 10;
constexpr double DateTop = 28;       // mm
constexpr double LineGap = 2;        // mm above the line of the capacitors and the band
constexpr double HintGap = 4;        // mm above each hint

QFont pageFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The date in the way of the program's language, whatever the locale:
// "2024. 05. 17." in Hungarian, ISO 8601 "2024-05-17" in English.
QString printDate()
{
    //: The printed page's date, a QDate format: ISO 8601 in English.
    return QLocale::c().toString(QDate::currentDate(),
                                 QCoreApplication::translate("velunka::PrintDesign", "yyyy. MM. dd."));
}

// Millimetres on the page to the device's pixels.
class PageUnits {
public:
    explicit PageUnits(const QPaintDevice& device)
        : x_(device.logicalDpiX() / 25.4), y_(device.logicalDpiY() / 25.4)
    {
    }
    double x(double mm) const { return mm * x_; }
    double y(double mm) const { return mm * y_; }
    double mmOfY(double pixels) const { return pixels / y_; }
    QRectF rect(const QRectF& mm) const { return {x(mm.x()), y(mm.y()), x(mm.width()), y(mm.height())}; }

private:
    double x_;
    double y_;
};

// A picture drawn by the window's own painting code, scaled from its
// logical coordinates to its place, so that it is as sharp as the device.
template <typename Paint>
void paintScaled(QPainter& painter, const QRectF& place, QSizeF logical, const Paint& paint)
{
    painter.save();
    painter.translate(place.topLeft());
    painter.scale(place.width() / logical.width(), place.height() / logical.height());
    paint(painter);
    painter.restore();
}

// One line each, cut with "…" where it is wider than `width` mm; the top
// of the next line in mm.
double paintCutLines(QPainter& painter, const PageUnits& units, const QStringList& lines, double top,
                     double width = TextWidth)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    double y = units.y(top);
    for (const QString& line : lines) {
        const QString shown = metrics.elidedText(line, Qt::ElideRight, units.x(width));
        painter.drawText(QPointF(units.x(Margin), y + metrics.ascent()), shown);
        y += metrics.lineSpacing();
    }
    return units.mmOfY(y);
}

// Wrapped at blanks to the width of the text.
double paintWrappedLines(QPainter& painter, const PageUnits& units, const QString& text, double top)
{
    const QRectF room(units.x(Margin), units.y(top), units.x(TextWidth), units.y(Page.height() - Margin - top));
    QRectF used;
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    return units.mmOfY(used.bottom());
}

// The hints of the last press as the boxes' tooltips hold them, each once:
// the coil's two results share theirs.
QStringList hints(const Form1& window)
{
    QStringList hints;
    for (const TextBox box : TextBoxes) {
        const QString hint = window.widgets().box(box)->toolTip();
        if (!hint.isEmpty() && !hints.contains(hint))
            hints.push_back(hint);
    }
    return hints;
}

void paintPage(QPainter& painter, const Form1& window)
{
    const PageUnits units(*painter.device());
    painter.setPen(Qt::black);

    painter.setFont(pageFont(TitlePoints, true));
    paintCutLines(painter, units, {Form1::tr(Title)}, Margin);
    painter.setFont(pageFont(DatePoints));
    paintCutLines(painter, units, {printDate()}, DateTop);

    paintScaled(painter, units.rect(CoilPicturePlace), CoilPictureSize, PaintCoilPicture);
    paintScaled(painter, units.rect(SchematicPicturePlace), SchematicPictureSize, PaintSchematicPicture);

    const TuningCurve curve = window.tuningCurve();
    const bool hasCurve = !curve.points.empty();
    if (hasCurve) {
        paintScaled(painter, units.rect(TuningCurvePlace), CurveGrid, [&](QPainter& scaled) {
            PaintTuningCurve(scaled, CurveGrid, curve, window.decimalSeparator());
        });
    }

    // The design's lines: the boxes, then the capacitors and the band.
    painter.setFont(pageFont(LinePoints));
    QStringList lines = window.designSummary().split(u'\n', Qt::SkipEmptyParts);
    const QString choices = lines.isEmpty() ? QString() : lines.takeLast();
    double bottom = paintCutLines(painter, units, lines, TextTop, hasCurve ? ColumnWidth : TextWidth);
    if (hasCurve)
        bottom = std::max(bottom, TuningCurvePlace.bottom());
    bottom = paintCutLines(painter, units, {choices}, bottom + LineGap);
    for (const QString& hint : hints(window))
        bottom = paintWrappedLines(painter, units, hint, bottom + HintGap);
}

}  // namespace

bool PrintDesign(const Form1& window, QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paintPage(painter, window);
    return painter.end();
}

bool PrintDesignToPdf(const Form1& window, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(Form1::tr(Title));
        writer.setCreator(QStringLiteral("velunka"));
        if (!PrintDesign(window, writer))
            return false;
    }
    return file.commit();
}

}  // namespace velunka
