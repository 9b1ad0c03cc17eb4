// SPDX-License-Identifier: GPL-3.0-or-later
// A measurement as the window tells it: lines in the window's language with
// its decimal separator, for the measurement window, the copy of the design and
// the printed page alike.
#pragma once

#include "measure/measure.h"
#include "model/language.h"

#include <string>
#include <string_view>
#include <vector>

namespace velunka {

// The way's name: "A rezgőkör rezonanciája a cf két végén", ...
std::string_view MeasureWayCaption(MeasureWay way, Language language);

// The lines of a measurement: what was found beside the design and the
// model, the uncertainties, Q and the resonances, the warnings, then the
// corrected coil and the corrected tank; `bandOption` is the band of the
// band-spread design the corrections are for, when there was one.
std::vector<std::string> MeasurementLines(const Measurement& measurement, std::optional<int> bandOption,
                                          std::string_view decimalSeparator, Language language);

// For the copy: a heading and the lines, each ending in a line feed.
std::string MeasurementCopyText(const Measurement& measurement, std::optional<int> bandOption,
                                std::string_view decimalSeparator, Language language);

}  // namespace velunka
