// SPDX-License-Identifier: GPL-3.0-or-later
// The parts search on the twenty band-spread designs (the five bands, cf 10
// to 250, 5 to 100, 12 to 365 and 20 to 500 pF, each designed by a press of
// "Megoldás"): how many have a proposal that covers the band with whole pF,
// no tolerance and the band's trimmer, and with E12 of up to two parts at
// ±2 % and ±5 % with the trimmer from half to twice the band's ct; and the
// coil with the best Q for each design's inductance.
#include "events/events.h"
#include "model/form_model.h"
#include "physics/capacitor_search.h"
#include "physics/coil_search.h"
#include "solve/solve.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velunka;

class SilentWindow : public WindowServices {
public:
    void showMessage(const std::string&, const std::string&) override {}
    void endProgram() override {}
};

constexpr CfRange Travels[] = {{10, 250}, {5, 100}, {12, 365}, {20, 500}};

std::optional<double> designInductance(int option, CfRange cf)
{
    FormModel form;
    SilentWindow window;
    OnLoad(form, ",");
    form.setText(Text1(6), std::to_string(static_cast<int>(cf.start)));
    form.setText(Text1(7), std::to_string(static_cast<int>(cf.end)));
    form.setCheck(Check9, true);
    form.selectOption(option);
    const SolveReport report = Solve(form, window, ",");
    if (!report.bandSpread.design)
        return std::nullopt;
    return report.bandSpread.design->inductance;
}

struct Setting {
    const char* name;
    PartSeries series;
    int parts;
    double tolerance;
    bool fixedTrimmer;
};

constexpr Setting Settings[] = {
    {"whole pF, 0 %, ct fixed", PartSeries::WholePf, 1, 0, true},
    {"E12, two parts, 2 %", PartSeries::E12, 2, 2, false},
    {"E12, two parts, 5 %", PartSeries::E12, 2, 5, false},
};

std::string partsText(const std::vector<double>& parts)
{
    if (parts.empty())
        return "0";
    std::string text;
    for (const double p : parts) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s%g", text.empty() ? "" : "+", p);
        text += buffer;
    }
    return text;
}

}  // namespace

int main()
{
    int covering[std::size(Settings)] = {};
    int designs = 0;
    std::printf("%-6s%-12s%9s", "band", "cf (pF)", "L (uH)");
    for (const Setting& s : Settings)
        std::printf("  %-30s", s.name);
    std::printf("\n");
    for (int option = 1; option <= BandCount; ++option) {
        const Band& band = BandOfOption(option);
        for (const CfRange cf : Travels) {
            const std::optional<double> L = designInductance(option, cf);
            if (!L)
                continue;
            ++designs;
            std::printf("%-6.4s%4g-%-7g%9.2f", band.pictureLine.data(), cf.start, cf.end, *L);
            for (std::size_t i = 0; i < std::size(Settings); ++i) {
                const Setting& s = Settings[i];
                CapacitorSearchSettings settings = DefaultCapacitorSearch(band, *L, 0);
                settings.series = s.series;
                settings.maxParts = s.parts;
                settings.tolerancePercent = s.tolerance;
                if (s.fixedTrimmer)
                    settings.ctMin = settings.ctMax = band.ct;
                const CapacitorSearchResult r = SearchCapacitors(band, cf, settings);
                const CapacitorProposal& p = r.best.front();
                covering[i] += p.covers;
                char cell[64];
                std::snprintf(cell, sizeof cell, "%s/%s ct %.1f %+.2f%% %s", partsText(p.c1Parts).c_str(),
                              partsText(p.c2Parts).c_str(), p.ct, p.worstMargin * 100, p.covers ? "yes" : "no");
                std::printf("  %-30s", cell);
            }
            std::printf("\n");
        }
    }
    std::printf("\nCovering proposals of %d designs:", designs);
    for (std::size_t i = 0; i < std::size(Settings); ++i)
        std::printf("  %s: %d", Settings[i].name, covering[i]);
    std::printf("\n\nBest-Q coil for each design's inductance, Q at the band's geometric middle, SRF >= 3 x upper limit:\n");
    for (int option = 1; option <= BandCount; ++option) {
        const Band& band = BandOfOption(option);
        std::vector<double> seen;
        for (const CfRange cf : Travels) {
            const std::optional<double> L = designInductance(option, cf);
            if (!L || std::find(seen.begin(), seen.end(), *L) != seen.end())
                continue;
            seen.push_back(*L);
            const CoilSearchResult r =
                SearchCoils({.inductance = *L, .fLow = band.lowerLimit, .fHigh = band.upperLimit});
            std::printf("%-6.4s%7.2f uH:", band.pictureLine.data(), *L);
            if (r.best.empty()) {
                std::printf(" none\n");
                continue;
            }
            const CoilProposal& c = r.best.front();
            std::printf(" former %g mm, wire %g mm, %.1f turns, %.1f mm long, cut %.0f cm, Q %.0f, SRF %.1f MHz%s\n",
                        c.formerMm, c.wireMm, c.turns, c.lengthMm, c.wireCm, c.q, c.selfResonance,
                        c.passes ? "" : " (does not pass)");
        }
    }
    return 0;
}
