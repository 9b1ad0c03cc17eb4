// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenario/scenario_script.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <variant>

namespace velunka::scenario {

namespace {

struct KeyName {
    const char* name;
    QKeyCombination keys;
};
constexpr KeyName Keys[] = {
    {"Tab", Qt::Key_Tab},
    {"Backtab", Qt::SHIFT | Qt::Key_Backtab},  // the keyboard gives Shift+Tab as Backtab with Shift held
    {"Return", Qt::Key_Return},
    {"Escape", Qt::Key_Escape},
    {"Space", Qt::Key_Space},
    {"Alt+N", Qt::ALT | Qt::Key_N},
    {"Alt+D", Qt::ALT | Qt::Key_D},
};

// The commands whose one argument is a file name.
struct FileCommand {
    const char* name;
    Action action;
};
constexpr FileCommand FileCommands[] = {
    {"screenshot", Action::Screenshot},
    {"plot", Action::Plot},
    {"save", Action::Save},
    {"open", Action::Open},
    {"print", Action::Print},
    {"partsshot", Action::PartsScreenshot},
    {"measureplot", Action::MeasurePlot},
};

// One line's step, or what is wrong with the line.
using Parsed = std::variant<Step, QString>;

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

Parsed parseControl(Action action, const QString& name, const ControlKindOf& kindOf)
{
    const ControlKind wanted = action == Action::Type ? ControlKind::TextBox : ControlKind::Clickable;
    const ControlKind kind = kindOf(name);
    if (kind == ControlKind::Unknown)
        return QStringLiteral("unknown control %1").arg(quoted(name));
    if (kind != wanted) {
        return action == Action::Type ? QStringLiteral("%1 is not a text box").arg(quoted(name))
                                      : QStringLiteral("%1 cannot be clicked").arg(quoted(name));
    }
    Step step;
    step.action = action;
    step.argument = name;
    return step;
}

// "type NAME TEXT": TEXT is everything after the one blank that follows NAME.
Parsed parseType(const QString& argument, const ControlKindOf& kindOf)
{
    const qsizetype blank = argument.indexOf(QLatin1Char(' '));
    const QString name = blank < 0 ? argument : argument.left(blank);
    if (name.isEmpty())
        return QStringLiteral("type needs the name of a text box");
    Parsed parsed = parseControl(Action::Type, name, kindOf);
    if (Step* step = std::get_if<Step>(&parsed); step && blank >= 0)
        step->text = argument.mid(blank + 1);
    return parsed;
}

Parsed parseKey(const QString& name)
{
    for (const KeyName& key : Keys) {
        if (name == QLatin1String(key.name)) {
            Step step;
            step.action = Action::Key;
            step.keys = key.keys;
            return step;
        }
    }
    return QStringLiteral("unknown key %1 (Tab, Backtab, Return, Escape, Space, Alt+N or Alt+D)").arg(quoted(name));
}

// The blank-separated numbers of a command, each of them ≥ 0; nothing
// when one is no number.
std::optional<std::vector<double>> numbersOf(const QStringList& words)
{
    std::vector<double> numbers;
    for (const QString& word : words) {
        bool ok = false;
        const double value = word.toDouble(&ok);  // always with a decimal point
        if (!ok || !(value >= 0) || !std::isfinite(value))
            return std::nullopt;
        numbers.push_back(value);
    }
    return numbers;
}

// "parts SERIES TOL PARALLEL CTMIN CTMAX [STRAY]"
Parsed parseParts(const QString& argument)
{
    const QString usage = QStringLiteral("parts needs SERIES (pF, E6, E12 or E24) TOL PARALLEL CTMIN CTMAX [STRAY]");
    QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 5 || words.size() > 6)
        return usage;
    if (!PartSeriesNamed(words.front()))
        return QStringLiteral("unknown series %1 (pF, E6, E12 or E24)").arg(quoted(words.front()));
    Step step;
    step.action = Action::Parts;
    step.argument = words.takeFirst();
    const std::optional<std::vector<double>> numbers = numbersOf(words);
    if (!numbers)
        return usage;
    step.numbers = *numbers;
    const double tolerance = step.numbers[0];
    if (tolerance != 0 && tolerance != 1 && tolerance != 2 && tolerance != 5 && tolerance != 10)
        return QStringLiteral("tolerance must be 0, 1, 2, 5 or 10 per cent");
    if (step.numbers[1] != 1 && step.numbers[1] != 2)
        return QStringLiteral("PARALLEL must be 1 or 2");
    return step;
}

// "coils [K]"
Parsed parseCoils(const QString& argument)
{
    Step step;
    step.action = Action::Coils;
    if (argument.isEmpty())
        return step;
    const std::optional<std::vector<double>> k = numbersOf({argument});
    if (!k || !(k->front() > 0))
        return QStringLiteral("coils takes one factor K above 0");
    step.numbers = *k;
    return step;
}

// "writeback proposal N" or "writeback coil N"
Parsed parseWriteBack(const QString& argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString usage = QStringLiteral("writeback needs \"proposal\" or \"coil\" and a row from 1 to 3");
    if (words.size() != 2 || (words[0] != QLatin1String("proposal") && words[0] != QLatin1String("coil")))
        return usage;
    const std::optional<std::vector<double>> row = numbersOf({words[1]});
    if (!row || (row->front() != 1 && row->front() != 2 && row->front() != 3))
        return usage;
    Step step;
    step.action = Action::WriteBack;
    step.argument = words[0];
    step.numbers = *row;
    return step;
}

// The ways of `measure`: how many values each takes after its name.
struct MeasureCommand {
    const char* name;
    qsizetype fewest;
    qsizetype most;
    const char* usage;
};
constexpr MeasureCommand MeasureCommands[] = {
    {"tank", 4, 4, "measure tank FA FB CA CB"},
    {"coil", 2, 4, "measure coil C1 F1 [C2 F2]"},
    {"lcr", 2, 2, "measure lcr L FKHZ"},
    {"sweep", 2, 2, "measure sweep FILE coil|tank-start|tank-end|loop"},
};

// "measure WAY VALUE...": the values go into the window's entries as they
// are, so that the window, not the script, judges them.
Parsed parseMeasure(const QString& argument)
{
    QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString way = words.isEmpty() ? QString() : words.takeFirst();
    for (const MeasureCommand& known : MeasureCommands) {
        if (way != QLatin1String(known.name))
            continue;
        const bool pairs = way == QLatin1String("coil") && words.size() % 2 != 0;
        if (words.size() < known.fewest || words.size() > known.most || pairs)
            return QStringLiteral("usage: %1").arg(QLatin1String(known.usage));
        if (way == QLatin1String("sweep") && !SweepTargetNamed(words[1]))
            return QStringLiteral("usage: %1").arg(QLatin1String(known.usage));
        Step step;
        step.action = Action::Measure;
        step.argument = way;
        step.values = words;
        return step;
    }
    return QStringLiteral("measure needs a way: tank, coil, lcr or sweep");
}

Parsed parseCommand(const QString& line, const ControlKindOf& kindOf)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString command = blank < 0 ? line : line.left(blank);
    const bool hasArgument = blank >= 0;
    const QString argument = hasArgument ? line.mid(blank + 1) : QString();

