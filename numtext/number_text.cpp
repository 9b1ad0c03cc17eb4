// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace velunka {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Exponents are added up saturated: anything past this is far beyond the
// double range either way.
constexpr long long ExponentLimit = 1'000'000'000;

// Reads decimal digits into a saturated exponent.
long long accumulateExponent(long long sofar, char digit)
{
    return std::min(sofar * 10 + (digit - '0'), ExponentLimit);
}

// The value of sign, mantissa digits (the decimal point after pointAt of
// them) and a decimal exponent, correctly rounded; infinities and zeros
// beyond the range.
double decimalValue(bool negative, const std::string& digits, std::size_t pointAt, long long exponent)
{
    const double zero = negative ? -0.0 : 0.0;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return zero;
    const auto last = digits.find_last_not_of('0');
    // The value is d.ddd times ten to the power of `scale`.
    const long long scale = static_cast<long long>(pointAt) - static_cast<long long>(first) - 1 + exponent;
    const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    if (scale > 400)
        return infinity;
    if (scale < -400)
        return zero;

    std::string normal;
    normal.reserve(last - first + 16);
    if (negative)
        normal += '-';
    normal += digits[first];
    if (last > first) {
        normal += '.';
        normal.append(digits, first + 1, last - first);
    }
    normal += 'e';
    normal += std::to_string(scale);

    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return scale > 0 ? infinity : zero;
    return value;
}

// The decimal digits and exponent of a value in scientific notation.
struct Scientific {
    bool negative = false;
    char digits[17];  // the first one nonzero unless the value is zero
    std::size_t count = 0;
    int exponent = 0;

    // Without trailing zeros, but at least one digit.
    std::string_view significant() const
    {
        std::size_t n = std::min(count, sizeof digits);
        while (n > 1 && digits[n - 1] == '0')
            --n;
        return {digits, n};
    }
};

// The digits of a value in scientific notation, as std::to_chars writes it:
// "-d.ddde+XX".
Scientific parseScientific(const char* p, const char* end)
{
    Scientific s;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (!isDigit(*p))
            continue;
        if (s.count < sizeof s.digits)
            s.digits[s.count] = *p;
        ++s.count;
    }
    if (p + 2 < end) {
        const bool negativeExponent = p[1] == '-';
        for (p += 2; p < end; ++p)
            s.exponent = s.exponent * 10 + (*p - '0');
        if (negativeExponent)
            s.exponent = -s.exponent;
    }
    return s;
}

// The shortest text that reads back as the value, when it has at most 15
// significant digits and the value is a normal double: then it is also the
// value rounded to 15 digits, since a double's spacing is far finer than that
// of 15 digits. (A subnormal's spacing is not.) Much faster than rounding.
std::optional<Scientific> shortScientific(double value)
{
    if (!std::isnormal(value))
        return std::nullopt;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    Scientific s = parseScientific(buffer, end);
    if (s.count > 15)
        return std::nullopt;
    return s;
}

Scientific toScientific(double value)
{
    if (std::optional<Scientific> shortest = shortScientific(value))
        return *shortest;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    return parseScientific(buffer, end);
}

// The multiple of 0.01 nearest to the exact binary value, through its
// correctly rounded decimal text.
double roundToHundredthsByText(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    double rounded = value;
    std::from_chars(buffer, end, rounded);
    return rounded;
}

}  // namespace

std::string NormalizeComma(std::string_view text)
{
    std::string result(text);
    if (const auto comma = result.find(','); comma != std::string::npos)
        result[comma] = '.';
    return result;
}

