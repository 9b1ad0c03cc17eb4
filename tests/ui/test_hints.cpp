// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy hint and the copied design in the real window: the tooltips
// that a press of "Megoldás" leaves on the coil results, Ctrl+Shift+C, and
// the copy entry in the context menu of every result box.
#include "events/as_built_hint.h"
#include "tests/test_main.h"
#include "tests/ui/window_fixture.h"
#include "ui/form1.h"
#include "ui/tuning_curve_window.h"

#include <QtGui/QClipboard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace velunka;

namespace {

// The coil's results, which carry the accuracy hint.
constexpr TextBox CoilHintBoxes[] = {Text1(3), Text1(5)};

// 15 turns of 0.5 mm wire on a 10 mm former, cf from 100 to 400 pF, as
// copied under a decimal comma and under a decimal point.
const QString CommaSummary = QStringLiteral(
    "Menetszám  (n): 15\n"
    "Huzalátmérő (d): 0,5 mm\n"
    "Tekercstest átmérője (D): 10 mm\n"
    "A tekercs induktivitása: 1,87 uH\n"
    "Kapacitás átfogás  tól  - ig: 400 pF\n"
    "Kapacitás átfogás  tól  - ig: 100 pF\n"
    "A tekercs hossza: 0,75 cm\n"
    "A velunka átfogás tól - ig: 5,82 MHz\n"
    "A velunka átfogás tól - ig: 11,64 MHz\n"
    "A vezeték hossza: 47 cm\n"
    "A cf kezdő kapacitása: 100 pF\n"
    "A cf vég kapacitása: 400 pF\n"
    "Bekapcsolva: c1; sáv: 7 MHz = 50 pF\n");
const QString PointSummary = QStringLiteral(
    "Menetszám  (n): 15\n"
    "Huzalátmérő (d): 0.5 mm\n"
    "Tekercstest átmérője (D): 10 mm\n"
    "A tekercs induktivitása: 1.875 uH\n"
    "Kapacitás átfogás  tól  - ig: 400 pF\n"
    "Kapacitás átfogás  tól  - ig: 100 pF\n"
    "A tekercs hossza: 0.75 cm\n"
    "A velunka átfogás tól - ig: 5.81 MHz\n"
    "A velunka átfogás tól - ig: 11.63 MHz\n"
    "A vezeték hossza: 47 cm\n"
    "A cf kezdő kapacitása: 100 pF\n"
    "A cf vég kapacitása: 400 pF\n"
    "Bekapcsolva: c1; sáv: 7 MHz = 50 pF\n");

const QString CommaHint = QStringLiteral(
    "Hosszú tekercs: l/D = 0,75 (legalább 0,5), a hosszú tekercs együtthatóival számolva.\n"
    "Fizikai becslés 15 menetre: 1,91 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
    "A számított 1,87 µH ennél 2,2%-kal kisebb.");
const QString PointHint = QStringLiteral(
    "Hosszú tekercs: l/D = 0.75 (legalább 0.5), a hosszú tekercs együtthatóival számolva.\n"
    "Fizikai becslés 15 menetre: 1.91 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
    "A számított 1.875 µH ennél 2%-kal kisebb.");

}  // namespace

Q_DECLARE_METATYPE(velunka::NoCurve)

class HintsTest : public test::WindowFixture {
    Q_OBJECT

private:


    // The whole run of the comment above, with c1 ticked (its box empty) and
    // the 40 m band selected.
    void enterWholeRun() const
    {
        typeCoilAndSpan();
        widgets().checkBox(Check1)->click();
        widgets().option(Option2)->click();
        click(Command3);
    }

    // The menu that a right click on the box opens.
    QMenu* openContextMenu(TextBox result) const
    {
        QWidget* box = widget(result);
        QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static QAction* entry(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
                return action;
        }
        return nullptr;
    }

private slots:
    void initTestCase() { LoadQtTranslations(*QCoreApplication::instance()); }

    void init()
    {
        QGuiApplication::clipboard()->clear();
        WindowFixture::init();
    }

    void tooltipsAfterEachPress()
    {
        QCOMPARE(widget(Text1(3))->toolTip(), QString());
        enterWholeRun();
        // The accuracy hint, then the as-built lines of the same press.
        const std::string sep = form_->decimalSeparator();
        const QString coil = QString::fromStdString(CoilTooltip(*form_->lastPress(), form_->language(), sep));
        QVERIFY2(coil.startsWith((comma() ? CommaHint : PointHint) + "\n\n"), qPrintable(coil));
        for (const TextBox box : CoilHintBoxes)
            QCOMPARE(widget(box)->toolTip(), coil);
        const QString range = QString::fromStdString(TuningRangeTooltip(*form_->lastPress(), form_->language(), sep));
        QVERIFY(!range.isEmpty());
        for (const TextBox box : {Text3, Text4})
            QCOMPARE(widget(box)->toolTip(), range);
        // No band-spread design: nothing on c1 and c2.
        for (const TextBox box : {Text1(8), Text1(9)})
            QCOMPARE(widget(box)->toolTip(), QString());

        type(Text1(2), "");
        click(Command3);
        const QString noCoil = "Ebben a számításban nem készült tekercs: a tekercs adatai hiányosak vagy nem használhatók.";
        for (const TextBox box : CoilHintBoxes)
            QCOMPARE(widget(box)->toolTip(), noCoil);
    }

    void clearAndModeSwitchDropTheHint_data()
    {
        QTest::addColumn<Control>("event");
        QTest::newRow("Törlés") << Control{Command1};
        QTest::newRow("mode switch") << Control{Label1};
    }

