// SPDX-License-Identifier: GPL-3.0-or-later
// The search works on capacitances. With S(v) the series part of the
// network at cf = v (c1 + v in series with c2) and x = ct + stray, the tank
// at cf's end reaches the band's lower limit with margin s when
// S(end) + x ≥ C_A(s), the capacitance that tunes the coil to
// lower × (1 − s), and at cf's start its upper limit when
// S(start) + x ≤ C_B(s), that of upper × (1 + s). Some x in the trimmer's
// range does both exactly when
//   S(end) + x_max ≥ C_A,  S(start) + x_min ≤ C_B,  S(end) − S(start) ≥ C_A − C_B.
// S grows with c1 and with c2 at every v; its travel S(end) − S(start)
// grows with c2 and shrinks with c1 (∂S/∂c2 = ((v + c1) / (v + c1 + c2))²
// rises with v, ∂S/∂c1 = (c2 / (v + c1 + c2))² falls). So each condition
// holds at all nine tolerance corners when it holds at its worst one, and
// each bounds c2's lower or upper limit: for a given c1 the c2 that can
// reach a score s lie in one bracket, computed in closed form.
#include "physics/capacitor_search.h"

#include "physics/band_coverage.h"
#include "physics/resonance.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

namespace velunka {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double LargestPart = 1000;  // pF
constexpr double SmallPart = 10;      // pF: below it a part has an absolute tolerance at least
constexpr int TenthsPerPf = 10;
constexpr int Shown = 3;

// IEC 60063 mantissas in tenths, one decade.
constexpr int E6[] = {10, 15, 22, 33, 47, 68};
constexpr int E12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int E24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                       33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// A value of the search: a capacitor made of up to two parts.
struct Value {
    std::array<double, 2> parts{};  // largest first
    std::size_t count = 0;          // 0: no capacitor
    double nominal = 0;
    double spread = 0;              // its tolerance: the limits are nominal ± spread
    double low() const { return nominal - spread; }
    double high() const { return nominal + spread; }
    std::vector<double> partList() const { return {parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(count)}; }
};

std::vector<double> seriesParts(PartSeries series)
{
    std::vector<double> parts;
    if (series == PartSeries::WholePf) {
        for (int v = 1; v <= LargestPart; ++v)
            parts.push_back(v);
        return parts;
    }
    const auto decade = [series]() -> std::vector<int> {
        switch (series) {
        case PartSeries::E6: return {std::begin(E6), std::end(E6)};
        case PartSeries::E12: return {std::begin(E12), std::end(E12)};
        default: return {std::begin(E24), std::end(E24)};
        }
    }();
    for (int scale = 1; scale <= 100; scale *= 10) {
        for (const int tenths : decade)
            parts.push_back(tenths * scale / static_cast<double>(TenthsPerPf));
    }
    parts.push_back(LargestPart);
    return parts;
}

// Each distinct sum of up to maxParts parts once, in ascending order: the
// way with fewer parts, then the narrower tolerance, which is at least as
// good by every measure of the search.
std::vector<Value> distinctValues(const CapacitorSearchSettings& settings)
{
    const std::vector<double> parts = seriesParts(settings.series);
    const auto valueOf = [&](double a, std::optional<double> b) {
        Value v{{a, b.value_or(0)}, b ? 2u : 1u, a + b.value_or(0)};
        v.spread = PartTolerance(a, settings.tolerancePercent) + (b ? PartTolerance(*b, settings.tolerancePercent) : 0);
        return v;
    };
    std::vector<Value> all;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        all.push_back(valueOf(parts[i], std::nullopt));
        for (std::size_t j = 0; settings.maxParts >= 2 && j <= i; ++j)
            all.push_back(valueOf(parts[i], parts[j]));
    }
    const auto tenths = [](const Value& v) { return std::lround(v.nominal * TenthsPerPf); };
    std::stable_sort(all.begin(), all.end(), [&](const Value& a, const Value& b) {
        return std::tuple(tenths(a), a.count, a.spread) < std::tuple(tenths(b), b.count, b.spread);
    });
    all.erase(std::unique(all.begin(), all.end(), [&](const Value& a, const Value& b) { return tenths(a) == tenths(b); }),
              all.end());
    return all;
}

