// SPDX-License-Identifier: GPL-3.0-or-later
// The design file: the format's example read and written byte for byte,
// every text kept exactly, unknown members ignored, every kind of bad file
// refused with its member named, the size limit at its edge, the files on
// disk and the messages to the user.
#include "designfile/design_file.h"
#include "tests/test_main.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velunka;

Q_DECLARE_METATYPE(velunka::DesignFileError::Kind)
Q_DECLARE_METATYPE(velunka::DesignValue)
Q_DECLARE_METATYPE(velunka::DesignFileError::FileType)
Q_DECLARE_METATYPE(velunka::DesignFileError)
Q_DECLARE_METATYPE(velunka::MeasurementRecord)

namespace {

using Kind = DesignFileError::Kind;

// The format's example: a 15-turn coil of 0.5 mm wire on a 10 mm former.
const QByteArray Example = R"json({
  "format": "velunka-design",
  "version": 1,
  "coilMode": "TurnsGiven",
  "texts": { "Text1(0)": "15", "Text1(1)": "0,5", "Text1(2)": "10", "Text1(3)": "1,87",
             "Text1(4)": "47", "Text1(5)": "0,75", "Text1(6)": "100", "Text1(7)": "400",
             "Text1(8)": " ", "Text1(9)": " ", "Text1(10)": " ", "Text2(1)": "100",
             "Text2(2)": "400", "Text3": "5,82", "Text4": "11,64" },
  "checks": { "Check1": 0, "Check2": 0, "Check3": 0, "Check9": 0 },
  "option": 1,
  "text1_5_foreColor": "&H00C00000&"
}
)json";

DesignState exampleDesign()
{
    DesignState design;
    const char* texts[] = {"15", "0,5", "10", "1,87", "47", "0,75", "100", "400",
                           " ", " ", " ", "100", "400", "5,82", "11,64"};
    for (const TextBox box : TextBoxes)
        design.text(box) = texts[box.ordinal()];
    return design;
}

// The example with a tank's two resonances measured, as version 2.
const QByteArray MeasuredExample = QByteArray(Example).replace("\"version\": 1", "\"version\": 2")
                                       .replace("\"&H00C00000&\"\n}", R"json("&H00C00000&",
  "measurement": {
    "way": "tank",
    "values": { "C_a_pF": 100.25,
                "C_b_pF": 400,
                "f_a_MHz": 11.2,
                "f_b_MHz": 5.75 },
    "results": { "C_stray_pF": 4.125,
                 "L_eff_uH": 1.93,
                 "band_covered": false }
  }
})json");

MeasurementRecord tankRecord()
{
    MeasurementRecord record;
    record.way = "tank";
    record.values = {{"f_a_MHz", 11.2}, {"f_b_MHz", 5.75}, {"C_a_pF", 100.25}, {"C_b_pF", 400}};
    record.results = {{"L_eff_uH", 1.93}, {"C_stray_pF", 4.125}, {"band_covered", false}};
    return record;
}

DesignState measuredDesign()
{
    DesignState design = exampleDesign();
    design.measurement = tankRecord();
    return design;
}

// The measured example with one piece replaced; the piece must be in it.
QByteArray measuredWith(const char* piece, const char* replacement)
{
    QByteArray bytes = MeasuredExample;
    if (!bytes.contains(piece))
        qFatal("the measured example holds no %s", piece);
    return bytes.replace(piece, replacement);
}

// The example with one piece replaced; the piece must be in it.
QByteArray exampleWith(const char* piece, const char* replacement)
{
    QByteArray bytes = Example;
    if (!bytes.contains(piece))
        qFatal("the example holds no %s", piece);
    return bytes.replace(piece, replacement);
}

DesignState parsed(const QByteArray& bytes)
{
    const DesignRead read = ParseDesign(bytes);
    if (const auto* error = std::get_if<DesignFileError>(&read))
        qFatal("no design: %s", qPrintable(DesignFileErrorText(*error, QStringLiteral("bytes"))));
    return std::get<DesignState>(read);
}

