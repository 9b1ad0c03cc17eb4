// SPDX-License-Identifier: GPL-3.0-or-later
// The as-built lines of the tooltips and the copy after a press: which lines
// each box tells, their wording and their numbers in the regional format;
// and the tuning curve for its window. The values behind them are checked
// in tests/physics/test_as_built.cpp.
#include "events/as_built_curve.h"
#include "events/as_built_hint.h"
#include "events/events.h"
#include "tests/solve_fixture.h"
#include "physics/as_built.h"
#include "tests/test_main.h"

using namespace velunka;
using velunka::test::BandDesignRun;
using velunka::test::CoilRun;
using velunka::test::Press;

namespace {

// Decodes the UTF-8 text that the hint functions return, so that µ, Ω and the en dash compare as
// characters and a failed comparison prints both texts readably.
QString q(const std::string& text) { return QString::fromStdString(text); }

// The lines of the run of 15 turns, "_" for the decimal separator.
QString withSeparator(QString text, const QString& separator)
{
    // `text` is a copy, so the shared constants keep their placeholders. Every underscore is
    // replaced, which means the wording itself must not contain one.
    return text.replace('_', separator);
}

// The first line is a heading that copy() cuts off, so it has to stay a single line. There is no
// line feed at the end; callers add their own. The numbers hang together: Q is the reactance over
// the RF resistance, so at 11.55 MHz 2π · 11.55 · 1.89 ≈ 137 Ω, and 137 / 1.69 ≈ 81.
const QString CoilLines =
    "A tekercs megépítve (fizikai modell):\n"
    "Induktivitás rádiófrekvencián: 1_89 µH (egyenáramon 1_91 µH).\n"
    "Ellenállás egyenáramon: 0_0434 Ω (rézhuzal, 20 °C).\n"
    "Ellenállás rádiófrekvencián (bőrhatás és közelségi hatás): 1_69 Ω 11_55 MHz-en, 1_21 Ω 5_788 MHz-en.\n"
    "Jósági tényező: Q = 81 (11_55 MHz) és 57 (5_788 MHz).\n"
    "Saját kapacitás: 0_504 pF, saját rezonancia: 163_2 MHz.";
// Same numbers in the same order as the Hungarian lines. A change in the model's results has to be
// entered in both constants.
const QString EnglishCoilLines =
    "The coil as built (physical model):\n"
    "Inductance at RF: 1_89 µH (at DC 1_91 µH).\n"
    "Resistance at DC: 0_0434 Ω (copper wire, 20 °C).\n"
    "Resistance at RF (skin and proximity effect): 1_69 Ω at 11_55 MHz, 1_21 Ω at 5_788 MHz.\n"
    "Quality factor: Q = 81 (11_55 MHz) and 57 (5_788 MHz).\n"
    "Self-capacitance: 0_504 pF, self-resonance: 163_2 MHz.";
// The self-capacitance adds to cf at both ends. With cf from 100 to 400 pF the shown span has a
// ratio of √(400 / 100) = 2, while the real one has √(400.504 / 100.504) ≈ 1.996. The deviations
// come from unrounded frequencies: the printed 11.64 / 11.55 would give 0.8%, not 0.7%.
const QString RangeLines =
    "Valós hangolási tartomány a tekercs 0_504 pF saját kapacitásával: 5_788 – 11_55 MHz.\n"
    "Kiírt tartomány: 5_82 – 11_64 MHz, eltérése a valóstól alul +0_6%, felül +0_7%.";

constexpr Language hu = Language::Hungarian;
constexpr Language en = Language::English;

}  // namespace

// Lets Qt store the enum in a QVariant, which the `language` columns and QFETCH rely on. The macro
// specialises a Qt template, so it stands at global scope with the qualified name, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(velunka::Language)

