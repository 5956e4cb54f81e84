// The program's texts in the user's language: the translation files and the choice among them.
#pragma once

#include <QLocale>
#include <QStringList>

// Where the translation files are looked for, in order: the folder "translations" in each of the program's
// data folders (tk::DataFolders).
QStringList TranslationFolders();

// Installs the translation for the first of the locale's languages that the program speaks, with Qt's
// own translation for the standard buttons when the system has one; English is built in. Replaces what
// an earlier call installed. The language's locale becomes the default one, so that numbers are written with
// its decimal mark. Returns the language chosen, e.g. "de", or "en" when it is English.
QString InstallTranslations(const QLocale &locale);
