// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy hint after a press of "Megoldás": which pair of coefficients
// the coil stage used, and its inductance against the physical estimate. The
// estimates in the texts are worked out by hand from the published tables of
// Nagaoka's coefficient and Rosa's corrections (see test_coil_estimate).
#include "events/coil_hint.h"
#include "events/events.h"
#include "tests/solve_fixture.h"
#include "tests/test_main.h"

using namespace velunka;
using velunka::test::Press;

namespace {

// One press under `separator` with the coil texts typed as they show under
// a decimal comma.
std::string hintAfterPress(Press& press, const QString& turns, const QString& wire, const QString& former,
                           Language language = Language::Hungarian)
{
    press.typeShown(Text1(0), turns);
    press.typeShown(Text1(1), wire);
    press.typeShown(Text1(2), former);
    return CoilHint(OnSolve(press.form, press.window, press.separator), language, press.separator);
}

constexpr const char* NoCoilInputs =
    "Ebben a számításban nem készült tekercs: a tekercs adatai hiányosak vagy nem használhatók.";
constexpr const char* NoCoilBandSpreadMessage =
    "Ebben a számításban nem készült tekercs: az optimális velunkai kapacitás kiürítette a tekercs adatait, "
    "a terv pedig nem készült el.";
constexpr const char* NoCoilBandSpread =
    "Ebben a számításban nem készült tekercs: az induktivitás az optimális velunkai kapacitás tervéből származik.";

}  // namespace

Q_DECLARE_METATYPE(velunka::Language)

class TestCoilHint : public QObject {
    Q_OBJECT
private slots:
    void coilHint_data();
    void coilHint();
    void noCoilComputed_data();
    void noCoilComputed();
    void lengthToDiameterKeepsItsSide_data();
    void lengthToDiameterKeepsItsSide();
};

void TestCoilHint::coilHint_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("inductanceGiven");
    QTest::addColumn<QString>("turns");  // or the wanted inductance
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("former");
    QTest::addColumn<QString>("hint");
    const Language hu = Language::Hungarian;
    const Language en = Language::English;
    // K 0.6884 (l/D 1 of the current sheet), A + B = 0.5568 + 0.2964: 5.221 µH.
    QTest::newRow("long coil") << "," << hu << false << "20" << "1" << "19"
        << "Hosszú tekercs: l/D = 1,1 (legalább 0,5), a hosszú tekercs együtthatóival számolva.\n"
           "Fizikai becslés 20 menetre: 5,22 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A számított 5,05 µH ennél 3,3%-kal kisebb.";
    // K 0.3198 (l/D 0.2), A + B = 0.5568 + 0.2664: 3.816 µH.
    QTest::newRow("short coil") << "," << hu << false << "10" << "0,5" << "24,5"
        << "Rövid tekercs: l/D = 0,2 (0,5 alatt), a rövid tekercs együtthatóival számolva.\n"
           "Fizikai becslés 10 menetre: 3,82 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A számított 3,92 µH ennél 2,7%-kal nagyobb.";
    // 10 mm of winding on a 20 mm former; K 0.5137 between 0.5105 and 0.5156
    // (l/D 0.476 of the current sheet), A + B = 0.5568 + 0.2664: 2.127 µH.
    QTest::newRow("boundary l/D 0,5 counts as long") << "," << hu << false << "10" << "1" << "20"
        << "Hosszú tekercs: l/D = 0,5 (legalább 0,5), a hosszú tekercs együtthatóival számolva.\n"
           "Fizikai becslés 10 menetre: 2,13 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A számított 2,1 µH ennél 1,3%-kal kisebb.";
    // 15 turns of 0.5 mm on 10 mm: the inductance is cut to 1.87 under a
    // decimal comma only.
    QTest::newRow("15 turns under a decimal comma") << "," << hu << false << "15" << "0,5" << "10"
        << "Hosszú tekercs: l/D = 0,75 (legalább 0,5), a hosszú tekercs együtthatóival számolva.\n"
           "Fizikai becslés 15 menetre: 1,91 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A számított 1,87 µH ennél 2,2%-kal kisebb.";
    QTest::newRow("15 turns under a decimal point") << "." << hu << false << "15" << "0,5" << "10"
        << "Hosszú tekercs: l/D = 0.75 (legalább 0.5), a hosszú tekercs együtthatóival számolva.\n"
           "Fizikai becslés 15 menetre: 1.91 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A számított 1.875 µH ennél 2%-kal kisebb.";
    // The search's 23 turns on the long pair: 10.30 µH for 10 µH wanted.
    QTest::newRow("wanted inductance, searched turns") << "," << hu << true << "10" << "0,5" << "20"
        << "Hosszú tekercs: l/D = 0,57 (legalább 0,5), a hosszú tekercs együtthatóival számolva.\n"
           "Fizikai becslés 23 menetre: 10,3 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A kívánt 10 µH ennél 3%-kal kisebb.";
    // The second search, on the short pair, finds 4 turns.
    QTest::newRow("wanted inductance, short coil searched again") << "," << hu << true << "1" << "0,5" << "30"
        << "Rövid tekercs: l/D = 0,067 (0,5 alatt), a rövid tekercs együtthatóival számolva.\n"
           "Fizikai becslés 4 menetre: 1,05 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A kívánt 1 µH ennél 4,8%-kal kisebb.";
    // 5 turns of 1 mm on 50 mm, l/D 0.1: both give 2.45 µH.
    QTest::newRow("agreement to a tenth of a per cent") << "," << hu << false << "5" << "1" << "50"
        << "Rövid tekercs: l/D = 0,1 (0,5 alatt), a rövid tekercs együtthatóival számolva.\n"
           "Fizikai becslés 5 menetre: 2,45 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A számított 2,45 µH ezzel megegyezik.";
    // The same coils in English: the numbers keep the window's separator.
    QTest::newRow("English, short coil, larger") << "," << en << false << "10" << "0,5" << "24,5"
        << "Short coil: l/D = 0,2 (below 0,5), computed with the short-coil coefficients.\n"
           "Physical estimate for 10 turns: 3,82 µH (Nagaoka's formula with Rosa's wire correction).\n"
           "The computed 3,92 µH is 2,7% larger.";
    QTest::newRow("English, wanted inductance, smaller") << "." << en << true << "10" << "0,5" << "20"
        << "Long coil: l/D = 0.57 (at least 0.5), computed with the long-coil coefficients.\n"
           "Physical estimate for 23 turns: 10.3 µH (Nagaoka's formula with Rosa's wire correction).\n"
           "The desired 10 µH is 3% smaller.";
    QTest::newRow("English, agreement") << "," << en << false << "5" << "1" << "50"
        << "Short coil: l/D = 0,1 (below 0,5), computed with the short-coil coefficients.\n"
           "Physical estimate for 5 turns: 2,45 µH (Nagaoka's formula with Rosa's wire correction).\n"
           "The computed 2,45 µH matches it.";
}

