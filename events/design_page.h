// SPDX-License-Identifier: GPL-3.0-or-later
// The printed design's lines, composed for the page as the window has them:
// the coil in the left column, the capacitors and the spans in the right,
// the band-spread design below both, then blocks of lines such as the
// hints. The copy (design_summary.h) keeps its own order, top to bottom,
// since a pasted copy is read that way.
#pragma once

#include "events/design_summary.h"
#include "model/bands.h"
#include "model/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunka {

// A titled block of lines below the columns and the curve; an empty title
// prints none. Each line is a paragraph that the page wraps to its width.
struct PageSection {
    std::string title;
    std::vector<std::string> lines;
};

// The two boxes of a span row as the window shows them, left and right.
struct PageSpan {
    std::string caption;  // as shown, "Kapacitás átfogás  tól  - ig  = "
    std::string left;
    std::string right;
    std::string unit;
};

// What the window shows of the design.
struct PageInputs {
    std::vector<SummaryBox> coil;        // turns, wire, former, inductance, winding and wire length
    std::vector<SummaryBox> capacitors;  // cf start, cf end, c1, c2, ct
    bool c1 = false;                     // Check1 .. Check3: which of them are switched in
    bool c2 = false;
    bool ct = false;
    PageSpan capacitanceSpan;
    PageSpan frequencySpan;
    // The band of the design that the last press made, while Check9 is ticked.
    std::optional<int> bandSpreadOption;
    std::string decimalSeparator;  // the window's
};

// The lines of the two columns and the lines below them, across the page.
struct PageColumns {
    std::vector<std::string> left;
    std::vector<std::string> right;
    std::vector<std::string> below;
};

// The left column: a BoxLine per coil box that holds more than blanks, one
// blank between the caption's words. The
// right column: the same for the capacitors, "Bekapcsolva: c1, ct" ("nincs"
// when none is switched in; all three in a band-spread design, whose network
// is full; "Switched in: c1, ct" in English), then the two span lines.
// Below: the band line when there is a band-spread design. "uH" is printed
// "µH", as the hints write it.
PageColumns DesignPageColumns(const PageInputs& inputs, Language language);

// "Kapacitás átfogás: 147 – 447 pF": the caption without "tól - ig" and
// "=" ("Capacitance: 147 – 447 pF" without "from - to =" in English), the
// boxes' texts as shown with the lower value first (read as the program
// reads them); one value alone when the other box is blank; empty when both
// are.
std::string SpanLine(const PageSpan& span, Language language);

// "80 m: 3,5 – 3,8 MHz (terv: 3,45 – 3,85 MHz)": the band, its limits and
// the edges f1 and f2 that the design spans, in the regional format
// ("(design: …)" in English).
std::string BandLine(const Band& band, std::string_view decimalSeparator, Language language);

// A unit as the page prints it: "µH" for the boxes' "uH", others as given.
std::string PrintedUnit(std::string_view unit);

}  // namespace velunka