// The design whose file is exactly `size` bytes: Text1(0) is filled up.
DesignState designOfFileSize(qsizetype size)
{
    DesignState design = exampleDesign();
    design.text(Text1(0)).clear();
    const qsizetype rest = size - DesignJson(design).size();
    design.text(Text1(0)) = std::string(static_cast<std::size_t>(rest), '9');
    return design;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList entriesOf(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A socket's name in the folder, left bound once the socket is closed.
bool makeSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

}  // namespace

class TestDesignFile : public QObject {
    Q_OBJECT
private slots:
    void exampleReadAndWritten();
    void designKeptExactly_data();
    void designKeptExactly();
    void unknownMembersAndOtherLayoutsAreRead_data();
    void unknownMembersAndOtherLayoutsAreRead();
    void badBytesAreRefused_data();
    void badBytesAreRefused();
    void measurementReadAndWritten();
    void measurementKeptExactly_data();
    void measurementKeptExactly();
    void sizeLimitAtItsEdge();
    void savedFileOpensAgain();
    void replacedFileKeepsItsModeAndLink();
    void unreadableFiles_data();
    void unreadableFiles();
    void unwritablePaths_data();
    void unwritablePaths();
    void tooLargeDesignTouchesNothing();
    void suffix_data();
    void suffix();
    void savePath_data();
    void savePath();
    void fileMessages_data();
    void fileMessages();
    void messages_data();
    void messages();
};

// The file a person reads is the format's example, layout included.
void TestDesignFile::exampleReadAndWritten()
{
    QVERIFY(parsed(Example) == exampleDesign());
    QCOMPARE(DesignJson(exampleDesign()), Example);
}

void TestDesignFile::designKeptExactly_data()
{
    QTest::addColumn<DesignState>("design");
    DesignState blanks = exampleDesign();
    blanks.text(Text1(0)) = "  ";
    blanks.text(Text1(3)) = {};
    blanks.text(Text3) = " 1,5\t";
    QTest::newRow("blanks, an empty text, a tab") << blanks;

    DesignState escapes = exampleDesign();
    escapes.text(Text1(2)) = "\"10\" \\ / mm";
    escapes.text(Text1(6)) = "1\n2\r3\b4\f5\x01" "6\x1F" "7\x7F";
    escapes.text(Text1(7)) = std::string("nul\0inside", 10);
    QTest::newRow("quotes, backslash, control characters, NUL") << escapes;

    DesignState unicode = exampleDesign();
    unicode.text(Text1(0)) = "1,87 µH ő ű";
    unicode.text(Text1(1)) = "\u2028\u2029\uFEFF";
    unicode.text(Text1(2)) = "\U0001F4FB";
    QTest::newRow("letters beyond ASCII, line separators, a radio") << unicode;

    DesignState long10k = exampleDesign();
    long10k.text(Text1(0)) = std::string(10000, '1');
    QTest::newRow("a pasted 10,000-digit text") << long10k;

    DesignState everyOther = exampleDesign();
    everyOther.coilMode = InductanceGiven;
    everyOther.checks = {true, true, true, true};
    everyOther.option = 5;
    everyOther.text15ForeColour = Purple;
    QTest::newRow("inductance given, every check box, 10 m band, purple") << everyOther;

    DesignState systemColour = exampleDesign();
    systemColour.checks = {false, true, false, true};
    systemColour.option = 3;
    systemColour.text15ForeColour = ButtonTextColour;
    QTest::newRow("some check boxes, a system colour") << systemColour;

    DesignState dark = exampleDesign();
    dark.text15ForeColour = DarkRed;
    QTest::newRow("dark red") << dark;
}

void TestDesignFile::designKeptExactly()
{
    QFETCH(DesignState, design);
    const QByteArray json = DesignJson(design);
    QVERIFY(parsed(json) == design);
    // Valid UTF-8 throughout, and letters beyond ASCII as they are, not escaped.
    QCOMPARE(QString::fromUtf8(json).toUtf8(), json);
    for (const TextBox box : TextBoxes) {
        const std::string& text = design.text(box);
        if (text.find_first_of("\"\\") == std::string::npos
            && std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; })
            && text.find("\u2028") == std::string::npos && text.find("\u2029") == std::string::npos)
            QVERIFY2(json.contains(QByteArray::fromStdString(text)), box.name().c_str());
    }
}

