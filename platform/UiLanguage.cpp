// SPDX-License-Identifier: MIT
#include "platform/UiLanguage.h"

#include <QLocale>
#include <QtGlobal>

namespace {
// "de-Latn-DE" and "de_DE.UTF-8" both as "de_latn_de" and "de_de", to compare.
QString comparable(const QString &name)
{
    // The encoding and any "@" modifier are cut off, so "ca_ES@valencia" compares equal to
    // "ca_ES".
    QString plain = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return plain.replace(QLatin1Char('-'), QLatin1Char('_')).toLower();
}

// Expects wanted in comparable() form already, but returns the entry as translated spells it; an
// empty result means no match.
QString findTranslated(const QString &wanted, const QStringList &translated)
{
    for (const QString &language : translated) {
        if (comparable(language) == wanted)
            return language;
    }
    return {};
}
} // namespace

QString interfaceLanguage(const QStringList &uiLanguages, const QStringList &translated)
{
    const QString english = QStringLiteral("en");
    for (const QString &uiLanguage : uiLanguages) {
        const QString whole = comparable(uiLanguage);
        const QString language = whole.section(QLatin1Char('_'), 0, 0);
        // English ends the search at its place in the list: with "en-GB" before "de", a German
        // catalogue is not considered.
        if (language == english)
            return english;
        // Only these two forms are tried: "pt-Latn-BR" looks for "pt_latn_br" and then "pt", so it
        // does not find "pt_BR".
        for (const QString &wanted : {whole, language}) {
            if (const QString found = findTranslated(wanted, translated); !found.isEmpty())
                return found;
        }
    }
    return english;
}

bool isCMessagesLocale(const QString &lcAll, const QString &lcMessages, const QString &lang)
{
    QString locale = QStringLiteral("C");
    // The order is the POSIX precedence, and an empty variable counts as unset, so the next one
    // decides.
    for (const QString &setting : {lcAll, lcMessages, lang}) {
        if (!setting.isEmpty()) {
            locale = setting;
            break;
        }
    }
    // Only these two names: "C.UTF-8" is a locale of its own, under which
    // gettext programs take LANGUAGE as usual.
    return locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

QStringList systemUiLanguages()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The empty list makes interfaceLanguage() fall through to "en".
    if (isCMessagesLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                          qEnvironmentVariable("LANG")))
        return {};
#endif
    return QLocale::system().uiLanguages();
}
