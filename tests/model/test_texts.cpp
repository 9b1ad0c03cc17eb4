// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt-free libraries' texts: every table complete in both languages with
// the same placeholders in each row, and the templates filled in any order.
#include "events/design_texts.h"
#include "events/hint_texts.h"
#include "events/measurement_texts.h"
#include "events/proposal_texts.h"
#include "measure/measure_texts.h"
#include "model/language.h"
#include "solve/solve_texts.h"
#include "tests/test_main.h"
#include "touchstone/touchstone_texts.h"

#include <set>
#include <string>
#include <vector>

namespace velunka::test {

// One row of a library's tables, in both languages.
struct TextPair {
    std::size_t key;
    std::string hungarian;
    std::string english;
};
using TextPairs = std::vector<TextPair>;

}  // namespace velunka::test

Q_DECLARE_METATYPE(velunka::test::TextPair)

namespace velunka::test {

namespace {

template <typename Key>
TextPairs pairsOf(const TextTable<Key>& hungarian, const TextTable<Key>& english)
{
    TextPairs pairs;
    for (std::size_t i = 0; i < hungarian.size(); ++i) {
        pairs.push_back({static_cast<std::size_t>(hungarian[i].key), std::string(hungarian[i].text),
                         std::string(english[i].text)});
        if (english[i].key != hungarian[i].key)
            pairs.back().english.clear();  // a key of one table missing in the other
    }
    return pairs;
}

// Symbols and formulas, the same in every language; any other row that
// reads the same in both is one that was not translated.
const std::set<std::string> SameInEveryLanguage{
    "C1", "f1", "%1; %2", "L_eff = %1 µH.", "L_eff = %1 µH (%2).", "C_stray = %1 pF.", "R = %1 Ω.", "Q = %1.",
};

// The placeholders %1 .. %9 that a template uses.
std::set<char> placeholders(const std::string& text)
{
    std::set<char> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.insert(text[i + 1]);
    }
    return found;
}

}  // namespace

class TextTablesTest : public QObject {
    Q_OBJECT

private slots:
    // A new library's tables are a new row here.
    void tablesMatch_data()
    {
        QTest::addColumn<TextPairs>("pairs");
        QTest::newRow("solve") << pairsOf(HungarianSolveTexts, EnglishSolveTexts);
        QTest::newRow("copy and page") << pairsOf(HungarianDesignTexts, EnglishDesignTexts);
        QTest::newRow("parts") << pairsOf(HungarianProposalTexts, EnglishProposalTexts);
        QTest::newRow("measure") << pairsOf(HungarianMeasureTexts, EnglishMeasureTexts);
        QTest::newRow("touchstone") << pairsOf(HungarianTouchstoneTexts, EnglishTouchstoneTexts);
        QTest::newRow("measurement window") << pairsOf(HungarianMeasurementTexts, EnglishMeasurementTexts);
        QTest::newRow("hints and the tuning curve") << pairsOf(HungarianHintTexts, EnglishHintTexts);
    }

    void tablesMatch()
    {
        QFETCH(TextPairs, pairs);
        for (const TextPair& pair : pairs) {
            const QByteArray row =
                QByteArray::number(static_cast<qulonglong>(pair.key)) + ": " + pair.hungarian.c_str();
            QVERIFY2(!pair.english.empty(), row.constData());
            QVERIFY2(pair.english != pair.hungarian || SameInEveryLanguage.contains(pair.hungarian), row.constData());
            QVERIFY2(placeholders(pair.english) == placeholders(pair.hungarian), row.constData());
        }
    }

    void hungarianTextsAreTheDesigns()
    {
        QCOMPARE(SolveTextOf(SolveText::BadDataMessage, Language::Hungarian), "Az adatok nem megfelelőek !");
        QCOMPARE(SolveTextOf(SolveText::BadDataTitle, Language::Hungarian), "Rossz adat!");
        QCOMPARE(SolveTextOf(SolveText::BadDataTitle, Language::English), "Bad data!");
    }

    void fillText_data()
    {
        QTest::addColumn<QString>("textTemplate");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "%1 - %2 MHz" << QStringList{"3,5", "3,8"} << "3,5 - 3,8 MHz";
        QTest::newRow("reordered") << "a(z) %2 fájl: %1" << QStringList{"ok", "„x”"} << "a(z) „x” fájl: ok";
        QTest::newRow("used twice") << "%1/%1" << QStringList{"a"} << "a/a";
        QTest::newRow("suffix glued to a number") << "%1 MHz-en" << QStringList{"7,1"} << "7,1 MHz-en";
        QTest::newRow("no argument for %2") << "%1 %2" << QStringList{"a"} << "a %2";
        QTest::newRow("an argument holding %2 stays as it is") << "%1 %2" << QStringList{"%2", "b"} << "%2 b";
        QTest::newRow("percent sign") << "%1 %" << QStringList{"5"} << "5 %";
        QTest::newRow("%0 is no placeholder") << "%0" << QStringList{"a"} << "%0";
        QTest::newRow("percent at the end") << "%" << QStringList{} << "%";
    }

    void fillText()
    {
        QFETCH(QString, textTemplate);
        QFETCH(QStringList, arguments);
        QFETCH(QString, filled);
        std::vector<std::string> owned;
        for (const QString& argument : arguments)
            owned.push_back(argument.toStdString());
        std::vector<std::string_view> views(owned.begin(), owned.end());
        std::string result;
        switch (views.size()) {
        case 0: result = FillText(textTemplate.toStdString(), {}); break;
        case 1: result = FillText(textTemplate.toStdString(), {views[0]}); break;
        default: result = FillText(textTemplate.toStdString(), {views[0], views[1]}); break;
        }
        QCOMPARE(QString::fromStdString(result), filled);
    }
};

}  // namespace velunka::test

VELUNKA_CORE_TEST_MAIN(velunka::test::TextTablesTest)
#include "test_texts.moc"
