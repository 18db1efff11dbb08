// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The interface language: the first of the user's interface languages, most
// wanted first and named as QLocale::uiLanguages() names them ("de-DE", "de",
// "fr-Latn-FR"), that the program speaks. translated lists the languages it has
// a catalogue for ("de", "fr", or with a region, "pt_BR"); English needs none,
// being the source. A whole name is tried before its language part, so "de-CH"
// takes "de". The result is one of translated, or "en".
[[nodiscard]] QString interfaceLanguage(const QStringList &uiLanguages, const QStringList &translated);

// Whether the POSIX messages locale, the first of LC_ALL, LC_MESSAGES and LANG
// that is set, is "C" or "POSIX"; none set means C as well. Such a run stays
// untranslated whatever LANGUAGE says, as GNU gettext has it: C is what scripts
// and test runs set for output that does not depend on the user. "C.UTF-8"
// (the default of containers and minimal installs) is not C: as for gettext,
// LANGUAGE counts there.
[[nodiscard]] bool isCMessagesLocale(const QString &lcAll, const QString &lcMessages, const QString &lang);

// The user's interface languages as Qt reports them: LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG on Linux, the display language on Windows. Empty on
// Linux when the messages locale is C.
[[nodiscard]] QStringList systemUiLanguages();
