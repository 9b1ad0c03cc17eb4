// SPDX-License-Identifier: GPL-3.0-or-later
// The as-built values of the last press of "Megoldás" as the window tells
// them: lines in the window's language for the tooltips of the result boxes
// and for the copy of the design, numbers with the window's decimal
// separator. Each function gives the whole text of its boxes' tooltip,
// lines separated by line feeds; an empty text where there is nothing to tell. They describe a
// press: after "Törlés" or the mode switch the boxes have no tooltip.
#pragma once

#include "model/language.h"
#include "solve/solve.h"

#include <string>
#include <string_view>

namespace velunka {

// Text1(3) and Text1(5): the accuracy hint, then the coil as built.
std::string CoilTooltip(const SolveReport& report, Language language, std::string_view decimalSeparator);

// Text3 and Text4: the real tuning range beside the span shown; after a
// band-spread design, whether the built tank covers the band.
std::string TuningRangeTooltip(const SolveReport& report, Language language, std::string_view decimalSeparator);

// Text1(8) and Text1(9): after a band-spread design, whether the built tank
// covers the band; otherwise empty.
std::string BandCapacitorTooltip(const SolveReport& report, Language language, std::string_view decimalSeparator);

// For "Terv másolása", after the design's own lines: a heading and the
// as-built lines, each line ending in a line feed; empty when the press has
// no as-built values.
std::string AsBuiltCopyText(const SolveReport& report, Language language, std::string_view decimalSeparator);

}  // namespace velunka
