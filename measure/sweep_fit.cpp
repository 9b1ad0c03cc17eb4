// SPDX-License-Identifier: GPL-3.0-or-later
// The fit runs GSL's trust-region Levenberg–Marquardt solver (GNU Scientific
// Library Reference Manual, "Nonlinear Least-Squares Fitting") on the logs of
// L, C and R₁, which keeps them positive, with the residuals in S11 rather
// than Z: near the resonance |S11| tends to 1 and Z is mostly noise. The
// uncertainties are the covariance (JᵀJ)⁻¹ scaled by the residual variance
// χ² / (n − p), as for an unweighted fit (Press et al., Numerical Recipes,
// 3rd ed., §15.4 and §15.5).
#include "measure/sweep_fit.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace velunka {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

struct Model {
    double inductance;   // H
    double capacitance;  // F
    double resistance;   // Ω at f₁
    double referenceFrequency;
};

std::complex<double> impedance(const Model& model, double frequency)
{
    const double omega = TwoPi * frequency;
    const std::complex<double> coil(model.resistance * std::sqrt(frequency / model.referenceFrequency),
                                    omega * model.inductance);
    return 1.0 / (1.0 / coil + std::complex<double>(0, omega * model.capacitance));
}

struct Problem {
    const Sweep* sweep;
    double referenceFrequency;
};

Model modelOf(const gsl_vector* x, double referenceFrequency)
{
    return {std::exp(gsl_vector_get(x, 0)), std::exp(gsl_vector_get(x, 1)), std::exp(gsl_vector_get(x, 2)),
            referenceFrequency};
}

int residuals(const gsl_vector* x, void* data, gsl_vector* f)
{
    const Problem& problem = *static_cast<const Problem*>(data);
    const Model model = modelOf(x, problem.referenceFrequency);
    const Sweep& sweep = *problem.sweep;
    for (std::size_t i = 0; i < sweep.frequencies.size(); ++i) {
        const std::complex<double> difference =
            ReflectionOfImpedance(impedance(model, sweep.frequencies[i]), sweep.reference) - sweep.s11[i];
        gsl_vector_set(f, 2 * i, difference.real());
        gsl_vector_set(f, 2 * i + 1, difference.imag());
    }
    return GSL_SUCCESS;
}

// L and C from the inductive points below the resonance: X = ωL / (1 − ω²LC)
// gives ω / X = 1/L − C ω², a straight line in ω², fitted by least squares.
struct LowFrequencyStart {
    double inductance;
    double capacitance;  // may be 0 or negative where the points say nothing of it
};

std::optional<LowFrequencyStart> lowFrequencyStart(const Sweep& sweep, std::size_t points)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < points; ++i) {
        const double omega = TwoPi * sweep.frequencies[i];
        const double reactance = ImpedanceOfReflection(sweep.s11[i], sweep.reference).imag();
        if (!(reactance > 0) || !(omega > 0))
            continue;
        const double x = omega * omega;
        const double y = omega / reactance;
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    if (n < 1)
        return std::nullopt;
    const double spread = n * sxx - sx * sx;
    if (n < 3 || !(spread > 0)) {
        // Too few points for the line: the reactance alone.
        return LowFrequencyStart{n / sy, 0};
    }
    const double slope = (n * sxy - sx * sy) / spread;
    const double intercept = (sy - slope * sx) / n;
    if (!(intercept > 0))
        return LowFrequencyStart{n / sy, 0};
    return LowFrequencyStart{1 / intercept, -slope};
}

