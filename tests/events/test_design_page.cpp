// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page's lines: the two columns, each span on one line with the
// lower value first, and the band-spread design's band line, in each
// language.
#include "events/design_page.h"
#include "tests/test_main.h"

Q_DECLARE_METATYPE(velunka::Language)

using namespace velunka;

namespace {

QString joinedLines(const std::vector<std::string>& lines)
{
    QStringList strings;
    for (const std::string& line : lines)
        strings << QString::fromStdString(line);
    return strings.join(u'\n');
}

// The window after a press of the everyday coil, c2 typed but not ticked.
PageInputs everydayInputs()
{
    return {.coil = {{"Menetszám  (n)  =", "15", "  "},
                     {"Huzalátmérő (d) = ", "0,5", "mm"},
                     {"Tekercstest átmérője (D)  = ", "10", "mm"},
                     {"A tekercs induktivitása  =", "1,87", "uH"},
                     {"A tekercs hossza = ", "0,75", "cm"},
                     {"A vezeték hossza = ", "47", "cm"}},
            .capacitors = {{"A cf kezdő kapacitása = ", "100", "pF"},
                           {"A cf vég kapacitása = ", "400", "pF"},
                           {"A c1 kapacitása = ", " ", "pF"},
                           {"A c2 kapacitása = ", "33", "pF"},
                           {"A ct kapacitása = ", "", "pF"}},
            .capacitanceSpan = {"Kapacitás átfogás  tól  - ig  = ", "400", "100", "pF"},
            .frequencySpan = {"A velunka átfogás tól - ig  =", "5,82", "11,64", "MHz"},
            .bandSpreadOption = std::nullopt,
            .decimalSeparator = ","};
}

// The same in the English window, whose captions the window translates.
PageInputs everydayInputsInEnglish()
{
    PageInputs inputs = everydayInputs();
    const char* const coil[] = {"Turns (n) =", "Wire diameter (d) = ", "Former diameter (D) = ",
                                "Coil inductance =", "Winding length = ", "Wire length = "};
    const char* const capacitors[] = {"cf start capacitance = ", "cf end capacitance = ", "c1 capacitance = ",
                                      "c2 capacitance = ", "ct capacitance = "};
    for (std::size_t i = 0; i < inputs.coil.size(); ++i)
        inputs.coil[i].caption = coil[i];
    for (std::size_t i = 0; i < inputs.capacitors.size(); ++i)
        inputs.capacitors[i].caption = capacitors[i];
    inputs.capacitanceSpan.caption = "Capacitance from - to = ";
    inputs.frequencySpan.caption = "Frequency from - to =";
    return inputs;
}

}  // namespace

