// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of a one-port sweep at a coil's or a tank's terminals to a coil
// with losses growing as √f in parallel with a capacitance:
//   Z = (R₁ √(f / f₁) + jωL) ∥ 1 / (jωC),
// by non-linear least squares on the real and imaginary parts of S11.
#pragma once

#include "touchstone/touchstone.h"

#include <complex>
#include <optional>

namespace velunka {

struct SweepFit {
    double inductance = 0;        // H
    double capacitance = 0;       // F
    double resistance = 0;        // Ω at referenceFrequency
    double referenceFrequency = 0;// Hz, f₁: the sweep's geometric middle
    double inductanceSigma = 0;   // standard uncertainties from the covariance,
    double capacitanceSigma = 0;  // scaled by the residual variance
    double resistanceSigma = 0;
    double selfResonance = 0;     // Hz, 1 / (2π √(L C))
    double selfResonanceSigma = 0;// Hz, with the correlation of L and C counted
    double residual = 0;          // RMS of |S11 measured − S11 of the model| over the points
    double reference = 50;        // Ω, the sweep's reference resistance
};

// The model's impedance at f Hz.
std::complex<double> FittedImpedance(const SweepFit& fit, double frequency);

// Z of a reflection against reference R: R (1 + Γ) / (1 − Γ).
std::complex<double> ImpedanceOfReflection(std::complex<double> s11, double reference);
std::complex<double> ReflectionOfImpedance(std::complex<double> z, double reference);

// The index of the first point after which Im Z falls through zero (from
// above to below, the parallel resonance); nothing when it never does.
std::optional<std::size_t> ResonanceCrossing(const Sweep& sweep);

// Where Im Z falls through zero, by linear interpolation of Im Z between the
// two points around the crossing, in Hz.
std::optional<double> ResonanceFrequency(const Sweep& sweep);

// The fit, started from the resonance (or, for a sweep that stops below it,
// from a guess of a self-resonance well above) and the low-frequency
// reactance. Nothing when the start cannot be found (no inductive point) or
// the fit gives no finite, positive L and C.
std::optional<SweepFit> FitSweep(const Sweep& sweep);

}  // namespace velunka
