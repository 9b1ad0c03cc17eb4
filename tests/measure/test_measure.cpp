// SPDX-License-Identifier: GPL-3.0-or-later
// The ways of measuring and what follows from them: the tank's two
// resonances solved exactly, the coil's corrected turns, the corrected tank
// and its c1 and c2, the LCR meter's reading, the sweeps of a tank, and the
// refusals of bad entries.
#include "events/events.h"
#include "measure/measure.h"
#include "model/bands.h"
#include "physics/band_coverage.h"
#include "physics/coil_estimate.h"
#include "physics/resonance.h"
#include "physics/tank.h"
#include "tests/measure/sweep_generator.h"
#include "tests/solve_fixture.h"
#include "tests/test_main.h"

#include <cmath>
#include <functional>
#include <random>

using namespace velunka;
using velunka::test::Press;

using Measuring = std::function<MeasureOutcome()>;
Q_DECLARE_METATYPE(Measuring)
Q_DECLARE_METATYPE(velunka::MeasureErrorKind)
Q_DECLARE_METATYPE(velunka::Language)

namespace {

double relativeError(double measured, double known)
{
    return std::abs(measured - known) / std::abs(known);
}

Measurement measurementOf(const MeasureOutcome& outcome)
{
    if (const auto* error = std::get_if<MeasureError>(&outcome))
        qFatal("refused: %s", MeasureErrorText(*error, ",", Language::Hungarian).c_str());
    return std::get<Measurement>(outcome);
}

// 30 turns of 1 mm wire on a 25 mm former, across c1 100, c2 200 and ct 10
// with cf from 10 to 250 pF: a press that describes a coil.
SolveReport coilPress()
{
    Press press(",");
    press.typeCoil("30", "1", "25");
    press.typeCf("10", "250");
    press.typeFixedCapacitors("100", "200", "10");
    return press.onSolve();
}

// The band-spread design for a band, cf from 10 to 250 pF.
SolveReport bandPress(int option)
{
    Press press(",");
    return velunka::test::BandDesignRun(press, option);
}

CoilEntry coilEntry(double c1, double f1, std::optional<double> c2 = {}, std::optional<double> f2 = {})
{
    CoilEntry entry;
    entry.c1 = c1;
    entry.f1 = f1;
    entry.c2 = c2;
    entry.f2 = f2;
    return entry;
}

// Where a tank of L µH with stray pF across the network resonates at each end of cf.
TankEntry tankEntryOf(double inductance, double stray, double cA, double cB)
{
    return {.fA = ResonantFrequency(inductance, cA + stray), .fB = ResonantFrequency(inductance, cB + stray),
            .cA = cA, .cB = cB, .accuracy = {}};
}

}  // namespace

class TestMeasure : public QObject {
    Q_OBJECT
private slots:
    void twoResonancesGiveBackLAndStray_data();
    void twoResonancesGiveBackLAndStray();
    void strayUncertaintyFollowsTheFrequencies();
    void contextOfAPress();
    void coilCorrection_data();
    void coilCorrection();
    void correctedTankOfABandDesign_data();
    void correctedTankOfABandDesign();
    void strayBelowZeroCorrectsNothing();
    void coilWithOneOrTwoCapacitors();
    void lcrMeterTakesOffTheSelfCapacitance();
    void tankSweepAtItsTerminals();
    void loopSweepFindsTheDeepestDip();
    void refuses_data();
    void refuses();
    void listing();
};

void TestMeasure::twoResonancesGiveBackLAndStray_data()
{
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("stray");
    QTest::addColumn<double>("cA");
    QTest::addColumn<double>("cB");
    QTest::newRow("80 m") << 23.0 << 12.0 << 80.0 << 99.6;
    QTest::newRow("20 m, a little stray") << 7.4 << 0.8 << 15.0 << 16.7;
    QTest::newRow("wide range") << 4.7 << 25.0 << 30.0 << 400.0;
    QTest::newRow("10 m") << 2.9 << 4.5 << 7.0 << 8.5;
}

