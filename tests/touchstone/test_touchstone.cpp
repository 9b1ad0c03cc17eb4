// SPDX-License-Identifier: GPL-3.0-or-later
// The Touchstone reader: every form of a one-port file that a network
// analyser writes, read back to the sweep it was written from; every refusal
// with its line; reading from disk without blocking; and real files.
#include "measure/measure.h"
#include "tests/measure/sweep_generator.h"
#include "tests/test_main.h"
#include "touchstone/touchstone.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include <cmath>

using namespace velunka;
using velunka::test::TouchstoneStyle;

Q_DECLARE_METATYPE(velunka::TouchstoneErrorKind)
Q_DECLARE_METATYPE(velunka::TouchstoneError)
Q_DECLARE_METATYPE(velunka::Language)

namespace {

// A sweep of a coil across its self-resonance, where S11 goes round the
// whole Smith chart, so that every sign of every part is written.
Sweep knownSweep()
{
    return velunka::test::SweepOf(velunka::test::CoilWithQ(2.2e-6, 3e-12, 80), 3e6, 100e6, 40);
}

Sweep sweepOf(const TouchstoneResult& result)
{
    if (const auto* error = std::get_if<TouchstoneError>(&result))
        qFatal("refused: %s", TouchstoneErrorText(*error, "test.s1p", Language::Hungarian).c_str());
    return std::get<Sweep>(result);
}

// Ten points of a sweep in version 1, in MHz, S, RI.
std::string tenPoints(int first = 1)
{
    std::string text;
    for (int i = first; i < first + 10; ++i)
        text += std::to_string(i) + " 0.5 0.25\n";
    return text;
}

}  // namespace

class TestTouchstone : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatWasWritten_data();
    void readsBackWhatWasWritten();
    void optionLine();
    void layoutOfTheData();
    void version2Keywords();
    void refuses_data();
    void refuses();
    void portsOfName_data();
    void portsOfName();
    void messageNamesFileLineAndReason_data();
    void messageNamesFileLineAndReason();
    void readsRegularFilesOnly();
    void realFiles_data();
    void realFiles();
};

void TestTouchstone::readsBackWhatWasWritten_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QChar>("parameter");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("reference");
    const char* units[] = {"Hz", "kHz", "MHz", "GHz"};
    int row = 0;
    for (const int version : {1, 2})
        for (const char parameter : {'S', 'Z', 'Y'})
            for (const char* format : {"RI", "MA", "DB"}) {
                const char* unit = units[row++ % 4];
                // Z and Y against a reference other than 50 Ω, where the normalisation shows.
                const double reference = parameter == 'S' ? 50 : 75;
                QTest::addRow("v%d %s %c %s", version, unit, parameter, format)
                    << version << QString(unit) << QChar(parameter) << QString(format) << reference;
            }
}

void TestTouchstone::readsBackWhatWasWritten()
{
    QFETCH(int, version);
    QFETCH(QString, unit);
    QFETCH(QChar, parameter);
    QFETCH(QString, format);
    QFETCH(double, reference);
    const Sweep written = knownSweep();
    const std::string unitText = unit.toStdString();
    const std::string formatText = format.toStdString();
    TouchstoneStyle style;
    style.version = version;
    style.unit = unitText;
    style.parameter = parameter.toLatin1();
    style.format = formatText;
    style.reference = reference;
    const Sweep read = sweepOf(ParseTouchstone(velunka::test::TouchstoneText(written, style), 1));
    QCOMPARE(read.reference, reference);
    QCOMPARE(read.frequencies.size(), written.frequencies.size());
    for (std::size_t i = 0; i < read.frequencies.size(); ++i) {
        QVERIFY(std::abs(read.frequencies[i] - written.frequencies[i]) <= 1e-12 * written.frequencies[i]);
        // S11 against the reference of the file: the impedance is what must come back.
        const std::complex<double> z = ImpedanceOfReflection(read.s11[i], read.reference);
        const std::complex<double> known = ImpedanceOfReflection(written.s11[i], written.reference);
        QVERIFY2(std::abs(z - known) <= 1e-9 * std::abs(known),
                 qPrintable(QString("point %1: %2%3j against %4%5j")
                                .arg(i)
                                .arg(z.real())
                                .arg(z.imag(), 0, 'g', 12)
                                .arg(known.real())
                                .arg(known.imag(), 0, 'g', 12)));
    }
}

