// SPDX-License-Identifier: GPL-3.0-or-later
// The search over buyable capacitors, against a plain search written out
// here again: its own parts, tolerances and tank formula, every candidate,
// the trimmer on a fine grid.
#include "physics/capacitor_search.h"
#include "tests/physics/band_designs.h"
#include "tests/test_main.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

using namespace velunka;
using test::BandDesign;

namespace {

// The tank written out from the circuit: cf with c1 across it, c2 in
// series with the pair, the trimmer and the stray across the whole.
double tankMHz(double L, double cf, double c1, double c2, double ct, double stray)
{
    const double pair = cf + c1;
    const double C = pair * c2 / (pair + c2) + ct + stray;
    return 1 / (2 * std::numbers::pi * std::sqrt(L * 1e-6 * C * 1e-12)) / 1e6;
}

struct Limits {
    double low, nominal, high;
};

// A capacitor of parts, each within its tolerance: ±tol %, and a part below
// 10 pF at least ±0,25 pF (up to 2 %) or ±0,5 pF.
Limits limitsOf(const std::vector<double>& parts, double tol)
{
    Limits l{0, 0, 0};
    for (const double p : parts) {
        double t = p * tol / 100;
        if (tol > 0 && p < 10)
            t = std::max(t, tol <= 2 ? 0.25 : 0.5);
        l.low += p - t;
        l.nominal += p;
        l.high += p + t;
    }
    return l;
}

std::vector<double> seriesOf(PartSeries series)
{
    std::vector<double> m;
    switch (series) {
    case PartSeries::E6: m = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8}; break;
    case PartSeries::E12: m = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2}; break;
    default: break;
    }
    std::vector<double> values;
    if (series == PartSeries::WholePf) {
        for (int v = 1; v <= 1000; ++v)
            values.push_back(v);
        return values;
    }
    for (const double decade : {1.0, 10.0, 100.0}) {
        for (const double x : m)
            values.push_back(std::round(x * decade * 10) / 10);
    }
    values.push_back(1000);
    return values;
}

// Every way to make a capacitor of up to `maxParts` parts.
std::vector<std::vector<double>> partChoices(PartSeries series, int maxParts, bool allowNone)
{
    const std::vector<double> values = seriesOf(series);
    std::vector<std::vector<double>> choices;
    if (allowNone)
        choices.push_back({});
    for (std::size_t i = 0; i < values.size(); ++i) {
        choices.push_back({values[i]});
        for (std::size_t j = 0; maxParts == 2 && j <= i; ++j)
            choices.push_back({values[i], values[j]});
    }
    return choices;
}

struct Plain {
    double c1, c2;
    std::size_t parts;
    double ratio;  // at nominal, the grid's best setting
    double score;  // the nine corners' smallest margin, each at the grid's best setting
};

struct PlainSearch {
    const Band& band;
    CfRange cf;
    CapacitorSearchSettings s;
    int steps;

    struct Setting {
        double ct, fLow, fHigh, margin;
    };
    Setting best(double c1, double c2) const
    {
        Setting out{0, 0, 0, -1e300};
        for (int i = 0; i <= steps; ++i) {
            const double ct = steps == 0 ? s.ctMin : s.ctMin + (s.ctMax - s.ctMin) * i / steps;
            const double lo = tankMHz(s.inductance, cf.end, c1, c2, ct, s.stray);
            const double hi = tankMHz(s.inductance, cf.start, c1, c2, ct, s.stray);
            const double m = std::min((band.lowerLimit - lo) / band.lowerLimit, (hi - band.upperLimit) / band.upperLimit);
            if (m > out.margin)
                out = {ct, lo, hi, m};
        }
        return out;
    }
    Plain candidate(const std::vector<double>& p1, const std::vector<double>& p2) const
    {
        const Limits a = limitsOf(p1, s.tolerancePercent);
        const Limits b = limitsOf(p2, s.tolerancePercent);
        const Setting n = best(a.nominal, b.nominal);
        double score = n.margin;
        if (s.tolerancePercent == 0)
            return {a.nominal, b.nominal, p1.size() + p2.size(), n.fHigh / n.fLow, score};
        for (const double x : {a.low, a.nominal, a.high}) {
            for (const double y : {b.low, b.nominal, b.high})
                score = std::min(score, best(x, y).margin);
        }
        return {a.nominal, b.nominal, p1.size() + p2.size(), n.fHigh / n.fLow, score};
    }
    std::vector<Plain> all() const
    {
        std::vector<Plain> out;
        for (const auto& p1 : partChoices(s.series, s.maxParts, true)) {
            for (const auto& p2 : partChoices(s.series, s.maxParts, false))
                out.push_back(candidate(p1, p2));
        }
        return out;
    }
};