void TestMeasure::twoResonancesGiveBackLAndStray()
{
    QFETCH(double, inductance);
    QFETCH(double, stray);
    QFETCH(double, cA);
    QFETCH(double, cB);
    const TankEntry entry = tankEntryOf(inductance, stray, cA, cB);
    const TankSolution solution = SolveTwoResonances(entry.fA, entry.fB, entry.cA, entry.cB);
    QVERIFY2(relativeError(solution.inductance, inductance) < 1e-9, qPrintable(QString::number(solution.inductance, 'g', 17)));
    QVERIFY2(relativeError(solution.strayCapacitance, stray) < 1e-9,
             qPrintable(QString::number(solution.strayCapacitance, 'g', 17)));
    const Measurement& m = measurementOf(MeasureTank(entry, MeasureContext{}));
    QCOMPARE(*m.inductance, solution.inductance);
    QCOMPARE(*m.strayCapacitance, solution.strayCapacitance);
}

// On 80 m a 0.1 % error of one frequency moves C_stray by about a
// picofarad: the uncertainty of frequencies known to 0.1 % is that of the
// two shifts added in quadrature.
void TestMeasure::strayUncertaintyFollowsTheFrequencies()
{
    TankEntry entry = tankEntryOf(23.0, 12.0, 80.0, 99.6);
    entry.accuracy = {0.001, 0};
    const Measurement& m = measurementOf(MeasureTank(entry, MeasureContext{}));
    const double shiftA = SolveTwoResonances(entry.fA * 1.001, entry.fB, entry.cA, entry.cB).strayCapacitance - 12.0;
    const double shiftB = SolveTwoResonances(entry.fA, entry.fB * 1.001, entry.cA, entry.cB).strayCapacitance - 12.0;
    QVERIFY(std::abs(shiftA) > 0.5 && std::abs(shiftA) < 1.5);
    QVERIFY(relativeError(*m.strayUncertainty, std::hypot(shiftA, shiftB)) < 0.01);
}

void TestMeasure::contextOfAPress()
{
    const MeasureContext none = MeasureContextOf(SolveReport{});
    QVERIFY(!none.coil && !none.networkAtStart && !none.networkAtEnd && !none.designInductance && !none.bandOption);

    const SolveReport coil = coilPress();
    const MeasureContext context = MeasureContextOf(coil);
    QVERIFY(context.coil && context.designInductance && !context.bandOption);
    QCOMPARE(context.coil->turns, 30.0);
    QCOMPARE(context.coil->wireDiameter, 1.0);
    QCOMPARE(context.coil->formerDiameter, 2.5);
    QCOMPARE(*context.designInductance, coil.coil->inductance);
    // Exactly, not cut to tenths.
    QCOMPARE(*context.networkAtStart, NetworkCapacitance(FullNetwork, 10, 100, 200, 10));
    QCOMPARE(*context.networkAtEnd, NetworkCapacitance(FullNetwork, 250, 100, 200, 10));

    const SolveReport band = bandPress(1);
    const MeasureContext design = MeasureContextOf(band);
    QVERIFY(!design.coil);
    QCOMPARE(*design.bandOption, 1);
    QCOMPARE(*design.designInductance, band.bandSpread.design->inductance);
    QCOMPARE(*design.networkAtStart,
             NetworkCapacitance(FullNetwork, 10, band.bandSpread.design->c1, band.bandSpread.design->c2, Bands[0].ct));
}

void TestMeasure::coilCorrection_data()
{
    QTest::addColumn<double>("factor");  // L_eff over the model's L_rf
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("sentence");
    const Language hu = Language::Hungarian, en = Language::English;
    QTest::newRow("3 % more: unwind") << 1.03 << hu << "," << "Le kell tekerni 0,7 menetet.";
    QTest::newRow("5 % less: wind on") << 0.95 << hu << "," << "Rá kell tekerni 1,2 menetet.";
    QTest::newRow("as the model") << 1.0 << hu << "," << "A menetszám jó.";
    QTest::newRow("3 % more, in English") << 1.03 << en << "." << "Remove 0.7 turns.";
    // The separator is the numeric setting's, whatever the language.
    QTest::newRow("5 % less, in English with a comma") << 0.95 << en << "," << "Add 1,2 turns.";
    QTest::newRow("as the model, in English") << 1.0 << en << "," << "The number of turns is right.";
}

