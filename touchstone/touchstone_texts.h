// SPDX-License-Identifier: GPL-3.0-or-later
// What the Touchstone reader says to the user, in each language (the
// pattern is described in model/language.h). A refusal is one of the two
// whole sentences that name the file, with the line or without, whose last
// placeholder takes the reason: each reason a whole clause of its own.
#pragma once

#include "model/language.h"

#include <cstdint>
#include <string_view>

namespace velunka {

enum class TouchstoneMessage : std::uint8_t {
    FileLine,              // %1: the file's name, %2: the line, %3: the reason
    FileWhole,             // %1: the file's name, %2: the reason
    CannotOpen,            // %1: the system's reason
    NotRegularFile,
    TooLarge,
    NotTouchstoneLine,     // a line of neither data nor keywords
    NotTouchstoneName,     // neither ".s1p" nor [Version]
    NotTouchstoneNoOption, // no option line
    TooManyPorts,          // %1: the ports
    UnsupportedParameter,
    BadOption,             // %1: the token
    BadKeyword,            // %1: the keyword
    BadValue,              // %1: the value as written
    IncompleteData,
    TooFewPoints,          // %1: the points read
    TooManyPoints,
    NotIncreasing,         // %1: the frequency as written
    CountMismatch,         // %1: [Number of Frequencies], %2: the points read
    Count
};

inline constexpr TextTable<TouchstoneMessage> HungarianTouchstoneTexts{{
    {TouchstoneMessage::FileLine, "A(z) „%1” fájl %2. sora: %3"},
    {TouchstoneMessage::FileWhole, "A(z) „%1” fájl: %2"},
    {TouchstoneMessage::CannotOpen, "nem nyitható meg (%1)."},
    {TouchstoneMessage::NotRegularFile, "nem közönséges fájl."},
    {TouchstoneMessage::TooLarge, "nagyobb 16 MB-nál, ezért nem lehet egy mérés Touchstone-fájlja."},
    {TouchstoneMessage::NotTouchstoneLine,
     "nem Touchstone-fájl: ez a sor sem opciósor („# …”), sem kulcsszó, sem a helyén álló adat."},
    {TouchstoneMessage::NotTouchstoneName,
     "nem Touchstone-fájl: a neve nem „.s1p” végű, és nem [Version] kulcsszóval kezdődik."},
    {TouchstoneMessage::NotTouchstoneNoOption, "nem Touchstone-fájl: nincs benne opciósor („# …”)."},
    {TouchstoneMessage::TooManyPorts, "%1 kapu mérését tartalmazza; a program csak egykapus (.s1p) mérést olvas."},
    {TouchstoneMessage::UnsupportedParameter,
     "G- vagy H-paramétert tartalmaz; a program csak S-, Y- és Z-paramétert olvas."},
    {TouchstoneMessage::BadOption, "az opciósorban ismeretlen vagy hibás elem áll: „%1”."},
    {TouchstoneMessage::BadKeyword, "hibás, hiányzó vagy ismeretlen kulcsszó: „%1”."},
    {TouchstoneMessage::BadValue, "„%1” nem szám, vagy nem véges."},
    {TouchstoneMessage::IncompleteData, "az adatok egy mérési pont közepén érnek véget."},
    {TouchstoneMessage::TooFewPoints, "csak %1 mérési pontot tartalmaz; legalább 10 kell."},
    {TouchstoneMessage::TooManyPoints, "100 000-nél több mérési pontot tartalmaz."},
    {TouchstoneMessage::NotIncreasing, "a frekvencia („%1”) nem nagyobb az előzőnél."},
    {TouchstoneMessage::CountMismatch, "a [Number of Frequencies] %1 pontot ír, de %2 mérési pont áll a fájlban."},
}};

inline constexpr TextTable<TouchstoneMessage> EnglishTouchstoneTexts{{
    {TouchstoneMessage::FileLine, "File “%1”, line %2: %3"},
    {TouchstoneMessage::FileWhole, "File “%1”: %2"},
    {TouchstoneMessage::CannotOpen, "cannot be opened (%1)."},
    {TouchstoneMessage::NotRegularFile, "not a regular file."},
    {TouchstoneMessage::TooLarge, "larger than 16 MB, so it cannot be the Touchstone file of a measurement."},
    {TouchstoneMessage::NotTouchstoneLine,
     "not a Touchstone file: this line is neither an option line (“# …”) nor a keyword nor data in its place."},
    {TouchstoneMessage::NotTouchstoneName,
     "not a Touchstone file: its name does not end in “.s1p” and it does not begin with the [Version] keyword."},
    {TouchstoneMessage::NotTouchstoneNoOption, "not a Touchstone file: it has no option line (“# …”)."},
    {TouchstoneMessage::TooManyPorts,
     "holds a measurement of %1 ports; the program reads one-port (.s1p) measurements only."},
    {TouchstoneMessage::UnsupportedParameter, "holds G or H parameters; the program reads S, Y and Z parameters only."},
    {TouchstoneMessage::BadOption, "the option line holds an unknown or bad item: “%1”."},
    {TouchstoneMessage::BadKeyword, "bad, missing or unknown keyword: “%1”."},
    {TouchstoneMessage::BadValue, "“%1” is not a finite number."},
    {TouchstoneMessage::IncompleteData, "the data end in the middle of a measured point."},
    {TouchstoneMessage::TooFewPoints, "holds only %1 measured points; at least 10 are needed."},
    {TouchstoneMessage::TooManyPoints, "holds more than 100 000 measured points."},
    {TouchstoneMessage::NotIncreasing, "the frequency (“%1”) is not higher than the one before."},
    {TouchstoneMessage::CountMismatch,
     "[Number of Frequencies] gives %1 points, but the file holds %2 measured points."},
}};

static_assert(IsCompleteTable(HungarianTouchstoneTexts) && IsCompleteTable(EnglishTouchstoneTexts));

constexpr std::string_view TouchstoneTextOf(TouchstoneMessage key, Language language)
{
    return TextOf(language == Language::English ? EnglishTouchstoneTexts : HungarianTouchstoneTexts, key);
}

}  // namespace velunka
