// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, opening and printing the design in the real window: the context
// menu's entries, the shortcuts from every kind of control, the dialogs in
// front of them, and every failure shown as a message box over a window that
// stays exactly as it was.
#include "designfile/design_file.h"
#include "events/design_state.h"
#include "model/colour_text.h"
#include "tests/test_main.h"
#include "tests/ui/window_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <memory>

using namespace velunka;

namespace {

// A modal window that opened, as "kind<TAB>title<TAB>text".
QString describe(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QString icon = box->icon() == QMessageBox::Warning ? QStringLiteral("warning") : QStringLiteral("other");
        return QStringLiteral("message %1\t%2\t%3").arg(icon, box->windowTitle(), box->text());
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal))
        return QStringLiteral("file dialog\t%1\t%2").arg(dialog->windowTitle(), dialog->nameFilters().join(u';'));
    if (qobject_cast<QPrintDialog*>(modal))
        return QStringLiteral("print dialog\t%1").arg(modal->windowTitle());
    return QStringLiteral("other modal\t%1").arg(modal->windowTitle());
}

// Runs `action`, answering every modal window it opens: a file dialog
// chooses `file` (or is cancelled when it is empty), a print dialog prints
// into the PDF file `file` (or is cancelled), a message box gets its OK.
// What opened, in order.
QStringList answeringModals(const std::function<void()>& action, const QString& file = {})
{
    QStringList seen;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&seen, &file] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        seen.push_back(describe(modal));
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !file.isEmpty()) {
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own is protected
        } else if (auto* print = qobject_cast<QPrintDialog*>(modal); print && !file.isEmpty()) {
            // Without printers the dialog offers its PDF file only; its file name box.
            auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (name)
                name->setText(file);
            else
                print->reject();
            print->accept();
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            other->reject();
        } else {
            modal->close();
        }
    });
    watch.start();
    action();
    watch.stop();
    return seen;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class DesignActionsTest : public test::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;  // a fresh one for every test


    // A coil and a capacitor span computed, with c2 and the 15 m band.
    void enterDesign() const
    {
        typeCoilAndSpan();
        type(Text1(9), "220");
        click(Check2);
        click(Option4);
        click(Command3);
    }

    // Everything the window shows of the design, the hints of the last
    // press included unless told otherwise, one line a field.
    QStringList shownState(bool withHints = true) const
    {
        QStringList lines;
        const FormModel& model = form_->model();
        for (const TextBox box : TextBoxes)
            lines << nameOf(box) + u'\t' + shownText(box) + (withHints ? u'\t' + widget(box)->toolTip() : QString());
        for (const ModelLabel label : ModelLabels) {
            lines << nameOf(label.label()) + u'\t' + shownText(label.label()) + u'\t'
                         + QString::fromStdString(ColourText(model.foreColour(label)));
        }
        lines << QString::fromStdString(ColourText(model.text15ForeColour()));
        for (const CheckBox box : CheckBoxes)
            lines << nameOf(box) + (widgets().checkBox(box)->isChecked() ? QStringLiteral("\t1") : QStringLiteral("\t0"));
        for (const OptionButton option : OptionButtons)
            lines << nameOf(option) + (widgets().option(option)->isChecked() ? QStringLiteral("\t1") : QStringLiteral("\t0"));
        lines << QString::number(model.coilMode());
        return lines;
    }

    QString path(const QString& name) const { return QDir(dir_->path()).filePath(name); }

    QMenu* openContextMenu(TextBox result) const
    {
        QWidget* box = widget(result);
        QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        WindowFixture::init();
    }

    // After "Terv másolása" and before the tuning curve, the parts and the
    // measurement, each with its shortcut.
    void menuEntries()
    {
        QMenu* menu = openContextMenu(Text4);
        QVERIFY(menu);
        QStringList entries;
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions.mid(actions.size() - 7))
            entries << action->text() + u'\t' + action->shortcut().toString(QKeySequence::PortableText);
        QCOMPARE(entries, QStringList({"Terv másolása\tCtrl+Shift+C", "Terv mentése…\tCtrl+S",
                                       "Terv megnyitása…\tCtrl+O", "Terv nyomtatása…\tCtrl+P",
                                       "Hangolási görbe…\tCtrl+G", "Mérés…\tCtrl+M",
                                       "Alkatrészek…\tCtrl+L"}));
        QAction* save = actions.at(actions.size() - 6);
        QCOMPARE(answeringModals([save] { save->trigger(); }),
                 QStringList{"file dialog\tTerv mentése\tVelunka terv (*.velunka)"});
        menu->close();
    }

    void shortcutOpensItsDialog_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("dialog");
        const QString save = QStringLiteral("file dialog\tTerv mentése\tVelunka terv (*.velunka)");
        const QString open = QStringLiteral("file dialog\tTerv megnyitása\tVelunka terv (*.velunka)");
        const QString print = QStringLiteral("print dialog\tTerv nyomtatása");
        QTest::newRow("Ctrl+S in an input box") << Control(Text1(0)) << (Qt::CTRL | Qt::Key_S) << save;
        QTest::newRow("Ctrl+S in a result box") << Control(Text4) << (Qt::CTRL | Qt::Key_S) << save;
        QTest::newRow("Ctrl+O in a locked box") << Control(Text1(5)) << (Qt::CTRL | Qt::Key_O) << open;
        QTest::newRow("Ctrl+O on a check box") << Control(Check1) << (Qt::CTRL | Qt::Key_O) << open;
        QTest::newRow("Ctrl+P on a band option") << Control(Option1) << (Qt::CTRL | Qt::Key_P) << print;
        QTest::newRow("Ctrl+P on a button") << Control(Command3) << (Qt::CTRL | Qt::Key_P) << print;
    }

    // The keys reach the window, not the control; cancelling changes nothing.
    void shortcutOpensItsDialog()
    {
        QFETCH(Control, control);
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, dialog);
        enterDesign();
        widget(control)->setFocus();
        const QStringList before = shownState();
        QCOMPARE(answeringModals([this, keys] { pressKey(keys.key(), keys.keyboardModifiers()); }),
                 QStringList{dialog});
        QCOMPARE(shownState(), before);
    }

    // A name typed without a suffix gets ".velunka"; the file opens as saved.
    void saveThroughTheDialog()
    {
        enterDesign();
        const QString typed = path("dialog-save");
        QCOMPARE(answeringModals([this] { pressKey(Qt::Key_S, Qt::ControlModifier); }, typed).size(), 1);
        const DesignRead read = ReadDesignFile(typed + ".velunka");
        QVERIFY(std::holds_alternative<DesignState>(read));
        QVERIFY(std::get<DesignState>(read) == CaptureDesign(form_->model()));
        QVERIFY(!QFile::exists(typed));
    }

    // Opening shows the saved design without a press of "Megoldás", and the
    // hints of the press before it are gone from every box.
    void openThroughTheDialog()
    {
        enterDesign();
        const QStringList saved = shownState(false);
        QVERIFY(form_->saveDesign(path("opened.velunka")));
        click(Label1);
        click(Check1);
        click(Option2);
        click(Command1);
        type(Text1(0), "7");
        click(Command3);
        QVERIFY(!widget(Text1(3))->toolTip().isEmpty());

        QCOMPARE(answeringModals([this] { pressKey(Qt::Key_O, Qt::ControlModifier); }, path("opened.velunka")).size(),
                 1);
        QCOMPARE(shownState(false), saved);
        for (const TextBox box : TextBoxes)
            QVERIFY2(widget(box)->toolTip().isEmpty(), qPrintable(nameOf(box)));
    }

    void badFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // written to the file; none for a missing file or a folder
        QTest::addColumn<QString>("reason");    // the end of the message
        const QByteArray design = DesignJson(DesignState{});
        QTest::newRow("missing") << "nincs.velunka" << QByteArray() << "";
        QTest::newRow("a folder") << "mappa.velunka" << QByteArray() << "";
        QTest::newRow("not JSON") << "szoveg.velunka" << QByteArray("15 menet") << "(hiba a(z) 2. bájt körül).";
        QTest::newRow("not a design") << "masik.velunka" << QByteArray("{\"format\": \"x\"}") << "nem velunka-terv.";
        QTest::newRow("newer version")
            << "uj.velunka" << QByteArray(design).replace("\"version\": 1", "\"version\": 3") << "ismeri.";
        QTest::newRow("missing member")
            << "hianyos.velunka" << QByteArray(design).replace("\"option\"", "\"opcio\"") << "„option” tag.";
        QTest::newRow("wrong member") << "hibas.velunka" << QByteArray(design).replace("\"Check3\": 0", "\"Check3\": 5")
                                      << "„checks.Check3” tag értéke hibás: 0 vagy 1 kell.";
        QTest::newRow("over 1 MB") << "nagy.velunka" << design + QByteArray(MaxDesignFileSize, '\n')
                                   << "nagyobb 1 MB-nál, ezért nem lehet velunka-terv.";
    }

    // A warning names the file as given; nothing is half-loaded, the hints stay.
    void badFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir_->path()).mkpath("mappa.velunka"));
        if (!bytes.isEmpty())
            writeFile(path(name), bytes);
        enterDesign();
        click(Label1);  // InductanceGiven, its captions
        type(Text1(0), "2");
        click(Command3);
        const QStringList before = shownState();
        const QString file = path(name);
        const QStringList seen = answeringModals([this, &file] { QVERIFY(!form_->openDesign(file)); });
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.front().startsWith(QStringLiteral("message warning\tTerv megnyitása\tA(z) „%1” fájl").arg(file)),
                 qPrintable(seen.front()));
        QVERIFY2(seen.front().endsWith(reason), qPrintable(seen.front()));
        QCOMPARE(shownState(), before);
    }

    // A PDF file chosen in the print dialog is written as a saved design is:
    // the page in place, or the file's message with the system's reason and
    // nothing left in the folder.
    void printToPdfThroughTheDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // none when it is written
        QTest::newRow("written") << "terv.pdf" << "";
        QTest::newRow("in a missing folder") << "nincs/terv.pdf" << "nem írható: ";
        QTest::newRow("below a regular file") << "fajl.txt/terv.pdf" << "nem írható: ";
    }

    void printToPdfThroughTheDialog()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        writeFile(path("fajl.txt"), "");
        enterDesign();
        const QStringList seen = answeringModals([this] { pressKey(Qt::Key_P, Qt::ControlModifier); }, path(name));
        QVERIFY2(!seen.isEmpty() && seen.front() == QStringLiteral("print dialog\tTerv nyomtatása"),
                 qPrintable(seen.join(u'\n')));
        if (message.isEmpty()) {
            QCOMPARE(seen.size(), 1);
            QFile pdf(path(name));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        } else {
            QCOMPARE(seen.size(), 2);
            const QString expected = QStringLiteral("message warning\tTerv nyomtatása\tA(z) „%1” fájl %2")
                                         .arg(path(name), message);
            QVERIFY2(seen.back().startsWith(expected) && seen.back().size() > expected.size(),
                     qPrintable(seen.back()));
        }
        const QStringList left = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(left, (message.isEmpty() ? QStringList{"fajl.txt", "terv.pdf"} : QStringList{"fajl.txt"}));
    }

    void unwritableSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");  // as the message names it
        QTest::addColumn<int>("longText");       // the length of Text1(0)'s text
        QTest::addColumn<QString>("reason");
        // The tests may run as root, for whom no folder is read-only.
        QTest::newRow("below a regular file") << "fajl.txt/terv" << "fajl.txt/terv.velunka" << 2 << "nem írható: ";
        QTest::newRow("in a missing folder") << "nincs/terv.velunka" << "nincs/terv.velunka" << 2 << "nem írható: ";
        QTest::newRow("a design over 1 MB")
            << "nagy" << "nagy.velunka" << int{MaxDesignFileSize} << "nagyobb lenne 1 MB-nál";
    }

    void unwritableSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        QFETCH(int, longText);
        QFETCH(QString, reason);
        writeFile(path("fajl.txt"), "");
        enterDesign();
        form_->model().setText(Text1(0), std::string(static_cast<std::size_t>(longText), '1'));
        const QStringList before = shownState();
        const QStringList seen = answeringModals([this, &name] { QVERIFY(!form_->saveDesign(path(name))); });
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.front().startsWith(QStringLiteral("message warning\tTerv mentése\t")), qPrintable(seen.front()));
        QVERIFY2(seen.front().contains(QStringLiteral("„%1”").arg(path(shownName))), qPrintable(seen.front()));
        QVERIFY2(seen.front().contains(reason), qPrintable(seen.front()));
        QVERIFY(!QFile::exists(path(shownName)));
        QCOMPARE(shownState(), before);
    }
};

VELUNKA_GUI_TEST_MAIN(DesignActionsTest)
#include "test_design_actions.moc"
