// SPDX-License-Identifier: GPL-3.0-or-later
// The design file's messages to the user: Hungarian, English where the
// window installed its translation.
#include "designfile/design_file.h"

#include <QtCore/QCoreApplication>

namespace velunka {

// The messages' context in the translation.
struct DesignFile {
    // The macro adds a static tr() that looks texts up under this exact string as context.
    // Changing it here alone would cut the messages below off from their translations, and the
    // Hungarian source text would be shown instead.
    Q_DECLARE_TR_FUNCTIONS(velunka::DesignFile)
};

namespace {

// What a member must hold, as the end of the sentence "… must be …".
QString expectedText(DesignValue value)
{
    // Without a default label, a compiler that checks switches over enums can point out a new
    // enumerator that has no text yet.
    switch (value) {
    case DesignValue::Version:
        return DesignFile::tr("pozitív egész szám");
    case DesignValue::CoilModeName:
        return DesignFile::tr("„TurnsGiven” vagy „InductanceGiven”");
    case DesignValue::Object:
        return DesignFile::tr("JSON-objektum");
    case DesignValue::Text:
        return DesignFile::tr("szöveg");
    case DesignValue::ZeroOrOne:
        return DesignFile::tr("0 vagy 1");
    case DesignValue::OptionNumber:
        return DesignFile::tr("1 és 5 közötti egész szám");
    case DesignValue::Colour:
        return DesignFile::tr("szín, például „&H00C00000&”");
    case DesignValue::MeasurementWay:
        // The two adjacent literals join into one source text, which is the key of the
        // translation: an edit to either half needs the translation updated too.
        return DesignFile::tr("a mérés módja: „tank”, „coil”, „lcr”, „sweep-coil”, „sweep-tank-start”, "
                              "„sweep-tank-end” vagy „sweep-loop”");
    case DesignValue::Number:
        return DesignFile::tr("véges szám");
    case DesignValue::NumberOrFlag:
        return DesignFile::tr("véges szám, true vagy false");
    }
    // Reached only by a value outside the enumerators above; the message would then have a gap
    // where the expectation stands.
    return {};
}

// What a file that is no regular file is, as the end of "… nem közönséges fájl, hanem …".
QString fileTypeText(DesignFileError::FileType type)
{
    using FileType = DesignFileError::FileType;
    switch (type) {
    case FileType::Pipe:
        return DesignFile::tr("nevesített cső");
    case FileType::Socket:
        return DesignFile::tr("socket");
    case FileType::Device:
        return DesignFile::tr("eszköz");
    // Leaves the switch for the general wording below, which also serves a value that matches no
    // case.
    case FileType::Other:
        break;
    }
    return DesignFile::tr("különleges fájl");
}

}  // namespace

// The kind decides which other fields of the error are read, so whoever builds one must fill those
// that its case uses: reason, fileType, offset, version, or member with expected.
QString DesignFileErrorText(const DesignFileError& error, const QString& fileName)
{
    using Kind = DesignFileError::Kind;
    switch (error.kind) {
    case Kind::CannotRead:
        // One arg() call with both strings fills the markers in a single pass, so a "%2" inside
        // the file name stays as it is and is not taken for the place of the reason.
        return DesignFile::tr("A(z) „%1” fájl nem olvasható: %2").arg(fileName, error.reason);
    case Kind::NotRegularFile:
        return DesignFile::tr("A(z) „%1” nem közönséges fájl, hanem %2, ezért nem lehet velunka-terv.")
            .arg(fileName, fileTypeText(error.fileType));
    case Kind::NotFileName:
        return DesignFile::tr("A terv nem menthető a(z) „%1” néven: ez mappát nevez meg, nem fájlt.")
            .arg(fileName);
    case Kind::CannotWrite:
        return DesignFile::tr("A(z) „%1” fájl nem írható: %2").arg(fileName, error.reason);
    // The 1 MB is plain text here and in the next message; a different size limit means changing
    // both sentences and their translations.
    case Kind::FileTooLarge:
        return DesignFile::tr("A(z) „%1” fájl nagyobb 1 MB-nál, ezért nem lehet velunka-terv.").arg(fileName);
    case Kind::DesignTooLarge:
        return DesignFile::tr("A terv nem menthető a(z) „%1” fájlba: a fájl nagyobb lenne 1 MB-nál "
                              "(valamelyik mező szövege túl hosszú).")
            .arg(fileName);
    // The offset is shown counted from 1: 0 becomes byte 1, and 41 becomes byte 42.
    case Kind::NotJson:
        // Qt's JSON parser tells roughly where it stopped, from 0.
        return DesignFile::tr("A(z) „%1” fájl nem velunka-terv: nem érvényes JSON (hiba a(z) %2. bájt körül).")
            .arg(fileName)
            .arg(error.offset + 1);
    case Kind::NotDesign:
        return DesignFile::tr("A(z) „%1” fájl nem velunka-terv.").arg(fileName);
    case Kind::NewerVersion:
        return DesignFile::tr("A(z) „%1” fájlt a velunka egy újabb változata mentette (%2. formátumváltozat); "
                              "ez a változat legfeljebb a(z) %3. formátumváltozatot ismeri.")
            .arg(fileName)
            .arg(error.version)
            .arg(DesignFileVersion);
    case Kind::MissingMember:
        return DesignFile::tr("A(z) „%1” fájlból hiányzik a(z) „%2” tag.").arg(fileName, error.member);
    // The expectation is put in before "kell", so its texts must read on in that sentence:
    // ZeroOrOne ends it as "hibás: 0 vagy 1 kell."
    case Kind::WrongMember:
        return DesignFile::tr("A(z) „%1” fájlban a(z) „%2” tag értéke hibás: %3 kell.")
            .arg(fileName, error.member, expectedText(error.expected));
    }
    return {};
}

}  // namespace velunka
