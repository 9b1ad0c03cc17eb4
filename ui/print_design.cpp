// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_design.h"

#include "designfile/safe_write.h"
#include "model/controls.h"
#include "ui/detail/box_captions.h"
#include "ui/form1.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPageLayout>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <span>

namespace velunka {

namespace {

using namespace print_layout;

const char* const Title = QT_TRANSLATE_NOOP("velunka::Form1", "Velunka számítás");
constexpr double TitlePoints = 18;
constexpr double DatePoints = 10;
constexpr double LinePoints = 10;
constexpr double DateTop = 28;      // mm
constexpr double BelowGap = 2;      // mm above the lines below the columns
constexpr double CurveGap = 3;      // mm above the curve
constexpr double SectionGap = 4;    // mm above each block of lines

// The coil's boxes and the capacitors', each in the window's order: the
// first rows of the window's table of boxes.
constexpr std::span CoilRows = std::span(detail::BoxCaptions).first(6);
constexpr std::span CapacitorRows = std::span(detail::BoxCaptions).subspan(6, 5);
static_assert(CoilRows.front().box == Text1(0) && CapacitorRows.front().box == Text1(6)
              && CapacitorRows.back().box == Text1(10));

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

// Where the next piece goes: down the page, then at the top of a new one.
class PageFlow {
public:
    PageFlow(QPagedPaintDevice& device, double top) : device_(device), top_(top) {}

    // The top, in mm, of `height` mm of room on this page, or at the top of
    // a new one when the rest of this page is shorter.
    double take(double height)
    {
        makeRoom(height);
        const double top = top_;
        top_ += height;
        return top;
    }
    // A new page when the rest of this one is shorter than `height` mm.
    void makeRoom(double height)
    {
        if (top_ + height > Bottom && top_ > Margin) {
            pagesAdded_ = pagesAdded_ && device_.newPage();
            top_ = Margin;
            onFirstPage_ = false;
        }
    }
    // A gap, which the top of a page needs not.
    void skip(double height)
    {
        if (top_ > Margin)
            top_ += height;
    }
    // On the first page, nothing above `top` from now on.
    void lowerOnFirstPage(double top)
    {
        if (onFirstPage_)
            top_ = std::max(top_, top);
    }
    bool pagesAdded() const { return pagesAdded_; }

private:
    QPagedPaintDevice& device_;
    double top_;
    bool onFirstPage_ = true;
    bool pagesAdded_ = true;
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

// The paragraphs broken into lines no wider than `width` mm in the
// painter's font: at blanks, and within a word that is wider on its own.
QStringList brokenLines(const QPainter& painter, const PageUnits& units, const QStringList& paragraphs,
                        double width)
{
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines.push_back({});
            continue;
        }
        QTextLayout layout(paragraph, painter.font(), painter.device());
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(units.x(width));
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

QStringList toQStrings(const std::vector<std::string>& lines)
{
    QStringList strings;
    for (const std::string& line : lines)
        strings.push_back(QString::fromStdString(line));
    return strings;
}

const detail::BoxCaption& captionRow(TextBox box)
{
    return *std::ranges::find(detail::BoxCaptions, box, &detail::BoxCaption::box);
}

std::string labelText(const Form1& window, Label label)
{
    return window.widgets().label(label)->text().toStdString();
}

std::string boxText(const Form1& window, TextBox box)
{
    return window.widgets().box(box)->text().toStdString();
}

SummaryBox shownBox(const Form1& window, const detail::BoxCaption& row)
{
    return {labelText(window, row.caption), boxText(window, row.box), labelText(window, row.unit)};
}

PageSpan shownSpan(const Form1& window, TextBox left, TextBox right)
{
    const detail::BoxCaption& row = captionRow(left);
    return {labelText(window, row.caption), boxText(window, left), boxText(window, right),
            labelText(window, row.unit)};
}

// The window's design as the page's composition reads it.
PageInputs pageInputs(const Form1& window)
{
    PageInputs inputs;
    for (const detail::BoxCaption& row : CoilRows)
        inputs.coil.push_back(shownBox(window, row));
    for (const detail::BoxCaption& row : CapacitorRows)
        inputs.capacitors.push_back(shownBox(window, row));
    const FormModel& model = window.model();
    inputs.c1 = model.check(Check1) == 1;
    inputs.c2 = model.check(Check2) == 1;
    inputs.ct = model.check(Check3) == 1;
    inputs.capacitanceSpan = shownSpan(window, Text2(2), Text2(1));
    inputs.frequencySpan = shownSpan(window, Text3, Text4);
    const auto& press = window.lastPress();
    if (model.check(Check9) == 1 && press && press->bandSpread.design)
        inputs.bandSpreadOption = press->bandSpread.design->option;
    inputs.decimalSeparator = window.decimalSeparator();
    return inputs;
}

// Paints the design onto its pages, top to bottom.
class PagePainter {
public:
    PagePainter(QPainter& painter, QPagedPaintDevice& device)
        : painter_(painter), units_(*painter.device()), flow_(device, TextTop)
    {
    }