// The capacitance in pF that tunes the coil to f MHz.
double tuningCapacitance(double inductance, double f)
{
    const double atOnePf = ResonantFrequency(inductance, 1);
    return (atOnePf / f) * (atOnePf / f);
}

double seriesPart(double v, double c1, double c2)
{
    return NetworkCapacitance({true, true, false}, v, c1, c2, 0);
}

// The problem of one search: the tank's fixed values and the band.
struct Problem {
    const Band& band;
    CfRange cf;
    CapacitorSearchSettings settings;
    double cA = 0;  // pF at the band's lower limit
    double cB = 0;  // pF at its upper limit

    Problem(const Band& b, CfRange range, const CapacitorSearchSettings& s)
        : band(b), cf(range), settings(s), cA(tuningCapacitance(s.inductance, b.lowerLimit)),
          cB(tuningCapacitance(s.inductance, b.upperLimit))
    {
    }
    double xMin() const { return settings.ctMin + settings.stray; }
    double xMax() const { return settings.ctMax + settings.stray; }
    // C_A(s) and C_B(s): the capacitances for a margin s (< 1).
    double cAFor(double s) const { return cA / ((1 - s) * (1 - s)); }
    double cBFor(double s) const { return s <= -1 ? Infinity : cB / ((1 + s) * (1 + s)); }
};

// The c2 limits that can reach a margin s with c1 between its limits.
struct Bracket {
    double lowAtLeast;  // c2's lower limit at least this
    double highAtMost;  // c2's upper limit at most this
};

// c2 for S(v) ≥ k with u = v + c1: c2 u / (u + c2) ≥ k.
double seriesAtLeast(double u, double k)
{
    if (k <= 0)
        return 0;
    return k >= u ? Infinity : k * u / (u - k);
}

// The smallest c2 whose travel S(end) − S(start) reaches d, with u1 = start
// + c1 and u2 = end + c1: (span − d) c2² − d (u1 + u2) c2 − d u1 u2 = 0.
double travelAtLeast(double u1, double u2, double d)
{
    const double span = u2 - u1;
    if (d <= 0)
        return 0;
    if (d >= span)
        return Infinity;
    const double b = d * (u1 + u2);
    return (b + std::sqrt(b * b + 4 * (span - d) * d * u1 * u2)) / (2 * (span - d));
}

// Slack on the closed-form bounds: the candidates on a bound are scored
// exactly and kept or dropped by their score.
constexpr double Slack = 1e-9;

Bracket bracketFor(const Problem& p, const Value& c1, double s)
{
    const double cAs = p.cAFor(s);
    const double cBs = p.cBFor(s);
    const double reach = seriesAtLeast(p.cf.end + c1.low(), cAs - p.xMax());
    const double travel = travelAtLeast(p.cf.start + c1.high(), p.cf.end + c1.high(), cAs - cBs);
    const double room = cBs - p.xMin();
    const double u = p.cf.start + c1.high();
    const double top = room <= 0 ? -Infinity : room >= u ? Infinity : room * u / (u - room);
    return {std::max(reach, travel) * (1 - Slack) - Slack, top * (1 + Slack) + Slack};
}

// Brent's method (GSL) for the trimmer setting where the two margins meet.
class CrossingFinder {
public:
    CrossingFinder() : solver_(gsl_root_fsolver_alloc(gsl_root_fsolver_brent), &gsl_root_fsolver_free)
    {
        // The finder is only started on a bracket whose ends it has checked:
        // no GSL error is expected, and none may abort the program.
        gsl_set_error_handler_off();
    }