CapacitorSearchSettings settingsFor(const BandDesign& d, PartSeries series, int parts, double tol, bool fixedCt,
                                    double stray = 0)
{
    CapacitorSearchSettings s = DefaultCapacitorSearch(BandOfOption(d.option), d.inductance, stray);
    s.series = series;
    s.maxParts = parts;
    s.tolerancePercent = tol;
    if (fixedCt)
        s.ctMin = s.ctMax = BandOfOption(d.option).ct;
    return s;
}

QByteArray rowName(const BandDesign& d, const char* what)
{
    return d.name() + ", " + what;
}

}  // namespace

Q_DECLARE_METATYPE(CapacitorSearchSettings)
Q_DECLARE_METATYPE(CfRange)
Q_DECLARE_METATYPE(CoverageObstacle)

class TestCapacitorSearch : public QObject {
    Q_OBJECT
private slots:
    void partTolerance_data();
    void partTolerance();
    void searchSettings_data();
    void bestEqualsThePlainSearch_data() { searchSettings_data(); }
    void bestEqualsThePlainSearch();
    void bracketingFindsWhatEveryCandidateFinds_data();
    void bracketingFindsWhatEveryCandidateFinds();
    void coveringProposalsCoverAtEveryCorner_data() { searchSettings_data(); }
    void coveringProposalsCoverAtEveryCorner();
    void obstacle_data();
    void obstacle();
    void nothingForSettingsThatMeanNothing_data();
    void nothingForSettingsThatMeanNothing();
};

void TestCapacitorSearch::partTolerance_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("ideal part: nothing, even below 10 pF") << 4.7 << 0.0 << 0.0;
    QTest::newRow("100 pF at 5 %") << 100.0 << 5.0 << 5.0;
    QTest::newRow("10 pF at 5 %: percent from 10 pF on") << 10.0 << 5.0 << 0.5;
    QTest::newRow("10 pF at 1 %") << 10.0 << 1.0 << 0.1;
    QTest::newRow("8,2 pF at 1 %: at least 0,25 pF") << 8.2 << 1.0 << 0.25;
    QTest::newRow("8,2 pF at 2 %: at least 0,25 pF") << 8.2 << 2.0 << 0.25;
    QTest::newRow("8,2 pF at 5 %: at least 0,5 pF") << 8.2 << 5.0 << 0.5;
    QTest::newRow("9,1 pF at 10 %: 0,91 pF, above the floor") << 9.1 << 10.0 << 0.91;
}

void TestCapacitorSearch::partTolerance()
{
    QFETCH(double, value);
    QFETCH(double, percent);
    QFETCH(double, tolerance);
    QVERIFY(std::abs(PartTolerance(value, percent) - tolerance) < 1e-12);
}

