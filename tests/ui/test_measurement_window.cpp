// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Mérés és korrekció" beside the real main window: opened by
// Ctrl+M from a text box and by the result boxes' menu, one per main
// window; filled in from each press; a bad entry refused with nothing else
// changed; the measurement saved with the design (version 2, the sweep's
// file relative to it) and shown again, a design without one saved as
// before; the copy's last lines; the picture sharp at twice the density.
#include "designfile/design_file.h"
#include "events/measurement_text.h"
#include "tests/test_main.h"
#include "tests/ui/pixel_checks.h"
#include "tests/ui/window_fixture.h"
#include "ui/measurement_window.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>

using namespace velunka;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

class MeasurementWindowTest : public test::WindowFixture {
    Q_OBJECT

    MeasurementWindow* shownMeasurementWindow() const
    {
        MeasurementWindow* window = form_->measurementWindow();
        return window && window->isVisible() ? window : nullptr;
    }

    QString decimal(const char* pointText) const
    {
        return QString::fromLatin1(pointText).replace(u'.', QString::fromStdString(form_->decimalSeparator()));
    }

    // The everyday run with c1 = 47 pF switched in, pressed, and the
    // measurement window opened.
    MeasurementWindow& pressAndOpen()
    {
        typeCoilAndSpan();
        click(Check1);
        type(Text1(8), "47");
        click(Command3);
        form_->showMeasurement();
        return *form_->measurementWindow();
    }

    static void enter(QLineEdit* box, const QString& text)
    {
        box->setText(text);
    }

    // A tank measured in the window: f_a and f_b typed, the rest as filled in.
    void measureTank(MeasurementWindow& window, const char* fA, const char* fB) const
    {
        window.setWay(MeasureWay::Tank);
        enter(window.entry(MeasureEntry::FA), decimal(fA));
        enter(window.entry(MeasureEntry::FB), decimal(fB));
        QTest::mouseClick(window.measureButton(), Qt::LeftButton);
    }