// Only the first option line counts; what it leaves out is GHz, S, MA, R 50;
// its tokens in any case and order.
void TestTouchstone::optionLine()
{
    const Sweep defaults = sweepOf(ParseTouchstone("#\n" + tenPoints(), 1));
    QCOMPARE(defaults.frequencies.front(), 1e9);
    QCOMPARE(defaults.reference, 50.0);
    QVERIFY(std::abs(defaults.s11.front() - std::polar(0.5, 0.25 * std::numbers::pi / 180)) < 1e-15);

    const Sweep first = sweepOf(ParseTouchstone("# khz ri s r 75\n# GHz S MA R 50\n" + tenPoints(), 1));
    QCOMPARE(first.frequencies.front(), 1e3);
    QCOMPARE(first.reference, 75.0);
    QCOMPARE(first.s11.front(), std::complex<double>(0.5, 0.25));

    const Sweep z = sweepOf(ParseTouchstone("# MHz Z RI R 75\n" + tenPoints(), 1));
    // z = 0.5 + 0.25j normalised: S11 = (z − 1) / (z + 1), whatever R is.
    QVERIFY(std::abs(z.s11.front() - (std::complex<double>(0.5, 0.25) - 1.0) / (std::complex<double>(0.5, 0.25) + 1.0))
            < 1e-15);
}

// Comments after "!", values split over lines or several points on one,
// blanks of every kind, CR LF line ends, a byte order mark.
void TestTouchstone::layoutOfTheData()
{
    const std::string text = "\xEF\xBB\xBF! a sweep\r\n  # MHz S RI R 50 ! the options\r\n"
                             "1 0.5\t0.25 2 0.5 0.25\r\n3\r\n0.5 0.25 ! a comment\r\n"
                             "4 0.5 0.25\n5 0.5 0.25 6 0.5 0.25 7 0.5 0.25\n\n! end of a line\n"
                             "8 +0.5 0.25\n9 0.5E0 25e-2\n10 .5 0.25\n";
    const Sweep sweep = sweepOf(ParseTouchstone(text, 1));
    QCOMPARE(sweep.frequencies.size(), std::size_t(10));
    for (std::size_t i = 0; i < 10; ++i) {
        QCOMPARE(sweep.frequencies[i], (static_cast<double>(i) + 1) * 1e6);
        QCOMPARE(sweep.s11[i], std::complex<double>(0.5, 0.25));
    }
}

// [Reference] overrides the option line's R; Z in ohms; what follows [End]
// and an information block are not read.
void TestTouchstone::version2Keywords()
{
    std::string data;
    for (int i = 1; i <= 10; ++i)
        data += std::to_string(i) + " 75 0\n";
    const std::string text = "! version 2\n[Version] 2.1\n# MHz Z RI R 50\n[Number of Ports] 1\n"
                             "[Begin Information]\nanything at all\n[End Information]\n"
                             "[Reference]\n75\n[Number of Frequencies] 10\n[Network Data]\n"
                             + data + "[End]\nnot read at all\n";
    const Sweep sweep = sweepOf(ParseTouchstone(text, 0));
    QCOMPARE(sweep.reference, 75.0);
    QCOMPARE(sweep.frequencies.size(), std::size_t(10));
    QVERIFY(std::abs(sweep.s11.front()) < 1e-15);
}

