// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "formsupport/Announcement.h"
#include "formsupport/CopyCommands.h"
#include "formsupport/Translations.h"
#include "FormTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {
const QByteArray Kept = "kept";

// Iron's sixteen rows of the normal dialog in catalogue order, as copied.
QByteArray ironRows()
{
    return testDataFile(QStringLiteral("copy/iron-rows.txt"));
}

// Iron in the simplified dialog: its own captions, group box by group box.
const QByteArray IronFields = "Atomic number: 26\n"
                              "Symbol: Fe\n"
                              "Name: IRON\n"
                              "Av. atomic mass: 55.847\n"
                              "Boiling point: 2750\n"
                              "Melting point: 1535\n"
                              "Density: 7.87\n"
                              "Electronegativity: 1.9\n"
                              "Ionization energy: 761\n"
                              "No. of stable isotopes: 4\n"
                              "No. of isotopes: 15\n"
                              "Mass of most stable isotope: -\n"
                              "Half-life of most stable iso.: -\n"
                              "Year of discovery: ancient times\n"
                              "Earth crust content: 6.14\n"
                              "Discoverer: -\n";

void setClipboard(const QByteArray &text)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
}

// The clipboard holds plain text alone, with exactly these bytes.
bool clipboardHolds(const QByteArray &bytes)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    if (data->formats() != QStringList{QStringLiteral("text/plain")}) {
        qWarning() << "clipboard formats" << data->formats();
        return false;
    }
    if (data->data(QStringLiteral("text/plain")) != bytes) {
        qWarning() << "clipboard holds" << data->data(QStringLiteral("text/plain"));
        return false;
    }
    return true;
}

// Asks target for its context menu at pos, as a right click would, and
// returns the menu that popped up.
QMenu *contextMenu(QWidget *target, QPoint pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QAction *entry(QMenu *menu, const char *objectName)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String(objectName))
            return action;
    }
    return nullptr;
}