void TestDesignFile::unknownMembersAndOtherLayoutsAreRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("unknown member at the top")
        << exampleWith("\"option\": 1,", "\"option\": 1, \"author\": {\"call\": [\"HA5XX\"]}, \"tuning\": null,");
    QTest::newRow("unknown text box") << exampleWith("\"Text4\": \"11,64\"", "\"Text4\": \"11,64\", \"Text9\": 5");
    QTest::newRow("unknown check box") << exampleWith("\"Check9\": 0", "\"Check9\": 0, \"Check4\": \"x\"");
    QTest::newRow("members in another order")
        << exampleWith("  \"format\": \"velunka-design\",\n", "").replace("\"option\": 1,",
                                                                          "\"option\": 1, \"format\": \"velunka-design\",");
    QTest::newRow("numbers written as 1.0 and 0e0")
        << exampleWith("\"version\": 1", "\"version\": 1.0").replace("\"Check3\": 0", "\"Check3\": 0e0");
    QTest::newRow("Windows line ends") << QByteArray(Example).replace("\n", "\r\n");
    QTest::newRow("no blanks at all") << QJsonDocument::fromJson(Example).toJson(QJsonDocument::Compact);
    QTest::newRow("escaped letters") << exampleWith("\"0,5\"", "\"\\u0030,\\u0035\"");
}

void TestDesignFile::unknownMembersAndOtherLayoutsAreRead()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(parsed(bytes) == exampleDesign());
}

