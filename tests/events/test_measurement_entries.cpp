// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window's entries without the window: the design's values
// filled in exactly from a press, the entries read under either decimal
// separator, every bad entry named while nothing is measured, the
// measurement kept as a record and shown again, the correction written into
// the main window's boxes.
#include "events/measurement_correction.h"
#include "events/measurement_entries.h"
#include "events/measurement_text.h"
#include "tests/separator_rows.h"
#include "tests/solve_fixture.h"
#include "numtext/number_text.h"
#include "tests/test_main.h"

#include <cmath>
#include <numbers>

using namespace velunka;
using velunka::test::Press;

Q_DECLARE_METATYPE(velunka::MeasureWay)
Q_DECLARE_METATYPE(velunka::MeasureEntry)
Q_DECLARE_METATYPE(velunka::Language)

namespace {

// The everyday coil press: 15 turns of 0.5 mm on 10 mm, cf 100 to 400 pF,
// with c1 = 47 pF switched in so that the network is no round number.
SolveReport coilPress(std::string_view separator)
{
    Press press(separator);
    press.type(Text1(0), "15");
    press.typeShown(Text1(1), "0,5");
    press.type(Text1(2), "10");
    press.type(Text1(6), "100");
    press.type(Text1(7), "400");
    press.form.setCheck(Check1, true);
    press.type(Text1(8), "47");
    press.form.setCheck(Check2, true);
    press.type(Text1(9), "330");
    return Solve(press.form, press.window, press.separator);
}

// The tank way's entries of a tank with a known L and C_stray: its two
// resonances at the network's ends.
MeasureEntries tankEntries(std::string_view separator, double inductance, double stray, double cA, double cB)
{
    const auto resonance = [&](double c) {
        return 1 / (2 * std::numbers::pi * std::sqrt(inductance * 1e-6 * (c + stray) * 1e-12)) / 1e6;  // MHz
    };
    MeasureEntries entries = DefaultMeasureEntries(separator);
    entries.way = MeasureWay::Tank;
    entries.text(MeasureEntry::FA) = ToDisplayText(resonance(cA), separator);
    entries.text(MeasureEntry::FB) = ToDisplayText(resonance(cB), separator);
    entries.text(MeasureEntry::NetworkStart) = ToDisplayText(cA, separator);
    entries.text(MeasureEntry::NetworkEnd) = ToDisplayText(cB, separator);
    return entries;
}

TouchstoneResult noSweep(const std::string&)
{
    return TouchstoneError{TouchstoneErrorKind::CannotOpen, 0, "no file", 0};
}

}  // namespace

class TestMeasurementEntries : public QObject {
    Q_OBJECT
private slots:
    void filledExactlyFromPress_data();
    void filledExactlyFromPress();
    void tankReadUnderEitherSeparator_data();
    void tankReadUnderEitherSeparator();
    void badEntriesAreNamed_data();
    void badEntriesAreNamed();
    void recordKeptAndShownAgain();
    void correctionWritten();
};

void TestMeasurementEntries::filledExactlyFromPress_data()
{
    test::addSeparatorColumn();
    test::addRowUnderEachSeparator("coil press with c1 and c2");
}

// The network's capacitance at cf's ends as computed, not as the boxes show
// it cut to tenths; the coil as the press read it; the former in mm.
void TestMeasurementEntries::filledExactlyFromPress()
{
    QFETCH(QString, separator);
    const std::string sep = separator.toStdString();
    const SolveReport report = coilPress(sep);
    const MeasureContext context = MeasureContextOf(report);
    QVERIFY(context.networkAtStart);
    MeasureEntries entries = DefaultMeasureEntries(sep);
    entries.text(MeasureEntry::FA) = "kept";
    FillFromPress(entries, context, sep);
    const double exact = NetworkCapacitance({true, true, false}, 100, 47, 330, 0);
    QCOMPARE(entries.text(MeasureEntry::NetworkStart), ToDisplayText(exact, sep));
    QVERIFY(entries.text(MeasureEntry::NetworkStart).size() > 6);  // 124,0740... not 124,1
    QCOMPARE(entries.text(MeasureEntry::Turns), std::string("15"));
    QCOMPARE(entries.text(MeasureEntry::Wire), ToDisplayText(0.5, sep));
    QCOMPARE(entries.text(MeasureEntry::Former), std::string("10"));
    QCOMPARE(entries.text(MeasureEntry::FA), std::string("kept"));
    // Read back, the entries give the press's context again.
    const MeasureContext back = ContextOfEntries(entries, context, sep);
    QCOMPARE(*back.networkAtStart, *context.networkAtStart);
    QCOMPARE(back.coil->formerDiameter, context.coil->formerDiameter);
    // A press without a coil empties the coil's entries.
    FillFromPress(entries, MeasureContext{}, sep);
    QCOMPARE(entries.text(MeasureEntry::Turns), std::string());
    QCOMPARE(entries.text(MeasureEntry::NetworkStart), std::string());
}

