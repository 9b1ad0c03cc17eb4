// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/tuning_curve.h"

#include "events/detail/hint_numbers.h"
#include "events/hint_texts.h"
#include "numtext/number_text.h"

#include <algorithm>
#include <cmath>

namespace velunka {

namespace {

// The round step nearest above span / ticks: 1, 2 or 5 times a power of ten.
double roundStep(double span, int ticks)
{
    // The span must be positive, as log10 has no finite value at zero. Span 13 with 6 ticks gives
    // raw 2.17 and power 1; factor 2 falls short, so the step is 5.
    const double raw = span / std::max(ticks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    // Reached when raw lies above 5 powers: 7.3 gives 10.
    return 10 * power;
}

}  // namespace

std::string_view SentenceOf(NoCurve reason, Language language)
{
    switch (reason) {
    case NoCurve::None: return {};
    case NoCurve::NoPressYet: return HintTextOf(HintText::NoPressYet, language);
    case NoCurve::Cleared: return HintTextOf(HintText::Cleared, language);
    case NoCurve::ModeSwitched: return HintTextOf(HintText::ModeSwitched, language);
    case NoCurve::DesignOpened: return HintTextOf(HintText::DesignOpened, language);
    case NoCurve::NothingBuilt: return HintTextOf(HintText::NothingBuilt, language);
    case NoCurve::NoCapacitance: return HintTextOf(HintText::NoCapacitance, language);
    }
    // Only a value outside the enumerators gets here; the switch has no default, so compilers can
    // warn of an unhandled one.
    return {};
}

std::string CurveSentence(const TuningCurve& curve, Language language, std::string_view decimalSeparator)
{
    if (curve.points.empty())
        return std::string(SentenceOf(curve.emptyReason, language));
    if (curve.points.size() > 1)
        return {};
    const double frequency = hint::roundSignificant(curve.points.front().frequency, hint::FrequencyDigits);
    return FillText(HintTextOf(HintText::SingleFrequency, language), {ToDisplayText(frequency, decimalSeparator)});
}

double AxisStep(const Axis& axis)
{
    // Ticks are evenly spaced, so the first pair stands for all.
    return axis.ticks.size() > 1 ? axis.ticks[1] - axis.ticks[0] : 1;
}

Axis RoundAxis(double low, double high, int ticks, double margin)
{
    // NaN or infinity gives the default axis, 0 to 1 without ticks.
    if (!(std::isfinite(low) && std::isfinite(high)))
        return {};
    if (high < low)
        std::swap(low, high);
    // Keeps the span above zero for roundStep. The limit is relative to high; 100 and 100 become
    // 95 and 105, while 0 and 0 fall back on the 1e-9 floor.
    if (high - low <= std::abs(high) * 1e-9) {
        // A single value: an axis around it.
        const double around = std::max(std::abs(high) * 0.05, 1e-9);
        low -= around;
        high += around;
    }
    const double step = roundStep(high - low, ticks);
    // Data 0 to 10 with 6 ticks and margin 0.04 has step 2 and ends 0 and 10; neither leaves the
    // 0.4 needed, so the axis becomes -2 to 12.
    margin = std::clamp(margin, 0.0, 0.25);
    Axis axis;
    axis.from = std::floor(low / step) * step;
    axis.to = std::ceil(high / step) * step;
    // A step more at an end that lies too close to the data; each step adds
    // more to the room than to the margin it needs, so this ends.
    while (low - axis.from < margin * (axis.to - axis.from))
        axis.from -= step;
    while (axis.to - high < margin * (axis.to - axis.from))
        axis.to += step;
    // Both ends are multiples of the step up to rounding, so llround recovers the whole count;
    // multiplying by the index keeps errors from accumulating.
    const long long count = std::llround((axis.to - axis.from) / step);
    for (long long i = 0; i <= count; ++i)
        axis.ticks.push_back(axis.from + static_cast<double>(i) * step);
    return axis;
}

CurveAxes AxesOf(const TuningCurve& curve)
{
    // The curve must have a point: front() on an empty vector is undefined.
    double low = curve.points.front().frequency;
    double high = low;
    for (const CurvePoint& point : curve.points) {
        low = std::min(low, point.frequency);
        high = std::max(high, point.frequency);
    }
    for (const std::optional<FrequencyRange>& range : {curve.band, curve.edges}) {
        if (range) {
            low = std::min(low, range->low);
            high = std::max(high, range->high);
        }
    }
    // Points are sorted by cf, so the first and last bound it; frequencies needed the scan above.
    return {RoundAxis(curve.points.front().cf, curve.points.back().cf),
            RoundAxis(low, high, 6, FrequencyAxisMargin)};
}

std::string TickLabel(double value, double step, std::string_view decimalSeparator)
{
    // As many decimals as the step has, so that 0.5 steps read 1,5 and 2,0.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    // The step must be positive. Step 0.05 gives 2 decimals, step 20 gives none; the 1e-9 absorbs
    // log10 rounding just below a whole number.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // Negative zero also equals 0, so replacing it avoids a minus sign before a zero label.
    std::string text = ToDisplayText(rounded == 0 ? 0.0 : rounded, decimalSeparator);
    // Zeros appended after an exponent would change the number.
    if (decimals > 0 && text.find('E') == std::string::npos) {
        const std::size_t mark = text.find(decimalSeparator);
        const std::size_t have = mark == std::string::npos ? 0 : text.size() - mark - decimalSeparator.size();
        if (mark == std::string::npos)
            text += decimalSeparator;
        const auto wanted = static_cast<std::size_t>(decimals);
        // The min stops the unsigned subtraction from wrapping when enough decimals are there.
        // With step 0.5, "2" becomes "2," and then "2,0".
        text.append(wanted - std::min(have, wanted), '0');
    }
    return text;
}

}  // namespace velunka