void TestDesignFile::badBytesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("member");  // for a member's error
    QTest::addColumn<DesignValue>("expected");  // for a wrong member
    const auto row = [](const char* name, const QByteArray& bytes, Kind kind, const char* member = "",
                        DesignValue expected = DesignValue::Text) {
        QTest::newRow(name) << bytes << kind << QString::fromUtf8(member) << expected;
    };
    using enum DesignValue;
    row("empty", "", Kind::NotJson);
    row("plain text", "15 menet, 0,5 mm", Kind::NotJson);
    row("cut off", Example.left(Example.size() / 2), Kind::NotJson);
    row("invalid UTF-8", exampleWith("\"0,5\"", "\"0\xC3,5\""), Kind::NotJson);
    row("a trailing comma", exampleWith("\"option\": 1,", "\"option\": 1,,"), Kind::NotJson);
    row("an array", "[1, 2]", Kind::NotDesign);
    row("a string", "\"velunka-design\"", Kind::NotJson);
    row("an empty object", "{}", Kind::NotDesign);
    row("another format", exampleWith("\"velunka-design\"", "\"velunka-settings\""), Kind::NotDesign);
    row("format as a number", exampleWith("\"velunka-design\"", "1"), Kind::NotDesign);
    row("version missing", exampleWith("\"version\": 1,", ""), Kind::MissingMember, "version");
    row("version as text", exampleWith("\"version\": 1", "\"version\": \"1\""), Kind::WrongMember, "version", Version);
    row("version 0", exampleWith("\"version\": 1", "\"version\": 0"), Kind::WrongMember, "version", Version);
    row("version 1.5", exampleWith("\"version\": 1", "\"version\": 1.5"), Kind::WrongMember, "version", Version);
    row("version 1e300", exampleWith("\"version\": 1", "\"version\": 1e300"), Kind::WrongMember, "version", Version);
    row("version 3, other members", R"json({"format": "velunka-design", "version": 3, "design": {}})json", Kind::NewerVersion);
    row("coil mode missing", exampleWith("\"coilMode\": \"TurnsGiven\",", ""), Kind::MissingMember, "coilMode");
    row("coil mode in lower case", exampleWith("TurnsGiven", "turnsgiven"), Kind::WrongMember, "coilMode",
        CoilModeName);
    row("coil mode as a number", exampleWith("\"TurnsGiven\"", "0"), Kind::WrongMember, "coilMode", CoilModeName);
    row("texts missing", R"json({"format": "velunka-design", "version": 1, "coilMode": "TurnsGiven"})json",
        Kind::MissingMember, "texts");
    row("texts as an array", exampleWith("\"texts\": {", "\"texts\": [{").replace("\"11,64\" }", "\"11,64\" }]"),
        Kind::WrongMember, "texts", Object);
    row("a text missing", exampleWith("\"Text1(7)\": \"400\",", ""), Kind::MissingMember, "texts.Text1(7)");
    row("a text as a number", exampleWith("\"Text4\": \"11,64\"", "\"Text4\": 11.64"), Kind::WrongMember,
        "texts.Text4", Text);
    row("a text null", exampleWith("\"Text1(0)\": \"15\"", "\"Text1(0)\": null"), Kind::WrongMember,
        "texts.Text1(0)", Text);
    row("checks missing", exampleWith("  \"checks\": { \"Check1\": 0, \"Check2\": 0, \"Check3\": 0, \"Check9\": 0 },\n",
                                      ""),
        Kind::MissingMember, "checks");
    row("a check missing", exampleWith("\"Check2\": 0, ", ""), Kind::MissingMember, "checks.Check2");
    row("a check of 2", exampleWith("\"Check9\": 0", "\"Check9\": 2"), Kind::WrongMember, "checks.Check9", ZeroOrOne);
    row("a check of true", exampleWith("\"Check1\": 0", "\"Check1\": true"), Kind::WrongMember, "checks.Check1",
        ZeroOrOne);
    row("a check of -1", exampleWith("\"Check3\": 0", "\"Check3\": -1"), Kind::WrongMember, "checks.Check3",
        ZeroOrOne);
    row("option missing", exampleWith("\"option\": 1,", ""), Kind::MissingMember, "option");
    row("option 0", exampleWith("\"option\": 1", "\"option\": 0"), Kind::WrongMember, "option", OptionNumber);
    row("option 6", exampleWith("\"option\": 1", "\"option\": 6"), Kind::WrongMember, "option", OptionNumber);
    row("option 2.5", exampleWith("\"option\": 1", "\"option\": 2.5"), Kind::WrongMember, "option", OptionNumber);
    row("option as text", exampleWith("\"option\": 1", "\"option\": \"1\""), Kind::WrongMember, "option",
        OptionNumber);
    row("colour missing", exampleWith(",\n  \"text1_5_foreColor\": \"&H00C00000&\"", ""), Kind::MissingMember,
        "text1_5_foreColor");
    row("colour by name", exampleWith("&H00C00000&", "blue"), Kind::WrongMember, "text1_5_foreColor", Colour);
    row("colour in lower case", exampleWith("&H00C00000&", "&H00c00000&"), Kind::WrongMember, "text1_5_foreColor",
        Colour);
    row("colour as a number", exampleWith("\"&H00C00000&\"", "12582912"), Kind::WrongMember, "text1_5_foreColor",
        Colour);
    row("measurement as an array", measuredWith("\"measurement\": {", "\"measurement\": [{").replace("  }\n}", "  }]\n}"),
        Kind::WrongMember, "measurement", Object);
    row("measurement way unknown", measuredWith("\"tank\"", "\"dip\""), Kind::WrongMember, "measurement.way",
        MeasurementWay);
    row("measurement way missing", measuredWith("\"way\": \"tank\",", ""), Kind::MissingMember, "measurement.way");
    row("measured value as text", measuredWith("11.2", "\"11,2\""), Kind::WrongMember, "measurement.values.f_a_MHz",
        Number);
    row("measured value true", measuredWith("5.75", "true"), Kind::WrongMember, "measurement.values.f_b_MHz", Number);
    row("measured values missing", measuredWith("\"values\"", "\"entries\""), Kind::MissingMember,
        "measurement.values");
    row("result as text", measuredWith("1.93", "\"1.93\""), Kind::WrongMember, "measurement.results.L_eff_uH",
        NumberOrFlag);
    row("result null", measuredWith("false", "null"), Kind::WrongMember, "measurement.results.band_covered",
        NumberOrFlag);
    row("sweep without its file", measuredWith("\"tank\"", "\"sweep-coil\""), Kind::MissingMember,
        "measurement.sweepFile");
    row("first problem named", exampleWith("\"Text1(0)\": \"15\"", "\"Text1(0)\": 15").replace("\"option\": 1", "\"option\": 9"),
        Kind::WrongMember, "texts.Text1(0)", Text);
}