class TestAsBuiltHint : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by name: `coilTooltip_data` fills the rows and
    // `coilTooltip` runs once for each of them. Renaming one without the other breaks the pair.
    void coilTooltip_data();
    void coilTooltip();
    void selfResonanceWarning();
    void tuningRange_data();
    void tuningRange();
    void band_data();
    void band();
    void copy();
    void tuningCurve();
    void noTuningCurve();
};

void TestAsBuiltHint::coilTooltip_data()
{
    // The column names and types must match the QFETCH calls in the test, and each row must stream
    // its values in this order; a mismatch shows up at run time, not when compiling.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("tooltip");
    // The tooltip is the accuracy hint, a blank line, then the as-built lines.
    QTest::newRow("decimal comma") << "," << hu
        << "Hosszú tekercs: l/D = 0,75 (legalább 0,5), a hosszú tekercs együtthatóival számolva.\n"
           "Fizikai becslés 15 menetre: 1,91 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A számított 1,87 µH ennél 2,2%-kal kisebb.\n\n" + withSeparator(CoilLines, ",");
    // The separator changes more than the punctuation here: the computed inductance is 1.875
    // instead of 1.87, so the deviation from the estimate falls from 2.2% to 2%. The as-built
    // lines keep the same numbers under both separators.
    QTest::newRow("decimal point") << "." << hu
        << "Hosszú tekercs: l/D = 0.75 (legalább 0.5), a hosszú tekercs együtthatóival számolva.\n"
           "Fizikai becslés 15 menetre: 1.91 µH (Nagaoka-képlet Rosa-féle huzalkorrekcióval).\n"
           "A számított 1.875 µH ennél 2%-kal kisebb.\n\n" + withSeparator(CoilLines, ".");
    // Language and separator are independent: English wording still carries decimal commas when
    // the regional format has them.
    QTest::newRow("English, decimal comma") << "," << en
        << "Long coil: l/D = 0,75 (at least 0,5), computed with the long-coil coefficients.\n"
           "Physical estimate for 15 turns: 1,91 µH (Nagaoka's formula with Rosa's wire correction).\n"
           "The computed 1,87 µH is 2,2% smaller.\n\n" + withSeparator(EnglishCoilLines, ",");
}

void TestAsBuiltHint::coilTooltip()
{
    QFETCH(QString, separator);
    QFETCH(Language, language);
    QFETCH(QString, tooltip);
    Press press(separator.toStdString());
    QCOMPARE(q(CoilTooltip(CoilRun(press), language, press.separator)), tooltip);
}

// 100 turns of 0,1 mm on 30 mm with cf 1 to 10 pF: 1,76 pF of its own
// against 1 pF of cf, so the tank's top (4,905 MHz) lies above a third of
// the self-resonance (6,141 MHz).
void TestAsBuiltHint::selfResonanceWarning()
{
    Press press(",");
    // These texts replace the fixture's usual coil, so the press below goes through onSolve()
    // directly and not through CoilRun.
    press.typeCoil("100", "0,1", "30");
    press.typeCf("1", "10");
    const SolveReport report = press.onSolve();
    const QString tooltip = q(CoilTooltip(report, hu, ","));
    QVERIFY2(tooltip.endsWith("Saját kapacitás: 1,76 pF, saját rezonancia: 6,141 MHz.\n"
                              "Figyelem: a felső frekvencia (4,905 MHz) a saját rezonancia harmadánál nagyobb, "
                              "itt a tekercs már nem tiszta induktivitás."),
             qPrintable(tooltip));
    // The same report is told again in another language and with another separator, without a new
    // press: the report holds numbers, and they become text here.
    const QString english = q(CoilTooltip(report, en, "."));
    QVERIFY2(english.endsWith("Self-capacitance: 1.76 pF, self-resonance: 6.141 MHz.\n"
                              "Warning: the upper frequency (4.905 MHz) is above a third of the self-resonance; "
                              "there the coil is no longer a pure inductance."),
             qPrintable(english));
    // Counter-example on the same form: the 15-turn coil resonates at 163.2 MHz, a third of which
    // is 54.4 MHz, far above its top of 11.55 MHz, so no warning appears.
    QVERIFY(!q(CoilTooltip(CoilRun(press), hu, ",")).contains("Figyelem"));
}

