// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement's messages to the user, in one table.
#include "measure/measure.h"

#include <charconv>

namespace velunka {

namespace {

struct ErrorSentence {
    MeasureErrorKind kind;
    std::string_view text;  // %1: the value's name; %2, %3: the sweep's span in MHz
};

constexpr ErrorSentence ErrorSentences[] = {
    {MeasureErrorKind::NotPositive, "A(z) %1 értéke hiányzik, vagy nem pozitív szám."},
    {MeasureErrorKind::FaNotAboveFb, "Az f_a frekvenciának (cf elején) nagyobbnak kell lennie az f_b-nél (cf végén)."},
    {MeasureErrorKind::CaNotBelowCb, "A C_a kapacitásnak (cf elején) kisebbnek kell lennie a C_b-nél (cf végén)."},
    {MeasureErrorKind::SameCapacitors, "A két ismert kondenzátor értéke nem lehet azonos."},
    {MeasureErrorKind::FrequenciesDisagree,
     "A nagyobb kondenzátorral alacsonyabb rezonanciafrekvenciának kell adódnia."},
    {MeasureErrorKind::NoCoil, "Ehhez a méréshez a tekercs adatai kellenek (menetszám, huzal, csévetest)."},
    {MeasureErrorKind::NoNetwork, "Ehhez a méréshez a kondenzátorhálózat kapacitása kell a cf mért végén."},
    {MeasureErrorKind::NoResonance, "A mérés %2 és %3 MHz között nem tartalmaz rezonanciát."},
    {MeasureErrorKind::FitFailed,
     "A mérés pontjaira nem illeszthető tekercs (veszteséges induktivitás, vele párhuzamosan kapacitás)."},
};

std::string number(double value, std::string_view decimalSeparator)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    std::string text(buffer, written.ptr);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

void replace(std::string& text, std::string_view mark, const std::string& value)
{
    if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
}

}  // namespace

std::string MeasureErrorText(const MeasureError& error, std::string_view decimalSeparator)
{
    for (const ErrorSentence& sentence : ErrorSentences) {
        if (sentence.kind != error.kind)
            continue;
        std::string text(sentence.text);
        replace(text, "%1", error.detail);
        replace(text, "%2", number(error.spanLow, decimalSeparator));
        replace(text, "%3", number(error.spanHigh, decimalSeparator));
        return text;
    }
    return {};
}

}  // namespace velunka