// An entry's text as the menu shows it: no access-key mark, no keys behind.
QString shownText(const QAction *action)
{
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// The normal dialog for element a, built as DisplayElement builds it.
std::unique_ptr<TEInfo2> normalDialog(int atomicNumber, const TPropertyOrder &order = catalogueOrder())
{
    auto dialog = std::make_unique<TEInfo2>();
    dialog->Props = propertyTexts(atomicNumber);
    dialog->Order = order;
    dialog->Occupancy = ElectronTable[std::size_t(atomicNumber - 1)];
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

std::unique_ptr<TEInfo> simplifiedDialog(int atomicNumber)
{
    auto dialog = std::make_unique<TEInfo>();
    dialog->showProperties(propertyTexts(atomicNumber));
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

QPoint rowCentre(const QTableWidget *grid, int row)
{
    return grid->visualRect(grid->model()->index(row, 1)).center();
}

QList<int> selectedRows(const QTableWidget *grid)
{
    QList<int> rows;
    for (const QModelIndex &index : grid->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Steps spelled "click 3", "shift 5", "ctrl 7" (a click on that row with the
// modifier) and "keys Ctrl+A" (a key sequence to the grid).
void act(QTableWidget *grid, const QString &step)
{
    const QString what = step.section(QLatin1Char(' '), 0, 0);
    const QString arg = step.section(QLatin1Char(' '), 1);
    if (what == QLatin1String("keys")) {
        QTest::keySequence(grid, QKeySequence(arg));
        return;
    }
    const Qt::KeyboardModifiers modifiers = what == QLatin1String("shift") ? Qt::ShiftModifier
                                          : what == QLatin1String("ctrl")  ? Qt::ControlModifier
                                                                           : Qt::NoModifier;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, rowCentre(grid, arg.toInt()));
}
} // namespace

namespace {
// What the window last told a screen reader, or nothing.
QString told(QWidget *window)
{
    const auto *announcement = window->findChild<TAnnouncement *>();
    return announcement ? announcement->text() : QString();
}
} // namespace

// Copying an element's data: rows of the normal dialog's property list, all
// fields of the simplified dialog, the configuration in one line; and the
// Edit menu still serving only text fields.
class TestCopy : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void nothingSelectedWhenOpened();
    void copyRows_data();
    void copyRows();
    void gridMenu();
    void copyConfiguration_data();
    void copyConfiguration();
    void ctrlCOnTheConfiguration_data();
    void ctrlCOnTheConfiguration();
    void simplifiedCopiesAll_data();
    void simplifiedCopiesAll();
    void fieldsKeepTheirOwnCopy();
    void editMenuStillActsOnTextFields();
    void countsInTheLanguagesPlurals_data();
    void countsInTheLanguagesPlurals();
};

void TestCopy::nothingSelectedWhenOpened()
{
    bool ran = false;
    TModalScript script;
    script.then("TEInfo2", [&](QWidget *window) {
        ran = true;
        auto *dialog = qobject_cast<TEInfo2 *>(window);
        const auto close = qScopeGuard([dialog] { clickButton(dialog, "OKButton"); });
        QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");
        QVERIFY(!grid->selectionModel()->hasSelection());
        // Ctrl+C with nothing selected copies the row the focus is on, the
        // first, and says so.
        setClipboard(Kept);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(clipboardHolds("Atomic number\t26\n"));
        QCOMPARE(told(dialog), QStringLiteral("Copied 1 property"));
    });
    m_main->DisplayElement(26);
    QVERIFY(ran);
}

void TestCopy::copyRows_data()
{
    QTest::addColumn<QList<int>>("order"); // empty: catalogue order
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QByteArray>("clipboard");

    const QList<int> catalogue;
    QList<int> all;
    for (int row = 0; row < PropertyCount; ++row)
        all << row;

    QTest::newRow("a click selects its row") << catalogue << QStringList{"click 2"} << QList<int>{2}
                                             << QByteArray("Name\tIRON\n");
    QTest::newRow("shift-click selects the rows between")
        << catalogue << QStringList{"click 3", "shift 1"} << QList<int>{1, 2, 3}
        << QByteArray("Symbol\tFe\nName\tIRON\nAvg. atomic mass\t55.847\n");
    QTest::newRow("ctrl-click adds a row, listed in the order shown")
        << catalogue << QStringList{"click 12", "ctrl 0"} << QList<int>{0, 12}
        << QByteArray("Atomic number\t26\nYear of discovery\tancient times\n");
    QTest::newRow("ctrl-click on a selected row drops it")
        << catalogue << QStringList{"click 0", "ctrl 4", "ctrl 0"} << QList<int>{4}
        << QByteArray("Electronegativity\t1.9\n");
    QTest::newRow("Ctrl+A selects all sixteen") << catalogue << QStringList{"keys Ctrl+A"} << all << ironRows();
    QTest::newRow("Shift+Down extends by keyboard")
        << catalogue << QStringList{"click 14", "keys Shift+Down"} << QList<int>{14, 15}
        << QByteArray("Boiling point\t2750\nEarth crust content\t6.14\n");
    QTest::newRow("the user's order is the order copied")
        << QList<int>{16, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1} << QStringList{"click 0", "shift 1"}
        << QList<int>{0, 1} << QByteArray("Earth crust content\t6.14\nSymbol\tFe\n");
    QTest::newRow("nothing selected: the current row") << catalogue << QStringList{} << QList<int>{}
                                                        << QByteArray("Atomic number\t26\n");

}

void TestCopy::copyRows()
{
    QFETCH(QList<int>, order);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, selected);
    QFETCH(QByteArray, clipboard);

    TPropertyOrder stored = catalogueOrder();
    std::copy(order.begin(), order.end(), stored.begin());
    const auto dialog = normalDialog(26, stored);
    QVERIFY(dialog);
    QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());

    for (const QString &step : steps)
        act(grid, step);
    QCOMPARE(selectedRows(grid), selected);

    setClipboard(Kept);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboardHolds(clipboard));
    const int lines = int(clipboard.count('\n'));
    QCOMPARE(told(dialog.get()), lines == 1 ? QStringLiteral("Copied 1 property")
                                            : QStringLiteral("Copied %1 properties").arg(lines));
}