    ToleranceCorner corner(const Problem& p, double c1, double c2)
    {
        Tank tank{p, seriesPart(p.cf.end, c1, c2), seriesPart(p.cf.start, c1, c2)};
        double ct = p.settings.ctMin;
        if (tank.gap(p.settings.ctMin) < 0 && tank.gap(p.settings.ctMax) > 0)
            ct = solve(tank);
        else if (tank.gap(p.settings.ctMax) <= 0)
            ct = p.settings.ctMax;
        const double fLow = tank.frequency(tank.sEnd, ct);
        const double fHigh = tank.frequency(tank.sStart, ct);
        return {c1, c2, ct, fLow, fHigh, BandMargin(p.band, fLow, fHigh)};
    }

private:
    struct Tank {
        const Problem& p;
        double sEnd;
        double sStart;
        double frequency(double series, double ct) const
        {
            return ResonantFrequency(p.settings.inductance, series + ct + p.settings.stray);
        }
        // The low end's margin less the high end's: rises with ct.
        double gap(double ct) const
        {
            return (p.band.lowerLimit - frequency(sEnd, ct)) / p.band.lowerLimit
                   - (frequency(sStart, ct) - p.band.upperLimit) / p.band.upperLimit;
        }
    };

    double solve(const Tank& tank)
    {
        gsl_function f{[](double ct, void* t) { return static_cast<const Tank*>(t)->gap(ct); },
                       const_cast<Tank*>(&tank)};
        gsl_root_fsolver_set(solver_.get(), &f, tank.p.settings.ctMin, tank.p.settings.ctMax);
        constexpr int MaxIterations = 100;
        for (int i = 0; i < MaxIterations; ++i) {
            gsl_root_fsolver_iterate(solver_.get());
            const double lo = gsl_root_fsolver_x_lower(solver_.get());
            const double hi = gsl_root_fsolver_x_upper(solver_.get());
            if (gsl_root_test_interval(lo, hi, 1e-13, 1e-13) == GSL_SUCCESS)
                break;
        }
        return gsl_root_fsolver_root(solver_.get());
    }

    std::unique_ptr<gsl_root_fsolver, decltype(&gsl_root_fsolver_free)> solver_;
};

struct Candidate {
    const Value* c1;
    const Value* c2;
    double ratio;  // f_high / f_low at nominal values and setting
    double score;
    std::size_t parts() const { return c1->count + c2->count; }
    double sum() const { return c1->nominal + c2->nominal; }
};

// Covering candidates: the band spread most, then fewer parts, the smaller
// sum; the rest by score. Last, the smaller c1, for a stable order.
bool better(const Candidate& a, const Candidate& b)
{
    const bool aCovers = a.score >= 0;
    if (aCovers != (b.score >= 0))
        return aCovers;
    if (aCovers)
        return std::tuple(a.ratio, a.parts(), a.sum(), a.c1->nominal)
               < std::tuple(b.ratio, b.parts(), b.sum(), b.c1->nominal);
    return std::tuple(-a.score, a.parts(), a.sum(), a.c1->nominal)
           < std::tuple(-b.score, b.parts(), b.sum(), b.c1->nominal);
}

class Ranking {
public:
    void offer(const Candidate& c)
    {
        if (best_.size() == Shown && !better(c, best_.back()))
            return;
        best_.insert(std::upper_bound(best_.begin(), best_.end(), c, better), c);
        if (best_.size() > Shown)
            best_.pop_back();
    }
    bool full() const { return best_.size() == Shown; }
    const Candidate& last() const { return best_.back(); }
    const std::vector<Candidate>& best() const { return best_; }

private:
    std::vector<Candidate> best_;
};

class Scorer {
public:
    explicit Scorer(const Problem& p) : p_(p) {}

    ToleranceCorner nominal(const Value& c1, const Value& c2) { return finder_.corner(p_, c1.nominal, c2.nominal); }

    // The smallest margin of the nine corners, or as soon as one falls
    // below `floor`, that one.
    double score(const Value& c1, const Value& c2, double nominalMargin, double floor = -Infinity)
    {
        double worst = nominalMargin;
        if (c1.spread == 0 && c2.spread == 0)
            return worst;
        for (const double a : {c1.low(), c1.high(), c1.nominal}) {
            for (const double b : {c2.low(), c2.high(), c2.nominal}) {
                if (a == c1.nominal && b == c2.nominal)
                    continue;
                worst = std::min(worst, finder_.corner(p_, a, b).margin);
                if (worst < floor)
                    return worst;
            }
        }
        return worst;
    }

