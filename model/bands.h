// SPDX-License-Identifier: GPL-3.0-or-later
// The five amateur bands of the band-spread design, in the order of their
// options Option1 .. Option5: everything the program knows of a band, in one
// place. A band more is a row more here (and an option button more, see
// model/controls.h and the window's layout table).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velunka {

struct Band {
    // The design: the trimmer ct and the base capacitance Cb of the network,
    // and the edges f1 and f2 that the design's span runs between.
    std::int16_t ct;  // pF
    std::int16_t Cb;  // pF
    double f1;        // MHz, the lower edge, into Text3
    double f2;        // MHz, the upper edge, into Text4
    // The band itself, as the band picture lists it.
    double lowerLimit;  // MHz
    double upperLimit;  // MHz
    std::string_view pictureLine;    // the band picture's line
    std::string_view optionCaption;  // the caption of the band's option button
    std::string_view name;           // as a ham names it, on the tuning curve and the printed page
};

inline constexpr std::array<Band, 5> Bands{{
    //  ct  Cb     f1     f2   lower  upper  picture line                 option caption      name
    {20, 80, 3.45, 3.85, 3.5, 3.8, "80 M = 3,5 - 3,8 MHz", "3,5 MH  = 100 pF", "80 m"},
    {15, 35, 6.95, 7.15, 7.0, 7.1, "40 M = 7,0 - 7,1 MHz", "7 MHz = 50 pF", "40 m"},
    {10, 15, 13.75, 14.6, 14.0, 14.35, "20 M = 14,0 - 14,35 MHz", "14 MHz = 25 ", "20 m"},
    {5, 12, 20.75, 21.7, 21.0, 21.45, "15 M = 21,0 - 21,45 MHz", "21 MHz = 17 pF", "15 m"},
    {5, 7, 27.75, 29.95, 28.0, 29.7, "10 M = 28,0 - 29,7 MHz", "28 MHz = 12 pF", "10 m"},
}};

inline constexpr int BandCount = static_cast<int>(Bands.size());

// The band of an option number, 1 .. BandCount.
constexpr const Band& BandOfOption(int option)
{
    return Bands[static_cast<std::size_t>(option - 1)];
}

}  // namespace velunka
