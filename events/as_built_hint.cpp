// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/as_built_hint.h"

#include "events/coil_hint.h"
#include "events/detail/hint_numbers.h"
#include "model/bands.h"
#include "numtext/number_text.h"
#include "physics/as_built.h"
#include "physics/tank.h"

#include <cmath>
#include <optional>
#include <vector>

namespace velunka {

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view CoilHeading = "A tekercs megépítve (fizikai modell):";
constexpr std::string_view CopyHeading = "Megépítve (fizikai modell):";
constexpr int Digits = 3;           // inductances, resistances, capacitances
constexpr int FrequencyDigits = 4;  // enough to set beside the span shown

class Writer {
public:
    explicit Writer(std::string_view decimalSeparator) : sep_(decimalSeparator) {}

    std::string number(double value, int digits = Digits) const
    {
        return ToDisplayText(hint::roundSignificant(value, digits), sep_);
    }
    // A frequency in MHz, written on the same side of `limit` as it is.
    std::string frequency(double value, std::optional<double> limit = std::nullopt) const
    {
        const double written = limit ? hint::roundKeepingSides(value, FrequencyDigits, {*limit})
                                     : hint::roundSignificant(value, FrequencyDigits);
        return ToDisplayText(written, sep_);
    }
    std::string mhz(double value) const { return frequency(value) + " MHz"; }
    // "low – high MHz", "?" for an end that is not there.
    std::string range(std::optional<double> low, std::optional<double> high) const
    {
        const auto end = [this](std::optional<double> f) { return f ? frequency(*f) : std::string("?"); };
        return end(low) + " – " + end(high) + " MHz";
    }
    std::string exact(double value) const { return ToDisplayText(value, sep_); }
    // The difference in per cent to one decimal, with its sign.
    std::string percent(double shown, double real) const
    {
        const double difference = std::round((shown - real) / real * 1000) / 10;
        return (difference > 0 ? "+" : "") + ToDisplayText(difference == 0 ? 0.0 : difference, sep_) + "%";
    }

private:
    std::string sep_;
};

// The lines, one after the other, with a line feed between each two.
std::string joined(const Lines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.append(i == 0 ? "" : "\n").append(lines[i]);
    return text;
}

std::string resistanceLine(const AsBuilt& v, const Writer& w)
{
    return "Ellenállás egyenáramon: " + w.number(*v.resistanceDc) + " Ω (rézhuzal, 20 °C).";
}

// Skin effect and proximity effect at the ends of the range; empty when
// neither end has a frequency.
std::string resistanceRfLine(const AsBuilt& v, const Writer& w)
{
    Lines parts;
    if (v.resistanceAcHigh)
        parts.push_back(w.number(*v.resistanceAcHigh) + " Ω " + w.mhz(*v.fHigh) + "-en");
    if (v.resistanceAcLow)
        parts.push_back(w.number(*v.resistanceAcLow) + " Ω " + w.mhz(*v.fLow) + "-en");
    if (parts.empty())
        return {};
    return "Ellenállás rádiófrekvencián (bőrhatás és közelségi hatás): " + parts.front()
           + (parts.size() > 1 ? ", " + parts.back() : "") + ".";
}

std::string qualityLine(const AsBuilt& v, const Writer& w)
{
    Lines parts;
    if (v.qHigh)
        parts.push_back(w.number(std::round(*v.qHigh), 3) + " (" + w.mhz(*v.fHigh) + ")");
    if (v.qLow)
        parts.push_back(w.number(std::round(*v.qLow), 3) + " (" + w.mhz(*v.fLow) + ")");
    if (parts.empty())
        return {};
    return "Jósági tényező: Q = " + parts.front() + (parts.size() > 1 ? " és " + parts.back() : "") + ".";
}

// Only where the coil values are all there to tell: a coil that is no
// number tells nothing.
Lines coilLines(const AsBuilt& v, const Writer& w)
{
    if (!v.inductanceRf || !v.inductanceDc || !v.resistanceDc || !v.selfCapacitance)
        return {};
    Lines lines{"Induktivitás rádiófrekvencián: " + w.number(*v.inductanceRf) + " µH (egyenáramon "
                    + w.number(*v.inductanceDc) + " µH).",
                resistanceLine(v, w)};
    for (std::string line : {resistanceRfLine(v, w), qualityLine(v, w)}) {
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    std::string capacitance = "Saját kapacitás: " + w.number(*v.selfCapacitance) + " pF";
    if (v.selfResonance)
        capacitance += ", saját rezonancia: " + w.mhz(*v.selfResonance);
    lines.push_back(capacitance + ".");
    if (v.srfWarning && *v.srfWarning)
        lines.push_back("Figyelem: a felső frekvencia (" + w.mhz(*v.fHigh)
                        + ") a saját rezonancia harmadánál nagyobb, itt a tekercs már nem tiszta induktivitás.");
    return lines;
}

Lines rangeLines(const AsBuilt& v, const SolveReport& report, const Writer& w)
{
    if (!v.fLow && !v.fHigh)
        return {"A valós hangolási tartomány nem számítható: a kondenzátorhálózat kapacitása nem pozitív."};
    Lines lines;
    std::string real = "Valós hangolási tartomány";
    if (v.selfCapacitance)
        real += " a tekercs " + w.number(*v.selfCapacitance) + " pF saját kapacitásával";
    lines.push_back(real + ": " + w.range(v.fLow, v.fHigh) + ".");
    const std::optional<FrequencySpanReport>& shown = report.frequencySpan;
    if (!shown)
        return lines;
    std::string line = "Kiírt tartomány: " + w.range(shown->low, shown->high);
    Lines differences;
    if (shown->low && v.fLow)
        differences.push_back("alul " + w.percent(*shown->low, *v.fLow));
    if (v.fHigh)
        differences.push_back("felül " + w.percent(shown->high, *v.fHigh));
    if (!differences.empty())
        line += ", eltérése a valóstól " + differences.front() + (differences.size() > 1 ? ", " + differences.back() : "");
    lines.push_back(line + ".");
    return lines;
}

std::string bandLimits(const Band& band, const Writer& w)
{
    return w.exact(band.lowerLimit) + " – " + w.exact(band.upperLimit) + " MHz";
}

// Each end written on its own side of the band's limit.
std::string builtRange(const Band& band, double fLow, double fHigh, const Writer& w)
{
    return w.frequency(fLow, band.lowerLimit) + " – " + w.frequency(fHigh, band.upperLimit) + " MHz";
}

// Why even the nearest whole-pF proposal falls short.
std::string obstacleSentence(const AsBuilt& v, const Band& band, CfRange cf, const Writer& w)
{
    switch (v.proposedObstacle.value_or(CoverageObstacle::None)) {
    case CoverageObstacle::CfStartTooLarge:
        return " A cf " + w.number(cf.start) + " pF-os kezdőkapacitása egymagában is túl nagy ehhez a sávhoz"
               + (v.proposedReachableCfStart
                      ? "; legfeljebb " + w.number(*v.proposedReachableCfStart) + " pF-os kezdőkapacitással érhető el."
                      : ".");
    case CoverageObstacle::CfTravelTooShort:
        return " A cf " + w.number(cf.start) + " – " + w.number(cf.end)
               + " pF-os átfogása túl kicsi ehhez a sávhoz, bármilyen c1 és c2 mellett.";
    case CoverageObstacle::TrimmerRange:
        return " A ct = " + ToDisplayText(band.ct) + " pF-os trimmerrel nem fedhető le, más trimmerértékkel igen.";
    case CoverageObstacle::SeriesSteps:
        return " Nem egész pF-os értékekkel lefedhető volna.";
    case CoverageObstacle::Tolerance:
    case CoverageObstacle::None:
        break;
    }
    return {};
}

std::string proposalLine(const AsBuilt& v, const Band& band, CfRange cf, const Writer& w)
{
    if (!v.proposedC1)
        return "Egész pF-os javaslat nincs: ezzel a tekerccsel a kör nem hangolható.";
    const std::string c1 = *v.proposedC1 == 0 ? "c1 elhagyva" : "c1 = " + w.number(*v.proposedC1, 5) + " pF";
    return "Javaslat: " + c1 + ", c2 = " + w.number(*v.proposedC2, 5) + " pF; így "
           + builtRange(band, *v.proposedFLow, *v.proposedFHigh, w)
           + (*v.proposedCovered ? ", ez lefedi a sávot."
                                 : ", ez sem fedi le teljesen a sávot, de egész pF-okkal ez jár a legközelebb."
                                       + obstacleSentence(v, band, cf, w));
}

Lines bandLines(const AsBuilt& v, const SolveReport& report, const Writer& w)
{
    if (!v.bandCovered)
        return {};
    const BandDesignReport& design = *report.bandSpread.design;
    const Band& band = BandOfOption(design.option);
    const std::string values = w.exact(design.inductance) + " µH, c1 = " + ToDisplayText(design.c1)
                               + " pF, c2 = " + ToDisplayText(design.c2) + " pF, ct = " + ToDisplayText(design.ct)
                               + " pF";
    const std::string built = "kiírt értékekkel (" + values + ") a cf kezdőkapacitásával együtt megépített kör ";
    const std::string range = builtRange(band, *v.bandFLow, *v.bandFHigh, w);
    if (*v.bandCovered)
        return {"A " + built + "lefedi a sávot (" + bandLimits(band, w) + "): " + range + "."};
    return {"Figyelem: a " + built + "nem fedi le a sávot (" + bandLimits(band, w) + "): " + range + ".",
            proposalLine(v, band, report.network.cf, w)};
}

}  // namespace

std::string CoilTooltip(const SolveReport& report, std::string_view decimalSeparator)
{
    const Lines lines = coilLines(AsBuiltOf(report), Writer(decimalSeparator));
    const std::string hint = CoilHint(report, decimalSeparator);
    if (lines.empty())
        return hint;
    return hint + "\n\n" + std::string(CoilHeading) + "\n" + joined(lines);
}

std::string TuningRangeTooltip(const SolveReport& report, std::string_view decimalSeparator)
{
    const AsBuilt values = AsBuiltOf(report);
    const Writer w(decimalSeparator);
    if (report.bandSpread.design)
        return joined(bandLines(values, report, w));
    if (!DescribedCoil(report))
        return {};
    return joined(rangeLines(values, report, w));
}

std::string BandCapacitorTooltip(const SolveReport& report, std::string_view decimalSeparator)
{
    if (!report.bandSpread.design)
        return {};
    return joined(bandLines(AsBuiltOf(report), report, Writer(decimalSeparator)));
}

std::string AsBuiltCopyText(const SolveReport& report, std::string_view decimalSeparator)
{
    const AsBuilt values = AsBuiltOf(report);
    const Writer w(decimalSeparator);
    Lines lines;
    if (report.bandSpread.design) {
        lines = bandLines(values, report, w);
    } else if (DescribedCoil(report)) {
        lines = coilLines(values, w);
        for (std::string& line : rangeLines(values, report, w))
            lines.push_back(std::move(line));
    }
    if (lines.empty())
        return {};
    return std::string(CopyHeading) + "\n" + joined(lines) + "\n";
}

}  // namespace velunka
