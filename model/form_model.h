// SPDX-License-Identifier: GPL-3.0-or-later
// The form model: everything the calculation and the event handlers see of
// the window Form1. Each field is the one property of a control that the
// handlers read or write; the window binds its widgets to these fields.
#pragma once

#include "model/bands.h"
#include "model/controls.h"
#include "model/language.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velunka {

// A fore colour: a 24-bit &H00BBGGRR& value, or one of two system colours.
struct Colour {
    enum class Kind : std::uint8_t { Rgb, ButtonText, DefaultLabel };
    Kind kind = Kind::DefaultLabel;
    std::uint32_t bgr = 0;  // blue in the high byte, as in &H00BBGGRR&

    static constexpr Colour rgb(std::uint32_t value) { return {Kind::Rgb, value}; }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour DarkBlue = Colour::rgb(0xC00000);      // &H00C00000&
inline constexpr Colour Purple = Colour::rgb(0xC000C0);        // &H00C000C0&
inline constexpr Colour DarkRed = Colour::rgb(0x0000C0);       // &H000000C0&
inline constexpr Colour NearlyBlack = Colour::rgb(0x000016);   // &H00000016&
inline constexpr Colour ButtonTextColour{Colour::Kind::ButtonText, 0};
inline constexpr Colour DefaultLabelColour{Colour::Kind::DefaultLabel, 0};

// The labels whose caption and fore colour the form model holds. The
// captions of all other labels are fixed layout of the window.
inline constexpr std::array<Label, 4> CaptionLabels{Label1, Label4, Label5(7), Label5(13)};

// One of CaptionLabels; any other label does not compile.
class ModelLabel {
public:
    consteval ModelLabel(Label label) : ordinal_(ordinalOf(label)) {}  // NOLINT: Label5(7) is a ModelLabel

    constexpr Label label() const { return CaptionLabels[ordinal_]; }
    constexpr std::size_t ordinal() const { return ordinal_; }
    friend constexpr bool operator==(ModelLabel, ModelLabel) = default;

private:
    static consteval std::uint8_t ordinalOf(Label label)
    {
        for (std::size_t i = 0; i < CaptionLabels.size(); ++i) {
            if (CaptionLabels[i] == label)
                return static_cast<std::uint8_t>(i);
        }
        throw "the form model holds no caption of this label";
    }

    std::uint8_t ordinal_;
};
inline constexpr std::array<ModelLabel, CaptionLabels.size()> ModelLabels{Label1, Label4, Label5(7), Label5(13)};

// CoilMode: what Text1(0) holds.
inline constexpr std::int16_t TurnsGiven = 0;       // turns typed, inductance computed
inline constexpr std::int16_t InductanceGiven = 1;  // inductance typed, turns searched

// The two services of the window that the handlers need besides the fields.
class WindowServices {
public:
    virtual ~WindowServices() = default;
    // A modal message box with a question-mark icon and one OK button.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    // Ends the program at once.
    virtual void endProgram() = 0;
    // The language of the window's texts, and so of its messages.
    virtual Language language() const { return Language::Hungarian; }
};

// What a write to the form model changed.
enum class Property : std::uint8_t { Text, ForeColour, Caption, Value, CoilMode };
struct FieldChange {
    Property property;
    std::optional<Control> control;  // nothing for CoilMode; the selected option for an option
};

class FormModel {
public:
    // The design values, before the load event has run.
    FormModel();

    const std::string& text(TextBox box) const { return texts_[box.ordinal()]; }
    void setText(TextBox box, std::string value);

    const std::string& caption(ModelLabel label) const { return captions_[label.ordinal()]; }
    void setCaption(ModelLabel label, std::string value);
    Colour foreColour(ModelLabel label) const { return labelColours_[label.ordinal()]; }
    void setForeColour(ModelLabel label, Colour colour);

    // Only Text1(5) has its fore colour written by the logic.
    Colour text15ForeColour() const { return text15Colour_; }
    void setText15ForeColour(Colour colour);

    std::int16_t check(CheckBox box) const { return checks_[box.ordinal()]; }
    void setCheck(CheckBox box, bool ticked);

    // Option1..Option5, one per band: exactly one is selected.
    int selectedOption() const { return selectedOption_; }
    bool option(int number) const { return selectedOption_ == number; }
    void selectOption(int number);  // numbers outside 1..OptionCount are ignored

    std::int16_t coilMode() const { return coilMode_; }
    void setCoilMode(std::int16_t mode);  // values other than 0 and 1 are ignored

    // Called after every write of a field, with the field, so that the window
    // can show it.
    void setChangeListener(std::function<void(FieldChange)> listener) { listener_ = std::move(listener); }

private:
    void changed(FieldChange change) const;

    std::array<std::string, TextBoxCount> texts_;
    std::array<std::string, ModelLabels.size()> captions_;
    std::array<Colour, ModelLabels.size()> labelColours_;
    Colour text15Colour_ = DarkBlue;
    std::array<std::int16_t, CheckBoxCount> checks_{};
    int selectedOption_ = 1;
    std::int16_t coilMode_ = TurnsGiven;
    std::function<void(FieldChange)> listener_;
};

// One band option per band.
static_assert(OptionCount == BandCount);

// Captions of the coil mode, as the mode switch writes them.
inline constexpr std::string_view TurnsCaption = "Menetszám  (n)  =";
inline constexpr std::string_view InductanceCaption = "A tekercs induktivitása  =";
inline constexpr std::string_view InductanceUnit = "uH";
inline constexpr std::string_view NoUnit = "  ";

}  // namespace velunka