void TestDesignFile::badBytesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Kind, kind);
    QFETCH(QString, member);
    QFETCH(DesignValue, expected);
    const DesignRead read = ParseDesign(bytes);
    const auto* error = std::get_if<DesignFileError>(&read);
    QVERIFY(error);
    QCOMPARE(error->kind, kind);
    QCOMPARE(error->member, member);
    if (kind == Kind::WrongMember)
        QCOMPARE(error->expected, expected);
}

// A design with a measurement is version 2, its layout as the header shows;
// without one, version 1 and the example byte for byte.
void TestDesignFile::measurementReadAndWritten()
{
    QCOMPARE(DesignJson(measuredDesign()), MeasuredExample);
    QVERIFY(parsed(MeasuredExample) == measuredDesign());
    QCOMPARE(DesignJson(parsed(MeasuredExample)), MeasuredExample);
    DesignState forgotten = parsed(MeasuredExample);
    forgotten.measurement.reset();
    QCOMPARE(DesignJson(forgotten), Example);
    // A version 1 file keeps no measurement, whatever it holds.
    QVERIFY(!parsed(QByteArray(MeasuredExample).replace("\"version\": 2", "\"version\": 1")).measurement);
    // A version 2 file may have none.
    QVERIFY(parsed(QByteArray(Example).replace("\"version\": 1", "\"version\": 2")) == exampleDesign());
}

void TestDesignFile::measurementKeptExactly_data()
{
    QTest::addColumn<MeasurementRecord>("record");
    MeasurementRecord sweep;
    sweep.way = "sweep-tank-end";
    sweep.sweepFile = "mérések/tank vége.s1p";
    sweep.values = {{"accuracy_percent", 0.05}, {"C_b_pF", 412.3456789012345}};
    sweep.results = {{"SRF_MHz", 1e-300}, {"Q", 1.7976931348623157e308}, {"fit_residual", 0.1 + 0.2}};
    QTest::newRow("a sweep: its file, extreme numbers, the last bit kept") << sweep;
    MeasurementRecord empty;
    empty.way = "lcr";
    QTest::newRow("an LCR reading without values or results") << empty;
    MeasurementRecord loop;
    loop.way = "sweep-loop";
    QTest::newRow("a loop sweep with an empty file name") << loop;
}

void TestDesignFile::measurementKeptExactly()
{
    QFETCH(MeasurementRecord, record);
    DesignState design = exampleDesign();
    design.measurement = record;
    QVERIFY(parsed(DesignJson(design)) == design);
}

// A file of exactly 1 MB is read and written; one byte more is not.
void TestDesignFile::sizeLimitAtItsEdge()
{
    const DesignState largest = designOfFileSize(MaxDesignFileSize);
    QCOMPARE(DesignJson(largest).size(), MaxDesignFileSize);
    QVERIFY(parsed(DesignJson(largest)) == largest);

    QByteArray padded = Example;
    padded.append(MaxDesignFileSize - Example.size(), ' ');
    QVERIFY(parsed(padded) == exampleDesign());
    padded.append(' ');
    const DesignRead read = ParseDesign(padded);
    QVERIFY(std::holds_alternative<DesignFileError>(read));
    QCOMPARE(std::get<DesignFileError>(read).kind, Kind::FileTooLarge);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!WriteDesignFile(dir.filePath("largest.velunka"), largest));
    QVERIFY(std::get<DesignState>(ReadDesignFile(dir.filePath("largest.velunka"))) == largest);
    const std::optional<DesignFileError> refused =
        WriteDesignFile(dir.filePath("larger.velunka"), designOfFileSize(MaxDesignFileSize + 1));
    QVERIFY(refused);
    QCOMPARE(refused->kind, Kind::DesignTooLarge);
    QVERIFY(!QFile::exists(dir.filePath("larger.velunka")));
}

