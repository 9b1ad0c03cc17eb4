// SPDX-License-Identifier: GPL-3.0-or-later
// The design file's JSON: its reader, which checks every member it knows
// in the order of the format, and its writer.
#include "designfile/design_file.h"

#include "measure/measure.h"
#include "model/colour_text.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace velunka {

namespace {

bool isSweep(const MeasurementRecord& record)
{
    const std::optional<MeasureWay> way = MeasureWayOfId(record.way);
    return way && IsSweep(*way);
}

constexpr QLatin1StringView FormatMember("format");
constexpr QLatin1StringView FormatName("velunka-design");
constexpr QLatin1StringView VersionMember("version");
constexpr QLatin1StringView CoilModeMember("coilMode");
constexpr QLatin1StringView TextsMember("texts");
constexpr QLatin1StringView ChecksMember("checks");
constexpr QLatin1StringView OptionMember("option");
constexpr QLatin1StringView ColourMember("text1_5_foreColor");
constexpr QLatin1StringView MeasurementMember("measurement");
constexpr QLatin1StringView WayMember("way");
constexpr QLatin1StringView ValuesMember("values");
constexpr QLatin1StringView SweepFileMember("sweepFile");
constexpr QLatin1StringView ResultsMember("results");
constexpr QLatin1StringView TurnsGivenName("TurnsGiven");
constexpr QLatin1StringView InductanceGivenName("InductanceGiven");

// The largest integer that a JSON number holds exactly as a double.
constexpr double LargestExactInteger = 9007199254740992.0;  // 2^53

QString nameOf(Control control)
{
    return QString::fromStdString(control.name());
}

std::optional<qint64> integerOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || std::fabs(number) > LargestExactInteger)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// Reads the members of one JSON object; the first problem stays.
class MemberReader {
public:
    MemberReader(const QJsonObject& object, QString path) : object_(object), path_(std::move(path)) {}

    const std::optional<DesignFileError>& error() const { return error_; }

    // The member's value, or nothing when it is missing (an error then).
    std::optional<QJsonValue> member(QLatin1StringView name) { return member(QString(name)); }
    std::optional<QJsonValue> member(const QString& name)
    {
        if (error_)
            return std::nullopt;
        const auto found = object_.constFind(name);
        if (found == object_.constEnd()) {
            fail(DesignFileError::Kind::MissingMember, name, DesignValue::Text);
            return std::nullopt;
        }
        return *found;
    }

    void wrong(const QString& name, DesignValue expected) { fail(DesignFileError::Kind::WrongMember, name, expected); }

    bool has(QLatin1StringView name) const { return object_.contains(name); }

    std::optional<QJsonObject> object(QLatin1StringView name)
    {
        const std::optional<QJsonValue> value = member(name);
        if (value && !value->isObject())
            wrong(name, DesignValue::Object);
        return value && value->isObject() ? std::optional(value->toObject()) : std::nullopt;
    }

    std::optional<qint64> integerIn(const QString& name, DesignValue expected, qint64 lowest, qint64 highest)
    {
        const std::optional<QJsonValue> value = member(name);
        if (!value)
            return std::nullopt;
        const std::optional<qint64> number = integerOf(*value);
        if (!number || *number < lowest || *number > highest) {
            wrong(name, expected);
            return std::nullopt;
        }
        return number;
    }

    std::optional<QString> string(const QString& name, DesignValue expected)
    {
        const std::optional<QJsonValue> value = member(name);
        if (value && !value->isString())
            wrong(name, expected);
        return value && value->isString() ? std::optional(value->toString()) : std::nullopt;
    }

    // Every member of the object, each a finite number or, where flags
    // are allowed, true or false.
    template <typename Value>
    std::map<std::string, Value> numbers(bool flags)
    {
        std::map<std::string, Value> read;
        for (auto member = object_.constBegin(); member != object_.constEnd() && !error_; ++member) {
            const QJsonValue value = member.value();
            if (value.isDouble() && std::isfinite(value.toDouble()))
                read.emplace(member.key().toStdString(), value.toDouble());
            else if (flags && value.isBool())
                read.emplace(member.key().toStdString(), Value(value.toBool()));
            else
                wrong(member.key(), flags ? DesignValue::NumberOrFlag : DesignValue::Number);
        }
        return read;
    }

    // The first problem of the reader of a nested object, which names its
    // members from the outside in: "texts.Text1(3)".
    void takeErrorOf(const MemberReader& inner)
    {
        if (!error_ && inner.error_)
            error_ = inner.error_;
    }

private:
    QString pathOf(const QString& name) const { return path_.isEmpty() ? name : path_ + u'.' + name; }

