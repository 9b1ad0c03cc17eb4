// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: Qt, its translations and the window.
#include "ui/form1.h"

#include "designfile/safe_write.h"
#include "ui/accessible_factory.h"
#include "ui/language.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <optional>
#include <string_view>

namespace velunka {

namespace {

constexpr int UsageExit = 2;
constexpr const char* Usage = QT_TRANSLATE_NOOP("Program",
                                                "Használat: velunka [FÁJL]\n"
                                                "Elindítja a velunka számítást; a FÁJL egy mentett terv "
                                                "(.velunka), amelyet induláskor megnyit.\n");

// In the program's language, before Qt's application exists: read from the
// translation itself.
QByteArray usageText()
{
    if (SystemLanguage() == Language::English) {
        QTranslator english;
        if (LoadProgramTranslation(english, Language::English))
            return english.translate("Program", Usage).toLocal8Bit();
    }
    return QByteArray(Usage);
}

// What the command line asks for: a design file to open, or none.
struct CommandLine {
    std::optional<QString> designFile;
};

// Nothing when the command line is not the program's.
std::optional<CommandLine> readCommandLine(int argc, char** argv)
{
    if (argc <= 1)
        return CommandLine{};
    if (argc > 2 || std::string_view(argv[1]).starts_with('-'))
        return std::nullopt;
    return CommandLine{QFile::decodeName(argv[1])};
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void(Form1&)>& shown)
{
    const std::optional<CommandLine> commandLine = readCommandLine(argc, argv);
    if (!commandLine) {
        std::fputs(usageText().constData(), stderr);
        return UsageExit;
    }
    IgnoreFileSizeSignal();
    int qtArgc = 1;
    char fallbackName[] = "velunka";
    char* qtArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
    QApplication app(qtArgc, qtArgv);
    InstallAccessibleFactory();
    LoadQtTranslations(app);
    Form1 window;
    QObject::connect(&window, &Form1::endRequested, &app, &QApplication::quit);
    window.show();
    if (shown)
        shown(window);
    if (commandLine->designFile)
        window.openDesign(*commandLine->designFile);
    return QApplication::exec();
}

void LoadQtTranslations(QCoreApplication& app)
{
    UseLanguage(app, SystemLanguage());
}

}  // namespace velunka