void TestCopy::gridMenu()
{
    const auto dialog = normalDialog(26);
    QVERIFY(dialog);
    QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");

    {
        // Nothing selected: Copy takes the current row.
        QMenu *menu = contextMenu(grid->viewport(), rowCentre(grid, 5));
        QVERIFY(menu);
        const auto close = qScopeGuard([menu] { menu->close(); });
        QAction *copy = entry(menu, "CopyRows");
        QAction *all = entry(menu, "SelectAllRows");
        QVERIFY(copy && all);
        QCOMPARE(shownText(copy), QStringLiteral("Copy"));
        QCOMPARE(shownText(all), QStringLiteral("Select all"));
        QVERIFY(copy->isEnabled());
        QVERIFY(all->isEnabled());
    }

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(grid, 13));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(grid, 14));
    setClipboard(Kept);
    {
        QMenu *menu = contextMenu(grid->viewport(), rowCentre(grid, 14));
        QVERIFY(menu);
        const auto close = qScopeGuard([menu] { menu->close(); });
        QAction *copy = entry(menu, "CopyRows");
        QVERIFY(copy && copy->isEnabled());
        copy->trigger();
        QVERIFY(clipboardHolds("Melting point\t1535\nBoiling point\t2750\n"));
    }
    {
        QMenu *menu = contextMenu(grid->viewport(), rowCentre(grid, 0));
        QVERIFY(menu);
        const auto close = qScopeGuard([menu] { menu->close(); });
        entry(menu, "SelectAllRows")->trigger();
        QCOMPARE(selectedRows(grid).size(), PropertyCount);
    }
    {
        QMenu *menu = contextMenu(grid->viewport(), rowCentre(grid, 0));
        QVERIFY(menu);
        const auto close = qScopeGuard([menu] { menu->close(); });
        entry(menu, "CopyRows")->trigger();
        QVERIFY(clipboardHolds(ironRows()));
    }
}

void TestCopy::copyConfiguration_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("26 Fe") << 26 << QByteArray("1s2 2s2 2p6 3s2 3p6 4s2 3d6");
    QTest::newRow("24 Cr") << 24 << QByteArray("1s2 2s2 2p6 3s2 3p6 4s1 3d5");
    QTest::newRow("29 Cu") << 29 << QByteArray("1s2 2s2 2p6 3s2 3p6 4s1 3d10");
    QTest::newRow("46 Pd") << 46 << QByteArray("1s2 2s2 2p6 3s2 3p6 4s2 3d10 4p6 4d10");
    QTest::newRow("103 Lr")
        << 103 << QByteArray("1s2 2s2 2p6 3s2 3p6 4s2 3d10 4p6 5s2 4d10 5p6 6s2 4f14 5d10 6p6 7s2 5f14 7p1");
    QTest::newRow("112")
        << 112 << QByteArray("1s2 2s2 2p6 3s2 3p6 4s2 3d10 4p6 5s2 4d10 5p6 6s2 4f14 5d10 6p6 7s2 5f14 6d10");
}

