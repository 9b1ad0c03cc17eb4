// SPDX-License-Identifier: GPL-3.0-or-later
// The twenty band-spread designs that the parts tests search: the five
// bands with the cf travels of common tuning capacitors, each designed by a
// press of "Megoldás" as the window shows it.
#pragma once

#include "model/bands.h"
#include "solve/solve.h"
#include "tests/solve_fixture.h"

#include <QtCore/QString>

#include <optional>

namespace velunka::test {

inline constexpr CfRange DesignTravels[] = {{10, 250}, {5, 100}, {12, 365}, {20, 500}};

struct BandDesign {
    int option;
    CfRange cf;
    double inductance;  // µH, as shown
    QByteArray name() const
    {
        return QString("%1, cf %2-%3 pF").arg(QString::fromUtf8(BandOfOption(option).pictureLine.data(), 4).trimmed())
            .arg(cf.start).arg(cf.end).toUtf8();
    }
};

// The design's inductance of a band and a travel; nothing when the design
// shows its message instead.
inline std::optional<double> DesignInductance(int option, CfRange cf)
{
    Press press(",");
    press.type(Text1(6), QString::number(cf.start));
    press.type(Text1(7), QString::number(cf.end));
    press.form.setCheck(Check9, true);
    press.form.selectOption(option);
    const SolveReport report = Solve(press.form, press.window, press.separator);
    if (!report.bandSpread.design)
        return std::nullopt;
    return report.bandSpread.design->inductance;
}

inline std::vector<BandDesign> BandDesigns()
{
    std::vector<BandDesign> designs;
    for (int option = 1; option <= BandCount; ++option) {
        for (const CfRange cf : DesignTravels) {
            if (const std::optional<double> L = DesignInductance(option, cf))
                designs.push_back({option, cf, *L});
        }
    }
    return designs;
}

}  // namespace velunka::test
