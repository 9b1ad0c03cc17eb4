// SPDX-License-Identifier: GPL-3.0-or-later
// A measurement as a design keeps it: the way it was taken, the values the
// user entered (plain numbers, whatever the decimal separator), the sweep's
// file and what the measurement gave. The design file writes it as its
// "measurement" member; the measurement window fills it and shows it again.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velunka {

// A result is a number or a yes/no; results without a value are left out.
using MeasuredValue = std::variant<double, bool>;

struct MeasurementRecord {
    std::string way;                                // MeasureWayId: "tank", "sweep-coil", ...
    std::map<std::string, double> values;           // by entry name ("f_a_MHz")
    std::string sweepFile;                          // relative to the design's folder; sweeps only
    std::map<std::string, MeasuredValue> results;   // by the listing's names ("L_eff_uH")

    friend bool operator==(const MeasurementRecord&, const MeasurementRecord&) = default;
};

}  // namespace velunka
