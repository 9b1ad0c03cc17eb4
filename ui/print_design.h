// SPDX-License-Identifier: GPL-3.0-or-later
// The printed design: one A4 page with the title, the date, both pictures
// drawn at the printer's resolution, the design's lines, the tuning curve
// and the hints of the last press.
#pragma once

#include "ui/pictures.h"
#include "ui/tuning_curve_window.h"

#include <QtCore/QRectF>
#include <QtCore/QString>

class QPagedPaintDevice;

namespace velunka {

class Form1;

// Where the page's parts stand, in millimetres from the top left corner of
// the A4 page. Below the pictures, the lines of the boxes run down the left
// column, beside the tuning curve when the last press gave one (else across
// the page); below both, the line of the capacitors and the band, then the
// hints, across the page.
namespace print_layout {
inline constexpr QSizeF Page{210, 297};
inline constexpr double Margin = 20;
inline constexpr double TextWidth = Page.width() - 2 * Margin;
inline constexpr double Scale = 0.23;  // mm per pixel of the pictures' own grids
inline constexpr double PictureTop = 40;
inline constexpr QRectF CoilPicturePlace{Margin, PictureTop, CoilPictureSize.width() * Scale,
                                         CoilPictureSize.height() * Scale};
inline constexpr QRectF SchematicPicturePlace{Page.width() - Margin - SchematicPictureSize.width() * Scale,
                                              PictureTop, SchematicPictureSize.width() * Scale,
                                              SchematicPictureSize.height() * Scale};
inline constexpr double TextTop = 92;
inline constexpr double CurveWidth = 72;
// The curve is painted as in a window of this size, smaller than its own,
// so that its letters stay readable on the narrower place.
inline constexpr QSize CurveGrid{400, 250};
inline constexpr QRectF TuningCurvePlace{Page.width() - Margin - CurveWidth, TextTop, CurveWidth,
                                         CurveWidth * CurveGrid.height() / CurveGrid.width()};
inline constexpr double ColumnWidth = TextWidth - CurveWidth - 6;  // the lines beside the curve
}  // namespace print_layout

// Sets the device to one A4 page without margins and paints the design
// onto it as the window shows it now; false when the device cannot be
// painted on.
[[nodiscard]] bool PrintDesign(const Form1& window, QPagedPaintDevice& device);

// What became of a PDF file: true when it is in place; else the reason,
// in the user's language.
struct PdfWrite {
    QString failure;
    explicit operator bool() const { return failure.isEmpty(); }
};

// The same page as a PDF file, painted in memory and put in place by
// WriteFileSafely: whole or not at all, and the file that was there stays
// as it was when anything fails.
[[nodiscard]] PdfWrite PrintDesignToPdf(const Form1& window, const QString& path);

}  // namespace velunka
