// SPDX-License-Identifier: GPL-3.0-or-later
// The printed design, printed to a PDF file through the function the print
// dialog uses, read back with poppler's tools: A4 pages, their text as
// pdftotext finds it, in two columns and each line once, no raster image,
// and the pictures where the page puts them as the window's own painting
// code draws them.
#include "model/bands.h"
#include "tests/test_main.h"
#include "tests/ui/pixel_checks.h"
#include "tests/ui/window_fixture.h"
#include "ui/measurement_window.h"
#include "ui/pictures.h"
#include "ui/print_design.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace velunka;

namespace {

constexpr int RenderDpi = 300;
// A pixel is dark below this grey level.
constexpr int DarkBelow = 128;
// How far a dark pixel of the page may stand from the reference's, in
// pixels at RenderDpi: the page's pictures start at fractions of a pixel
// (at 0, a tenth of the dark pixels lack a partner; at 1, none does).
constexpr int PlaceTolerance = 1;
// The share of dark pixels of either image that may lack a partner in the
// other: the edges of smoothed letters. A picture missing, swapped or out
// of place leaves most of them without one.
constexpr double UnmatchedShare = 0.01;

// A program of poppler-utils; its standard output, or a failure.
QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

// Every run of blanks as one blank: pdftotext rebuilds blanks from the
// letters' places.
QString collapsed(const QString& text)
{
    return text.simplified();
}

// How often the text holds the line.
qsizetype occurrences(const QString& text, const QString& line)
{
    return text.count(collapsed(line));
}

// The row of pdftotext's layout that holds the line, -1 for none.
qsizetype rowOf(const QStringList& rows, const QString& line)
{
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (collapsed(rows[row]).contains(collapsed(line)))
            return row;
    }
    return -1;
}

// The first word of the PDF that pdftotext finds outside the margins of
// its page, with its box in points; empty when every word is inside.
QString wordOutsideTheMargins(const QString& pdf)
{
    constexpr double PointsPerMm = 72 / 25.4;
    constexpr double Slack = 0.5;  // points: letters' side bearings
    const double left = print_layout::Margin * PointsPerMm - Slack;
    const double right = (print_layout::Page.width() - print_layout::Margin) * PointsPerMm + Slack;
    const double bottom = print_layout::Bottom * PointsPerMm + Slack;
    const QString boxes = QString::fromUtf8(runTool("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}));
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int words = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes)) {
        ++words;
        if (match.captured(1).toDouble() < left || match.captured(2).toDouble() > right
            || match.captured(3).toDouble() > bottom)
            return match.captured(0);
    }
    return words > 0 ? QString() : QStringLiteral("no words found");
}

QRect pixelsOf(const QRectF& mm)
{
    const double perMm = RenderDpi / 25.4;
    return QRectF(mm.x() * perMm, mm.y() * perMm, mm.width() * perMm, mm.height() * perMm).toAlignedRect();
}

// What the page holds besides its text.
enum class Picture { Coil, Schematic, TuningCurve };

// A picture drawn by its painter into an image of `size` pixels.
QImage reference(Picture picture, QSize size, const Form1& window)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QSize grid = picture == Picture::Coil        ? CoilPictureSize
                       : picture == Picture::Schematic ? SchematicPictureSize
                                                       : print_layout::CurveGrid;
    painter.scale(size.width() / static_cast<double>(grid.width()), size.height() / static_cast<double>(grid.height()));
    switch (picture) {
    case Picture::Coil:
        PaintCoilPicture(painter);
        break;
    case Picture::Schematic:
        PaintSchematicPicture(painter);
        break;
    case Picture::TuningCurve:
        PaintTuningCurve(painter, grid, window.tuningCurve(), window.language(), window.decimalSeparator());
        break;
    }
    return image;
}

bool isDark(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < DarkBelow;
}

