// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning curve's picture as the window, the printed page and the
// scenario driver paint it, with the real fonts: where its labels land at
// the window's size and at the page's, at 1× and 2×, and what it shows of a
// single value.
#include "events/as_built_curve.h"
#include "model/bands.h"
#include "tests/solve_fixture.h"
#include "tests/test_main.h"
#include "ui/tuning_curve_window.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

using namespace velunka;
using velunka::test::Press;

namespace {

// What a press gives: a band-spread design (option 1 to 5) or, with option
// 0, the coil of 15 turns of 0,5 mm on 10 mm; cf as typed.
TuningCurve curveOf(int option, const QString& cfStart, const QString& cfEnd)
{
    Press press(",");
    if (option == 0) {
        press.typeShown(Text1(0), "15");
        press.typeShown(Text1(1), "0,5");
        press.typeShown(Text1(2), "10");
    } else {
        press.form.setCheck(Check9, true);
        press.form.selectOption(option);
    }
    press.type(Text1(6), cfStart);
    press.type(Text1(7), cfEnd);
    return BuiltTuningCurve(OnSolve(press.form, press.window, press.separator));
}

struct Painted {
    QImage image;
    CurveLayout layout;
};

Painted paint(const TuningCurve& curve, QSize grid, int scale, const std::string& separator = ",",
              Language language = Language::Hungarian)
{
    Painted painted{QImage(grid * scale, QImage::Format_RGB32), {}};
    painted.image.setDevicePixelRatio(scale);
    QPainter painter(&painted.image);
    painted.layout = PaintTuningCurve(painter, grid, curve, language, separator);
    return painted;
}

QRectF toQt(const PlotRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

bool isInside(LabelRole role)
{
    return role == LabelRole::F1 || role == LabelRole::F2 || role == LabelRole::Band || role == LabelRole::Sentence;
}

// The curve's dark blue, antialiased onto white or onto the band's shade;
// not the shade itself, the purple of the edges or the black of the texts.
bool isCurveInk(QRgb pixel)
{
    return qBlue(pixel) - qRed(pixel) > 60 && qBlue(pixel) - qGreen(pixel) > 60;
}

// Why the label comes too near the curve: a point of its line, walked in
// steps of a quarter pixel, within the pen's reach of the rectangle; or a
// pixel of its ink inside the rectangle.
QString nearCurve(const Painted& painted, const QRectF& label)
{
    const std::vector<PlotPoint>& line = painted.layout.line;
    const double reach = line.size() == 1 ? PointRadius : CurvePenWidth / 2;
    const QRectF within = label.adjusted(-reach, -reach, reach, reach);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const PlotPoint a = line[i];
        const PlotPoint b = line[std::min(i + 1, line.size() - 1)];
        const int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) * 4) + 1;
        for (int s = 0; s <= steps; ++s) {
            const QPointF point(a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps);
            if (within.contains(point))
                return QStringLiteral("the curve passes (%1, %2)").arg(point.x()).arg(point.y());
        }
    }
    const qreal scale = painted.image.devicePixelRatio();
    const QRect pixels(QRectF(label.topLeft() * scale, label.size() * scale).toAlignedRect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (painted.image.rect().contains(x, y) && isCurveInk(painted.image.pixel(x, y)))
                return QStringLiteral("curve ink at device pixel (%1, %2)").arg(x).arg(y);
        }
    }
    return {};
}

// Why a label meets the frame, a dashed edge, the curve or another label,
// or leaves the picture; nothing when none does.
QString labelFault(const Painted& painted, QSize grid)
{
    const CurveLayout& layout = painted.layout;
    const QRectF frame = toQt(layout.area);
    const QRectF inner = frame.adjusted(1, 1, -1, -1);
    const QRectF outer = frame.adjusted(-1, -1, 1, 1);
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const PlotLabel& label = layout.labels[i];
        const QRectF rect = toQt(label.rect);
        const QString name = QString::fromStdString(label.text);
        if (!QRectF(QPointF(0, 0), grid).contains(rect))
            return name + " leaves the picture";
        if (isInside(label.role) ? !inner.contains(rect) : outer.intersects(rect))
            return name + " meets the frame";
        for (std::size_t j = 0; j < i; ++j) {
            if (toQt(layout.labels[j].rect).intersects(rect))
                return name + " meets " + QString::fromStdString(layout.labels[j].text);
        }
        if (!isInside(label.role))
            continue;
        for (const double y : layout.edgeLines) {
            if (y >= rect.top() - 0.5 && y <= rect.bottom() + 0.5)
                return name + " lies on a dashed edge";
        }
        if (const QString near = nearCurve(painted, rect); !near.isEmpty())
            return name + ": " + near;
    }
    return {};
}

int countOf(const CurveLayout& layout, LabelRole role)
{
    return static_cast<int>(std::ranges::count(layout.labels, role, &PlotLabel::role));
}

