// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' sweep generator against a circuit simulator: ngspice sweeps a
// coil with a constant series resistance and a capacitance across it, fed
// by a current, so that the voltage is the impedance; the generator's sweep,
// written as a Touchstone file and read back, must give the same impedance
// at every point.
#include "tests/measure/sweep_generator.h"
#include "tests/spice_run.h"
#include "tests/test_main.h"
#include "touchstone/touchstone.h"

#include <cmath>
#include <complex>
#include <vector>

using namespace velunka;
using velunka::test::KnownCoil;
using velunka::test::SpiceSweep;
using velunka::test::SpiceTank;

namespace {

constexpr int Points = 201;

struct Sample {
    double frequency;
    std::complex<double> impedance;
};

// ngspice's impedance of the coil from `start` to `stop` Hz; empty (with a
// failure recorded) when it did not run.
std::vector<Sample> simulate(const KnownCoil& coil, double start, double stop)
{
    const SpiceTank tank{coil.inductance, coil.resistance, coil.capacitance};
    std::vector<Sample> samples;
    for (const std::vector<double>& row : SpiceSweep(tank, Points, start, stop, {"vr(top)", "vi(top)"}))
        samples.push_back({row[0], {row[1], row[2]}});
    return samples;
}

}  // namespace

class TestSweepSpice : public QObject {
    Q_OBJECT
private slots:
    void generatorAgreesWithNgspice_data();
    void generatorAgreesWithNgspice();
};

void TestSweepSpice::generatorAgreesWithNgspice_data()
{
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("capacitance");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<QString>("format");
    QTest::newRow("80 m coil, RI") << 22e-6 << 6e-12 << 4.0 << "RI";
    QTest::newRow("20 m coil, MA") << 2.2e-6 << 3e-12 << 1.5 << "MA";
    QTest::newRow("10 m tank, DB") << 0.6e-6 << 40e-12 << 0.4 << "DB";
}

void TestSweepSpice::generatorAgreesWithNgspice()
{
    QFETCH(double, inductance);
    QFETCH(double, capacitance);
    QFETCH(double, resistance);
    QFETCH(QString, format);
    KnownCoil coil{inductance, capacitance, resistance, 1e6, true};
    const double start = 0.1 * coil.selfResonance();
    const double stop = 1.5 * coil.selfResonance();
    const std::vector<Sample> simulated = simulate(coil, start, stop);
    QCOMPARE(simulated.size(), std::size_t(Points));

    const std::string formatText = format.toStdString();
    velunka::test::TouchstoneStyle style;
    style.format = formatText;
    const std::string file = velunka::test::TouchstoneText(velunka::test::SweepOf(coil, start, stop, Points), style);
    const TouchstoneResult read = ParseTouchstone(file, 1);
    QVERIFY(std::holds_alternative<Sweep>(read));
    const Sweep& sweep = std::get<Sweep>(read);
    for (std::size_t i = 0; i < simulated.size(); ++i) {
        QVERIFY(std::abs(sweep.frequencies[i] - simulated[i].frequency) <= 1e-9 * simulated[i].frequency);
        const std::complex<double> z = ImpedanceOfReflection(sweep.s11[i], sweep.reference);
        QVERIFY2(std::abs(z - simulated[i].impedance) <= 1e-6 * std::abs(simulated[i].impedance),
                 qPrintable(QString("at %1 Hz: %2 %3j against %4 %5j")
                                .arg(simulated[i].frequency)
                                .arg(z.real())
                                .arg(z.imag())
                                .arg(simulated[i].impedance.real())
                                .arg(simulated[i].impedance.imag())));
    }
}

VELUNKA_CORE_TEST_MAIN(TestSweepSpice)
#include "test_sweep_spice.moc"
