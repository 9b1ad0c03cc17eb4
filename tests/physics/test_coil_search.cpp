// SPDX-License-Identifier: GPL-3.0-or-later
// The coil with the best Q: its values are the as-built values of the same
// coil, it beats every other former and wire within the constraints, and
// when none meets them the one that stops them is named.
#include "physics/coil_estimate.h"
#include "physics/coil_search.h"
#include "tests/physics/band_designs.h"
#include "tests/test_main.h"

#include <cmath>
#include <numbers>

using namespace velunka;

namespace {

bool near(double a, double b, double relative = 1e-9)
{
    return std::abs(a - b) <= relative * std::abs(b);
}

bool meetsBoth(const CoilProposal& c, const CoilSearchSettings& s)
{
    const double ratio = c.turns * c.wireMm / c.formerMm;
    return ratio >= 0.2 && ratio <= 1.4 && c.selfResonance >= s.srfFactor * s.fHigh;
}

}  // namespace

Q_DECLARE_METATYPE(CoilConstraint)

class TestCoilSearch : public QObject {
    Q_OBJECT
private slots:
    void valuesAreTheAsBuiltOnes();
    void bestBeatsEveryFormerAndWire();
    void typedWireIsSearched();
    void stoppedBy_data();
    void stoppedBy();
};

// 30 turns of 1 mm on 20 mm as the as-built test's reference has them
// (tests/physics/reference): L_rf 9,494 µH, 0,980 pF, 52,17 MHz, and Q 149,5
// at 4,393 MHz. Asked for that inductance on that former and wire, at that
// frequency, the search winds the same coil and values it the same.
void TestCoilSearch::valuesAreTheAsBuiltOnes()
{
    const double f = 4.39297995099;
    const CoilSearchSettings s{.inductance = 9.49396286314, .fLow = f, .fHigh = f};
    const std::optional<CoilProposal> c = WoundCoil(s, 20, 1);
    QVERIFY(c);
    QCOMPARE(c->turns, 30.0);
    QVERIFY(near(c->inductanceRf, 9.49396286314));
    QVERIFY(near(c->selfCapacitance, 0.980186235045));
    QVERIFY(near(c->selfResonance, 52.1725504497));
    QVERIFY(near(c->q, 149.516674338));
    QCOMPARE(c->lengthMm, 30.0);
    // 30 turns of π × 21 mm, and 5 cm of lead at each end.
    QVERIFY(near(c->wireCm, std::numbers::pi * 21 * 30 / 10 + 10));
}

// For each design's inductance and band: the three formers differ, run
// from the highest Q down and meet both constraints, and no former and
// wire that meets them has a higher Q than the first; each has the turns,
// to a tenth, nearest the inductance.
void TestCoilSearch::bestBeatsEveryFormerAndWire()
{
    for (const test::BandDesign& d : test::BandDesigns()) {
        const Band& band = BandOfOption(d.option);
        const CoilSearchSettings s{.inductance = d.inductance, .fLow = band.lowerLimit, .fHigh = band.upperLimit};
        const CoilSearchResult result = SearchCoils(s);
        QCOMPARE(result.stoppedBy, CoilConstraint::None);
        QCOMPARE(result.best.size(), std::size_t(3));
        for (std::size_t i = 0; i < result.best.size(); ++i) {
            const CoilProposal& c = result.best[i];
            QVERIFY2(c.passes && meetsBoth(c, s), d.name());
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(c.formerMm != result.best[j].formerMm && c.q <= result.best[j].q);
            const double error = std::abs(c.inductanceRf - d.inductance);
            for (const double other : {c.turns - 0.1, c.turns + 0.1})
                QVERIFY(error <= std::abs(EstimateRfInductance(other, c.wireMm, c.formerMm) - d.inductance));
        }
        for (const double former : CoilFormersMm) {
            for (const double wire : EnamelledWiresMm) {
                const std::optional<CoilProposal> c = WoundCoil(s, former, wire);
                if (c && meetsBoth(*c, s))
                    QVERIFY2(c->q <= result.best.front().q, d.name());
            }
        }
    }
}

// A wire of the user's own, thicker than any listed, gives the best Q for
// 1 µH on 10 m; a typed former that the list has is not searched twice.
void TestCoilSearch::typedWireIsSearched()
{
    const CoilSearchSettings s{.inductance = 1, .fLow = 28, .fHigh = 29.7, .typedFormerMm = 40, .typedWireMm = 3};
    const CoilSearchResult result = SearchCoils(s);
    QCOMPARE(result.best.front().wireMm, 3.0);
    QCOMPARE(result.best.front().formerMm, 40.0);
    QVERIFY(result.best[1].formerMm != 40.0 && result.best[2].formerMm != 40.0);
}

void TestCoilSearch::stoppedBy_data()
{
    QTest::addColumn<double>("inductance");
    QTest::addColumn<double>("fLow");
    QTest::addColumn<double>("fHigh");
    QTest::addColumn<CoilConstraint>("constraint");
    QTest::newRow("80 m, 20 µH: the best pass") << 20.0 << 3.5 << 3.8 << CoilConstraint::None;
    // On 10 m 20 µH resonates by itself below 3 × 29,7 MHz on any former.
    QTest::newRow("10 m, 20 µH: the self-resonance") << 20.0 << 28.0 << 29.7 << CoilConstraint::SelfResonance;
    QTest::newRow("80 m, 1 mH: the self-resonance") << 1000.0 << 3.5 << 3.8 << CoilConstraint::SelfResonance;
    QTest::newRow("no inductance") << 0.0 << 3.5 << 3.8 << CoilConstraint::NoCoil;
    QTest::newRow("range reversed") << 20.0 << 3.8 << 3.5 << CoilConstraint::NoCoil;
}

// The coils shown without the constraint that stops them still meet the
// other one, and are marked as not passing.
void TestCoilSearch::stoppedBy()
{
    QFETCH(double, inductance);
    QFETCH(double, fLow);
    QFETCH(double, fHigh);
    QFETCH(CoilConstraint, constraint);
    const CoilSearchSettings s{.inductance = inductance, .fLow = fLow, .fHigh = fHigh};
    const CoilSearchResult result = SearchCoils(s);
    QCOMPARE(result.stoppedBy, constraint);
    QCOMPARE(result.best.empty(), constraint == CoilConstraint::NoCoil);
    for (const CoilProposal& c : result.best) {
        QCOMPARE(c.passes, constraint == CoilConstraint::None);
        const double ratio = c.turns * c.wireMm / c.formerMm;
        if (constraint == CoilConstraint::SelfResonance)
            QVERIFY(ratio >= 0.2 && ratio <= 1.4);
        if (constraint == CoilConstraint::LengthToDiameter)
            QVERIFY(c.selfResonance >= 3 * fHigh);
    }
}

VELUNKA_CORE_TEST_MAIN(TestCoilSearch)
#include "test_coil_search.moc"