void TestMeasurementEntries::tankReadUnderEitherSeparator_data()
{
    test::addSeparatorColumn();
    QTest::addColumn<QString>("typedSeparator");
    test::addRowUnderEachSeparator("typed with a comma", QStringLiteral(","));
    test::addRowUnderEachSeparator("typed with a point", QStringLiteral("."));
}

// A tank of 4.7 µH with 12.5 pF of strays gives both back from its two
// resonances, whichever mark the values are typed with.
void TestMeasurementEntries::tankReadUnderEitherSeparator()
{
    QFETCH(QString, separator);
    QFETCH(QString, typedSeparator);
    const std::string sep = separator.toStdString();
    MeasureEntries entries = tankEntries(typedSeparator.toStdString(), 4.7, 12.5, 81.25, 412.75);
    const auto outcome = EvaluateEntries(entries, {}, sep, Language::Hungarian, noSweep);
    const Measurement* measurement = std::get_if<Measurement>(&outcome);
    QVERIFY2(measurement, std::get_if<MeasureProblem>(&outcome) ? std::get<MeasureProblem>(outcome).text.c_str() : "");
    QVERIFY(std::abs(*measurement->inductance / 4.7 - 1) < 1e-9);
    QVERIFY(std::abs(*measurement->strayCapacitance / 12.5 - 1) < 1e-9);
}

void TestMeasurementEntries::badEntriesAreNamed_data()
{
    QTest::addColumn<MeasureWay>("way");
    QTest::addColumn<MeasureEntry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Language>("language");
    const auto row = [](const char* name, MeasureWay way, MeasureEntry entry, const char* text, const char* reason,
                        Language language = Language::Hungarian) {
        QTest::newRow(name) << way << entry << QString::fromUtf8(text) << QString::fromUtf8(reason) << language;
    };
    using enum MeasureEntry;
    row("tank: f_a empty", MeasureWay::Tank, FA, "", "Hiányzik: f_a (cf elején) [MHz].");
    row("tank: f_b blanks", MeasureWay::Tank, FB, "  ", "Hiányzik: f_b (cf végén) [MHz].");
    row("tank: f_a no number", MeasureWay::Tank, FA, "7,1 MHz", "Nem szám: „7,1 MHz” (f_a (cf elején) [MHz]).");
    row("tank: f_a not above f_b", MeasureWay::Tank, FA, "3", "f_b");
    row("tank: C_a not below C_b", MeasureWay::Tank, NetworkStart, "500", "C_b");
    row("tank: a zero capacitance", MeasureWay::Tank, NetworkStart, "0", "C_a");
    row("tank: negative accuracy", MeasureWay::Tank, Accuracy, "-0,1", "Nem lehet negatív: Frekvenciák pontossága [%].");
    row("tank: the tolerance empty", MeasureWay::Tank, Tolerance, "", "Hiányzik: Kondenzátorok tűrése [%].");
    row("tank: a design value no number", MeasureWay::Tank, Turns, "15 menet", "Nem szám: „15 menet” (Menetszám (n)).");
    row("coil: C2 without f2", MeasureWay::Coil, C2, "400", "C2 és f2 együtt");
    row("lcr: the test frequency empty", MeasureWay::Lcr, FTest, "", "Hiányzik: Mérőfrekvencia [kHz].");
    row("sweep: no file", MeasureWay::SweepCoil, FA, "7", "Válassza ki a mérés Touchstone-fájlját (.s1p).");
    row("English: f_a no number", MeasureWay::Tank, FA, "7,1 MHz", "Not a number: “7,1 MHz” (f_a (cf at start) [MHz]).",
        Language::English);
    row("English: the tolerance empty", MeasureWay::Tank, Tolerance, "", "Missing: Capacitor tolerance [%].",
        Language::English);
    row("English: f_a not above f_b", MeasureWay::Tank, FA, "3", "f_b", Language::English);
}

