// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every input of the design file fuzz target's seed corpus, and every
// input it once found a fault with, and checks the target's rules on each.
#include "tests/fuzz/design_bytes.h"
#include "tests/fuzz/replay_inputs.h"
#include "tests/test_main.h"

class TestDesignInputs : public QObject {
    Q_OBJECT
private slots:
    void inputKeepsEveryRule_data();
    void inputKeepsEveryRule();
};

void TestDesignInputs::inputKeepsEveryRule_data()
{
    velunka::fuzz::AddInputRows({"design-corpus", "design-regressions"}, "no design inputs found");
}

void TestDesignInputs::inputKeepsEveryRule()
{
    velunka::fuzz::ReplayInput(velunka::fuzz::CheckDesignBytes);
}

VELUNKA_CORE_TEST_MAIN(TestDesignInputs)
#include "test_design_inputs.moc"