// For the twenty designs: the hints' search, and E6 of one part with the
// trimmer in its default range at ±5 % and, with some stray, ±10 %.
void TestCapacitorSearch::searchSettings_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<CfRange>("cf");
    QTest::addColumn<CapacitorSearchSettings>("settings");
    for (const BandDesign& d : test::BandDesigns()) {
        QTest::newRow(rowName(d, "whole pF, ct fixed")) << d.option << d.cf
                                                       << settingsFor(d, PartSeries::WholePf, 1, 0, true);
        QTest::newRow(rowName(d, "E6, one part, 5 %")) << d.option << d.cf << settingsFor(d, PartSeries::E6, 1, 5, false);
        QTest::newRow(rowName(d, "E6, one part, 10 %, 2 pF stray"))
            << d.option << d.cf << settingsFor(d, PartSeries::E6, 1, 10, false, 2);
    }
    const BandDesign d{4, {10, 250}, *test::DesignInductance(4, {10, 250})};
    QTest::newRow(rowName(d, "E6, two parts, 5 %")) << d.option << d.cf << settingsFor(d, PartSeries::E6, 2, 5, false);
}

// By the ranking: no candidate that surely covers (by the grid's margin
// less its error) spreads the band more than the search's best, which
// covers too; when none covers, none reaches a higher score.
void TestCapacitorSearch::bestEqualsThePlainSearch()
{
    QFETCH(int, option);
    QFETCH(CfRange, cf);
    QFETCH(CapacitorSearchSettings, settings);
    const Band& band = BandOfOption(option);
    const bool fixed = settings.ctMin == settings.ctMax;
    // Fewer steps where there are many more candidates.
    const int steps = fixed ? 0 : settings.maxParts == 2 ? 300 : 1500;
    const PlainSearch plain{band, cf, settings, steps};
    // The margin's error on the grid: it moves by at most half the relative
    // change of capacitance over one step.
    const double step = fixed ? 0 : (settings.ctMax - settings.ctMin) / steps;
    const double error = fixed ? 1e-12 : step / (2 * (band.ct / 2.0 + settings.stray)) + 1e-12;

    const CapacitorSearchResult result = SearchCapacitors(band, cf, settings);
    QVERIFY(!result.best.empty());
    const CapacitorProposal& best = result.best.front();
    const std::vector<Plain> all = plain.all();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const Plain& p) { return p.c1 == best.c1 && p.c2 == best.c2; });
    QVERIFY(found != all.end());
    QVERIFY(std::abs(found->score - best.worstMargin) <= error);
    for (const Plain& p : all) {
        if (best.covers) {
            if (p.score < error)
                continue;
            const auto key = std::tuple(p.ratio + error, p.parts, p.c1 + p.c2);
            QVERIFY2(std::tuple(best.fHigh / best.fLow, best.c1Parts.size() + best.c2Parts.size(), best.c1 + best.c2)
                         <= key,
                     qPrintable(QString("c1 %1, c2 %2 spreads more").arg(p.c1).arg(p.c2)));
        } else {
            QVERIFY2(p.score <= best.worstMargin + error,
                     qPrintable(QString("c1 %1, c2 %2 scores higher").arg(p.c1).arg(p.c2)));
        }
    }
}

void TestCapacitorSearch::bracketingFindsWhatEveryCandidateFinds_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<CfRange>("cf");
    QTest::addColumn<CapacitorSearchSettings>("settings");
    for (const BandDesign& d : test::BandDesigns()) {
        QTest::newRow(rowName(d, "E6, two parts, 5 %")) << d.option << d.cf << settingsFor(d, PartSeries::E6, 2, 5, false);
        QTest::newRow(rowName(d, "E12, one part, 2 %, 3 pF stray"))
            << d.option << d.cf << settingsFor(d, PartSeries::E12, 1, 2, false, 3);
        QTest::newRow(rowName(d, "E6, two parts, 10 %, ct fixed"))
            << d.option << d.cf << settingsFor(d, PartSeries::E6, 2, 10, true);
    }
}

