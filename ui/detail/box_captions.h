// SPDX-License-Identifier: GPL-3.0-or-later
// Every text box of the window with the caption in front of it and the unit
// beside it, by their design names. The two boxes of a span row,
// "from [box] - to [box]", share the row's caption and unit.
#pragma once

#include "model/controls.h"

#include <QtCore/QtGlobal>

namespace velunka::detail {

struct BoxCaption {
    TextBox box;
    Label caption;
    Label unit;
    const char* spanEnd = nullptr;  // which end of a span row the box holds, translated when told
};

inline constexpr BoxCaption BoxCaptions[] = {
    {Text1(0), Label1, Label5(7)},
    {Text1(1), Label2, Label5(17)},
    {Text1(2), Label3, Label5(18)},
    {Text1(3), Label4, Label5(13)},
    {Text1(5), Label5(1), Label5(14)},
    {Text1(4), Label5(0), Label5(15)},
    {Text1(6), Label5(2), Label5(19)},
    {Text1(7), Label5(3), Label5(20)},
    {Text1(8), Label5(4), Label5(21)},
    {Text1(9), Label5(6), Label5(22)},
    {Text1(10), Label5(5), Label5(23)},
    {Text2(2), Label5(11), Label5(16), QT_TRANSLATE_NOOP("Accessibility", "kezdete")},
    {Text2(1), Label5(11), Label5(16), QT_TRANSLATE_NOOP("Accessibility", "vége")},
    {Text3, Label5(8), Label5(9), QT_TRANSLATE_NOOP("Accessibility", "kezdete")},
    {Text4, Label5(8), Label5(9), QT_TRANSLATE_NOOP("Accessibility", "vége")},
};

}  // namespace velunka::detail