    Candidate candidate(const Value& c1, const Value& c2)
    {
        const ToleranceCorner n = nominal(c1, c2);
        return {&c1, &c2, n.fHigh / n.fLow, score(c1, c2, n.margin)};
    }

private:
    const Problem& p_;
    CrossingFinder finder_;
};

CapacitorProposal proposalOf(const Problem& p, const Candidate& c)
{
    CrossingFinder finder;
    CapacitorProposal out{.c1Parts = c.c1->partList(),
                          .c2Parts = c.c2->partList(),
                          .c1 = c.c1->nominal,
                          .c2 = c.c2->nominal,
                          .c1Low = c.c1->low(),
                          .c1High = c.c1->high(),
                          .c2Low = c.c2->low(),
                          .c2High = c.c2->high()};
    const double c1s[] = {out.c1Low, out.c1, out.c1High};
    const double c2s[] = {out.c2Low, out.c2, out.c2High};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            out.corners[static_cast<std::size_t>(3 * i + j)] = finder.corner(p, c1s[i], c2s[j]);
    }
    const ToleranceCorner& n = out.corners[4];
    out.ct = n.ct;
    out.fLow = n.fLow;
    out.fHigh = n.fHigh;
    out.worstMargin = c.score;
    out.covers = c.score >= 0;
    return out;
}

bool validSettings(CfRange cf, const CapacitorSearchSettings& s)
{
    const auto finite = [](double v) { return std::isfinite(v); };
    return finite(s.inductance) && s.inductance > 0 && finite(s.ctMin) && finite(s.ctMax) && s.ctMin >= 0
           && s.ctMin <= s.ctMax && finite(s.stray) && s.stray >= 0 && finite(s.tolerancePercent)
           && s.tolerancePercent >= 0 && s.tolerancePercent < 100 && finite(cf.start) && finite(cf.end)
           && cf.start >= 0 && cf.end > cf.start;
}

// The candidate c1: no c1, then the series' values.
std::vector<const Value*> c1Values(const std::vector<Value>& values)
{
    static const Value none{};
    std::vector<const Value*> c1s{&none};
    for (const Value& v : values)
        c1s.push_back(&v);
    return c1s;
}

// A lower bound of f_high / f_low at the nominal setting of a candidate
// that covers: the setting is at most x₂ = min(C_B − S(start), x_max),
// where the top of the band is still reached, and the ratio
// √((S(end) + x) / (S(start) + x)) falls as x grows. 0 where nothing
// bounds it, infinite where the nominal values cannot reach the top.
double leastRatio(const Problem& p, const Value& c1, const Value& c2)
{
    const double sEnd = seriesPart(p.cf.end, c1.nominal, c2.nominal);
    const double sStart = seriesPart(p.cf.start, c1.nominal, c2.nominal);
    const double x = std::min((p.cB - sStart) * (1 + Slack) + Slack, p.xMax());
    if (x < p.xMin())
        return Infinity;
    return std::sqrt((sEnd + x) / (sStart + x)) * (1 - Slack);
}

