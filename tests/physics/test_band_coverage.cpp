// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a design covers its band, the exact network of the design's
// equations, and the whole-pF proposal of the hints.
#include "physics/band_coverage.h"
#include "physics/tank.h"
#include "tests/physics/band_designs.h"
#include "tests/test_main.h"

#include <cmath>

using namespace velunka;

Q_DECLARE_METATYPE(CfRange)

namespace {

// The cf travels of common tuning capacitors.
constexpr CfRange Travels[] = {{10, 250}, {5, 100}, {12, 365}, {20, 500}};

QByteArray where(int option, CfRange cf)
{
    return QString("Option%1, cf %2 to %3 pF").arg(option).arg(cf.start).arg(cf.end).toUtf8();
}

}  // namespace

class TestBandCoverage : public QObject {
    Q_OBJECT
private slots:
    void coversBand_data();
    void coversBand();
    void exactNetworkMeetsTheDesign();
    void noProposal_data();
    void noProposal();
    void proposalIsItsOwnTank();
    void proposalFindsWhatFourPairsMissed_data();
    void proposalFindsWhatFourPairsMissed();
};

void TestBandCoverage::coversBand_data()
{
    QTest::addColumn<double>("fLow");
    QTest::addColumn<double>("fHigh");
    QTest::addColumn<bool>("covered");
    const double above3_5 = std::nextafter(3.5, 4.0);
    const double below3_8 = std::nextafter(3.8, 3.0);
    QTest::newRow("80 m: beyond both limits") << 3.45 << 3.85 << true;
    QTest::newRow("80 m: both limits exactly") << 3.5 << 3.8 << true;
    QTest::newRow("80 m: the lower limit missed by a bit") << above3_5 << 3.85 << false;
    QTest::newRow("80 m: the upper limit missed by a bit") << 3.45 << below3_8 << false;
    QTest::newRow("80 m: inside the band") << 3.6 << 3.7 << false;
}

void TestBandCoverage::coversBand()
{
    QFETCH(double, fLow);
    QFETCH(double, fHigh);
    QFETCH(bool, covered);
    QCOMPARE(CoversBand(BandOfOption(1), fLow, fHigh), covered);
}

// Put back into the capacitor stage's formula, the exact c1 and c2 give Cb
// at cf start and (f2 / f1)² Cb at cf end, to rounding (10⁻¹²).
void TestBandCoverage::exactNetworkMeetsTheDesign()
{
    for (int option = 1; option <= BandCount; ++option) {
        const Band& band = BandOfOption(option);
        const double ratio = (band.f2 / band.f1) * (band.f2 / band.f1);
        for (const CfRange cf : Travels) {
            const ExactBandNetwork exact = SolveBandNetwork(band, cf);
            const double atStart = NetworkCapacitance(FullNetwork, cf.start, exact.c1, exact.c2, band.ct);
            const double atEnd = NetworkCapacitance(FullNetwork, cf.end, exact.c1, exact.c2, band.ct);
            QVERIFY2(std::abs(atStart - band.Cb) <= 1e-12 * band.Cb, where(option, cf));
            QVERIFY2(std::abs(atEnd - ratio * band.Cb) <= 1e-12 * ratio * band.Cb, where(option, cf));
        }
    }
}

void TestBandCoverage::noProposal_data()
{
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("cfStart");
    QTest::addColumn<double>("cfEnd");
    QTest::newRow("no inductance") << 0.0 << 10.0 << 250.0;
    QTest::newRow("80 m, no travel") << 21.36 << 100.0 << 100.0;
}

void TestBandCoverage::noProposal()
{
    QFETCH(double, inductance);
    QFETCH(double, cfStart);
    QFETCH(double, cfEnd);
    QVERIFY(!ProposeBandNetwork(BandOfOption(1), {cfStart, cfEnd}, inductance));
}

// What the hints tell of the twenty designs: whole pF, c1 absent or from 1
// to 1000 pF, c2 from 1 to 1000 pF, with the range of its own tank, stray
// included; covered exactly when that range covers the band. (That nothing
// covers better, or at all when it does not, the parts search's test shows
// against every pair.)
void TestBandCoverage::proposalIsItsOwnTank()
{
    for (const test::BandDesign& d : test::BandDesigns()) {
        const Band& band = BandOfOption(d.option);
        for (const double stray : {0.0, 1.5}) {
            const std::optional<BandProposal> p = ProposeBandNetwork(band, d.cf, d.inductance, stray);
            QVERIFY2(p, d.name());
            QVERIFY2(p->c1 == std::round(p->c1) && p->c1 >= 0 && p->c1 <= 1000, d.name());
            QVERIFY2(p->c2 == std::round(p->c2) && p->c2 >= 1 && p->c2 <= 1000, d.name());
            TankCircuit tank = BandTank(band, d.inductance, p->c1, p->c2, d.cf);
            tank.extraCapacitance = stray;
            const TankRange own = TuningRange(tank);
            QVERIFY2(own.low == p->fLow && own.high == p->fHigh, d.name());
            QCOMPARE(p->covered, CoversBand(band, p->fLow, p->fHigh));
            QCOMPARE(p->covered, p->obstacle == CoverageObstacle::None);
        }
    }
}

// The cases where four pairs around the exact solution missed what a full
// search finds: on 15 m c1 = 33, c2 = 8 fell short, on 20 m with cf 20 to
// 500 pF no whole-pF pair was proposed.
void TestBandCoverage::proposalFindsWhatFourPairsMissed_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<CfRange>("cf");
    QTest::addColumn<double>("c1");
    QTest::addColumn<double>("c2");
    QTest::newRow("15 m, cf 10 to 250 pF: 28 and 9 pF") << 4 << CfRange{10, 250} << 28.0 << 9.0;
    QTest::newRow("20 m, cf 20 to 500 pF: 6 and 7 pF") << 3 << CfRange{20, 500} << 6.0 << 7.0;
}

void TestBandCoverage::proposalFindsWhatFourPairsMissed()
{
    QFETCH(int, option);
    QFETCH(CfRange, cf);
    QFETCH(double, c1);
    QFETCH(double, c2);
    const std::optional<BandProposal> p =
        ProposeBandNetwork(BandOfOption(option), cf, *test::DesignInductance(option, cf));
    QVERIFY(p && p->covered);
    QCOMPARE(p->c1, c1);
    QCOMPARE(p->c2, c2);
}

VELUNKA_CORE_TEST_MAIN(TestBandCoverage)
#include "test_band_coverage.moc"
