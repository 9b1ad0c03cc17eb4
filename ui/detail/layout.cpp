// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/detail/layout.h"

#include "ui/detail/clickable_label.h"
#include "ui/model_texts.h"
#include "ui/pictures.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>

#include <algorithm>
#include <limits>
#include <vector>

namespace velunka::detail {

namespace {

// The layout is designed in twips; 15 twips make one pixel at 96 DPI. Every
// place is a whole pixel but the text boxes' width of 1000 twips, which rounds
// to 67.
constexpr int px(int twips)
{
    constexpr int TwipsPerPixel = 15;
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr int LineThickness = 3;  // px
constexpr int CornerRadius = 10;  // px, of the rounded outlines

// How a control differs from the plain widget of its kind.
enum class Look { Plain, Locked, CoilImage, SchematicImage };
using enum Look;

// Arial regular, as pixel sizes of the 96-DPI design, so that every caption
// fits its label whatever the screen's logical DPI.
enum class Font { NoFont, CaptionFont, BoxFont };  // the window's font; Arial 12 pt; Arial 14.25 pt
using enum Font;

constexpr Colour Default = DefaultLabelColour;  // no fore colour of its own
constexpr int NoTab = -1;

struct ControlRow {
    Control control;
    Look look;
    int left, top, width, height;  // twips; a line runs from (left, top) to (left + width, top)
    const char* caption;           // the fixed caption in Hungarian, the source of its translations;
                                   // nullptr where the form model or the band table holds it
    Font font;
    Colour fore;
    int tabIndex;
};

// Every control of the window, in the design's order.
constexpr ControlRow Controls[] = {
    // control    look            left   top width height fixed caption, translated when built           font         fore         tab
    // Coil inputs
    {Shape2,      Plain,            120,  120, 5415, 1935, nullptr,                                                       NoFont,      Default,     NoTab},
    {Label1,      Plain,            240,  360, 2565,  315, nullptr,                                                       CaptionFont, Default,     0},
    {Text1(0),    Plain,           3000,  240, 1000,  450, nullptr,                                                       BoxFont,     NearlyBlack, 5},
    {Label5(7),   Plain,           4200,  360,  405,  405, nullptr,                                                       CaptionFont, Default,     53},
    {Label2,      Plain,            240,  960, 2595,  315, QT_TRANSLATE_NOOP("Layout", "Huzalátmérő (d) = "),             CaptionFont, Default,     1},
    {Text1(1),    Plain,           3000,  840, 1000,  450, nullptr,                                                       BoxFont,     Default,     6},
    {Label5(17),  Plain,           4200,  960,  405,  405, "mm",                                                          CaptionFont, Default,     34},
    {Label3,      Plain,            240, 1560, 2595,  315, QT_TRANSLATE_NOOP("Layout", "Tekercstest átmérője (D)  = "),   CaptionFont, Default,     2},
    {Text1(2),    Plain,           3000, 1440, 1000,  450, nullptr,                                                       BoxFont,     Default,     7},
    {Label5(18),  Plain,           4200, 1560,  405,  405, "mm",                                                          CaptionFont, Default,     35},
    // Coil results
    {Shape1,      Plain,            120, 2400, 5415, 2055, nullptr,                                                       NoFont,      Default,     NoTab},
    {Label4,      Plain,            240, 2640, 2685,  405, nullptr,                                                       CaptionFont, Default,     3},
    {Text1(3),    Plain,           3000, 2640, 1000,  450, nullptr,                                                       BoxFont,     DarkBlue,    8},
    {Label5(13),  Plain,           4200, 2760,  405,  405, nullptr,                                                       CaptionFont, Default,     30},
    {Label5(1),   Plain,            240, 3240, 2685,  405, QT_TRANSLATE_NOOP("Layout", "A tekercs hossza = "),            CaptionFont, DarkBlue,    10},
    {Text1(5),    Locked,          3000, 3240, 1000,  450, nullptr,                                                       BoxFont,     DarkBlue,    11},
    {Label5(14),  Plain,           4200, 3360,  405,  405, "cm",                                                          CaptionFont, DarkBlue,    31},
    {Label5(0),   Plain,            240, 3840, 2565,  405, QT_TRANSLATE_NOOP("Layout", "A vezeték hossza = "),            CaptionFont, DarkBlue,    4},
    {Text1(4),    Locked,          3000, 3840, 1000,  450, nullptr,                                                       BoxFont,     DarkBlue,    9},
    {Label5(15),  Plain,           4200, 3960,  405,  405, "cm",                                                          CaptionFont, DarkBlue,    32},
    // Capacitor inputs; each check box switches on the value to its left
    {Shape3,      Plain,            120, 4680, 5415, 3855, nullptr,                                                       NoFont,      Default,     NoTab},
    {Label5(2),   Plain,            240, 5040, 2685,  405, QT_TRANSLATE_NOOP("Layout", "A cf kezdő kapacitása = "),       CaptionFont, Default,     14},
    {Text1(6),    Plain,           3000, 5040, 1000,  450, nullptr,                                                       BoxFont,     Default,     18},
    {Label5(19),  Plain,           4200, 5160,  405,  405, "pF",                                                          CaptionFont, Default,     36},
    {Label5(3),   Plain,            240, 5760, 2685,  405, QT_TRANSLATE_NOOP("Layout", "A cf vég kapacitása = "),         CaptionFont, Default,     15},
    {Text1(7),    Plain,           3000, 5760, 1000,  450, nullptr,                                                       BoxFont,     Default,     19},
    {Label5(20),  Plain,           4200, 5880,  435,  405, "pF",                                                          CaptionFont, Default,     37},
    {Label5(4),   Plain,            240, 6480, 2685,  405, QT_TRANSLATE_NOOP("Layout", "A c1 kapacitása = "),             CaptionFont, Default,     16},
    {Text1(8),    Plain,           3000, 6480, 1000,  450, nullptr,                                                       BoxFont,     Default,     20},
    {Label5(21),  Plain,           4200, 6600,  435,  405, "pF",                                                          CaptionFont, Default,     38},
    {Check1,      Plain,           4920, 6480,  375,  495, nullptr,                                                       NoFont,      Default,     41},
    {Label5(6),   Plain,            240, 7200, 2685,  405, QT_TRANSLATE_NOOP("Layout", "A c2 kapacitása = "),             CaptionFont, Default,     22},
    {Text1(9),    Plain,           3000, 7200, 1000,  450, nullptr,                                                       BoxFont,     Default,     21},
    {Label5(22),  Plain,           4200, 7320,  435,  405, "pF",                                                          CaptionFont, Default,     39},
    {Check2,      Plain,           4920, 7200,  375,  495, nullptr,                                                       NoFont,      Default,     42},
    {Label5(5),   Plain,            240, 7920, 2685,  405, QT_TRANSLATE_NOOP("Layout", "A ct kapacitása = "),             CaptionFont, Default,     17},
    {Text1(10),   Plain,           3000, 7920, 1000,  450, nullptr,                                                       BoxFont,     Default,     23},
    {Label5(23),  Plain,           4200, 8040,  375,  315, "pF",                                                          CaptionFont, Default,     40},
    {Check3,      Plain,           4920, 7920,  375,  495, nullptr,                                                       NoFont,      Default,     43},
    // Right-hand side
    {Image1,      CoilImage,       5640,  120, 6930, 1845, nullptr,                                                       NoFont,      Default,     NoTab},
    {Shape4,      Plain,           5640, 2400, 6855, 1815, nullptr,                                                       NoFont,      Default,     NoTab},
    {Label5(11),  Plain,           5760, 2760, 3075,  405, QT_TRANSLATE_NOOP("Layout", "Kapacitás átfogás  tól  - ig  = "), CaptionFont, DarkBlue,    27},
    {Text2(2),    Plain,           8880, 2760, 1095,  495, nullptr,                                                       BoxFont,     DarkBlue,    29},
    {Line1(1),    Plain,          10200, 3000,  120,    0, nullptr,                                                       NoFont,      Default,     NoTab},
    {Text2(1),    Plain,          10560, 2760, 1095,  495, nullptr,                                                       BoxFont,     DarkBlue,    28},
    {Label5(16),  Plain,          11880, 2880,  405,  405, "pF",                                                          CaptionFont, DarkBlue,    33},
    {Label5(8),   Plain,           5760, 3480, 3015,  405, QT_TRANSLATE_NOOP("Layout", "A velunka átfogás tól - ig  ="),  CaptionFont, DarkBlue,    24},
    {Text3,       Plain,           8880, 3480, 1095,  495, nullptr,                                                       BoxFont,     DarkBlue,    25},
    {Line1(0),    Plain,          10200, 3720,  120,    0, nullptr,                                                       NoFont,      Default,     NoTab},
    {Text4,       Plain,          10560, 3480, 1095,  495, nullptr,                                                       BoxFont,     DarkBlue,    51},
    {Label5(9),   Plain,          11880, 3600,  525,  405, "MHz",                                                         CaptionFont, DarkBlue,    26},
    {Check9,      Plain,           8640, 4440, 3735,  480, QT_TRANSLATE_NOOP("Layout", " Optimális velunkai kapacitás "), CaptionFont, Default,     44},
    {Image2,      SchematicImage,  5640, 5160, 3420, 2865, nullptr,                                                       NoFont,      Default,     NoTab},
    {Frame1,      Plain,           9360, 5160, 3135, 2775, nullptr,                                                       NoFont,      Default,     45},
    {Command3,    Plain,           8640, 8160, 1215,  495, QT_TRANSLATE_NOOP("Layout", "Megoldás"),                       NoFont,      Default,     13},
    {Command1,    Plain,           9960, 8160, 1215,  495, QT_TRANSLATE_NOOP("Layout", "Törlés"),                         NoFont,      Default,     52},
    {Command2,    Plain,          11280, 8160, 1215,  495, QT_TRANSLATE_NOOP("Layout", "Vége"),                           NoFont,      Default,     12},
    // The band options, placed in Frame1, captioned from the band table
    {Option1,     Plain,            240,  360, 2775,  375, nullptr,                                                       CaptionFont, Default,     46},
    {Option2,     Plain,            240,  840, 2655,  375, nullptr,                                                       CaptionFont, Default,     47},
    {Option3,     Plain,            240, 1320, 1695,  375, nullptr,                                                       CaptionFont, Default,     48},
    {Option4,     Plain,            240, 1800, 2055,  375, nullptr,                                                       CaptionFont, Default,     49},
    {Option5,     Plain,            240, 2280, 2175,  375, nullptr,                                                       CaptionFont, Default,     50},
};



QFont fontOf(Font font)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setWeight(QFont::Normal);
    arial.setPixelSize(font == CaptionFont ? 16 : 19);
    return arial;
}

QString captionOf(const ControlRow& row)
{
    if (row.control.kind() == ControlKind::OptionButton)
        return ModelText(Bands[OptionButton{row.control}.ordinal()].optionCaption);
    return row.caption ? QCoreApplication::translate("Layout", row.caption) : QString();
}

QWidget* createWidget(const ControlRow& row, QWidget* parent)
{
    const QString caption = captionOf(row);
    switch (row.control.kind()) {
    case ControlKind::Label: {
        // No word wrap: a caption wider than its label is clipped.
        auto* label = new ClickableLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(parent);
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setReadOnly(row.look == Locked);
        return box;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    case ControlKind::Frame: {
        // An etched outline without caption. (A QGroupBox would look much the
        // same, but its style loads every image plugin to draw it, a sixth
        // of the window's start-up.)
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    }
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::Picture:
        if (row.look == CoilImage)
            return new CoilPicture(parent);
        return new SchematicPicture(parent);
    case ControlKind::Shape:
    case ControlKind::Line:
        break;
    }
    return nullptr;
}

}  // namespace

QRect clientArea()
{
    return {px(1965), px(855), px(12765), px(8730)};  // 131, 57, 851 × 582
}

ControlWidgets buildControls(QWidget& window)
{
    ControlWidgets widgets;
    for (const ControlRow& row : Controls) {
        // The band options stand in Frame1, which comes before them.
        QWidget* parent = row.control.kind() == ControlKind::OptionButton ? widgets.widget(Frame1) : &window;
        QWidget* widget = createWidget(row, parent);
        if (!widget)
            continue;  // drawn by paintShapes
        widget->setObjectName(QString::fromStdString(row.control.name()));
        widget->setGeometry(px(row.left), px(row.top), px(row.width), px(row.height));
        if (row.font != NoFont)
            widget->setFont(fontOf(row.font));
        if (row.fore != Default)
            setForeColour(widget, toQColor(row.fore, window.palette()));
        widgets.set(row.control, widget);
    }
    return widgets;
}

// The band options are one stop: only the selected one takes the Tab focus
// (the binding sees to it), as the arrow keys move between them.
void setTabOrder(const ControlWidgets& widgets)
{
    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : Controls) {
        const QWidget* widget = widgets.widget(row.control);
        if (widget && widget->focusPolicy() != Qt::NoFocus)
            stops.push_back(&row);
    }
    std::ranges::sort(stops, {}, &ControlRow::tabIndex);
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(widgets.widget(stops[i - 1]->control), widgets.widget(stops[i]->control));
}

// On whole logical pixels and without antialiasing, so that they stay sharp
// at any scale factor.
void paintShapes(QPainter& painter, const QColor& ink)
{
    for (const ControlRow& row : Controls) {
        painter.save();
        if (row.control.kind() == ControlKind::Shape) {
            painter.setPen(QPen(ink, 1));
            painter.setBrush(Qt::NoBrush);
            // A 1-px pen through the pixel centres fills whole logical pixels at any scale.
            const QRectF outline(px(row.left) + 0.5, px(row.top) + 0.5, px(row.width) - 1, px(row.height) - 1);
            painter.drawRoundedRect(outline, CornerRadius, CornerRadius);
        } else if (row.control.kind() == ControlKind::Line) {
            painter.fillRect(QRect(px(row.left), px(row.top) - LineThickness / 2, px(row.width), LineThickness),
                             ink);
        }
        painter.restore();
    }
}

QColor toQColor(Colour colour, const QPalette& palette)
{
    switch (colour.kind) {
    case Colour::Kind::Rgb:
        return QColor(static_cast<int>(colour.bgr & 0xFF), static_cast<int>((colour.bgr >> 8) & 0xFF),
                      static_cast<int>((colour.bgr >> 16) & 0xFF));
    case Colour::Kind::ButtonText:
        return palette.color(QPalette::ButtonText);
    case Colour::Kind::DefaultLabel:
        break;
    }
    return palette.color(QPalette::WindowText);
}

void setForeColour(QWidget* widget, const QColor& colour)
{
    const QPalette::ColorRole role = widget->foregroundRole();
    if (widget->palette().color(role) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace velunka::detail
