// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "data/ShownData.h"
#include "dialogs/forms/UAbout.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"
#include "dialogs/forms/USrchName.h"
#include "dialogs/forms/USrchNumber.h"
#include "dialogs/forms/USrchSymbol.h"
#include "formsupport/Translations.h"
#include "FormTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {
// Every window of the program, built afresh in the language installed now.
// The normal dialog is filled with iron, so its views carry their texts too.
std::vector<std::unique_ptr<QWidget>> everyWindow()
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TMain>());
    auto simplified = std::make_unique<TEInfo>();
    simplified->showProperties(propertyTexts(26));
    windows.push_back(std::move(simplified));
    auto normal = std::make_unique<TEInfo2>();
    normal->Props = propertyTexts(26);
    normal->Occupancy = ElectronTable[25];
    normal->FormActivate();
    windows.push_back(std::move(normal));
    windows.push_back(std::make_unique<TOptions>());
    windows.push_back(std::make_unique<TSrchNumber>());
    windows.push_back(std::make_unique<TSrchName>());
    windows.push_back(std::make_unique<TSrchSymbol>());
    windows.push_back(std::make_unique<TAboutBox>());
    return windows;
}

// A text the user reads, and where it stands.
struct TShownText
{
    QString where;
    QString text;
};

void addText(QList<TShownText> &texts, const QString &where, const QString &text)
{
    if (!text.isEmpty())
        texts.append({where, text});
}

void addActionTexts(QList<TShownText> &texts, const QString &where, const QAction *action)
{
    addText(texts, where + QStringLiteral(" text"), action->text());
    // Qt makes a tooltip from the text where none is set; only a set one counts.
    QString derived = action->text();
    derived.remove(QLatin1Char('&'));
    if (action->toolTip() != derived && action->toolTip() + QStringLiteral("...") != derived)
        addText(texts, where + QStringLiteral(" tooltip"), action->toolTip());
    addText(texts, where + QStringLiteral(" status tip"), action->statusTip());
}

// Every text of a window, in a fixed order, named by object and property.
QList<TShownText> shownTexts(QWidget *window)
{
    QList<TShownText> texts;
    addText(texts, QStringLiteral("window title"), window->windowTitle());
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        for (const QAction *menu : main->menuBar()->actions()) {
            addActionTexts(texts, menu->menu()->objectName(), menu);
            for (const QAction *entry : menu->menu()->actions())
                addActionTexts(texts, entry->objectName(), entry);
        }
    }
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        const QString name = child->objectName();
        addText(texts, name + QStringLiteral(" accessible name"), child->accessibleName());
        addText(texts, name + QStringLiteral(" accessible description"), child->accessibleDescription());
        addText(texts, name + QStringLiteral(" tooltip"), child->toolTip());
        if (auto *label = qobject_cast<const QLabel *>(child))
            addText(texts, name, label->text());
        else if (auto *button = qobject_cast<const QAbstractButton *>(child))
            addText(texts, name, button->text());
        else if (auto *group = qobject_cast<const QGroupBox *>(child))
            addText(texts, name, group->title());
        else if (auto *combo = qobject_cast<const QComboBox *>(child)) {
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, name + QStringLiteral(" entry %1").arg(i), combo->itemText(i));
        } else if (auto *list = qobject_cast<const QListWidget *>(child)) {
            for (int i = 0; i < list->count(); ++i)
                addText(texts, name + QStringLiteral(" row %1").arg(i), list->item(i)->text());
        }
    }
    return texts;
}

// The access keys that the texts mark, each as the Alt key sequence Qt binds,
// with the text that marks it; a repeated key is a clash.
QStringList clashingKeys(const QStringList &texts)
{
    QMap<QKeySequence, QString> keys;
    QStringList clashes;
    for (const QString &text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        if (keys.contains(key))
            clashes << keys[key] + QStringLiteral(" / ") + text;
        keys.insert(key, text);
    }
    return clashes;
}

