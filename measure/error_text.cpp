// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement's messages to the user: the texts are in measure_texts.h.
#include "measure/measure.h"
#include "measure/measure_texts.h"

#include <charconv>

namespace velunka {

namespace {

MeasureMessage messageOf(MeasureErrorKind kind)
{
    switch (kind) {
    case MeasureErrorKind::NotPositive: return MeasureMessage::NotPositive;
    case MeasureErrorKind::FaNotAboveFb: return MeasureMessage::FaNotAboveFb;
    case MeasureErrorKind::CaNotBelowCb: return MeasureMessage::CaNotBelowCb;
    case MeasureErrorKind::SameCapacitors: return MeasureMessage::SameCapacitors;
    case MeasureErrorKind::FrequenciesDisagree: return MeasureMessage::FrequenciesDisagree;
    case MeasureErrorKind::NoCoil: return MeasureMessage::NoCoil;
    case MeasureErrorKind::NoNetwork: return MeasureMessage::NoNetwork;
    case MeasureErrorKind::NoResonance: return MeasureMessage::NoResonance;
    case MeasureErrorKind::FitFailed: return MeasureMessage::FitFailed;
    }
    // A kind outside the enumerators falls back to the failed-fit message.
    return MeasureMessage::FitFailed;
}

// Gives at most six significant digits without trailing zeros: 3.5 with a comma reads 3,5, and
// 1234567 turns to exponent form. to_chars ignores the locale, so the point is the one mark to
// replace.
std::string number(double value, std::string_view decimalSeparator)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    // to_chars writes no terminating null, so the end pointer sets the length.
    std::string text(buffer, written.ptr);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

}  // namespace

std::string MeasureErrorText(const MeasureError& error, std::string_view decimalSeparator, Language language)
{
    // The kind picks both the sentence and its fillers: NoResonance takes the sweep's two end
    // frequencies in MHz, the others take detail, which holds the input's name for NotPositive and
    // is empty for kinds such as FitFailed.
    const std::string_view text = MeasureTextOf(messageOf(error.kind), language);
    if (error.kind == MeasureErrorKind::NoResonance)
        return FillText(text, {number(error.spanLow, decimalSeparator), number(error.spanHigh, decimalSeparator)});
    return FillText(text, {error.detail});
}

}  // namespace velunka
