// SPDX-License-Identifier: GPL-3.0-or-later
// SolveBandSpread: with Check9 ticked, designs c1 and c2 so that cf's travel
// covers the chosen amateur band, and the coil for the band's upper edge.
#include "solve/solve.h"

#include "solve/detail/stage_io.h"
#include "solve/solve_texts.h"

#include <array>
#include <cmath>
#include <optional>

namespace velunka {

namespace {

constexpr double InductanceFactor = 25330;  // µH from MHz and pF, as designed

struct Design {
    std::int16_t c1;
    std::int16_t c2;
    double inductance;
};

std::optional<std::int16_t> roundFinite(double value)
{
    return std::isfinite(value) ? RoundToInt16(value) : std::nullopt;
}

// c1, c2 and the inductance, or nothing when no sound design exists: c2 not
// positive, a zero divisor, or a value that is no finite number.
std::optional<Design> design(const Band& band, double f1, double f2, CfRange cf)
{
    const double Cb = band.Cb;
    const double ct = band.ct;
    const double k = BandCapacitanceRatio(f1, f2);
    const double span = cf.end - cf.start;
    const double X = stage::floorShown(((span * ((k * Cb) - ct)) * (Cb - ct)) / (Cb * (k - 1)));
    const auto c1 = roundFinite(std::sqrt(((span * span) / 4) + X) - (span / 2));
    if (!c1 || *c1 == Cb - ct)
        return std::nullopt;
    const auto c2 = roundFinite(((Cb - ct) * *c1) / (*c1 - (Cb - ct)));
    if (!c2 || *c2 <= 0)
        return std::nullopt;
    return Design{*c1, *c2, RoundToHundredths(InductanceFactor / (Cb * (f2 * f2)))};
}

}  // namespace

double BandCapacitanceRatio(double f1, double f2)
{
    return stage::floorShown(((f2 / f1) * (f2 / f1)) * 100) / 100;
}

BandSpreadReport SolveBandSpread(FormModel& form, WindowServices& window, CfRange cf,
                                 std::string_view decimalSeparator)
{
    if (!(form.check(Check9) == 1 && cf.start > 0 && cf.end > 0))
        return {};

    for (const TextBox box : {Text1(0), Text1(1), Text1(2), Text1(4), Text1(5)})
        form.setText(box, {});

    const Band& band = BandOfOption(form.selectedOption());
    stage::writeNumber(form, Text3, band.f1, decimalSeparator);
    stage::writeNumber(form, Text4, band.f2, decimalSeparator);
    const double f1 = stage::readNormalized(form, Text3);
    const double f2 = stage::readNormalized(form, Text4);

    const std::optional<Design> result = design(band, f1, f2, cf);
    if (!result) {
        window.showMessage(std::string(SolveTextOf(SolveText::BadDataMessage, window.language())),
                           std::string(SolveTextOf(SolveText::BadDataTitle, window.language())));
        return {.ran = true, .design = std::nullopt};
    }

    const TextBox inductanceBox = form.coilMode() == TurnsGiven ? Text1(3) : Text1(0);
    stage::writeNumber(form, inductanceBox, result->inductance, decimalSeparator);
    form.setText(Text1(8), ToDisplayText(result->c1));
    form.setText(Text1(9), ToDisplayText(result->c2));
    form.setText(Text1(10), ToDisplayText(band.ct));
    stage::writeSpan(form, FullNetwork, cf, result->c1, result->c2, band.ct, decimalSeparator);
    return {.ran = true,
            .design = BandDesignReport{form.selectedOption(), result->inductance, result->c1, result->c2, band.ct}};
}

}  // namespace velunka
