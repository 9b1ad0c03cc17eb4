// SPDX-License-Identifier: GPL-3.0-or-later
#include "touchstone/touchstone.h"

namespace velunka {

std::string TouchstoneErrorText(const TouchstoneError&, std::string_view) { return {}; }

}  // namespace velunka
