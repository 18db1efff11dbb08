// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "data/ElementData.h"
#include "dialogs/forms/UOptions.h"
#include "FormTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {
using Step = std::function<void(TOptions *)>;

// The list comes in by value, so the caller's copy stays as it was. Positions count from 0 while
// the stored names count from 1: exchanging 0 and 15 of the catalogue list gives 16, 2 to 15, 1,
// which is Prop1=16 and Prop16=1 in the file.
QList<int> exchanged(QList<int> order, int a, int b)
{
    order.swapItemsAt(a, b);
    return order;
}

// Turns expected property numbers into the captions the list box shows, so a test compares the
// visible rows and not just the dialog's internal order.
QStringList captionsOf(const QList<int> &order)
{
    QStringList captions;
    for (int property : order)
        captions << propertyCaption(property);
    return captions;
}

QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

// Asks for the selected items and not for the current row, because clearing a selection in Qt
// leaves the current row where it was. A result of -1 therefore means that no row is selected,
// even if one is still current.
int selectedRowOf(const QListWidget *list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

// The section's values exactly as the file holds them.
QMap<QString, QString> storedValues(const QByteArray &file)
{
    QMap<QString, QString> values;
    bool inSection = false;
    // A section runs from its header to the next line that begins with a bracket, so keys of other
    // sections are left out. The value begins after the first equals sign: "Prop1=16" gives eq 5,
    // key "Prop1" and value "16". Lines without an equals sign, or with nothing before it, are
    // skipped.
    for (const QByteArray &line : file.split('\n')) {
        if (line.startsWith('['))
            inSection = line == "[ElementInfo]";
        const qsizetype eq = line.indexOf('=');
        if (inSection && eq > 0)
            values.insert(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
    }
    return values;
}

// What OK must leave in the file: Dialog and Prop1 to Prop16, as decimal text.
QMap<QString, QString> seventeenValues(int dialog, const QList<int> &order)
{
    QMap<QString, QString> values{{QStringLiteral("Dialog"), QString::number(dialog)}};
    // Prop numbers start at 1 and list positions at 0, so Prop1 takes order[0]. The order must
    // hold at least PropertyCount entries, or the index runs past its end.
    for (int k = 1; k <= PropertyCount; ++k)
        values.insert(QStringLiteral("Prop%1").arg(k), QString::number(order[k - 1]));
    return values;
}

QByteArray fileOf(int dialog, const QList<int> &order)
{
    // Written as Qt writes it, so a file left alone compares byte for byte.
    QByteArray file = elementInfoFile({});
    const auto values = seventeenValues(dialog, order);
    // The map iterates in text order of its keys: Dialog, Prop1, Prop10 to Prop16, then Prop2 to
    // Prop9. Building the file in numeric order would break the byte for byte comparisons.
    for (auto it = values.begin(); it != values.end(); ++it)
        file += it.key().toLatin1() + '=' + it.value().toLatin1() + '\n';
    return file;
}

// Writes beyond a few bytes fail, for root too, as on a full disk.
#ifdef _WIN32
// Windows has no limit of this kind: the full-disk case is skipped there.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(std::uint64_t) { }
    // Reporting false makes the full-disk test skip itself, so the same test body builds on this
    // platform without a conditional of its own.
    [[nodiscard]] bool active() const { return false; }
};
#else
// Holds a process-wide limit for the lifetime of the object: while it exists, other files written
// by this process are limited too. Keep its scope as short as the write under test.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Exceeding the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored the write fails with an error instead, which is what a full disk looks
        // like to the program. This has to be in place before the limit is lowered.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Lowers the soft limit alone. The hard limit stays as it was, so an unprivileged process
        // may raise the soft one again in the destructor.
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit()
    {
        // The limit goes back up before the signal handler does. The other way round there would
        // be a moment in which a write that is too long could end the process.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy would restore the limit and the handler a second time, possibly while the original
    // still relies on them.
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;
    [[nodiscard]] bool active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
    bool m_active = false;
};
#endif

enum class TWriteFailure { FileIsFolder, DiskFull };
} // namespace

// Qt Test keeps table cells as variants, so addColumn and QFETCH need the enum declared as a
// metatype. The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TWriteFailure)

// The options dialog through the main window's command: what it loads, what
// its buttons do to the list, and the seventeen values OK leaves in the store.
class TestOptions : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot whose name ends in _data
    // fills a table first, and the slot without that ending then runs once for each row.
    void layout();
    void places_data();
    void places();
    void loads_data();
    void loads();
    void okStores_data();
    void okStores();
    void cancelStoresNothing_data();
    void cancelStoresNothing();
    void escapeDoesNotClose();
    void moveWithoutSelectionIsRefused_data();
    void moveWithoutSelectionIsRefused();
    void failedLoadOpensWithDefaults_data();
    void failedLoadOpensWithDefaults();
    void failedUndoShowsOneBox();
    void failedSaveKeepsTheStore_data();
    void failedSaveKeepsTheStore();

