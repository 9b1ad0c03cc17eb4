// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>

#include <algorithm>

namespace velunka {

namespace {

// "hu-HU", "en_US.UTF-8" or "C.UTF-8" give "hu", "en", "c".
QString languagePart(const QString& name)
{
    qsizetype end = 0;
    while (end < name.size() && !QStringView(u"-_.@").contains(name[end]))
        ++end;
    return name.first(end).toLower();
}

bool namesHungarian(const QStringList& uiLanguages)
{
    return std::ranges::any_of(uiLanguages, [](const QString& name) { return languagePart(name) == u"hu"; });
}

struct Installed {
    Language language = Language::Hungarian;
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

Installed& installed()
{
    static Installed translations;
    return translations;
}

void removeTranslator(QPointer<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// A translation that did not load leaves the texts as their sources.
void install(QPointer<QTranslator>& slot, QTranslator* translator, bool loaded)
{
    if (loaded && QCoreApplication::installTranslator(translator))
        slot = translator;
    else
        delete translator;
}

}  // namespace

Language LanguageOf(const QStringList& uiLanguages)
{
    bool otherLanguage = false;
    for (const QString& name : uiLanguages) {
        const QString language = languagePart(name);
        if (language == u"hu")
            return Language::Hungarian;
        if (language == u"en")
            return Language::English;
        if (!language.isEmpty() && language != u"c" && language != u"posix")
            otherLanguage = true;
    }
    return otherLanguage ? Language::English : Language::Hungarian;
}

Language SystemLanguage()
{
    return LanguageOf(QLocale::system().uiLanguages());
}

bool LoadProgramTranslation(QTranslator& translator, Language language)
{
    return language == Language::English && translator.load(QStringLiteral("velunka_en"), QStringLiteral(":/i18n"));
}

void UseLanguage(QCoreApplication& app, Language language)
{
    Installed& now = installed();
    removeTranslator(now.program);
    removeTranslator(now.qt);
    now.language = language;
    auto* program = new QTranslator(&app);
    install(now.program, program, LoadProgramTranslation(*program, language));
    if (language == Language::Hungarian && namesHungarian(QLocale::system().uiLanguages())) {
        auto* qt = new QTranslator(&app);
        install(now.qt, qt,
                qt->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
}

Language ProgramLanguage()
{
    return installed().language;
}

}  // namespace velunka