// The covering candidates with the band spread most: for each c1 the c2
// that can reach margin 0, of them the ones whose nominal range could
// rank among the best, scored in full. With the trimmer fixed the ratio
// rises with c2 (d ln(C_end / C_start) / dc2 = (g(S_end) − g(S_start)) / c2²
// with g(S) = S² / (S + x) rising in S), so the walk up c2 stops at the
// first that cannot rank.
Ranking bestCovering(const Problem& p, const std::vector<const Value*>& c1s, const std::vector<Value>& c2s,
                     const std::vector<const Value*>& byLow)
{
    const bool fixedTrimmer = p.settings.ctMin == p.settings.ctMax;
    Scorer scorer(p);
    Ranking ranking;
    const auto consider = [&](const Value& c1, const Value& c2, const Bracket& b) {
        if (c2.low() < b.lowAtLeast || c2.high() > b.highAtMost)
            return true;
        if (ranking.full() && !better({&c1, &c2, leastRatio(p, c1, c2), 0}, ranking.last()))
            return !fixedTrimmer;
        const ToleranceCorner n = scorer.nominal(c1, c2);
        Candidate c{&c1, &c2, n.fHigh / n.fLow, 0};
        if (ranking.full() && !better(c, ranking.last()))
            return !fixedTrimmer;
        c.score = scorer.score(c1, c2, n.margin, 0);
        if (c.score >= 0)
            ranking.offer(c);
        return true;
    };
    for (const Value* c1 : c1s) {
        const Bracket b = bracketFor(p, *c1, 0);
        if (fixedTrimmer) {
            // In the order of the nominal value: nominal ≥ low and ≤ high.
            auto it = std::lower_bound(c2s.begin(), c2s.end(), b.lowAtLeast,
                                       [](const Value& v, double x) { return v.nominal < x; });
            for (; it != c2s.end() && it->nominal <= b.highAtMost; ++it) {
                if (!consider(*c1, *it, b))
                    break;
            }
            continue;
        }
        auto it = std::lower_bound(byLow.begin(), byLow.end(), b.lowAtLeast,
                                   [](const Value* v, double x) { return v->low() < x; });
        for (; it != byLow.end() && (*it)->low() <= b.highAtMost; ++it)
            consider(*c1, **it, b);
    }
    return ranking;
}

// When none covers: the highest scores, each c1's bracket drawn at the
// third best score found so far.
Ranking bestScoring(const Problem& p, const std::vector<const Value*>& c1s, const std::vector<const Value*>& byLow)
{
    Scorer scorer(p);
    Ranking ranking;
    for (const Value* c1p : c1s) {
        const Value& c1 = *c1p;
        const double floor = ranking.full() ? ranking.last().score : -Infinity;
        const Bracket b = bracketFor(p, c1, floor);
        auto it = std::lower_bound(byLow.begin(), byLow.end(), b.lowAtLeast,
                                   [](const Value* v, double x) { return v->low() < x; });
        for (; it != byLow.end() && (*it)->low() <= b.highAtMost; ++it) {
            const Value& c2 = **it;
            if (c2.high() > b.highAtMost)
                continue;
            const double bound = ranking.full() ? ranking.last().score : -Infinity;
            const ToleranceCorner n = scorer.nominal(c1, c2);
            const double score = scorer.score(c1, c2, n.margin, bound);
            if (score >= bound)
                ranking.offer({&c1, &c2, n.fHigh / n.fLow, score});
        }
    }
    return ranking;
}

// The continuous problem: some c1 ≥ 0 and c2 > 0 with each within
// ±tolerance % of its value reach margin 0 with x between xMin and xMax and
// cf's travel cf. c1 on a fine logarithmic grid; for each, c2's bounds are
// closed-form.
bool continuousCovers(const Problem& p, CfRange cf, double xMin, double xMax, double tolerancePercent)
{
    const double t = tolerancePercent / 100;
    constexpr int GridPoints = 600;
    for (int i = -1; i < GridPoints; ++i) {
        const double c1 = i < 0 ? 0 : 0.01 * std::pow(1e6, i / double(GridPoints - 1));
        const double low = c1 * (1 - t);
        const double high = c1 * (1 + t);
        const double reach = seriesAtLeast(cf.end + low, p.cA - xMax);
        const double travel = travelAtLeast(cf.start + high, cf.end + high, p.cA - p.cB);
        const double room = p.cB - xMin;
        const double u = cf.start + high;
        if (room <= 0)
            continue;
        const double top = room >= u ? Infinity : room * u / (u - room);
        const double least = std::max(reach, travel) / (1 - t);
        if (std::isfinite(least) && least <= top / (1 + t))
            return true;
    }
    return false;
}

