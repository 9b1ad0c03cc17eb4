// SPDX-License-Identifier: GPL-3.0-or-later
// The Touchstone reader's messages to the user: the texts are in
// touchstone_texts.h.
#include "touchstone/touchstone.h"
#include "touchstone/touchstone_texts.h"

namespace velunka {

namespace {

using enum TouchstoneMessage;

// The reason: the clause after the file's name (and line).
std::string reasonOf(const TouchstoneError& error, Language language)
{
    const auto text = [language](TouchstoneMessage key) { return TouchstoneTextOf(key, language); };
    const std::string count = std::to_string(error.count);
    switch (error.kind) {
    case TouchstoneErrorKind::CannotOpen: return FillText(text(CannotOpen), {error.detail});
    case TouchstoneErrorKind::NotRegularFile: return std::string(text(NotRegularFile));
    case TouchstoneErrorKind::TooLarge: return std::string(text(TooLarge));
    case TouchstoneErrorKind::NotTouchstone:
        if (error.line > 0)
            return std::string(text(NotTouchstoneLine));
        if (error.detail == "name")
            return std::string(text(NotTouchstoneName));
        return std::string(text(NotTouchstoneNoOption));
    case TouchstoneErrorKind::TooManyPorts: return FillText(text(TooManyPorts), {count});
    case TouchstoneErrorKind::UnsupportedParameter: return std::string(text(UnsupportedParameter));
    case TouchstoneErrorKind::BadOption: return FillText(text(BadOption), {error.detail});
    case TouchstoneErrorKind::BadKeyword: return FillText(text(BadKeyword), {error.detail});
    case TouchstoneErrorKind::BadValue: return FillText(text(BadValue), {error.detail});
    case TouchstoneErrorKind::IncompleteData: return std::string(text(IncompleteData));
    case TouchstoneErrorKind::TooFewPoints: return FillText(text(TooFewPoints), {count});
    case TouchstoneErrorKind::TooManyPoints: return std::string(text(TooManyPoints));
    case TouchstoneErrorKind::NotIncreasing: return FillText(text(NotIncreasing), {error.detail});
    case TouchstoneErrorKind::CountMismatch: return FillText(text(CountMismatch), {error.detail, count});
    }
    return {};
}

}  // namespace

std::string TouchstoneErrorText(const TouchstoneError& error, std::string_view fileName, Language language)
{
    const std::string reason = reasonOf(error, language);
    if (error.line > 0)
        return FillText(TouchstoneTextOf(FileLine, language), {fileName, std::to_string(error.line), reason});
    return FillText(TouchstoneTextOf(FileWhole, language), {fileName, reason});
}

}  // namespace velunka
