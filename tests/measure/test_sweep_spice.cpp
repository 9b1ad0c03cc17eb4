// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' sweep generator against a circuit simulator: ngspice sweeps a
// coil with a constant series resistance and a capacitance across it, fed
// by a current, so that the voltage is the impedance; the generator's sweep,
// written as a Touchstone file and read back, must give the same impedance
// at every point.
#include "tests/measure/sweep_generator.h"
#include "tests/test_main.h"
#include "touchstone/touchstone.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <cmath>
#include <complex>
#include <vector>

using namespace velunka;
using velunka::test::KnownCoil;

namespace {

constexpr int Points = 201;

struct Sample {
    double frequency;
    std::complex<double> impedance;
};

QString netlist(const KnownCoil& coil, double start, double stop, const QString& output)
{
    const auto n = [](double value) { return QString::number(value, 'g', 17); };
    return QString("* a coil with its capacitance\n"
                   "I1 0 top AC 1\n"
                   "L1 top mid %1\n"
                   "R1 mid 0 %2\n"
                   "C1 top 0 %3\n"
                   ".control\n"
                   "set numdgt=15\n"
                   "set wr_singlescale\n"
                   "ac lin %4 %5 %6\n"
                   "wrdata %7 vr(top) vi(top)\n"
                   "quit 0\n"
                   ".endc\n"
                   ".end\n")
        .arg(n(coil.inductance), n(coil.resistance), n(coil.capacitance), QString::number(Points), n(start), n(stop),
             output);
}

std::vector<Sample> simulate(const KnownCoil& coil, double start, double stop)
{
    const QString ngspice = QStandardPaths::findExecutable("ngspice");
    if (ngspice.isEmpty()) {
        QTest::qFail("ngspice is missing; scripts/install-deps.sh installs it", __FILE__, __LINE__);
        return {};
    }
    QTemporaryDir dir;
    const QString circuit = dir.filePath("coil.cir");
    const QString output = dir.filePath("coil.data");
    QFile file(circuit);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(netlist(coil, start, stop, output).toUtf8());
    file.close();
    QProcess process;
    process.start(ngspice, {"-b", circuit});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        QTest::qFail(process.readAllStandardError().constData(), __FILE__, __LINE__);
        return {};
    }
    QFile data(output);
    if (!data.open(QIODevice::ReadOnly))
        return {};
    std::vector<Sample> samples;
    QTextStream in(&data);
    while (!in.atEnd()) {
        const QStringList columns = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (columns.size() == 3)
            samples.push_back({columns[0].toDouble(), {columns[1].toDouble(), columns[2].toDouble()}});
    }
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
