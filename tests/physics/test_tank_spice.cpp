// SPDX-License-Identifier: GPL-3.0-or-later
// The tank's resonance and Q against a circuit simulator: ngspice sweeps the
// tank as built, the coil's RF inductance with its RF resistance in series,
// across the network's capacitance with the self-capacitance, fed by a
// current; the impedance's peak is the resonance, its −3 dB width f / Q.
#include "events/events.h"
#include "physics/as_built.h"
#include "physics/tank.h"
#include "tests/solve_fixture.h"
#include "tests/spice_run.h"
#include "tests/test_main.h"

#include <cmath>
#include <vector>

using namespace velunka;
using velunka::test::Press;
using velunka::test::SpiceSweep;
using velunka::test::SpiceTank;

namespace {

// The resonance to 10⁻⁶ (the sweep's steps are 4 × 10⁻⁴ / Q apart, the peak
// is found between them); Q to 10⁻³: a current-fed tank with its loss in
// series with the coil has the coil's Q as its −3 dB width to about 1 / Q².
constexpr double FrequencyTolerance = 1e-6;
constexpr double QTolerance = 1e-3;
constexpr int Points = 20001;

struct Sample {
    double frequency;  // Hz
    double impedance;  // Ω
};

// ngspice's sweep of |Z| around `f` Hz, four times its width f / `q` either
// side; empty (with a failure recorded) when it did not run.
std::vector<Sample> sweep(const SpiceTank& tank, double f, double q)
{
    std::vector<Sample> samples;
    for (const std::vector<double>& row : SpiceSweep(tank, Points, f * (1 - 4 / q), f * (1 + 4 / q), {"vm(top)"}))
        samples.push_back({row[0], row[1]});
    return samples;
}

// The frequency at which the line through two samples reaches `level`.
double crossing(const Sample& a, const Sample& b, double level)
{
    return a.frequency + (level - a.impedance) / (b.impedance - a.impedance) * (b.frequency - a.frequency);
}

struct Measured {
    double resonance;  // Hz
    double q;
};

// The peak from the parabola through the highest sample and its neighbours;
// the −3 dB points between the samples either side of 1/√2 of it.
Measured measure(const std::vector<Sample>& s)
{
    std::size_t top = 1;
    for (std::size_t i = 1; i + 1 < s.size(); ++i)
        if (s[i].impedance > s[top].impedance)
            top = i;
    const double left = s[top - 1].impedance, mid = s[top].impedance, right = s[top + 1].impedance;
    const double step = s[top + 1].frequency - s[top].frequency;
    const double resonance = s[top].frequency + step * (left - right) / (2 * (left - 2 * mid + right));
    const double level = mid / std::sqrt(2.0);
    std::size_t lo = top;
    while (lo > 0 && s[lo - 1].impedance >= level)
        --lo;
    std::size_t hi = top;
    while (hi + 1 < s.size() && s[hi + 1].impedance >= level)
        ++hi;
    const double bandwidth = crossing(s[hi], s[hi + 1], level) - crossing(s[lo - 1], s[lo], level);
    return {resonance, resonance / bandwidth};
}

SolveReport coilPress(const QString& turns, const QString& wire, const QString& former)
{
    Press press(",");
    press.typeCoil(turns, wire, former);
    press.typeCf("10", "250");
    press.typeFixedCapacitors("100", "200", "10");
    return press.onSolve();
}

}  // namespace

class TestTankSpice : public QObject {
    Q_OBJECT
private slots:
    void resonanceAndQ_data();
    void resonanceAndQ();
};

void TestTankSpice::resonanceAndQ_data()
{
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("former");
    QTest::newRow("15 turns of 0.5 mm on 10 mm") << "15" << "0,5" << "10";
    QTest::newRow("40 turns of 1 mm on 20 mm, Q near 200") << "40" << "1" << "20";
    QTest::newRow("1 turn of 0.5 mm on 10 mm, near 100 MHz") << "1" << "0,5" << "10";
}

// At both ends of cf's travel: cf start gives f_high and Q_high, cf end
// f_low and Q_low.
void TestTankSpice::resonanceAndQ()
{
    QFETCH(QString, turns);
    QFETCH(QString, wire);
    QFETCH(QString, former);
    const SolveReport report = coilPress(turns, wire, former);
    const AsBuilt values = AsBuiltOf(report);
    const std::optional<TankCircuit> tank = BuiltTank(report);
    QVERIFY(tank && values.fLow && values.fHigh && values.qLow && values.qHigh);
    struct End {
        double cf;
        double f, R, q;
    };
    for (const End& end : {End{tank->cf.start, *values.fHigh, *values.resistanceAcHigh, *values.qHigh},
                           End{tank->cf.end, *values.fLow, *values.resistanceAcLow, *values.qLow}}) {
        const double network = NetworkCapacitance(tank->switches, end.cf, tank->c1, tank->c2, tank->ct);
        const SpiceTank circuit{tank->inductance * 1e-6, end.R, (network + tank->extraCapacitance) * 1e-12};
        const std::vector<Sample> samples = sweep(circuit, end.f * 1e6, end.q);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(samples.size(), std::size_t{Points});
        const Measured measured = measure(samples);
        const QString at = QString("cf %1 pF: ngspice %2 MHz, Q %3").arg(end.cf).arg(measured.resonance / 1e6, 0, 'g', 10)
                               .arg(measured.q, 0, 'g', 6);
        QVERIFY2(std::abs(measured.resonance / 1e6 - end.f) <= FrequencyTolerance * end.f, qPrintable(at));
        QVERIFY2(std::abs(measured.q - end.q) <= QTolerance * end.q, qPrintable(at));
    }
}

VELUNKA_CORE_TEST_MAIN(TestTankSpice)
#include "test_tank_spice.moc"