    // Both empty the coil's boxes, so no hint stays to describe them.
    void clearAndModeSwitchDropTheHint()
    {
        QFETCH(Control, event);
        enterWholeRun();
        QVERIFY(!widget(Text1(3))->toolTip().isEmpty());
        click(event);
        for (const TextBox box : {Text1(3), Text1(5), Text3, Text4, Text1(8), Text1(9)})
            QCOMPARE(widget(box)->toolTip(), QString());
        QVERIFY(form_->tuningCurve().points.empty());
    }

    // The design's lines, then the as-built lines of the last press.
    QString expectedCopy() const
    {
        return (comma() ? CommaSummary : PointSummary)
               + QString::fromStdString(AsBuiltCopyText(*form_->lastPress(), form_->language(), form_->decimalSeparator()));
    }

    void shortcutCopiesTheDesign()
    {
        enterWholeRun();
        QVERIFY(!AsBuiltCopyText(*form_->lastPress(), form_->language(), form_->decimalSeparator()).empty());
        QTest::keyClick(widget(Text1(6)), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expectedCopy());
        QCOMPARE(widgets().box(Text1(6))->text(), QString("100"));  // the box took no key
    }

    void contextMenuOfResultBoxes_data()
    {
        QTest::addColumn<TextBox>("box");
        for (const TextBox box : {Text1(3), Text1(4), Text1(5), Text2(1), Text2(2), Text3, Text4})
            QTest::newRow(box.name().c_str()) << box;
    }

    // Qt's own entries speak the system's language; the program's come
    // last, from the copy of the design to the tuning curve, the parts and
    // the measurement (the entries between them are tested with the design
    // file, test_design_actions).
    void contextMenuOfResultBoxes()
    {
        QFETCH(TextBox, box);
        enterWholeRun();
        QMenu* menu = openContextMenu(box);
        QVERIFY(menu);
        const bool hungarian = QLocale().language() == QLocale::Hungarian;
        QVERIFY(entry(menu, hungarian ? "&Másolás" : "&Copy"));
        QAction* copy = entry(menu, "Terv másolása");
        QAction* curve = entry(menu, "Hangolási görbe…");
        QAction* parts = entry(menu, "Alkatrészek…");
        QAction* measurement = entry(menu, "Mérés…");
        QVERIFY(copy);
        QVERIFY(curve);
        QVERIFY(parts);
        QVERIFY(measurement);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.mid(actions.size() - 7).constFirst(), copy);
        QCOMPARE(actions.at(actions.size() - 3), curve);
        QCOMPARE(actions.at(actions.size() - 2), measurement);
        QCOMPARE(actions.constLast(), parts);
        QCOMPARE(measurement->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QCOMPARE(curve->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(parts->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        copy->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), expectedCopy());
    }

    // Ctrl+G from any control opens the curve of the last press, and the
    // window follows the next press.
    void tuningCurveWindow()
    {
        enterWholeRun();
        QTest::keyClick(widget(Text1(6)), Qt::Key_G, Qt::ControlModifier);
        QWidget* shown = nullptr;
        for (QWidget* child : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() && child->isVisible())
                shown = child;
        }
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Hangolási görbe"));
        QCOMPARE(shown->size(), QSize(640, 400));
        QCOMPARE(form_->tuningCurve().points.size(), std::size_t{201});
        QCOMPARE(form_->tuningCurve().points.front().cf, 100.0);
        QCOMPARE(form_->tuningCurve().points.back().cf, 400.0);
        QCOMPARE(widgets().box(Text1(6))->text(), QString("100"));  // the box took no key
    }

    void emptyCurveNamesWhatEmptiedIt_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<NoCurve>("reason");
        QTest::addColumn<QString>("named");  // what the sentence names
        QTest::newRow("no press yet") << "" << NoCurve::NoPressYet << "még nem volt számítás";
        QTest::newRow("Törlés") << "Törlés" << NoCurve::Cleared << "„Törlés”";
        QTest::newRow("mode switch") << "mode switch" << NoCurve::ModeSwitched << "módváltás";
        QTest::newRow("opened design") << "open" << NoCurve::DesignOpened << "megnyitott terv";
    }

    // The open curve window follows what emptied the last press, and its
    // sentence names it.
    void emptyCurveNamesWhatEmptiedIt()
    {
        QFETCH(QString, event);
        QFETCH(NoCurve, reason);
        QFETCH(QString, named);
        form_->showTuningCurve();
        const auto* window = form_->findChild<TuningCurveWindow*>();
        QVERIFY(window);
        QTemporaryDir dir;
        if (!event.isEmpty()) {
            enterWholeRun();
            QVERIFY(!window->curve().points.empty());
        }
        if (event == "Törlés") {
            click(Command1);
        } else if (event == "mode switch") {
            click(Label1);
        } else if (event == "open") {
            const QString file = dir.filePath("terv.velunka");
            QVERIFY(form_->saveDesign(file));
            QVERIFY(form_->openDesign(file));
        }
        QVERIFY(window->curve().points.empty());
        QCOMPARE(window->curve().emptyReason, reason);
        const QString sentence = QString::fromStdString(CurveSentence(window->curve(), form_->language(), form_->decimalSeparator()));
        QVERIFY2(sentence.startsWith("Nincs mit rajzolni: ") && sentence.contains(named), qPrintable(sentence));
    }
};

VELUNKA_GUI_TEST_MAIN(HintsTest)
#include "test_hints.moc"