void TestDesignFile::savedFileOpensAgain()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("terv.velunka");
    QVERIFY(!WriteDesignFile(path, exampleDesign()));
    QCOMPARE(contentOf(path), Example);
    QVERIFY(std::get<DesignState>(ReadDesignFile(path)) == exampleDesign());

    // Saving again replaces the file as a whole.
    DesignState other = exampleDesign();
    other.text(Text1(0)) = "7";
    QVERIFY(!WriteDesignFile(path, other));
    QVERIFY(std::get<DesignState>(ReadDesignFile(path)) == other);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"terv.velunka"});
}

// Saving over a file of the user's keeps what the user set on it: its
// permissions, and a symbolic link pointing to it.
void TestDesignFile::replacedFileKeepsItsModeAndLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("terv.velunka");
    const QString link = dir.filePath("link.velunka");
    QVERIFY(!WriteDesignFile(target, DesignState{}));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::link(target, link));

    QVERIFY(!WriteDesignFile(link, exampleDesign()));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentOf(target), Example);
    const QFile::Permissions notUser = ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    QCOMPARE(QFile::permissions(target) & notUser, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(entriesOf(dir), (QStringList{"link.velunka", "terv.velunka"}));
}

void TestDesignFile::unreadableFiles_data()
{
    using FileType = DesignFileError::FileType;
    QTest::addColumn<QString>("name");  // below a fresh folder, or an absolute path
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<FileType>("fileType");  // for NotRegularFile
    QTest::newRow("missing") << "nincs.velunka" << Kind::CannotRead << FileType::Other;
    QTest::newRow("a folder") << "mappa" << Kind::CannotRead << FileType::Other;
    QTest::newRow("below a regular file") << "fajl.txt/terv.velunka" << Kind::CannotRead << FileType::Other;
    QTest::newRow("larger than 1 MB") << "nagy.velunka" << Kind::FileTooLarge << FileType::Other;
    // Refused at once, before any read: a pipe without a writer would
    // block the open, and a device may have no end. A hang is the test's
    // time limit.
    QTest::newRow("a named pipe") << "cso.velunka" << Kind::NotRegularFile << FileType::Pipe;
    QTest::newRow("a socket") << "socket.velunka" << Kind::NotRegularFile << FileType::Socket;
    QTest::newRow("/dev/null") << "/dev/null" << Kind::NotRegularFile << FileType::Device;
    QTest::newRow("an endless device") << "/dev/zero" << Kind::NotRegularFile << FileType::Device;
}

void TestDesignFile::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(DesignFileError::FileType, fileType);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("mappa"));
    QFile regular(dir.filePath("fajl.txt"));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    QFile large(dir.filePath("nagy.velunka"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.write(Example + QByteArray(MaxDesignFileSize, ' ')) > MaxDesignFileSize);
    large.close();
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("cso.velunka")).constData(), 0600), 0);
    QVERIFY(makeSocket(dir.filePath("socket.velunka")));

    const DesignRead read = ReadDesignFile(QDir(dir.path()).filePath(name));
    const auto* error = std::get_if<DesignFileError>(&read);
    QVERIFY(error);
    QCOMPARE(error->kind, kind);
    if (kind == Kind::CannotRead)
        QVERIFY2(!error->reason.isEmpty(), "the system's reason is missing");
    if (kind == Kind::NotRegularFile)
        QCOMPARE(error->fileType, fileType);
}

// The tests may run as root, for whom no folder is read-only: the paths
// that nobody can write are below a regular file and in a missing folder.
void TestDesignFile::unwritablePaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("below a regular file") << "fajl.txt/terv.velunka";
    QTest::newRow("in a missing folder") << "nincs/terv.velunka";
    QTest::newRow("a folder") << "mappa";  // the rename is refused
}