// A text that is nothing but a plain decimal number ("-12.5", "0,"
// excluded) reads the same through std::from_chars, much faster.
std::optional<double> plainDecimal(std::string_view text)
{
    const bool plain = !text.empty() && text.size() <= 32 && std::ranges::all_of(text, [](char c) {
        return isDigit(c) || c == '.' || c == '-';
    });
    if (!plain)
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

double LeadingNumber(std::string_view text)
{
    if (const std::optional<double> value = plainDecimal(text))
        return *value;

    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isSkippedBlank(text[i]))
            ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::string digits;
    std::size_t pointAt = std::string::npos;
    for (;; ++i) {
        skipBlanks();
        if (i >= text.size())
            break;
        if (isDigit(text[i]))
            digits += text[i];
        else if (text[i] == '.' && pointAt == std::string::npos)
            pointAt = digits.size();
        else
            break;
    }
    if (digits.empty())
        return 0.0;
    if (pointAt == std::string::npos)
        pointAt = digits.size();

    // An exponent counts only when at least one digit follows its letter.
    long long exponent = 0;
    if (i < text.size() && isExponentLetter(text[i])) {
        ++i;
        skipBlanks();
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        for (;; ++i) {
            skipBlanks();
            if (i >= text.size() || !isDigit(text[i]))
                break;
            exponent = accumulateExponent(exponent, text[i]);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    return decimalValue(negative, digits, pointAt, exponent);
}

std::string ToFixedText(double value, int decimals, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    if (std::round(value * std::pow(10.0, decimals)) == 0)
        value = 0;  // no "-0,0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (const std::size_t mark = text.find('.'); mark != std::string::npos)
        text.replace(mark, 1, decimalSeparator);
    return text;
}

std::string ToDisplayText(double value, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";

    const Scientific s = toScientific(value);
    const std::string_view digits = s.significant();
    std::string text;
    text.reserve(32);
    if (s.negative)
        text += '-';

    if (s.exponent >= -4 && s.exponent <= 14) {
        if (s.exponent < 0) {
            text += '0';
            text += decimalSeparator;
            text.append(static_cast<std::size_t>(-s.exponent - 1), '0');
            text += digits;
            return text;
        }
        const auto integerDigits = static_cast<std::size_t>(s.exponent) + 1;
        text += digits.substr(0, integerDigits);
        if (digits.size() < integerDigits)
            text.append(integerDigits - digits.size(), '0');
        if (digits.size() > integerDigits) {
            text += decimalSeparator;
            text += digits.substr(integerDigits);
        }
        return text;
    }

    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += s.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(s.exponent);
    if (magnitude < 10)
        text += '0';
    char buffer[8];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr);
    return text;
}

std::string ToDisplayText(std::int16_t value)
{
    char buffer[8];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

std::optional<double> FromRegionalText(std::string_view text, std::string_view decimalSeparator)
{
    // Both marks are read whatever the region: a ham who types 0.5 under a
    // Hungarian setting means 0.5.
    (void)decimalSeparator;

    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    std::size_t mantissaDigits = 0;
    bool markSeen = false;
    std::string plain(text.substr(0, i));
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++mantissaDigits;
            plain += c;
        } else if ((c == ',' || c == '.') && !markSeen) {
            markSeen = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i]))
            plain += text[i++];
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    const double value = LeadingNumber(plain);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

double Floor(double value)
{
    return std::floor(value);
}

std::optional<std::int16_t> RoundToInt16(double value)
{
    if (std::isnan(value))
        return std::nullopt;
    const double below = std::floor(value);
    const double rest = value - below;
    double nearest = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        nearest = below + 1;
    if (nearest < -32768.0 || nearest > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(nearest);
}

double RoundToHundredths(double value)
{
    // Below this, value × 100 and its distance from a whole number are exact
    // in the steps below; from 2^52 on every double is a whole number anyway.
    constexpr double ExactLimit = 4503599627370496.0 / 128;
    if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0)
        return value;
    if (std::fabs(value) >= ExactLimit)
        return roundToHundredthsByText(value);

    // value × 100 is exactly p + e, p the rounded product and e its error.
    const double p = value * 100;
    const double e = std::fma(value, 100, -p);
    double nearest = std::nearbyint(p);
    const double h = p - nearest;  // exact, at most 0.5 in size
    // The signs of the exact sums decide which whole number is nearest.
    const double aboveHalf = (h - 0.5) + e;
    const double belowHalf = (h + 0.5) + e;
    if (aboveHalf > 0 || (aboveHalf == 0 && std::fmod(nearest, 2.0) != 0))
        nearest += 1;
    else if (belowHalf < 0 || (belowHalf == 0 && std::fmod(nearest, 2.0) != 0))
        nearest -= 1;
    return nearest / 100;
}

double RoundToDisplayDigits(double value)
{
    if (!std::isfinite(value) || value == 0 || shortScientific(value))
        return value;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    double rounded = value;
    const auto result = std::from_chars(buffer, end, rounded);
    if (result.ec != std::errc())
        return value;  // rounding the largest doubles up would leave the range
    return rounded;
}

std::string MapDecimalSeparator(std::string_view regionalSeparator)
{
    return regionalSeparator == "," ? "," : ".";
}

}  // namespace velunka
