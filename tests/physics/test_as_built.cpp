// SPDX-License-Identifier: GPL-3.0-or-later
// The as-built values of whole presses: the coils of the coil stage's edge
// cases, the run of 15 turns with cf 100 to 400 pF, and the five bands'
// designs with cf 10 to 250 pF. The expected values are an independent
// computation of the same models: tests/physics/reference/as_built_reference.py,
// mpmath at 30 digits with its own elliptic integrals and Kelvin functions,
// sharing no code with the program, printed to 12 digits.
#include "events/events.h"
#include "physics/as_built.h"
#include "tests/solve_fixture.h"
#include "tests/test_main.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <map>

using namespace velunka;
using velunka::test::Press;

namespace {

// The reference and the library agree to 10⁻⁹: the reference is printed to
// 12 digits, and the Kelvin functions' asymptotic expansion is good to about
// 10⁻¹⁰ at x = 11, the skin-effect argument of 0,5 mm wire at 4 MHz.
constexpr double Tolerance = 1e-9;
// Counts and whole picofarads are compared exactly.
constexpr std::string_view ExactFields[] = {"turns", "proposed_c1_pF", "proposed_c2_pF"};

// The press as typed, numbers as they show under a decimal comma.
struct PressInput {
    bool inductanceGiven = false;
    QString text0{}, wire{}, former{};  // Text1(0), Text1(1), Text1(2)
    QString cfStart{}, cfEnd{};
    bool c1 = false, c2 = false, ct = false;
    QString c1Value{}, c2Value{}, ctValue{};
    int bandOption = 0;  // Check9 ticked with this option, or 0
};

}  // namespace

Q_DECLARE_METATYPE(PressInput)

namespace {

// c1 100, c2 200 and ct 10 ticked, cf 10 to 250 pF: the capacitor span
// stage's first edge case, a tank a ham would build.
PressInput coilPress(bool inductanceGiven, const QString& text0, const QString& wire, const QString& former)
{
    return {.inductanceGiven = inductanceGiven, .text0 = text0, .wire = wire, .former = former,
            .cfStart = "10", .cfEnd = "250", .c1 = true, .c2 = true, .ct = true,
            .c1Value = "100", .c2Value = "200", .ctValue = "10"};
}

PressInput bandPress(int option)
{
    return {.cfStart = "10", .cfEnd = "250", .bandOption = option};
}

SolveReport pressOnce(const PressInput& input, std::string_view separator)
{
    Press press(separator);
    if (input.inductanceGiven)
        OnModeSwitch(press.form);
    press.typeShown(Text1(0), input.text0);
    press.typeShown(Text1(1), input.wire);
    press.typeShown(Text1(2), input.former);
    press.type(Text1(6), input.cfStart);
    press.type(Text1(7), input.cfEnd);
    press.form.setCheck(Check1, input.c1);
    press.form.setCheck(Check2, input.c2);
    press.form.setCheck(Check3, input.ct);
    press.type(Text1(8), input.c1Value);
    press.type(Text1(9), input.c2Value);
    press.type(Text1(10), input.ctValue);
    press.form.setCheck(Check9, input.bandOption != 0);
    if (input.bandOption != 0)
        press.form.selectOption(input.bandOption);
    return OnSolve(press.form, press.window, press.separator);
}

// "name value name value ..." as the reference prints it; flags as 1 and 0.
std::map<std::string, double> parsed(const QString& pairs)
{
    std::map<std::string, double> values;
    const QStringList words = pairs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
        const QString& word = words[i + 1];
        values[words[i].toStdString()] = word == "yes" ? 1 : word == "no" ? 0 : word.toDouble();
    }
    return values;
}

std::optional<double> valueOf(const AsBuilt& values, const AsBuiltField& field)
{
    return std::visit(
        [&values](auto member) -> std::optional<double> {
            const auto& value = values.*member;
            return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
        },
        field.member);
}

bool isExact(const AsBuiltField& field)
{
    return std::holds_alternative<std::optional<bool> AsBuilt::*>(field.member)
           || std::ranges::find(ExactFields, field.name) != std::end(ExactFields);
}

