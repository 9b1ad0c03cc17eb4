// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English: the choice of the language, every caption within
// its control, nothing left in Hungarian, the numbers still in the user's
// regional format, and a design file that does not depend on the language.
#include "events/as_built_hint.h"
#include "events/measurement_entries.h"
#include "model/bands.h"
#include "tests/test_main.h"
#include "tests/ui/window_fixture.h"
#include "ui/model_texts.h"
#include "ui/language.h"
#include "ui/measurement_window.h"
#include "ui/parts_window.h"
#include "ui/print_design.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>

#include <optional>
#include <vector>

Q_DECLARE_METATYPE(velunka::Language)

namespace velunka::test {

namespace {

// A design with a value in every kind of field: the boxes, ticked check
// boxes, the second band.
void enterDesign(Form1& form)
{
    FormModel& model = form.model();
    model.setText(Text1(0), "12");
    model.setText(Text1(1), "0.5");
    model.setText(Text1(2), "10");
    model.setText(Text1(6), "100");
    model.setText(Text1(7), "400");
    model.setText(Text1(8), "47");
    model.setCheck(Check1, true);
    model.setCheck(Check9, true);
    model.selectOption(2);
}

void compareModels(const FormModel& shown, const FormModel& expected)
{
    for (const TextBox box : TextBoxes)
        QCOMPARE(shown.text(box), expected.text(box));
    for (const CheckBox box : CheckBoxes)
        QCOMPARE(shown.check(box), expected.check(box));
    for (const ModelLabel label : ModelLabels)
        QCOMPARE(shown.caption(label), expected.caption(label));
    QCOMPARE(shown.selectedOption(), expected.selectedOption());
    QCOMPARE(shown.coilMode(), expected.coilMode());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How wide a control's caption may be: a label's whole width, a check box's
// or option's beside its indicator, a button's inside its bevel.
qreal captionRoom(const QWidget* widget)
{
    if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return button->width() - 2 * margin;
    }
    return widget->contentsRect().width();
}

// A label's or a button's caption; nothing for the other controls.
QString captionOf(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

constexpr QStringView HungarianLetters = u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ";

bool hasHungarianLetter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return HungarianLetters.contains(c); });
}

// The page as a reader of the PDF sees it; empty when it cannot be read.
QString printedText(const Form1& form)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("design.pdf");
    if (!PrintDesignToPdf(form, pdf))
        return {};
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A text of a window that must be English, and how wide it may be (none:
// no room to check: a tooltip, an accessible name, a hidden widget).
struct ShownText {
    QString text;
    QString where;
    std::optional<qreal> room;
    QFont font;
};

// The window's own texts: its title, its group boxes, form labels, buttons,
// lists, table headers, tooltips and accessible names. The notes and table
// cells that the Qt-free libraries write, and the part series' names, are
// left to those libraries' text tables.
std::vector<ShownText> ownTexts(const QWidget& window)
{
    std::vector<ShownText> texts{{window.windowTitle(), "title", std::nullopt, window.font()}};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const QString name = QString::fromLatin1(child->metaObject()->className());
        const auto roomIf = [child](qreal room) { return child->isVisible() ? std::optional(room) : std::nullopt; };
        texts.push_back({child->toolTip(), name + " tooltip", std::nullopt, child->font()});
        texts.push_back({child->accessibleName(), name + " accessible name", std::nullopt, child->font()});
        if (const auto* label = qobject_cast<const QLabel*>(child); label && !label->wordWrap()) {
            texts.push_back({label->text(), name, roomIf(captionRoom(label)), label->font()});
        } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            // Laid out, a button's caption has the whole room inside its bevel.
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            texts.push_back({button->text(), name, roomIf(inside.width()), button->font()});
        } else if (const auto* group = qobject_cast<const QGroupBox*>(child)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.text = group->title();
            const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxFrame, group);
            texts.push_back({group->title(), name, roomIf(frame.width() - 16.0), group->font()});
        } else if (const auto* list = qobject_cast<const QComboBox*>(child); list && list->findText("E12") < 0) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                texts.push_back({list->itemText(i), name, roomIf(field.width()), list->font()});
        } else if (const auto* table = qobject_cast<const QTableWidget*>(child)) {
            for (int column = 0; column < table->columnCount(); ++column)
                texts.push_back({table->horizontalHeaderItem(column)->text(), name + " header", std::nullopt,
                                 table->font()});
        }
    }
    return texts;
}

}  // namespace

