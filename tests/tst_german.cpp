// SPDX-License-Identifier: MIT
#include "app/forms/Application.h"
#include "app/forms/UMain.h"
#include "dialogs/forms/UAbout.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"
#include "dialogs/forms/USrchName.h"
#include "formsupport/CopyCommands.h"
#include "FormTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {
// A separator becomes "-", so one call compares its position along with the texts. Ampersands stay
// in, which makes the shortcut letters part of what is compared.
QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// A menu entry's text without the shortcut Qt appends after a tab.
QStringList entryTexts(const QList<QAction *> &actions)
{
    // Cuts at the first tab, so "&Kopieren\tCtrl+C" becomes "&Kopieren"; a text without a tab
    // comes back whole.
    QStringList texts = actionTexts(actions);
    for (QString &text : texts)
        text = text.section(QLatin1Char('\t'), 0, 0);
    return texts;
}

// Gives a readable marker when the window is no message box or lacks the button, so the caller's
// comparison fails with a clear text instead of using a null pointer.
QString buttonText(QWidget *box, QMessageBox::StandardButton which)
{
    auto *message = qobject_cast<QMessageBox *>(box);
    QAbstractButton *button = message ? message->button(which) : nullptr;
    return button ? button->text() : QStringLiteral("no such button");
}
} // namespace

// The program as a German user starts it: the language comes from the
// environment this suite runs in (LANGUAGE=de, or LC_ALL=de_DE.UTF-8), through
// the program's own application object, as at start-up. The element data is
// shown in German words and with decimal commas, and found by its German
// names; Qt's own buttons and edit menus speak German too.
class TestGerman : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    // A screen reader listens, so the windows build the texts it hears too.
    void initTestCase() { QAccessible::setActive(true); }
    void mainWindowAndMenus();
    void normalDialog();
    void simplifiedDialog();
    void exitQuestionWithQtsButtons_data();
    void exitQuestionWithQtsButtons();
    void errorMessages();
    void searchFindsGermanAndStoredNames();
    void optionsDialogStoresAsBefore();
    void aboutBox();
    void editFieldMenuIsQts();
};

void TestGerman::mainWindowAndMenus()
{
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Orvantis Periodensystem der Elemente"));
    const QList<QAction *> menus = m_main->menuBar()->actions();
    // The bar's actions are fetched once and then used by index, so this check of their order also
    // backs the menus[0] to menus[3] lookups below.
    QCOMPARE(actionTexts(menus), (QStringList{"&Datei", "&Bearbeiten", "&Optionen", "&Hilfe"}));
    QCOMPARE(actionTexts(menus[0]->menu()->actions()), QStringList{"&Beenden"});
    QCOMPARE(actionTexts(menus[1]->menu()->actions()),
             (QStringList{"&Ausschneiden", "&Kopieren", "&Einfügen"}));
    // The "-" in fourth place is the separator between the three searches and the options entry.
    QCOMPARE(actionTexts(menus[2]->menu()->actions()),
             (QStringList{"Nach O&rdnungszahl suchen", "Nach &Namen suchen", "Nach &Symbol suchen", "-",
                          "&Optionen"}));
    QCOMPARE(actionTexts(menus[3]->menu()->actions()), QStringList{"Ü&ber..."});
    // The Edit entries take their hints from the clipboard actions.
    QCOMPARE(menus[1]->menu()->actions().at(0)->toolTip(), QStringLiteral("Ausschneiden"));
    QCOMPARE(menus[1]->menu()->actions().at(2)->statusTip(), QStringLiteral("Einfügen"));
}

