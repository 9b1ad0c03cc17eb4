// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning curve's axes, tick labels and sentences, and the segment test
// that keeps its labels off the curve. Where the labels land in the real
// picture is tested with the window's fonts, tests/ui/test_tuning_curve.cpp.
#include "events/as_built_curve.h"
#include "events/curve_layout.h"
#include "events/tuning_curve.h"
#include "model/bands.h"
#include "tests/separator_rows.h"
#include "tests/solve_fixture.h"
#include "tests/test_main.h"

#include <algorithm>
#include <set>

using namespace velunka;
using velunka::test::BandDesignRun;
using velunka::test::CoilRun;
using velunka::test::Press;

namespace {

// The ranges of cf that a ham tries, from a small air-spaced capacitor to a
// broadcast receiver's.
constexpr const char* CfRanges[][2] = {{"10", "250"}, {"5", "100"}, {"12", "365"}, {"20", "500"}};

}  // namespace

Q_DECLARE_METATYPE(velunka::Language)

class TestTuningCurve : public QObject {
    Q_OBJECT
private slots:
    // The frequency axis reaches a little beyond everything drawn at the
    // ends of the data, so that no dashed mark or shade edge lies on the
    // frame (40 m: f1 6,95 and f2 7,15; 20 m: f2 14,6 fell on the ends).
    void axisReachesBeyondTheMarks_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("cfStart");
        QTest::addColumn<QString>("cfEnd");
        for (int option = 1; option <= BandCount; ++option) {
            for (const auto& [start, end] : CfRanges) {
                QTest::addRow("%s, cf %s-%s pF", BandOfOption(option).name.data(), start, end)
                    << option << QString(start) << QString(end);
            }
        }
    }

    void axisReachesBeyondTheMarks()
    {
        QFETCH(int, option);
        QFETCH(QString, cfStart);
        QFETCH(QString, cfEnd);
        Press press(",");
        const TuningCurve curve = BuiltTuningCurve(BandDesignRun(press, option, cfStart, cfEnd));
        QVERIFY(curve.points.size() > 1 && curve.band && curve.edges);
        const Axis axis = AxesOf(curve).frequency;
        const double length = axis.to - axis.from;
        std::vector<double> marks{curve.band->low, curve.band->high, curve.edges->low, curve.edges->high};
        for (const CurvePoint& point : curve.points)
            marks.push_back(point.frequency);
        // 3% of the printed frame's 174 pixels are 5 pixels.
        for (const double mark : marks) {
            QVERIFY2(mark - axis.from >= 0.03 * length && axis.to - mark >= 0.03 * length,
                     qPrintable(QStringLiteral("%1 MHz on an axis %2 .. %3").arg(mark).arg(axis.from).arg(axis.to)));
        }
        // The data still fill most of the axis.
        const auto [low, high] = std::ranges::minmax(marks);
        QVERIFY(high - low > 0.5 * length);
        QCOMPARE(axis.ticks.front(), axis.from);
        QVERIFY(std::abs(axis.ticks.back() - axis.to) < 1e-9 * length);
    }

    // As many decimals as the step: "1,5" stays "1,5" on a step of 0,5, and
    // whole ticks keep their decimal beside the others ("2,0").
    void tickLabel_data()
    {
        test::addSeparatorColumn();
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("label");  // as under a decimal comma
        test::addRowUnderEachSeparator("half on a step of 0,5", 1.5, 0.5, QString("1,5"));
        test::addRowUnderEachSeparator("whole on a step of 0,5", 2.0, 0.5, QString("2,0"));
        test::addRowUnderEachSeparator("tenths on a step of 0,2", 1.4, 0.2, QString("1,4"));
        test::addRowUnderEachSeparator("whole on a step of 0,2", 3.0, 0.2, QString("3,0"));
        test::addRowUnderEachSeparator("hundredths on a step of 0,05", 14.35, 0.05, QString("14,35"));
        test::addRowUnderEachSeparator("a sum's error rounded away", 0.1 + 0.2, 0.1, QString("0,3"));
        test::addRowUnderEachSeparator("zero below the step's error", -1e-17, 0.5, QString("0,0"));
        test::addRowUnderEachSeparator("whole steps", 250.0, 50.0, QString("250"));
    }

    void tickLabel()
    {
        QFETCH(QString, separator);
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(QString, label);
        QCOMPARE(QString::fromStdString(TickLabel(value, step, separator.toStdString())),
                 QString(label).replace(',', separator));
    }

    // One sentence for every reason there is in each language, and none for
    // a curve that has points; no two reasons say the same.
    void everyReasonHasItsSentence()
    {
        for (const Language language : Languages) {
            QCOMPARE(SentenceOf(NoCurve::None, language), std::string_view());
            std::set<std::string_view> sentences;
            for (int reason = 1; reason <= static_cast<int>(LastNoCurve); ++reason)
                sentences.insert(SentenceOf(static_cast<NoCurve>(reason), language));
            QCOMPARE(sentences.size(), std::size_t{static_cast<int>(LastNoCurve)});
            QVERIFY(!sentences.contains(std::string_view()));
        }
        QCOMPARE(SentenceOf(NoCurve::NoPressYet, Language::Hungarian),
                 "Nincs mit rajzolni: még nem volt számítás. A görbe a „Megoldás” után látszik.");
        QCOMPARE(SentenceOf(NoCurve::NoPressYet, Language::English),
                 "Nothing to draw: no calculation yet. The curve shows after “Solve”.");
    }

    void sentenceOfACurve_data()
    {
        test::addSeparatorColumn();
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("sentence");  // "_" for the decimal separator
        const Language hu = Language::Hungarian;
        const Language en = Language::English;
        test::addRowUnderEachSeparator("no points: the reason", hu, 0,
            QString("Nincs mit rajzolni: a „Törlés” kiürítette a mezőket, azóta nem volt számítás."));
        test::addRowUnderEachSeparator("one point: a single value", hu, 1,
            QString("A cf kezdő és vég kapacitása egyenlő, így a hangolási tartomány egyetlen frekvencia: "
                    "11_55 MHz."));
        test::addRowUnderEachSeparator("two points: nothing to say", hu, 2, QString());
        test::addRowUnderEachSeparator("English, no points: the reason", en, 0,
            QString("Nothing to draw: “Clear” emptied the fields, and there has been no calculation since."));
        test::addRowUnderEachSeparator("English, one point: the separator of the numbers", en, 1,
            QString("The cf start and end capacitances are equal, so the tuning range is a single frequency: "
                    "11_55 MHz."));
        test::addRowUnderEachSeparator("English, two points: nothing to say", en, 2, QString());
    }

    void sentenceOfACurve()
    {
        QFETCH(QString, separator);
        QFETCH(Language, language);
        QFETCH(int, points);
        QFETCH(QString, sentence);
        TuningCurve curve;
        curve.emptyReason = points == 0 ? NoCurve::Cleared : NoCurve::None;
        for (int i = 0; i < points; ++i)
            curve.points.push_back({100.0 + i, 11.553872606 - i});
        QCOMPARE(QString::fromStdString(CurveSentence(curve, language, separator.toStdString())),
                 QString(sentence).replace('_', separator));
    }

    // cf start equal to cf end: one point, on an axis around it.
    void singleValueIsOnePoint()
    {
        Press press(",");
        const TuningCurve curve = BuiltTuningCurve(CoilRun(press, "100", "100"));
        QCOMPARE(curve.points.size(), std::size_t{1});
        QCOMPARE(curve.points.front().cf, 100.0);
        const CurveAxes axes = AxesOf(curve);
        QVERIFY(axes.cf.from < 100 && axes.cf.to > 100);
        const double frequency = curve.points.front().frequency;
        QVERIFY(axes.frequency.from < frequency && axes.frequency.to > frequency);
    }

    void segmentMeets_data()
    {
        QTest::addColumn<double>("ax");
        QTest::addColumn<double>("ay");
        QTest::addColumn<double>("bx");
        QTest::addColumn<double>("by");
        QTest::addColumn<bool>("meets");
        // The rectangle (10, 10) .. (20, 20).
        QTest::newRow("through, both ends outside") << 0.0 << 15.0 << 30.0 << 15.0 << true;
        QTest::newRow("across a corner") << 8.0 << 14.0 << 14.0 << 8.0 << true;
        QTest::newRow("inside") << 12.0 << 12.0 << 18.0 << 13.0 << true;
        QTest::newRow("a point inside") << 15.0 << 15.0 << 15.0 << 15.0 << true;
        QTest::newRow("past a corner") << 8.0 << 11.0 << 11.0 << 8.0 << false;
        QTest::newRow("stops short") << 0.0 << 15.0 << 9.0 << 15.0 << false;
        QTest::newRow("parallel above") << 0.0 << 9.0 << 30.0 << 9.0 << false;
        QTest::newRow("steep, beside") << 21.0 << 0.0 << 22.0 << 30.0 << false;
    }

    void segmentMeets()
    {
        QFETCH(double, ax);
        QFETCH(double, ay);
        QFETCH(double, bx);
        QFETCH(double, by);
        QFETCH(bool, meets);
        const PlotRect rect{10, 10, 10, 10};
        QCOMPARE(SegmentMeets(rect, {ax, ay}, {bx, by}), meets);
        QCOMPARE(SegmentMeets(rect, {bx, by}, {ax, ay}), meets);
    }
};

VELUNKA_CORE_TEST_MAIN(TestTuningCurve)
#include "test_tuning_curve.moc"
