// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of a sweep at a coil's terminals on sweeps of known coils, with and
// without the noise of a small network analyser: L, C, the self-resonance and
// Q come back within what a ham can use.
#include "measure/measure.h"
#include "tests/measure/sweep_generator.h"
#include "tests/test_main.h"

#include <cmath>

using namespace velunka;
using velunka::test::CoilWithQ;
using velunka::test::KnownCoil;
using velunka::test::Noise;

Q_DECLARE_METATYPE(velunka::test::Noise)

namespace {

constexpr int Points = 1001;  // a network analyser's long sweep

double relativeError(double measured, double known)
{
    return std::abs(measured - known) / known;
}

Measurement measured(const Sweep& sweep)
{
    const MeasureOutcome outcome = MeasureSweep(sweep, MeasureWay::SweepCoil, MeasureContext{});
    if (const auto* error = std::get_if<MeasureError>(&outcome))
        qFatal("the sweep was refused: %s", MeasureErrorText(*error, ",", Language::Hungarian).c_str());
    return std::get<Measurement>(outcome);
}

void addCoils(double (*tolerance)(bool noisy))
{
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("capacitance");
    QTest::addColumn<double>("q");
    QTest::addColumn<Noise>("noise");
    QTest::addColumn<double>("qTolerance");
    struct Row {
        const char* name;
        double inductance;
        double capacitance;
    };
    // An 80 m coil, a 20 m coil and a 10 m coil, each with its own capacitance.
    const Row coils[] = {{"80m", 22e-6, 6e-12}, {"20m", 2.2e-6, 3e-12}, {"10m", 0.6e-6, 2e-12}};
    for (const Row& coil : coils) {
        for (const double q : {50.0, 300.0}) {
            for (const bool noisy : {false, true}) {
                QTest::addRow("%s Q%g %s", coil.name, q, noisy ? "noisy" : "clean")
                    << coil.inductance << coil.capacitance << q << (noisy ? velunka::test::VnaNoise : velunka::test::NoNoise)
                    << tolerance(noisy);
            }
        }
    }
}

}  // namespace

class TestSweepFit : public QObject {
    Q_OBJECT
private slots:
    void acrossSelfResonance_data();
    void acrossSelfResonance();
    void belowAQuarterOfSelfResonance_data();
    void belowAQuarterOfSelfResonance();
    void farBelowTheSelfResonance();
    void poorFitCorrectsNothing();
    void fitResidualIsTheRmsOfS11();
    void noInductivePointGivesNoFit();
};

void TestSweepFit::acrossSelfResonance_data()
{
    addCoils([](bool noisy) { return noisy ? 0.10 : 0.05; });
}

// From a tenth of the self-resonance to 1.5 times it.
void TestSweepFit::acrossSelfResonance()
{
    QFETCH(double, inductance);
    QFETCH(double, capacitance);
    QFETCH(double, q);
    QFETCH(Noise, noise);
    QFETCH(double, qTolerance);
    const KnownCoil coil = CoilWithQ(inductance, capacitance, q);
    const double srf = coil.selfResonance();
    const Measurement m = measured(velunka::test::SweepOf(coil, 0.1 * srf, 1.5 * srf, Points, noise));
    QVERIFY(m.inductance && m.capacitance && m.selfResonance && m.q && m.qFrequency);
    QVERIFY2(relativeError(*m.inductance * 1e-6, inductance) < 0.005, qPrintable(QString::number(*m.inductance)));
    QVERIFY2(relativeError(*m.capacitance * 1e-12, capacitance) < 0.02, qPrintable(QString::number(*m.capacitance)));
    QVERIFY(relativeError(*m.selfResonance * 1e6, srf) < 0.005);
    QVERIFY2(relativeError(*m.q, coil.qAt(*m.qFrequency * 1e6)) < qTolerance, qPrintable(QString::number(*m.q)));
    QVERIFY(!m.sweepShortOfResonance);
    QVERIFY(!m.poorFit);
    // Each value comes with an uncertainty that covers its error, within a
    // few standard deviations.
    QVERIFY(std::abs(*m.inductance * 1e-6 - inductance) <= 5 * *m.inductanceUncertainty * 1e-6 + 1e-6 * inductance);
}

void TestSweepFit::belowAQuarterOfSelfResonance_data()
{
    addCoils([](bool noisy) { return noisy ? 0.10 : 0.05; });
}

