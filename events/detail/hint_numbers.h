// SPDX-License-Identifier: GPL-3.0-or-later
// How the hints round the numbers they write: for reading, not for
// computing on.
#pragma once

#include <cmath>
#include <initializer_list>

namespace velunka::hint {

// The digits that ToDisplayText shows, and so the most worth keeping.
inline constexpr int MostDigits = 15;

// A frequency in MHz in a hint or a sentence: as many significant digits as
// the tooltip of the frequency span shows, so that the two can be set side
// by side.
inline constexpr int FrequencyDigits = 4;

// The value rounded to `digits` significant digits.
inline double roundSignificant(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const double scale = std::pow(10.0, digits - 1 - magnitude);
    return std::round(value * scale) / scale;
}

// The value rounded to the fewest significant digits, at least `fewest`,
// that leave it on the same side of every limit as the value itself (on a
// limit counts as above it): 0.4993 is written 0.499, not 0.5, beside the
// limit 0.5. At most MostDigits.
inline double roundKeepingSides(double value, int fewest, std::initializer_list<double> limits)
{
    for (int digits = fewest; digits < MostDigits; ++digits) {
        const double written = roundSignificant(value, digits);
        bool sameSides = true;
        for (const double limit : limits)
            sameSides = sameSides && (written >= limit) == (value >= limit);
        if (sameSides)
            return written;
    }
    return roundSignificant(value, MostDigits);
}

}  // namespace velunka::hint
