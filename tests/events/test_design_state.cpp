// SPDX-License-Identifier: GPL-3.0-or-later
// A saved design captured from the form and shown again: the form after a
// restore is field for field the form that was captured, captions and
// colours included, whatever state the restore starts from.
#include "events/design_state.h"
#include "events/events.h"
#include "tests/test_main.h"

using namespace velunka;

namespace {

// Every field of the form, each compared exactly; the first difference
// fails the test with its name.
void compareForms(const FormModel& actual, const FormModel& expected)
{
    QCOMPARE(actual.coilMode(), expected.coilMode());
    for (const TextBox box : TextBoxes)
        QVERIFY2(actual.text(box) == expected.text(box), box.name().c_str());
    for (const ModelLabel label : ModelLabels) {
        QVERIFY2(actual.caption(label) == expected.caption(label), label.label().name().c_str());
        QVERIFY2(actual.foreColour(label) == expected.foreColour(label), label.label().name().c_str());
    }
    QVERIFY(actual.text15ForeColour() == expected.text15ForeColour());
    for (const CheckBox box : CheckBoxes)
        QVERIFY2(actual.check(box) == expected.check(box), box.name().c_str());
    QCOMPARE(actual.selectedOption(), expected.selectedOption());
}

// A form after load, in the mode, with a text in every box (blanks, an
// empty one and a very long one among them), Check2 and Check9 ticked, the
// band of the option (3: 20 m) and a purple winding length.
void fillForm(FormModel& form, std::int16_t mode, int option = 3)
{
    OnLoad(form, ",");
    if (mode == InductanceGiven)
        OnModeSwitch(form);
    for (const TextBox box : TextBoxes)
        form.setText(box, "text of " + box.name());
    form.setText(Text1(8), " ");
    form.setText(Text1(9), {});
    form.setText(Text1(10), std::string(10000, '7'));
    form.setText(Text3, " 1,5\t");
    form.setCheck(Check2, true);
    form.setCheck(Check9, true);
    form.selectOption(option);
    form.setText15ForeColour(Purple);
}

// A form that differs from the filled one in every field, its band too.
void otherForm(FormModel& form, std::int16_t mode, int filledOption = 3)
{
    OnLoad(form, ".");
    if (mode == TurnsGiven)
        OnModeSwitch(form);
    form.setCheck(Check1, true);
    form.setCheck(Check3, true);
    form.selectOption(filledOption == 5 ? 1 : 5);
    form.setText15ForeColour(DarkRed);
}

}  // namespace

class TestDesignState : public QObject {
    Q_OBJECT
private slots:
    void captureTakesEveryField();
    void restoreShowsTheCapturedForm_data();
    void restoreShowsTheCapturedForm();
    void restoreOnAFormBeforeLoad();
    void unshowableDesignChangesNothing_data();
    void unshowableDesignChangesNothing();
};

void TestDesignState::captureTakesEveryField()
{
    FormModel form;
    fillForm(form, InductanceGiven);
    const DesignState design = CaptureDesign(form);
    QCOMPARE(design.coilMode, InductanceGiven);
    for (const TextBox box : TextBoxes)
        QVERIFY2(design.text(box) == form.text(box), box.name().c_str());
    QCOMPARE(design.checks, (std::array<bool, CheckBoxCount>{false, true, false, true}));
    QCOMPARE(design.option, 3);
    QVERIFY(design.text15ForeColour == Purple);
}

void TestDesignState::restoreShowsTheCapturedForm_data()
{
    QTest::addColumn<std::int16_t>("savedMode");
    QTest::addColumn<std::int16_t>("shownMode");
    QTest::addColumn<int>("option");
    QTest::newRow("turns given, restored over inductance given") << TurnsGiven << InductanceGiven << 3;
    QTest::newRow("inductance given, restored over turns given") << InductanceGiven << TurnsGiven << 3;
    QTest::newRow("turns given, restored over turns given") << TurnsGiven << TurnsGiven << 3;
    QTest::newRow("inductance given, restored over inductance given") << InductanceGiven << InductanceGiven << 3;
    // The bands at both ends of the options.
    QTest::newRow("80 m (option 1)") << TurnsGiven << InductanceGiven << 1;
    QTest::newRow("10 m (option 5)") << InductanceGiven << TurnsGiven << 5;
}

// The mode's captions and colours come without the mode switch: the coil's
// boxes keep the texts of the design.
void TestDesignState::restoreShowsTheCapturedForm()
{
    QFETCH(std::int16_t, savedMode);
    QFETCH(std::int16_t, shownMode);
    QFETCH(int, option);
    FormModel saved;
    fillForm(saved, savedMode, option);
    FormModel shown;
    otherForm(shown, shownMode, option);
    QVERIFY(RestoreDesign(shown, CaptureDesign(saved)));
    compareForms(shown, saved);
}

// Before load the label colours are still the design's defaults; the
// restore gives them the colours of the window after load.
void TestDesignState::restoreOnAFormBeforeLoad()
{
    FormModel saved;
    fillForm(saved, InductanceGiven);
    FormModel fresh;
    QVERIFY(RestoreDesign(fresh, CaptureDesign(saved)));
    compareForms(fresh, saved);
}

void TestDesignState::unshowableDesignChangesNothing_data()
{
    QTest::addColumn<std::int16_t>("coilMode");
    QTest::addColumn<int>("option");
    QTest::newRow("coil mode 2") << std::int16_t{2} << 1;
    QTest::newRow("coil mode -1") << std::int16_t{-1} << 1;
    QTest::newRow("option 0") << TurnsGiven << 0;
    QTest::newRow("option 6") << InductanceGiven << 6;
}

void TestDesignState::unshowableDesignChangesNothing()
{
    QFETCH(std::int16_t, coilMode);
    QFETCH(int, option);
    FormModel source;
    fillForm(source, InductanceGiven);
    DesignState design = CaptureDesign(source);
    design.coilMode = coilMode;
    design.option = option;
    QVERIFY(!IsShowable(design));

    FormModel form;
    otherForm(form, TurnsGiven);
    int writes = 0;
    form.setChangeListener([&writes](FieldChange) { ++writes; });
    QVERIFY(!RestoreDesign(form, design));
    QCOMPARE(writes, 0);
}

VELUNKA_CORE_TEST_MAIN(TestDesignState)
#include "test_design_state.moc"
