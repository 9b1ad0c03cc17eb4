// SPDX-License-Identifier: GPL-3.0-or-later
// The copied design: one line per box that holds more than blanks, in the
// window's visual order, then the network and the band, in each language.
#include "events/design_summary.h"
#include "tests/solve_fixture.h"
#include "tests/test_main.h"

#include <vector>

Q_DECLARE_METATYPE(velunka::Language)

using namespace velunka;
using velunka::test::Press;

namespace {

// The boxes as the window shows them at start, in the order of the form
// model, which is not the visual one: caption, unit and place.
struct ShownBox {
    TextBox box;
    const char* caption;
    const char* unit;
    int left, top;
};
constexpr ShownBox ShownBoxes[] = {
    {Text1(0), "Menetszám  (n)  =", "  ", 3000, 240},
    {Text1(1), "Huzalátmérő (d) = ", "mm", 3000, 840},
    {Text1(2), "Tekercstest átmérője (D)  = ", "mm", 3000, 1440},
    {Text1(3), "A tekercs induktivitása  =", "uH", 3000, 2640},
    {Text1(4), "A vezeték hossza = ", "cm", 3000, 3840},
    {Text1(5), "A tekercs hossza = ", "cm", 3000, 3240},
    {Text1(6), "A cf kezdő kapacitása = ", "pF", 3000, 5040},
    {Text1(7), "A cf vég kapacitása = ", "pF", 3000, 5760},
    {Text1(8), "A c1 kapacitása = ", "pF", 3000, 6480},
    {Text1(9), "A c2 kapacitása = ", "pF", 3000, 7200},
    {Text1(10), "A ct kapacitása = ", "pF", 3000, 7920},
    {Text2(1), "Kapacitás átfogás  tól  - ig  = ", "pF", 10560, 2760},
    {Text2(2), "Kapacitás átfogás  tól  - ig  = ", "pF", 8880, 2760},
    {Text3, "A velunka átfogás tól - ig  =", "MHz", 8880, 3480},
    {Text4, "A velunka átfogás tól - ig  =", "MHz", 10560, 3480},
};

std::vector<SummaryBox> shownBoxes(const FormModel& form)
{
    std::vector<SummaryBox> boxes;
    for (const ShownBox& shown : ShownBoxes)
        boxes.push_back({shown.caption, form.text(shown.box), shown.unit, shown.left, shown.top});
    return boxes;
}

constexpr const char* FirstBand = "3,5 MH  = 100 pF";
// Nothing ticked, the first band selected.
const SummaryChoices FirstBandOnly{.bandSpread = {}, .band = FirstBand};

}  // namespace

class TestDesignSummary : public QObject {
    Q_OBJECT
private slots:
    void wholeRun_data();
    void wholeRun();
    void choices_data();
    void choices();
    void boxesOfBlanksAreLeftOut();
};

void TestDesignSummary::wholeRun_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("summary");
    QTest::newRow("decimal comma") << ","
        << "Menetszám  (n): 15\n"
           "Huzalátmérő (d): 0,5 mm\n"
           "Tekercstest átmérője (D): 10 mm\n"
           "A tekercs induktivitása: 1,87 uH\n"
           "Kapacitás átfogás  tól  - ig: 400 pF\n"
           "Kapacitás átfogás  tól  - ig: 100 pF\n"
           "A tekercs hossza: 0,75 cm\n"
           "A velunka átfogás tól - ig: 5,82 MHz\n"
           "A velunka átfogás tól - ig: 11,64 MHz\n"
           "A vezeték hossza: 47 cm\n"
           "A cf kezdő kapacitása: 100 pF\n"
           "A cf vég kapacitása: 400 pF\n"
           "Bekapcsolva: nincs; sáv: 3,5 MH  = 100 pF\n";
    QTest::newRow("decimal point") << "."
        << "Menetszám  (n): 15\n"
           "Huzalátmérő (d): 0.5 mm\n"
           "Tekercstest átmérője (D): 10 mm\n"
           "A tekercs induktivitása: 1.875 uH\n"
           "Kapacitás átfogás  tól  - ig: 400 pF\n"
           "Kapacitás átfogás  tól  - ig: 100 pF\n"
           "A tekercs hossza: 0.75 cm\n"
           "A velunka átfogás tól - ig: 5.81 MHz\n"
           "A velunka átfogás tól - ig: 11.63 MHz\n"
           "A vezeték hossza: 47 cm\n"
           "A cf kezdő kapacitása: 100 pF\n"
           "A cf vég kapacitása: 400 pF\n"
           "Bekapcsolva: nincs; sáv: 3,5 MH  = 100 pF\n";
}