// The dialog is modal, so its checks run in a script step while DisplayElement waits. The step has
// to be registered before that call.
void TestGerman::normalDialog()
{
    // Set by the step and checked at the end: if the dialog never came up, its checks would not
    // run and the test would pass without having compared anything.
    bool seen = false;
    TModalScript script;
    script.then("TEInfo2", [&](QWidget *window) {
        seen = true;
        auto *dialog = qobject_cast<TEInfo2 *>(window);
        // A failed QCOMPARE returns from the lambda at once. The guard still presses OK on that
        // path, so the dialog closes and DisplayElement can return.
        const auto close = qScopeGuard([dialog] { clickButton(dialog, "OKButton"); });
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Informationen zum Element"));
        QCOMPARE(control<QGroupBox>(dialog, "GroupBox1")->title(), QStringLiteral("Liste der Eigenschaften:"));
        QCOMPARE(control<QGroupBox>(dialog, "GroupBox2")->title(), QStringLiteral("Elektronenkonfiguration:"));
        QCOMPARE(control<QGroupBox>(dialog, "GroupBox3")->title(), QStringLiteral("Valenzelektronen:"));
        QCOMPARE(control<QLabel>(dialog, "Label1")->text(), QStringLiteral("Valenzschale:"));
        QCOMPARE(control<QLabel>(dialog, "Label3")->text(), QStringLiteral("Anzahl Valenzelektronen:"));
        QCOMPARE(control<QGroupBox>(dialog, "GroupBox4")->title(), QStringLiteral("Kästchenschreibweise:"));
        QCOMPARE(control<QGroupBox>(dialog, "GroupBox5")->title(), QStringLiteral("Lewis-Schreibweise:"));
        QCOMPARE(control<QPushButton>(dialog, "OKButton")->text(), QStringLiteral("OK"));
        // Captions and the element's texts in German, padded as stored.
        const QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");
        // Words and decimal commas change, padding does not: "761 " keeps its trailing blank.
        const QList<std::pair<QString, QString>> rows = {
            {"Ordnungszahl", "26"}, {"Symbol", "Fe"}, {"Name", "EISEN"}, {"Mittlere Atommasse", "55,847"},
            {"Elektronegativität", "1,9"}, {"Ionisierungsenergie", "761 "}};
        for (int row = 0; row < int(rows.size()); ++row) {
            QCOMPARE(grid->item(row, 0)->text(), rows[row].first);
            QCOMPARE(grid->item(row, 1)->text(), rows[row].second);
        }
        QCOMPARE(grid->item(12, 0)->text(), QStringLiteral("Entdeckungsjahr"));
        QCOMPARE(grid->item(12, 1)->text(), QStringLiteral("Altertum     "));
        // The units a German reader looks for, in the values' tooltips and what a screen reader hears.
        QCOMPARE(grid->item(3, 1)->toolTip(), QStringLiteral("55,847\u00a0u"));
        QCOMPARE(grid->item(6, 1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("7,87\u00a0g/cm³"));
        QCOMPARE(grid->item(15, 1)->toolTip(), QStringLiteral("Massenanteil 6,14\u00a0%"));
        QCOMPARE(control<QLabel>(dialog, "VOrb")->text(), QStringLiteral("4s"));
        QCOMPARE(control<QTableWidget>(dialog, "StringGrid1")->accessibleName(),
                 QStringLiteral("Liste der Eigenschaften"));
        QCOMPARE(control<QLineEdit>(dialog, "Edit2")->accessibleName(), QStringLiteral("4p-Kästchen 1"));
        // The number of dots is filled into the German sentence, so both the wording and the value
        // are checked.
        QCOMPARE(control<QLabel>(dialog, "LSymbol")->accessibleDescription(), QStringLiteral("Fe mit 2 Punkten"));
        // A copy is confirmed in German, its count in the plural's form.
        QCOMPARE(copiedProperties(16), QStringLiteral("16 Eigenschaften kopiert"));
        // One is the case that needs the singular: "Eigenschaft", against "Eigenschaften" for 16.
        QCOMPARE(copiedProperties(1), QStringLiteral("1 Eigenschaft kopiert"));
    });
    m_main->DisplayElement(26);
    QVERIFY(seen);
    QCOMPARE(script.unexpected(), 0);
}

void TestGerman::simplifiedDialog()
{
    // Has to precede DisplayElement, as the setting decides which dialog opens and the script
    // waits for TEInfo.
    m_settings->writeRaw("[ElementInfo]\nDialog=1\n");
    bool seen = false;
    TModalScript script;
    script.then("TEInfo", [&](QWidget *window) {
        seen = true;
        auto *dialog = qobject_cast<TEInfo *>(window);
        const auto close = qScopeGuard([dialog] { clickButton(dialog, "OKButton"); });
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Informationen zum Element"));
        QCOMPARE(control<QGroupBox>(dialog, "GroupBox1")->title(), QStringLiteral("Allgemeine Angaben:"));
        QCOMPARE(control<QLabel>(dialog, "Label1")->text(), QStringLiteral("Ordnungszahl:"));
        QCOMPARE(control<QLabel>(dialog, "Label8")->text(), QStringLiteral("Elektronegativität:"));
        QCOMPARE(control<QGroupBox>(dialog, "GroupBox4")->title(), QStringLiteral("Entdeckung:"));
        QCOMPARE(control<QLabel>(dialog, "Label16")->text(), QStringLiteral("Entdecker:"));
        QCOMPARE(control<QLineEdit>(dialog, "NameEdit")->text(), QStringLiteral("KOHLENSTOFF"));
        // The German word is padded to the width of the English one: "ancient times" has 13
        // characters, and "Altertum" has 8 plus 5 blanks.
        QCOMPARE(control<QLineEdit>(dialog, "YearEdit")->text(), QStringLiteral("Altertum     "));
        QCOMPARE(control<QLineEdit>(dialog, "MeltingEdit")->toolTip(), QStringLiteral("3652\u00a0°C"));
        // The tooltip repeats the value with its unit, while the description carries the unit
        // alone, as a screen reader reads the field's text anyway.
        QCOMPARE(control<QLineEdit>(dialog, "MeltingEdit")->accessibleDescription(), QStringLiteral("°C"));
        // Named by its label for assistive technology, in German.
        QCOMPARE(control<QLabel>(dialog, "Label1")->buddy(), control<QLineEdit>(dialog, "AnumEdit"));
    });
    m_main->DisplayElement(6);
    QVERIFY(seen);
}

void TestGerman::exitQuestionWithQtsButtons_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    // The answers are cast to int to fit the column, which spares registering the button enum with
    // Qt's type system.
    QTest::newRow("Nein") << int(QMessageBox::No) << false;
    QTest::newRow("Ja") << int(QMessageBox::Yes) << true;
}

