// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a byte string as a Touchstone file, named .s1p and with a name of
// no port count, and checks what the reader made of it:
//
// - a sweep it gives has 10 to 100,000 points at finite frequencies that
//   rise strictly, and finite S11 and reference;
// - every way of measuring a sweep gives a result or a refusal, and a result
//   lists only finite numbers;
// - a refusal names the file, and a line of the file where it names one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velunka::fuzz {

// The first broken rule, or nothing.
[[nodiscard]] std::optional<std::string> CheckTouchstoneBytes(std::string_view bytes);

}  // namespace velunka::fuzz