// The low end of the range belongs to the end value of cf and the top to its start value, so one
// can be missing without the other. An empty start with 400 pF at the end still gives 5.788 MHz,
// with "?" for the top.
void TestAsBuiltHint::tuningRange_data()
{
    QTest::addColumn<QString>("cfStart");
    QTest::addColumn<QString>("cfEnd");
    QTest::addColumn<bool>("bandSpreadTicked");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("the real range beside the span shown") << "100" << "400" << false << hu << withSeparator(RangeLines, ",");
    QTest::newRow("English, the real range beside the span shown") << "100" << "400" << false << en
        << "Real tuning range with the coil's 0,504 pF self-capacitance: 5,788 – 11,55 MHz.\n"
           "Range shown: 5,82 – 11,64 MHz, off the real one by +0,6% at the low end, +0,7% at the high end.";
    // cf start 0: no top to the range; Check9 keeps the frequency stage
    // from writing, and the band-spread stage does not run.
    QTest::newRow("no top, no span shown") << "" << "400" << true << hu
        << "Valós hangolási tartomány a tekercs 0,504 pF saját kapacitásával: 5,788 – ? MHz.";
    // With neither end available, one sentence replaces the whole range, and the self-capacitance
    // is not mentioned.
    QTest::newRow("no capacitance at either end") << "" << "" << false << hu
        << "A valós hangolási tartomány nem számítható: a kondenzátorhálózat kapacitása nem pozitív.";
}

void TestAsBuiltHint::tuningRange()
{
    QFETCH(QString, cfStart);
    QFETCH(QString, cfEnd);
    QFETCH(bool, bandSpreadTicked);
    QFETCH(Language, language);
    QFETCH(QString, tooltip);
    Press press(",");
    // The box has to be set before CoilRun, which makes the press and returns its report.
    press.form.setCheck(Check9, bandSpreadTicked);
    QCOMPARE(q(TuningRangeTooltip(CoilRun(press, cfStart, cfEnd), language, ",")), tooltip);
}