private:
    // Opens the dialog through the command and runs step on it.
    bool runOptions(const Step &step);

};

bool TestOptions::runOptions(const Step &step)
{
    // Stays false if the command opens no dialog, so a step that was not reached fails the test
    // instead of passing unnoticed.
    bool ran = false;
    TModalScript script;
    script.then("TOptions", [&](QWidget *window) {
        ran = true;
        auto *dialog = qobject_cast<TOptions *>(window);
        // The window found must be the very one the global Options points to; the step works on
        // nothing else.
        if (dialog == Options)
            step(dialog);
    });
    m_main->Options2Click();
    // Three conditions make a good run: the dialog appeared, no window turned up that the script
    // did not expect, and the global pointer is null again once the command has returned. A step
    // therefore has to close the dialog itself, by OK, Cancel or the close box.
    return ran && script.unexpected() == 0 && !Options;
}

void TestOptions::places_data()
{
    addPlaceColumns();
    // A row names the control, its parent and its rectangle as left, top, width and height, with
    // the position counted from the parent. MoveUpButton at 32, 200 in GroupBox1, itself at 8, 8,
    // stands at 40, 208 in the dialog.
    addPlaces("Options", {
        {"GroupBox1", "dialog", {8, 8, 241, 281}},
        {"ComboBox1", "GroupBox1", {16, 24, 209, 21}},
        {"ListBox1", "GroupBox1", {16, 56, 209, 129}},
        {"MoveUpButton", "GroupBox1", {32, 200, 75, 25}},
        {"MoveDownButton", "GroupBox1", {136, 200, 75, 25}},
        {"DefaultButton", "GroupBox1", {32, 240, 75, 25}},
        {"UndoButton", "GroupBox1", {136, 240, 75, 25}},
        {"OKButton", "dialog", {264, 16, 75, 25}},
        {"CancelButton", "dialog", {264, 56, 75, 25}},
    });
}

void TestOptions::places()
{
    TOptions dialog;
    verifyPlace(dialog);
}

void TestOptions::layout()
{
    TOptions dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("Options"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog.pos(), QPoint(192, 107));
    // The client area of 357 x 332 outside a classic sizeable frame.
    QCOMPARE(dialog.size(), QSize(349, 305));
    // The mask keeps the window type bits and drops the hints for title bar buttons, so the
    // comparison is about the type alone.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    // Equal minimum and maximum sizes would pin the window to one size; that they differ keeps it
    // resizable.
    QVERIFY(dialog.minimumSize() != dialog.maximumSize());

    QCOMPARE(control<QGroupBox>(&dialog, "GroupBox1")->title(), QStringLiteral("Display:"));
    QCOMPARE(control<QPushButton>(&dialog, "MoveUpButton")->text(), QStringLiteral("Move Up"));
    QCOMPARE(control<QPushButton>(&dialog, "MoveDownButton")->text(), QStringLiteral("Move Down"));
    QCOMPARE(control<QPushButton>(&dialog, "DefaultButton")->text(), QStringLiteral("Default"));
    QCOMPARE(control<QPushButton>(&dialog, "UndoButton")->text(), QStringLiteral("Undo"));
    QCOMPARE(control<QPushButton>(&dialog, "OKButton")->text(), QStringLiteral("OK"));
    QCOMPARE(control<QPushButton>(&dialog, "CancelButton")->text(), QStringLiteral("Cancel"));
    QVERIFY(control<QPushButton>(&dialog, "OKButton")->isDefault());

    QVERIFY(control<QComboBox>(&dialog, "ComboBox1")->isEditable());
    QCOMPARE(control<QComboBox>(&dialog, "ComboBox1")->count(), 2);
    // The position of an entry matters as well as its text: the first belongs to the stored value
    // 1 and the second to 2, and the other tests choose entries by index.
    QCOMPARE(control<QComboBox>(&dialog, "ComboBox1")->itemText(0), QStringLiteral("Simplified dialog"));
    QCOMPARE(control<QComboBox>(&dialog, "ComboBox1")->itemText(1), QStringLiteral("Normal dialog"));
    QCOMPARE(control<QListWidget>(&dialog, "ListBox1")->selectionMode(), QAbstractItemView::SingleSelection);
    // A row number stands for a position in the stored order. Sorting would arrange the captions
    // by text and break that link.
    QVERIFY(!control<QListWidget>(&dialog, "ListBox1")->isSortingEnabled());

    QList<QWidget *> chain;
    // The focus chain is a ring, so the walk ends on a count and not on a last widget. With only
    // seven tab stops it would come round to ComboBox1 again, and the comparison below would fail
    // on the repeat.
    for (QWidget *w = control<QComboBox>(&dialog, "ComboBox1"); chain.size() < 8; w = w->nextInFocusChain()) {
        // An editable combo box has a line edit as a child, which can take the focus itself.
        // Children of ComboBox1 are left out so that the chooser counts as one stop.
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() != control<QComboBox>(&dialog, "ComboBox1"))
            chain << w;
    }
    QCOMPARE(chain,
             (QList<QWidget *>{
                 control<QComboBox>(&dialog, "ComboBox1"), control<QListWidget>(&dialog, "ListBox1"),
                 control<QPushButton>(&dialog, "MoveUpButton"), control<QPushButton>(&dialog, "MoveDownButton"),
                 control<QPushButton>(&dialog, "DefaultButton"), control<QPushButton>(&dialog, "UndoButton"),
                 control<QPushButton>(&dialog, "OKButton"), control<QPushButton>(&dialog, "CancelButton")}));
}