void TestGerman::exitQuestionWithQtsButtons()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    // The window has to be on screen first. The last check asks isVisible(), which is false for a
    // window never shown, so the "Ja" row would pass even if nothing closed.
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // The step just collects the texts, and they are compared once the box is gone. A failing
    // comparison inside it would return before the button press and leave the box open.
    QString title, text, yes, no;
    TModalScript script;
    script.then("QMessageBox", [&](QWidget *box) {
        title = messageTitle(box);
        text = messageText(box);
        yes = buttonText(box, QMessageBox::Yes);
        no = buttonText(box, QMessageBox::No);
        pressMessageButton(box, answer);
    });
    m_main->Exit1Click();
    QCOMPARE(title, QStringLiteral("Bestätigung"));
    QCOMPARE(text, QStringLiteral("Möchten Sie das Programm wirklich beenden?"));
    // Qt's own catalogue names the buttons.
    QCOMPARE(yes, QStringLiteral("&Ja"));
    QCOMPARE(no, QStringLiteral("&Nein"));
    // "Nein" must leave the window open and "Ja" must close it.
    QCOMPARE(m_main->isVisible(), !closes);
}

void TestGerman::errorMessages()
{
    QStringList seen;
    // Serves both boxes and joins title, text and button into one string, so the single comparison
    // at the end covers everything, including the number of messages and their order.
    const auto record = [&](QWidget *box) {
        seen << messageTitle(box) + QStringLiteral(" | ") + messageText(box) + QStringLiteral(" | ")
                    + buttonText(box, QMessageBox::Ok);
        pressMessageButton(box, QMessageBox::Ok);
    };
    TModalScript script;
    script.then("QMessageBox", record);
    // One past the last element, 112, so a message comes up in place of a dialog.
    m_main->DisplayElement(113);

    // The store's message, in German, with the value's stored name in it.
    m_settings->writeRaw("[ElementInfo]\nDialog=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n");
    // The first script has used up its step, so the second box gets a script of its own.
    TModalScript second;
    second.then("QMessageBox", record);
    // Reaches the stored value by way of a click on the chart instead of a direct DisplayElement
    // call.
    m_main->Image1MouseUp(Qt::LeftButton, Qt::NoModifier, 260, 140);

    QCOMPARE(seen, (QStringList{"Fehler | Ein solches Element gibt es nicht! | OK",
                                "Fehler | Ungültiger Datentyp für „Dialog“ | OK"}));
}

void TestGerman::searchFindsGermanAndStoredNames()
{
    // The German name finds iron as the stored one does, a German name typed
    // without its accent finds it too; a part of a name finds nothing.
    QStringList messages;
    QList<int> shown;
    TModalScript script;
    // Returns a step that types the text and confirms. The text is captured by value because the
    // step runs later, when this function's parameter no longer exists.
    const auto type = [](const QString &text) {
        return [text](QWidget *dialog) {
            QTest::keyClicks(control<QLineEdit>(dialog, "Edit1"), text);
            clickButton(dialog, "OKButton");
        };
    };
    // Notes which element was found, by the atomic number in the dialog's first property, then
    // closes the dialog so that the next search can start.
    const auto record = [&](QWidget *dialog) {
        shown << qobject_cast<TEInfo2 *>(dialog)->Props[0].toInt();
        clickButton(dialog, "OKButton");
    };
    // The first search also checks the German captions, then builds the typing step and calls it
    // on the spot.
    script.then("TSrchName", [&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Suche nach Namen"));
        QCOMPARE(control<QLabel>(dialog, "Label1")->text(), QStringLiteral("Name des Elements:"));
        type(QStringLiteral("eisen"))(dialog);
    });
    script.then("TEInfo2", record);
    script.then("TSrchName", type(QStringLiteral("iron")));
    script.then("TEInfo2", record);
    script.then("TSrchName", type(QStringLiteral("molybdan")));
    script.then("TEInfo2", record);
    // "eis" begins EISEN but is no whole name, so a message box follows where the earlier searches
    // led to TEInfo2.
    script.then("TSrchName", type(QStringLiteral("eis")));
    script.then("QMessageBox", [&](QWidget *box) {
        messages << messageText(box);
        pressMessageButton(box, QMessageBox::Ok);
    });
    // Four searches use up eight steps: four search dialogs, three element dialogs and one
    // message.
    for (int i = 0; i < 4; ++i)
        m_main->Searchby1Click();
    QCOMPARE(messages, QStringList{"Das Element wurde nicht gefunden!"});
    // eisen and iron both lead to 26, molybdan to 42; the fourth search adds nothing.
    QCOMPARE(shown, (QList<int>{26, 26, 42}));
    // Catches a step that was left over because its window never appeared.
    QVERIFY(script.finished());
}

