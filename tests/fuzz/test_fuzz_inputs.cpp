// SPDX-License-Identifier: GPL-3.0-or-later
// Plays every input of the fuzz target's seed corpus and every input it once
// found a fault with, and checks the test that tells the program's own number
// texts from all others, on which the fuzz target relies.
#include "tests/fuzz/form_actions.h"
#include "tests/fuzz/replay_inputs.h"
#include "tests/test_main.h"

#include <vector>

// Plays stored byte strings through PlayFormActions and checks IsDisplayText against a table of
// texts. Qt Test calls the _data slot of a test first to set up its rows, then the slot of the
// same name once per row, which fetches its values by column name.
class TestFuzzInputs : public QObject {
    Q_OBJECT
private slots:
    void inputKeepsEveryRule_data();
    void inputKeepsEveryRule();
    void displayText_data();
    void displayText();
};

void TestFuzzInputs::inputKeepsEveryRule_data()
{
    velunka::fuzz::AddInputRows({"corpus", "regressions"}, "no fuzz inputs found");
}

void TestFuzzInputs::inputKeepsEveryRule()
{
    // The range constructor converts each char to an unsigned byte, so 0xFF arrives as 255 even
    // where char is signed.
    velunka::fuzz::ReplayInput([](const QByteArray& bytes) {
        const std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
        return velunka::fuzz::PlayFormActions(input);
    });
}

void TestFuzzInputs::displayText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("isDisplayText");

    // 1.875 is exact in binary, so these four rows turn on the separator alone, not on rounding.
    QTest::newRow(",: decimal comma") << "1,875" << "," << true;
    QTest::newRow(",: decimal point") << "1.875" << "," << false;
    QTest::newRow(".: decimal point") << "1.875" << "." << true;
    QTest::newRow(".: decimal comma") << "1,875" << "." << false;
    QTest::newRow(",: zero") << "0" << "," << true;
    // Zero takes no minus sign, while -0,5 below keeps its own.
    QTest::newRow(",: negative zero") << "-0" << "," << false;
    QTest::newRow(",: negative") << "-0,5" << "," << true;
    QTest::newRow(",: leading zero") << "007" << "," << false;
    QTest::newRow(",: trailing zero") << "0,50" << "," << false;
    QTest::newRow(",: plus sign") << "+1" << "," << false;
    QTest::newRow(",: blank in front") << " 1" << "," << false;
    QTest::newRow(",: one blank") << " " << "," << false;
    // The limit is 15 significant digits; the zero before the separator does not count.
    QTest::newRow(",: 16 digits") << "0,3000000000000001" << "," << false;
    QTest::newRow(",: 15 digits") << "0,333333333333333" << "," << true;
    QTest::newRow(",: 1E+15") << "1E+15" << "," << true;
    QTest::newRow(",: plain 1E+15") << "1000000000000000" << "," << false;
    // The exponent form keeps the point although the separator is a comma.
    QTest::newRow(",: exponent with point") << "1.5E+20" << "," << true;
    QTest::newRow(",: small exponent") << "5E-05" << "," << true;
    QTest::newRow(",: exponent of one digit") << "5E-5" << "," << false;
    QTest::newRow(",: lower case exponent") << "1.5e+20" << "," << false;
    // Rounded to 15 digits, the largest double comes out slightly above itself, so a plain
    // conversion of this text overflows; it must still pass.
    QTest::newRow(",: largest number") << "1.79769313486232E+308" << "," << true;
    QTest::newRow(",: beyond the largest") << "1.8E+308" << "," << false;
    QTest::newRow(",: smallest number") << "4.94065645841247E-324" << "," << true;
    QTest::newRow(",: below the smallest") << "1E-400" << "," << false;
    QTest::newRow(",: inf") << "inf" << "," << false;
    QTest::newRow(",: nan") << "nan" << "," << false;
    QTest::newRow(",: empty") << "" << "," << false;
}

void TestFuzzInputs::displayText()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, isDisplayText);
    QCOMPARE(velunka::fuzz::IsDisplayText(text.toStdString(), separator.toStdString()), isDisplayText);
}

VELUNKA_CORE_TEST_MAIN(TestFuzzInputs)
#include "test_fuzz_inputs.moc"