// After a design, Text1(8), Text1(9), Text3 and Text4 tell the same.
void TestAsBuiltHint::band_data()
{
    // The option picks the band of the design; in these rows 1 is 80 m, 3 is 20 m, 4 is 15 m and 5
    // is 10 m.
    QTest::addColumn<int>("option");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("tooltip");
    // Covered means that both limits lie inside the real range: 3.453 is below 3.5 and 3.816 is
    // above 3.8. No proposal line follows then.
    QTest::newRow("80 m: covered") << 1 << hu
        << "A kiírt értékekkel (21,36 µH, c1 = 152 pF, c2 = 99 pF, ct = 20 pF) a cf kezdőkapacitásával együtt "
           "megépített kör lefedi a sávot (3,5 – 3,8 MHz): 3,453 – 3,816 MHz.";
    // The top falls short, 14.32 against 14.35 MHz. Taking c1 from 18 to 16 pF lifts it to 14.36
    // MHz, while the low end still prints as 13.79 MHz.
    QTest::newRow("20 m: not covered; the proposal covers it") << 3 << hu
        << "Figyelem: a kiírt értékekkel (7,92 µH, c1 = 18 pF, c2 = 7 pF, ct = 10 pF) a cf kezdőkapacitásával együtt "
           "megépített kör nem fedi le a sávot (14 – 14,35 MHz): 13,79 – 14,32 MHz.\n"
           "Javaslat: c1 = 16 pF, c2 = 7 pF; így 13,79 – 14,36 MHz, ez lefedi a sávot.";
    // Here the low end misses, 21.03 against 21 MHz. The proposal lowers it to 20.3 MHz and its
    // top, 21.46 MHz, just clears 21.45 MHz.
    QTest::newRow("15 m: not covered; the proposal covers it") << 4 << hu
        << "Figyelem: a kiírt értékekkel (4,48 µH, c1 = 44 pF, c2 = 8 pF, ct = 5 pF) a cf kezdőkapacitásával együtt "
           "megépített kör nem fedi le a sávot (21 – 21,45 MHz): 21,03 – 21,74 MHz.\n"
           "Javaslat: c1 = 28 pF, c2 = 9 pF; így 20,3 – 21,46 MHz, ez lefedi a sávot.";
    // The nearest leaves c1 out, and only a trimmer other than 5 pF would do.
    QTest::newRow("10 m: not covered, nor by the proposal, for the trimmer") << 5 << hu
        << "Figyelem: a kiírt értékekkel (4,03 µH, c1 = 5 pF, c2 = 3 pF, ct = 5 pF) a cf kezdőkapacitásával együtt "
           "megépített kör nem fedi le a sávot (28 – 29,7 MHz): 28,09 – 28,95 MHz.\n"
           "Javaslat: c1 elhagyva, c2 = 3 pF; így 28,09 – 29,33 MHz, ez sem fedi le teljesen a sávot, "
           "de egész pF-okkal ez jár a legközelebb. A ct = 5 pF-os trimmerrel nem fedhető le, más trimmerértékkel igen.";
    QTest::newRow("English, 80 m: covered") << 1 << en
        << "Built with the values shown (21,36 µH, c1 = 152 pF, c2 = 99 pF, ct = 20 pF) and cf's start capacitance, "
           "the tank covers the band (3,5 – 3,8 MHz): 3,453 – 3,816 MHz.";
    QTest::newRow("English, 20 m: the proposal covers it") << 3 << en
        << "Warning: built with the values shown (7,92 µH, c1 = 18 pF, c2 = 7 pF, ct = 10 pF) and cf's start "
           "capacitance, the tank does not cover the band (14 – 14,35 MHz): 13,79 – 14,32 MHz.\n"
           "Proposal: c1 = 16 pF, c2 = 7 pF; this gives 13,79 – 14,36 MHz, which covers the band.";
    // Both ends miss: 28.09 is above 28 and 28.95 is below 29.7. Without c1 the top rises to 29.33
    // MHz, still too low, so the text adds the sentence about the trimmer.
    QTest::newRow("English, 10 m: for the trimmer") << 5 << en
        << "Warning: built with the values shown (4,03 µH, c1 = 5 pF, c2 = 3 pF, ct = 5 pF) and cf's start "
           "capacitance, the tank does not cover the band (28 – 29,7 MHz): 28,09 – 28,95 MHz.\n"
           "Proposal: c1 left out, c2 = 3 pF; this gives 28,09 – 29,33 MHz, which does not fully cover the band "
           "either, but comes closest with whole pF values. The trimmer ct = 5 pF cannot cover it, another trimmer "
           "value can.";
}

void TestAsBuiltHint::band()
{
    QFETCH(int, option);
    QFETCH(Language, language);
    QFETCH(QString, tooltip);
    Press press(",");
    const SolveReport report = BandDesignRun(press, option);
    QCOMPARE(q(BandCapacitorTooltip(report, language, ",")), tooltip);
    QCOMPARE(q(TuningRangeTooltip(report, language, ",")), tooltip);
}