// R₁ at f₁ from the real part below the resonance: Re Z ≈ R(f) / (1 − ω²LC)²
// where ωRC is small; the median of the points' estimates.
double resistanceStart(const Sweep& sweep, std::size_t points, const Model& model)
{
    std::vector<double> estimates;
    for (std::size_t i = 0; i < points; ++i) {
        const double f = sweep.frequencies[i];
        const double omega = TwoPi * f;
        const double detuning = 1 - omega * omega * model.inductance * model.capacitance;
        const double estimate = ImpedanceOfReflection(sweep.s11[i], sweep.reference).real() * detuning * detuning
                                / std::sqrt(f / model.referenceFrequency);
        if (estimate > 0 && std::isfinite(estimate))
            estimates.push_back(estimate);
    }
    // A coil of Q 100 at f₁ where nothing better is known.
    const double fallback = TwoPi * model.referenceFrequency * model.inductance / 100;
    if (estimates.empty())
        return fallback;
    std::nth_element(estimates.begin(), estimates.begin() + static_cast<std::ptrdiff_t>(estimates.size() / 2),
                     estimates.end());
    return estimates[estimates.size() / 2];
}

// Where the fit starts: the resonance and the low-frequency reactance.
std::optional<Model> startOf(const Sweep& sweep)
{
    const double referenceFrequency = std::sqrt(std::max(sweep.frequencies.front(), sweep.frequencies.back() * 1e-6)
                                                * sweep.frequencies.back());
    const std::optional<double> resonance = ResonanceFrequency(sweep);
    // The points well below the resonance, where the line of lowFrequencyStart holds.
    std::size_t below = sweep.frequencies.size();
    if (resonance)
        below = static_cast<std::size_t>(
            std::lower_bound(sweep.frequencies.begin(), sweep.frequencies.end(), *resonance * 0.7)
            - sweep.frequencies.begin());
    const std::optional<LowFrequencyStart> low = lowFrequencyStart(sweep, std::max<std::size_t>(below, 1));
    if (!low || !(low->inductance > 0) || !std::isfinite(low->inductance))
        return std::nullopt;
    Model model{low->inductance, low->capacitance, 0, referenceFrequency};
    if (resonance) {
        const double omega = TwoPi * *resonance;
        model.capacitance = 1 / (omega * omega * model.inductance);
    } else if (!(model.capacitance > 0)) {
        // A self-resonance well above the sweep.
        const double omega = TwoPi * 3 * sweep.frequencies.back();
        model.capacitance = 1 / (omega * omega * model.inductance);
    }
    model.resistance = resistanceStart(sweep, std::min(below, sweep.frequencies.size()), model);
    return model;
}

struct WorkspaceDeleter {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};
struct MatrixDeleter {
    void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
};

constexpr std::size_t Parameters = 3;
constexpr std::size_t MaxIterations = 200;

}  // namespace

std::complex<double> ImpedanceOfReflection(std::complex<double> s11, double reference)
{
    return reference * (1.0 + s11) / (1.0 - s11);
}

std::complex<double> ReflectionOfImpedance(std::complex<double> z, double reference)
{
    return (z - reference) / (z + reference);
}

std::complex<double> FittedImpedance(const SweepFit& fit, double frequency)
{
    return impedance({fit.inductance, fit.capacitance, fit.resistance, fit.referenceFrequency}, frequency);
}

std::optional<std::size_t> ResonanceCrossing(const Sweep& sweep)
{
    for (std::size_t i = 0; i + 1 < sweep.frequencies.size(); ++i) {
        const double here = ImpedanceOfReflection(sweep.s11[i], sweep.reference).imag();
        const double next = ImpedanceOfReflection(sweep.s11[i + 1], sweep.reference).imag();
        if (here > 0 && next <= 0)
            return i;
    }
    return std::nullopt;
}

std::optional<double> ResonanceFrequency(const Sweep& sweep)
{
    const std::optional<std::size_t> i = ResonanceCrossing(sweep);
    if (!i)
        return std::nullopt;
    const double here = ImpedanceOfReflection(sweep.s11[*i], sweep.reference).imag();
    const double next = ImpedanceOfReflection(sweep.s11[*i + 1], sweep.reference).imag();
    const double f0 = sweep.frequencies[*i];
    const double f1 = sweep.frequencies[*i + 1];
    const double f = std::isfinite(next) ? f0 + (f1 - f0) * here / (here - next) : f1;
    return std::isfinite(f) ? std::optional(f) : std::nullopt;
}