// n_new with L_model(n_new) × L_eff / L_model(n_now) = L_design, to a
// tenth of a turn, with the lengths of the coil stage.
void TestMeasure::coilCorrection()
{
    QFETCH(double, factor);
    QFETCH(Language, language);
    QFETCH(QString, separator);
    QFETCH(QString, sentence);
    MeasureContext context = MeasureContextOf(coilPress());
    const MeasureCoilGeometry coil = *context.coil;
    const double model = EstimateRfInductance(coil.turns, coil.wireDiameter, coil.formerDiameter * 10);
    context.designInductance = model;  // the design asks for what the model gives
    const TankEntry entry = tankEntryOf(model * factor, 8.0, *context.networkAtStart, *context.networkAtEnd);
    const Measurement& m = measurementOf(MeasureTank(entry, context));
    QVERIFY(m.coilCorrection && m.turnsForDesign);
    const double turns = *m.turnsForDesign;
    QCOMPARE(std::round(turns * 10), turns * 10);
    const auto achieved = [&](double n) {
        return EstimateRfInductance(n, coil.wireDiameter, coil.formerDiameter * 10) * factor;
    };
    // The nearest tenth: a tenth more or less lands farther from the design.
    QVERIFY(std::abs(achieved(turns) - model) <= std::abs(achieved(turns + 0.1) - model));
    QVERIFY(std::abs(achieved(turns) - model) <= std::abs(achieved(turns - 0.1) - model));
    QCOMPARE(m.coilCorrection->windingLength, WindingLength(turns, coil.wireDiameter));
    QCOMPARE(m.coilCorrection->wireLength, WireLength(coil.formerDiameter, turns));
    QVERIFY(relativeError(*m.modelDifference, (factor - 1) * 100) < 1e-6 || factor == 1.0);
    if (factor == 1.0)
        QCOMPARE(turns, coil.turns);
    QCOMPARE(QString::fromStdString(CoilCorrectionSentence(*m.coilCorrection, separator.toStdString(), language)),
             sentence);
}

void TestMeasure::correctedTankOfABandDesign_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("factor");  // L_eff over the design's L
    QTest::addColumn<double>("stray");
    for (int option = 1; option <= BandCount; ++option)
        QTest::addRow("band %d, 4 %% more L, 0.5 pF stray", option) << option << 1.04 << 0.5;
    QTest::newRow("80 m, 2 % less L, 10 pF stray") << 1 << 0.98 << 10.0;
    QTest::newRow("40 m, 3 pF stray") << 2 << 1.0 << 3.0;
}

// The real range with L_eff and C_stray; c1 and c2 from the proposal with
// the measurement counted, whose tank meets the targets 1 / (ω² L_eff) −
// C_stray − ct at the band's edges.
void TestMeasure::correctedTankOfABandDesign()
{
    QFETCH(int, option);
    QFETCH(double, factor);
    QFETCH(double, stray);
    const MeasureContext context = MeasureContextOf(bandPress(option));
    const double inductance = *context.designInductance * factor;
    const Measurement& m =
        measurementOf(MeasureTank(tankEntryOf(inductance, stray, *context.networkAtStart, *context.networkAtEnd), context));
    const Band& band = BandOfOption(option);
    QVERIFY(m.fLow && m.fHigh && m.bandCovered);
    QVERIFY(relativeError(*m.fLow, ResonantFrequency(inductance, *context.networkAtEnd + stray)) < 1e-9);
    QCOMPARE(*m.bandCovered, CoversBand(band, *m.fLow, *m.fHigh));

    const std::optional<BandProposal> proposal = ProposeBandNetwork(band, context.cf, *m.inductance, *m.strayCapacitance);
    // The whole-pF search proposes its closest pair even where none covers
    // (on 10 m cf's start alone is too much for the band).
    QVERIFY(proposal);
    QCOMPARE(bool(m.proposedC1), bool(proposal));
    if (proposal) {
        QCOMPARE(*m.proposedC1, proposal->c1);
        QCOMPARE(*m.proposedC2, proposal->c2);
    }
    const ExactBandNetwork exact = SolveMeasuredBandNetwork(band, context.cf, inductance, stray);
    const auto fAt = [&](double v) {
        return ResonantFrequency(inductance, NetworkCapacitance(FullNetwork, v, exact.c1, exact.c2, band.ct) + stray);
    };
    QVERIFY(relativeError(fAt(context.cf.start), band.f2) < 1e-9);
    QVERIFY(relativeError(fAt(context.cf.end), band.f1) < 1e-9);
}

