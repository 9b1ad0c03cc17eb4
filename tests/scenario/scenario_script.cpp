// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenario/scenario_script.h"

#include <QtCore/QList>

#include <algorithm>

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
    {"measureplot", Action::MeasurePlot},
};

// The commands without an argument.
struct BareCommand {
    const char* name;
    Action action;
};
constexpr BareCommand BareCommands[] = {
    {"dump", Action::Dump},
    {"focus", Action::Focus},
    {"asbuilt", Action::AsBuilt},
    {"curve", Action::Curve},
    {"measured", Action::Measured},
    {"correct", Action::Correct},
};

// The ways of `measure`: how many values each takes after its name.
struct MeasureWay {
    const char* name;
    qsizetype fewest;
    qsizetype most;
    const char* usage;
};
constexpr MeasureWay MeasureWays[] = {
    {"tank", 4, 4, "measure tank FA FB CA CB"},
    {"coil", 2, 4, "measure coil C1 F1 [C2 F2]"},
    {"lcr", 2, 2, "measure lcr L FKHZ"},
    {"sweep", 2, 2, "measure sweep FILE coil|tank-start|tank-end|loop"},
};
constexpr const char* SweepTargets[] = {"coil", "tank-start", "tank-end", "loop"};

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

// "measure WAY VALUE...": the values go into the window's entries as they
// are, so that the window, not the script, judges them.
Parsed parseMeasure(const QString& argument)
{
    QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString way = words.isEmpty() ? QString() : words.takeFirst();
    for (const MeasureWay& known : MeasureWays) {
        if (way != QLatin1String(known.name))
            continue;
        const bool pairs = way == QLatin1String("coil") && words.size() % 2 != 0;
        if (words.size() < known.fewest || words.size() > known.most || pairs)
            return QStringLiteral("usage: %1").arg(QLatin1String(known.usage));
        if (way == QLatin1String("sweep")
            && std::ranges::none_of(SweepTargets, [&](const char* target) { return words[1] == QLatin1String(target); }))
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

    for (const BareCommand& bare : BareCommands) {
        if (command == QLatin1String(bare.name)) {
            if (hasArgument)
                return QStringLiteral("%1 takes no argument").arg(command);
            Step step;
            step.action = bare.action;
            return step;
        }
    }
    if (command == QLatin1String("measure"))
        return parseMeasure(argument);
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
