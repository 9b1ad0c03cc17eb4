// SPDX-License-Identifier: GPL-3.0-or-later
// The solve command behind "Megoldás" and its four stages. Each stage reads
// its inputs from the form model, computes in double precision and writes its
// results back as text, where the later stages find them.
#pragma once

#include "model/form_model.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velunka {

// cf start and cf end as the capacitor span stage leaves them, in order;
// the only values that pass from one stage to another outside the boxes.
struct CfRange {
    double start = 0;
    double end = 0;
};

// The coil that the coil stage computed in a press, as it computed it.
struct CoilReport {
    std::int16_t mode = TurnsGiven;  // CoilMode of the press
    double turns = 0;                // n: given, or found by the search
    double wireDiameter = 0;         // d, mm
    double formerDiameter = 0;       // D, cm
    double lengthToDiameter = 0;     // winding length over former diameter
    bool longCoil = false;           // the coefficient pair used: long (45, 100) or short (40, 110)
    double inductance = 0;           // µH: the L shown (TurnsGiven) or the wanted N (InductanceGiven)
};

// Which of c1 (Check1), c2 (Check2) and ct (Check3) are in the network.
struct NetworkSwitches {
    bool c1 = false;
    bool c2 = false;
    bool ct = false;
};
// Every component in: the network of a band-spread design.
inline constexpr NetworkSwitches FullNetwork{true, true, true};

// The total capacitance in pF of cf, c1 in parallel with it, c2 in series
// with the pair and ct across the whole, each only where switched in, with
// cf at v: the capacitor span stage's formula before it cuts the value to
// tenths or whole pF. No guard: a zero divisor gives what IEEE arithmetic gives.
double NetworkCapacitance(NetworkSwitches switches, double v, double c1, double c2, double ct);

// The network as the capacitor span stage read it in a press.
struct NetworkReport {
    NetworkSwitches switches;
    double c1 = 0;  // pF, as read, whether switched in or not
    double c2 = 0;
    double ct = 0;
    CfRange cf;     // in order
};

// A design that the band-spread stage wrote, as the boxes show it.
struct BandDesignReport {
    int option = 1;           // the band: Option1 .. Option5
    double inductance = 0;    // µH, in hundredths
    std::int16_t c1 = 0;      // pF
    std::int16_t c2 = 0;      // pF
    std::int16_t ct = 0;      // pF, the band's trimmer
};

struct BandSpreadReport {
    bool ran = false;  // its test passed: it emptied the coil's boxes
    std::optional<BandDesignReport> design;  // nothing when it did not run or showed its message
};

// The frequency span that the frequency stage wrote, as shown.
struct FrequencySpanReport {
    double high = 0;             // MHz, Text4
    std::optional<double> low;   // MHz, Text3; nothing when it was left empty
};

// What a press computed besides the texts it wrote.
struct SolveReport {
    std::optional<CoilReport> coil;  // nothing when the coil stage wrote no coil
    NetworkReport network;
    BandSpreadReport bandSpread;
    std::optional<FrequencySpanReport> frequencySpan;  // nothing when the frequency stage wrote nothing
};

// Runs SolveCoil, SolveCapacitorSpan, SolveBandSpread and SolveFrequency,
// in that order, every time.
SolveReport Solve(FormModel& form, WindowServices& window, std::string_view decimalSeparator);

// The coil it wrote; nothing when its test failed or it emptied the boxes.
std::optional<CoilReport> SolveCoil(FormModel& form, std::string_view decimalSeparator);
NetworkReport SolveCapacitorSpan(FormModel& form, std::string_view decimalSeparator);
BandSpreadReport SolveBandSpread(FormModel& form, WindowServices& window, CfRange cf,
                                 std::string_view decimalSeparator);
std::optional<FrequencySpanReport> SolveFrequency(FormModel& form, std::string_view decimalSeparator);

// The coil formula: D in cm, n turns, l winding length in cm, coefficients (a, b).
double CoilInductance(double D, double n, double l, double a, double b);

// k of the band-spread design: the capacitance ratio (f2 / f1)² that cf's
// travel must cover, cut to hundredths.
double BandCapacitanceRatio(double f1, double f2);

// The coil stage's lengths in cm, before they are cut for their boxes: the
// winding n × d (d in mm) and the wire D × n × 3.14 (D in cm).
double WindingLength(double n, double d);
double WireLength(double D, double n);

// A coil is long when its winding (n × d mm) is at least half the former's
// diameter (D cm): the long/short rule of the coil stage.
bool IsLongCoil(double n, double d, double D);

}  // namespace velunka
