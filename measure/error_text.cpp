// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measure.h"

namespace velunka {

std::string MeasureErrorText(const MeasureError&) { return {}; }

}  // namespace velunka
