// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/design_bytes.h"

#include "designfile/design_file.h"
#include "events/design_state.h"

namespace velunka::fuzz {

namespace {

const QString FileName = QStringLiteral("fuzz.velunka");

std::optional<std::string> checkDesign(const DesignState& design)
{
    if (!IsShowable(design))
        return "the reader gave a design the window cannot show";
    // The form holds everything but the measurement, which the window keeps.
    DesignState shown = design;
    shown.measurement.reset();
    FormModel form;
    if (!RestoreDesign(form, design) || !(CaptureDesign(form) == shown))
        return "the form does not give back the design restored into it";
    const QByteArray rewritten = DesignJson(design);
    const DesignRead reread = ParseDesign(rewritten);
    if (rewritten.size() > MaxDesignFileSize) {
        const auto* error = std::get_if<DesignFileError>(&reread);
        if (!error || error->kind != DesignFileError::Kind::FileTooLarge)
            return "a design file over 1 MB was read";
        return std::nullopt;
    }
    const auto* again = std::get_if<DesignState>(&reread);
    if (!again || !(*again == design))
        return "the design written again reads back otherwise";
    return std::nullopt;
}

std::optional<std::string> checkError(const DesignFileError& error)
{
    using Kind = DesignFileError::Kind;
    const bool namesMember = error.kind == Kind::MissingMember || error.kind == Kind::WrongMember;
    if (namesMember == error.member.isEmpty())
        return "the error names a member when it should not, or none when it should";
    if (error.kind == Kind::CannotRead || error.kind == Kind::CannotWrite || error.kind == Kind::DesignTooLarge)
        return "bytes gave an error of a file or of a save";
    if (!DesignFileErrorText(error, FileName).contains(FileName))
        return "the message does not name the file";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckDesignBytes(const QByteArray& bytes)
{
    const DesignRead read = ParseDesign(bytes);
    if (const auto* design = std::get_if<DesignState>(&read))
        return checkDesign(*design);
    return checkError(std::get<DesignFileError>(read));
}

}  // namespace velunka::fuzz