void TestMeasure::strayBelowZeroCorrectsNothing()
{
    const MeasureContext context = MeasureContextOf(coilPress());
    TankEntry entry = tankEntryOf(12.0, -5.0, *context.networkAtStart, *context.networkAtEnd);
    entry.accuracy = {0.0001, 0.001};
    const Measurement& m = measurementOf(MeasureTank(entry, context));
    QVERIFY(m.strayDisagrees);
    QVERIFY(!m.fLow && !m.fHigh && !m.turnsForDesign && !m.coilCorrection);
    QVERIFY(m.inductance && m.strayCapacitance);
    // The same stray within its uncertainty is a measurement like any other.
    entry.accuracy = {0.01, 0.05};
    QVERIFY(!measurementOf(MeasureTank(entry, context)).strayDisagrees);
}

// One capacitor: L with the model's self-capacitance as C_stray; two: L
// and C_stray solved as the tank's two ends, in either order.
void TestMeasure::coilWithOneOrTwoCapacitors()
{
    const MeasureContext context = MeasureContextOf(coilPress());
    const TankCircuit tank = *BuiltTank(coilPress());
    const double L = 10.0;
    const Measurement& one =
        measurementOf(MeasureCoil(coilEntry(100, ResonantFrequency(L, 100 + tank.extraCapacitance)), context));
    QVERIFY(relativeError(*one.inductance, L) < 1e-12);
    QCOMPARE(*one.strayCapacitance, tank.extraCapacitance);
    QVERIFY(!one.strayUncertainty);
    QVERIFY(one.inductanceUncertainty && *one.inductanceUncertainty > 0);

    const CoilEntry two = coilEntry(220, ResonantFrequency(L, 220 + 7), 47, ResonantFrequency(L, 47 + 7));
    const Measurement& m = measurementOf(MeasureCoil(two, context));
    QVERIFY(relativeError(*m.inductance, L) < 1e-9);
    QVERIFY(relativeError(*m.strayCapacitance, 7) < 1e-9);
    QVERIFY(m.strayUncertainty);
}

void TestMeasure::lcrMeterTakesOffTheSelfCapacitance()
{
    const MeasureContext context = MeasureContextOf(coilPress());
    const double self = BuiltTank(coilPress())->extraCapacitance;
    const double L = 9.5;
    // What a meter reads of L with self across it at f kHz.
    const auto reading = [&](double kHz) {
        const double omega = 2 * std::numbers::pi * kHz * 1e3;
        return L / (1 - omega * omega * L * 1e-6 * self * 1e-12);
    };
    for (const double kHz : {100.0, 1000.0, 10000.0}) {
        const Measurement& m = measurementOf(MeasureLcr({reading(kHz), kHz}, context));
        QVERIFY2(relativeError(*m.inductance, L) < 1e-12, qPrintable(QString::number(kHz)));
        QCOMPARE(m.modelKind, ModelInductanceKind::Dc);
        QVERIFY(m.turnsForDesign);
    }
    // A few parts in a million at 100 kHz.
    const double part = (reading(100) - L) / L;
    QVERIFY(part > 1e-7 && part < 1e-4);
}