void TestCoilHint::coilHint()
{
    QFETCH(QString, separator);
    QFETCH(Language, language);
    QFETCH(bool, inductanceGiven);
    QFETCH(QString, turns);
    QFETCH(QString, wire);
    QFETCH(QString, former);
    QFETCH(QString, hint);
    Press press(separator.toStdString());
    if (inductanceGiven)
        OnModeSwitch(press.form);
    QCOMPARE(QString::fromStdString(hintAfterPress(press, turns, wire, former, language)), hint);
}

void TestCoilHint::noCoilComputed_data()
{
    test::addSeparatorColumn();
    QTest::addColumn<bool>("inductanceGiven");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("former");
    QTest::addColumn<bool>("bandSpread");
    QTest::addColumn<QString>("cfEnd");
    QTest::addColumn<QString>("hint");
    test::addRowUnderEachSeparator("empty former", false, "15", "", false, "250", NoCoilInputs);
    test::addRowUnderEachSeparator("no turns", false, "", "10", false, "250", NoCoilInputs);
    test::addRowUnderEachSeparator("negative wanted inductance", true, "-10", "10", false, "250", NoCoilInputs);
    test::addRowUnderEachSeparator("a wanted inductance beyond the search", true, "1E+300", "10", false, "250",
                                   NoCoilInputs);
    test::addRowUnderEachSeparator("band-spread design", false, "15", "10", true, "250", NoCoilBandSpread);
    test::addRowUnderEachSeparator("band-spread design, wanted inductance", true, "10", "10", true, "250",
                                   NoCoilBandSpread);
    // cf without travel: the design shows its message, but has emptied the
    // coil's inputs all the same.
    test::addRowUnderEachSeparator("band-spread message", false, "15", "10", true, "10", NoCoilBandSpreadMessage);
}

void TestCoilHint::noCoilComputed()
{
    QFETCH(QString, separator);
    QFETCH(bool, inductanceGiven);
    QFETCH(QString, turns);
    QFETCH(QString, former);
    QFETCH(bool, bandSpread);
    QFETCH(QString, cfEnd);
    QFETCH(QString, hint);
    Press press(separator.toStdString());
    if (inductanceGiven)
        OnModeSwitch(press.form);
    press.form.setCheck(Check9, bandSpread);
    press.type(Text1(6), "10");
    press.type(Text1(7), cfEnd);
    QCOMPARE(QString::fromStdString(hintAfterPress(press, turns, "0,5", former)), hint);
}

// l/D with the fewest digits, at least two, that leave it on its side of
// 0.5, 1.4 and 1.7, the limits of the coefficients and the colours. Turns of
// 1 mm on a 20 mm former.
void TestCoilHint::lengthToDiameterKeepsItsSide_data()
{
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("line");
    QTest::newRow("0,4993: not 0,5") << "9,986"
        << "Rövid tekercs: l/D = 0,499 (0,5 alatt), a rövid tekercs együtthatóival számolva.";
    QTest::newRow("0,5 itself") << "10"
        << "Hosszú tekercs: l/D = 0,5 (legalább 0,5), a hosszú tekercs együtthatóival számolva.";
    QTest::newRow("0,5005: two digits do") << "10,01"
        << "Hosszú tekercs: l/D = 0,5 (legalább 0,5), a hosszú tekercs együtthatóival számolva.";
    QTest::newRow("1,36: not 1,4") << "27,2"
        << "Hosszú tekercs: l/D = 1,36 (legalább 0,5), a hosszú tekercs együtthatóival számolva.";
    QTest::newRow("1,699: not 1,7 nor 1,70") << "33,98"
        << "Hosszú tekercs: l/D = 1,699 (legalább 0,5), a hosszú tekercs együtthatóival számolva.";
}

void TestCoilHint::lengthToDiameterKeepsItsSide()
{
    QFETCH(QString, turns);
    QFETCH(QString, line);
    Press press(",");
    const std::string hint = hintAfterPress(press, turns, "1", "20");
    QCOMPARE(QString::fromStdString(hint.substr(0, hint.find('\n'))), line);
}

VELUNKA_CORE_TEST_MAIN(TestCoilHint)
#include "test_coil_hint.moc"
