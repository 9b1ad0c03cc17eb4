// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/measurement_text.h"

#include "events/detail/hint_numbers.h"
#include "model/bands.h"
#include "numtext/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velunka {

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view CopyHeading = "Mérés és korrekció:";

struct WayCaption {
    MeasureWay way;
    std::string_view caption;
};
constexpr WayCaption WayCaptions[] = {
    {MeasureWay::Tank, "A rezgőkör rezonanciája a cf két végén"},
    {MeasureWay::Coil, "A tekercs ismert kondenzátorral"},
    {MeasureWay::Lcr, "LCR-mérő"},
    {MeasureWay::SweepCoil, "Hálózatanalizátor: a tekercs a kivezetésein"},
    {MeasureWay::SweepTankStart, "Hálózatanalizátor: a rezgőkör, cf az elején"},
    {MeasureWay::SweepTankEnd, "Hálózatanalizátor: a rezgőkör, cf a végén"},
    {MeasureWay::SweepLoop, "Hálózatanalizátor: a rezgőkör csatolóhurkon át"},
};

class Writer {
public:
    explicit Writer(std::string_view decimalSeparator) : sep_(decimalSeparator) {}

    std::string number(double value, int digits = 4) const
    {
        return ToDisplayText(hint::roundSignificant(value, digits), sep_);
    }
    // To a fixed number of decimals: uncertainties beside their value.
    std::string decimals(double value, int places) const
    {
        const double scale = std::pow(10.0, places);
        const double rounded = std::round(value * scale) / scale;
        return ToDisplayText(rounded == 0 ? 0.0 : rounded, sep_);
    }
    std::string percent(double value) const
    {
        const double rounded = std::round(value * 10) / 10;
        return (rounded > 0 ? "+" : "") + ToDisplayText(rounded == 0 ? 0.0 : rounded, sep_) + " %";
    }
    // "value ± sigma", the value to the sigma's first two digits, but to
    // no more than two digits beyond `digits`; a sigma that is nothing at
    // that precision is left out.
    std::string withSigma(double value, std::optional<double> sigma, int digits = 4) const
    {
        if (!sigma || !std::isfinite(*sigma) || *sigma <= 0 || value == 0 || !std::isfinite(value))
            return number(value, digits);
        const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
        const int finest = std::max(0, digits + 1 - magnitude);
        const int places = std::clamp(1 - static_cast<int>(std::floor(std::log10(*sigma))), 0, finest);
        if (std::round(*sigma * std::pow(10.0, places)) == 0)
            return number(value, digits + 2);
        return decimals(value, places) + " ± " + decimals(*sigma, places);
    }

private:
    std::string sep_;
};

std::string inductanceLine(const Measurement& m, const Writer& w)
{
    std::string line = "L_eff = " + w.withSigma(*m.inductance, m.inductanceUncertainty) + " µH";
    Lines beside;
    if (m.designInductance)
        beside.push_back("a terv " + w.number(*m.designInductance) + " µH"
                         + (m.designDifference ? ", eltérés " + w.percent(*m.designDifference) : ""));
    if (m.modelInductance)
        beside.push_back(std::string(m.modelKind == ModelInductanceKind::Dc ? "a modell L_dc " : "a modell L_rf ")
                         + w.number(*m.modelInductance) + " µH"
                         + (m.modelDifference ? ", eltérés " + w.percent(*m.modelDifference) : ""));
    if (!beside.empty())
        line += " (" + beside.front() + (beside.size() > 1 ? "; " + beside.back() : "") + ")";
    return line + ".";
}

Lines foundLines(const Measurement& m, const Writer& w)
{
    Lines lines;
    if (m.inductance)
        lines.push_back(inductanceLine(m, w));
    if (m.strayCapacitance)
        lines.push_back("C_stray = " + w.withSigma(*m.strayCapacitance, m.strayUncertainty, 3) + " pF.");
    if (m.capacitance && !m.strayCapacitance)
        lines.push_back("C = " + w.withSigma(*m.capacitance, m.capacitanceUncertainty, 3) + " pF (a tekercs saját "
                        "kapacitása a mérőkészülékkel).");
    if (m.resistance)
        lines.push_back("R = " + w.withSigma(*m.resistance, m.resistanceUncertainty, 3) + " Ω"
                        + (m.qFrequency ? " " + w.number(*m.qFrequency) + " MHz-en" : "") + ".");
    if (m.q) {
        std::string line = "Q = " + w.number(std::round(*m.q), 3)
                           + (m.qFrequency ? " (" + w.number(*m.qFrequency) + " MHz-en)" : "");
        if (m.qAtResonance)
            line += ", a rezonancián " + w.number(std::round(*m.qAtResonance), 3);
        lines.push_back(line + ".");
    }
    if (m.selfResonance)
        lines.push_back("Saját rezonancia (SRF): " + w.withSigma(*m.selfResonance, m.selfResonanceUncertainty, 5)
                        + " MHz.");
    if (m.resonance)
        lines.push_back("Rezonancia: " + w.number(*m.resonance, 6) + " MHz.");
    if (m.fitResidual)
        lines.push_back("Az illesztés maradéka (|ΔS11| négyzetes középértéke): " + w.number(*m.fitResidual, 2) + ".");
    return lines;
}

