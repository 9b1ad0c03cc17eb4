// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/touchstone_bytes.h"

#include "measure/measure.h"
#include "touchstone/touchstone.h"

#include <algorithm>
#include <cmath>

namespace velunka::fuzz {

namespace {

// Parses the same bytes once per port count and passes the outcome on: a sweep to checkSweep,
// which also measures it in four ways, a refusal to checkError. Each check returns at the first
// broken rule, with a text that describes it, and nullopt means that the rules held.
std::optional<std::string> checkSweep(const Sweep& sweep)
{
    const std::size_t n = sweep.frequencies.size();
    // Equal lengths must be settled first, since the loop below indexes both arrays up to n.
    if (n < MinTouchstonePoints || n > MaxTouchstonePoints || sweep.s11.size() != n)
        return "a sweep of " + std::to_string(n) + " points";
    // The negated comparison also catches NaN; infinity is above 0 and needs the second test.
    if (!(sweep.reference > 0) || !std::isfinite(sweep.reference))
        return "a reference that is no positive number";
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(sweep.frequencies[i]) || sweep.frequencies[i] < 0)
            return "a frequency that is no finite number";
        // Equal neighbours fail too: 1, 2, 2 is reported at i = 2.
        if (i > 0 && !(sweep.frequencies[i] > sweep.frequencies[i - 1]))
            return "frequencies that do not rise";
        if (!std::isfinite(sweep.s11[i].real()) || !std::isfinite(sweep.s11[i].imag()))
            return "an S11 that is no finite number";
    }
    // The network, coil and design are filled in so that the measurements get past refusals such
    // as NoNetwork.
    const MeasureContext context{.networkAtStart = 100, .networkAtEnd = 400, .coil = MeasureCoilGeometry{20, 0.5, 2},
                                 .designInductance = 5, .bandOption = 1, .cf = {10, 250}};
    for (const MeasureWay way :
         {MeasureWay::SweepCoil, MeasureWay::SweepTankStart, MeasureWay::SweepTankEnd, MeasureWay::SweepLoop}) {
        const MeasureOutcome outcome = MeasureSweep(sweep, way, context);
        if (const auto* error = std::get_if<MeasureError>(&outcome)) {
            for (const Language language : Languages)
                if (MeasureErrorText(*error, ",", language).empty())
                    return "a refusal of the measurement without a text";
            // A refusal is a valid outcome but holds no Measurement to list.
            continue;
        }
        const std::string listing = MeasuredListing(std::get<Measurement>(outcome));
        // The tab ties the match to the start of a value, so a name containing these letters does
        // not count; a minus sign would stand in between, hence the separate searches.
        if (listing.find("\tnan") != std::string::npos || listing.find("\tinf") != std::string::npos
            || listing.find("\t-nan") != std::string::npos || listing.find("\t-inf") != std::string::npos)
            return "a measurement listing " + listing;
    }
    return std::nullopt;
}

std::optional<std::string> checkError(const TouchstoneError& error, std::string_view bytes)
{
    // The last line may lack a newline: "a\nb" has one newline and two lines.
    const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    if (error.line < 0 || error.line > lines)
        return "a refusal at line " + std::to_string(error.line) + " of " + std::to_string(lines);
    struct Naming {
        Language language;
        std::string file;
        std::string line;
    };
    const std::string line = std::to_string(error.line);
    for (const Naming& naming : {Naming{Language::Hungarian, "„sweep.s1p”", " " + line + ". sora: "},
                                 Naming{Language::English, "“sweep.s1p”", ", line " + line + ": "}}) {
        const std::string text = TouchstoneErrorText(error, "sweep.s1p", naming.language);
        if (text.find(naming.file) == std::string::npos)
            return "a refusal that does not name the file: " + text;
        if (error.line > 0 && text.find(naming.line) == std::string::npos)
            return "a refusal that does not name its line: " + text;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckTouchstoneBytes(std::string_view bytes)
{
    for (const int ports : {1, 0}) {
        const TouchstoneResult result = ParseTouchstone(bytes, ports);
        const std::optional<std::string> finding = std::holds_alternative<Sweep>(result)
                                                       ? checkSweep(std::get<Sweep>(result))
                                                       : checkError(std::get<TouchstoneError>(result), bytes);
        if (finding)
            return finding;
    }
    return std::nullopt;
}

}  // namespace velunka::fuzz