    void fail(DesignFileError::Kind kind, const QString& name, DesignValue expected)
    {
        if (error_)
            return;
        DesignFileError error;
        error.kind = kind;
        error.member = pathOf(name);
        error.expected = expected;
        error_ = error;
    }

    const QJsonObject& object_;
    QString path_;
    std::optional<DesignFileError> error_;
};

DesignFileError errorOf(DesignFileError::Kind kind)
{
    DesignFileError error;
    error.kind = kind;
    return error;
}

void readCoilMode(MemberReader& reader, DesignState& design)
{
    const std::optional<QString> name = reader.string(CoilModeMember, DesignValue::CoilModeName);
    if (name == TurnsGivenName)
        design.coilMode = TurnsGiven;
    else if (name == InductanceGivenName)
        design.coilMode = InductanceGiven;
    else if (name)
        reader.wrong(CoilModeMember, DesignValue::CoilModeName);
}

void readTexts(MemberReader& reader, DesignState& design)
{
    const std::optional<QJsonObject> texts = reader.object(TextsMember);
    if (!texts)
        return;
    MemberReader inner(*texts, TextsMember);
    for (const TextBox box : TextBoxes) {
        if (const std::optional<QString> text = inner.string(nameOf(box), DesignValue::Text))
            design.text(box) = text->toStdString();
    }
    reader.takeErrorOf(inner);
}

void readChecks(MemberReader& reader, DesignState& design)
{
    const std::optional<QJsonObject> checks = reader.object(ChecksMember);
    if (!checks)
        return;
    MemberReader inner(*checks, ChecksMember);
    for (const CheckBox box : CheckBoxes) {
        if (const std::optional<qint64> value = inner.integerIn(nameOf(box), DesignValue::ZeroOrOne, 0, 1))
            design.check(box) = *value == 1;
    }
    reader.takeErrorOf(inner);
}

void readColour(MemberReader& reader, DesignState& design)
{
    const std::optional<QString> text = reader.string(ColourMember, DesignValue::Colour);
    if (!text)
        return;
    if (const std::optional<Colour> colour = ColourFromText(text->toStdString()))
        design.text15ForeColour = *colour;
    else
        reader.wrong(ColourMember, DesignValue::Colour);
}

void readMeasurement(MemberReader& reader, DesignState& design)
{
    const std::optional<QJsonObject> object = reader.object(MeasurementMember);
    if (!object)
        return;
    MemberReader inner(*object, MeasurementMember);
    MeasurementRecord record;
    if (const std::optional<QString> way = inner.string(WayMember, DesignValue::MeasurementWay)) {
        record.way = way->toStdString();
        if (!MeasureWayOfId(record.way))
            inner.wrong(WayMember, DesignValue::MeasurementWay);
    }
    if (const std::optional<QJsonObject> values = inner.object(ValuesMember)) {
        MemberReader numbers(*values, QString(MeasurementMember) + u'.' + ValuesMember);
        record.values = numbers.numbers<double>(false);
        inner.takeErrorOf(numbers);
    }
    if (isSweep(record)) {
        if (const std::optional<QString> file = inner.string(SweepFileMember, DesignValue::Text))
            record.sweepFile = file->toStdString();
    }
    if (const std::optional<QJsonObject> results = inner.object(ResultsMember)) {
        MemberReader numbers(*results, QString(MeasurementMember) + u'.' + ResultsMember);
        record.results = numbers.numbers<MeasuredValue>(true);
        inner.takeErrorOf(numbers);
    }
    reader.takeErrorOf(inner);
    design.measurement = std::move(record);
}

// The members after the version, each in the order of the format; a
// measurement only from version 2 on.
DesignRead readDesign(const QJsonObject& root, qint64 version)
{
    MemberReader reader(root, {});
    DesignState design;
    readCoilMode(reader, design);
    readTexts(reader, design);
    readChecks(reader, design);
    if (const std::optional<qint64> option = reader.integerIn(OptionMember, DesignValue::OptionNumber, 1, OptionCount))
        design.option = static_cast<int>(*option);
    readColour(reader, design);
    if (version >= 2 && reader.has(MeasurementMember))
        readMeasurement(reader, design);
    if (reader.error())
        return *reader.error();
    return design;
}

// ---- Writing ----

// A JSON string literal, quotes included, as Qt's JSON writer escapes it.
QByteArray jsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);  // without the array's brackets
}

QByteArray jsonString(const std::string& text)
{
    return jsonString(QString::fromStdString(text));
}

QByteArray memberLine(QLatin1StringView name, const QByteArray& value)
{
    return "  " + jsonString(QString(name)) + ": " + value + ",\n";
}

