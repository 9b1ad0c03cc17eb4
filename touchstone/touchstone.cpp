// SPDX-License-Identifier: GPL-3.0-or-later
#include "touchstone/touchstone.h"

namespace velunka {

int TouchstonePortsOfName(std::string_view) { return 0; }
TouchstoneResult ParseTouchstone(std::string_view, int) { return TouchstoneError{TouchstoneErrorKind::NotTouchstone, 0, {}}; }
TouchstoneResult ReadTouchstoneFile(const std::string&) { return TouchstoneError{TouchstoneErrorKind::CannotOpen, 0, {}}; }

}  // namespace velunka
