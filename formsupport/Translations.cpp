// SPDX-License-Identifier: MIT
#include "formsupport/Translations.h"

#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString CataloguePrefix = QStringLiteral("orvantis-table_");

// The installed catalogues, the program's and Qt's, kept until replaced; the
// application owns them, so they go with it.
QPointer<QTranslator> ownCatalogue;
QPointer<QTranslator> qtCatalogue;

void remove(QPointer<QTranslator> &catalogue)
{
    delete catalogue.data(); // which uninstalls it
    catalogue.clear();
}

// The catalogue name loaded from folder and installed, or nullptr.
QTranslator *install(const QString &name, const QString &folder)
{
    auto *catalogue = new QTranslator(QCoreApplication::instance());
    if (catalogue->load(name, folder) && QCoreApplication::installTranslator(catalogue))
        return catalogue;
    delete catalogue;
    return nullptr;
}

// Qt's own texts our catalogue words as the platform's applications do in the
// language, where Qt's catalogue says otherwise: the shortcuts in the menus
// ("Control+X" in Qt's Spanish, "Ctrl+X" on Spanish desktops). Only lupdate
// reads the list.
[[maybe_unused]] constexpr const char *QtTextSources[] = {
    //: The Ctrl key in shortcuts as the menus show them ("Ctrl+X"), as the desktop's own applications write it
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
};

QStringList qtCatalogueFolders()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
#ifdef Q_OS_WIN
    // The Windows package carries Qt's catalogues beside the program.
    folders << QCoreApplication::applicationDirPath();
#endif
    return folders;
}
} // namespace

QStringList translatedLanguages()
{
    // Matched by hand: a name filter would compile a regular expression, which
    // cost more of start-up than reading the catalogue itself.
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    const QStringList files = QDir(CatalogueFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.startsWith(CataloguePrefix) && file.endsWith(suffix)
            && file.size() > CataloguePrefix.size() + suffix.size())
            languages << file.mid(CataloguePrefix.size()).chopped(suffix.size());
    }
    return languages;
}

bool useLanguage(const QString &language)
{
    remove(ownCatalogue);
    remove(qtCatalogue);
    if (language == QLatin1String("en"))
        return true;

    // Qt's first: the catalogue installed last is asked first, so our own
    // words for Qt's texts (QShortcut) win over Qt's.
    for (const QString &folder : qtCatalogueFolders()) {
        qtCatalogue = install(QStringLiteral("qtbase_") + language, folder);
        if (qtCatalogue)
            break;
    }
    ownCatalogue = install(CataloguePrefix + language, CatalogueFolder);
    return qtCatalogue != nullptr;
}

QString useSystemLanguage()
{
    const QString language = interfaceLanguage(systemUiLanguages(), translatedLanguages());
    useLanguage(language);
    return language;
}
