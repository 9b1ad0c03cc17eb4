// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/coil_search.h"

namespace velunka {

CoilSearchResult SearchCoils(const CoilSearchSettings&) { return {}; }

}  // namespace velunka