void TestTouchstone::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ports");
    QTest::addColumn<TouchstoneErrorKind>("kind");
    QTest::addColumn<int>("line");
    using K = TouchstoneErrorKind;
    const std::string v1 = "# MHz S RI R 50\n";
    const auto bytes = [](const std::string& text) { return QByteArray::fromStdString(text); };
    const std::string v2 = "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 10\n";

    QTest::newRow("text") << bytes("Hello, world\n") << 1 << K::NotTouchstone << 1;
    QTest::newRow("a design file") << bytes("{\n  \"version\": 1\n}\n") << 1 << K::NotTouchstone << 1;
    QTest::newRow("data before the option line") << bytes(tenPoints() + v1) << 1 << K::NotTouchstone << 1;
    QTest::newRow("no option line") << bytes("! only a comment\n") << 1 << K::NotTouchstone << 0;
    QTest::newRow("empty") << QByteArray() << 1 << K::NotTouchstone << 0;
    QTest::newRow("a name of no port count") << bytes(v1 + tenPoints()) << 0 << K::NotTouchstone << 0;
    QTest::newRow("keyword in version 1") << bytes(v1 + "[Number of Ports] 1\n" + tenPoints()) << 1 << K::NotTouchstone << 2;
    QTest::newRow(".s2p") << bytes(v1 + tenPoints()) << 2 << K::TooManyPorts << 0;
    QTest::newRow("[Number of Ports] 2") << bytes("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n") << 1
                                         << K::TooManyPorts << 3;
    QTest::newRow("G parameters") << bytes("# MHz G RI R 50\n" + tenPoints()) << 1 << K::UnsupportedParameter << 1;
    QTest::newRow("H parameters") << bytes("! h\n# MHz h RI R 50\n" + tenPoints()) << 1 << K::UnsupportedParameter
                                  << 2;
    QTest::newRow("unknown option") << bytes("# MHz S RI X 50\n" + tenPoints()) << 1 << K::BadOption << 1;
    QTest::newRow("R without a value") << bytes("# MHz S RI R\n" + tenPoints()) << 1 << K::BadOption << 1;
    QTest::newRow("R of 0") << bytes("# MHz S RI R 0\n" + tenPoints()) << 1 << K::BadOption << 1;
    QTest::newRow("no number") << bytes(v1 + tenPoints() + "11 0,5 0.25\n") << 1 << K::BadValue << 12;
    QTest::newRow("nan") << bytes(v1 + "1 nan 0\n" + tenPoints(2)) << 1 << K::BadValue << 2;
    QTest::newRow("inf") << bytes(v1 + tenPoints() + "11 0.5 inf\n") << 1 << K::BadValue << 12;
    QTest::newRow("too large a number") << bytes(v1 + "1 1e400 0\n" + tenPoints(2)) << 1 << K::BadValue << 2;
    QTest::newRow("negative frequency") << bytes(v1 + "-1 0.5 0\n" + tenPoints()) << 1 << K::BadValue << 2;
    QTest::newRow("open circuit in Z") << bytes("# MHz Z RI R 50\n1 -1 0\n" + tenPoints(2)) << 1 << K::BadValue << 2;
    QTest::newRow("half a point") << bytes(v1 + tenPoints() + "11 0.5\n") << 1 << K::IncompleteData << 12;
    QTest::newRow("9 points") << bytes(v1 + tenPoints().substr(tenPoints().find('\n') + 1)) << 1 << K::TooFewPoints
                              << 0;
    QTest::newRow("a frequency twice") << bytes(v1 + tenPoints() + "10 0.5 0.25\n") << 1 << K::NotIncreasing << 12;
    QTest::newRow("frequencies falling") << bytes(v1 + "5 0 0\n" + tenPoints()) << 1 << K::NotIncreasing << 3;
    std::string many = v1;
    for (int i = 1; i <= 100'001; ++i)
        many += std::to_string(i) + " 0 0\n";
    QTest::newRow("100001 points") << bytes(many) << 1 << K::TooManyPoints << 100'002;
    QTest::newRow("over 16 MB") << QByteArray(static_cast<qsizetype>(MaxTouchstoneBytes) + 1, ' ') << 1 << K::TooLarge << 0;
    QTest::newRow("[Number of Frequencies] against the data")
        << bytes(v2 + "[Network Data]\n" + tenPoints() + "11 0 0\n") << 1 << K::CountMismatch << 4;
    QTest::newRow("[Version] 3.0") << bytes("[Version] 3.0\n") << 0 << K::BadKeyword << 1;
    QTest::newRow("no [Number of Frequencies]")
        << bytes("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n" + tenPoints()) << 0
        << K::BadKeyword << 0;
    QTest::newRow("[Network Data] before the ports")
        << bytes("[Version] 2.0\n# MHz S RI R 50\n[Network Data]\n" + tenPoints()) << 0 << K::BadKeyword << 3;
    QTest::newRow("unknown keyword") << bytes(v2 + "[Colour] red\n") << 0 << K::BadKeyword << 5;
    QTest::newRow("data outside [Network Data]") << bytes(v2 + tenPoints()) << 0 << K::NotTouchstone << 5;
}

