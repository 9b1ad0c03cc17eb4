// SPDX-License-Identifier: GPL-3.0-or-later
// A design as the user saves it: what a reopened window needs to look
// exactly as it did. CoilMode, the texts of all text boxes, the check
// boxes, the band option and Text1(5)'s fore colour; the captions and the
// other colours follow from CoilMode. Besides them a measurement, if taken.
#pragma once

#include "events/measurement_record.h"
#include "model/form_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velunka {

struct DesignState {
    std::int16_t coilMode = TurnsGiven;
    std::array<std::string, TextBoxCount> texts;  // by TextBox::ordinal()
    std::array<bool, CheckBoxCount> checks{};     // by CheckBox::ordinal()
    int option = 1;                               // 1 .. OptionCount
    Colour text15ForeColour = DarkBlue;
    // The measurement taken of the built coil or tank, when there is one;
    // the form model knows nothing of it (the window keeps it).
    std::optional<MeasurementRecord> measurement;

    const std::string& text(TextBox box) const { return texts[box.ordinal()]; }
    std::string& text(TextBox box) { return texts[box.ordinal()]; }
    bool& check(CheckBox box) { return checks[box.ordinal()]; }
    bool check(CheckBox box) const { return checks[box.ordinal()]; }

    friend bool operator==(const DesignState&, const DesignState&) = default;
};

DesignState CaptureDesign(const FormModel& form);

// Whether the window can show the design: CoilMode TurnsGiven or
// InductanceGiven, an option of 1 .. OptionCount.
bool IsShowable(const DesignState& design);

// Shows the design in the form: CoilMode with its captions and colours
// (without the mode switch, which empties boxes), then the texts, the check
// boxes, the option and Text1(5)'s colour. A design that is not showable
// changes nothing and gives false.
[[nodiscard]] bool RestoreDesign(FormModel& form, const DesignState& design);

}  // namespace velunka
