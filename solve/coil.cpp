// SPDX-License-Identifier: GPL-3.0-or-later
// SolveCoil: the coil stage. Inductance from the turn count (TurnsGiven), or
// the turn count for a wanted inductance (InductanceGiven), with the winding
// length and the length of wire.
#include "solve/solve.h"

#include "solve/detail/stage_io.h"

#include <optional>

namespace velunka {

namespace {

struct Coefficients {
    double a;
    double b;
};
constexpr Coefficients LongCoil{45, 100};
constexpr Coefficients ShortCoil{40, 110};

constexpr double WireLengthFactor = 3.14;  // as designed, not π
constexpr double MmPerCm = 10;             // d is typed in mm, lengths are shown in cm

// A winding at least this many times the former's diameter (d mm against
// D cm, so the factor 10 is in the numbers) is long, and so computed with
// the long-coil pair; past the other two the winding length turns purple,
// then dark red.
constexpr double LongCoilRatio = 5;     // l/D 0.5
constexpr double PurpleRatio = 14;      // l/D 1.4
constexpr double DarkRedRatio = 17;     // l/D 1.7

// The half-turn search tries n = 1, 1.5, 2, ... ; trial k is n = 1 + k / 2.
// It gives up past this many turns rather than search on for ever.
constexpr double MostTurns = 1e9;
constexpr long long LastTrial = static_cast<long long>((MostTurns - 1) * 2);

double trialTurns(long long k) { return 1 + 0.5 * static_cast<double>(k); }

// One trial of the half-turn search, exactly as the loop computes it.
double trialInductance(double D, double d, double n, Coefficients pair)
{
    const double l = (n * d) / MmPerCm;
    return CoilInductance(D, n, l, pair.a, pair.b);
}

// The search goes on while a trial's inductance is at most the wanted one;
// a trial that is no number (an overflow) ends it, as its comparison fails.
bool searchGoesOn(double D, double d, double N, Coefficients pair, long long k)
{
    return trialInductance(D, d, trialTurns(k), pair) <= N;
}

// The turn count of the trial that ends the half-turn search: the first of
// 1, 1.5, 2, ... whose inductance is above N. The inductance grows strictly
// with n, so the trial is found by bisection instead of one trial per half
// turn; the result is the same. Nothing when it lies beyond MostTurns.
std::optional<double> searchTurns(double D, double d, double N, Coefficients pair)
{
    if (searchGoesOn(D, d, N, pair, LastTrial))
        return std::nullopt;
    long long goesOn = -1;  // the search goes on at every trial up to here
    long long ends = LastTrial;  // and ends at this one
    while (ends - goesOn > 1) {
        const long long middle = goesOn + (ends - goesOn) / 2;
        if (searchGoesOn(D, d, N, pair, middle))
            goesOn = middle;
        else
            ends = middle;
    }
    return trialTurns(ends);
}

// Whether both lengths were numbers.
bool writeLengths(FormModel& form, double D, double d, double n, std::string_view sep)
{
    const bool winding = stage::writeNumber(form, Text1(5), WindingLength(n, d), sep);
    const bool wire = stage::writeNumber(form, Text1(4), stage::floorShown(WireLength(D, n)), sep);
    return winding && wire;
}

// The coil that a path wrote in full: its turns, the pair it used and the
// inductance it stands for. A path whose results were not all numbers (they
// left their boxes empty) wrote no coil.
struct WrittenCoil {
    double turns;
    bool longCoil;
    double inductance;
};

std::optional<WrittenCoil> searchCoil(FormModel& form, double N, double d, double D, std::string_view sep)
{
    std::optional<double> n = searchTurns(D, d, N, LongCoil);
    bool longCoil = true;
    // The half-turn loop of the design tested the winding of n + 0.5 turns,
    // half a turn above the trial that ended it, against half the former.
    if (n && ((*n + 0.5) * d) / MmPerCm < D / 2) {
        n = searchTurns(D, d, N, ShortCoil);
        longCoil = false;
    }
    if (!n) {
        // No result to show: clear the boxes rather than leave an old one.
        form.setText(Text1(3), {});
        form.setText(Text1(5), {});
        form.setText(Text1(4), {});
        return std::nullopt;
    }
    const bool turns = stage::writeNumber(form, Text1(3), *n, sep);
    if (!writeLengths(form, D, d, *n, sep) || !turns)
        return std::nullopt;
    return WrittenCoil{*n, longCoil, N};
}

Colour longCoilColour(double n, double d, double D)
{
    if (n * d >= D * DarkRedRatio)
        return DarkRed;
    if (n * d >= D * PurpleRatio)
        return Purple;
    return DarkBlue;
}

std::optional<WrittenCoil> computeCoil(FormModel& form, double n, double d, double D, double l,
                                      std::string_view sep)
{
    const bool isLong = IsLongCoil(n, d, D);
    const Coefficients pair = isLong ? LongCoil : ShortCoil;
    const double q = CoilInductance(D, n, l, pair.a, pair.b) * 100;
    // Read back to hundredths through the display text: under a decimal comma
    // only the integer part of q survives, so L is cut to hundredths.
    const double L = std::isfinite(q) ? LeadingNumber(ToDisplayText(q, sep)) / 100 : q;
    const bool inductance = stage::writeNumber(form, Text1(3), L, sep);
    if (isLong)
        form.setText15ForeColour(longCoilColour(n, d, D));
    if (!writeLengths(form, D, d, n, sep) || !inductance)
        return std::nullopt;
    return WrittenCoil{n, isLong, L};
}

}  // namespace

double WindingLength(double n, double d)
{
    return (n * d) / MmPerCm;
}

double WireLength(double D, double n)
{
    return (D * n) * WireLengthFactor;
}

double CoilInductance(double D, double n, double l, double a, double b)
{
    const double numerator = (D * D) * (n * n);
    const double denominator = (a * D) + (b * l);
    return numerator / denominator;
}

bool IsLongCoil(double n, double d, double D)
{
    return n * d >= D * LongCoilRatio;
}

std::optional<CoilReport> SolveCoil(FormModel& form, std::string_view decimalSeparator)
{
    const double N = stage::readNormalized(form, Text1(0));
    const double d = stage::readNormalized(form, Text1(1));
    const double D = stage::readNormalized(form, Text1(2)) / MmPerCm;
    const double l = (N * d) / MmPerCm;
    if (!(N > 0 && d > 0 && D > 0))
        return std::nullopt;
    const std::int16_t mode = form.coilMode();
    const std::optional<WrittenCoil> coil = mode == InductanceGiven ? searchCoil(form, N, d, D, decimalSeparator)
                                                                    : computeCoil(form, N, d, D, l, decimalSeparator);
    if (!coil)
        return std::nullopt;
    const double lengthToDiameter = ((coil->turns * d) / MmPerCm) / D;
    return CoilReport{mode, coil->turns, d, D, lengthToDiameter, coil->longCoil, coil->inductance};
}

}  // namespace velunka