class TestDesignPage : public QObject {
    Q_OBJECT
private slots:
    void spanLine_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("line");
        const Language hu = Language::Hungarian;
        const Language en = Language::English;
        const QString capacitance = "Kapacitás átfogás  tól  - ig  = ";
        const QString frequency = "A velunka átfogás tól - ig  =";
        QTest::newRow("capacitance: larger on the left")
            << capacitance << "447" << "147" << "pF" << hu << "Kapacitás átfogás: 147 – 447 pF";
        QTest::newRow("frequency: in order")
            << frequency << "5,51" << "9,6" << "MHz" << hu << "A velunka átfogás: 5,51 – 9,6 MHz";
        QTest::newRow("comma: compared as numbers, not by the digits before it")
            << frequency << "9,9" << "9,75" << "MHz" << hu << "A velunka átfogás: 9,75 – 9,9 MHz";
        QTest::newRow("point: compared as numbers, not as texts")
            << frequency << "10.5" << "9.75" << "MHz" << hu << "A velunka átfogás: 9.75 – 10.5 MHz";
        QTest::newRow("exponent form")
            << capacitance << "1.5E+20" << "2" << "pF" << hu << "Kapacitás átfogás: 2 – 1.5E+20 pF";
        QTest::newRow("blanks around a value") << capacitance << " 81,4 " << "99,4" << "pF" << hu
                                               << "Kapacitás átfogás: 81,4 – 99,4 pF";
        QTest::newRow("left box blank: the other alone") << frequency << " " << "9,6" << "MHz" << hu
                                                         << "A velunka átfogás: 9,6 MHz";
        QTest::newRow("right box empty: the other alone") << capacitance << "447" << "" << "pF" << hu
                                                          << "Kapacitás átfogás: 447 pF";
        QTest::newRow("both blank: no line") << capacitance << " " << " \t" << "pF" << hu << "";
        QTest::newRow("English capacitance: without \"from - to =\"")
            << "Capacitance from - to = " << "447" << "147" << "pF" << en << "Capacitance: 147 – 447 pF";
        QTest::newRow("English frequency, decimal comma")
            << "Frequency from - to =" << "9,9" << "9,75" << "MHz" << en << "Frequency: 9,75 – 9,9 MHz";
    }

    void spanLine()
    {
        QFETCH(QString, caption);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, unit);
        QFETCH(Language, language);
        QFETCH(QString, line);
        const PageSpan span{caption.toStdString(), left.toStdString(), right.toStdString(), unit.toStdString()};
        QCOMPARE(QString::fromStdString(SpanLine(span, language)), line);
    }

    void bandLine_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("line");
        const Language hu = Language::Hungarian;
        const Language en = Language::English;
        QTest::newRow("80 m") << 1 << "," << hu << "80 m: 3,5 – 3,8 MHz (terv: 3,45 – 3,85 MHz)";
        QTest::newRow("40 m, decimal point") << 2 << "." << hu << "40 m: 7 – 7.1 MHz (terv: 6.95 – 7.15 MHz)";
        QTest::newRow("20 m") << 3 << "," << hu << "20 m: 14 – 14,35 MHz (terv: 13,75 – 14,6 MHz)";
        QTest::newRow("15 m") << 4 << "," << hu << "15 m: 21 – 21,45 MHz (terv: 20,75 – 21,7 MHz)";
        QTest::newRow("10 m") << 5 << "," << hu << "10 m: 28 – 29,7 MHz (terv: 27,75 – 29,95 MHz)";
        QTest::newRow("English 40 m, decimal point")
            << 2 << "." << en << "40 m: 7 – 7.1 MHz (design: 6.95 – 7.15 MHz)";
        QTest::newRow("English 80 m, the numeric setting's comma")
            << 1 << "," << en << "80 m: 3,5 – 3,8 MHz (design: 3,45 – 3,85 MHz)";
    }

    // The band's limits and the design's edges, never the option's caption.
    void bandLine()
    {
        QFETCH(int, option);
        QFETCH(QString, separator);
        QFETCH(Language, language);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(BandLine(BandOfOption(option), separator.toStdString(), language)), line);
    }

    void columns_data()
    {
        QTest::addColumn<bool>("design");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("below");
        const Language hu = Language::Hungarian;
        const Language en = Language::English;
        const QString coil = "Menetszám (n): 15\n"
                             "Huzalátmérő (d): 0,5 mm\n"
                             "Tekercstest átmérője (D): 10 mm\n"
                             "A tekercs induktivitása: 1,87 µH\n"
                             "A tekercs hossza: 0,75 cm\n"
                             "A vezeték hossza: 47 cm";
        const QString capacitors =
            "A cf kezdő kapacitása: 100 pF\nA cf vég kapacitása: 400 pF\nA c2 kapacitása: 33 pF\n";
        const QString spans = "\nKapacitás átfogás: 100 – 400 pF\nA velunka átfogás: 5,82 – 11,64 MHz";
        QTest::newRow("no design: the ticks as they are")
            << false << hu << coil << capacitors + "Bekapcsolva: nincs" + spans << "";
        QTest::newRow("band-spread design: its full network and its band")
            << true << hu << coil << capacitors + "Bekapcsolva: c1, c2, ct" + spans
            << "15 m: 21 – 21,45 MHz (terv: 20,75 – 21,7 MHz)";
        const QString englishCoil = "Turns (n): 15\n"
                                    "Wire diameter (d): 0,5 mm\n"
                                    "Former diameter (D): 10 mm\n"
                                    "Coil inductance: 1,87 µH\n"
                                    "Winding length: 0,75 cm\n"
                                    "Wire length: 47 cm";
        const QString englishCapacitors =
            "cf start capacitance: 100 pF\ncf end capacitance: 400 pF\nc2 capacitance: 33 pF\n";
        const QString englishSpans = "\nCapacitance: 100 – 400 pF\nFrequency: 5,82 – 11,64 MHz";
        QTest::newRow("English, no design")
            << false << en << englishCoil << englishCapacitors + "Switched in: none" + englishSpans << "";
        QTest::newRow("English, band-spread design")
            << true << en << englishCoil << englishCapacitors + "Switched in: c1, c2, ct" + englishSpans
            << "15 m: 21 – 21,45 MHz (design: 20,75 – 21,7 MHz)";
    }

    // The coil on the left, the capacitors and the spans on the right; blank
    // boxes left out, one blank between a caption's words, µH for "uH".
    void columns()
    {
        QFETCH(bool, design);
        QFETCH(Language, language);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, below);
        PageInputs inputs = language == Language::English ? everydayInputsInEnglish() : everydayInputs();
        if (design)
            inputs.bandSpreadOption = 4;
        const PageColumns columns = DesignPageColumns(inputs, language);
        QCOMPARE(joinedLines(columns.left), left);
        QCOMPARE(joinedLines(columns.right), right);
        QCOMPARE(joinedLines(columns.below), below);
    }
};

VELUNKA_CORE_TEST_MAIN(TestDesignPage)
#include "test_design_page.moc"