class TestLanguage : public WindowFixture {
    Q_OBJECT

    // A band-spread design for 40 m with cf from 10 to 250 pF.
    void pressDesign() const
    {
        click(Check9);
        click(Option2);
        type(Text1(6), "10");
        type(Text1(7), "250");
        click(Command3);
    }

private slots:
    void initTestCase() { UseLanguage(*QCoreApplication::instance(), Language::English); }
    void cleanupTestCase() { UseLanguage(*QCoreApplication::instance(), Language::Hungarian); }

    void languageOfUserLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("language");
        const Language hu = Language::Hungarian;
        const Language en = Language::English;
        QTest::newRow("hu-HU") << QStringList{"hu-HU", "hu"} << hu;
        QTest::newRow("en-US") << QStringList{"en-US", "en"} << en;
        QTest::newRow("en_GB.UTF-8, as LANG writes it") << QStringList{"en_GB.UTF-8"} << en;
        QTest::newRow("hu_HU.UTF-8@euro") << QStringList{"hu_HU.UTF-8@euro"} << hu;
        QTest::newRow("German first, then Hungarian") << QStringList{"de-DE", "hu-HU", "en-US"} << hu;
        QTest::newRow("German first, then English") << QStringList{"de-DE", "en-US", "hu-HU"} << en;
        QTest::newRow("Japanese only") << QStringList{"ja-JP", "ja"} << en;
        QTest::newRow("Croatian, not hu") << QStringList{"hr-HR"} << en;
        QTest::newRow("Hawaiian, not hu") << QStringList{"haw"} << en;
        QTest::newRow("C") << QStringList{"C"} << hu;
        QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << hu;
        QTest::newRow("POSIX") << QStringList{"POSIX"} << hu;
        QTest::newRow("no setting") << QStringList{} << hu;
        QTest::newRow("empty entry") << QStringList{""} << hu;
        QTest::newRow("C before German") << QStringList{"C", "de"} << en;
    }

    void languageOfUserLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, language);
        QCOMPARE(LanguageOf(uiLanguages), language);
    }

    void captionsFitTheirControls_data()
    {
        QTest::addColumn<bool>("modeSwitched");
        QTest::newRow("turns typed") << false;
        QTest::newRow("inductance typed") << true;
    }

    // At the scale factor the test runs under (1, and 2 in the high-DPI run).
    void captionsFitTheirControls()
    {
        QFETCH(bool, modeSwitched);
        if (modeSwitched)
            click(Label1);
        for (const Control control : AllControls) {
            const QWidget* shown = widget(control);
            const QString text = captionOf(shown);
            if (text.isEmpty())
                continue;
            const qreal width = QFontMetricsF(shown->font()).horizontalAdvance(text);
            QVERIFY2(width <= captionRoom(shown),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4 px")
                                    .arg(QString::fromStdString(control.name()), text)
                                    .arg(width)
                                    .arg(captionRoom(shown))));
        }
    }

    void nothingShownInHungarian()
    {
        std::vector<QString> texts{form_->windowTitle()};
        for (const Control control : AllControls) {
            const QWidget* shown = widget(control);
            if (!shown)
                continue;
            texts.push_back(captionOf(shown));
            texts.push_back(shown->accessibleName());
            texts.push_back(shown->accessibleDescription());
        }
        for (const QAction* action : form_->actions())
            texts.push_back(action->text());
        form_->showTuningCurve();
        for (const QWidget* window : form_->findChildren<QWidget*>()) {
            if (window->isWindow())
                texts.push_back(window->windowTitle());
        }
        QCOMPARE(QString::fromStdString(CurveSentence(form_->tuningCurve(), form_->language(), form_->decimalSeparator())).left(16), "Nothing to draw:");
        click(Label1);
        texts.push_back(captionOf(widget(Label1)));
        texts.push_back(widget(Text1(0))->accessibleName());
        for (const QString& text : texts)
            QVERIFY2(!hasHungarianLetter(text), qPrintable(text));
    }

    void hintsInEnglish_data()
    {
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("cfStart");
        QTest::addColumn<QString>("cfEnd");
        QTest::addColumn<int>("band");  // 0: no band-spread design
        QTest::newRow("coil") << "15" << "0_5" << "10" << "100" << "400" << 0;
        QTest::newRow("coil near its self-resonance") << "100" << "0_1" << "30" << "1" << "10" << 0;
        QTest::newRow("a single value") << "15" << "0_5" << "10" << "100" << "100" << 0;
        QTest::newRow("no coil") << "15" << "0_5" << "" << "100" << "400" << 0;
        QTest::newRow("80 m design") << "" << "" << "" << "10" << "250" << 1;
        QTest::newRow("10 m design, the proposal short of it") << "" << "" << "" << "10" << "250" << 5;
    }

    // The tooltips of the result boxes, the as-built lines of the copy and
    // the tuning curve's sentence after a press.
    void hintsInEnglish()
    {
        QFETCH(QString, turns);
        QFETCH(QString, wire);
        QFETCH(QString, former);
        QFETCH(QString, cfStart);
        QFETCH(QString, cfEnd);
        QFETCH(int, band);
        const QString separator = QString::fromStdString(form_->decimalSeparator());
        type(Text1(0), turns);
        type(Text1(1), QString(wire).replace('_', separator));
        type(Text1(2), former);
        type(Text1(6), cfStart);
        type(Text1(7), cfEnd);
        if (band != 0) {
            click(Check9);
            click(OptionOfNumber(band));
        }
        click(Command3);
        QVERIFY(form_->lastPress());
        std::vector<QString> texts{
            QString::fromStdString(AsBuiltCopyText(*form_->lastPress(), form_->language(), form_->decimalSeparator())),
            QString::fromStdString(CurveSentence(form_->tuningCurve(), form_->language(), form_->decimalSeparator()))};
        for (const TextBox box : {Text1(3), Text1(5), Text1(8), Text1(9), Text3, Text4})
            texts.push_back(widget(box)->toolTip());
        QVERIFY(!texts[2].isEmpty());
        for (const QString& text : texts)
            QVERIFY2(!hasHungarianLetter(text), qPrintable(text));
    }

    void toolWindowsInEnglish_data()
    {
        QTest::addColumn<bool>("parts");
        QTest::newRow("Suggested parts") << true;
        QTest::newRow("Measurement and correction") << false;
    }

    // Opened after a band-spread press, so that every setting is filled in,
    // at the scale factor the test runs under (1, and 2 in the high-DPI run).
    void toolWindowsInEnglish()
    {
        QFETCH(bool, parts);
        click(Check9);
        click(Command3);
        QWidget* window = nullptr;
        if (parts) {
            form_->showParts();
            window = form_->partsWindow();
        } else {
            form_->showMeasurement();
            window = form_->measurementWindow();
        }
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Each way of measuring has its page of entries, laid out when shown.
        auto* pages = window->findChild<QStackedWidget*>();
        for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
            if (pages) {
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
            }
            for (const ShownText& shown : ownTexts(*window)) {
                const QString where = QStringLiteral("%1 \"%2\"").arg(shown.where, shown.text);
                QVERIFY2(!hasHungarianLetter(shown.text), qPrintable(where));
                if (!shown.room)
                    continue;
                const qreal width = QFontMetricsF(shown.font).horizontalAdvance(shown.text);
                QVERIFY2(width <= *shown.room,
                         qPrintable(QStringLiteral("%1: %2 px in %3 px").arg(where).arg(width).arg(*shown.room)));
            }
        }
    }

    // Each text of the form model and the band table has its translation.
    void modelTextsAreTranslated()
    {
        std::vector<std::string_view> texts{TurnsCaption, InductanceCaption};
        for (const Band& band : Bands) {
            texts.push_back(band.optionCaption);
            texts.push_back(band.pictureLine);
        }
        for (const std::string_view text : texts)
            QVERIFY2(ModelText(text) != QString::fromUtf8(text), std::string(text).c_str());
    }

    // In English the numbers keep the decimal separator of the numeric setting.
    void decimalSeparatorFollowsTheNumericSetting()
    {
        QCOMPARE(form_->language(), Language::English);
        const bool hungarianNumbers = qEnvironmentVariable("LC_ALL").startsWith(u"hu");
        QCOMPARE(QString::fromStdString(form_->decimalSeparator()), hungarianNumbers ? "," : ".");
        QCOMPARE(widget(Text1(1))->property("text").toString(), hungarianNumbers ? "0,1" : "0.1");
    }

    // The printed page's title in English and its date in ISO 8601, read
    // back from the PDF as a reader of the page sees it.
    void printedPageInEnglish()
    {
        const QString text = printedText(*form_);
        QVERIFY2(text.startsWith("Velunka calculator\n"), qPrintable(text));
        const QRegularExpressionMatch date = QRegularExpression("\n(\\d{4}-\\d{2}-\\d{2})\n").match(text);
        QVERIFY2(date.hasMatch(), qPrintable(text));
        QVERIFY(qAbs(QDate::fromString(date.captured(1), Qt::ISODate).daysTo(QDate::currentDate())) <= 1);
    }

    // The page's lines of a band-spread design: the network, the spans
    // without their "from - to", the band with the design's edges, numbers
    // with the window's separator.
    void printedDesignInEnglish()
    {
        pressDesign();
        const QString text = printedText(*form_);
        const QString point = QString::fromStdString(form_->decimalSeparator());
        for (const QString& line : {QString("Switched in: c1, c2, ct"), QString("cf start capacitance: 10 pF"),
                                    QString("Capacitance: "), QString("Frequency: "),
                                    "40 m: 7 – 7" + point + "1 MHz (design: 6" + point + "95 – 7" + point
                                        + "15 MHz)"})
            QVERIFY2(text.contains(line), qPrintable(line + " in:\n" + text));
        for (const QString& hungarian : QStringList{"Bekapcsolva", "terv:", "tól", "ig:"})
            QVERIFY2(!text.contains(hungarian), qPrintable(hungarian + " in:\n" + text));
    }

    // The copy's lines and the parts window's tables and parts list.
    void copyAndPartsInEnglish()
    {
        pressDesign();
        const QString summary = form_->designSummary();
        QVERIFY2(summary.endsWith("Band-spread design; band: 40 m: 50 pF\n"), qPrintable(summary));
        QVERIFY2(!hasHungarianLetter(summary), qPrintable(summary));
        QTest::keyClick(widget(Text1(6)), Qt::Key_L, Qt::ControlModifier);
        const PartsWindow* parts = form_->partsWindow();
        QVERIFY(parts);
        for (const auto& [name, column] : {std::pair{"capacitors", CapacitorColumns - 1}, {"coils", CoilColumns - 1}}) {
            const QTableWidget* table = parts->findChild<QTableWidget*>(QString::fromLatin1(name));
            QVERIFY(table && table->item(0, column));
            QVERIFY2(QStringList({"yes", "no"}).contains(table->item(0, column)->text()), name);
        }
        const QStringList lines = form_->partsLines();
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[2].contains(", set to "), qPrintable(lines[2]));
        QVERIFY2(lines[3].startsWith("Coil: "), qPrintable(lines[3]));
        for (const QString& line : lines)
            QVERIFY2(!hasHungarianLetter(line), qPrintable(line));
    }

    // Saved in English, opened in Hungarian and saved again: the same
    // fields and the same bytes; opened in English again, the same captions.
    void designFileDoesNotDependOnTheLanguage()
    {
        QTemporaryDir folder;
        const QString english = folder.filePath("english.velunka");
        const QString hungarian = folder.filePath("hungarian.velunka");
        click(Label1);  // the inductance typed
        enterDesign(*form_);
        QVERIFY(form_->saveDesign(english));

        UseLanguage(*QCoreApplication::instance(), Language::Hungarian);
        {
            Form1 inHungarian;
            QVERIFY(inHungarian.openDesign(english));
            compareModels(inHungarian.model(), form_->model());
            QCOMPARE(inHungarian.widgets().label(Label1)->text(), "A tekercs induktivitása  =");
            QVERIFY(inHungarian.saveDesign(hungarian));
        }
        UseLanguage(*QCoreApplication::instance(), Language::English);
        QCOMPARE(fileBytes(hungarian), fileBytes(english));

        Form1 inEnglish;
        QVERIFY(inEnglish.openDesign(hungarian));
        compareModels(inEnglish.model(), form_->model());
        for (const Label caption : {Label1, Label4, Label5(7), Label5(13)})
            QCOMPARE(inEnglish.widgets().label(caption)->text(), widgets().label(caption)->text());
        QCOMPARE(inEnglish.widgets().label(Label1)->text(), "Coil inductance =");
    }
};

}  // namespace velunka::test

VELUNKA_GUI_TEST_MAIN(velunka::test::TestLanguage)
#include "test_language.moc"