// The first constraint of the continuous problem that no c1 and c2 meet:
// cf's travel wherever it starts, cf's start with its travel kept, the
// trimmer's range, the tolerance; or none, when only the series' steps
// stand in the way.
void explain(const Problem& p, CapacitorSearchResult& result)
{
    const double unbounded = 1e9;  // pF: a trimmer without bounds
    const double stray = p.settings.stray;
    const double span = p.cf.end - p.cf.start;
    const auto startingAt = [span](double start) { return CfRange{start, start + span}; };
    if (!continuousCovers(p, p.cf, stray, unbounded, 0)) {
        if (!continuousCovers(p, startingAt(0), stray, unbounded, 0)) {
            result.obstacle = CoverageObstacle::CfTravelTooShort;
            return;
        }
        result.obstacle = CoverageObstacle::CfStartTooLarge;
        double reachable = 0;
        double unreachable = p.cf.start;
        for (int i = 0; i < 60; ++i) {
            const double mid = (reachable + unreachable) / 2;
            (continuousCovers(p, startingAt(mid), stray, unbounded, 0) ? reachable : unreachable) = mid;
        }
        result.reachableCfStart = reachable;
        return;
    }
    if (!continuousCovers(p, p.cf, p.xMin(), p.xMax(), 0))
        result.obstacle = CoverageObstacle::TrimmerRange;
    else if (!continuousCovers(p, p.cf, p.xMin(), p.xMax(), p.settings.tolerancePercent))
        result.obstacle = CoverageObstacle::Tolerance;
    else
        result.obstacle = CoverageObstacle::SeriesSteps;
}

CapacitorSearchResult resultOf(const Problem& p, const Ranking& ranking)
{
    CapacitorSearchResult result;
    for (const Candidate& c : ranking.best())
        result.best.push_back(proposalOf(p, c));
    if (!result.best.empty() && !result.best.front().covers)
        explain(p, result);
    return result;
}

}  // namespace

CapacitorSearchSettings DefaultCapacitorSearch(const Band& band, double inductance, double stray)
{
    return {.ctMin = band.ct / 2.0, .ctMax = band.ct * 2.0, .inductance = inductance, .stray = stray};
}

double PartTolerance(double value, double tolerancePercent)
{
    if (tolerancePercent <= 0)
        return 0;
    const double relative = value * tolerancePercent / 100;
    if (value >= SmallPart)
        return relative;
    return std::max(relative, tolerancePercent <= 2 ? 0.25 : 0.5);
}

TankCircuit ProposalTank(double c1, double c2, double ct, CfRange cf, const CapacitorSearchSettings& settings)
{
    return {.inductance = settings.inductance,
            .extraCapacitance = settings.stray,
            .switches = FullNetwork,
            .c1 = c1,
            .c2 = c2,
            .ct = ct,
            .cf = cf};
}

CapacitorSearchResult SearchCapacitors(const Band& band, CfRange cf, const CapacitorSearchSettings& settings)
{
    if (!validSettings(cf, settings))
        return {};
    const Problem p(band, cf, settings);
    const std::vector<Value> c2s = distinctValues(settings);
    const std::vector<const Value*> c1s = c1Values(c2s);
    std::vector<const Value*> byLow;
    for (const Value& v : c2s)
        byLow.push_back(&v);
    std::stable_sort(byLow.begin(), byLow.end(), [](const Value* a, const Value* b) { return a->low() < b->low(); });
    Ranking ranking = bestCovering(p, c1s, c2s, byLow);
    if (ranking.best().empty())
        ranking = bestScoring(p, c1s, byLow);
    return resultOf(p, ranking);
}

CapacitorSearchResult SearchCapacitorsExhaustively(const Band& band, CfRange cf,
                                                   const CapacitorSearchSettings& settings)
{
    if (!validSettings(cf, settings))
        return {};
    const Problem p(band, cf, settings);
    const std::vector<Value> c2s = distinctValues(settings);
    Scorer scorer(p);
    Ranking ranking;
    for (const Value* c1 : c1Values(c2s)) {
        for (const Value& c2 : c2s)
            ranking.offer(scorer.candidate(*c1, c2));
    }
    return resultOf(p, ranking);
}

}  // namespace velunka
