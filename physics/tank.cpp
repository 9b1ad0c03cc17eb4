// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/tank.h"

#include "physics/coil_estimate.h"
#include "physics/constants.h"
#include "physics/resonance.h"
#include "physics/self_capacitance.h"

#include <cmath>

namespace velunka {

namespace {

TankCircuit coilTank(const CoilReport& coil, const NetworkReport& network)
{
    const double formerMm = coil.formerDiameter * MmPerCm;
    return {.inductance = EstimateRfInductance(coil.turns, coil.wireDiameter, formerMm),
            .extraCapacitance = CoilSelfCapacitance(coil.turns, coil.wireDiameter, formerMm),
            .switches = network.switches,
            .c1 = network.c1,
            .c2 = network.c2,
            .ct = network.ct,
            .cf = network.cf};
}

}  // namespace

double CoilSelfCapacitance(double turns, double wireMm, double formerMm)
{
    const double meanDiameterMm = formerMm + wireMm;
    const double lengthToDiameter = turns * wireMm / meanDiameterMm;
    return MedhurstSelfCapacitance(lengthToDiameter, meanDiameterMm / MmPerCm);
}

std::optional<double> TankFrequency(const TankCircuit& tank, double v)
{
    const double network = NetworkCapacitance(tank.switches, v, tank.c1, tank.c2, tank.ct);
    if (!(network > 0 && std::isfinite(network)))
        return std::nullopt;
    const double f = ResonantFrequency(tank.inductance, network + tank.extraCapacitance);
    return f > 0 && std::isfinite(f) ? std::optional(f) : std::nullopt;
}

TankRange TuningRange(const TankCircuit& tank)
{
    return {TankFrequency(tank, tank.cf.end), TankFrequency(tank, tank.cf.start)};
}

std::optional<CoilReport> DescribedCoil(const SolveReport& report)
{
    if (!report.coil || report.bandSpread.ran)
        return std::nullopt;
    const CoilReport& coil = *report.coil;
    if (!(coil.turns > 0 && coil.wireDiameter > 0 && coil.formerDiameter > 0))
        return std::nullopt;
    return coil;
}

TankCircuit BandTank(const Band& band, double inductance, double c1, double c2, CfRange cf)
{
    return {.inductance = inductance, .switches = FullNetwork, .c1 = c1, .c2 = c2, .ct = static_cast<double>(band.ct), .cf = cf};
}

std::optional<TankCircuit> BuiltTank(const SolveReport& report)
{
    if (const std::optional<CoilReport> coil = DescribedCoil(report))
        return coilTank(*coil, report.network);
    if (const std::optional<BandDesignReport>& design = report.bandSpread.design)
        return BandTank(BandOfOption(design->option), design->inductance, design->c1, design->c2, report.network.cf);
    return std::nullopt;
}

}  // namespace velunka