void TestCopy::copyConfiguration()
{
    QFETCH(int, atomicNumber);
    QFETCH(QByteArray, line);

    const auto dialog = normalDialog(atomicNumber);
    QVERIFY(dialog);
    QPlainTextEdit *memo = control<QPlainTextEdit>(dialog, "Memo1");
    QMenu *menu = contextMenu(memo->viewport(), QPoint(20, 10));
    QVERIFY(menu);
    const auto close = qScopeGuard([menu] { menu->close(); });

    // The memo's own entries stay, the one-line copy comes last.
    QVERIFY(entry(menu, "edit-copy"));
    QVERIFY(entry(menu, "select-all"));
    QAction *copy = entry(menu, "CopyConfiguration");
    QVERIFY(copy);
    QCOMPARE(menu->actions().last(), copy);
    QCOMPARE(shownText(copy), QStringLiteral("Copy configuration"));

    setClipboard(Kept);
    copy->trigger();
    QVERIFY(clipboardHolds(line));
    QCOMPARE(told(dialog.get()), QStringLiteral("Copied the electron configuration"));

    // The line says what the memo's two rows say.
    const QStringList rows = memo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), 2);
    const QStringList counts = rows[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList labels = rows[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(counts.size(), labels.size());
    QStringList terms;
    for (qsizetype i = 0; i < labels.size(); ++i)
        terms << labels[i] + counts[i];
    QCOMPARE(terms.join(QLatin1Char(' ')).toUtf8(), line);
}

void TestCopy::ctrlCOnTheConfiguration_data()
{
    QTest::addColumn<int>("selected"); // characters selected from the start
    QTest::addColumn<QByteArray>("copied");
    QTest::addColumn<QString>("confirmed");
    QTest::newRow("nothing selected: the line") << 0 << QByteArray("1s2 2s2 2p6 3s2 3p6 4s2 3d6")
                                                << "Copied the electron configuration";
    QTest::newRow("a selection: the memo's own copy") << 6 << QByteArray() << "";
}

// Ctrl+C on the configuration copies the one line, and says so, unless text
// is selected, which the memo copies itself.
void TestCopy::ctrlCOnTheConfiguration()
{
    QFETCH(int, selected);
    QFETCH(QByteArray, copied);
    QFETCH(QString, confirmed);
    const auto dialog = normalDialog(26);
    QVERIFY(dialog);
    QPlainTextEdit *memo = control<QPlainTextEdit>(dialog, "Memo1");
    memo->setFocus();
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(selected, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    setClipboard(Kept);
    QTest::keySequence(memo, QKeySequence::Copy);
    if (selected > 0)
        copied = memo->toPlainText().left(selected).toUtf8();
    QVERIFY(clipboardHolds(copied));
    QCOMPARE(told(dialog.get()), confirmed);
}

void TestCopy::simplifiedCopiesAll_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("target"); // object name

    QTest::newRow("menu of the dialog") << "menu" << "EInfo";
    QTest::newRow("menu of a group box") << "menu" << "GroupBox3";
    QTest::newRow("menu of a label") << "menu" << "Label7";
    QTest::newRow("Ctrl+C in a field with nothing selected") << "keys" << "NameEdit";
    QTest::newRow("Ctrl+C in the discoverer memo with nothing selected") << "keys" << "DiscovererMemo";
    QTest::newRow("Ctrl+C on the OK button") << "keys" << "OKButton";
}

void TestCopy::simplifiedCopiesAll()
{
    QFETCH(QString, how);
    QFETCH(QString, target);

    const auto dialog = simplifiedDialog(26);
    QVERIFY(dialog);
    auto *widget = dialog->objectName() == target ? dialog.get() : dialog->findChild<QWidget *>(target);
    QVERIFY(widget);
    setClipboard(Kept);

    if (how == QLatin1String("menu")) {
        QMenu *menu = contextMenu(widget, QPoint(2, 2));
        QVERIFY(menu);
        const auto close = qScopeGuard([menu] { menu->close(); });
        QCOMPARE(menu->objectName(), QStringLiteral("PropertiesMenu"));
        QAction *copy = entry(menu, "CopyProperties");
        QVERIFY(copy);
        QCOMPARE(shownText(copy), QStringLiteral("Copy all properties"));
        copy->trigger();
    } else {
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    }
    QVERIFY(clipboardHolds(IronFields));
    QCOMPARE(told(dialog.get()), QStringLiteral("Copied 16 properties"));
}

void TestCopy::fieldsKeepTheirOwnCopy()
{
    const auto dialog = simplifiedDialog(26);
    QVERIFY(dialog);
    QLineEdit *name = control<QLineEdit>(dialog, "NameEdit");
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    name->setSelection(1, 2);
    setClipboard(Kept);
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboardHolds("RO"));

    // A field's menu is its own.
    QMenu *menu = contextMenu(name, QPoint(2, 2));
    QVERIFY(menu);
    const auto close = qScopeGuard([menu] { menu->close(); });
    QVERIFY(menu->objectName() != QStringLiteral("PropertiesMenu"));
    QStringList shown;
    for (const QAction *action : menu->actions())
        shown << shownText(action);
    QVERIFY2(shown.contains(QStringLiteral("Copy")), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(!entry(menu, "CopyProperties"));

    // The Discoverer memo copies its selection as plain text alone.
    QPlainTextEdit *memo = control<QPlainTextEdit>(dialog, "DiscovererMemo");
    memo->setPlainText(QStringLiteral("A. Cronstedt\nand others"));
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboardHolds("A. Cronstedt\nand others"));
}