    if (command == QLatin1String("dump") || command == QLatin1String("focus")) {
        if (hasArgument)
            return QStringLiteral("%1 takes no argument").arg(command);
        Step step;
        step.action = command == QLatin1String("dump") ? Action::Dump : Action::Focus;
        return step;
    }
    if (command == QLatin1String("type"))
        return parseType(argument, kindOf);
    if (command == QLatin1String("click")) {
        if (argument.isEmpty())
            return QStringLiteral("click needs the name of a control");
        return parseControl(Action::Click, argument, kindOf);
    }
    if (command == QLatin1String("key")) {
        if (argument.isEmpty())
            return QStringLiteral("key needs the name of a key");
        return parseKey(argument);
    }
    for (const FileCommand& file : FileCommands) {
        if (command == QLatin1String(file.name)) {
            if (argument.isEmpty())
                return QStringLiteral("%1 needs a file name").arg(command);
            Step step;
            step.action = file.action;
            step.argument = argument;
            return step;
        }
    }
    if (command == QLatin1String("asbuilt") || command == QLatin1String("curve")) {
        if (hasArgument)
            return QStringLiteral("%1 takes no argument").arg(command);
        Step step;
        step.action = command == QLatin1String("asbuilt") ? Action::AsBuilt : Action::Curve;
        return step;
    }
    if (command == QLatin1String("parts"))
        return parseParts(argument);
    if (command == QLatin1String("coils"))
        return parseCoils(argument);
    if (command == QLatin1String("writeback"))
        return parseWriteBack(argument);
    if (command == QLatin1String("measure"))
        return parseMeasure(argument);
    for (const auto& [name, action] :
         {std::pair{"proposals", Action::Proposals}, std::pair{"partsnotes", Action::PartsNotes},
          std::pair{"measured", Action::Measured}, std::pair{"correct", Action::Correct}}) {
        if (command == QLatin1String(name)) {
            if (hasArgument)
                return QStringLiteral("%1 takes no argument").arg(command);
            Step step;
            step.action = action;
            return step;
        }
    }
    if (command == QLatin1String("hint")) {
        if (argument.isEmpty())
            return QStringLiteral("hint needs the name of a control");
        if (kindOf(argument) == ControlKind::Unknown)
            return QStringLiteral("unknown control %1").arg(quoted(argument));
        Step step;
        step.action = Action::Hint;
        step.argument = argument;
        return step;
    }
    return QStringLiteral("unknown command %1").arg(quoted(command));
}

bool isSkipped(const QString& line)
{
    return line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'));
}

}  // namespace

std::optional<PartSeries> PartSeriesNamed(const QString& name)
{
    const std::pair<const char*, PartSeries> series[] = {
        {"pF", PartSeries::WholePf}, {"E6", PartSeries::E6}, {"E12", PartSeries::E12}, {"E24", PartSeries::E24}};
    for (const auto& [seriesName, value] : series) {
        if (name == QLatin1String(seriesName))
            return value;
    }
    return std::nullopt;
}

std::optional<MeasureWay> SweepTargetNamed(const QString& name)
{
    const std::pair<const char*, MeasureWay> targets[] = {{"coil", MeasureWay::SweepCoil},
                                                          {"tank-start", MeasureWay::SweepTankStart},
                                                          {"tank-end", MeasureWay::SweepTankEnd},
                                                          {"loop", MeasureWay::SweepLoop}};
    for (const auto& [targetName, way] : targets) {
        if (name == QLatin1String(targetName))
            return way;
    }
    return std::nullopt;
}

Script parseScript(const QByteArray& scenario, const ControlKindOf& kindOf)
{
    Script script;
    QList<QByteArray> lines = scenario.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the end of the last line, not a line of its own
    int number = 0;
    for (QByteArray& bytes : lines) {
        ++number;
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = QString::fromUtf8(bytes);
        if (isSkipped(line))
            continue;
        Parsed parsed = parseCommand(line, kindOf);
        if (const QString* message = std::get_if<QString>(&parsed)) {
            script.error = ScriptError{number, *message};
            return script;
        }
        Step& step = std::get<Step>(parsed);
        step.line = number;
        script.steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace velunka::scenario