void TestOptions::loads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("nothing stored") << QByteArray() << "Simplified dialog" << catalogueList();
    QTest::newRow("Dialog 1") << elementInfoFile({"Dialog=1"}) << "Simplified dialog" << catalogueList();
    QTest::newRow("Dialog 2") << elementInfoFile({"Dialog=2"}) << "Normal dialog" << catalogueList();
    // With 0 and 3 these rows fix the rule for odd numbers: 1 shows the simplified entry, while a
    // number other than 1 shows the normal one. Text that is no number falls back to 1 in a later
    // row.
    QTest::newRow("Dialog 0") << elementInfoFile({"Dialog=0"}) << "Normal dialog" << catalogueList();
    QTest::newRow("Dialog 3") << elementInfoFile({"Dialog=3"}) << "Normal dialog" << catalogueList();
    QTest::newRow("Dialog that is no number reads as 1")
        << elementInfoFile({"Dialog=two"}) << "Simplified dialog" << catalogueList();
    QTest::newRow("a stored order")
        << elementInfoFile({"Prop1=16", "Prop16=1"}) << "Simplified dialog"
        << exchanged(catalogueList(), 0, 15);
    // A repeated property is kept as stored and not repaired. Positions 1 and 2 come from the file
    // and position 3 falls back to its own number, so the list begins 3, 3, 3, 4.
    QTest::newRow("positions 1 and 2 both 3")
        << elementInfoFile({"Prop1=3", "Prop2=3"}) << "Simplified dialog" << orderWith({{1, 3}, {2, 3}});
    // Valid numbers run from 1 to 16, so 0 and 17 lie just outside either end, and -16 shows that
    // the sign is not dropped. Such a position falls back to its own number: 1, 2 and 16 here.
    QTest::newRow("out of range reads as missing")
        << elementInfoFile({"Prop1=0", "Prop2=17", "Prop16=-16"}) << "Simplified dialog" << catalogueList();
}

void TestOptions::loads()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, chooser);
    QFETCH(QList<int>, order);
    m_settings->writeRaw(file);

    // The results are copied out during the step and compared afterwards. The dialog is gone once
    // runOptions returns, and a failed QCOMPARE inside the step would leave it before Cancel is
    // pressed.
    QString shownChooser;
    QStringList rows;
    int selected = -1;
    QList<int> working;
    QVERIFY(runOptions([&](TOptions *dialog) {
        shownChooser = control<QComboBox>(dialog, "ComboBox1")->currentText();
        rows = rowsOf(control<QListWidget>(dialog, "ListBox1"));
        selected = selectedRowOf(control<QListWidget>(dialog, "ListBox1"));
        working = QList<int>(dialog->Order.begin(), dialog->Order.end());
        clickButton(dialog, "CancelButton");
    }));
    QCOMPARE(shownChooser, chooser);
    QCOMPARE(rows, captionsOf(order));
    QCOMPARE(working, order);
    QCOMPARE(selected, 0);
    // Opening the dialog and cancelling it must not write, not even to tidy up values that were
    // missing or out of range.
    QCOMPARE(m_settings->readRaw(), file);
}