// Under a heading of its own, every line ending in a line feed; nothing
// after a press without as-built values, nor before any press.
void TestAsBuiltHint::copy()
{
    Press press(",");
    // section('\n', 1) drops the heading of the tooltip, since the copy brings its own. The
    // comparison is exact, so it also shows that the accuracy hint is not part of the copy.
    QCOMPARE(q(AsBuiltCopyText(CoilRun(press), hu, ",")), "Megépítve (fizikai modell):\n"
                 + withSeparator(CoilLines.section('\n', 1) + "\n" + RangeLines, ",") + "\n");
    QVERIFY(q(AsBuiltCopyText(CoilRun(press), en, ",")).startsWith("As built (physical model):\nInductance at RF:"));
    Press noCoil(",");
    // An emptied former leaves the coil stage without a coil, so this press yields a report with
    // no as-built values.
    noCoil.typeShown(Text1(2), "");
    QVERIFY(AsBuiltCopyText(noCoil.onSolve(), hu, ",").empty());
    QVERIFY(AsBuiltCopyText(SolveReport{}, hu, ",").empty());
    // A coil press designs no band capacitors, so their box has nothing to tell, although the same
    // report does fill the tuning range box.
    QVERIFY(BandCapacitorTooltip(CoilRun(press), hu, ",").empty());
}

// Its ends are the as-built range, its frequencies fall as cf grows, and a
// design's curve carries the band's limits and the design's edges.
void TestAsBuiltHint::tuningCurve()
{
    Press press(",");
    const SolveReport report = BandDesignRun(press, 3);
    const TuningCurve curve = BuiltTuningCurve(report);
    // QCOMPARE leaves the test on failure, so front() and back() below are not reached with a
    // wrong number of points.
    QCOMPARE(curve.points.size(), std::size_t{TuningCurvePoints});
    const AsBuilt values = AsBuiltOf(report);
    // Exact equality is intended: the end points must carry the very values of AsBuiltOf, at
    // exactly 10 and 250 pF. A cf summed up in rounded steps could miss them in the last bits.
    QVERIFY(curve.points.front().cf == 10 && curve.points.front().frequency == *values.bandFHigh);
    QVERIFY(curve.points.back().cf == 250 && curve.points.back().frequency == *values.bandFLow);
    for (std::size_t i = 1; i < curve.points.size(); ++i)
        QVERIFY(curve.points[i].frequency < curve.points[i - 1].frequency);
    QVERIFY(curve.band && curve.band->low == 14.0 && curve.band->high == 14.35);
    // Three spans must not be mixed up: the band is 14 to 14.35 MHz, the design aimed at 13.75 to
    // 14.6 MHz, and the curve itself runs over the as-built range, about 13.79 to 14.32 MHz.
    QVERIFY(curve.edges && curve.edges->low == 13.75 && curve.edges->high == 14.6);
    QCOMPARE(curve.emptyReason, NoCurve::None);
    Press coil(",");
    const TuningCurve coilCurve = BuiltTuningCurve(CoilRun(coil));
    // After a coil press the low end is in `fLow`, not in `bandFLow`. The second CoilRun repeats
    // the press, so the equality also needs equal input to give bit-equal results.
    QVERIFY(coilCurve.points.back().frequency == *AsBuiltOf(CoilRun(coil)).fLow);
    QVERIFY(!coilCurve.band && !coilCurve.edges);
}

void TestAsBuiltHint::noTuningCurve()
{
    Press press(",");
    // The coil itself is built here; the curve is empty because both ends of cf are. The reason
    // differs from that of a report without any press, so the window can tell the two cases apart.
    const TuningCurve noNetwork = BuiltTuningCurve(CoilRun(press, "", ""));
    QVERIFY(noNetwork.points.empty());
    QCOMPARE(noNetwork.emptyReason, NoCurve::NoCapacitance);
    const TuningCurve nothing = BuiltTuningCurve(SolveReport{});
    QVERIFY(nothing.points.empty());
    QCOMPARE(nothing.emptyReason, NoCurve::NothingBuilt);
}

// The class is declared in a .cpp, so its meta-object code comes from the .moc included below,
// which has to follow the class definition.
VELUNKA_CORE_TEST_MAIN(TestAsBuiltHint)
#include "test_as_built_hint.moc"