void TestTouchstone::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, ports);
    QFETCH(TouchstoneErrorKind, kind);
    QFETCH(int, line);
    const TouchstoneResult result = ParseTouchstone(std::string_view(bytes.constData(), bytes.size()), ports);
    QVERIFY(std::holds_alternative<TouchstoneError>(result));
    const TouchstoneError& error = std::get<TouchstoneError>(result);
    QCOMPARE(error.kind, kind);
    QCOMPARE(error.line, line);
    for (const Language language : Languages)
        QVERIFY(!TouchstoneErrorText(error, "x.s1p", language).empty());
}

void TestTouchstone::portsOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ports");
    QTest::newRow("s1p") << "coil.s1p" << 1;
    QTest::newRow("upper case") << "COIL.S1P" << 1;
    QTest::newRow("s2p") << "filter.s2p" << 2;
    QTest::newRow("s12p") << "switch.s12p" << 12;
    QTest::newRow("ts") << "coil.ts" << 0;
    QTest::newRow("no extension") << "s1p" << 0;
    QTest::newRow("sp") << "coil.sp" << 0;
    QTest::newRow("s0p") << "coil.s0p" << 0;
    QTest::newRow("letters") << "coil.sxp" << 0;
}

void TestTouchstone::portsOfName()
{
    QFETCH(QString, name);
    QFETCH(int, ports);
    QCOMPARE(TouchstonePortsOfName(name.toStdString()), ports);
}

void TestTouchstone::messageNamesFileLineAndReason_data()
{
    QTest::addColumn<TouchstoneError>("error");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    using K = TouchstoneErrorKind;
    const Language hu = Language::Hungarian, en = Language::English;
    const TouchstoneError badValue{K::BadValue, 12, "0,5"};
    const TouchstoneError tooFew{K::TooFewPoints, 0, {}, 9};
    const TouchstoneError mismatch{K::CountMismatch, 0, "11", 12};
    QTest::newRow("a line") << badValue << hu
                            << "A(z) „tekercs.s1p” fájl 12. sora: „0,5” nem szám, vagy nem véges.";
    QTest::newRow("the whole file") << tooFew << hu
                                    << "A(z) „tekercs.s1p” fájl: csak 9 mérési pontot tartalmaz; legalább 10 kell.";
    QTest::newRow("two counts")
        << mismatch << hu
        << "A(z) „tekercs.s1p” fájl: a [Number of Frequencies] 11 pontot ír, de 12 mérési pont áll a fájlban.";
    QTest::newRow("a line, in English") << badValue << en
                                        << "File “tekercs.s1p”, line 12: “0,5” is not a finite number.";
    QTest::newRow("the whole file, in English")
        << tooFew << en << "File “tekercs.s1p”: holds only 9 measured points; at least 10 are needed.";
    QTest::newRow("two counts, in English")
        << mismatch << en
        << "File “tekercs.s1p”: [Number of Frequencies] gives 11 points, but the file holds 12 measured points.";
}

