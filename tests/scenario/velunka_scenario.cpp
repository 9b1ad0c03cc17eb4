// SPDX-License-Identifier: GPL-3.0-or-later
// velunka-scenario FILE: plays a scenario (FILE, or "-" for standard input)
// against the real window, as the program shows it, with real input events.
// Exit code 0 when the scenario ran to its end or ended the program, 2 on
// an error, which standard error names with its line.
#include "designfile/safe_write.h"
#include "ui/accessible_factory.h"
#include "ui/form1.h"
#include "tests/scenario/scenario_player.h"
#include "tests/scenario/scenario_script.h"
#include "tests/test_main.h"

#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <optional>

using namespace velunka;
using namespace velunka::scenario;

namespace {

constexpr int ErrorExit = 2;

QtMessageHandler previousHandler = nullptr;

// The offscreen platform's notices about what it lacks say nothing about
// the window; everything else Qt says goes to standard error.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!test::isToleratedWarning(message))
        previousHandler(type, context, message);
}

int fail(const QString& message)
{
    std::fprintf(stderr, "velunka-scenario: %s\n", message.toLocal8Bit().constData());
    return ErrorExit;
}

int failAt(const QString& source, const ScriptError& error)
{
    return fail(QStringLiteral("%1, line %2: %3").arg(source).arg(error.line).arg(error.message));
}

std::optional<QByteArray> readScenario(const QString& path, QString& problem)
{
    QFile file(path);
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : file.open(QIODevice::ReadOnly);
    if (!opened) {
        problem = file.errorString();
        return std::nullopt;
    }
    QByteArray scenario = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        problem = file.errorString();
        return std::nullopt;
    }
    return scenario;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return fail(QStringLiteral("usage: velunka-scenario FILE (or - for standard input)"));
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString source = path == QLatin1String("-") ? QStringLiteral("standard input") : path;
    QString problem;
    const std::optional<QByteArray> scenario = readScenario(path, problem);
    if (!scenario)
        return fail(QStringLiteral("cannot read %1: %2").arg(source, problem));

    previousHandler = qInstallMessageHandler(dropPlatformNotices);
    IgnoreFileSizeSignal();
    // Qt gets the driver's name only, as the program hands it its own.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    InstallAccessibleFactory();
    LoadQtTranslations(app);
    Form1 window;
    Player player(window);
    const Script script = parseScript(*scenario, controlKind);
    if (script.error)
        return failAt(source, *script.error);
    if (const std::optional<ScriptError> error = player.play(script.steps))
        return failAt(source, *error);
    return 0;
}