// The same three proposals, to the last bit, and the same reason.
void TestCapacitorSearch::bracketingFindsWhatEveryCandidateFinds()
{
    QFETCH(int, option);
    QFETCH(CfRange, cf);
    QFETCH(CapacitorSearchSettings, settings);
    const Band& band = BandOfOption(option);
    const CapacitorSearchResult fast = SearchCapacitors(band, cf, settings);
    const CapacitorSearchResult full = SearchCapacitorsExhaustively(band, cf, settings);
    QCOMPARE(fast.best.size(), full.best.size());
    for (std::size_t i = 0; i < fast.best.size(); ++i) {
        const CapacitorProposal& a = fast.best[i];
        const CapacitorProposal& b = full.best[i];
        QCOMPARE(a.c1Parts, b.c1Parts);
        QCOMPARE(a.c2Parts, b.c2Parts);
        QCOMPARE(a.ct, b.ct);
        QCOMPARE(a.worstMargin, b.worstMargin);
        QCOMPARE(a.covers, b.covers);
    }
    QCOMPARE(fast.obstacle, full.obstacle);
}

// Each proposal shown as covering covers the band with each of the nine
// corners' trimmer settings, by the tank formula above; each setting is in
// the trimmer's range, and the three differ in c1 or c2.
void TestCapacitorSearch::coveringProposalsCoverAtEveryCorner()
{
    QFETCH(int, option);
    QFETCH(CfRange, cf);
    QFETCH(CapacitorSearchSettings, settings);
    const Band& band = BandOfOption(option);
    const CapacitorSearchResult result = SearchCapacitors(band, cf, settings);
    QCOMPARE(result.obstacle == CoverageObstacle::None, result.best.front().covers);
    for (std::size_t i = 0; i < result.best.size(); ++i) {
        const CapacitorProposal& p = result.best[i];
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(p.c1 != result.best[j].c1 || p.c2 != result.best[j].c2);
        const Limits c1 = limitsOf(p.c1Parts, settings.tolerancePercent);
        const Limits c2 = limitsOf(p.c2Parts, settings.tolerancePercent);
        QVERIFY(std::abs(c1.low - p.c1Low) < 1e-9 && std::abs(c2.high - p.c2High) < 1e-9);
        if (!p.covers)
            continue;
        for (const ToleranceCorner& corner : p.corners) {
            QVERIFY(corner.ct >= settings.ctMin && corner.ct <= settings.ctMax);
            const double lo = tankMHz(settings.inductance, cf.end, corner.c1, corner.c2, corner.ct, settings.stray);
            const double hi = tankMHz(settings.inductance, cf.start, corner.c1, corner.c2, corner.ct, settings.stray);
            QVERIFY2(lo <= band.lowerLimit * (1 + 1e-12) && hi >= band.upperLimit * (1 - 1e-12),
                     qPrintable(QString("c1 %1, c2 %2, ct %3: %4 - %5 MHz").arg(corner.c1).arg(corner.c2)
                                    .arg(corner.ct).arg(lo).arg(hi)));
        }
    }
}

void TestCapacitorSearch::obstacle_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<CfRange>("cf");
    QTest::addColumn<CapacitorSearchSettings>("settings");
    QTest::addColumn<CoverageObstacle>("obstacle");
    const double L20 = *test::DesignInductance(3, {10, 250});
    const double L20b = *test::DesignInductance(3, {20, 500});
    const double L10 = *test::DesignInductance(5, {5, 100});
    const BandDesign d20{3, {10, 250}, L20};
    // 20 m wants (14,35 / 14)² − 1 ≈ 5 % more capacitance at cf's end than
    // at its start, about 0,8 pF with this coil: half a pF of travel cannot
    // do it wherever cf starts. Two pF can, but not from 100 pF on, whose
    // start in series with any c2 large enough for the travel is too much.
    QTest::newRow("20 m, cf 100 to 100,5 pF: travel too short")
        << 3 << CfRange{100, 100.5} << settingsFor(d20, PartSeries::E12, 2, 5, false)
        << CoverageObstacle::CfTravelTooShort;
    QTest::newRow("20 m, cf 100 to 102 pF: cf's start")
        << 3 << CfRange{100, 102} << settingsFor(d20, PartSeries::E12, 2, 5, false)
        << CoverageObstacle::CfStartTooLarge;
    // At 14,35 MHz the coil wants 15,5 pF in all: 14 pF of trimmer leave
    // too little for the rest.
    QTest::newRow("20 m, trimmer 14 to 20 pF: its range")
        << 3 << CfRange{10, 250}
        << [&] { auto s = settingsFor(d20, PartSeries::E12, 2, 5, false); s.ctMin = 14; s.ctMax = 20; return s; }()
        << CoverageObstacle::TrimmerRange;
    QTest::newRow("20 m, cf 20 to 500 pF, ±10 % with the trimmer fixed: the tolerance")
        << 3 << CfRange{20, 500} << settingsFor({3, {20, 500}, L20b}, PartSeries::E12, 2, 10, true)
        << CoverageObstacle::Tolerance;
    QTest::newRow("10 m, cf 5 to 100 pF, whole pF with the trimmer fixed: the steps")
        << 5 << CfRange{5, 100} << settingsFor({5, {5, 100}, L10}, PartSeries::WholePf, 1, 0, true)
        << CoverageObstacle::SeriesSteps;
}