// The element data, the figures and the layouts' placeholders for them
// ("0", "HYDROGEN", "Fe", "2p", the dots), never translated.
bool isData(const QString &text)
{
    static const QRegularExpression data(
        QStringLiteral("^(?:[0-9].*|[A-Z]+|[A-Z][a-z]{1,2}|[1-7][spdf]|\\x{2022}| )$"));
    return data.match(text).hasMatch();
}

// A unit told after its value ("u", "°C"), as the catalogue's own pattern
// for the value with its unit writes it: symbols stay in every language.
bool isUnitOfTranslatedPattern(const QString &text)
{
    for (int property = 1; property <= PropertyCount; ++property) {
        if (!text.isEmpty() && unitOfValue(property, QStringLiteral("1")) == text)
            return true;
    }
    return false;
}
} // namespace

// Every window in every language the program speaks: access keys unique in
// each menu and window, no text of the program's own left in English, and the
// element data shown as stored in English and in the reader's words in a
// translation.
class TestTranslatedWindows : public TSettingsTestCase
{
    Q_OBJECT

private slots:
    // A screen reader listens, so the windows build the texts it hears too.
    void initTestCase() { QAccessible::setActive(true); }
    void languagesAreCompiledIn();
    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void noTextIsLeftInEnglish_data();
    void noTextIsLeftInEnglish();
    void elementDataInTheReadersWords_data();
    void elementDataInTheReadersWords();
    void shortcutsAsTheDesktopWritesThem_data();
    void shortcutsAsTheDesktopWritesThem();
};

void TestTranslatedWindows::languagesAreCompiledIn()
{
    // Every language of the build's list, and no other (as the catalogues are
    // listed: by name).
    QStringList expected = QStringLiteral(ORVANTIS_LANGUAGES).split(QLatin1Char(';'));
    expected.sort();
    QCOMPARE(translatedLanguages(), expected);
    const auto english = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
    for (const QString &language : translatedLanguages())
        QVERIFY2(useLanguage(language), qPrintable(QStringLiteral("no Qt catalogue for ") + language));
}

void TestTranslatedWindows::accessKeysAreUnique_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslatedWindows::accessKeysAreUnique()
{
    QFETCH(QString, language);
    const auto english = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
    useLanguage(language);
    for (const auto &window : everyWindow()) {
        const QString windowName = window->objectName();
        if (auto *main = qobject_cast<QMainWindow *>(window.get())) {
            QStringList titles;
            for (const QAction *menu : main->menuBar()->actions()) {
                titles << menu->text();
                QStringList entries;
                for (const QAction *entry : menu->menu()->actions())
                    entries << entry->text();
                const QStringList clashes = clashingKeys(entries);
                QVERIFY2(clashes.isEmpty(), qPrintable(menu->text() + QStringLiteral(": ") + clashes.join(", ")));
            }
            const QStringList clashes = clashingKeys(titles);
            QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("menu bar: ") + clashes.join(", ")));
            continue;
        }
        QStringList texts;
        for (const TShownText &shown : shownTexts(window.get())) {
            if (!shown.where.contains(QLatin1Char(' ')))
                texts << shown.text; // the captions, not the names for assistive technology
        }
        const QStringList clashes = clashingKeys(texts);
        QVERIFY2(clashes.isEmpty(), qPrintable(windowName + QStringLiteral(": ") + clashes.join(", ")));
    }
}

void TestTranslatedWindows::noTextIsLeftInEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslatedWindows::noTextIsLeftInEnglish()
{
    QFETCH(QString, language);
    const auto backToEnglish = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
    QList<QList<TShownText>> english;
    QStringList classes;
    for (const auto &window : everyWindow()) {
        english << shownTexts(window.get());
        classes << QString::fromLatin1(window->metaObject()->className());
    }
    // The catalogue itself tells a text left alone from one the same in both
    // languages ("OK", "Symbol"): only the latter is translated to itself.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/orvantis-table_") + language));
    useLanguage(language);
    const auto translated = everyWindow();
    for (std::size_t w = 0; w < translated.size(); ++w) {
        const QList<TShownText> texts = shownTexts(translated[w].get());
        QCOMPARE(texts.size(), english[qsizetype(w)].size());
        const QByteArray context = classes[qsizetype(w)].toLatin1();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const TShownText &before = english[qsizetype(w)][i];
            QCOMPARE(texts[i].where, before.where);
            if (texts[i].text != before.text || isData(before.text))
                continue;
            const QByteArray source = before.text.toUtf8();
            const bool sameOnPurpose = catalogue.translate(context, source.constData()) == before.text
                || catalogue.translate("PropertyCaptions", source.constData()) == before.text
                || isUnitOfTranslatedPattern(before.text);
            QVERIFY2(sameOnPurpose, qPrintable(classes[qsizetype(w)] + QLatin1Char(' ') + before.where
                                               + QStringLiteral(" is still \"") + before.text
                                               + QLatin1Char('"')));
        }
    }
}

