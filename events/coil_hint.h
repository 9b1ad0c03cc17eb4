// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy hint on the coil results: how the coil of the last press of
// "Megoldás" was computed, and how far its inductance lies from a physical
// estimate of the coil as it is wound.
#pragma once

#include "model/language.h"
#include "solve/solve.h"

#include <string>
#include <string_view>

namespace velunka {

// Plain text for the tooltips of Text1(3) and Text1(5) in `language`,
// numbers written with the window's decimal separator.
std::string CoilHint(const SolveReport& report, Language language, std::string_view decimalSeparator);

}  // namespace velunka
