// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/measurement_text.h"

#include "events/detail/hint_numbers.h"
#include "events/measurement_texts.h"
#include "model/bands.h"
#include "numtext/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velunka {

namespace {

using Lines = std::vector<std::string>;
using Key = MeasurementText;

// Puts a Measurement into sentences. MeasurementLines makes one Writer, which holds the language
// and the separator and does the rounding, and hands it to four functions for the findings, the
// warnings, the coil and the tank. Each of them leaves out the sentences whose values are absent,
// and the order of the four calls is the order of the lines. MeasurementCopyText adds a heading
// and joins the same lines.
class Writer {
public:
    // The separator is copied into a string, so the Writer does not depend on the caller's view.
    Writer(std::string_view decimalSeparator, Language language) : sep_(decimalSeparator), language_(language) {}

    std::string_view separator() const { return sep_; }
    Language language() const { return language_; }
    std::string text(Key key, std::initializer_list<std::string_view> arguments = {}) const
    {
        return FillText(MeasurementTextOf(key, language_), arguments);
    }

    std::string number(double value, int digits = 4) const
    {
        return ToDisplayText(hint::roundSignificant(value, digits), sep_);
    }
    // To a fixed number of decimals: uncertainties beside their value.
    std::string decimals(double value, int places) const
    {
        const double scale = std::pow(10.0, places);
        const double rounded = std::round(value * scale) / scale;
        // A small negative value rounds to minus zero: -0.04 to one decimal. It compares equal to
        // 0 and is replaced by a plain 0, so no stray minus sign is shown.
        return ToDisplayText(rounded == 0 ? 0.0 : rounded, sep_);
    }
    std::string percent(double value) const
    {
        const double rounded = std::round(value * 10) / 10;
        // The plus depends on the rounded value: 2.04 gets one, while 0.04 rounds to zero and gets
        // none. Negative values bring their own minus.
        return (rounded > 0 ? "+" : "") + ToDisplayText(rounded == 0 ? 0.0 : rounded, sep_) + " %";
    }
    // "value ± sigma", the value to the sigma's first two digits, but to
    // no more than two digits beyond `digits`; a sigma that is nothing at
    // that precision is left out.
    std::string withSigma(double value, std::optional<double> sigma, int digits = 4) const
    {
        // The logarithms below need a finite value other than zero and a finite sigma above zero;
        // anything else is shown as a plain number.
        if (!sigma || !std::isfinite(*sigma) || *sigma <= 0 || value == 0 || !std::isfinite(value))
            return number(value, digits);
        // The power of ten of the leading digit: 0 for 1.5, 2 for 152, -1 for 0.15.
        const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
        // With 4 digits, 1.5 may have at most 5 decimals and 152 at most 3.
        const int finest = std::max(0, digits + 1 - magnitude);
        // Sigma 0.0123 has its first digit at 10^-2, so 1 + 2 = 3 decimals: 1.5023 becomes 1.502 ±
        // 0.012. A sigma of 350 would ask for -1 decimals and is held at 0.
        const int places = std::clamp(1 - static_cast<int>(std::floor(std::log10(*sigma))), 0, finest);
        // For 1.5 with sigma 0.000002, 7 decimals are cut to 5 and the sigma would read 0. The
        // value alone is shown, with 6 digits, which is the same precision.
        if (std::round(*sigma * std::pow(10.0, places)) == 0)
            return number(value, digits + 2);
        return decimals(value, places) + " ± " + decimals(*sigma, places);
    }

private:
    std::string sep_;
    Language language_;
};

// "design 1.5 µH, off by +2 %" and the like, beside L_eff.
std::string besideText(std::optional<double> inductance, std::optional<double> difference, Key plain, Key differs,
                       const Writer& w)
{
    // An empty text means there is nothing to compare with; inductanceLine tests for it.
    if (!inductance)
        return {};
    if (!difference)
        return w.text(plain, {w.number(*inductance)});
    return w.text(differs, {w.number(*inductance), w.percent(*difference)});
}

// Dereferences the inductance unchecked: call it only when there is one, as foundLines does.
std::string inductanceLine(const Measurement& m, const Writer& w)
{
    const std::string value = w.withSigma(*m.inductance, m.inductanceUncertainty);
    const bool dc = m.modelKind == ModelInductanceKind::Dc;
    const std::string design =
        besideText(m.designInductance, m.designDifference, Key::BesideDesign, Key::BesideDesignDiffers, w);
    // A kind other than Dc takes the L_rf wording. Without a model inductance the text is empty
    // and the choice does not matter.
    const std::string model = besideText(m.modelInductance, m.modelDifference,
                                         dc ? Key::BesideModelDc : Key::BesideModelRf,
                                         dc ? Key::BesideModelDcDiffers : Key::BesideModelRfDiffers, w);
    if (design.empty() && model.empty())
        return w.text(Key::Inductance, {value});
    // At least one of the two is not empty here, so the brackets in the sentence are never left
    // blank.
    const std::string beside =
        design.empty() ? model : model.empty() ? design : w.text(Key::BesideBoth, {design, model});
    return w.text(Key::InductanceBeside, {value, beside});
}

std::string qLine(const Measurement& m, const Writer& w)
{
    // Q goes to a whole number first, so 8.46 is shown as 8 although three digits are allowed.
    const std::string q = w.number(std::round(*m.q), 3);
    const std::string at = m.qFrequency ? w.number(*m.qFrequency) : std::string();
    if (!m.qAtResonance)
        return m.qFrequency ? w.text(Key::QAt, {q, at}) : w.text(Key::Q, {q});
    const std::string resonance = w.number(std::round(*m.qAtResonance), 3);
    // Without a frequency the second argument is an empty text. It is still passed, because the
    // resonance's Q must stay in place %3.
    return w.text(m.qFrequency ? Key::QAtWithResonance : Key::QWithResonance, {q, at, resonance});
}

Lines foundLines(const Measurement& m, const Writer& w)
{
    Lines lines;
    if (m.inductance)
        lines.push_back(inductanceLine(m, w));
    if (m.strayCapacitance)
        lines.push_back(w.text(Key::Stray, {w.withSigma(*m.strayCapacitance, m.strayUncertainty, 3)}));
    // The coil's own capacitance is told only when there is no stray capacitance to tell.
    if (m.capacitance && !m.strayCapacitance)
        lines.push_back(w.text(Key::Capacitance, {w.withSigma(*m.capacitance, m.capacitanceUncertainty, 3)}));
    if (m.resistance) {
        const std::string r = w.withSigma(*m.resistance, m.resistanceUncertainty, 3);
        lines.push_back(m.qFrequency ? w.text(Key::ResistanceAt, {r, w.number(*m.qFrequency)})
                                     : w.text(Key::Resistance, {r}));
    }
    if (m.q)
        lines.push_back(qLine(m, w));
    if (m.selfResonance)
        lines.push_back(w.text(Key::SelfResonance, {w.withSigma(*m.selfResonance, m.selfResonanceUncertainty, 5)}));
    if (m.resonance)
        lines.push_back(w.text(Key::Resonance, {w.number(*m.resonance, 6)}));
    if (m.fitResidual)
        lines.push_back(w.text(Key::FitResidual, {w.number(*m.fitResidual, 2)}));
    return lines;
}

Lines warningLines(const Measurement& m, const Writer& w)
{
    Lines lines;
    // Whoever sets poorFit must have set fitResidual as well; it is read here without a check.
    if (m.poorFit)
        lines.push_back(w.text(Key::PoorFit, {w.number(*m.fitResidual, 2), w.number(MaxFitResidual)}));
    if (m.strayDisagrees)
        lines.push_back(w.text(Key::StrayDisagrees));
    if (m.sweepShortOfResonance)
        lines.push_back(w.text(Key::ShortOfResonance));
    return lines;
}

Lines coilCorrectionLines(const Measurement& m, const Writer& w)
{
    if (!m.coilCorrection)
        return {};
    const CoilCorrection& c = *m.coilCorrection;
    std::string sentence = CoilCorrectionSentence(c, w.separator(), w.language());
    // The sentence goes into the middle of another one, in front of a bracket, so its own full
    // stop has to go.
    if (sentence.ends_with('.'))
        sentence.pop_back();
    return {w.text(Key::CorrectedCoil, {sentence, w.decimals(c.turnsNow, 1), w.decimals(c.turnsNew, 1),
                                        w.number(c.windingLength, 3), w.number(c.wireLength, 3)})};
}

Lines tankLines(const Measurement& m, std::optional<int> bandOption, const Writer& w)
{
    Lines lines;
    // One known end is enough for the line; the other is shown as "?".
    if (m.fLow || m.fHigh) {
        const auto end = [&](std::optional<double> f) { return f ? w.number(*f) : std::string("?"); };
        lines.push_back(w.text(Key::TuningRange, {end(m.fLow), end(m.fHigh)}));
    }
    if (m.bandCovered && bandOption) {
        const Band& band = BandOfOption(*bandOption);
        lines.push_back(w.text(*m.bandCovered ? Key::Covers : Key::DoesNotCover,
                               {w.number(band.lowerLimit, 6), w.number(band.upperLimit, 6)}));
    }
    // The two capacitors are proposed as a pair; one alone gives no line.
    if (m.proposedC1 && m.proposedC2) {
        const std::string c1 = w.number(*m.proposedC1, 5);
        const std::string c2 = w.number(*m.proposedC2, 5);
        lines.push_back(bandOption ? w.text(Key::ProposalWithTrimmer,
                                            {c1, c2, ToDisplayText(BandOfOption(*bandOption).ct)})
                                   : w.text(Key::Proposal, {c1, c2}));
    }
    return lines;
}

}  // namespace

