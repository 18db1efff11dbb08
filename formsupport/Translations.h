// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The languages the program has its own catalogue for, compiled in as
// ":/i18n/orvantis-table_<language>.qm" ("de", "fr", "es"); English, the
// source, needs none.
[[nodiscard]] QStringList translatedLanguages();

// Puts the application's texts into language: the program's own catalogue and
// Qt's (qtbase_<language>.qm, for message box buttons, edit menus and the like,
// from Qt's translations folder or, on Windows, from beside the program),
// in place of any installed before. "en" installs none, so every text is the
// English source. Returns false when Qt has no catalogue for the language,
// whose own texts then stay English.
bool useLanguage(const QString &language);

// Start-up: the first of the user's interface languages that the program
// speaks, else English. Returns the language taken.
QString useSystemLanguage();
