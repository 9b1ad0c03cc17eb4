// SPDX-License-Identifier: GPL-3.0-or-later
// The printed design on A4: the title, the date and both pictures at the top
// of the first page, drawn at the printer's resolution; below them the
// design's lines in two columns as the window has them (the coil on the
// left, the capacitors and the spans on the right) and the band-spread
// design across; the tuning curve below, full width; then blocks of lines,
// the hints first. Every line is wrapped to its width, never cut; what does
// not fit on a page goes on the next one.
//
// A feature that prints more lines adds its titled block to PageSections
// (print_design.cpp): the page flows it after the others.
#pragma once

#include "events/design_page.h"
#include "ui/pictures.h"
#include "ui/tuning_curve_window.h"

#include <QtCore/QRectF>
#include <QtCore/QString>

#include <vector>

class QPagedPaintDevice;

namespace velunka {

class Form1;

// Where the page's parts stand, in millimetres from the top left corner of
// the A4 page.
namespace print_layout {
inline constexpr QSizeF Page{210, 297};
inline constexpr double Margin = 20;
inline constexpr double TextWidth = Page.width() - 2 * Margin;
inline constexpr double Bottom = Page.height() - Margin;  // no line reaches below it
inline constexpr double Scale = 0.23;  // mm per pixel of the pictures' own grids
inline constexpr double PictureTop = 40;
inline constexpr QRectF CoilPicturePlace{Margin, PictureTop, CoilPictureSize.width() * Scale,
                                         CoilPictureSize.height() * Scale};
inline constexpr QRectF SchematicPicturePlace{Page.width() - Margin - SchematicPictureSize.width() * Scale,
                                              PictureTop, SchematicPictureSize.width() * Scale,
                                              SchematicPictureSize.height() * Scale};
// The two columns of the design's lines.
inline constexpr double TextTop = 92;
inline constexpr double ColumnGap = 6;
inline constexpr double ColumnWidth = (TextWidth - ColumnGap) / 2;
inline constexpr double RightColumnLeft = Margin + ColumnWidth + ColumnGap;
// The curve is painted as in a window of this size, wider than tall as the
// page's place is, so that its letters stay readable at full width.
inline constexpr QSize CurveGrid{640, 250};
// Below the columns and the band line; lower when they are longer than the
// design's usual lines.
inline constexpr double CurveTop = 140;
inline constexpr QRectF TuningCurvePlace{Margin, CurveTop, TextWidth,
                                         TextWidth * CurveGrid.height() / CurveGrid.width()};
}  // namespace print_layout

// The blocks of lines below the curve, in their order: the hints of the last
// press, each once (the coil's two results share theirs), one block each;
// then the measurement, when there is one, and the parts chosen in the
// parts window, once it was opened.
std::vector<PageSection> PageSections(const Form1& window);

// Sets the device to A4 pages without margins and paints the design onto
// them as the window shows it now; false when the device cannot be painted
// on.
[[nodiscard]] bool PrintDesign(const Form1& window, QPagedPaintDevice& device);

// What became of a PDF file: true when it is in place; else the reason,
// in the user's language.
struct PdfWrite {
    QString failure;
    explicit operator bool() const { return failure.isEmpty(); }
};

// The same pages as a PDF file, painted in memory and put in place by
// WriteFileSafely: whole or not at all, and the file that was there stays
// as it was when anything fails.
[[nodiscard]] PdfWrite PrintDesignToPdf(const Form1& window, const QString& path);

}  // namespace velunka
