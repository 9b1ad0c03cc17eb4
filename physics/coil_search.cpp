// SPDX-License-Identifier: GPL-3.0-or-later
// The coil is valued as the as-built values value a wound coil: the
// inductance at radio frequency (Nagaoka and Rosa, physics/coil_estimate.h),
// Medhurst's self-capacitance and the resistance with skin and proximity
// effect (physics/winding_resistance.h), Q = 2π f L / R.
#include "physics/coil_search.h"

#include "physics/coil_estimate.h"
#include "physics/constants.h"
#include "physics/resonance.h"
#include "physics/tank.h"
#include "physics/winding_resistance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velunka {

namespace {

constexpr double MaxTurns = 5000;
constexpr int TenthsPerTurn = 10;
constexpr std::size_t Shown = 3;

struct Limits {
    bool lengthToDiameter = true;
    bool selfResonance = true;
};

// The turns, to a tenth, whose L_rf comes nearest the wanted inductance;
// nothing when even MaxTurns fall short. L_rf grows with the turns.
std::optional<double> turnsFor(double inductance, double wireMm, double formerMm)
{
    const auto L = [&](double n) { return EstimateRfInductance(n, wireMm, formerMm); };
    if (!(L(MaxTurns) >= inductance))
        return std::nullopt;
    double low = 0;
    double high = MaxTurns;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (L(mid) < inductance ? low : high) = mid;
    }
    const double below = std::max(std::floor(high * TenthsPerTurn) / TenthsPerTurn, 1.0 / TenthsPerTurn);
    const double above = below + 1.0 / TenthsPerTurn;
    return std::abs(L(below) - inductance) <= std::abs(L(above) - inductance) ? below : above;
}

std::optional<CoilProposal> valuedCoil(const CoilSearchSettings& s, double formerMm, double wireMm)
{
    const std::optional<double> turns = turnsFor(s.inductance, wireMm, formerMm);
    if (!turns)
        return std::nullopt;
    const double n = *turns;
    CoilProposal coil{.formerMm = formerMm, .wireMm = wireMm, .turns = n, .lengthMm = n * wireMm};
    coil.wireCm = std::numbers::pi * (formerMm + wireMm) * n / MmPerCm + CoilLeadsCm;
    coil.inductanceRf = EstimateRfInductance(n, wireMm, formerMm);
    coil.selfCapacitance = CoilSelfCapacitance(n, wireMm, formerMm);
    coil.selfResonance = ResonantFrequency(coil.inductanceRf, coil.selfCapacitance);
    const double middle = std::sqrt(s.fLow * s.fHigh);
    coil.q = QualityFactor(middle, coil.inductanceRf, WindingResistanceAc(n, wireMm, formerMm, middle));
    if (!std::isfinite(coil.q) || !std::isfinite(coil.selfResonance))
        return std::nullopt;
    return coil;
}

bool lengthToDiameterFits(const CoilProposal& c)
{
    const double ratio = c.lengthMm / c.formerMm;
    return ratio >= MinLengthToDiameter && ratio <= MaxLengthToDiameter;
}

bool selfResonanceFits(const CoilProposal& c, const CoilSearchSettings& s)
{
    return c.selfResonance >= s.srfFactor * s.fHigh;
}

bool within(const CoilProposal& c, const CoilSearchSettings& s, Limits limits)
{
    return (!limits.lengthToDiameter || lengthToDiameterFits(c)) && (!limits.selfResonance || selfResonanceFits(c, s));
}

// The best coil of each former within the limits, the best three formers.
std::vector<CoilProposal> bestThree(const std::vector<CoilProposal>& coils, const CoilSearchSettings& s,
                                    Limits limits)
{
    std::vector<CoilProposal> best;
    for (const CoilProposal& c : coils) {
        if (!within(c, s, limits))
            continue;
        const auto same = std::find_if(best.begin(), best.end(),
                                       [&c](const CoilProposal& b) { return b.formerMm == c.formerMm; });
        if (same == best.end())
            best.push_back(c);
        else if (c.q > same->q)
            *same = c;
    }
    std::stable_sort(best.begin(), best.end(), [](const CoilProposal& a, const CoilProposal& b) { return a.q > b.q; });
    if (best.size() > Shown)
        best.resize(Shown);
    return best;
}

template <std::size_t N>
std::vector<double> withTyped(const std::array<double, N>& list, std::optional<double> typed)
{
    std::vector<double> values(list.begin(), list.end());
    if (typed && *typed > 0 && std::isfinite(*typed) && std::find(values.begin(), values.end(), *typed) == values.end())
        values.push_back(*typed);
    return values;
}

}  // namespace

std::optional<CoilProposal> WoundCoil(const CoilSearchSettings& settings, double formerMm, double wireMm)
{
    std::optional<CoilProposal> coil = valuedCoil(settings, formerMm, wireMm);
    if (coil)
        coil->passes = lengthToDiameterFits(*coil) && selfResonanceFits(*coil, settings);
    return coil;
}

CoilSearchResult SearchCoils(const CoilSearchSettings& s)
{
    if (!(s.inductance > 0 && std::isfinite(s.inductance) && s.fLow > 0 && s.fHigh >= s.fLow
          && std::isfinite(s.fHigh) && s.srfFactor >= 0))
        return {{}, CoilConstraint::NoCoil};
    std::vector<CoilProposal> coils;
    for (const double former : withTyped(CoilFormersMm, s.typedFormerMm)) {
        for (const double wire : withTyped(EnamelledWiresMm, s.typedWireMm)) {
            if (std::optional<CoilProposal> coil = WoundCoil(s, former, wire))
                coils.push_back(*coil);
        }
    }
    if (coils.empty())
        return {{}, CoilConstraint::NoCoil};
    if (std::vector<CoilProposal> best = bestThree(coils, s, {}); !best.empty())
        return {best, CoilConstraint::None};
    // None passes: keep the length-to-diameter ratio, where Q is best, if
    // any coil meets it; else keep the self-resonance; else neither.
    for (const auto& [limits, constraint] : {std::pair{Limits{true, false}, CoilConstraint::SelfResonance},
                                             std::pair{Limits{false, true}, CoilConstraint::LengthToDiameter},
                                             std::pair{Limits{false, false}, CoilConstraint::Both}}) {
        if (std::vector<CoilProposal> best = bestThree(coils, s, limits); !best.empty())
            return {best, constraint};
    }
    return {{}, CoilConstraint::NoCoil};
}

}  // namespace velunka