// Why the values differ from the expected ones, or nothing.
QString mismatch(const AsBuilt& values, const std::map<std::string, double>& expected)
{
    for (const AsBuiltField& field : AsBuiltFields) {
        const std::optional<double> value = valueOf(values, field);
        const auto wanted = expected.find(std::string(field.name));
        const QString name = QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()));
        if (wanted == expected.end()) {
            if (value)
                return name + " is given, " + QString::number(*value, 'g', 17) + ", but does not apply";
            continue;
        }
        if (!value)
            return name + " is missing";
        const double tolerance = isExact(field) ? 0 : Tolerance * std::abs(wanted->second);
        if (std::abs(*value - wanted->second) > tolerance)
            return name + " is " + QString::number(*value, 'g', 17) + ", not " + QString::number(wanted->second, 'g', 17);
    }
    return {};
}

}  // namespace

class TestAsBuilt : public QObject {
    Q_OBJECT
private slots:
    void againstReference_data();
    void againstReference();
    void noValues_data();
    void noValues();
    void bandSpreadThatDidNotRunLeavesTheCoil();
    void endWithoutCapacitanceIsLeftOut();
    void notFiniteIsLeftOut();
    void listing();
    void selfResonanceWarning_data();
    void selfResonanceWarning();
};

void TestAsBuilt::againstReference_data()
{
    QTest::addColumn<PressInput>("input");
    QTest::addColumn<QString>("expected");
    // The coil stage's edge cases: searched turns first.
    QTest::newRow("wanted 10 uH: 23 turns of 0.5 mm on 20 mm") << coilPress(true, "10", "0,5", "20")
        << "turns 23.0 L_dc_uH 10.3046866256 L_rf_uH 10.2306235788 R_dc_ohm 0.130066104 C_self_pF 1.03249203712 "
           "SRF_MHz 48.9695060451 f_low_MHz 4.23106594206 f_high_MHz 5.49492201235 R_ac_low_ohm 3.11687320739 "
           "R_ac_high_ohm 3.52350706844 Q_low 87.25948234 Q_high 100.246301809 srf_warning no";
    QTest::newRow("wanted 1 uH, searched again short: 4 turns of 0.5 mm on 30 mm") << coilPress(true, "1", "0,5", "30")
        << "turns 4.0 L_dc_uH 1.05007489178 L_rf_uH 1.03091117659 R_dc_ohm 0.033654432 C_self_pF 3.48239030405 "
           "SRF_MHz 83.9983557929 f_low_MHz 13.2122691031 f_high_MHz 17.0572627995 R_ac_low_ohm 1.28557445138 "
           "R_ac_high_ohm 1.4542559642 Q_low 66.5704195601 Q_high 75.9748066369 srf_warning no";
    QTest::newRow("wanted below one turn: 1 turn of 0.5 mm on 10 mm") << coilPress(true, "0,01", "0,5", "10")
        << "turns 1.0 L_dc_uH 0.0222679540606 L_rf_uH 0.0206186179174 R_dc_ohm 0.002896488 C_self_pF 1.38879020952 "
           "SRF_MHz 940.528658089 f_low_MHz 94.1266022327 f_high_MHz 122.135335764 R_ac_low_ohm 0.287928688721 "
           "R_ac_high_ohm 0.327432996374 Q_low 42.3513112966 Q_high 48.3234916972 srf_warning no";
    // The whole run of 15 turns, cf 100 to 400 pF and nothing ticked.
    PressInput run = coilPress(false, "15", "0,5", "10");
    run.cfStart = "100";
    run.cfEnd = "400";
    run.c1 = run.c2 = run.ct = false;
    QTest::newRow("15 turns of 0.5 mm on 10 mm, cf 100 to 400 pF") << run
        << "turns 15.0 L_dc_uH 1.9127411077 L_rf_uH 1.88800106556 R_dc_ohm 0.04344732 C_self_pF 0.503891723702 "
           "SRF_MHz 163.173790218 f_low_MHz 5.78782836483 f_high_MHz 11.553872606 R_ac_low_ohm 1.21228967254 "
           "R_ac_high_ohm 1.68500808952 Q_low 56.6358394352 Q_high 81.340659237 srf_warning no";
    QTest::newRow("10 turns of 1 mm on 20 mm, on the long-coil boundary") << coilPress(false, "10", "1", "20")
        << "turns 10.0 L_dc_uH 2.12725491052 L_rf_uH 2.09426818765 R_dc_ohm 0.01448244 C_self_pF 1.10226106151 "
           "SRF_MHz 104.751861862 f_low_MHz 9.34921581678 f_high_MHz 12.1398063512 R_ac_low_ohm 0.97706131372 "
           "R_ac_high_ohm 1.11040123406 Q_low 125.911538714 Q_high 143.861302315 srf_warning no";
    QTest::newRow("30 turns of 1 mm on 20 mm, purple") << coilPress(false, "30", "1", "20")
        << "turns 30.0 L_dc_uH 9.59292303173 L_rf_uH 9.49396286314 R_dc_ohm 0.04344732 C_self_pF 0.980186235045 "
           "SRF_MHz 52.1725504497 f_low_MHz 4.39297995099 f_high_MHz 5.70594233492 R_ac_low_ohm 1.75265723343 "
           "R_ac_high_ohm 1.98966575876 Q_low 149.516674338 Q_high 171.070312707 srf_warning no";
    QTest::newRow("34 turns of 1 mm on 20 mm, dark red") << coilPress(false, "34", "1", "20")
        << "turns 34.0 L_dc_uH 11.2054545792 L_rf_uH 11.0932997214 R_dc_ohm 0.049240296 C_self_pF 0.996448275612 "
           "SRF_MHz 47.8698843393 f_low_MHz 4.06375083256 f_high_MHz 5.27810082259 R_ac_low_ohm 1.80569574967 "
           "R_ac_high_ohm 2.0495136213 Q_low 156.863937094 Q_high 179.501254542 srf_warning no";
    QTest::newRow("40 turns of 1 mm on 20 mm, dark red") << coilPress(false, "40", "1", "20")
        << "turns 40.0 L_dc_uH 13.6517484155 L_rf_uH 13.519801524 R_dc_ohm 0.05792976 C_self_pF 1.02923053075 "
           "SRF_MHz 42.665677212 f_low_MHz 3.68061854162 f_high_MHz 4.78008990396 R_ac_low_ohm 1.84480953098 "
           "R_ac_high_ohm 2.09338784683 Q_low 169.48039219 Q_high 193.970886551 srf_warning no";
    QTest::newRow("5 turns of 0.5 mm on 30 mm, short") << coilPress(false, "5", "0,5", "30")
        << "turns 5.0 L_dc_uH 1.5504564459 L_rf_uH 1.52650180192 R_dc_ohm 0.04206804 C_self_pF 3.14851184268 "
           "SRF_MHz 72.5970219204 f_low_MHz 10.8706389213 f_high_MHz 14.0453158393 R_ac_low_ohm 1.46629304223 "
           "R_ac_high_ohm 1.65855836568 Q_low 71.1068575816 Q_high 81.2227968673 srf_warning no";
    QTest::newRow("10,5 turns of 0.5 mm on 10 mm") << coilPress(false, "10,5", "0,5", "10")
        << "turns 10.5 L_dc_uH 1.14361083609 L_rf_uH 1.12629280658 R_dc_ohm 0.030413124 C_self_pF 0.544044544933 "
           "SRF_MHz 203.318663594 f_low_MHz 12.7744861564 f_high_MHz 16.6105598614 R_ac_low_ohm 1.22184070124 "
           "R_ac_high_ohm 1.38684628256 Q_low 73.9877858265 Q_high 84.7592534138 srf_warning no";
    // The five bands' designs with cf 10 to 250 pF; the reference builds them
    // from what the window shows: 21,36 µH, 152 and 99 pF for 80 m and so on.
    QTest::newRow("80 m: covered, and by the proposal") << bandPress(1)
        << "band_f_low_MHz 3.45338681262 band_f_high_MHz 3.81573811139 band_covered yes proposed_c1_pF 173.0 "
           "proposed_c2_pF 94.0 proposed_f_low_MHz 3.49814049288 proposed_f_high_MHz 3.80053787029 proposed_covered yes";
    QTest::newRow("40 m: covered, and by the proposal") << bandPress(2)
        << "band_f_low_MHz 6.97635470639 band_f_high_MHz 7.13484078388 band_covered yes proposed_c1_pF 177.0 "
           "proposed_c2_pF 23.0 proposed_f_low_MHz 6.9698013978 proposed_f_high_MHz 7.10053169968 proposed_covered yes";
    QTest::newRow("20 m: short of 14,35 MHz; the proposal covers it") << bandPress(3)
        << "band_f_low_MHz 13.7886285878 band_f_high_MHz 14.3184247578 band_covered no proposed_c1_pF 16.0 "
           "proposed_c2_pF 7.0 proposed_f_low_MHz 13.7891636129 proposed_f_high_MHz 14.3575233183 proposed_covered yes";
    QTest::newRow("15 m: short of 21 MHz; the proposal covers it") << bandPress(4)
        << "band_f_low_MHz 21.0270555191 band_f_high_MHz 21.7357693426 band_covered no proposed_c1_pF 28.0 "
           "proposed_c2_pF 9.0 proposed_f_low_MHz 20.3020253451 proposed_f_high_MHz 21.4606141888 proposed_covered yes";
    QTest::newRow("10 m: not covered; the closest proposal leaves c1 out") << bandPress(5)
        << "band_f_low_MHz 28.0912812836 band_f_high_MHz 28.9492273436 band_covered no proposed_c1_pF 0.0 "
           "proposed_c2_pF 3.0 proposed_f_low_MHz 28.0924970494 proposed_f_high_MHz 29.3276646781 proposed_covered no";
}