// With cf's start too large, the start it names makes the band reachable
// for the continuous problem, not for any start above it: a whole-pF search
// with the trimmer free covers a little below it and not above.
void TestCapacitorSearch::obstacle()
{
    QFETCH(int, option);
    QFETCH(CfRange, cf);
    QFETCH(CapacitorSearchSettings, settings);
    QFETCH(CoverageObstacle, obstacle);
    const Band& band = BandOfOption(option);
    const CapacitorSearchResult result = SearchCapacitors(band, cf, settings);
    QVERIFY(!result.best.empty());
    QVERIFY(!result.best.front().covers);
    QCOMPARE(result.obstacle, obstacle);
    QCOMPARE(result.reachableCfStart.has_value(), obstacle == CoverageObstacle::CfStartTooLarge);
    if (!result.reachableCfStart)
        return;
    const double start = *result.reachableCfStart;
    const double span = cf.end - cf.start;
    CapacitorSearchSettings free = settings;
    free.series = PartSeries::WholePf;
    free.tolerancePercent = 0;
    free.ctMin = 0;
    free.ctMax = 1000;
    QVERIFY(start > 0 && start < cf.start);
    QVERIFY(!SearchCapacitors(band, {start * 1.05, start * 1.05 + span}, free).best.front().covers);
    QVERIFY(SearchCapacitors(band, {start * 0.7, start * 0.7 + span}, free).best.front().covers);
}

void TestCapacitorSearch::nothingForSettingsThatMeanNothing_data()
{
    QTest::addColumn<CapacitorSearchSettings>("settings");
    QTest::addColumn<CfRange>("cf");
    const CapacitorSearchSettings good = DefaultCapacitorSearch(BandOfOption(1), 20, 0);
    const auto with = [good](auto change) { CapacitorSearchSettings s = good; change(s); return s; };
    QTest::newRow("no inductance") << with([](auto& s) { s.inductance = 0; }) << CfRange{10, 250};
    QTest::newRow("inductance no number") << with([](auto& s) { s.inductance = std::nan(""); }) << CfRange{10, 250};
    QTest::newRow("trimmer range reversed") << with([](auto& s) { s.ctMin = 30; s.ctMax = 10; }) << CfRange{10, 250};
    QTest::newRow("negative stray") << with([](auto& s) { s.stray = -1; }) << CfRange{10, 250};
    QTest::newRow("cf without travel") << good << CfRange{100, 100};
}

void TestCapacitorSearch::nothingForSettingsThatMeanNothing()
{
    QFETCH(CapacitorSearchSettings, settings);
    QFETCH(CfRange, cf);
    QVERIFY(SearchCapacitors(BandOfOption(1), cf, settings).best.empty());
}

VELUNKA_CORE_TEST_MAIN(TestCapacitorSearch)
#include "test_capacitor_search.moc"
