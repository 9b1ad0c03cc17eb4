// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of one-port Touchstone files (.s1p), as network analysers save a
// sweep: version 1 with its option line, and versions 2.0 and 2.1 with their
// keywords. Plain C++, no Qt.
#pragma once

#include "model/language.h"

#include <complex>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velunka {

// A sweep read from a file: S11 normalised to the reference resistance, at
// frequencies that rise strictly.
struct Sweep {
    std::vector<double> frequencies;         // Hz
    std::vector<std::complex<double>> s11;   // one per frequency
    double reference = 50;                   // Ω, R of the option line or [Reference]
};

// Why a file was refused. The texts are in TouchstoneErrorText.
enum class TouchstoneErrorKind {
    CannotOpen,          // the file does not open
    NotRegularFile,      // a folder, a pipe, a device
    TooLarge,            // over MaxTouchstoneBytes
    NotTouchstone,       // no option line or [Version], or a line of neither data nor keywords
    TooManyPorts,        // .s2p and up, or [Number of Ports] above 1
    UnsupportedParameter,// G or H parameters
    BadOption,           // a token of the option line that Touchstone does not know
    BadKeyword,          // a version 2 keyword out of place, unknown or with a bad value
    BadValue,            // a value that is no number or not finite
    IncompleteData,      // the data end inside a point
    TooFewPoints,        // under MinTouchstonePoints
    TooManyPoints,       // over MaxTouchstonePoints
    NotIncreasing,       // a frequency not above the one before
    CountMismatch,       // [Number of Frequencies] against the points read
};

struct TouchstoneError {
    TouchstoneErrorKind kind;
    int line = 0;        // 1-based line of the file; 0 where the reason is the whole file
    std::string detail;  // the token or keyword at fault, or the system's reason; may be empty
    std::size_t count = 0;  // TooManyPorts: the ports; TooFewPoints, CountMismatch: the points read
};

using TouchstoneResult = std::variant<Sweep, TouchstoneError>;

inline constexpr std::size_t MaxTouchstoneBytes = 16 * 1024 * 1024;
inline constexpr std::size_t MinTouchstonePoints = 10;
inline constexpr std::size_t MaxTouchstonePoints = 100'000;

// The port count that a file's name gives: N for a name ending in ".sNp"
// (any case), 0 for any other name (then only version 2 keywords can say).
int TouchstonePortsOfName(std::string_view fileName);

// Reads the bytes of a file whose name gave portsOfName (see above).
TouchstoneResult ParseTouchstone(std::string_view bytes, int portsOfName);

// Opens the file without blocking (a FIFO or a device does not hang the
// caller), refuses anything but a regular file, reads at most
// MaxTouchstoneBytes + 1 bytes and parses them, the port count from the name.
TouchstoneResult ReadTouchstoneFile(const std::string& path);

// The whole sentence of a refusal in the language, naming the file (as the
// caller shows it), the line where there is one, and the reason
// (touchstone/touchstone_texts.h).
std::string TouchstoneErrorText(const TouchstoneError& error, std::string_view fileName, Language language);

}  // namespace velunka
