// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/sweep_fit.h"

namespace velunka {

std::complex<double> FittedImpedance(const SweepFit&, double) { return {}; }
std::complex<double> FittedReflection(const SweepFit&, double) { return {}; }
std::complex<double> ImpedanceOfReflection(std::complex<double>, double) { return {}; }
std::complex<double> ReflectionOfImpedance(std::complex<double>, double) { return {}; }
std::optional<std::size_t> ResonanceCrossing(const Sweep&) { return {}; }
std::optional<double> ResonanceFrequency(const Sweep&) { return {}; }
std::optional<SweepFit> FitSweep(const Sweep&) { return {}; }

}  // namespace velunka
