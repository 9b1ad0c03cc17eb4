// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement window's picture, painted by one function in logical
// coordinates for the window and for an image alike: for a sweep at the
// terminals |Z| on a logarithmic axis above its phase, the measured points
// and the fitted model, the resonance marked; for a sweep through a loop
// |S11| in dB; for the other ways the tuning curve with the measurement.
#pragma once

#include "events/measurement_curve.h"
#include "measure/sweep_fit.h"
#include "model/language.h"
#include "touchstone/touchstone.h"

#include <QtCore/QSize>

#include <optional>
#include <string>
#include <string_view>

class QPainter;

namespace velunka {

inline constexpr QSize MeasurementPlotSize{420, 270};

struct MeasurementPicture {
    enum class Kind { Empty, Curve, Impedance, Loop };
    Kind kind = Kind::Empty;
    std::string emptyReason;
    MeasuredCurve curve;              // Curve
    std::optional<Sweep> sweep;       // Impedance and Loop: the measured points
    std::optional<SweepFit> fit;      // Impedance: the model drawn over them
    std::optional<double> resonance;  // MHz, marked
};

void PaintMeasurementPicture(QPainter& painter, QSizeF size, const MeasurementPicture& picture,
                             Language language, std::string_view decimalSeparator);

}  // namespace velunka
