// SPDX-License-Identifier: GPL-3.0-or-later
// The design file's messages to the user.
#include "designfile/design_file.h"

namespace velunka {

namespace {

// What a member must hold, as the end of the sentence "… must be …".
QString expectedText(DesignValue value)
{
    switch (value) {
    case DesignValue::Version:
        return QStringLiteral("pozitív egész szám");
    case DesignValue::CoilModeName:
        return QStringLiteral("„TurnsGiven” vagy „InductanceGiven”");
    case DesignValue::Object:
        return QStringLiteral("JSON-objektum");
    case DesignValue::Text:
        return QStringLiteral("szöveg");
    case DesignValue::ZeroOrOne:
        return QStringLiteral("0 vagy 1");
    case DesignValue::OptionNumber:
        return QStringLiteral("1 és 5 közötti egész szám");
    case DesignValue::Colour:
        return QStringLiteral("szín, például „&H00C00000&”");
    case DesignValue::MeasurementWay:
        return QStringLiteral("a mérés módja: „tank”, „coil”, „lcr”, „sweep-coil”, „sweep-tank-start”, "
                              "„sweep-tank-end” vagy „sweep-loop”");
    case DesignValue::Number:
        return QStringLiteral("véges szám");
    case DesignValue::NumberOrFlag:
        return QStringLiteral("véges szám, true vagy false");
    }
    return {};
}

// What a file that is no regular file is, as the end of "… nem közönséges fájl, hanem …".
QString fileTypeText(DesignFileError::FileType type)
{
    using FileType = DesignFileError::FileType;
    switch (type) {
    case FileType::Pipe:
        return QStringLiteral("nevesített cső");
    case FileType::Socket:
        return QStringLiteral("socket");
    case FileType::Device:
        return QStringLiteral("eszköz");
    case FileType::Other:
        break;
    }
    return QStringLiteral("különleges fájl");
}

}  // namespace

QString DesignFileErrorText(const DesignFileError& error, const QString& fileName)
{
    using Kind = DesignFileError::Kind;
    switch (error.kind) {
    case Kind::CannotRead:
        return QStringLiteral("A(z) „%1” fájl nem olvasható: %2").arg(fileName, error.reason);
    case Kind::NotRegularFile:
        return QStringLiteral("A(z) „%1” nem közönséges fájl, hanem %2, ezért nem lehet velunka-terv.")
            .arg(fileName, fileTypeText(error.fileType));
    case Kind::NotFileName:
        return QStringLiteral("A terv nem menthető a(z) „%1” néven: ez mappát nevez meg, nem fájlt.").arg(fileName);
    case Kind::CannotWrite:
        return QStringLiteral("A(z) „%1” fájl nem írható: %2").arg(fileName, error.reason);
    case Kind::FileTooLarge:
        return QStringLiteral("A(z) „%1” fájl nagyobb 1 MB-nál, ezért nem lehet velunka-terv.").arg(fileName);
    case Kind::DesignTooLarge:
        return QStringLiteral("A terv nem menthető a(z) „%1” fájlba: a fájl nagyobb lenne 1 MB-nál "
                              "(valamelyik mező szövege túl hosszú).")
            .arg(fileName);
    case Kind::NotJson:
        // Qt's JSON parser tells roughly where it stopped, from 0.
        return QStringLiteral("A(z) „%1” fájl nem velunka-terv: nem érvényes JSON (hiba a(z) %2. bájt körül).")
            .arg(fileName)
            .arg(error.offset + 1);
    case Kind::NotDesign:
        return QStringLiteral("A(z) „%1” fájl nem velunka-terv.").arg(fileName);
    case Kind::NewerVersion:
        return QStringLiteral("A(z) „%1” fájlt a velunka egy újabb változata mentette (%2. formátumváltozat); "
                              "ez a változat legfeljebb a(z) %3. formátumváltozatot ismeri.")
            .arg(fileName)
            .arg(error.version)
            .arg(DesignFileVersion);
    case Kind::MissingMember:
        return QStringLiteral("A(z) „%1” fájlból hiányzik a(z) „%2” tag.").arg(fileName, error.member);
    case Kind::WrongMember:
        return QStringLiteral("A(z) „%1” fájlban a(z) „%2” tag értéke hibás: %3 kell.")
            .arg(fileName, error.member, expectedText(error.expected));
    }
    return {};
}

}  // namespace velunka