void TestTouchstone::messageNamesFileLineAndReason()
{
    QFETCH(TouchstoneError, error);
    QFETCH(Language, language);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(TouchstoneErrorText(error, "tekercs.s1p", language)), text);
}

// A folder, a FIFO without a writer (which would block a plain open) and a
// device are refused at once; a file over 16 MB is read only up to its cap.
void TestTouchstone::readsRegularFilesOnly()
{
    QTemporaryDir dir;
    const QByteArray good = QByteArray::fromStdString("# MHz S RI R 50\n" + tenPoints());
    QFile file(dir.filePath("coil.s1p"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(good);
    file.close();
    QVERIFY(std::holds_alternative<Sweep>(ReadTouchstoneFile(file.fileName().toStdString())));

    const auto kindOf = [](const std::string& path) {
        const TouchstoneResult result = ReadTouchstoneFile(path);
        return std::holds_alternative<TouchstoneError>(result) ? std::get<TouchstoneError>(result).kind
                                                               : TouchstoneErrorKind::NotTouchstone;
    };
    QCOMPARE(kindOf(dir.filePath("missing.s1p").toStdString()), TouchstoneErrorKind::CannotOpen);
    QCOMPARE(kindOf(dir.path().toStdString()), TouchstoneErrorKind::NotRegularFile);
    const std::string fifo = dir.filePath("fifo.s1p").toStdString();
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    QCOMPARE(kindOf(fifo), TouchstoneErrorKind::NotRegularFile);
    QCOMPARE(kindOf("/dev/zero"), TouchstoneErrorKind::NotRegularFile);

    QFile large(dir.filePath("large.s1p"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize(static_cast<qint64>(MaxTouchstoneBytes) + 4096));
    large.close();
    QCOMPARE(kindOf(large.fileName().toStdString()), TouchstoneErrorKind::TooLarge);
}

void TestTouchstone::realFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<bool>("coil");       // whether it is a coil that the fit finds
    QTest::addColumn<bool>("resonance");  // whether |S11| dips in it
    // A wire, whose reactance falls as the frequency rises: no coil with a
    // capacitance across, and |S11| is flat but for the analyser's noise.
    QTest::newRow("wire") << "wire-200-300.s1p" << 101 << 200e6 << 300e6 << false << false;
}

void TestTouchstone::realFiles()
{
    QFETCH(QString, name);
    QFETCH(int, points);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(bool, coil);
    QFETCH(bool, resonance);
    const std::string path = QDir(QStringLiteral(VELUNKA_REAL_SWEEPS)).filePath(name).toStdString();
    const Sweep sweep = sweepOf(ReadTouchstoneFile(path));
    QCOMPARE(sweep.frequencies.size(), std::size_t(points));
    QCOMPARE(sweep.frequencies.front(), first);
    QCOMPARE(sweep.frequencies.back(), last);
    QCOMPARE(sweep.reference, 50.0);
    // A passive one-port reflects no more than it receives, give or take
    // the analyser's calibration.
    for (const std::complex<double> s11 : sweep.s11)
        QVERIFY(std::abs(s11) < 1.02);
    const MeasureOutcome fitted = MeasureSweep(sweep, MeasureWay::SweepCoil, MeasureContext{});
    QCOMPARE(std::holds_alternative<Measurement>(fitted), coil);
    const MeasureOutcome dip = MeasureSweep(sweep, MeasureWay::SweepLoop, MeasureContext{});
    QCOMPARE(std::holds_alternative<Measurement>(dip), resonance);
}

VELUNKA_CORE_TEST_MAIN(TestTouchstone)
#include "test_touchstone.moc"
