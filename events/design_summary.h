// SPDX-License-Identifier: GPL-3.0-or-later
// The whole design as a short plain text, for the clipboard: every box that
// holds something, with its caption and unit, and the network and band.
#pragma once

#include "model/language.h"

#include <string>
#include <vector>

namespace velunka {

// One text box as the window shows it.
struct SummaryBox {
    std::string caption;  // the caption in front of it, as shown
    std::string text;     // its text, as shown
    std::string unit;     // the unit beside it, as shown (blanks for none)
    int left = 0;         // its place in the window
    int top = 0;
};

// The check boxes and the band option.
struct SummaryChoices {
    bool c1 = false;  // Check1
    bool c2 = false;  // Check2
    bool ct = false;  // Check3
    std::string bandSpread;  // the caption of Check9 when it is ticked, else empty
    std::string band;  // the caption of the selected band option
};

// "caption: text unit", the caption without its trailing blanks and "=",
// the unit without blanks (none when it is blank); no line feed.
std::string BoxLine(const SummaryBox& box);

// One line "caption: text unit" per box that holds more than blanks, in the
// window's visual order (top to bottom, then left to right), the caption
// without its trailing blanks and "="; then the line
// "Bekapcsolva: c1, c2, ct, <Check9>; sáv: <band>", "nincs" when nothing is
// ticked ("Switched in: c1, ct; band: <band>", "none" in English). Every
// line ends with a line feed.
std::string DesignSummary(std::vector<SummaryBox> boxes, const SummaryChoices& choices, Language language);

}  // namespace velunka
