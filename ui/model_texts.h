// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the Qt-free form model and band table hold in Hungarian
// (the coil mode's captions, the band options, the band picture's lines),
// translated where the window shows them.
#pragma once

#include <QtCore/QString>

#include <string_view>

namespace velunka {

// The model's Hungarian text in the program's language; a text that has no
// translation (a unit, a blank caption) as it is.
QString ModelText(std::string_view hungarian);

}  // namespace velunka
