// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: chosen once from the user's languages, it picks
// the window's translation and Qt's own. (The decimal separator follows the
// numeric setting instead, whatever the language: Form1.)
#pragma once

#include "model/language.h"

#include <QtCore/QStringList>

class QCoreApplication;
class QTranslator;

namespace velunka {

// The first of Hungarian and English in the list decides; a list of other
// languages gives English, and one of nothing but C or POSIX (or an empty
// one: no setting) gives Hungarian, the program's own.
Language LanguageOf(const QStringList& uiLanguages);

// From the languages the system asks for (QLocale::system().uiLanguages(),
// which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order).
Language SystemLanguage();

// Installs the window's translation for `language` (Hungarian needs none:
// its texts are the sources) and Qt's own, in place of any installed
// before, and makes `language` the program's. Qt's own texts are English
// at the source: Hungarian gets qtbase_hu when the user's languages name
// Hungarian; under C, POSIX or no setting they stay as Qt writes them.
void UseLanguage(QCoreApplication& app, Language language);

// Loads the window's translation into `translator`; false for Hungarian,
// which has none.
bool LoadProgramTranslation(QTranslator& translator, Language language);

// What UseLanguage made the program speak; Hungarian before.
Language ProgramLanguage();

}  // namespace velunka
