// SPDX-License-Identifier: GPL-3.0-or-later
// The uncertainties are propagated to first order, each input's standard
// uncertainty through the partial derivative, added in quadrature (JCGM
// 100:2008, Guide to the Expression of Uncertainty in Measurement, §5.1).
#include "measure/measure.h"

#include "numtext/number_text.h"

#include "measure/measure_texts.h"
#include "model/bands.h"
#include "physics/as_built.h"
#include "physics/band_coverage.h"
#include "physics/coil_estimate.h"
#include "physics/constants.h"
#include "physics/resonance.h"
#include "physics/tank.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace velunka {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

struct WayId {
    MeasureWay way;
    std::string_view id;
};
constexpr std::array<WayId, 7> WayIds{{
    {MeasureWay::Tank, "tank"},
    {MeasureWay::Coil, "coil"},
    {MeasureWay::Lcr, "lcr"},
    {MeasureWay::SweepCoil, "sweep-coil"},
    {MeasureWay::SweepTankStart, "sweep-tank-start"},
    {MeasureWay::SweepTankEnd, "sweep-tank-end"},
    {MeasureWay::SweepLoop, "sweep-loop"},
}};

std::optional<double> positive(double value)
{
    return value > 0 && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> finite(double value)
{
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// 1 / (ω² C) in µH, and 1 / (ω² L) in pF, for f in MHz: the inverses of
// ResonantFrequency (µH × pF × (rad/µs)² = 10⁻⁶).
double resonantInductance(double frequency, double capacitance)
{
    const double omega = TwoPi * frequency;
    return 1e6 / (omega * omega * capacitance);
}

// The standard uncertainty of f(x) by central differences, each input with
// its own uncertainty, added in quadrature.
double propagated(const std::function<double(const std::vector<double>&)>& f, const std::vector<double>& x,
                  const std::vector<double>& sigma)
{
    double variance = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (sigma[i] == 0)
            continue;
        const double h = sigma[i] * 1e-3;
        std::vector<double> up = x, down = x;
        up[i] += h;
        down[i] -= h;
        const double slope = (f(up) - f(down)) / (2 * h);
        variance += slope * slope * sigma[i] * sigma[i];
    }
    return std::sqrt(variance);
}

double modelInductance(ModelInductanceKind kind, double turns, const MeasureCoilGeometry& coil)
{
    const double formerMm = coil.formerDiameter * MmPerCm;
    return kind == ModelInductanceKind::Rf ? EstimateRfInductance(turns, coil.wireDiameter, formerMm)
                                           : EstimateCoilInductance(turns, coil.wireDiameter, formerMm);
}

// The model of the coil that the context describes: L_rf and the Medhurst
// self-capacitance as the as-built tank carries them, and L_dc.
struct CoilModel {
    double inductanceRf;
    double inductanceDc;
    double selfCapacitance;
};

std::optional<CoilModel> coilModelOf(const MeasureContext& context)
{
    if (!context.coil)
        return std::nullopt;
    const MeasureCoilGeometry& coil = *context.coil;
    if (!(coil.turns > 0 && coil.wireDiameter > 0 && coil.formerDiameter > 0))
        return std::nullopt;
    const CoilModel model{modelInductance(ModelInductanceKind::Rf, coil.turns, coil),
                          modelInductance(ModelInductanceKind::Dc, coil.turns, coil),
                          CoilSelfCapacitance(coil.turns, coil.wireDiameter, coil.formerDiameter * MmPerCm)};
    if (!(positive(model.inductanceRf) && positive(model.inductanceDc) && std::isfinite(model.selfCapacitance)))
        return std::nullopt;
    return model;
}

struct TurnsProblem {
    ModelInductanceKind kind;
    const MeasureCoilGeometry* coil;
    double target;  // µH, the model's inductance that the new turns must give
};

double turnsMismatch(double turns, void* data)
{
    const TurnsProblem& problem = *static_cast<const TurnsProblem*>(data);
    return modelInductance(problem.kind, turns, *problem.coil) - problem.target;
}

struct SolverDeleter {
    void operator()(gsl_root_fsolver* s) const { gsl_root_fsolver_free(s); }
};

// n_new with L_model(n_new) × L_eff / L_model(n_now) = L_design, by Brent's
// method (GSL's gsl_root_fsolver_brent) on a bracket grown from n_now; the
// model's inductance rises with the turns.
std::optional<double> turnsFor(ModelInductanceKind kind, const MeasureCoilGeometry& coil, double measured,
                               double design)
{
    const double now = modelInductance(kind, coil.turns, coil);
    TurnsProblem problem{kind, &coil, design * now / measured};
    if (!positive(problem.target))
        return std::nullopt;
    gsl_function function{turnsMismatch, &problem};
    double low = coil.turns, high = coil.turns;
    for (int i = 0; i < 60 && turnsMismatch(low, &problem) > 0; ++i)
        low /= 1.5;
    for (int i = 0; i < 60 && turnsMismatch(high, &problem) < 0; ++i)
        high *= 1.5;
    if (!(turnsMismatch(low, &problem) <= 0 && turnsMismatch(high, &problem) >= 0))
        return std::nullopt;
    if (low == high)
        return low;
    gsl_set_error_handler_off();
    const std::unique_ptr<gsl_root_fsolver, SolverDeleter> solver(gsl_root_fsolver_alloc(gsl_root_fsolver_brent));
    if (!solver || gsl_root_fsolver_set(solver.get(), &function, low, high) != GSL_SUCCESS)
        return std::nullopt;
    for (int i = 0; i < 200; ++i) {
        if (gsl_root_fsolver_iterate(solver.get()) != GSL_SUCCESS)
            return std::nullopt;
        if (gsl_root_test_interval(gsl_root_fsolver_x_lower(solver.get()), gsl_root_fsolver_x_upper(solver.get()),
                                   1e-9, 0) == GSL_SUCCESS)
            break;
    }
    return gsl_root_fsolver_root(solver.get());
}

double perCent(double value, double reference)
{
    return (value - reference) / reference * 100;
}

// What follows from the measured inductance, whatever the way: the model's
// and the design's inductance beside it, and the corrections. stray is the
// capacitance across the network with which the tank is corrected.
void complete(Measurement& out, const MeasureContext& context, ModelInductanceKind kind, double stray)
{
    const double inductance = *out.inductance;
    out.modelKind = kind;
    const std::optional<CoilModel> model = coilModelOf(context);
    if (model) {
        out.modelInductance = kind == ModelInductanceKind::Rf ? model->inductanceRf : model->inductanceDc;
        out.modelDifference = perCent(inductance, *out.modelInductance);
    }
    if (context.designInductance && *context.designInductance > 0) {
        out.designInductance = context.designInductance;
        out.designDifference = perCent(inductance, *context.designInductance);
    }
    if (out.strayCapacitance && out.strayUncertainty && *out.strayCapacitance < -*out.strayUncertainty)
        out.strayDisagrees = true;
    if (out.strayDisagrees || out.poorFit)
        return;

    if (context.networkAtEnd)
        out.fLow = positive(ResonantFrequency(inductance, *context.networkAtEnd + stray));
    if (context.networkAtStart)
        out.fHigh = positive(ResonantFrequency(inductance, *context.networkAtStart + stray));
    if (context.bandOption && *context.bandOption >= 1 && *context.bandOption <= BandCount) {
        const Band& band = BandOfOption(*context.bandOption);
        if (out.fLow && out.fHigh)
            out.bandCovered = CoversBand(band, *out.fLow, *out.fHigh);
        if (const std::optional<BandProposal> proposal = ProposeBandNetwork(band, context.cf, inductance, stray)) {
            out.proposedC1 = proposal->c1;
            out.proposedC2 = proposal->c2;
        }
    }
    if (model && out.designInductance) {
        if (const std::optional<double> turns = turnsFor(kind, *context.coil, inductance, *out.designInductance)) {
            const double tenths = std::round(*turns * 10) / 10;
            const MeasureCoilGeometry& coil = *context.coil;
            out.turnsForDesign = tenths;
            out.coilCorrection = CoilCorrection{coil.turns, tenths, WindingLength(tenths, coil.wireDiameter),
                                                WireLength(coil.formerDiameter, tenths)};
        }
    }
}

std::optional<MeasureError> notPositive(std::initializer_list<std::pair<std::string_view, double>> values)
{
    for (const auto& [name, value] : values)
        if (!positive(value))
            return MeasureError{MeasureErrorKind::NotPositive, std::string(name)};
    return std::nullopt;
}

// The capacitance across the network for a way that measures none: the
// model's self-capacitance of the context's coil, or nothing without a coil.
double modelStray(const MeasureContext& context)
{
    const std::optional<CoilModel> model = coilModelOf(context);
    return model ? model->selfCapacitance : 0;
}

// Where Q is given: the band's middle after a band-spread design, else the
// middle of the tuning range, else the sweep's geometric middle.
double qFrequencyOf(const Measurement& out, const MeasureContext& context, const Sweep& sweep)
{
    if (context.bandOption && *context.bandOption >= 1 && *context.bandOption <= BandCount) {
        const Band& band = BandOfOption(*context.bandOption);
        return (band.lowerLimit + band.upperLimit) / 2;
    }
    if (out.fLow && out.fHigh)
        return (*out.fLow + *out.fHigh) / 2;
    return std::sqrt(std::max(sweep.frequencies.front(), sweep.frequencies.back() * 1e-6) * sweep.frequencies.back())
           / 1e6;
}

// R and Q of the fitted coil at f MHz.
double fittedResistance(const SweepFit& fit, double frequency)
{
    return fit.resistance * std::sqrt(frequency * 1e6 / fit.referenceFrequency);
}

void describeFit(Measurement& out, const SweepFit& fit)
{
    out.fit = fit;
    out.fitResidual = fit.residual;
    out.poorFit = fit.residual > MaxFitResidual;
    out.inductance = fit.inductance * 1e6;
    out.inductanceUncertainty = finite(fit.inductanceSigma * 1e6);
}

// A fit whose loss came out as nothing gives no R and no Q.
void describeQ(Measurement& out, const SweepFit& fit, double frequency, std::optional<double> resonance)
{
    const double resistance = fittedResistance(fit, frequency);
    if (!positive(resistance))
        return;
    out.qFrequency = frequency;
    out.resistance = resistance;
    out.resistanceUncertainty = finite(fit.resistanceSigma * resistance / fit.resistance);
    out.q = positive(QualityFactor(frequency, fit.inductance * 1e6, resistance));
    if (resonance)
        out.qAtResonance = positive(QualityFactor(*resonance, fit.inductance * 1e6, fittedResistance(fit, *resonance)));
}

MeasureError noResonance(const Sweep& sweep)
{
    return {MeasureErrorKind::NoResonance, {}, sweep.frequencies.front() / 1e6, sweep.frequencies.back() / 1e6};
}

// A fitted capacitance whose uncertainty is more than half of it says
// nothing: the sweep stops too far below the self-resonance.
constexpr double MaxRelativeCapacitanceSigma = 0.5;

MeasureOutcome measureCoilSweep(const Sweep& sweep, const MeasureContext& context)
{
    const std::optional<SweepFit> fit = FitSweep(sweep);
    if (!fit)
        return MeasureError{MeasureErrorKind::FitFailed, {}};
    Measurement out;
    out.way = MeasureWay::SweepCoil;
    describeFit(out, *fit);
    // Where the sweep crosses the self-resonance, the points there show it;
    // the fit gives it more precisely than the crossing of the points, as
    // near it |S11| tends to 1 and the sign of Im Z is the noise's.
    out.sweepShortOfResonance = !ResonanceCrossing(sweep);
    const bool capacitanceKnown = fit->capacitanceSigma < MaxRelativeCapacitanceSigma * fit->capacitance;
    if (capacitanceKnown) {
        out.selfResonance = fit->selfResonance / 1e6;
        out.selfResonanceUncertainty = finite(fit->selfResonanceSigma / 1e6);
        out.capacitance = fit->capacitance * 1e12;
        out.capacitanceUncertainty = fit->capacitanceSigma * 1e12;
        out.strayCapacitance = out.capacitance;
        out.strayUncertainty = out.capacitanceUncertainty;
    }
    complete(out, context, ModelInductanceKind::Rf, out.strayCapacitance.value_or(modelStray(context)));
    describeQ(out, *fit, qFrequencyOf(out, context, sweep), out.selfResonance);
    return out;
}

MeasureOutcome measureTankSweep(const Sweep& sweep, MeasureWay way, const MeasureContext& context)
{
    const std::optional<double> network =
        way == MeasureWay::SweepTankStart ? context.networkAtStart : context.networkAtEnd;
    if (!network)
        return MeasureError{MeasureErrorKind::NoNetwork, {}};
    if (!ResonanceCrossing(sweep))
        return noResonance(sweep);
    const std::optional<SweepFit> fit = FitSweep(sweep);
    if (!fit)
        return MeasureError{MeasureErrorKind::FitFailed, {}};
    Measurement out;
    out.way = way;
    describeFit(out, *fit);
    out.resonance = fit->selfResonance / 1e6;
    out.capacitance = fit->capacitance * 1e12;
    out.capacitanceUncertainty = finite(fit->capacitanceSigma * 1e12);
    out.strayCapacitance = *out.capacitance - *network;
    out.strayUncertainty = out.capacitanceUncertainty;
    complete(out, context, ModelInductanceKind::Rf, *out.strayCapacitance);
    describeQ(out, *fit, qFrequencyOf(out, context, sweep), out.resonance);
    return out;
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A dip is a resonance when it lies inside the sweep and is deeper than the
// noise: its depth below the median |S11| at least DipOverNoise times the
// noise of one point, estimated robustly from the median step between
// neighbours (for normal noise of σ a step's median size is 0.954 σ).
constexpr double DipOverNoise = 6;

bool isDip(const std::vector<double>& magnitude, std::size_t deepest)
{
    if (deepest == 0 || deepest + 1 >= magnitude.size())
        return false;
    std::vector<double> steps;
    for (std::size_t i = 0; i + 1 < magnitude.size(); ++i)
        steps.push_back(std::abs(magnitude[i + 1] - magnitude[i]));
    const double noise = median(steps) / 0.954;
    return median(magnitude) - magnitude[deepest] > DipOverNoise * noise;
}

// The deepest |S11|, refined by the parabola through it and its neighbours.
MeasureOutcome measureLoopSweep(const Sweep& sweep)
{
    std::vector<double> magnitudes;
    for (const std::complex<double> s11 : sweep.s11)
        magnitudes.push_back(std::abs(s11));
    const auto magnitude = [&magnitudes](std::size_t i) { return magnitudes[i]; };
    const std::size_t deepest = static_cast<std::size_t>(
        std::min_element(magnitudes.begin(), magnitudes.end()) - magnitudes.begin());
    if (!isDip(magnitudes, deepest))
        return noResonance(sweep);
    const double x0 = sweep.frequencies[deepest - 1], x1 = sweep.frequencies[deepest], x2 = sweep.frequencies[deepest + 1];
    const double y0 = magnitude(deepest - 1), y1 = magnitude(deepest), y2 = magnitude(deepest + 1);
    // The vertex of the parabola through three points (Numerical Recipes, 3rd ed., eq. 10.3.1).
    const double p = (x1 - x0) * (y1 - y2);
    const double q = (x1 - x2) * (y1 - y0);
    const double denominator = p - q;
    double f = x1;
    if (denominator != 0) {
        const double vertex = x1 - 0.5 * ((x1 - x0) * p - (x1 - x2) * q) / denominator;
        if (vertex > x0 && vertex < x2)
            f = vertex;
    }
    Measurement out;
    out.way = MeasureWay::SweepLoop;
    out.resonance = f / 1e6;
    return out;
}

}  // namespace

std::string_view MeasureWayId(MeasureWay way)
{
    for (const WayId& entry : WayIds)
        if (entry.way == way)
            return entry.id;
    return {};
}

std::optional<MeasureWay> MeasureWayOfId(std::string_view id)
{
    for (const WayId& entry : WayIds)
        if (entry.id == id)
            return entry.way;
    return std::nullopt;
}

bool IsSweep(MeasureWay way)
{
    return way == MeasureWay::SweepCoil || way == MeasureWay::SweepTankStart || way == MeasureWay::SweepTankEnd
           || way == MeasureWay::SweepLoop;
}

MeasureContext MeasureContextOf(const SolveReport& report)
{
    MeasureContext context;
    const NetworkReport& network = report.network;
    context.cf = network.cf;
    if (const std::optional<CoilReport> coil = DescribedCoil(report)) {
        context.coil = MeasureCoilGeometry{coil->turns, coil->wireDiameter, coil->formerDiameter};
        context.designInductance = positive(coil->inductance);
    }
    if (const std::optional<BandDesignReport>& design = report.bandSpread.design) {
        const Band& band = BandOfOption(design->option);
        context.bandOption = design->option;
        context.designInductance = positive(design->inductance);
        context.networkAtStart = positive(NetworkCapacitance(FullNetwork, network.cf.start, design->c1, design->c2, band.ct));
        context.networkAtEnd = positive(NetworkCapacitance(FullNetwork, network.cf.end, design->c1, design->c2, band.ct));
    } else {
        context.networkAtStart =
            positive(NetworkCapacitance(network.switches, network.cf.start, network.c1, network.c2, network.ct));
        context.networkAtEnd =
            positive(NetworkCapacitance(network.switches, network.cf.end, network.c1, network.c2, network.ct));
    }
    return context;
}

std::string CoilCorrectionSentence(const CoilCorrection& correction, std::string_view decimalSeparator,
                                   Language language)
{
    const double change = std::round((correction.turnsNew - correction.turnsNow) * 10) / 10;
    if (change == 0)
        return std::string(MeasureTextOf(MeasureMessage::TurnsRight, language));
    const std::string turns = ToFixedText(std::abs(change), 1, decimalSeparator);
    return FillText(MeasureTextOf(change < 0 ? MeasureMessage::TurnsOff : MeasureMessage::TurnsOn, language), {turns});
}

TankSolution SolveTwoResonances(double fA, double fB, double cA, double cB)
{
    const double r = (fA / fB) * (fA / fB);
    const double omegaA = TwoPi * fA;
    const double omegaB = TwoPi * fB;
    return {1e6 * (1 / (omegaB * omegaB) - 1 / (omegaA * omegaA)) / (cB - cA), (cB - r * cA) / (r - 1)};
}

// The capacitances of the tank are the network's at the two ends of cf:
// their tolerance is taken as one common scale (the same parts at both
// ends), so it moves C_stray in proportion; the two frequencies are read
// independently.
MeasureOutcome MeasureTank(const TankEntry& entry, const MeasureContext& context)
{
    if (const auto error = notPositive({{"f_a", entry.fA}, {"f_b", entry.fB}, {"C_a", entry.cA}, {"C_b", entry.cB}}))
        return *error;
    if (!(entry.fA > entry.fB))
        return MeasureError{MeasureErrorKind::FaNotAboveFb, {}};
    if (!(entry.cA < entry.cB))
        return MeasureError{MeasureErrorKind::CaNotBelowCb, {}};
    const TankSolution solution = SolveTwoResonances(entry.fA, entry.fB, entry.cA, entry.cB);
    const auto solve = [&entry](const std::vector<double>& x) {
        return SolveTwoResonances(x[0], x[1], x[2] * entry.cA, x[2] * entry.cB);
    };
    const std::vector<double> x{entry.fA, entry.fB, 1};
    const std::vector<double> sigma{entry.accuracy.frequency * entry.fA, entry.accuracy.frequency * entry.fB,
                                    entry.accuracy.capacitor};
    Measurement out;
    out.way = MeasureWay::Tank;
    out.inductance = solution.inductance;
    out.strayCapacitance = solution.strayCapacitance;
    out.inductanceUncertainty = propagated([&](const auto& v) { return solve(v).inductance; }, x, sigma);
    out.strayUncertainty = propagated([&](const auto& v) { return solve(v).strayCapacitance; }, x, sigma);
    complete(out, context, ModelInductanceKind::Rf, solution.strayCapacitance);
    return out;
}

// Two capacitors are separate parts: their tolerances count independently.
MeasureOutcome MeasureCoil(const CoilEntry& entry, const MeasureContext& context)
{
    if (const auto error = notPositive({{"C1", entry.c1}, {"f1", entry.f1}}))
        return *error;
    Measurement out;
    out.way = MeasureWay::Coil;
    const double accuracy = entry.accuracy.frequency;
    const double tolerance = entry.accuracy.capacitor;
    if (!entry.c2 && !entry.f2) {
        const std::optional<CoilModel> model = coilModelOf(context);
        if (!model)
            return MeasureError{MeasureErrorKind::NoCoil, {}};
        const double self = model->selfCapacitance;
        const auto solve = [self](const std::vector<double>& x) { return resonantInductance(x[0], x[1] + self); };
        out.inductance = solve({entry.f1, entry.c1});
        out.inductanceUncertainty = propagated(solve, {entry.f1, entry.c1}, {accuracy * entry.f1, tolerance * entry.c1});
        out.strayCapacitance = self;
        complete(out, context, ModelInductanceKind::Rf, self);
        return out;
    }
    if (const auto error = notPositive({{"C2", entry.c2.value_or(0)}, {"f2", entry.f2.value_or(0)}}))
        return *error;
    if (entry.c1 == *entry.c2)
        return MeasureError{MeasureErrorKind::SameCapacitors, {}};
    // The smaller capacitor with the higher frequency is the tank's "a" end.
    const bool firstSmaller = entry.c1 < *entry.c2;
    const double cA = firstSmaller ? entry.c1 : *entry.c2, fA = firstSmaller ? entry.f1 : *entry.f2;
    const double cB = firstSmaller ? *entry.c2 : entry.c1, fB = firstSmaller ? *entry.f2 : entry.f1;
    if (!(fA > fB))
        return MeasureError{MeasureErrorKind::FrequenciesDisagree, {}};
    const TankSolution solution = SolveTwoResonances(fA, fB, cA, cB);
    const std::vector<double> x{fA, fB, cA, cB};
    const std::vector<double> sigma{accuracy * fA, accuracy * fB, tolerance * cA, tolerance * cB};
    out.inductance = solution.inductance;
    out.strayCapacitance = solution.strayCapacitance;
    out.inductanceUncertainty = propagated(
        [](const auto& v) { return SolveTwoResonances(v[0], v[1], v[2], v[3]).inductance; }, x, sigma);
    out.strayUncertainty = propagated(
        [](const auto& v) { return SolveTwoResonances(v[0], v[1], v[2], v[3]).strayCapacitance; }, x, sigma);
    complete(out, context, ModelInductanceKind::Rf, solution.strayCapacitance);
    return out;
}

// The meter reads L_read = L / (1 − ω² L C_self), the coil with its
// self-capacitance across, so L = L_read / (1 + ω² L_read C_self): to first
// order L_read (1 − ω² L_read C_self), a few parts in a million at 100 kHz,
// and exact at any test frequency. Without a coil in the design there is
// no C_self to take off.
MeasureOutcome MeasureLcr(const LcrEntry& entry, const MeasureContext& context)
{
    if (const auto error = notPositive({{"L", entry.inductance}, {"f", entry.testFrequency}}))
        return *error;
    const double self = modelStray(context);
    const double omega = TwoPi * entry.testFrequency * 1e3;
    Measurement out;
    out.way = MeasureWay::Lcr;
    out.inductance = entry.inductance / (1 + omega * omega * entry.inductance * 1e-6 * self * 1e-12);
    if (!positive(*out.inductance))
        return MeasureError{MeasureErrorKind::NotPositive, "L"};
    complete(out, context, ModelInductanceKind::Dc, self);
    return out;
}

MeasureOutcome MeasureSweep(const Sweep& sweep, MeasureWay way, const MeasureContext& context)
{
    if (sweep.frequencies.size() < MinTouchstonePoints || sweep.frequencies.size() != sweep.s11.size())
        return MeasureError{MeasureErrorKind::FitFailed, {}};
    switch (way) {
    case MeasureWay::SweepCoil:
        return measureCoilSweep(sweep, context);
    case MeasureWay::SweepTankStart:
    case MeasureWay::SweepTankEnd:
        return measureTankSweep(sweep, way, context);
    case MeasureWay::SweepLoop:
        return measureLoopSweep(sweep);
    default:
        return MeasureError{MeasureErrorKind::FitFailed, {}};
    }
}

std::string MeasuredListing(const Measurement& values)
{
    std::string listing;
    for (const MeasuredField& field : MeasuredFields) {
        const std::string value =
            std::visit([&values](auto member) { return ListingValue(values.*member); }, field.member);
        listing.append(field.name).append("\t").append(value).append("\n");
    }
    return listing;
}

}  // namespace velunka