void TestGerman::optionsDialogStoresAsBefore()
{
    auto dialog = std::make_unique<TOptions>();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Optionen"));
    QCOMPARE(control<QComboBox>(dialog, "ComboBox1")->itemText(0), QStringLiteral("Vereinfachter Dialog"));
    QCOMPARE(control<QComboBox>(dialog, "ComboBox1")->itemText(1), QStringLiteral("Normaler Dialog"));
    QCOMPARE(control<QComboBox>(dialog, "ComboBox1")->currentText(), QStringLiteral("Vereinfachter Dialog"));
    // First and last entry of the list: items 0 and 15 stand for properties 1 and 16.
    QCOMPARE(control<QListWidget>(dialog, "ListBox1")->item(0)->text(), QStringLiteral("Ordnungszahl"));
    QCOMPARE(control<QListWidget>(dialog, "ListBox1")->item(15)->text(), QStringLiteral("Anteil an der Erdkruste"));
    QCOMPARE(control<QPushButton>(dialog, "MoveUpButton")->text(), QStringLiteral("Nach oben"));
    QCOMPARE(control<QPushButton>(dialog, "UndoButton")->text(), QStringLiteral("Rückgängig"));
    QCOMPARE(control<QPushButton>(dialog, "CancelButton")->text(), QStringLiteral("Abbrechen"));
    // The chooser's German entries map to the same stored numbers.
    control<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(1);
    dialog->OKButtonClick();
    // The stored number is the chooser's index plus one: index 1 gives Dialog=2, and index 0 below
    // gives Dialog=1, the value simplifiedDialog() starts from.
    QVERIFY(m_settings->readRaw().contains("Dialog=2"));
    control<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(0);
    dialog->OKButtonClick();
    QVERIFY(m_settings->readRaw().contains("Dialog=1"));
}

void TestGerman::aboutBox()
{
    TAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Über"));
    QCOMPARE(control<QLabel>(&box, "Label1")->text(), QStringLiteral("Orvantis Periodensystem der Elemente"));
    QCOMPARE(control<QLabel>(&box, "Label4")->text(), QStringLiteral("Speicherauslastung:"));
    // The amount of memory differs between machines, so just the unit at the end is compared; on
    // failure the whole text is printed.
    QVERIFY2(control<QLabel>(&box, "PhysMem")->text().endsWith(QStringLiteral("\u00a0KB")),
             qPrintable(control<QLabel>(&box, "PhysMem")->text()));
}

void TestGerman::editFieldMenuIsQts()
{
    TSrchName dialog;
    // The caller owns the menu Qt creates here. Declared after the dialog, it is destroyed before
    // the field it belongs to.
    const std::unique_ptr<QMenu> menu(control<QLineEdit>(&dialog, "Edit1")->createStandardContextMenu());
    const QStringList entries = entryTexts(menu->actions());
    // Qt's wording differs from the program's own menu: "Einf&ügen" here, "&Einfügen" there, which
    // shows whose catalogue supplied it. Other entries may be present, as each text is merely
    // looked up.
    for (const char *entry : {"&Rückgängig", "&Ausschneiden", "&Kopieren", "Einf&ügen", "Alles auswählen"})
        QVERIFY2(entries.contains(QString::fromUtf8(entry)), qPrintable(entries.join(QLatin1Char('|'))));
}

// As QTEST_MAIN, but through the program's own application object, which
// picks the language at start.
int main(int argc, char *argv[])
{
    // Must come before the test object and any window: widgets need an application, and texts are
    // translated with the language chosen here.
    TApplication application(argc, argv);
    // Fixes the resolution at 96 dots per inch, as QTEST_MAIN does, so that font sizes do not
    // depend on the screen.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestGerman test;
    // Tells Qt Test where this source lies, which its lookup of test data files relies on.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_german.moc"
