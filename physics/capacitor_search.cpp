// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/capacitor_search.h"

namespace velunka {

CapacitorSearchSettings DefaultCapacitorSearch(const Band& band, double inductance, double stray)
{
    return {.ctMin = band.ct / 2.0, .ctMax = band.ct * 2.0, .inductance = inductance, .stray = stray};
}

double PartTolerance(double, double) { return 0; }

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

CapacitorSearchResult SearchCapacitors(const Band&, CfRange, const CapacitorSearchSettings&) { return {}; }

CapacitorSearchResult SearchCapacitorsExhaustively(const Band&, CfRange, const CapacitorSearchSettings&) { return {}; }

}  // namespace velunka