// 15 turns of 0.5 mm wire on a 10 mm former, cf from 100 to 400 pF.
void TestDesignSummary::wholeRun()
{
    QFETCH(QString, separator);
    QFETCH(QString, summary);
    Press press(separator.toStdString());
    press.typeShown(Text1(0), "15");
    press.typeShown(Text1(1), "0,5");
    press.typeShown(Text1(2), "10");
    press.type(Text1(6), "100");
    press.type(Text1(7), "400");
    press.solve();
    QCOMPARE(QString::fromStdString(DesignSummary(shownBoxes(press.form), FirstBandOnly, Language::Hungarian)),
             summary);
}

void TestDesignSummary::choices_data()
{
    QTest::addColumn<bool>("c1");
    QTest::addColumn<bool>("c2");
    QTest::addColumn<bool>("ct");
    QTest::addColumn<QString>("bandSpread");
    QTest::addColumn<QString>("band");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("line");
    const Language hu = Language::Hungarian;
    const Language en = Language::English;
    QTest::newRow("all three and the design") << true << true << true << " Optimális velunkai kapacitás "
        << "14 MHz = 25 " << hu << "Bekapcsolva: c1, c2, ct, Optimális velunkai kapacitás; sáv: 14 MHz = 25\n";
    QTest::newRow("c2 alone") << false << true << false << "" << FirstBand << hu
        << "Bekapcsolva: c2; sáv: 3,5 MH  = 100 pF\n";
    QTest::newRow("c1 and ct") << true << false << true << "" << "28 MHz = 12 pF" << hu
        << "Bekapcsolva: c1, ct; sáv: 28 MHz = 12 pF\n";
    QTest::newRow("English: all three and the design") << true << true << true << " Band-spread design "
        << "20 m: 25 pF" << en << "Switched in: c1, c2, ct, Band-spread design; band: 20 m: 25 pF\n";
    QTest::newRow("English: nothing ticked") << false << false << false << "" << "80 m: 100 pF" << en
        << "Switched in: none; band: 80 m: 100 pF\n";
}

void TestDesignSummary::choices()
{
    QFETCH(bool, c1);
    QFETCH(bool, c2);
    QFETCH(bool, ct);
    QFETCH(QString, bandSpread);
    QFETCH(QString, band);
    QFETCH(Language, language);
    QFETCH(QString, line);
    const SummaryChoices choices{c1, c2, ct, bandSpread.toStdString(), band.toStdString()};
    QCOMPARE(QString::fromStdString(DesignSummary({}, choices, language)), line);
}

// The span boxes hold one blank each at start; a box of blanks and tabs is
// left out, while a text with blanks around it is copied as it shows.
void TestDesignSummary::boxesOfBlanksAreLeftOut()
{
    const std::vector<SummaryBox> boxes = {
        {"A c1 kapacitása = ", " \t ", "pF", 3000, 6480},
        {"Kapacitás átfogás  tól  - ig  = ", " ", "pF", 8880, 2760},
        {"A c2 kapacitása = ", " 22 ", "pF", 3000, 7200},
    };
    QCOMPARE(QString::fromStdString(DesignSummary(boxes, FirstBandOnly, Language::Hungarian)),
             QString("A c2 kapacitása:  22  pF\nBekapcsolva: nincs; sáv: 3,5 MH  = 100 pF\n"));
}

VELUNKA_CORE_TEST_MAIN(TestDesignSummary)
#include "test_design_summary.moc"