void TestOptions::okStores_data()
{
    // A row reads as a small script: the file to start from, the actions in order, then what must
    // be selected, shown and stored at the end.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("selected"); // the row selected after the actions
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QList<int>>("order");

    const QList<int> swapped = exchanged(catalogueList(), 0, 15);
    QList<int> reversed;
    // Gives 16 down to 1, an order in which no position holds its own number, so a value that
    // wrongly fell back to its default would show.
    for (int k = 16; k >= 1; --k)
        reversed << k;
    const QByteArray reversedFile = fileOf(2, reversed);

    QTest::newRow("nothing stored, OK at once") << QByteArray() << QStringList() << 0 << 1 << catalogueList();
    QTest::newRow("Dialog 0 stores 2") << elementInfoFile({"Dialog=0"}) << QStringList()
                                        << 0 << 2 << catalogueList();
    QTest::newRow("Dialog 3 stores 2") << elementInfoFile({"Dialog=3"}) << QStringList()
                                        << 0 << 2 << catalogueList();
    // The list is treated as a ring. Row 0 is selected on opening, so one press of Move Up
    // exchanges positions 0 and 15 and the selection goes along to row 15.
    QTest::newRow("Move Up on row 0 exchanges first and last")
        << QByteArray() << QStringList{"up"} << 15 << 1 << swapped;
    QTest::newRow("Move Down on row 15 exchanges last and first")
        << QByteArray() << QStringList{"select 15", "down"} << 0 << 1 << swapped;
    QTest::newRow("Move Up on row 5") << QByteArray() << QStringList{"select 5", "up"} << 4 << 1
                                      << exchanged(catalogueList(), 4, 5);
    QTest::newRow("Move Up then Move Down restores")
        << QByteArray() << QStringList{"select 5", "up", "down"} << 5 << 1 << catalogueList();
    // Property 3 starts in row 2 and passes 4, 5 and 6 in turn: 1, 2, 4, 3, 5, 6, then 1, 2, 4, 5,
    // 3, 6, then 1, 2, 4, 5, 6, 3. This works only if the selection follows the property after
    // each press.
    QTest::newRow("a property moved three rows down")
        << QByteArray() << QStringList{"select 2", "down", "down", "down"} << 5 << 1
        << QList<int>{1, 2, 4, 5, 6, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Default resets the order and the selection but leaves the chooser alone: the file holds 2,
    // and 2 is stored again, although an empty store would give 1.
    QTest::newRow("Default then OK") << reversedFile << QStringList{"select 7", "default"} << 0 << 2
                                     << catalogueList();
    QTest::newRow("Undo after moves") << reversedFile << QStringList{"select 3", "up", "up", "undo"}
                                      << 0 << 2 << reversed;
    // Undo goes back to what the store holds, not one step back. With an empty store that is the
    // catalogue order, so neither the earlier move nor Default leaves a trace.
    QTest::newRow("Undo after Default, nothing stored")
        << QByteArray() << QStringList{"up", "default", "undo"} << 0 << 1 << catalogueList();
    // The file says 2 and the user chose the first entry. Undo brings back the stored order only,
    // so OK stores 1.
    QTest::newRow("Undo keeps a changed chooser")
        << reversedFile << QStringList{"choose 0", "up", "undo"} << 0 << 1 << reversed;
    // Rows 1 to 3 all hold property 3: the move carries the selection, not a change.
    QTest::newRow("a repeat is carried")
        << elementInfoFile({"Prop1=3", "Prop2=3"}) << QStringList{"select 1", "down"} << 2 << 1
        << orderWith({{1, 3}, {2, 3}});
    QTest::newRow("choosing Normal dialog") << QByteArray() << QStringList{"choose 1"} << 0 << 2
                                            << catalogueList();
    // Typed text is compared with the entries on OK. What matches none of them counts as the
    // normal dialog; the next row types the first entry in full and stores 1.
    QTest::newRow("typed text that names no entry stores 2")
        << QByteArray() << QStringList{"type Tabular view"} << 0 << 2 << catalogueList();
    QTest::newRow("typed name of the first entry stores 1")
        << elementInfoFile({"Dialog=2"}) << QStringList{"type Simplified dialog"} << 0 << 1
        << catalogueList();
    // Move Up takes row 0 to row 15 before Enter is pressed, so the row shows that Enter stores
    // the changes to the list along with those to the chooser.
    QTest::newRow("Enter in the chooser presses OK")
        << QByteArray() << QStringList{"choose 1", "up", "enter"} << 15 << 2 << swapped;
    // The field completes what is typed; one Enter takes the completion and OK.
    QTest::newRow("one Enter after S completes") << elementInfoFile({"Dialog=2"}) << QStringList{"complete S"} << 0
                                                 << 1 << catalogueList();
    QTest::newRow("one Enter after Norm completes") << QByteArray() << QStringList{"complete Norm"} << 0 << 2
                                                    << catalogueList();
    QTest::newRow("one Enter after Simplified completes")
        << elementInfoFile({"Dialog=2"}) << QStringList{"complete Simplified"} << 0 << 1 << catalogueList();
}

void TestOptions::okStores()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, actions);
    QFETCH(int, selected);
    QFETCH(int, dialog);
    QFETCH(QList<int>, order);
    m_settings->writeRaw(file);

    QStringList rows;
    int selectedRow = -1;
    QVERIFY(runOptions([&](TOptions *options) {
        // Set by the actions that close the dialog with Enter, so that OK is not pressed on a
        // closed dialog further down.
        bool closed = false;
        for (const QString &action : actions) {
            // Both "select " and "choose " are seven characters long, so mid(7) leaves the number:
            // "select 15" gives row 15.
            if (action.startsWith(QLatin1String("select ")))
                control<QListWidget>(options, "ListBox1")->setCurrentRow(action.mid(7).toInt());
            else if (action == QLatin1String("up"))
                clickButton(options, "MoveUpButton");
            else if (action == QLatin1String("down"))
                clickButton(options, "MoveDownButton");
            else if (action == QLatin1String("default"))
                clickButton(options, "DefaultButton");
            else if (action == QLatin1String("undo"))
                clickButton(options, "UndoButton");
            else if (action.startsWith(QLatin1String("choose ")))
                control<QComboBox>(options, "ComboBox1")->setCurrentIndex(action.mid(7).toInt());
            else if (action.startsWith(QLatin1String("type "))) {
                // The old text is deleted first, or the typed characters would join it. Real key
                // events are used instead of setting the text, so the field reacts as it does to a
                // user.
                QLineEdit *edit = control<QComboBox>(options, "ComboBox1")->lineEdit();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, action.mid(5));
            } else if (action.startsWith(QLatin1String("complete "))) {
                // Read before the key press, because Enter closes the dialog and the rows could
                // not be read from it afterwards.
                rows = rowsOf(control<QListWidget>(options, "ListBox1"));
                selectedRow = selectedRowOf(control<QListWidget>(options, "ListBox1"));
                QLineEdit *edit = control<QComboBox>(options, "ComboBox1")->lineEdit();
                QTest::mouseClick(edit, Qt::LeftButton);
                // The field completes only once it has the focus, which a
                // window manager under load (Wine's) may hand over late.
                QTRY_VERIFY(edit->hasFocus());
                // Selects the existing text so that the first typed character replaces it and
                // completion starts from the typed letters alone.
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, action.mid(9));
                // Shows that completion has happened before Enter: after the single letter S the
                // field must already end in " dialog". Without this check a later failure could
                // not be told from a missing completion.
                QVERIFY(edit->text().endsWith(QLatin1String(" dialog")));
                QTest::keyClick(options->focusWidget(), Qt::Key_Return);
                closed = true;
                // The dialog must be closed by this one key press; needing a second Enter, one for
                // the completion and one for OK, is what these rows rule out.
                QVERIFY(!options->isVisible());
            } else if (action == QLatin1String("enter")) {
                rows = rowsOf(control<QListWidget>(options, "ListBox1"));
                selectedRow = selectedRowOf(control<QListWidget>(options, "ListBox1"));
                // Into the field first, as a user would; a focused button
                // would take Enter for itself.
                QTest::mouseClick(control<QComboBox>(options, "ComboBox1")->lineEdit(), Qt::LeftButton);
                QWidget *focus = options->focusWidget();
                // An editable combo box may hold the focus itself or pass it to its line edit, so
                // either widget is accepted as the target for the key.
                QVERIFY(focus == control<QComboBox>(options, "ComboBox1")
                        || focus == control<QComboBox>(options, "ComboBox1")->lineEdit());
                QTest::keyClick(focus, Qt::Key_Return);
                closed = true;
                QVERIFY(!options->isVisible());
            }
        }
        // For scripts without Enter the state is read here, still ahead of the OK press that
        // closes the dialog.
        if (!closed) {
            rows = rowsOf(control<QListWidget>(options, "ListBox1"));
            selectedRow = selectedRowOf(control<QListWidget>(options, "ListBox1"));
            clickButton(options, "OKButton");
        }
    }));
    QCOMPARE(rows, captionsOf(order));
    QCOMPARE(selectedRow, selected);
    // Exactly the seventeen values, each as decimal text.
    QCOMPARE(storedValues(m_settings->readRaw()), seventeenValues(dialog, order));
}