    void paintDesign(const Form1& window)
    {
        painter_.setFont(pageFont(TitlePoints, true));
        paintLine(Form1::tr(Title), Margin, Margin);
        painter_.setFont(pageFont(DatePoints));
        paintLine(printDate(), Margin, DateTop);
        paintScaled(painter_, units_.rect(CoilPicturePlace), CoilPictureSize, PaintCoilPicture);
        paintScaled(painter_, units_.rect(SchematicPicturePlace), SchematicPictureSize, PaintSchematicPicture);
        painter_.setFont(pageFont(LinePoints));
        paintColumns(DesignPageColumns(pageInputs(window), window.language()));
        paintCurve(window);
    }

    void paintSection(const PageSection& section)
    {
        flow_.skip(SectionGap);
        if (!section.title.empty()) {
            painter_.setFont(pageFont(LinePoints, true));
            const QStringList title =
                brokenLines(painter_, units_, {QString::fromStdString(section.title)}, TextWidth);
            // The title stays on the page of the first line below it.
            flow_.makeRoom(static_cast<double>(title.size() + 1) * lineHeight());
            paintAcross(title);
        }
        painter_.setFont(pageFont(LinePoints));
        paintAcross(brokenLines(painter_, units_, toQStrings(section.lines), TextWidth));
    }

    bool pagesAdded() const { return flow_.pagesAdded(); }

private:
    double lineHeight() const
    {
        return units_.mmOfY(QFontMetricsF(painter_.font(), painter_.device()).lineSpacing());
    }

    void paintLine(const QString& line, double left, double top)
    {
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        painter_.drawText(QPointF(units_.x(left), units_.y(top) + metrics.ascent()), line);
    }

    // The columns side by side, row by row, then the lines below them.
    void paintColumns(const PageColumns& columns)
    {
        const QStringList left = brokenLines(painter_, units_, toQStrings(columns.left), ColumnWidth);
        const QStringList right = brokenLines(painter_, units_, toQStrings(columns.right), ColumnWidth);
        for (qsizetype row = 0; row < std::max(left.size(), right.size()); ++row) {
            const double top = flow_.take(lineHeight());
            if (row < left.size())
                paintLine(left[row], Margin, top);
            if (row < right.size())
                paintLine(right[row], RightColumnLeft, top);
        }
        flow_.skip(BelowGap);
        paintAcross(brokenLines(painter_, units_, toQStrings(columns.below), TextWidth));
    }

    // Lines across the page, one below the other.
    void paintAcross(const QStringList& lines)
    {
        for (const QString& line : lines)
            paintLine(line, Margin, flow_.take(lineHeight()));
    }

    // The curve of the last press, if it gave one.
    void paintCurve(const Form1& window)
    {
        const TuningCurve curve = window.tuningCurve();
        if (curve.points.empty())
            return;
        flow_.skip(CurveGap);
        flow_.lowerOnFirstPage(TuningCurvePlace.top());
        const QRectF place(Margin, flow_.take(TuningCurvePlace.height()), TextWidth, TuningCurvePlace.height());
        paintScaled(painter_, units_.rect(place), CurveGrid, [&](QPainter& scaled) {
            PaintTuningCurve(scaled, CurveGrid, curve, window.language(), window.decimalSeparator());
        });
    }

    QPainter& painter_;
    PageUnits units_;
    PageFlow flow_;
};

}  // namespace

std::vector<PageSection> PageSections(const Form1& window)
{
    std::vector<PageSection> sections;
    QStringList hints;
    for (const TextBox box : TextBoxes) {
        const QString hint = window.widgets().box(box)->toolTip();
        if (hint.isEmpty() || hints.contains(hint))
            continue;
        hints.push_back(hint);
        PageSection section;
        for (const QString& line : hint.split(u'\n'))
            section.lines.push_back(line.toStdString());
        sections.push_back(std::move(section));
    }
    if (const QStringList measured = window.measurementLines(); !measured.isEmpty()) {
        PageSection section;
        section.title = Form1::tr("Mérés és korrekció").toStdString();
        for (const QString& line : measured)
            section.lines.push_back(line.toStdString());
        sections.push_back(std::move(section));
    }
    if (const QStringList parts = window.partsLines(); !parts.isEmpty()) {
        PageSection section;
        section.title = Form1::tr("Javasolt alkatrészek").toStdString();
        for (const QString& line : parts)
            section.lines.push_back(line.toStdString());
        sections.push_back(std::move(section));
    }
    return sections;
}

bool PrintDesign(const Form1& window, QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setPen(Qt::black);
    PagePainter page(painter, device);
    page.paintDesign(window);
    for (const PageSection& section : PageSections(window))
        page.paintSection(section);
    return painter.end() && page.pagesAdded();
}

PdfWrite PrintDesignToPdf(const Form1& window, const QString& path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(Form1::tr(Title));
        writer.setCreator(QStringLiteral("velunka"));
        if (!PrintDesign(window, writer))
            return {Form1::tr("a PDF-oldal nem rajzolható meg")};
    }
    return {WriteFileSafely(path, pdf.data()).value_or(QString())};
}

}  // namespace velunka
