// SPDX-License-Identifier: GPL-3.0-or-later
// The Touchstone reader's messages to the user, in one table.
#include "touchstone/touchstone.h"

namespace velunka {

namespace {

// The reason, as the end of "A(z) „file” fájl N. sora: …" or "A(z) „file” fájl: …".
std::string reasonOf(const TouchstoneError& error)
{
    const std::string count = std::to_string(error.count);
    switch (error.kind) {
    case TouchstoneErrorKind::CannotOpen:
        return "nem nyitható meg (" + error.detail + ").";
    case TouchstoneErrorKind::NotRegularFile:
        return "nem közönséges fájl.";
    case TouchstoneErrorKind::TooLarge:
        return "nagyobb 16 MB-nál, ezért nem lehet egy mérés Touchstone-fájlja.";
    case TouchstoneErrorKind::NotTouchstone:
        if (error.line > 0)
            return "nem Touchstone-fájl: ez a sor sem opciósor („# …”), sem kulcsszó, sem a helyén álló adat.";
        if (error.detail == "name")
            return "nem Touchstone-fájl: a neve nem „.s1p” végű, és nem [Version] kulcsszóval kezdődik.";
        return "nem Touchstone-fájl: nincs benne opciósor („# …”).";
    case TouchstoneErrorKind::TooManyPorts:
        return count + " kapu mérését tartalmazza; a program csak egykapus (.s1p) mérést olvas.";
    case TouchstoneErrorKind::UnsupportedParameter:
        return "G- vagy H-paramétert tartalmaz; a program csak S-, Y- és Z-paramétert olvas.";
    case TouchstoneErrorKind::BadOption:
        return "az opciósorban ismeretlen vagy hibás elem áll: „" + error.detail + "”.";
    case TouchstoneErrorKind::BadKeyword:
        return "hibás, hiányzó vagy ismeretlen kulcsszó: „" + error.detail + "”.";
    case TouchstoneErrorKind::BadValue:
        return "„" + error.detail + "” nem szám, vagy nem véges.";
    case TouchstoneErrorKind::IncompleteData:
        return "az adatok egy mérési pont közepén érnek véget.";
    case TouchstoneErrorKind::TooFewPoints:
        return "csak " + count + " mérési pontot tartalmaz; legalább 10 kell.";
    case TouchstoneErrorKind::TooManyPoints:
        return "100 000-nél több mérési pontot tartalmaz.";
    case TouchstoneErrorKind::NotIncreasing:
        return "a frekvencia („" + error.detail + "”) nem nagyobb az előzőnél.";
    case TouchstoneErrorKind::CountMismatch:
        return "a [Number of Frequencies] " + error.detail + " pontot ír, de " + count + " mérési pont áll a fájlban.";
    }
    return {};
}

}  // namespace

std::string TouchstoneErrorText(const TouchstoneError& error, std::string_view fileName)
{
    const std::string file = "A(z) „" + std::string(fileName) + "” fájl";
    if (error.line > 0)
        return file + " " + std::to_string(error.line) + ". sora: " + reasonOf(error);
    return file + ": " + reasonOf(error);
}

}  // namespace velunka
