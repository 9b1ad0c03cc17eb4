// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: how the program turns the texts of its boxes into numbers
// and numbers back into texts. Nothing here depends on the C library's
// locale; the regional decimal separator is always handed in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velunka {

// The first "," of the text becomes "."; the rest stays as it is.
std::string NormalizeComma(std::string_view text);

// The decimal number the text begins with ("." is its only decimal mark).
// Blanks, tabs and line feeds are skipped anywhere; E or D exponents in either
// case. Never fails: no digit gives 0, a value beyond the double range gives
// plus or minus infinity, one below it the nearest value (zero).
double LeadingNumber(std::string_view text);

// A number in the regional format, rounded to 15 significant digits: plain
// form for zero and magnitudes from 0.0001 below 1E15, exponent form
// ("1.5E+15", always with "." in the mantissa) otherwise. A value that is not
// a finite number gives the empty text.
std::string ToDisplayText(double value, std::string_view decimalSeparator);
std::string ToDisplayText(std::int16_t value);

// The number with exactly `decimals` decimals and the given separator, as
// a table's column writes it ("6,80"); a value that rounds to zero is
// written without a sign. A value that is not a finite number gives the
// empty text.
std::string ToFixedText(double value, int decimals, std::string_view decimalSeparator);

// The whole text as a number: an optional sign, digits with at most one
// decimal mark ("," or "." whatever the region) and an optional E exponent,
// with blanks allowed only at both ends. Fails on anything else and on values
// beyond the double range.
std::optional<double> FromRegionalText(std::string_view text, std::string_view decimalSeparator);

// Toward minus infinity.
double Floor(double value);

// Nearest whole number, halves to even; nothing outside -32768..32767.
[[nodiscard]] std::optional<std::int16_t> RoundToInt16(double value);

// The multiple of 0.01 nearest to the exact binary value, halves to even.
double RoundToHundredths(double value);

// The value rounded to the 15 significant digits that ToDisplayText shows.
double RoundToDisplayDigits(double value);

// The decimal separator handed to the calculation: "," or "." (any other
// regional separator maps to ".", so that no fraction is lost on read-back).
std::string MapDecimalSeparator(std::string_view regionalSeparator);

}  // namespace velunka