void TestDesignFile::unwritablePaths()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("mappa"));
    QFile regular(dir.filePath("fajl.txt"));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();

    const std::optional<DesignFileError> error = WriteDesignFile(dir.filePath(name), exampleDesign());
    QVERIFY(error);
    QCOMPARE(error->kind, Kind::CannotWrite);
    QVERIFY2(!error->reason.isEmpty(), "the system's reason is missing");
    QCOMPARE(contentOf(dir.filePath("fajl.txt")), QByteArray());
    QVERIFY(QFileInfo(dir.filePath("mappa")).isDir());
    QCOMPARE(entriesOf(dir), (QStringList{"fajl.txt", "mappa"}));
    QVERIFY(QDir(dir.filePath("mappa")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A refused save leaves the good file that was there, and no temporary one.
void TestDesignFile::tooLargeDesignTouchesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("terv.velunka");
    QVERIFY(!WriteDesignFile(path, exampleDesign()));
    DesignState huge = exampleDesign();
    huge.text(Text4) = std::string(static_cast<std::size_t>(MaxDesignFileSize), '5');
    const std::optional<DesignFileError> error = WriteDesignFile(path, huge);
    QVERIFY(error);
    QCOMPARE(error->kind, Kind::DesignTooLarge);
    QCOMPARE(contentOf(path), Example);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"terv.velunka"});
}

void TestDesignFile::suffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no suffix") << "terv" << "terv.velunka";
    QTest::newRow("the suffix") << "terv.velunka" << "terv.velunka";
    QTest::newRow("the suffix in capitals") << "terv.VELUNKA" << "terv.VELUNKA";
    QTest::newRow("the suffix in mixed case") << "terv.Velunka" << "terv.Velunka";
    // Any other suffix stays part of the name, so that the file dialog's filter shows the file.
    QTest::newRow("another suffix") << "terv.txt" << "terv.txt.velunka";
    QTest::newRow("a number with a dot") << "tekercs 3.5" << "tekercs 3.5.velunka";
    QTest::newRow("a final dot") << "terv." << "terv.velunka";
    QTest::newRow("the suffix without its dot") << "tervvelunka" << "tervvelunka.velunka";
    QTest::newRow("a hidden name") << ".velunka" << ".velunka";
    QTest::newRow("a folder with a dot") << "/home/ha5xx/v1.2/80m" << "/home/ha5xx/v1.2/80m.velunka";
    QTest::newRow("blanks in the name") << "80 m-es kör" << "80 m-es kör.velunka";
}

void TestDesignFile::suffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(WithDesignSuffix(typed), saved);
}

void TestDesignFile::savePath_data()
{
    QTest::addColumn<QString>("name");  // below a folder that holds the folders "mappa" and "terv.velunka"
    QTest::addColumn<QString>("saved");  // below it too; none when refused
    QTest::newRow("a plain name") << "terv" << "terv.velunka";
    QTest::newRow("a name in a folder") << "mappa/terv." << "mappa/terv.velunka";
    QTest::newRow("ends in a separator") << "uj/" << "";
    QTest::newRow("a folder's name") << "mappa" << "";
    QTest::newRow("a folder's name with a separator") << "mappa/" << "";
    QTest::newRow("a folder once the suffix is added") << "terv" << "";
    QTest::newRow("the folder itself") << "" << "";
}

void TestDesignFile::savePath()
{
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("mappa"));
    if (QByteArray(QTest::currentDataTag()) == "a folder once the suffix is added")
        QVERIFY(QDir(dir.path()).mkdir("terv.velunka"));
    const std::variant<QString, DesignFileError> path = DesignSavePath(dir.path() + u'/' + name);
    if (saved.isEmpty()) {
        QVERIFY(std::holds_alternative<DesignFileError>(path));
        QCOMPARE(std::get<DesignFileError>(path).kind, Kind::NotFileName);
    } else {
        QVERIFY(std::holds_alternative<QString>(path));
        QCOMPARE(std::get<QString>(path), dir.path() + u'/' + saved);
    }
}