std::optional<SweepFit> FitSweep(const Sweep& sweep)
{
    if (sweep.frequencies.size() < Parameters + 1 || sweep.frequencies.size() != sweep.s11.size())
        return std::nullopt;
    const std::optional<Model> start = startOf(sweep);
    if (!start)
        return std::nullopt;

    // GSL's default handler aborts the program on a singular matrix; its
    // errors come back as return codes instead.
    gsl_set_error_handler_off();
    const std::size_t residualCount = 2 * sweep.frequencies.size();
    Problem problem{&sweep, start->referenceFrequency};
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = residuals;
    fdf.n = residualCount;
    fdf.p = Parameters;
    fdf.params = &problem;
    gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
    parameters.scale = gsl_multifit_nlinear_scale_more;
    const std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceDeleter> workspace(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, residualCount, Parameters));
    if (!workspace)
        return std::nullopt;
    double x0[Parameters] = {std::log(start->inductance), std::log(start->capacitance), std::log(start->resistance)};
    gsl_vector_view x = gsl_vector_view_array(x0, Parameters);
    if (gsl_multifit_nlinear_init(&x.vector, &fdf, workspace.get()) != GSL_SUCCESS)
        return std::nullopt;
    int info = 0;
    const int status = gsl_multifit_nlinear_driver(MaxIterations, 1e-10, 1e-12, 1e-12, nullptr, nullptr, &info,
                                                   workspace.get());
    if (status != GSL_SUCCESS && status != GSL_EMAXITER)
        return std::nullopt;

    const gsl_vector* best = gsl_multifit_nlinear_position(workspace.get());
    const Model model = modelOf(best, start->referenceFrequency);
    double norm = gsl_blas_dnrm2(gsl_multifit_nlinear_residual(workspace.get()));
    const double chiSquare = norm * norm;

    const std::unique_ptr<gsl_matrix, MatrixDeleter> covariance(gsl_matrix_alloc(Parameters, Parameters));
    gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(workspace.get()), 0.0, covariance.get());
    const double variance = chiSquare / static_cast<double>(residualCount - Parameters);
    const auto sigma = [&](std::size_t i, std::size_t j) { return gsl_matrix_get(covariance.get(), i, j) * variance; };

    SweepFit fit;
    fit.inductance = model.inductance;
    fit.capacitance = model.capacitance;
    fit.resistance = model.resistance;
    fit.referenceFrequency = model.referenceFrequency;
    fit.reference = sweep.reference;
    // The parameters are logs: σ of ln x is σ_x / x.
    fit.inductanceSigma = model.inductance * std::sqrt(sigma(0, 0));
    fit.capacitanceSigma = model.capacitance * std::sqrt(sigma(1, 1));
    fit.resistanceSigma = model.resistance * std::sqrt(sigma(2, 2));
    fit.selfResonance = 1 / (TwoPi * std::sqrt(model.inductance * model.capacitance));
    fit.selfResonanceSigma = fit.selfResonance * 0.5 * std::sqrt(std::max(0.0, sigma(0, 0) + sigma(1, 1) + 2 * sigma(0, 1)));
    double sum = 0;
    for (std::size_t i = 0; i < sweep.frequencies.size(); ++i)
        sum += std::norm(ReflectionOfImpedance(impedance(model, sweep.frequencies[i]), sweep.reference) - sweep.s11[i]);
    fit.residual = std::sqrt(sum / static_cast<double>(sweep.frequencies.size()));
    const bool finite = std::isfinite(fit.inductance) && std::isfinite(fit.capacitance) && std::isfinite(fit.resistance)
                        && std::isfinite(fit.residual);
    if (!finite || !(fit.inductance > 0) || !(fit.capacitance > 0))
        return std::nullopt;
    return fit;
}

}  // namespace velunka
