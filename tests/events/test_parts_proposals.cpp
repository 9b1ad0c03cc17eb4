// SPDX-License-Identifier: GPL-3.0-or-later
// The parts window without the window: what it searches for after a press,
// the write-back that the main window's stages must read back exactly, the
// texts of its tables, the parts list and the driver's listing, and the
// tolerance spread of a proposal's curve, in each language. The searches
// themselves are checked in tests/physics.
#include "events/events.h"
#include "events/parts_proposals.h"
#include "numtext/number_text.h"
#include "physics/tank.h"
#include "tests/solve_fixture.h"
#include "tests/test_main.h"

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(velunka::Language)

using namespace velunka;
using velunka::test::BandDesignRun;
using velunka::test::CoilRun;
using velunka::test::Press;

namespace {

// 4,7 + 1,5 pF and 8,2 pF, the trimmer at 3,64 pF: parts below 10 pF,
// whose values need their decimals.
CapacitorProposal smallParts()
{
    CapacitorProposal p;
    p.c1Parts = {4.7, 1.5};
    p.c2Parts = {8.2};
    p.c1 = 4.7 + 1.5;
    p.c2 = 8.2;
    p.ct = 3.64025564;
    p.fLow = 20.9598144;
    p.fHigh = 21.4910467;
    p.worstMargin = 0.000169769291;
    p.covers = true;
    return p;
}

CoilProposal aCoil()
{
    return {.formerMm = 25, .wireMm = 1.8, .turns = 17, .lengthMm = 30.6, .wireCm = 153.130961,
            .inductanceRf = 4.48, .selfCapacitance = 1.2449, .selfResonance = 67.6029499, .q = 364.833169,
            .passes = true};
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class TestPartsProposals : public QObject {
    Q_OBJECT

private slots:
    // After a band-spread design both searches start from the design: its
    // inductance, cf's travel, the band's limits; the coil's boxes were
    // emptied, so no former or wire of the user's.
    void bandDesignGivesBothSearches()
    {
        Press press(",");
        const SolveReport report = BandDesignRun(press, 4);
        const std::optional<PartsDesign> parts = PartsDesignOf(report);
        QVERIFY(parts);
        QCOMPARE(parts->option, 4);
        QCOMPARE(parts->cf.start, 10.0);
        QCOMPARE(parts->cf.end, 250.0);
        QCOMPARE(parts->inductance, report.bandSpread.design->inductance);
        const std::optional<CoilSearchSettings> coil = CoilSearchOf(report, 3);
        QVERIFY(coil);
        QCOMPARE(coil->inductance, report.bandSpread.design->inductance);
        QCOMPARE(coil->fLow, 21.0);
        QCOMPARE(coil->fHigh, 21.45);
        QCOMPARE(coil->srfFactor, 3.0);
        QVERIFY(!coil->typedFormerMm && !coil->typedWireMm);
    }

    // A coil press searches coils for the inductance box over the tank's
    // real range, with the typed former and wire among the candidates; no
    // capacitors without a band-spread design.
    void coilPressGivesTheCoilSearchOnly()
    {
        Press press(".");
        const SolveReport report = CoilRun(press);
        QVERIFY(!PartsDesignOf(report));
        const std::optional<CoilSearchSettings> coil = CoilSearchOf(report, 4);
        QVERIFY(coil);
        const TankRange range = TuningRange(*BuiltTank(report));
        QCOMPARE(coil->inductance, report.coil->inductance);
        QCOMPARE(coil->fLow, *range.low);
        QCOMPARE(coil->fHigh, *range.high);
        QCOMPARE(coil->srfFactor, 4.0);
        QCOMPARE(coil->typedFormerMm.value_or(0), 10.0);
        QCOMPARE(coil->typedWireMm.value_or(0), 0.5);
    }

    // Without a range there is no middle frequency to rank Q at.
    void nothingToSearchWithoutRangeOrPress()
    {
        Press press(",");
        QVERIFY(!CoilSearchOf(CoilRun(press, "", ""), 3));
        QVERIFY(!CoilSearchOf(SolveReport{}, 3));
        QVERIFY(!PartsDesignOf(SolveReport{}));
    }

    // The stray is the first coil's own capacitance as its box shows it, in
    // hundredths; a measurement replaces inductance and stray.
    void capacitorDefaults()
    {
        const PartsDesign parts{4, {10, 250}, 4.48};
        CoilSearchResult coils;
        coils.best = {aCoil()};
        const CapacitorSearchSettings fromCoil = CapacitorDefaultsOf(parts, coils, std::nullopt);
        QCOMPARE(fromCoil.series, PartSeries::E12);
        QCOMPARE(fromCoil.maxParts, 2);
        QCOMPARE(fromCoil.tolerancePercent, 5.0);
        QCOMPARE(fromCoil.ctMin, 2.5);
        QCOMPARE(fromCoil.ctMax, 10.0);
        QCOMPARE(fromCoil.inductance, 4.48);
        QCOMPARE(fromCoil.stray, 1.24);
        QCOMPARE(CapacitorDefaultsOf(parts, CoilSearchResult{}, std::nullopt).stray, 0.0);
        const CapacitorSearchSettings measured = CapacitorDefaultsOf(parts, coils, MeasuredTank{4.61, 3.3});
        QCOMPARE(measured.inductance, 4.61);
        QCOMPARE(measured.stray, 3.3);
    }

    void writtenCapacitorsReadBack_data()
    {
        test::addSeparatorColumn();
        QTest::addColumn<bool>("withC1");
        test::addRowUnderEachSeparator("parts below 10 pF", true);
        test::addRowUnderEachSeparator("no c1", false);
    }

    // The capacitor boxes read a decimal point only: under a decimal comma
    // too the next press computes with the values written, c1, c2 and ct
    // switched in, the band-spread design off.
    void writtenCapacitorsReadBack()
    {
        QFETCH(QString, separator);
        QFETCH(bool, withC1);
        Press press(separator.toStdString());
        BandDesignRun(press, 4);
        CapacitorProposal proposal = smallParts();
        if (!withC1) {
            proposal.c1Parts.clear();
            proposal.c1 = 0;
        }
        WriteCapacitorProposal(press.form, proposal);
        QCOMPARE(press.form.check(Check1), 1);
        QCOMPARE(press.form.check(Check2), 1);
        QCOMPARE(press.form.check(Check3), 1);
        QCOMPARE(press.form.check(Check9), 0);
        QCOMPARE(q(press.text(Text1(10))), QString("3.6"));
        const SolveReport report = press.onSolve();
        QCOMPARE(report.network.c1, proposal.c1);
        QCOMPARE(report.network.c2, 8.2);
        QCOMPARE(report.network.ct, 3.6);
        QVERIFY(!report.bandSpread.ran);
        const double atStart = NetworkCapacitance(FullNetwork, 10, proposal.c1, 8.2, 3.6);
        QCOMPARE(q(press.text(Text2(1))), q(ToDisplayText(Floor(atStart * 10) / 10, press.separator)));
    }

    void writtenCoilReadsBack_data()
    {
        test::addSeparatorColumn();
        test::addRowUnderEachSeparator("coil");
    }

    // Turns, wire and former as the coil stage reads them in TurnsGiven mode.
    void writtenCoilReadsBack()
    {
        QFETCH(QString, separator);
        Press press(separator.toStdString());
        BandDesignRun(press, 4);
        press.form.setCheck(Check9, false);
        CoilProposal coil = aCoil();
        coil.turns = 17.3;
        WriteCoilProposal(press.form, coil, press.separator);
        QCOMPARE(q(press.text(Text1(0))), q(press.expected("17,3")));
        QCOMPARE(q(press.text(Text1(1))), q(press.expected("1,8")));
        const SolveReport report = press.onSolve();
        QVERIFY(report.coil);
        QCOMPARE(report.coil->turns, 17.3);
        QCOMPARE(report.coil->wireDiameter, 1.8);
        QCOMPARE(report.coil->formerDiameter, 2.5);
    }

    void tableRowsAndPartsList_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("words");  // none, yes, no, whole pF
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Hungarian")
            << Language::Hungarian << QStringList{"nincs", "igen", "nem", "egész pF"}
            << QStringList{"c1: 4,7 + 1,5 pF, E12, ±5%", "c2: 8,2 pF, E12, ±5%",
                           "ct: trimmer 2,5 – 10,0 pF, beállítva 3,6 pF-ra",
                           "Tekercs: 25 mm-es csévetest, 1,8 mm-es zománchuzal, 17,0 menet szorosan, levágandó huzal "
                           "153,1 cm (benne 2 × 5 cm kivezetés)"};
        QTest::newRow("English, the numbers' separator as the window has it")
            << Language::English << QStringList{"none", "yes", "no", "whole pF"}
            << QStringList{"c1: 4,7 + 1,5 pF, E12, ±5%", "c2: 8,2 pF, E12, ±5%",
                           "ct: trimmer 2,5 – 10,0 pF, set to 3,6 pF",
                           "Coil: 17,0 turns close-wound of 1,8 mm enamelled wire on a 25 mm former; cut 153,1 cm of "
                           "wire (2 × 5 cm leads included)"};
    }

    void tableRowsAndPartsList()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, words);
        QFETCH(QStringList, lines);
        const std::string none = words[0].toStdString();
        const std::string yes = words[1].toStdString();
        const std::string no = words[2].toStdString();
        const auto row = CapacitorRow(smallParts(), ",", language);
        const std::array<std::string, CapacitorColumns> expected{
            "4,7 + 1,5 pF", "8,2 pF", "3,6 pF", "20,960 – 21,491 MHz", "0,017%", yes};
        QCOMPARE(row, expected);
        CapacitorProposal short_ = smallParts();
        short_.c1Parts.clear();
        short_.worstMargin = -0.0123456;
        short_.covers = false;
        QCOMPARE(CapacitorRow(short_, ".", language)[0], none);
        QCOMPARE(CapacitorRow(short_, ".", language)[4], std::string("-1.235%"));
        QCOMPARE(CapacitorRow(short_, ".", language)[5], no);
        const std::array<std::string, CoilColumns> coilRow{"25 mm",   "1,8 mm", "17,0",    "30,6 mm",
                                                           "153,1 cm", "365",   "67,6 MHz", yes};
        QCOMPARE(CoilRow(aCoil(), ",", language), coilRow);
        QCOMPARE(q(std::string(SeriesName(PartSeries::WholePf, language))), words[3]);
        QCOMPARE(q(std::string(SeriesName(PartSeries::E6, language))), QString("E6"));