void TestCopy::editMenuStillActsOnTextFields()
{
    auto *copy = m_main->findChild<QAction *>(QStringLiteral("Copy1"));
    QVERIFY(copy);
    bool ran = false;
    TModalScript script;
    script.then("TEInfo2", [&](QWidget *window) {
        ran = true;
        auto *dialog = qobject_cast<TEInfo2 *>(window);
        const auto close = qScopeGuard([dialog] { clickButton(dialog, "OKButton"); });
        QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        grid->selectAll();

        // The grid is no text field: the Edit menu's Copy leaves it alone.
        setClipboard(Kept);
        copy->trigger();
        QVERIFY(clipboardHolds(Kept));

        // The memo is one, and gives its selection, as plain text alone,
        // from the Edit menu and from its own Ctrl+C.
        QPlainTextEdit *memo = control<QPlainTextEdit>(dialog, "Memo1");
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        memo->selectAll();
        copy->trigger();
        QVERIFY(clipboardHolds(memo->toPlainText().toUtf8()));
        setClipboard(Kept);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(clipboardHolds(memo->toPlainText().toUtf8()));
    });
    m_main->DisplayElement(26);
    QVERIFY(ran);
}

void TestCopy::countsInTheLanguagesPlurals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("told");
    QTest::newRow("en: 1") << "en" << 1 << "Copied 1 property";
    QTest::newRow("en: 2") << "en" << 2 << "Copied 2 properties";
    QTest::newRow("it: 1") << "it" << 1 << "1 proprietà copiata";
    QTest::newRow("it: 16") << "it" << 16 << "16 proprietà copiate";
    // Polish has three forms: one, a few (2 to 4, 22 to 24, not 12 to 14), many.
    QTest::newRow("pl: 1") << "pl" << 1 << "Skopiowano 1 właściwość";
    QTest::newRow("pl: 2") << "pl" << 2 << "Skopiowano 2 właściwości";
    QTest::newRow("pl: 4") << "pl" << 4 << "Skopiowano 4 właściwości";
    QTest::newRow("pl: 5") << "pl" << 5 << "Skopiowano 5 właściwości";
    QTest::newRow("pl: 12") << "pl" << 12 << "Skopiowano 12 właściwości";
    QTest::newRow("pl: 16") << "pl" << 16 << "Skopiowano 16 właściwości";
}

void TestCopy::countsInTheLanguagesPlurals()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, told);
    const auto english = qScopeGuard([] { useLanguage(QStringLiteral("en")); });
    QVERIFY(useLanguage(language));
    QCOMPARE(copiedProperties(count), told);
}

QTEST_MAIN(TestCopy)
#include "tst_copy.moc"
