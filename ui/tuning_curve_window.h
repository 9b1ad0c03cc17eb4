// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning curve: painted by one function in logical coordinates, so that
// the window below, a printed page and an image share it.
#pragma once

#include "events/curve_layout.h"
#include "events/tuning_curve.h"

#include <QtWidgets/QWidget>

#include <string>
#include <string_view>

class QPainter;

namespace velunka {

inline constexpr QSize TuningCurveSize{640, 400};

// Paints the curve into the rectangle (0, 0) .. size of the painter's
// logical coordinates, and gives where it put everything; for an empty
// curve, the place of its sentence alone.
CurveLayout PaintTuningCurve(QPainter& painter, QSizeF size, const TuningCurve& curve, Language language,
                             std::string_view decimalSeparator);

// "Hangolási görbe…": a small window of its own that shows the curve of the
// last press.
class TuningCurveWindow : public QWidget {
    Q_OBJECT
public:
    TuningCurveWindow(Language language, std::string decimalSeparator, QWidget* parent);

    void setCurve(TuningCurve curve);
    const TuningCurve& curve() const { return curve_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TuningCurve curve_;
    Language language_;
    std::string decimalSeparator_;
};

}  // namespace velunka