    QString resultsText(const MeasurementWindow& window) const
    {
        return window.findChild<QPlainTextEdit*>()->toPlainText();
    }

private slots:
    // In a focused text box Ctrl+M opens the window and types nothing; a
    // second Ctrl+M raises the same window.
    void ctrlMOpensTheWindow()
    {
        type(Text1(0), "15");
        QVERIFY(!form_->measurementWindow());
        pressKey(Qt::Key_M, Qt::ControlModifier);
        MeasurementWindow* window = shownMeasurementWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Mérés és korrekció"));
        QCOMPARE(window->size(), QSize(760, 520));
        QCOMPARE(widgets().box(Text1(0))->text(), QStringLiteral("15"));
        QTest::keyClick(widget(Text1(0)), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(form_->findChildren<MeasurementWindow*>().size(), 1);
        QCOMPARE(widgets().box(Text1(0))->text(), QStringLiteral("15"));
    }

    void menuEntryOpensTheWindow()
    {
        QWidget* box = widget(Text4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Right after the tuning curve's entry.
        QAction* measurement = menu->actions().at(menu->actions().size() - 2);
        QCOMPARE(measurement->text(), QStringLiteral("Mérés…"));
        measurement->trigger();
        menu->close();
        QVERIFY(shownMeasurementWindow());
    }

    // The network's capacitance exactly as computed (100 pF and 47 pF in
    // parallel), the coil as typed; an edit lasts until the next press.
    void filledInFromEachPress()
    {
        MeasurementWindow& window = pressAndOpen();
        QCOMPARE(window.entry(MeasureEntry::NetworkStart)->text(), QStringLiteral("147"));
        QCOMPARE(window.entry(MeasureEntry::NetworkEnd)->text(), QStringLiteral("447"));
        QCOMPARE(window.entry(MeasureEntry::Turns)->text(), QStringLiteral("15"));
        QCOMPARE(window.entry(MeasureEntry::Former)->text(), QStringLiteral("10"));
        QCOMPARE(window.entry(MeasureEntry::Accuracy)->text(), decimal("0.05"));
        enter(window.entry(MeasureEntry::NetworkStart), "150");
        type(Text1(8), "33");
        QCOMPARE(window.entry(MeasureEntry::NetworkStart)->text(), QStringLiteral("150"));
        click(Command3);
        QCOMPARE(window.entry(MeasureEntry::NetworkStart)->text(), QStringLiteral("133"));
    }

    // A refused entry says why under the buttons; the measurement, its
    // lines and the main window stay as they were.
    void badEntryChangesNothing()
    {
        MeasurementWindow& window = pressAndOpen();
        measureTank(window, "9.5", "5.2");
        QVERIFY(window.measurement());
        QVERIFY(!window.statusIsProblem());
        const QString lines = resultsText(window);
        const std::string listing = MeasuredListing(*window.measurement());
        const DesignState before = CaptureDesign(form_->model());

        measureTank(window, "5.2", "9.5");
        QVERIFY(window.statusIsProblem());
        QVERIFY2(window.status().contains(QStringLiteral("f_a")), qPrintable(window.status()));
        QVERIFY(window.findChild<QLabel*>(QString(), Qt::FindChildrenRecursively)->isVisible());
        QCOMPARE(resultsText(window), lines);
        QCOMPARE(MeasuredListing(*window.measurement()), listing);
        QVERIFY(CaptureDesign(form_->model()) == before);

        measureTank(window, "9.5", "5.2");
        QVERIFY(!window.statusIsProblem());
        QCOMPARE(window.status(), QString());
    }

    // Saved as version 2 with the sweep's file relative to the design, and
    // shown again with its stored results; the measurement's lines close
    // the copy.
    void measurementSavedAndOpened()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("meres"));
        const QString sweep = dir.filePath("meres/tekercs.s1p");
        QVERIFY(QFile::copy(QStringLiteral(VELUNKA_SWEEPS "/coil.s1p"), sweep));
        MeasurementWindow& window = pressAndOpen();
        window.setWay(MeasureWay::SweepCoil);
        enter(window.sweepFileBox(), sweep);
        QTest::mouseClick(window.measureButton(), Qt::LeftButton);
        QVERIFY2(window.measurement(), qPrintable(window.status()));
        const std::string listing = MeasuredListing(*window.measurement());
        QVERIFY(window.picture().fit);

        QTest::keyClick(widget(Text1(6)), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copy = QGuiApplication::clipboard()->text();
        QVERIFY(copy.startsWith(form_->designSummary()));
        QVERIFY(copy.endsWith(QString::fromStdString(MeasurementCopyText(*window.measurement(), std::nullopt,
                                                                          form_->decimalSeparator(),
                                                                          form_->language()))));
        QCOMPARE(form_->measurementLines().constFirst(), QStringLiteral("Mérés: Hálózatanalizátor: a tekercs a "
                                                                        "kivezetésein."));

        const QString file = dir.filePath("terv.velunka");
        QVERIFY(form_->saveDesign(file));
        const QByteArray bytes = contentOf(file);
        QVERIFY(bytes.contains("\"version\": 2,"));
        QVERIFY(bytes.contains("\"way\": \"sweep-coil\""));
        QVERIFY(bytes.contains("\"sweepFile\": \"meres/tekercs.s1p\""));

        click(Command1);
        measureTank(window, "9.5", "5.2");
        QVERIFY(form_->openDesign(file));
        QVERIFY(shownMeasurementWindow());
        QCOMPARE(window.way(), MeasureWay::SweepCoil);
        QCOMPARE(QFileInfo(window.sweepFileBox()->text()), QFileInfo(sweep));
        QCOMPARE(MeasuredListing(*window.measurement()), listing);
        QVERIFY(resultsText(window).contains(QStringLiteral("L_eff = 2")));
        // The points are drawn again; the fit follows the next measurement.
        QVERIFY(window.picture().sweep);
    }

    // A window that measured nothing, or never opened the measurement
    // window, saves version 1 exactly as before.
    void noMeasurementSavedAsBefore()
    {
        typeCoilAndSpan();
        click(Command3);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString never = dir.filePath("never.velunka");
        QVERIFY(form_->saveDesign(never));
        form_->showMeasurement();
        const QString opened = dir.filePath("opened.velunka");
        QVERIFY(form_->saveDesign(opened));
        const QByteArray expected = DesignJson(CaptureDesign(form_->model()));
        QVERIFY(expected.contains("\"version\": 1,"));
        QCOMPARE(contentOf(never), expected);
        QCOMPARE(contentOf(opened), expected);
        // Opening it forgets a measurement taken before.
        measureTank(*form_->measurementWindow(), "9.5", "5.2");
        QVERIFY(form_->measurementWindow()->measurement());
        QVERIFY(form_->openDesign(never));
        QVERIFY(!form_->measurementWindow()->measurement());
        QVERIFY(form_->measurementLines().isEmpty());
    }

    // Painted at twice the density, letters and curves have detail finer
    // than 2 × 2 blocks, as the tuning curve's picture has.
    void pictureSharpAtTwice()
    {
        MeasurementWindow& window = pressAndOpen();
        measureTank(window, "9.5", "5.2");
        QCOMPARE(window.picture().kind, MeasurementPicture::Kind::Curve);
        QCOMPARE(window.picture().curve.marks.size(), std::size_t(2));
        QImage image(MeasurementPlotSize * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        QPainter painter(&image);
        PaintMeasurementPicture(painter, MeasurementPlotSize, window.picture(), form_->language(),
                                form_->decimalSeparator());
        painter.end();
        QVERIFY(test::finerThanBlocks(image, 2));
    }
};

VELUNKA_GUI_TEST_MAIN(MeasurementWindowTest)
#include "test_measurement_window.moc"
