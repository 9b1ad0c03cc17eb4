// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/test_main.h"
class T : public QObject { Q_OBJECT };
VELUNKA_CORE_TEST_MAIN(T)
#include "test_sweep_spice.moc"