// "{ "A": 1, "B": 2 }", as many members a line as the format's example shows,
// the next lines aligned under the first member.
QByteArray packedObject(QLatin1StringView name, const std::vector<std::pair<QString, QByteArray>>& members,
                        int perLine)
{
    QByteArray object = "  " + jsonString(QString(name)) + ": { ";
    const QByteArray indent(object.size(), ' ');
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0)
            object += i % static_cast<std::size_t>(perLine) == 0 ? ",\n" + indent : QByteArray(", ");
        object += jsonString(members[i].first) + ": " + members[i].second;
    }
    return object + " },\n";
}

// A finite number as Qt's JSON writer writes it: the shortest text that
// reads back as the same double.
QByteArray jsonNumber(double value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray jsonValue(double value)
{
    return jsonNumber(value);
}

QByteArray jsonValue(const MeasuredValue& value)
{
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return jsonNumber(std::get<double>(value));
}

// JSON holds no infinity and no NaN.
bool isWritable(double value)
{
    return std::isfinite(value);
}

bool isWritable(const MeasuredValue& value)
{
    const double* number = std::get_if<double>(&value);
    return !number || std::isfinite(*number);
}

// One member a line, aligned under the first; values that JSON cannot hold
// are left out.
template <typename Value>
QByteArray numbersObject(QLatin1StringView name, const std::map<std::string, Value>& numbers)
{
    QByteArray object = "    " + jsonString(QString(name)) + ": { ";
    const QByteArray indent(object.size(), ' ');
    bool first = true;
    for (const auto& [key, value] : numbers) {
        if (!isWritable(value))
            continue;
        object += (first ? QByteArray() : ",\n" + indent) + jsonString(key) + ": " + jsonValue(value);
        first = false;
    }
    return object + " }";
}

QByteArray measurementMember(const MeasurementRecord& record)
{
    QByteArray member = "  " + jsonString(QString(MeasurementMember)) + ": {\n";
    member += "    " + jsonString(QString(WayMember)) + ": " + jsonString(record.way) + ",\n";
    member += numbersObject(ValuesMember, record.values) + ",\n";
    if (isSweep(record))
        member += "    " + jsonString(QString(SweepFileMember)) + ": " + jsonString(record.sweepFile) + ",\n";
    member += numbersObject(ResultsMember, record.results) + "\n";
    return member + "  }";
}

}  // namespace

DesignRead ParseDesign(const QByteArray& bytes)
{
    if (bytes.size() > MaxDesignFileSize)
        return errorOf(DesignFileError::Kind::FileTooLarge);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        DesignFileError error = errorOf(DesignFileError::Kind::NotJson);
        // Qt may point just past the end of a text cut short.
        error.offset = std::min<qint64>(parseError.offset, std::max<qint64>(bytes.size() - 1, 0));
        return error;
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(FormatMember) != QJsonValue(FormatName))
        return errorOf(DesignFileError::Kind::NotDesign);
    // The version first: a later format may have other members.
    MemberReader reader(root, {});
    const std::optional<QJsonValue> version = reader.member(VersionMember);
    if (!version)
        return *reader.error();
    const std::optional<qint64> number = integerOf(*version);
    if (!number || *number < 1) {
        reader.wrong(VersionMember, DesignValue::Version);
        return *reader.error();
    }
    if (*number > DesignFileVersion) {
        DesignFileError error = errorOf(DesignFileError::Kind::NewerVersion);
        error.version = *number;
        return error;
    }
    return readDesign(root, *number);
}

QByteArray DesignJson(const DesignState& design)
{
    std::vector<std::pair<QString, QByteArray>> texts;
    for (const TextBox box : TextBoxes)
        texts.emplace_back(nameOf(box), jsonString(design.text(box)));
    std::vector<std::pair<QString, QByteArray>> checks;
    for (const CheckBox box : CheckBoxes)
        checks.emplace_back(nameOf(box), design.check(box) ? "1" : "0");
    const QLatin1StringView mode = design.coilMode == InductanceGiven ? InductanceGivenName : TurnsGivenName;

    QByteArray json = "{\n";
    json += memberLine(FormatMember, jsonString(QString(FormatName)));
    const int version = design.measurement ? DesignFileVersion : PlainDesignFileVersion;
    json += memberLine(VersionMember, QByteArray::number(version));
    json += memberLine(CoilModeMember, jsonString(QString(mode)));
    json += packedObject(TextsMember, texts, 4);
    json += packedObject(ChecksMember, checks, CheckBoxCount);
    json += memberLine(OptionMember, QByteArray::number(design.option));
    json += "  " + jsonString(QString(ColourMember)) + ": "
            + jsonString(ColourText(design.text15ForeColour));
    if (design.measurement)
        json += ",\n" + measurementMember(*design.measurement);
    return json + "\n}\n";
}

}  // namespace velunka