// Swept only up to a quarter of its self-resonance: L and Q all the same,
// the self-resonance from the fit or nothing, and no refusal.
void TestSweepFit::belowAQuarterOfSelfResonance()
{
    QFETCH(double, inductance);
    QFETCH(double, capacitance);
    QFETCH(double, q);
    QFETCH(Noise, noise);
    const KnownCoil coil = CoilWithQ(inductance, capacitance, q);
    const double srf = coil.selfResonance();
    const Measurement m = measured(velunka::test::SweepOf(coil, 0.025 * srf, 0.25 * srf, Points, noise));
    QVERIFY(m.inductance && m.q && m.qFrequency);
    QVERIFY(m.sweepShortOfResonance);
    QVERIFY2(relativeError(*m.inductance * 1e-6, inductance) < 0.005, qPrintable(QString::number(*m.inductance)));
    QVERIFY2(relativeError(*m.q, coil.qAt(*m.qFrequency * 1e6)) < 0.05, qPrintable(QString::number(*m.q)));
    // The self-resonance, where the fit finds it, with an uncertainty that covers it.
    if (m.selfResonance) {
        QVERIFY(m.selfResonanceUncertainty);
        QVERIFY(std::abs(*m.selfResonance * 1e6 - srf) <= 5 * *m.selfResonanceUncertainty * 1e6 + 1e-4 * srf);
    }
}

// Up to a fiftieth of the self-resonance the capacitance is lost in the
// noise: L all the same, no C and no self-resonance rather than a guess.
void TestSweepFit::farBelowTheSelfResonance()
{
    const KnownCoil coil = CoilWithQ(2.2e-6, 3e-12, 150);
    const double srf = coil.selfResonance();
    const Measurement m = measured(velunka::test::SweepOf(coil, 0.002 * srf, 0.02 * srf, 401, velunka::test::VnaNoise));
    QVERIFY(relativeError(*m.inductance * 1e-6, coil.inductance) < 0.005);
    QVERIFY(!m.capacitance && !m.selfResonance && !m.strayCapacitance);
    QVERIFY(m.sweepShortOfResonance);
}

// A sweep that the model does not describe (here, noise of 5 % and 5°) is
// shown with its residual and a warning, and corrects nothing.
void TestSweepFit::poorFitCorrectsNothing()
{
    const KnownCoil coil = CoilWithQ(2.2e-6, 3e-12, 150);
    const double srf = coil.selfResonance();
    const MeasureContext context{.networkAtStart = 30, .networkAtEnd = 120, .coil = MeasureCoilGeometry{12, 1, 2},
                                 .designInductance = 2.2, .bandOption = 3, .cf = {10, 250}};
    const MeasureOutcome outcome =
        MeasureSweep(velunka::test::SweepOf(coil, 0.1 * srf, 1.5 * srf, 401, {0.05, 5, 3}), MeasureWay::SweepCoil, context);
    QVERIFY(std::holds_alternative<Measurement>(outcome));
    const Measurement& m = std::get<Measurement>(outcome);
    QVERIFY(m.poorFit && *m.fitResidual > MaxFitResidual);
    QVERIFY(m.inductance && m.fit);
    QVERIFY(!m.fLow && !m.fHigh && !m.bandCovered && !m.proposedC1 && !m.turnsForDesign && !m.coilCorrection);
}

// The residual is the RMS of |ΔS11|: a sweep of a known coil with one
// point moved by 0.5 gives 0.5 / √n.
void TestSweepFit::fitResidualIsTheRmsOfS11()
{
    const KnownCoil coil = CoilWithQ(2.2e-6, 3e-12, 100);
    Sweep sweep = velunka::test::SweepOf(coil, 0.1 * coil.selfResonance(), 1.5 * coil.selfResonance(), Points);
    const std::optional<SweepFit> clean = FitSweep(sweep);
    QVERIFY(clean);
    QVERIFY(clean->residual < 1e-6);
    sweep.s11[Points / 3] += 0.5;
    const std::optional<SweepFit> moved = FitSweep(sweep);
    QVERIFY(moved);
    QVERIFY(std::abs(moved->residual - 0.5 / std::sqrt(Points)) < 0.002);
}

void TestSweepFit::noInductivePointGivesNoFit()
{
    Sweep capacitor;
    for (int i = 1; i <= 20; ++i) {
        const double f = i * 1e6;
        capacitor.frequencies.push_back(f);
        capacitor.s11.push_back(ReflectionOfImpedance({0, -1 / (2 * std::numbers::pi * f * 100e-12)}, 50));
    }
    QVERIFY(!FitSweep(capacitor));
    const MeasureOutcome outcome = MeasureSweep(capacitor, MeasureWay::SweepCoil, MeasureContext{});
    QVERIFY(std::holds_alternative<MeasureError>(outcome));
    QCOMPARE(std::get<MeasureError>(outcome).kind, MeasureErrorKind::FitFailed);
}

VELUNKA_CORE_TEST_MAIN(TestSweepFit)
#include "test_sweep_fit.moc"