void TestOptions::cancelStoresNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("closeBox");
    // Positions 4 and 10 are exchanged and the chooser is 2, so the stored state differs from the
    // defaults in both parts. A Cancel that saved the defaults by mistake would change the file.
    QTest::newRow("Default then Cancel") << fileOf(2, exchanged(catalogueList(), 3, 9)) << false;
    QTest::newRow("Default then the close box") << fileOf(2, exchanged(catalogueList(), 3, 9)) << true;
    QTest::newRow("Default then Cancel, nothing stored") << QByteArray() << false;
}

void TestOptions::cancelStoresNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, closeBox);
    m_settings->writeRaw(file);

    QVERIFY(runOptions([&](TOptions *dialog) {
        // The step changes the order, the chooser and then the order again through Default, so
        // there is something to lose before the dialog is dismissed.
        clickButton(dialog, "MoveUpButton");
        control<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(0);
        clickButton(dialog, "DefaultButton");
        if (closeBox)
            dialog->close();
        else
            clickButton(dialog, "CancelButton");
    }));
    QCOMPARE(m_settings->readRaw(), file);
    // Comparing contents cannot tell an empty file from none. When nothing was stored the file
    // must not have been created at all; for the other rows the second half holds and the line
    // asks for nothing more.
    QVERIFY(!QFileInfo::exists(m_settings->filePath()) || !file.isEmpty());

    // The next opening shows the stored order again.
    QStringList rows;
    QVERIFY(runOptions([&](TOptions *dialog) {
        rows = rowsOf(control<QListWidget>(dialog, "ListBox1"));
        clickButton(dialog, "CancelButton");
    }));
    QCOMPARE(rows, captionsOf(file.isEmpty() ? catalogueList() : exchanged(catalogueList(), 3, 9)));
}