Lines warningLines(const Measurement& m, const Writer& w)
{
    Lines lines;
    if (m.poorFit)
        lines.push_back("Figyelem: a modell rosszul illeszkedik a mérésre (a maradék " + w.number(*m.fitResidual, 2)
                        + " > " + w.number(MaxFitResidual) + "), az értékek nem tekinthetők eredménynek.");
    if (m.strayDisagrees)
        lines.push_back("Figyelem: a C_stray a bizonytalanságánál jobban negatív: a megadott értékek és a mérés "
                        "ellentmondanak egymásnak, ezért nincs korrekció.");
    if (m.sweepShortOfResonance)
        lines.push_back("A mérés nem ér el a saját rezonanciáig: C és az SRF csak a fenti bizonytalansággal "
                        "becsülhető.");
    return lines;
}

Lines coilCorrectionLines(const Measurement& m, const Writer& w, std::string_view sep)
{
    if (!m.coilCorrection)
        return {};
    const CoilCorrection& c = *m.coilCorrection;
    std::string sentence = CoilCorrectionSentence(c, sep);
    if (sentence.ends_with('.'))
        sentence.pop_back();
    return {"A javított tekercs: " + sentence + " (" + w.decimals(c.turnsNow, 1) + " helyett "
            + w.decimals(c.turnsNew, 1) + " menet; tekercshossz " + w.number(c.windingLength, 3) + " cm, huzalhossz "
            + w.number(c.wireLength, 3) + " cm)."};
}

Lines tankLines(const Measurement& m, std::optional<int> bandOption, const Writer& w)
{
    Lines lines;
    if (m.fLow || m.fHigh) {
        const auto end = [&](std::optional<double> f) { return f ? w.number(*f) : std::string("?"); };
        lines.push_back("A valódi hangolási tartomány a méréssel: " + end(m.fLow) + " – " + end(m.fHigh) + " MHz.");
    }
    if (m.bandCovered && bandOption) {
        const Band& band = BandOfOption(*bandOption);
        lines.push_back(std::string(*m.bandCovered ? "Lefedi" : "Nem fedi le") + " a sávot ("
                        + w.number(band.lowerLimit, 6) + " – " + w.number(band.upperLimit, 6) + " MHz).");
    }
    if (m.proposedC1 && m.proposedC2) {
        std::string line = "A méréssel számolt javaslat: c1 = " + w.number(*m.proposedC1, 5) + " pF, c2 = "
                           + w.number(*m.proposedC2, 5) + " pF";
        if (bandOption)
            line += ", ct = " + ToDisplayText(BandOfOption(*bandOption).ct) + " pF";
        lines.push_back(line + ".");
    }
    return lines;
}

}  // namespace

std::string_view MeasureWayCaption(MeasureWay way)
{
    for (const WayCaption& row : WayCaptions) {
        if (row.way == way)
            return row.caption;
    }
    return {};
}

std::vector<std::string> MeasurementLines(const Measurement& measurement, std::optional<int> bandOption,
                                          std::string_view decimalSeparator)
{
    const Writer w(decimalSeparator);
    Lines lines{"Mérés: " + std::string(MeasureWayCaption(measurement.way)) + "."};
    for (Lines part : {foundLines(measurement, w), warningLines(measurement, w),
                       coilCorrectionLines(measurement, w, decimalSeparator), tankLines(measurement, bandOption, w)}) {
        for (std::string& line : part)
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string MeasurementCopyText(const Measurement& measurement, std::optional<int> bandOption,
                                std::string_view decimalSeparator)
{
    std::string text = std::string(CopyHeading) + "\n";
    for (const std::string& line : MeasurementLines(measurement, bandOption, decimalSeparator))
        text += line + "\n";
    return text;
}

}  // namespace velunka