// A tank swept at its terminals with cf at its start: C_stray is the fit's
// C less the network's capacitance there.
void TestMeasure::tankSweepAtItsTerminals()
{
    const MeasureContext context = MeasureContextOf(coilPress());
    const double L = 8e-6;
    const double stray = 11e-12;
    const double total = *context.networkAtStart * 1e-12 + stray;
    velunka::test::KnownCoil tank = velunka::test::CoilWithQ(L, total, 150);
    const double f0 = tank.selfResonance();
    for (const velunka::test::Noise noise : {velunka::test::NoNoise, velunka::test::VnaNoise}) {
        const Sweep sweep = velunka::test::SweepOf(tank, 0.7 * f0, 1.3 * f0, 1001, noise);
        const Measurement& m = measurementOf(MeasureSweep(sweep, MeasureWay::SweepTankStart, context));
        QVERIFY(std::abs(*m.strayCapacitance - 11) < 0.1);
        QVERIFY(relativeError(*m.resonance, f0 / 1e6) < 1e-4);
        QVERIFY(relativeError(*m.inductance, 8) < 0.005);
        QVERIFY(m.q && m.qAtResonance && !m.selfResonance);
    }
}

// |S11| of a coupling loop dips at the resonance; the parabola through the
// three lowest points finds it between the points.
void TestMeasure::loopSweepFindsTheDeepestDip()
{
    const double f0 = 7.0503e6;
    const double width = 30e3;
    // The dip's depth, the noise on |S11|, and how close the resonance must come.
    struct Case {
        double depth;
        double noise;
        double tolerance;  // Hz
    };
    for (const Case c : {Case{0.6, 0, 20}, Case{0.6, 0.002, 5e3}, Case{0.05, 0.002, 15e3}}) {
        std::mt19937 random(19);
        std::normal_distribution<double> normal(0, c.noise > 0 ? c.noise : 1);
        Sweep sweep;
        for (int i = 0; i < 201; ++i) {
            const double f = 6.9e6 + i * 1.5e3;
            const double x = (f - f0) / width;
            const double noise = c.noise > 0 ? normal(random) : 0;
            sweep.frequencies.push_back(f);
            sweep.s11.push_back(std::polar(1 - c.depth / (1 + x * x) + noise, 0.3));
        }
        const Measurement& m = measurementOf(MeasureSweep(sweep, MeasureWay::SweepLoop, MeasureContext{}));
        QVERIFY2(std::abs(*m.resonance * 1e6 - f0) < c.tolerance, qPrintable(QString::number(*m.resonance, 'g', 9)));
        QVERIFY(!m.inductance && !m.fit);
    }
}