void TestOptions::escapeDoesNotClose()
{
    bool stillOpen = false;
    QVERIFY(runOptions([&](TOptions *dialog) {
        // The key goes to the list and then to the chooser's field, because either widget may
        // treat Escape in its own way before the dialog sees it.
        QTest::keyClick(control<QListWidget>(dialog, "ListBox1"), Qt::Key_Escape);
        QTest::keyClick(control<QComboBox>(dialog, "ComboBox1")->lineEdit(), Qt::Key_Escape);
        // Has to be read before Cancel, after which the dialog is closed in any case.
        stillOpen = dialog->isVisible();
        clickButton(dialog, "CancelButton");
    }));
    QVERIFY(stillOpen);
    QVERIFY(m_settings->readRaw().isEmpty());
}

void TestOptions::moveWithoutSelectionIsRefused_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Move Up") << "MoveUpButton";
    QTest::newRow("Move Down") << "MoveDownButton";
}

void TestOptions::moveWithoutSelectionIsRefused()
{
    QFETCH(QString, button);
    // The stored order differs from the default one, so a refused move that reset the list would
    // be noticed as well as one that moved a row.
    m_settings->writeRaw(fileOf(1, exchanged(catalogueList(), 0, 15)));
    TOptions dialog;
    dialog.show();
    // The current row survives this call, so the test also shows that the buttons go by the
    // selection and not by the current row.
    control<QListWidget>(&dialog, "ListBox1")->clearSelection();
    const QStringList before = rowsOf(control<QListWidget>(&dialog, "ListBox1"));
    const TPropertyOrder order = dialog.Order;

    QString text, title;
    // No message box icon has the value -1, so a box that was not seen cannot pass the comparison
    // with Critical.
    int icon = -1;
    TModalScript script;
    // The script must be set up before the click: the box runs its own event loop inside the
    // click, which returns only when the box has been closed.
    script.then("QMessageBox", [&](QWidget *box) {
        text = messageText(box);
        title = messageTitle(box);
        icon = messageIcon(box);
        pressMessageButton(box, QMessageBox::Ok);
    });
    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(text, QStringLiteral("Nothing has been selected to move!"));
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(icon, int(QMessageBox::Critical));
    QCOMPARE(rowsOf(control<QListWidget>(&dialog, "ListBox1")), before);
    QCOMPARE(dialog.Order, order);
    QCOMPARE(selectedRowOf(control<QListWidget>(&dialog, "ListBox1")), -1);
}