std::string_view MeasureWayCaption(MeasureWay way, Language language)
{
    // Relies on the way keys standing in the order of MeasureWay: way 2 is found two keys after
    // WayTank.
    const auto first = static_cast<int>(Key::WayTank);
    return MeasurementTextOf(static_cast<Key>(first + static_cast<int>(way)), language);
}

std::vector<std::string> MeasurementLines(const Measurement& measurement, std::optional<int> bandOption,
                                          std::string_view decimalSeparator, Language language)
{
    const Writer w(decimalSeparator, language);
    Lines lines{w.text(Key::WayLine, {MeasureWayCaption(measurement.way, language)})};
    // The elements of a braced list are const, so each is copied into part, and the copy's strings
    // can then be moved out.
    for (Lines part : {foundLines(measurement, w), warningLines(measurement, w), coilCorrectionLines(measurement, w),
                       tankLines(measurement, bandOption, w)}) {
        for (std::string& line : part)
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string MeasurementCopyText(const Measurement& measurement, std::optional<int> bandOption,
                                std::string_view decimalSeparator, Language language)
{
    // Even a measurement with no findings gives two lines: the heading and the way.
    std::string text = std::string(MeasurementTextOf(Key::CopyHeading, language)) + "\n";
    for (const std::string& line : MeasurementLines(measurement, bandOption, decimalSeparator, language))
        text += line + "\n";
    return text;
}

}  // namespace velunka