// Each bad entry gives its reason and no measurement.
void TestMeasurementEntries::badEntriesAreNamed()
{
    QFETCH(MeasureWay, way);
    QFETCH(MeasureEntry, entry);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(Language, language);
    MeasureEntries entries = tankEntries(",", 4.7, 12.5, 81.25, 412.75);
    entries.text(MeasureEntry::C1) = "100";
    entries.text(MeasureEntry::F1) = "7";
    entries.text(MeasureEntry::LRead) = "4,7";
    entries.text(MeasureEntry::FTest) = "100";
    entries.way = way;
    entries.text(entry) = text.toStdString();
    const auto outcome = EvaluateEntries(entries, {}, ",", language, noSweep);
    const MeasureProblem* problem = std::get_if<MeasureProblem>(&outcome);
    QVERIFY(problem);
    QVERIFY2(QString::fromStdString(problem->text).contains(reason), problem->text.c_str());
}

// Kept with the design: the way, every entry as a number, the results by
// their listing names; shown again with the same values and results,
// under the other separator too.
void TestMeasurementEntries::recordKeptAndShownAgain()
{
    const MeasureEntries entries = tankEntries(",", 4.7, 12.5, 81.25, 412.75);
    const auto outcome = EvaluateEntries(entries, {}, ",", Language::Hungarian, noSweep);
    const Measurement& measurement = std::get<Measurement>(outcome);
    const MeasurementRecord record = RecordOf(entries, measurement, ",", "ignored for the tank");
    QCOMPARE(record.way, std::string("tank"));
    QCOMPARE(record.sweepFile, std::string());
    QCOMPARE(record.values.at("C_a_pF"), 81.25);
    QCOMPARE(record.values.at("accuracy_percent"), DefaultAccuracyPercent);
    QVERIFY(!record.values.contains("turns"));
    QCOMPARE(std::get<double>(record.results.at("L_eff_uH")), *measurement.inductance);

    const std::optional<RestoredMeasurement> restored = RestoreMeasurement(record, ".");
    QVERIFY(restored);
    QCOMPARE(restored->entries.way, MeasureWay::Tank);
    QCOMPARE(restored->entries.text(MeasureEntry::NetworkEnd), std::string("412.75"));
    QCOMPARE(restored->measurement.inductance, measurement.inductance);
    QCOMPARE(restored->measurement.strayCapacitance, measurement.strayCapacitance);
    QVERIFY(!restored->measurement.coilCorrection);  // the corrections follow the next press
    QCOMPARE(MeasuredListing(restored->measurement), MeasuredListing([&] {
                 Measurement listed;
                 for (const MeasuredField& field : MeasuredFields)
                     std::visit([&](auto member) { listed.*member = measurement.*member; }, field.member);
                 return listed;
             }()));

    MeasurementRecord unknown = record;
    unknown.way = "dip";
    QVERIFY(!RestoreMeasurement(unknown, ","));
}

// The coil's three boxes and the tank's network with the switches that
// make the next press compute it; each sentence names what it wrote.
void TestMeasurementEntries::correctionWritten()
{
    FormModel form;
    OnLoad(form, ",");
    form.setCheck(Check9, true);
    const std::string tank = WriteTankCorrection(form, 107, 82, 20, ",", Language::Hungarian);
    QCOMPARE(form.text(Text1(8)), std::string("107"));
    QCOMPARE(form.text(Text1(9)), std::string("82"));
    QCOMPARE(form.text(Text1(10)), std::string("20"));
    QCOMPARE(form.check(Check1) + form.check(Check2) + form.check(Check3), 3);
    QCOMPARE(form.check(Check9), 0);
    QVERIFY(tank.find("c1 = 107 pF, c2 = 82 pF, ct = 20 pF") != std::string::npos);

    const std::string coil = WriteCoilCorrection(form, 15.66, MeasureCoilGeometry{15, 0.5, 1.2}, ",", Language::Hungarian);
    QCOMPARE(form.text(Text1(0)), std::string("15,7"));
    QCOMPARE(form.text(Text1(1)), std::string("0,5"));
    QCOMPARE(form.text(Text1(2)), std::string("12"));
    QVERIFY(coil.find("menetszám 15,7") != std::string::npos);

    QVERIFY(!CoilCorrectionNeedsModeSwitch(form));
    OnModeSwitch(form);
    QVERIFY(CoilCorrectionNeedsModeSwitch(form));
}

VELUNKA_CORE_TEST_MAIN(TestMeasurementEntries)
#include "test_measurement_entries.moc"
