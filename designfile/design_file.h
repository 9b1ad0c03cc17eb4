// SPDX-License-Identifier: GPL-3.0-or-later
// The design file: a saved design as a small UTF-8 JSON text that a person
// can read, and that a later version of the program can still open.
//
//   {
//     "format": "velunka-design",
//     "version": 1,
//     "coilMode": "TurnsGiven",
//     "texts": { "Text1(0)": "15", ... "Text4": "11,64" },
//     "checks": { "Check1": 0, "Check2": 0, "Check3": 0, "Check9": 0 },
//     "option": 1,
//     "text1_5_foreColor": "&H00C00000&"
//   }
//
// A design that keeps a measurement is written as version 2, with one more
// member at the end:
//
//     "measurement": {
//       "way": "tank",
//       "values": { "C_a_pF": 110.5, "C_b_pF": 410.5, "f_a_MHz": 11.2, ... },
//       "sweepFile": "meres/tekercs.s1p",
//       "results": { "C_stray_pF": 4.1, "L_eff_uH": 1.93, "band_covered": true, ... }
//     }
//
// way is one of the MeasureWayId identifiers; values and results hold finite
// JSON numbers (results also true or false), by name; sweepFile, the Touchstone
// file relative to the design file's folder, only for the sweep ways.
// coilMode is "TurnsGiven" or "InductanceGiven"; the texts of all 15 text
// boxes by their design names, exactly as shown; checks 0 or 1; option 1 to
// 5; the colour as ColourText writes it. Members the reader does not know are
// ignored, so that a later version may add some; a missing or wrongly typed
// member is an error. Needs nothing beyond QtCore.
#pragma once

#include "events/design_state.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <optional>
#include <variant>

namespace velunka {

// No design file is larger, so that every file the program saves opens again.
inline constexpr qsizetype MaxDesignFileSize = 1024 * 1024;  // bytes, "1 MB"
// The newest format this program reads, and the one it writes for a design
// with a measurement; a design without one is written as version 1.
inline constexpr int DesignFileVersion = 2;
inline constexpr int PlainDesignFileVersion = 1;

// What a member's value must be.
enum class DesignValue : std::uint8_t {
    Version, CoilModeName, Object, Text, ZeroOrOne, OptionNumber, Colour,
    MeasurementWay, Number, NumberOrFlag,
};

struct DesignFileError {
    enum class Kind : std::uint8_t {
        CannotRead,     // reason: the system's
        NotRegularFile, // a named pipe, a socket or a device to open: fileType
        NotFileName,    // a name to save under that names a folder
        CannotWrite,    // reason: the system's
        FileTooLarge,   // a file to open of more than MaxDesignFileSize bytes
        DesignTooLarge, // a design to save whose file would be larger
        NotJson,        // offset: about where the JSON breaks, from 0
        NotDesign,      // JSON, but no velunka design
        NewerVersion,   // version: the file's
        MissingMember,  // member
        WrongMember,    // member, expected
    };
    // What a name to open is when it is no regular file.
    enum class FileType : std::uint8_t { Pipe, Socket, Device, Other };
    Kind kind = Kind::NotDesign;
    FileType fileType = FileType::Other;
    QString member;  // "version", "texts.Text1(3)"
    DesignValue expected = DesignValue::Text;
    QString reason;
    qint64 offset = 0;
    qint64 version = 0;
};

using DesignRead = std::variant<DesignState, DesignFileError>;

// The design in a file's bytes. Any bytes give a design or an error.
[[nodiscard]] DesignRead ParseDesign(const QByteArray& bytes);
// The file's bytes of a design, in the layout shown above.
QByteArray DesignJson(const DesignState& design);

// Opens without blocking and reads only a regular file, at most
// MaxDesignFileSize bytes (and one more, to tell a file that is larger):
// a named pipe, a socket or a device is refused at once.
[[nodiscard]] DesignRead ReadDesignFile(const QString& path);
// Writes through WriteFileSafely: the file is replaced only when the whole
// design is on disk, and a design too large for a file touches nothing.
[[nodiscard]] std::optional<DesignFileError> WriteDesignFile(const QString& path, const DesignState& design);

// The file name with ".velunka" after it, unless it ends so already (in any
// case); a final "." is not doubled: "terv." gives "terv.velunka".
QString WithDesignSuffix(const QString& path);
// Where a design given a name is saved: the name with its suffix, or
// NotFileName for an empty name, one that ends in "/" and one that names
// a folder, with or without the suffix.
[[nodiscard]] std::variant<QString, DesignFileError> DesignSavePath(const QString& name);

// The message for the user: Hungarian, naming the file as given.
QString DesignFileErrorText(const DesignFileError& error, const QString& fileName);

}  // namespace velunka
