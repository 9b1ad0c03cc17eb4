// SPDX-License-Identifier: GPL-3.0-or-later
// What the plots share: the tuning curve, the measurement's sweep and the
// parts window's tolerance spread draw with the same font and colours.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>

namespace velunka::detail {

inline const QColor ResultColour(0, 0, 0xC0);   // the dark blue of the results
inline const QColor EdgeColour(0xC0, 0, 0xC0);  // the purple of the design's edges

// "Arial" as the window has it, in pixels so that it scales with the plot.
inline QFont PlotFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace velunka::detail