// The same under both decimal separators: the coil, the network and the
// design read back the same.
void TestAsBuilt::againstReference()
{
    QFETCH(PressInput, input);
    QFETCH(QString, expected);
    for (const char* separator : test::Separators) {
        const QString wrong = mismatch(AsBuiltOf(pressOnce(input, separator)), parsed(expected));
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("under \"%1\": %2").arg(separator, wrong)));
    }
}

void TestAsBuilt::noValues_data()
{
    QTest::addColumn<PressInput>("input");
    QTest::newRow("empty former") << coilPress(false, "15", "0,5", "");
    QTest::newRow("negative turns and wire") << coilPress(false, "-15", "-0,5", "10");
    QTest::newRow("wanted inductance beyond the search") << coilPress(true, "1E+300", "0,5", "10");
    PressInput message = coilPress(false, "15", "0,5", "10");
    message.cfStart = message.cfEnd = "100";
    message.bandOption = 1;
    QTest::newRow("band-spread message after a coil: its boxes were emptied") << message;
}

void TestAsBuilt::noValues()
{
    QFETCH(PressInput, input);
    const QString wrong = mismatch(AsBuiltOf(pressOnce(input, ",")), {});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Check9 ticked with cf start empty: the band-spread stage does not run, and
// the coil it would have emptied is described.
void TestAsBuilt::bandSpreadThatDidNotRunLeavesTheCoil()
{
    PressInput input = coilPress(false, "15", "0,5", "10");
    input.cfStart = "";
    input.bandOption = 1;
    const AsBuilt values = AsBuiltOf(pressOnce(input, ","));
    QVERIFY(values.turns == 15.0);
    QVERIFY(!values.bandFLow && !values.bandCovered);
}

// cf start empty and nothing ticked: the network is 0 at cf's start, so the
// top of the range and all that hangs on it are left out; the bottom stays.
void TestAsBuilt::endWithoutCapacitanceIsLeftOut()
{
    PressInput input = coilPress(false, "15", "0,5", "10");
    input.cfStart = "";
    input.c1 = input.c2 = input.ct = false;
    const AsBuilt values = AsBuiltOf(pressOnce(input, ","));
    QVERIFY(values.fLow && values.resistanceAcLow && values.qLow);
    QVERIFY(!values.fHigh && !values.resistanceAcHigh && !values.qHigh && !values.srfWarning);
}

// A coil far beyond any that can be wound: n² overflows the current sheet.
void TestAsBuilt::notFiniteIsLeftOut()
{
    SolveReport report;
    report.coil = CoilReport{.turns = 1e300, .wireDiameter = 0.5, .formerDiameter = 1};
    report.network.cf = {10, 250};
    const AsBuilt values = AsBuiltOf(report);
    QVERIFY(values.turns == 1e300);
    QVERIFY(!values.inductanceDc && !values.inductanceRf && !values.fLow && !values.qHigh);
    const std::string listing = AsBuiltListing(values);
    QVERIFY(listing.find("inf") == std::string::npos && listing.find("nan") == std::string::npos);
}

// The scenario driver's lines, under whatever locale the test runs in: the
// run of 15 turns, and a press after "Törlés" (no values at all).
void TestAsBuilt::listing()
{
    PressInput run = coilPress(false, "15", "0,5", "10");
    run.cfStart = "100";
    run.cfEnd = "400";
    run.c1 = run.c2 = run.ct = false;
    QCOMPARE(QString::fromStdString(AsBuiltListing(AsBuiltOf(pressOnce(run, ",")))),
             QString("turns\t15\nL_dc_uH\t1.91274111\nL_rf_uH\t1.88800107\nR_dc_ohm\t0.04344732\n"
                     "C_self_pF\t0.503891724\nSRF_MHz\t163.17379\nf_low_MHz\t5.78782836\nf_high_MHz\t11.5538726\n"
                     "R_ac_low_ohm\t1.21228967\nR_ac_high_ohm\t1.68500809\nQ_low\t56.6358394\nQ_high\t81.3406592\n"
                     "srf_warning\tno\nband_f_low_MHz\t\nband_f_high_MHz\t\nband_covered\t\nproposed_c1_pF\t\n"
                     "proposed_c2_pF\t\nproposed_f_low_MHz\t\nproposed_f_high_MHz\t\nproposed_covered\t\n"));
    std::string empty;
    for (const AsBuiltField& field : AsBuiltFields)
        empty.append(field.name).append("\t\n");
    QCOMPARE(AsBuiltListing(AsBuiltOf(SolveReport{})), empty);
}

// The warning starts at a third of the self-resonance: 100 turns of 0,1 mm
// on 30 mm (1,76 pF of its own), its top tuned by cf start. The rows lie on
// either side of a third, the first one below half, where a warning from
// half the self-resonance on would stay silent.
void TestAsBuilt::selfResonanceWarning_data()
{
    QTest::addColumn<QString>("cfStart");
    QTest::addColumn<double>("shareAbove");  // of the self-resonance, that fHigh lies above
    QTest::addColumn<double>("shareBelow");  // and below
    QTest::addColumn<bool>("warns");
    QTest::newRow("between a third and a half") << "9" << 1.0 / 3 << 0.5 << true;
    QTest::newRow("below a third") << "20" << 0.25 << 1.0 / 3 << false;
}

void TestAsBuilt::selfResonanceWarning()
{
    QFETCH(QString, cfStart);
    QFETCH(double, shareAbove);
    QFETCH(double, shareBelow);
    QFETCH(bool, warns);
    const PressInput input{.text0 = "100", .wire = "0,1", .former = "30", .cfStart = cfStart, .cfEnd = "100"};
    const AsBuilt values = AsBuiltOf(pressOnce(input, ","));
    QVERIFY(values.fHigh && values.selfResonance && values.srfWarning);
    const double share = *values.fHigh / *values.selfResonance;
    QVERIFY2(share > shareAbove && share < shareBelow, qPrintable(QString::number(share)));
    QCOMPARE(*values.srfWarning, warns);
}

VELUNKA_CORE_TEST_MAIN(TestAsBuilt)
#include "test_as_built.moc"
