// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include "model/bands.h"
#include "ui/model_texts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <span>

namespace velunka {
namespace {

// Both pictures are black line art and text on white, drawn in their own
// pixel grid. Lines along the axes are filled rectangles of whole pixels and
// slanted lines are aliased strokes of width 1 between pixel centres, so at
// any whole scale factor every line covers whole device pixels and no grey
// appears beside it; only the letters are smoothed.

// A slanted line from one pixel to another, both ends included.
struct Stroke {
    QPoint from;
    QPoint to;
};

// A text whose baseline starts at pen; a Hungarian text, translated when drawn.
struct Caption {
    QPoint pen;
    const char* text;
};

// ---- The coil picture: a hint on the left, the band table on the right. ----

constexpr QRect coilFrameAndDivider[] = {
    {3, 2, 457, 2},    // top
    {3, 119, 457, 2},  // bottom
    {3, 2, 2, 119},    // left
    {458, 2, 2, 119},  // right
    {273, 2, 2, 119},  // divider between the two panels
};

constexpr QRect coilFormerOutline[] = {
    {131, 75, 131, 1},
    {131, 109, 131, 1},
    {131, 75, 1, 35},
    {261, 75, 1, 35},
};

// The ticks at both ends of the winding with the length arrow between them,
// and the diameter arrow beside the former.
constexpr QRect coilDimensionLines[] = {
    {170, 58, 1, 17},
    {240, 58, 1, 17},
    {171, 65, 69, 1},
    {119, 75, 1, 35},
};

constexpr Stroke coilArrowHeads[] = {
    {{171, 65}, {174, 62}}, {{171, 65}, {174, 68}},
    {{239, 65}, {236, 62}}, {{239, 65}, {236, 68}},
    {{119, 75}, {116, 78}}, {{119, 75}, {122, 78}},
    {{119, 109}, {116, 106}}, {{119, 109}, {122, 106}},
};

// The winding: close turns across the former, each leaning to the right.
constexpr int firstTurnX = 170;
constexpr int turnPitch = 3;
constexpr int turnCount = 23;
constexpr int turnLean = 4;
constexpr int formerTop = 75;
constexpr int formerBottom = 109;

constexpr Caption coilHints[] = {
    {{24, 26}, QT_TRANSLATE_NOOP("Pictures", "Légmagos tek. esetén opt. Q ha")},
    {{24, 54}, QT_TRANSLATE_NOOP("Pictures", "0,2<=L/D<= 1,4")},
    {{200, 62}, "L"},
    {{102, 98}, "D"},
};

// The right panel's edges: the divider's right side, the frame's inner side.
constexpr int bandPanelLeft = 275;
constexpr int bandPanelRight = 458;

// The baselines of the band lines, one per band of the band table.
constexpr int bandBaselines[] = {25, 47, 70, 93, 113};
static_assert(std::size(bandBaselines) == Bands.size());

// ---- The schematic: the trimmer ct across the two terminals, in parallel ----
// ---- with c2 in series with the pair c1 and cf.                           ----

constexpr QRect schematicFrame[] = {
    {2, 2, 224, 2},
    {2, 187, 224, 2},
    {2, 2, 2, 187},
    {224, 2, 2, 187},
};

constexpr QRect schematicWires[] = {
    {32, 18, 140, 1},   // top rail
    {36, 170, 136, 1},  // bottom rail
    {75, 18, 1, 102},   // ct, above and below its plates
    {75, 133, 1, 38},
    {171, 18, 1, 35},   // c2, above and below its plates
    {171, 66, 1, 34},
    {130, 99, 42, 1},   // from the node to c1
    {130, 99, 1, 21},   // c1, above and below its plates
    {130, 133, 1, 38},
    {171, 99, 1, 21},   // cf, above and below its plates
    {171, 133, 1, 38},
};

constexpr QRect capacitorPlates[] = {
    {64, 120, 22, 5}, {64, 128, 22, 5},    // ct
    {160, 53, 22, 5}, {160, 61, 22, 5},    // c2
    {119, 120, 22, 5}, {119, 128, 22, 5},  // c1
    {160, 120, 22, 5}, {160, 128, 22, 5},  // cf
};

constexpr QRect terminals[] = {
    {30, 16, 5, 5},
    {34, 168, 5, 5},
};

// The trimmer's line with the bar across its upper end, and the tuning
// capacitor's arrow.
constexpr Stroke adjustmentMarks[] = {
    {{63, 138}, {87, 114}}, {{84, 111}, {90, 117}},
    {{159, 138}, {183, 114}}, {{183, 114}, {178, 114}}, {{183, 114}, {183, 119}},
};

constexpr QPoint joints[] = {{75, 18}, {75, 170}, {130, 170}, {171, 99}};

// A round dot of five pixels across, as rows around its centre.
constexpr QRect dotRows[] = {{-1, -2, 3, 1}, {-2, -1, 5, 3}, {-1, 2, 3, 1}};

constexpr Caption schematicLabels[] = {
    {{46, 133}, "ct"},
    {{137, 66}, "c2"},
    {{96, 133}, "c1"},
    {{187, 133}, "cf"},
};

// ---- Drawing ----

QFont pictureFont(int pixelSize, bool bold, int stretch = 100)
{
    // The captions' style hint too, so that the pictures' 16-px text shares
    // the captions' font and Qt resolves the family's fallbacks once.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStretch(stretch);
    return font;
}

void fillRects(QPainter& painter, std::span<const QRect> rects, QPoint offset = {})
{
    painter.save();
    for (const QRect& rect : rects)
        painter.fillRect(rect.translated(offset), Qt::black);
    painter.restore();
}

void beginStrokes(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
}

// Through the pixel centres, so that the square caps take in both end pixels.
void drawStroke(QPainter& painter, const Stroke& stroke)
{
    const QPointF centre(0.5, 0.5);
    painter.drawLine(QPointF(stroke.from) + centre, QPointF(stroke.to) + centre);
}

void drawStrokes(QPainter& painter, std::span<const Stroke> strokes)
{
    painter.save();
    beginStrokes(painter);
    for (const Stroke& stroke : strokes)
        drawStroke(painter, stroke);
    painter.restore();
}

void drawWinding(QPainter& painter)
{
    painter.save();
    beginStrokes(painter);
    for (int turn = 0; turn < turnCount; ++turn) {
        const int x = firstTurnX + turn * turnPitch;
        drawStroke(painter, {{x, formerTop}, {x + turnLean, formerBottom}});
    }
    painter.restore();
}

void beginText(QPainter& painter, const QFont& font)
{
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(Qt::black);
}

void drawCaptions(QPainter& painter, const QFont& font, std::span<const Caption> captions)
{
    painter.save();
    beginText(painter, font);
    for (const Caption& caption : captions)
        painter.drawText(caption.pen, QCoreApplication::translate("Pictures", caption.text));
    painter.restore();
}

// The band table, each line centred between two columns.
void drawBandLines(QPainter& painter, const QFont& font, int left, int right)
{
    painter.save();
    beginText(painter, font);
    const QFontMetricsF metrics(font);
    const qreal middle = (left + right) / 2.0;
    for (std::size_t band = 0; band < Bands.size(); ++band) {
        const QString text = ModelText(Bands[band].pictureLine);
        const qreal x = middle - metrics.horizontalAdvance(text) / 2;
        painter.drawText(QPointF(x, bandBaselines[band]), text);
    }
    painter.restore();
}

void drawDots(QPainter& painter, std::span<const QPoint> centres)
{
    for (const QPoint& centre : centres)
        fillRects(painter, dotRows, centre);
}

}  // namespace

CoilPicture::CoilPicture(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void CoilPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintCoilPicture(painter);
}

void PaintCoilPicture(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(0, 0), CoilPictureSize), Qt::white);
    fillRects(painter, coilFrameAndDivider);
    fillRects(painter, coilFormerOutline);
    drawWinding(painter);
    fillRects(painter, coilDimensionLines);
    drawStrokes(painter, coilArrowHeads);
    drawCaptions(painter, pictureFont(16, false), coilHints);
    // Condensed a little so that the longest band line fits its panel.
    drawBandLines(painter, pictureFont(18, true, 88), bandPanelLeft, bandPanelRight);
}

SchematicPicture::SchematicPicture(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void SchematicPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintSchematicPicture(painter);
}

void PaintSchematicPicture(QPainter& painter)
{
    painter.fillRect(QRect(QPoint(0, 0), SchematicPictureSize), Qt::white);
    fillRects(painter, schematicFrame);
    fillRects(painter, schematicWires);
    fillRects(painter, capacitorPlates);
    fillRects(painter, terminals);
    drawStrokes(painter, adjustmentMarks);
    drawDots(painter, joints);
    drawCaptions(painter, pictureFont(18, false), schematicLabels);
}

}  // namespace velunka
