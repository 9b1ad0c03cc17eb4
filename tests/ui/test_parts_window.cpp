// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Javasolt alkatrészek" with the real main window: opened by
// Ctrl+L from a text box, once per main window; following the presses;
// its tables; "Beírás a főablakba" into the main window's boxes without a
// press; the parts list of the copy; the spread's picture at twice the
// pixel density.
#include "numtext/number_text.h"
#include "tests/test_main.h"
#include "tests/ui/pixel_checks.h"
#include "tests/ui/window_fixture.h"
#include "ui/parts_window.h"

#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

using namespace velunka;

class PartsWindowTest : public test::WindowFixture {
    Q_OBJECT

    // A band-spread design for 15 m with cf from 10 to 250 pF.
    void pressDesign() const
    {
        click(Check9);
        click(Option4);
        type(Text1(6), "10");
        type(Text1(7), "250");
        click(Command3);
    }

    PartsWindow* openParts() const
    {
        QTest::keyClick(widget(Text1(6)), Qt::Key_L, Qt::ControlModifier);
        return form_->partsWindow();
    }

    static QTableWidget* table(PartsWindow* parts, const char* name)
    {
        return parts->findChild<QTableWidget*>(QString::fromLatin1(name));
    }

    static void clickRow(QTableWidget* table, int row)
    {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    // Ctrl+L in a focused text box opens the window and types nothing;
    // pressed again it raises the same window.
    void ctrlLOpensOneWindow()
    {
        type(Text1(6), "100");
        PartsWindow* parts = openParts();
        QVERIFY(parts);
        QVERIFY(parts->isVisible());
        QCOMPARE(parts->windowTitle(), QStringLiteral("Javasolt alkatrészek"));
        QCOMPARE(widgets().box(Text1(6))->text(), QString("100"));
        parts->hide();
        QCOMPARE(openParts(), parts);
        QVERIFY(parts->isVisible());
        QCOMPARE(form_->findChildren<PartsWindow*>().size(), 1);
    }

    // Without a band-spread design the capacitor part says so and offers
    // nothing to write; the coil part works for the inductance box.
    void coilPressWithoutDesign()
    {
        typeCoilAndSpan();
        click(Command3);
        PartsWindow* parts = openParts();
        QVERIFY(parts->capacitorNote().startsWith(QStringLiteral("Nincs sávterv")));
        QVERIFY(!parts->capacitors());
        QVERIFY(!parts->writeCapacitorsButton()->isEnabled());
        QVERIFY(parts->coils());
        QVERIFY(!parts->coils()->best.empty());
        const auto row = CoilRow(parts->coils()->best[0], form_->decimalSeparator(), Language::Hungarian);
        QCOMPARE(table(parts, "coils")->item(0, 2)->text(), QString::fromStdString(row[2]));
        QVERIFY(parts->writeCoilButton()->isEnabled());
    }

    // The window follows the presses: a design fills its tables, "Lefedi a
    // sávot?" with igen or nem, the next design keeps the parts chosen,
    // "Törlés" empties it.
    void followsThePresses()
    {
        PartsWindow* parts = openParts();
        QVERIFY(!parts->capacitors() && !parts->coils());
        pressDesign();
        QVERIFY(parts->capacitors());
        QTableWidget* capacitors = table(parts, "capacitors");
        QCOMPARE(capacitors->horizontalHeaderItem(5)->text(), QStringLiteral("Lefedi a sávot?"));
        QCOMPARE(parts->capacitors()->best.size(), std::size_t{3});
        for (int row = 0; row < 3; ++row) {
            const bool covers = parts->capacitors()->best[static_cast<std::size_t>(row)].covers;
            QCOMPARE(capacitors->item(row, 5)->text(), covers ? QStringLiteral("igen") : QStringLiteral("nem"));
        }
        QVERIFY(parts->spread());
        // The series, tolerance and parts stay for the next design; the
        // trimmer's range is the new band's.
        parts->setCapacitorSettings(PartSeries::E6, 10, 1, 1, 2, std::nullopt);
        click(Option5);
        click(Command3);
        QCOMPARE(parts->capacitorSettings().series, PartSeries::E6);
        QCOMPARE(parts->capacitorSettings().tolerancePercent, 10.0);
        QCOMPARE(parts->capacitorSettings().maxParts, 1);
        QCOMPARE(parts->capacitorSettings().ctMin, BandOfOption(5).ct / 2.0);
        click(Command1);
        QVERIFY(!parts->capacitors() && !parts->spread());
        QVERIFY(parts->capacitorNote().startsWith(QStringLiteral("Nincs sávterv")));
    }

    // The chosen row's c1, c2 and trimmer setting go into the boxes with
    // c1, c2 and ct ticked and the design off; no press: the span and the
    // frequencies stay as the design wrote them.
    void capacitorsIntoTheMainWindow()
    {
        pressDesign();
        const QString span = widgets().box(Text2(1))->text();
        PartsWindow* parts = openParts();
        clickRow(table(parts, "capacitors"), 1);
        const CapacitorProposal chosen = *parts->choice().capacitors;
        QCOMPARE(chosen.c1, parts->capacitors()->best[1].c1);
        QTest::mouseClick(parts->writeCapacitorsButton(), Qt::LeftButton);
        QCOMPARE(widgets().box(Text1(8))->text(), QString::number(chosen.c1));
        QCOMPARE(widgets().box(Text1(9))->text(), QString::number(chosen.c2));
        QCOMPARE(widgets().box(Text1(10))->text(), QString::number(std::round(chosen.ct * 10) / 10));
        for (const CheckBox box : {Check1, Check2, Check3})
            QVERIFY(widgets().checkBox(box)->isChecked());
        QVERIFY(!widgets().checkBox(Check9)->isChecked());
        QCOMPARE(widgets().box(Text2(1))->text(), span);
        QVERIFY(form_->lastPress() && form_->lastPress()->bandSpread.design);
    }

    // In InductanceGiven mode the write-back switches the mode first, as a
    // click on the caption does, then writes turns, wire and former, and
    // says why the inductance will read differently.
    void coilIntoTheMainWindow()
    {
        click(Label1);
        type(Text1(0), comma() ? "1,9" : "1.9");
        type(Text1(1), comma() ? "0,5" : "0.5");
        type(Text1(2), "10");
        type(Text1(6), "100");
        type(Text1(7), "400");
        click(Command3);
        PartsWindow* parts = openParts();
        QVERIFY(parts->coils() && parts->coils()->best.size() > 1);
        clickRow(table(parts, "coils"), 1);
        const CoilProposal coil = *parts->choice().coil;
        QTest::mouseClick(parts->writeCoilButton(), Qt::LeftButton);
        QCOMPARE(form_->model().coilMode(), TurnsGiven);
        QCOMPARE(widgets().label(Label1)->text(), QString::fromUtf8(TurnsCaption.data(), TurnsCaption.size()));
        const auto shown = [this](double value) {
            return QString::fromStdString(ToDisplayText(value, form_->decimalSeparator()));
        };
        QCOMPARE(widgets().box(Text1(0))->text(), shown(std::round(coil.turns * 10) / 10));
        QCOMPARE(widgets().box(Text1(1))->text(), shown(coil.wireMm));
        QCOMPARE(widgets().box(Text1(2))->text(), shown(coil.formerMm));
        QVERIFY(!form_->lastPress());  // the mode switch made it stale
        QVERIFY(parts->writeNote().contains(QStringLiteral("induktivitása kissé eltérően")));
    }

    // The copy ends with the parts list of the rows chosen, once the window
    // was opened; the page gets the same lines.
    void copyEndsWithThePartsList()
    {
        pressDesign();
        QVERIFY(form_->partsLines().isEmpty());
        PartsWindow* parts = openParts();
        clickRow(table(parts, "capacitors"), 2);
        QStringList expected;
        for (const std::string& line : PartsListLines(parts->choice(), form_->decimalSeparator(), Language::Hungarian))
            expected << QString::fromStdString(line);
        QCOMPARE(expected.size(), 4);
        QCOMPARE(form_->partsLines(), expected);
        QTest::keyClick(widget(Text1(6)), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(
            QStringLiteral("Javasolt alkatrészek:\n") + expected.join('\n') + '\n'));
    }

    // A measurement replaces the design's inductance and the coil's own
    // capacitance in the search's settings.
    void measuredTankFeedsTheSearch()
    {
        pressDesign();
        PartsWindow* parts = openParts();
        QVERIFY(parts->capacitorSettings().stray > 0);
        form_->setMeasuredTank(MeasuredTank{4.7, 3.3});
        QCOMPARE(parts->capacitorSettings().inductance, 4.7);
        QCOMPARE(parts->capacitorSettings().stray, 3.3);
        QVERIFY(parts->capacitorNote().contains(QStringLiteral("a mérésből")));
    }

    // Painted at twice the pixel density the spread has detail of its own,
    // not pixels blown up.
    void spreadIsSharpAtTwice()
    {
        pressDesign();
        PartsWindow* parts = openParts();
        QImage image(ToleranceSpreadSize * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        QPainter painter(&image);
        PaintToleranceSpread(painter, ToleranceSpreadSize, parts->spread(), QString(), form_->decimalSeparator());
        painter.end();
        QVERIFY(test::finerThanBlocks(image, 2));
    }
};

VELUNKA_GUI_TEST_MAIN(PartsWindowTest)
#include "test_parts_window.moc"