void TestMeasure::refuses_data()
{
    QTest::addColumn<Measuring>("measuring");
    QTest::addColumn<MeasureErrorKind>("kind");
    QTest::addColumn<QString>("detail");
    using K = MeasureErrorKind;
    const MeasureContext none;
    const MeasureContext withCoil = MeasureContextOf(coilPress());
    const TankEntry good{.fA = 7.2, .fB = 6.9, .cA = 80, .cB = 90, .accuracy = {}};
    const auto tank = [none](TankEntry entry) { return Measuring([=] { return MeasureTank(entry, none); }); };
    TankEntry entry = good;
    entry.fA = 0;
    QTest::newRow("f_a empty") << tank(entry) << K::NotPositive << "f_a";
    entry = good;
    entry.fB = -6.9;
    QTest::newRow("f_b negative") << tank(entry) << K::NotPositive << "f_b";
    entry = good;
    entry.cA = std::nan("");
    QTest::newRow("C_a no number") << tank(entry) << K::NotPositive << "C_a";
    entry = good;
    entry.cB = INFINITY;
    QTest::newRow("C_b infinite") << tank(entry) << K::NotPositive << "C_b";
    entry = good;
    entry.fA = entry.fB;
    QTest::newRow("f_a not above f_b") << tank(entry) << K::FaNotAboveFb << "";
    entry = good;
    entry.cB = entry.cA;
    QTest::newRow("C_a not below C_b") << tank(entry) << K::CaNotBelowCb << "";

    const auto coil = [](CoilEntry e, MeasureContext c) { return Measuring([=] { return MeasureCoil(e, c); }); };
    QTest::newRow("C1 empty") << coil(coilEntry(0, 7), withCoil) << K::NotPositive << "C1";
    QTest::newRow("C2 without f2") << coil(coilEntry(100, 7, 47), withCoil) << K::NotPositive << "f2";
    QTest::newRow("same capacitors") << coil(coilEntry(100, 7, 100, 8), withCoil) << K::SameCapacitors << "";
    QTest::newRow("larger C, higher f") << coil(coilEntry(100, 7, 47, 6), withCoil)
                                        << K::FrequenciesDisagree << "";
    QTest::newRow("one capacitor, no coil") << coil(coilEntry(100, 7), none) << K::NoCoil << "";

    QTest::newRow("LCR without L") << Measuring([=] { return MeasureLcr({0, 100}, withCoil); }) << K::NotPositive << "L";
    QTest::newRow("LCR without f") << Measuring([=] { return MeasureLcr({10, 0}, withCoil); }) << K::NotPositive << "f";

    // A coil far below its self-resonance: no resonance in the sweep.
    const Sweep coilSweep = velunka::test::SweepOf(velunka::test::CoilWithQ(10e-6, 5e-12, 100), 1e6, 5e6, 101);
    QTest::newRow("tank sweep without the network")
        << Measuring([=] { return MeasureSweep(coilSweep, MeasureWay::SweepTankEnd, none); }) << K::NoNetwork << "";
    QTest::newRow("tank sweep without a resonance")
        << Measuring([=] { return MeasureSweep(coilSweep, MeasureWay::SweepTankStart, withCoil); }) << K::NoResonance
        << "";
    QTest::newRow("loop sweep without a dip")
        << Measuring([=] { return MeasureSweep(coilSweep, MeasureWay::SweepLoop, none); }) << K::NoResonance << "";
}

void TestMeasure::refuses()
{
    QFETCH(Measuring, measuring);
    QFETCH(MeasureErrorKind, kind);
    QFETCH(QString, detail);
    const MeasureOutcome outcome = measuring();
    QVERIFY(std::holds_alternative<MeasureError>(outcome));
    const MeasureError& error = std::get<MeasureError>(outcome);
    QCOMPARE(error.kind, kind);
    QCOMPARE(QString::fromStdString(error.detail), detail);
    const std::string text = MeasureErrorText(error, ",", Language::Hungarian);
    QVERIFY(!text.empty() && text.find('%') == std::string::npos);
    const std::string english = MeasureErrorText(error, ",", Language::English);
    QVERIFY(!english.empty() && english.find('%') == std::string::npos && english != text);
    QVERIFY(english.find(error.detail) != std::string::npos);
    if (kind == MeasureErrorKind::NoResonance) {
        QCOMPARE(QString::fromStdString(text), QString("A mérés 1 és 5 MHz között nem tartalmaz rezonanciát."));
        QCOMPARE(QString::fromStdString(english), QString("The sweep from 1 to 5 MHz shows no resonance."));
    }
}

// As the as-built listing: every name in order, a point and 9 significant
// digits, yes or no, nothing where a value does not apply.
void TestMeasure::listing()
{
    Measurement m;
    m.inductance = 12.3456789012;
    m.resonance = 7.05;
    m.bandCovered = false;
    QCOMPARE(QString::fromStdString(MeasuredListing(m)),
             QString("L_eff_uH\t12.3456789\nC_stray_pF\t\nC_stray_uncertainty_pF\t\nR_ohm\t\nQ\t\nSRF_MHz\t\n"
                     "f_resonance_MHz\t7.05\nfit_residual\t\nf_low_MHz\t\nf_high_MHz\t\nband_covered\tno\n"
                     "proposed_c1_pF\t\nproposed_c2_pF\t\nturns_for_design\t\n"));
}

VELUNKA_CORE_TEST_MAIN(TestMeasure)
#include "test_measure.moc"