        PartsChoice choice;
        choice.capacitors = smallParts();
        choice.settings.ctMin = 2.5;
        choice.settings.ctMax = 10;
        choice.coil = aCoil();
        QStringList shown;
        for (const std::string& line : PartsListLines(choice, ",", language))
            shown << q(line);
        QCOMPARE(shown, lines);
        choice.capacitors->c1Parts.clear();
        choice.coil.reset();
        QCOMPARE(PartsListLines(choice, ",", language).front(), "c1: " + none);
        QCOMPARE(PartsListLines(choice, ",", language).size(), std::size_t{3});
        QVERIFY(PartsListLines(PartsChoice{}, ",", language).empty());
    }

    // Tabs between the fields, "." and 9 significant digits, the parts
    // joined by "+", "0" for no c1, the margin in per cent.
    void driverListing()
    {
        CapacitorSearchResult result;
        CapacitorProposal two = smallParts();
        two.c1Parts = {100, 47};
        two.c1 = 147;
        result.best = {two, smallParts()};
        result.best[1].c1Parts.clear();
        result.best[1].c1 = 0;
        result.best[1].covers = false;
        QCOMPARE(q(ProposalListing(result)),
                 QString("1\t100+47\t8.2\t147\t8.2\t3.64025564\t20.9598144\t21.4910467\t0.0169769291\tyes\n"
                         "2\t0\t8.2\t0\t8.2\t3.64025564\t20.9598144\t21.4910467\t0.0169769291\tno\n"));
        CoilSearchResult coils;
        coils.best = {aCoil()};
        coils.best[0].passes = false;
        QCOMPARE(q(CoilListing(coils)), QString("1\t25\t1.8\t17\t30.6\t153.130961\t364.833169\t67.6029499\tno\n"));
        QCOMPARE(q(ProposalListing(CapacitorSearchResult{})), QString());
    }

    // The curves of the window are those of the search: the nominal one
    // ends at the proposal's range, the corners' at theirs.
    void spreadFollowsTheSearch()
    {
        Press press(",");
        const PartsDesign parts = *PartsDesignOf(BandDesignRun(press, 4));
        const CapacitorSearchSettings settings = CapacitorDefaultsOf(parts, CoilSearchResult{}, std::nullopt);
        const CapacitorSearchResult result = SearchCapacitors(BandOfOption(4), parts.cf, settings);
        QVERIFY(!result.best.empty());
        const CapacitorProposal& best = result.best.front();
        const ToleranceSpread spread = SpreadOf(best, parts, settings);
        QCOMPARE(spread.band.low, 21.0);
        QCOMPARE(spread.band.high, 21.45);
        const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9 * b; };
        QCOMPARE(spread.nominal.front().cf, 10.0);
        QCOMPARE(spread.nominal.back().cf, 250.0);
        QVERIFY(near(spread.nominal.front().frequency, best.fHigh));
        QVERIFY(near(spread.nominal.back().frequency, best.fLow));
        QVERIFY(near(spread.low.front().frequency, best.corners[0].fHigh));
        QVERIFY(near(spread.high.back().frequency, best.corners[8].fLow));
        // The worst corner is the one whose margin is the proposal's.
        const auto worst = std::ranges::find(best.corners, best.worstMargin, &ToleranceCorner::margin);
        QVERIFY(worst != best.corners.end());
        QVERIFY(near(spread.worst.front().frequency, worst->fHigh));
        QVERIFY(near(spread.worst.back().frequency, worst->fLow));
    }

    void everyObstacleIsTold_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("reachable");  // a part of the cf start's sentence
        QTest::addColumn<QString>("selfResonance");  // a part of the coils' sentence
        QTest::newRow("Hungarian") << Language::Hungarian << "legfeljebb 7,3 pF-os cf-kezdettel"
                                   << "29,7 MHz) 3-szorosa";
        QTest::newRow("English") << Language::English << "cf start of at most 7,3 pF."
                                 << "below 3 times the highest frequency (29,7 MHz)";
    }

    // Each reason has its own sentence; a covering search and passing
    // coils have none.
    void everyObstacleIsTold()
    {
        QFETCH(Language, language);
        QFETCH(QString, reachable);
        QFETCH(QString, selfResonance);
        std::vector<std::string> texts;
        for (const CoverageObstacle obstacle :
             {CoverageObstacle::CfStartTooLarge, CoverageObstacle::CfTravelTooShort, CoverageObstacle::TrimmerRange,
              CoverageObstacle::Tolerance, CoverageObstacle::SeriesSteps}) {
            CapacitorSearchResult result;
            result.obstacle = obstacle;
            texts.push_back(CapacitorObstacleText(result, ",", language));
        }
        CapacitorSearchResult reachableStart;
        reachableStart.obstacle = CoverageObstacle::CfStartTooLarge;
        reachableStart.reachableCfStart = 7.26;
        QVERIFY(q(CapacitorObstacleText(reachableStart, ",", language)).contains(reachable));
        const CoilSearchSettings settings{.inductance = 1, .fLow = 28, .fHigh = 29.7};
        for (const CoilConstraint constraint : {CoilConstraint::SelfResonance, CoilConstraint::LengthToDiameter,
                                                CoilConstraint::Both, CoilConstraint::NoCoil}) {
            texts.push_back(CoilConstraintText(CoilSearchResult{{}, constraint}, settings, ",", language));
        }
        QVERIFY(q(texts[5]).contains(selfResonance));
        QVERIFY(q(texts[7]).contains(selfResonance));
        std::vector<std::string> distinct = texts;
        std::ranges::sort(distinct);
        QVERIFY(std::ranges::adjacent_find(distinct) == distinct.end());
        QVERIFY(std::ranges::none_of(texts, [](const std::string& text) { return text.empty(); }));
        QCOMPARE(CapacitorObstacleText(CapacitorSearchResult{}, ",", language), std::string());
        QCOMPARE(CoilConstraintText(CoilSearchResult{}, settings, ",", language), std::string());
    }
};

VELUNKA_CORE_TEST_MAIN(TestPartsProposals)
#include "test_parts_proposals.moc"