void TestDesignFile::messages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // Cut short after 11 bytes: Qt names the place after them, the message the last one.
    QTest::newRow("not JSON") << QByteArray("{ \"format\" ") << QStringLiteral(
        "A(z) „80m.velunka” fájl nem velunka-terv: nem érvényes JSON (hiba a(z) 11. bájt körül).");
    QTest::newRow("not a design") << QByteArray("{}") << QStringLiteral("A(z) „80m.velunka” fájl nem velunka-terv.");
    QTest::newRow("newer version") << QByteArray(R"json({"format": "velunka-design", "version": 3})json")
                                   << QStringLiteral("A(z) „80m.velunka” fájlt a velunka egy újabb változata mentette "
                                                     "(3. formátumváltozat); ez a változat legfeljebb a(z) "
                                                     "2. formátumváltozatot ismeri.");
    QTest::newRow("missing member") << exampleWith("\"Text1(7)\": \"400\",", "")
                                    << QStringLiteral("A(z) „80m.velunka” fájlból hiányzik a(z) „texts.Text1(7)” tag.");
    QTest::newRow("wrong option") << exampleWith("\"option\": 1", "\"option\": 7")
                                  << QStringLiteral("A(z) „80m.velunka” fájlban a(z) „option” tag értéke hibás: "
                                                    "1 és 5 közötti egész szám kell.");
    QTest::newRow("wrong coil mode") << exampleWith("TurnsGiven", "Turns")
                                     << QStringLiteral("A(z) „80m.velunka” fájlban a(z) „coilMode” tag értéke hibás: "
                                                       "„TurnsGiven” vagy „InductanceGiven” kell.");
    QTest::newRow("wrong colour") << exampleWith("&H00C00000&", "red")
                                  << QStringLiteral("A(z) „80m.velunka” fájlban a(z) „text1_5_foreColor” tag értéke "
                                                    "hibás: szín, például „&H00C00000&” kell.");
    QTest::newRow("too large") << QByteArray(MaxDesignFileSize + 1, ' ')
                               << QStringLiteral("A(z) „80m.velunka” fájl nagyobb 1 MB-nál, ezért nem lehet "
                                                 "velunka-terv.");
}

void TestDesignFile::messages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const DesignRead read = ParseDesign(bytes);
    QVERIFY(std::holds_alternative<DesignFileError>(read));
    QCOMPARE(DesignFileErrorText(std::get<DesignFileError>(read), QStringLiteral("80m.velunka")), message);
}

// The messages of the file itself, naming what it is and the system's reason.
void TestDesignFile::fileMessages_data()
{
    using FileType = DesignFileError::FileType;
    QTest::addColumn<DesignFileError>("error");
    QTest::addColumn<QString>("message");
    const auto error = [](Kind kind, FileType type = FileType::Other, const char* reason = "") {
        DesignFileError made;
        made.kind = kind;
        made.fileType = type;
        made.reason = QString::fromUtf8(reason);
        return made;
    };
    QTest::newRow("a named pipe") << error(Kind::NotRegularFile, FileType::Pipe)
                                  << "A(z) „80m.velunka” nem közönséges fájl, hanem nevesített cső, ezért nem lehet "
                                     "velunka-terv.";
    QTest::newRow("a socket") << error(Kind::NotRegularFile, FileType::Socket)
                              << "A(z) „80m.velunka” nem közönséges fájl, hanem socket, ezért nem lehet velunka-terv.";
    QTest::newRow("a device") << error(Kind::NotRegularFile, FileType::Device)
                              << "A(z) „80m.velunka” nem közönséges fájl, hanem eszköz, ezért nem lehet velunka-terv.";
    QTest::newRow("a folder's name") << error(Kind::NotFileName)
                                     << "A terv nem menthető a(z) „80m.velunka” néven: ez mappát nevez meg, nem fájlt.";
    QTest::newRow("a full disk") << error(Kind::CannotWrite, FileType::Other, "Nincs hely az eszközön")
                                 << "A(z) „80m.velunka” fájl nem írható: Nincs hely az eszközön";
}

void TestDesignFile::fileMessages()
{
    QFETCH(DesignFileError, error);
    QFETCH(QString, message);
    QCOMPARE(DesignFileErrorText(error, QStringLiteral("80m.velunka")), message);
}

VELUNKA_CORE_TEST_MAIN(TestDesignFile)
#include "test_design_file.moc"