void TestOptions::failedLoadOpensWithDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QList<int>>("order"); // as shown and then stored

    const QByteArray number5 = variantNumber(5);
    QList<int> stored = exchanged(catalogueList(), 0, 15);
    // Only position 3 falls back to its default. The values around it, including Prop16, which
    // comes after it, are still taken from the file.
    QTest::newRow("Prop3 stored as a number")
        << elementInfoFile({"Dialog=2", "Prop1=16", "Prop16=1", "Prop3=" + number5})
        << "Invalid data type for 'Prop3'" << "Normal dialog" << stored;
    // An unreadable chooser value falls back to 1, the simplified dialog, and the order after it
    // is loaded all the same.
    QTest::newRow("Dialog stored as a number")
        << elementInfoFile({"Dialog=" + number5, "Prop1=16", "Prop16=1"})
        << "Invalid data type for 'Dialog'" << "Simplified dialog" << stored;
    // Prop12 and Prop16 are both unreadable, and the box names the one with the lower position.
    // Prop16 falls back to 16 while Prop1 holds 16 from the file, so 16 appears twice and 1 not at
    // all.
    QTest::newRow("two broken values, one box, the first named")
        << elementInfoFile({"Dialog=2", "Prop12=@ByteArray(12)", "Prop1=16", "Prop16=" + number5})
        << "Invalid data type for 'Prop12'" << "Normal dialog"
        << QList<int>{16, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

void TestOptions::failedLoadOpensWithDefaults()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QString, chooser);
    QFETCH(QList<int>, order);

    const QList<int> &shownOrder = order;
    m_settings->writeRaw(file);

    QString shownMessage, shownChooser;
    QStringList rows;
    bool boxBeforeDialog = false;
    TModalScript script;
    script
        .then("QMessageBox",
              [&](QWidget *box) {
                  // The box must come while no options dialog is on the screen. Either the global
                  // pointer is still null or its window is not yet visible.
                  boxBeforeDialog = !Options || !Options->isVisible();
                  shownMessage = messageText(box);
                  pressMessageButton(box, QMessageBox::Ok);
              })
        .then("TOptions", [&](QWidget *window) {
            auto *dialog = qobject_cast<TOptions *>(window);
            shownChooser = control<QComboBox>(dialog, "ComboBox1")->currentText();
            rows = rowsOf(control<QListWidget>(dialog, "ListBox1"));
            clickButton(dialog, "OKButton");
        });
    m_main->Options2Click();
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected(), 0); // one box for the whole load
    QVERIFY(boxBeforeDialog);
    QCOMPARE(shownMessage, message);
    QCOMPARE(shownChooser, chooser);
    QCOMPARE(rows, captionsOf(shownOrder));

    // OK replaced every unreadable value by its default, as text.
    const auto values = storedValues(m_settings->readRaw());
    QCOMPARE(values, seventeenValues(chooser == QLatin1String("Normal dialog") ? 2 : 1, shownOrder));
    // And this process reads them back as text too.
    QVERIFY(runOptions([&](TOptions *dialog) {
        // This second opening goes through runOptions, which fails on an unexpected window, so it
        // also shows that no error box appears once OK has rewritten the values.
        rows = rowsOf(control<QListWidget>(dialog, "ListBox1"));
        clickButton(dialog, "CancelButton");
    }));
    QCOMPARE(rows, captionsOf(shownOrder));
}

void TestOptions::failedUndoShowsOneBox()
{
    m_settings->writeRaw(fileOf(2, exchanged(catalogueList(), 0, 15)));
    TOptions dialog;
    dialog.show();
    // Moves the selection from row 0 to row 1 and changes the order, so that Undo has both to
    // bring back.
    clickButton(&dialog, "MoveDownButton");
    control<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(0);

    // Meanwhile the store came to hold values that are not text.
    m_settings->writeRaw(elementInfoFile({"Dialog=2", "Prop1=16", "Prop16=1", "Prop2=" + variantNumber(5),
                                          "Prop9=@ByteArray(9)", "Prop5=6", "Prop6=5"}));
    QString message;
    TModalScript script;
    script.then("QMessageBox", [&](QWidget *box) {
        message = messageText(box);
        pressMessageButton(box, QMessageBox::Ok);
    });
    clickButton(&dialog, "UndoButton");
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(message, QStringLiteral("Invalid data type for 'Prop2'"));

    // The ends are exchanged by Prop1 and Prop16, and positions 5 and 6 by Prop5 and Prop6. The
    // unreadable positions 2 and 9 fall back to 2 and 9, which gives 16, 2, 3, 4, 6, 5, 7 to 15,
    // 1.
    QList<int> expected = exchanged(exchanged(catalogueList(), 0, 15), 4, 5);
    QCOMPARE(rowsOf(control<QListWidget>(&dialog, "ListBox1")), captionsOf(expected));
    QCOMPARE(QList<int>(dialog.Order.begin(), dialog.Order.end()), expected);
    QCOMPARE(selectedRowOf(control<QListWidget>(&dialog, "ListBox1")), 0);
    // The store says 2, but the chooser keeps the entry the user picked, also when Undo meets
    // values it cannot read.
    QCOMPARE(control<QComboBox>(&dialog, "ComboBox1")->currentText(), QStringLiteral("Simplified dialog"));
}