bool darkNear(const QImage& image, int x, int y)
{
    for (int dy = -PlaceTolerance; dy <= PlaceTolerance; ++dy)
        for (int dx = -PlaceTolerance; dx <= PlaceTolerance; ++dx)
            if (isDark(image, x + dx, y + dy))
                return true;
    return false;
}

// The share of the dark pixels of `from` with no dark pixel of `to` near them.
double unmatched(const QImage& from, const QImage& to)
{
    int dark = 0;
    int alone = 0;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            if (isDark(from, x, y)) {
                ++dark;
                alone += darkNear(to, x, y) ? 0 : 1;
            }
    return dark == 0 ? 1.0 : alone / static_cast<double>(dark);
}

}  // namespace

Q_DECLARE_METATYPE(Picture)

class PrintDesignTest : public test::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    QString path(const QString& name) const { return QDir(dir_->path()).filePath(name); }

    void enterDesign() const
    {
        typeCoilAndSpan();
        type(Text1(8), "47");
        click(Check1);
        click(Option2);
        click(Command3);
    }

    // The page printed now, rendered at RenderDpi.
    QImage printedPage(const QString& name) const
    {
        if (!PrintDesignToPdf(*form_, path(name)))
            return {};
        runTool("pdftoppm", {"-r", QString::number(RenderDpi), "-gray", "-png", "-singlefile", path(name),
                             path("page")});
        QImage page(path("page.png"));
        // A4 at the render's resolution, give or take poppler's rounding.
        const QSize a4 = pixelsOf({0, 0, 210, 297}).size();
        if (qAbs(page.width() - a4.width()) > 1 || qAbs(page.height() - a4.height()) > 1)
            qWarning("the page is %d x %d pixels", page.width(), page.height());
        return page;
    }

    // The text in the window's decimal format, from the C locale's.
    QString decimal(QString text) const { return comma() ? text.replace(u'.', u',') : text; }

    // The lines of the everyday run that differ between the locales beyond
    // the decimal mark, as the window's own scenarios show them.
    QString inductanceLine() const
    {
        return comma() ? QStringLiteral("A tekercs induktivitása: 1,87 µH")
                       : QStringLiteral("A tekercs induktivitása: 1.875 µH");
    }
    QString frequencySpanLine() const
    {
        return comma() ? QStringLiteral("A velunka átfogás: 5,51 – 9,6 MHz")
                       : QStringLiteral("A velunka átfogás: 5.5 – 9.59 MHz");
    }

    // The page's text, printed now.
    QString printedText(const QString& name) const
    {
        if (!PrintDesignToPdf(*form_, path(name)))
            return QStringLiteral("(not printed)");
        // In the page's layout, so that the column of the lines and the curve
        // beside it do not mix within a line.
        return QString::fromUtf8(runTool("pdftotext", {"-layout", "-enc", "UTF-8", path(name), "-"}));
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        WindowFixture::init();
    }

    void onePageOfA4WithoutRasterImages()
    {
        enterDesign();
        QVERIFY(PrintDesignToPdf(*form_, path("terv.pdf")));
        const QString info = QString::fromUtf8(runTool("pdfinfo", {path("terv.pdf")}));
        QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x (842|841\\.\\d+) pts \\(A4\\)")),
                 qPrintable(info));
        // The pictures are drawn, not a screenshot: the list has its two header lines only.
        const QStringList images = QString::fromUtf8(runTool("pdfimages", {"-list", path("terv.pdf")}))
                                       .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2);
    }

    // The title and the date, then the design's lines in the window's two
    // columns: each line once, down its column in the window's order.
    void textOfThePage()
    {
        enterDesign();
        const QString layout = printedText("terv.pdf");
        const QString text = collapsed(layout);
        QVERIFY2(text.startsWith(QStringLiteral("Velunka számítás ")), qPrintable(text));

        const QRegularExpressionMatch date = QRegularExpression("^Velunka számítás (\\d{4}\\. \\d\\d\\. \\d\\d\\.) ")
                                                 .match(text);
        QVERIFY2(date.hasMatch(), qPrintable(text));
        const QDate printed = QDate::fromString(date.captured(1), QStringLiteral("yyyy. MM. dd."));
        QVERIFY(printed.isValid());
        QVERIFY(qAbs(printed.daysTo(QDate::currentDate())) <= 1);

        const QStringList left{"Menetszám (n): 15", decimal("Huzalátmérő (d): 0.5 mm"),
                               "Tekercstest átmérője (D): 10 mm", inductanceLine(),
                               decimal("A tekercs hossza: 0.75 cm"), "A vezeték hossza: 47 cm"};
        const QStringList right{"A cf kezdő kapacitása: 100 pF", "A cf vég kapacitása: 400 pF",
                                "A c1 kapacitása: 47 pF", "Bekapcsolva: c1", "Kapacitás átfogás: 147 – 447 pF",
                                frequencySpanLine()};
        const QStringList rows = layout.split(u'\n');
        for (const QStringList* column : {&left, &right}) {
            qsizetype above = -1;
            for (const QString& line : *column) {
                QCOMPARE(occurrences(text, line), 1);
                const qsizetype row = rowOf(rows, line);
                QVERIFY2(row > above, qPrintable(line));
                above = row;
            }
        }
        // One spelling of each unit, as the hints write it.
        QVERIFY2(!text.contains(QStringLiteral("uH")), qPrintable(text));
    }

    void columnsSideBySide_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("turns beside cf start") << "Menetszám (n): 15" << "A cf kezdő kapacitása: 100 pF";
        QTest::newRow("winding beside the capacitance span")
            << "A tekercs hossza: 0.75 cm" << "Kapacitás átfogás: 147 – 447 pF";
        QTest::newRow("wire beside the frequency span") << "A vezeték hossza: 47 cm" << "";
    }

    // The coil on the left, the capacitors and the spans on the right, on
    // the same rows: no left-column line between the two spans.
    void columnsSideBySide()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        enterDesign();
        const QStringList rows = printedText("terv.pdf").split(u'\n');
        if (right.isEmpty())
            right = frequencySpanLine();
        const qsizetype row = rowOf(rows, decimal(left));
        QVERIFY2(row >= 0, qPrintable(rows.join(u'\n')));
        QVERIFY2(collapsed(rows[row]).endsWith(decimal(right)), qPrintable(rows[row]));
        QVERIFY(collapsed(rows[row]).startsWith(decimal(left)));
    }

    // Each hint of the last press once, the coil's two results sharing
    // theirs, in the order of the boxes, below the design's lines and the
    // curve. A hint printed twice fails here.
    void hintsOnceEach()
    {
        enterDesign();
        const QString text = collapsed(printedText("terv.pdf"));
        QStringList hints;
        for (const TextBox box : TextBoxes) {
            if (const QString hint = collapsed(widget(box)->toolTip()); !hint.isEmpty() && !hints.contains(hint))
                hints << hint;
        }
        QVERIFY(hints.contains(collapsed(widget(Text1(3))->toolTip())));
        QVERIFY(hints.size() >= 2);
        qsizetype at = text.indexOf(QStringLiteral("cf (pF)"));
        QVERIFY(at > text.indexOf(frequencySpanLine()));
        for (const QString& hint : hints) {
            QCOMPARE(occurrences(text, hint), 1);
            const qsizetype found = text.indexOf(hint);
            QVERIFY2(found > at, qPrintable(hint));
            at = found;
        }
    }

    // The parts chosen in the parts window, titled, after the hints; none
    // before the window was opened.
    void partsListAfterTheHints()
    {
        enterDesign();
        QVERIFY(!collapsed(printedText("terv.pdf")).contains(QStringLiteral("Javasolt alkatrészek")));
        form_->showParts();
        const QString text = collapsed(printedText("terv.pdf"));
        qsizetype at = text.indexOf(QStringLiteral("Javasolt alkatrészek"));
        QVERIFY2(at > text.indexOf(collapsed(widget(Text1(3))->toolTip())), qPrintable(text));
        QVERIFY(!form_->partsLines().isEmpty());
        for (const QString& line : form_->partsLines()) {
            QCOMPARE(occurrences(text, collapsed(line)), 1);
            const qsizetype found = text.indexOf(collapsed(line));
            QVERIFY2(found > at, qPrintable(line));
            at = found;
        }
    }

    // A tank measurement, titled, after the hints and before the parts: the
    // window's own lines, each once.
    void measurementAfterTheHints()
    {
        enterDesign();
        form_->showMeasurement();
        MeasurementWindow* measurement = form_->measurementWindow();
        QVERIFY(measurement);
        measurement->setWay(MeasureWay::Tank);
        const auto typeEntry = [&](MeasureEntry entry, const char* value) {
            measurement->entry(entry)->setText(decimal(QString::fromLatin1(value)));
        };
        typeEntry(MeasureEntry::FA, "9.7");
        typeEntry(MeasureEntry::FB, "5.45");
        measurement->measure();
        QVERIFY2(!form_->measurementLines().isEmpty(), qPrintable(measurement->status()));
        form_->showParts();
        const QString text = collapsed(printedText("terv.pdf"));
        qsizetype at = text.indexOf(QStringLiteral("Mérés és korrekció"));
        QVERIFY2(at > text.indexOf(collapsed(widget(Text1(3))->toolTip())), qPrintable(text));
        QVERIFY(at < text.indexOf(QStringLiteral("Javasolt alkatrészek")));
        for (const QString& line : form_->measurementLines()) {
            QCOMPARE(occurrences(text, collapsed(line)), 1);
            const qsizetype found = text.indexOf(collapsed(line));
            QVERIFY2(found > at, qPrintable(line));
            at = found;
        }
    }

    // No press, no hints: nothing of the coil's tooltip is printed.
    void noHintsBeforeAPress()
    {
        type(Text1(0), "15");
        const QString text = collapsed(printedText("terv.pdf"));
        QVERIFY2(text.contains(QStringLiteral("Menetszám (n): 15")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("tekercs")), qPrintable(text));
    }

    void bandLine_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("tickedBeforePress");
        QTest::addColumn<bool>("tickedWhenPrinted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("80 m design") << 1 << true << true << "80 m: 3.5 – 3.8 MHz (terv: 3.45 – 3.85 MHz)";
        QTest::newRow("20 m design") << 3 << true << true << "20 m: 14 – 14.35 MHz (terv: 13.75 – 14.6 MHz)";
        QTest::newRow("off") << 3 << false << false << "";
        QTest::newRow("ticked after the press") << 1 << false << true << "";
        QTest::newRow("unticked after the design") << 1 << true << false << "";
    }

    // The band and its limits with the design's edges, only while the
    // band-spread design that the last press made is on; never the band
    // option's caption.
    void bandLine()
    {
        QFETCH(int, option);
        QFETCH(bool, tickedBeforePress);
        QFETCH(bool, tickedWhenPrinted);
        QFETCH(QString, expected);
        type(Text1(6), "10");
        type(Text1(7), "250");
        click(OptionOfNumber(option));
        if (tickedBeforePress)
            click(Check9);
        click(Command3);
        if (tickedWhenPrinted != tickedBeforePress)
            click(Check9);
        const QString text = collapsed(printedText("terv.pdf"));
        QCOMPARE(occurrences(text, QStringLiteral("terv:")), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty())
            QVERIFY2(text.contains(decimal(expected)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("sáv:")), qPrintable(text));
        for (const Band& band : Bands)
            QVERIFY2(!text.contains(collapsed(QString::fromUtf8(band.optionCaption))), qPrintable(text));
    }

    void nothingClipped_data()
    {
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("hintLines");
        QTest::newRow("10,000 digits in a box") << 10000 << 0;
        QTest::newRow("long hints on every box") << 0 << 8;
    }

    // What does not fit on one page goes on the next ones, whole: every
    // digit of a long box text and every line of long hints is printed,
    // once, never cut with "…", and no word stands outside the margins.
    void nothingClipped()
    {
        QFETCH(int, digits);
        QFETCH(int, hintLines);
        QStringList planted;
        if (digits > 0)
            form_->model().setText(Text1(0), std::string(digits, '7'));
        for (const TextBox box : TextBoxes) {
            QStringList hint;
            for (int line = 0; line < hintLines; ++line) {
                hint << QStringLiteral("Súgó %1/%2: ").arg(QString::fromStdString(box.name())).arg(line)
                            + QStringLiteral("hosszú sor, amely a lap szélességénél hosszabb, ").repeated(3);
            }
            widget(box)->setToolTip(hint.join(u'\n'));
            planted << hint;
        }
        QVERIFY(PrintDesignToPdf(*form_, path("terv.pdf")));
        const QString info = QString::fromUtf8(runTool("pdfinfo", {path("terv.pdf")}));
        const int pages = QRegularExpression("Pages: +(\\d+)\n").match(info).captured(1).toInt();
        QVERIFY2(pages >= 2, qPrintable(info));

        const QString text = collapsed(printedText("terv.pdf"));
        QVERIFY(!text.contains(u'…'));
        qsizetype printedDigits = 0;
        for (const QRegularExpressionMatch& run : QRegularExpression("7{5,}").globalMatch(text))
            printedDigits += run.capturedLength();
        QCOMPARE(printedDigits, qsizetype(digits));
        for (const QString& line : planted)
            QCOMPARE(occurrences(text, collapsed(line)), 1);

        const QString outside = wordOutsideTheMargins(path("terv.pdf"));
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }

    void picturesOnThePage_data()
    {
        QTest::addColumn<QRectF>("place");
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<Picture>("other");
        QTest::newRow("coil picture") << print_layout::CoilPicturePlace << Picture::Coil << Picture::Schematic;
        QTest::newRow("schematic") << print_layout::SchematicPicturePlace << Picture::Schematic << Picture::Coil;
        QTest::newRow("tuning curve") << print_layout::TuningCurvePlace << Picture::TuningCurve << Picture::Coil;
    }

    // Each picture where the page puts it, as its painter draws it at the
    // page's resolution; and not another one.
    void picturesOnThePage()
    {
        QFETCH(QRectF, place);
        QFETCH(Picture, picture);
        QFETCH(Picture, other);
        enterDesign();
        const QImage page = printedPage("terv.pdf");
        const QRect area = pixelsOf(place);
        const QImage printed = page.copy(area);
        const QImage expected = reference(picture, area.size(), *form_);
        QVERIFY2(unmatched(expected, printed) < UnmatchedShare, qPrintable(QString::number(unmatched(expected, printed))));
        QVERIFY2(unmatched(printed, expected) < UnmatchedShare, qPrintable(QString::number(unmatched(printed, expected))));
        QVERIFY(unmatched(reference(other, area.size(), *form_), printed) > 10 * UnmatchedShare);
    }

    // Before a press there is no curve: its place stays white.
    void noCurveBeforeAPress()
    {
        type(Text1(0), "15");
        QVERIFY(form_->tuningCurve().points.empty());
        const QImage page = printedPage("terv.pdf");
        const QRect area = pixelsOf(print_layout::TuningCurvePlace);
        QCOMPARE(test::firstPixelNot(page, area, [](QRgb pixel) { return qGray(pixel) >= DarkBelow; }), QString());
    }

    void unwritablePdf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("below a regular file") << "fajl.txt/terv.pdf";
        QTest::newRow("in a missing folder") << "nincs/terv.pdf";
    }

    void unwritablePdf()
    {
        QFETCH(QString, name);
        QFile regular(path("fajl.txt"));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        QVERIFY(!PrintDesignToPdf(*form_, path(name)));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"fajl.txt"});
    }
};

VELUNKA_GUI_TEST_MAIN(PrintDesignTest)
#include "test_print_design.moc"