void TestTranslatedWindows::elementDataInTheReadersWords_data()
{
    accessKeysAreUnique_data();
}

void TestTranslatedWindows::elementDataInTheReadersWords()
{
    QFETCH(QString, language);
    const auto english = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
    useLanguage(language);
    for (const int atomicNumber : {1, 6, 26, 50, 112}) {
        const TByProperty<QString> stored = propertyTexts(atomicNumber);
        // English shows every text as stored; a translation shows it in its
        // words, while the dialog's own copy stays the stored one.
        const TByProperty<QString> shown = shownPropertyTexts(stored);
        if (language == QLatin1String("en"))
            QCOMPARE(shown, stored);
        else if (atomicNumber == 26)
            QVERIFY(shown[propertyIndex(Property::Name)] != stored[propertyIndex(Property::Name)]);
        TEInfo2 normal;
        normal.Props = stored;
        normal.Occupancy = ElectronTable[std::size_t(atomicNumber - 1)];
        normal.FormActivate();
        for (int row = 0; row < PropertyCount; ++row) {
            QCOMPARE(control<QTableWidget>(&normal, "StringGrid1")->item(row, 0)->text(), propertyCaption(row + 1));
            QCOMPARE(control<QTableWidget>(&normal, "StringGrid1")->item(row, 1)->text(), shown[std::size_t(row)]);
        }
        QCOMPARE(normal.Props, stored);
        QCOMPARE(control<QLabel>(&normal, "LSymbol")->text(), stored[propertyIndex(Property::Symbol)]);
        TEInfo simplified;
        simplified.showProperties(stored);
        QCOMPARE(control<QLineEdit>(&simplified, "NameEdit")->text(), shown[propertyIndex(Property::Name)]);
        QCOMPARE(control<QLineEdit>(&simplified, "YearEdit")->text(), shown[propertyIndex(Property::Year)]);
        QCOMPARE(control<QPlainTextEdit>(&simplified, "DiscovererMemo")->toPlainText(),
                 shown[propertyIndex(Property::Discoverer)]);
    }
    // The number search shows hydrogen's name and symbol before any step.
    TSrchNumber search;
    QCOMPARE(control<QLineEdit>(&search, "Edit2")->text(), shownElementName(1));
    QCOMPARE(control<QLineEdit>(&search, "Edit3")->text(), QStringLiteral("H"));
}

QTEST_MAIN(TestTranslatedWindows)
void TestTranslatedWindows::shortcutsAsTheDesktopWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cut");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Ctrl+X");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Strg+X");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Ctrl+X");
    // Qt's own Spanish says "Control+X"; Spanish desktops write "Ctrl+X".
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Ctrl+X");
}

// The Edit menu shows its shortcuts as the desktop's own applications write
// them in the language.
void TestTranslatedWindows::shortcutsAsTheDesktopWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, cut);
    const auto english = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
    QVERIFY(useLanguage(language));
    TMain main;
    QStringList shown;
    for (const QAction *menu : main.menuBar()->actions()) {
        for (const QAction *entry : menu->menu()->actions()) {
            if (entry->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_X))
                shown << entry->shortcut().toString(QKeySequence::NativeText);
        }
    }
    QCOMPARE(shown, QStringList{cut});
}

#include "tst_translatedwindows.moc"
