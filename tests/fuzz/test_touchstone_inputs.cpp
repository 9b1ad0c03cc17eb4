// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every input of the Touchstone fuzz target's seed corpus, and every
// input it once found a fault with, and checks the target's rules on each.
#include "tests/fuzz/replay_inputs.h"
#include "tests/fuzz/touchstone_bytes.h"
#include "tests/test_main.h"

class TestTouchstoneInputs : public QObject {
    Q_OBJECT
private slots:
    void inputKeepsEveryRule_data();
    void inputKeepsEveryRule();
};

void TestTouchstoneInputs::inputKeepsEveryRule_data()
{
    velunka::fuzz::AddInputRows({"touchstone-corpus", "touchstone-regressions"}, "no Touchstone inputs found");
}

void TestTouchstoneInputs::inputKeepsEveryRule()
{
    velunka::fuzz::ReplayInput([](const QByteArray& bytes) {
        return velunka::fuzz::CheckTouchstoneBytes(std::string_view(bytes.constData(), bytes.size()));
    });
}

VELUNKA_CORE_TEST_MAIN(TestTouchstoneInputs)
#include "test_touchstone_inputs.moc"