// The window's size, and the printed page's, as it is and at full width.
constexpr QSize Grids[] = {{640, 400}, {400, 250}, {640, 250}};
constexpr const char* CfRanges[][2] = {{"10", "250"}, {"5", "100"}, {"12", "365"}, {"20", "500"}};

}  // namespace

Q_DECLARE_METATYPE(velunka::Language)

class TuningCurveTest : public QObject {
    Q_OBJECT
private slots:
    void labelsKeepClear_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("cfStart");
        QTest::addColumn<QString>("cfEnd");
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<int>("scale");
        QTest::addColumn<Language>("language");
        const Language hu = Language::Hungarian;
        for (const QSize grid : Grids) {
            for (const int scale : {1, 2}) {
                for (int option = 1; option <= BandCount; ++option) {
                    for (const auto& [start, end] : CfRanges) {
                        QTest::addRow("%s, cf %s-%s pF, %dx%d at %dx", BandOfOption(option).name.data(), start, end,
                                      grid.width(), grid.height(), scale)
                            << option << QString(start) << QString(end) << grid << scale << hu;
                    }
                }
                QTest::addRow("coil, cf 100-400 pF, %dx%d at %dx", grid.width(), grid.height(), scale)
                    << 0 << "100" << "400" << grid << scale << hu;
                QTest::addRow("coil, a single value, %dx%d at %dx", grid.width(), grid.height(), scale)
                    << 0 << "100" << "100" << grid << scale << hu;
                QTest::addRow("coil, a single value in English, %dx%d at %dx", grid.width(), grid.height(), scale)
                    << 0 << "100" << "100" << grid << scale << Language::English;
            }
        }
    }

    // "f1", "f2", the band's name and the sentence of a single value touch
    // neither the curve, the dashed edges, the frame nor each other, and the
    // ticks' labels and the titles stay off the frame and each other.
    void labelsKeepClear()
    {
        QFETCH(int, option);
        QFETCH(QString, cfStart);
        QFETCH(QString, cfEnd);
        QFETCH(QSize, grid);
        QFETCH(int, scale);
        QFETCH(Language, language);
        const TuningCurve curve = curveOf(option, cfStart, cfEnd);
        const Painted painted = paint(curve, grid, scale, ",", language);
        const bool design = option != 0;
        QCOMPARE(countOf(painted.layout, LabelRole::F1), design ? 1 : 0);
        QCOMPARE(countOf(painted.layout, LabelRole::F2), design ? 1 : 0);
        QCOMPARE(countOf(painted.layout, LabelRole::Band), design ? 1 : 0);
        QCOMPARE(countOf(painted.layout, LabelRole::Sentence), cfStart == cfEnd ? 1 : 0);
        const QString fault = labelFault(painted, grid);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The frequency ticks' labels read their ticks' values, in the window's
    // decimal separator: on the 10 m design's steps of 0,5, "27,5" is not
    // written "28".
    void tickLabelsReadTheirValues_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("comma") << ",";
        QTest::newRow("point") << ".";
    }

    void tickLabelsReadTheirValues()
    {
        QFETCH(QString, separator);
        const Painted painted = paint(curveOf(5, "10", "250"), {640, 400}, 1, separator.toStdString());
        const Axis& axis = painted.layout.axes.frequency;
        QCOMPARE(axis.ticks[1] - axis.ticks[0], 0.5);
        QStringList labels;
        for (const PlotLabel& label : painted.layout.labels) {
            if (label.role == LabelRole::FrequencyTick)
                labels << QString::fromStdString(label.text);
        }
        QCOMPARE(labels.size(), static_cast<qsizetype>(axis.ticks.size()));
        for (qsizetype i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i].count(separator), 1);
            QCOMPARE(QString(labels[i]).replace(separator, ".").toDouble(), axis.ticks[static_cast<std::size_t>(i)]);
        }
    }

    // cf start equal to cf end: the single point is drawn, and the sentence
    // stands inside the frame.
    void singleValueShowsThePoint()
    {
        const TuningCurve curve = curveOf(0, "100", "100");
        const Painted painted = paint(curve, {640, 400}, 1);
        QCOMPARE(painted.layout.line.size(), std::size_t{1});
        const PlotPoint point = painted.layout.line.front();
        QVERIFY(isCurveInk(painted.image.pixel(static_cast<int>(point.x), static_cast<int>(point.y))));
        QVERIFY(toQt(painted.layout.area).contains(QPointF(point.x, point.y)));
        const auto sentence = std::ranges::find(painted.layout.labels, LabelRole::Sentence, &PlotLabel::role);
        QVERIFY(sentence != painted.layout.labels.end());
        QVERIFY2(QString::fromStdString(sentence->text).endsWith("egyetlen frekvencia: 11,55 MHz."),
                 sentence->text.c_str());
    }
};

VELUNKA_GUI_TEST_MAIN(TuningCurveTest)
#include "test_curve_picture.moc"