void TestOptions::failedSaveKeepsTheStore_data()
{
    QTest::addColumn<TWriteFailure>("failure");
    QTest::newRow("the settings file is a folder") << TWriteFailure::FileIsFolder;
    QTest::newRow("the disk takes no more bytes") << TWriteFailure::DiskFull;
}

void TestOptions::failedSaveKeepsTheStore()
{
    QFETCH(TWriteFailure, failure);
#ifdef Q_OS_WIN
    if (failure == TWriteFailure::FileIsFolder)
        QSKIP("the settings are no file here; tst_windowsregistry makes the registry's saves fail");
#endif
    const QList<int> previous = exchanged(catalogueList(), 2, 7);
    const QByteArray previousFile = fileOf(2, previous);
    if (failure == TWriteFailure::FileIsFolder)
        QVERIFY(QDir().mkpath(m_settings->filePath()));
    else
        m_settings->writeRaw(previousFile);
    const QDir folder = QFileInfo(m_settings->filePath()).dir();
    // Hidden entries are included because a temporary file left behind by a failed save may have a
    // hidden name.
    const QStringList filesBefore = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QString message;
    bool closedAfterBox = false;
    int result = -1;
    {
        // Declared before the script, so it is destroyed after it, and confined to this block, so
        // the limit is lifted before the checks and the second opening below. It stays empty for
        // the folder case.
        std::unique_ptr<TFileSizeLimit> limit;
        if (failure == TWriteFailure::DiskFull) {
            // The section header alone takes 13 bytes and its line break one more, so a limit of
            // 16 is passed within the first value, "Dialog=1".
            limit = std::make_unique<TFileSizeLimit>(16);
            if (!limit->active())
                QSKIP("cannot limit the size of written files here");
        }
        TModalScript script;
        script
            .then("TOptions",
                  [&](QWidget *window) {
                      auto *dialog = qobject_cast<TOptions *>(window);
                      connect(dialog, &QDialog::finished, dialog, [&result](int r) { result = r; });
                      // The dialog is made to differ from the store in both chooser and order, so
                      // a save that went through in part would be visible afterwards.
                      control<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(0);
                      clickButton(dialog, "DefaultButton");
                      clickButton(dialog, "MoveUpButton");
                      // OK's error box runs a loop of its own; press OK from the event loop.
                      QTimer::singleShot(0, dialog, [dialog] { clickButton(dialog, "OKButton"); });
                  })
            .then("QMessageBox", [&](QWidget *box) {
                message = messageText(box);
                pressMessageButton(box, QMessageBox::Ok);
            });
        m_main->Options2Click();
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected(), 0);
        // Read after the command has returned: a failed save still has to close the dialog.
        closedAfterBox = !Options;
    }
    // Names the chooser's value, and since the script allows a single box, the sixteen order
    // values must not report failures of their own.
    QCOMPARE(message, QStringLiteral("Failed to set data for 'Dialog'"));
    QVERIFY(closedAfterBox);
    // A failed save ends the dialog as accepted, just as a successful one does; the error box is
    // the only sign of the difference.
    QCOMPARE(result, int(QDialog::Accepted));

    // Nothing reached the disk: no partial file, no stray temporary files.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), filesBefore);
    // The folder must still be a folder with nothing in it. There is no earlier file to compare in
    // this case, so the test ends here.
    if (failure == TWriteFailure::FileIsFolder) {
        QVERIFY(QFileInfo(m_settings->filePath()).isDir());
        QVERIFY(QDir(m_settings->filePath()).isEmpty());
        return;
    }
    QCOMPARE(m_settings->readRaw(), previousFile);

    // The store kept what it had, in this process too.
    QString chooser;
    QStringList rows;
    QVERIFY(runOptions([&](TOptions *dialog) {
        chooser = control<QComboBox>(dialog, "ComboBox1")->currentText();
        rows = rowsOf(control<QListWidget>(dialog, "ListBox1"));
        clickButton(dialog, "CancelButton");
    }));
    // The user had chosen the simplified entry before the save failed. Seeing the normal one shows
    // that the failed values did not stay behind in memory.
    QCOMPARE(chooser, QStringLiteral("Normal dialog"));
    QCOMPARE(rows, captionsOf(previous));
    QCOMPARE(storedValues(m_settings->readRaw()), seventeenValues(2, previous));
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
