// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/as_built.h"

#include "physics/band_coverage.h"
#include "physics/coil_estimate.h"
#include "physics/constants.h"
#include "physics/resonance.h"
#include "physics/tank.h"
#include "physics/winding_resistance.h"

#include <charconv>
#include <cmath>

namespace velunka {

namespace {

// Turns NaN and both infinities into an empty optional, so a formula that breaks down leaves its
// field out instead of putting "nan" or "inf" into the listing.
std::optional<double> finite(double value)
{
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// q is set only together with resistance; resistance can stand alone when the Q formula gives no
// finite number.
struct CoilAt {
    std::optional<double> resistance;
    std::optional<double> q;
};

CoilAt coilAt(const CoilReport& coil, double inductanceRf, std::optional<double> frequency)
{
    if (!frequency)
        return {};
    // The former's diameter is scaled from cm to mm for the winding formulas, while the wire's
    // diameter is passed on as it stands.
    const std::optional<double> R =
        finite(WindingResistanceAc(coil.turns, coil.wireDiameter, coil.formerDiameter * MmPerCm, *frequency));
    if (!R)
        return {};
    return {R, finite(QualityFactor(*frequency, inductanceRf, *R))};
}

// Fills the coil half of AsBuilt. The tuning range must come before the AC values, which are taken
// at its two ends, and the warning comes last because it reads fHigh and selfResonance back from
// out.
void describeCoil(AsBuilt& out, const CoilReport& coil, const TankCircuit& tank)
{
    const double formerMm = coil.formerDiameter * MmPerCm;
    out.turns = finite(coil.turns);
    out.inductanceDc = finite(EstimateCoilInductance(coil.turns, coil.wireDiameter, formerMm));
    out.inductanceRf = finite(tank.inductance);
    out.resistanceDc = finite(WindingResistanceDc(coil.turns, coil.wireDiameter, formerMm));
    out.selfCapacitance = finite(tank.extraCapacitance);
    out.selfResonance = finite(ResonantFrequency(tank.inductance, tank.extraCapacitance));
    const TankRange range = TuningRange(tank);
    out.fLow = range.low;
    out.fHigh = range.high;
    const CoilAt low = coilAt(coil, tank.inductance, range.low);
    const CoilAt high = coilAt(coil, tank.inductance, range.high);
    out.resistanceAcLow = low.resistance;
    out.qLow = low.q;
    out.resistanceAcHigh = high.resistance;
    out.qHigh = high.q;
    // With a self-resonance of 30 MHz the limit is 30 / 3 = 10 MHz: an fHigh of 10 gives false,
    // 10.5 gives true. If either value is absent the flag stays empty, which is not the same as
    // false.
    if (out.fHigh && out.selfResonance)
        out.srfWarning = *out.fHigh > *out.selfResonance / SelfResonanceMargin;
}

void describeDesign(AsBuilt& out, const BandDesignReport& design, CfRange cf)
{
    const Band& band = BandOfOption(design.option);
    const TankRange range = TuningRange(BandTank(band, design.inductance, design.c1, design.c2, cf));
    out.bandFLow = range.low;
    out.bandFHigh = range.high;
    if (range.low && range.high)
        out.bandCovered = CoversBand(band, *range.low, *range.high);
    // The proposal is sought even when the design already covers its band, and with the default
    // stray of 0.
    if (const std::optional<BandProposal> proposal = ProposeBandNetwork(band, cf, design.inductance)) {
        out.proposedC1 = proposal->c1;
        out.proposedC2 = proposal->c2;
        out.proposedFLow = proposal->fLow;
        out.proposedFHigh = proposal->fHigh;
        out.proposedCovered = proposal->covered;
        // A covering proposal carries only a default obstacle, so neither field is copied then.
        if (!proposal->covered) {
            out.proposedObstacle = proposal->obstacle;
            out.proposedReachableCfStart = proposal->reachableCfStart;
        }
    }
}

}  // namespace

AsBuilt AsBuiltOf(const SolveReport& report)
{
    AsBuilt out;
    // A described coil takes precedence over a band-spread design, so at most one half is filled.
    // The dereference relies on BuiltTank giving a tank whenever DescribedCoil gives a coil.
    if (const std::optional<CoilReport> coil = DescribedCoil(report))
        describeCoil(out, *coil, *BuiltTank(report));
    else if (report.bandSpread.design)
        describeDesign(out, *report.bandSpread.design, report.network.cf);
    return out;
}

std::string ListingValue(std::optional<double> value)
{
    if (!value)
        return {};
    char buffer[32];
    // Nine significant digits with sign and exponent take at most 16 characters, as in
    // "-1.23456789e-308", so the buffer always suffices. 14.0123456789 becomes "14.0123457" and
    // 7.0 becomes "7". No terminating zero is written, hence the pointer pair below.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::general, 9);
    return std::string(buffer, result.ptr);
}

std::string ListingValue(std::optional<bool> flag)
{
    if (!flag)
        return {};
    return *flag ? "yes" : "no";
}

std::string AsBuiltListing(const AsBuilt& values)
{
    std::string listing;
    for (const AsBuiltField& field : AsBuiltFields) {
        // The member pointer's type picks the ListingValue overload, so a field of a third type
        // needs both a variant alternative and an overload.
        const std::string value =
            std::visit([&values](auto member) { return ListingValue(values.*member); }, field.member);
        listing.append(field.name).append("\t").append(value).append("\n");
    }
    return listing;
}

}  // namespace velunka
