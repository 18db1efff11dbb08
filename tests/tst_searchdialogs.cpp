// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "data/ElementData.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/USrchName.h"
#include "dialogs/forms/USrchNumber.h"
#include "dialogs/forms/USrchSymbol.h"
#include "FormTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

// Picks the search command for runSearch() and serves as a table column, so one test body can
// cover several dialogs.
enum class TSearch { Number, Name, Symbol };
Q_DECLARE_METATYPE(TSearch)

namespace {
using Act = std::function<void(QDialog *)>;

// What a search command ended in: the element dialog it opened (its kind and
// the atomic number it shows) or the message box, or nothing.
struct TOutcome
{
    // The defaults are what a cancelled search leaves behind: no kind, no number and no message.
    // This flag tells that case from a command that opened no dialog at all.
    bool searchDialogSeen = false;
    QString shownKind;
    // Stays 0 when a message box came, and is -1 when a dialog came whose number shownNumber()
    // could not read.
    int shown = 0;
    QString message;
    int unexpected = 0;
};

// These are the class names the modal script waits for, so they must match the dialogs' real class
// names. The table of foundElementFollowsDialogKind() also builds its row names from them.
const char *dialogClass(TSearch search)
{
    switch (search) {
    case TSearch::Number: return "TSrchNumber";
    case TSearch::Name: return "TSrchName";
    case TSearch::Symbol: return "TSrchSymbol";
    }
    return "";
}

int shownNumber(QWidget *dialog)
{
    if (auto *simple = qobject_cast<TEInfo *>(dialog))
        return control<QLineEdit>(simple, "AnumEdit")->text().toInt();
    if (auto *normal = qobject_cast<TEInfo2 *>(dialog)) {
        // Nothing stored: catalogue order, so row 0 is the atomic number.
        if (control<QTableWidget>(normal, "StringGrid1")->item(0, 0)->text() == QStringLiteral("Atomic number"))
            return control<QTableWidget>(normal, "StringGrid1")->item(0, 1)->text().toInt();
    }
    return -1;
}

// QAbstractSpinBox::lineEdit() is protected, so the inner text field is fetched as a child widget.
// Tests need it for the raw text and the cursor, which the spin box does not offer.
QLineEdit *spinText(QSpinBox *spin)
{
    return spin->findChild<QLineEdit *>();
}

void setClipboard(const QString &text)
{
    QApplication::clipboard()->setText(text);
}
} // namespace

// The three search commands of the main window, driven through their dialogs:
// what each accepts, and which element or message follows.
class TestSearchDialogs : public TMainWindowTestCase
{
    Q_OBJECT

protected:
    void prepareMain(TMain &main) override
    {
        // The commands then run with a visible main window behind their dialogs, as in normal use.
        main.show();
    }

private slots:
    void numberLayout();
    void nameLayout();
    void symbolLayout();
    void places_data();
    void places();
    void fieldsAreNamedByTheirLabels();

    void numberOkWithoutSteppingShowsHydrogen();
    void numberFieldsFollowEveryStep();
    void numberStopsAtTheLimits();
    void numberArrowButtonsStep();
    void numberRefusesEditing_data();
    void numberRefusesEditing();
    void numberRefusesDrops();
    void numberContextMenuCannotEdit();

    void nameUpperCasesTypingAndPasting_data();
    void nameUpperCasesTypingAndPasting();
    void nameKeepsItsUndoHistory();
    void textSearches_data();
    void textSearches();
    void foundElementFollowsDialogKind_data();
    void foundElementFollowsDialogKind();
    void cancelShowsNothing_data();
    void cancelShowsNothing();
    void escapeClosesNoSearchDialog_data();
    void escapeClosesNoSearchDialog();

private:
    TOutcome runSearch(TSearch search, const Act &act);

};

// Lays out a script of two steps, then runs the command. The first step hands the search dialog to
// act, which must close it by a button or otherwise; the second notes whatever dialog follows and
// closes it with OK. A cancelled search leaves the second step unused, so whether the script
// finished is not asked here.
TOutcome TestSearchDialogs::runSearch(TSearch search, const Act &act)
{
    TOutcome outcome;
    TModalScript script;
    script
        .then(dialogClass(search),
              [&](QWidget *window) {
                  outcome.searchDialogSeen = true;
                  act(qobject_cast<QDialog *>(window));
              })
        .then("QDialog", [&](QWidget *window) {
            outcome.shownKind = QString::fromLatin1(window->metaObject()->className());
            if (auto *box = qobject_cast<QMessageBox *>(window)) {
                outcome.message = box->text();
                // The message has the error look.
                if (box->windowTitle() != QStringLiteral("Error") || box->icon() != QMessageBox::Critical)
                    outcome.message += QStringLiteral(" (not an error box)");
                pressMessageButton(box, QMessageBox::Ok);
            } else {
                outcome.shown = shownNumber(window);
                clickButton(window, "OKButton");
            }
        });
    // The click handler is called directly, without going through the menu. The script's steps
    // have filled the outcome by the time it returns, which is why the totals are read only
    // afterwards.
    switch (search) {
    case TSearch::Number: m_main->SearchbyAtomicNumber1Click(); break;
    case TSearch::Name: m_main->Searchby1Click(); break;
    case TSearch::Symbol: m_main->SearchbySymbol1Click(); break;
    }
    outcome.unexpected = script.unexpected();
    // Nothing outlives its command.
    if (SrchNumber || SrchName || SrchSymbol || EInfo || EInfo2)
        outcome.unexpected += 100;
    return outcome;
}

void TestSearchDialogs::numberLayout()
{
    TSrchNumber dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("SrchNumber"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Search by atomic number"));
    QCOMPARE(dialog.size(), QSize(356, 146));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.pos(), QPoint(192, 107));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));

    QCOMPARE(control<QGroupBox>(&dialog, "GroupBox1")->title(), QStringLiteral("Enter atomic number:"));
    QCOMPARE(control<QSpinBox>(&dialog, "SpinEdit1")->minimum(), 1);
    QCOMPARE(control<QSpinBox>(&dialog, "SpinEdit1")->maximum(), 112);
    QCOMPARE(control<QSpinBox>(&dialog, "SpinEdit1")->value(), 1);
    QCOMPARE(control<QSpinBox>(&dialog, "SpinEdit1")->singleStep(), 1);
    QVERIFY(!control<QSpinBox>(&dialog, "SpinEdit1")->wrapping());
    QCOMPARE(control<QLineEdit>(&dialog, "Edit2")->text(), QStringLiteral("HYDROGEN"));
    QVERIFY(control<QLineEdit>(&dialog, "Edit2")->isReadOnly());
    QCOMPARE(control<QLineEdit>(&dialog, "Edit3")->text(), QStringLiteral("H"));
    QVERIFY(control<QLineEdit>(&dialog, "Edit3")->isReadOnly());
    QCOMPARE(control<QLabel>(&dialog, "Label1")->text(), QStringLiteral("Atomic number:"));
    QCOMPARE(control<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Element's name:"));
    QCOMPARE(control<QLabel>(&dialog, "Label3")->text(), QStringLiteral("Element's symbol:"));
    QVERIFY(control<QPushButton>(&dialog, "OKButton")->isDefault());
    QCOMPARE(control<QPushButton>(&dialog, "CancelButton")->text(), QStringLiteral("Cancel"));

    QList<QWidget *> chain;
    for (QWidget *w = control<QLineEdit>(&dialog, "Edit2"); chain.size() < 5; w = w->nextInFocusChain()) {
        // The spin edit's own text field stands in for it.
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() != control<QSpinBox>(&dialog, "SpinEdit1"))
            chain << w;
    }
    QCOMPARE(chain,
             (QList<QWidget *>{control<QLineEdit>(&dialog, "Edit2"), control<QLineEdit>(&dialog, "Edit3"),
                               control<QSpinBox>(&dialog, "SpinEdit1"), control<QPushButton>(&dialog, "OKButton"),
                               control<QPushButton>(&dialog, "CancelButton")}));
}

void TestSearchDialogs::nameLayout()
{
    TSrchName dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("SrchName"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Search by name"));
    QCOMPARE(dialog.size(), QSize(274, 126));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    // Centred on the screen once shown, frame included.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY(qAbs(dialog.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(dialog.frameGeometry().center().y() - screen.center().y()) <= 1);

    QCOMPARE(control<QGroupBox>(&dialog, "GroupBox1")->title(), QStringLiteral("Enter name:"));
    QVERIFY(control<QLineEdit>(&dialog, "Edit1")->text().isEmpty());
    QCOMPARE(control<QLabel>(&dialog, "Label1")->text(), QStringLiteral("Name of the element:"));
    QVERIFY(control<QPushButton>(&dialog, "OKButton")->isDefault());
}

void TestSearchDialogs::symbolLayout()
{
    TSrchSymbol dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("SrchSymbol"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Search by symbol"));
    // The client area of 282 x 153 outside a classic sizeable frame.
    QCOMPARE(dialog.size(), QSize(274, 126));
    QVERIFY(dialog.minimumSize() != dialog.maximumSize());
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    QCOMPARE(dialog.pos(), QPoint(192, 107));

    QCOMPARE(control<QGroupBox>(&dialog, "GroupBox1")->title(), QStringLiteral("Enter symbol:"));
    QCOMPARE(control<QLabel>(&dialog, "Label1")->text(), QStringLiteral("Symbol of the element:"));
    QVERIFY(control<QPushButton>(&dialog, "OKButton")->isDefault());
}

void TestSearchDialogs::places_data()
{
    addPlaceColumns();
    addPlaces("SrchNumber", {
        {"GroupBox1", "dialog", {8, 8, 249, 129}},
        {"Edit2", "GroupBox1", {104, 56, 121, 21}},
        {"Edit3", "GroupBox1", {104, 88, 121, 21}},
        {"SpinEdit1", "GroupBox1", {104, 24, 121, 22}},
        {"Label1", "GroupBox1", {16, 28, 0, 0}},
        {"Label2", "GroupBox1", {16, 60, 0, 0}},
        {"Label3", "GroupBox1", {16, 92, 0, 0}},
        {"OKButton", "dialog", {272, 16, 75, 25}},
        {"CancelButton", "dialog", {272, 56, 75, 25}},
    });
    addPlaces("SrchName", {
        {"GroupBox1", "dialog", {8, 8, 257, 65}},
        {"Edit1", "GroupBox1", {120, 24, 121, 21}},
        {"Label1", "GroupBox1", {8, 28, 0, 0}},
        {"OKButton", "dialog", {52, 88, 75, 25}},
        {"CancelButton", "dialog", {148, 88, 75, 25}},
    });
    addPlaces("SrchSymbol", {
        {"GroupBox1", "dialog", {8, 8, 257, 65}},
        {"Label1", "GroupBox1", {8, 28, 0, 0}},
        {"Edit1", "GroupBox1", {120, 24, 121, 21}},
        {"OKButton", "dialog", {52, 88, 75, 25}},
        {"CancelButton", "dialog", {148, 88, 75, 25}},
    });
}

void TestSearchDialogs::places()
{
    QFETCH(QString, window);
    std::unique_ptr<QDialog> dialog;
    if (window == QLatin1String("SrchNumber"))
        dialog = std::make_unique<TSrchNumber>();
    else if (window == QLatin1String("SrchName"))
        dialog = std::make_unique<TSrchName>();
    else
        dialog = std::make_unique<TSrchSymbol>();
    QCOMPARE(dialog->objectName(), window);
    verifyPlace(*dialog);
}

void TestSearchDialogs::fieldsAreNamedByTheirLabels()
{
    TSrchNumber number;
    TSrchName name;
    TSrchSymbol symbol;
    const QList<std::pair<QWidget *, QString>> fields = {
        {control<QSpinBox>(&number, "SpinEdit1"), QStringLiteral("Atomic number:")},
        {control<QLineEdit>(&number, "Edit2"), QStringLiteral("Element's name:")},
        {control<QLineEdit>(&number, "Edit3"), QStringLiteral("Element's symbol:")},
        {control<QLineEdit>(&name, "Edit1"), QStringLiteral("Name of the element:")},
        {control<QLineEdit>(&symbol, "Edit1"), QStringLiteral("Symbol of the element:")},
    };
    for (QWidget *window : {static_cast<QWidget *>(&number), static_cast<QWidget *>(&name),
                            static_cast<QWidget *>(&symbol)})
        window->show();
    for (const auto &[field, label] : fields) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), label);
    }
}

void TestSearchDialogs::numberOkWithoutSteppingShowsHydrogen()
{
    QString name, symbol;
    const TOutcome outcome = runSearch(TSearch::Number, [&](QDialog *dialog) {
        auto *search = qobject_cast<TSrchNumber *>(dialog);
        QVERIFY(search == SrchNumber);
        name = control<QLineEdit>(search, "Edit2")->text();
        symbol = control<QLineEdit>(search, "Edit3")->text();
        clickButton(dialog, "OKButton");
    });
    QCOMPARE(name, QStringLiteral("HYDROGEN"));
    QCOMPARE(symbol, QStringLiteral("H"));
    QCOMPARE(outcome.shownKind, QStringLiteral("TEInfo2"));
    QCOMPARE(outcome.shown, 1);
    QCOMPARE(outcome.unexpected, 0);
}

void TestSearchDialogs::numberFieldsFollowEveryStep()
{
    QStringList mismatches;
    QString ironName, ironSymbol;
    const TOutcome outcome = runSearch(TSearch::Number, [&](QDialog *dialog) {
        auto *search = qobject_cast<TSrchNumber *>(dialog);
        for (int n = 2; n <= ElementCount; ++n) {
            QTest::keyClick(control<QSpinBox>(search, "SpinEdit1"), Qt::Key_Up);
            const int v = control<QSpinBox>(search, "SpinEdit1")->value();
            if (v != n || control<QLineEdit>(search, "Edit2")->text() != propertyText(n, Property::Name)
                || control<QLineEdit>(search, "Edit3")->text() != propertyText(n, Property::Symbol))
                mismatches << QString::number(n);
            if (v == 26) {
                ironName = control<QLineEdit>(search, "Edit2")->text();
                ironSymbol = control<QLineEdit>(search, "Edit3")->text();
            }
        }
        while (control<QSpinBox>(search, "SpinEdit1")->value() > 26)
            QTest::keyClick(control<QSpinBox>(search, "SpinEdit1"), Qt::Key_Down);
        QCOMPARE(control<QLineEdit>(search, "Edit2")->text(), QStringLiteral("IRON"));
        clickButton(dialog, "OKButton");
    });
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char(' '))));
    QCOMPARE(ironName, QStringLiteral("IRON"));
    QCOMPARE(ironSymbol, QStringLiteral("Fe"));
    QCOMPARE(outcome.shown, 26);
    QCOMPARE(outcome.unexpected, 0);
}

void TestSearchDialogs::numberStopsAtTheLimits()
{
    QList<int> values;
    const TOutcome outcome = runSearch(TSearch::Number, [&](QDialog *dialog) {
        QSpinBox *spin = control<QSpinBox>(dialog, "SpinEdit1");
        QTest::keyClick(spin, Qt::Key_Down);
        values << spin->value();
        for (int i = 0; i < 115; ++i)
            QTest::keyClick(spin, Qt::Key_Up);
        values << spin->value();
        // Ten steps at once are no single step, nor is the wheel a key.
        QTest::keyClick(spin, Qt::Key_PageDown);
        values << spin->value();
        const QPointF at = spin->rect().center();
        QWheelEvent wheel(at, spin->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin, &wheel);
        values << spin->value();
        clickButton(dialog, "OKButton");
    });
    QCOMPARE(values, (QList<int>{1, 112, 112, 112}));
    QCOMPARE(outcome.shown, 112);
}

void TestSearchDialogs::numberArrowButtonsStep()
{
    QList<int> values;
    const TOutcome outcome = runSearch(TSearch::Number, [&](QDialog *dialog) {
        QSpinBox *spin = control<QSpinBox>(dialog, "SpinEdit1");
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.buttonSymbols = spin->buttonSymbols();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                       QStyle::SC_SpinBoxUp, spin);
        const QRect down = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                         QStyle::SC_SpinBoxDown, spin);
        QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
        QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
        values << spin->value();
        QTest::mouseClick(spin, Qt::LeftButton, {}, down.center());
        values << spin->value();
        clickButton(dialog, "OKButton");
    });
    QCOMPARE(values, (QList<int>{3, 2}));
    QCOMPARE(outcome.shown, 2);
}

void TestSearchDialogs::numberRefusesEditing_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("typing a digit") << QKeySequence(Qt::Key_5);
    QTest::newRow("typing a letter") << QKeySequence(Qt::Key_A);
    // Cut, paste and delete are each tried with both of their usual shortcuts, since each key
    // sequence reaches the field on its own.
    QTest::newRow("Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("Shift+Insert") << QKeySequence(Qt::SHIFT | Qt::Key_Insert);
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Shift+Delete") << QKeySequence(Qt::SHIFT | Qt::Key_Delete);
    QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace);
    QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete);
}

void TestSearchDialogs::numberRefusesEditing()
{
    QFETCH(QKeySequence, keys);
    setClipboard(QStringLiteral("50"));
    QString text, clipboard;
    int value = 0;
    const TOutcome outcome = runSearch(TSearch::Number, [&](QDialog *dialog) {
        QSpinBox *spin = control<QSpinBox>(dialog, "SpinEdit1");
        QTest::keyClick(spin, Qt::Key_Up); // 2
        spin->setFocus();
        spin->selectAll();
        QTest::keySequence(spin, keys);
        // Once more at the end of the text.
        spinText(spin)->end(false);
        QTest::keySequence(spin, keys);
        text = spinText(spin)->text();
        value = spin->value();
        clipboard = QApplication::clipboard()->text();
        clickButton(dialog, "OKButton");
    });
    QCOMPARE(text, QStringLiteral("2"));
    QCOMPARE(value, 2);
    QCOMPARE(clipboard, QStringLiteral("50"));
    QCOMPARE(outcome.shown, 2);
}

void TestSearchDialogs::numberRefusesDrops()
{
    QString text;
    bool takesDrops = false;
    bool dropAccepted = false;
    const TOutcome outcome = runSearch(TSearch::Number, [&](QDialog *dialog) {
        QSpinBox *spin = control<QSpinBox>(dialog, "SpinEdit1");
        QMimeData data;
        data.setText(QStringLiteral("77"));
        const QPoint at = spinText(spin)->rect().center();
        for (QWidget *target : {static_cast<QWidget *>(spin), static_cast<QWidget *>(spinText(spin))}) {
            takesDrops = takesDrops || target->acceptDrops();
            // Delivered by hand, as if the window system ignored acceptDrops.
            QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            enter.ignore();
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            drop.ignore();
            QApplication::sendEvent(target, &drop);
            dropAccepted = dropAccepted || enter.isAccepted() || drop.isAccepted();
        }
        text = spinText(spin)->text();
        clickButton(dialog, "OKButton");
    });
    QVERIFY(!takesDrops);
    QVERIFY(!dropAccepted);
    QCOMPARE(text, QStringLiteral("1"));
    QCOMPARE(outcome.shown, 1);
}

void TestSearchDialogs::numberContextMenuCannotEdit()
{
    setClipboard(QStringLiteral("50"));
    QStringList enabledEdits;
    bool menuSeen = false;
    QString text;
    const TOutcome outcome = runSearch(TSearch::Number, [&](QDialog *dialog) {
        QSpinBox *spin = control<QSpinBox>(dialog, "SpinEdit1");
        spin->selectAll();
        // The menu runs its own loop; act on it from the event loop.
        QTimer::singleShot(0, spin, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            menuSeen = true;
            for (QAction *action : menu->actions()) {
                const QString caption = action->text().remove(QLatin1Char('&'));
                const bool edits = caption.startsWith(QStringLiteral("Cut"))
                    || caption.startsWith(QStringLiteral("Paste"))
                    || caption.startsWith(QStringLiteral("Delete"))
                    || caption.startsWith(QStringLiteral("Undo"))
                    || caption.startsWith(QStringLiteral("Redo"));
                if (edits && action->isEnabled())
                    enabledEdits << caption;
                if (edits)
                    action->trigger();
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, spin->rect().center(),
                                spin->mapToGlobal(spin->rect().center()));
        QApplication::sendEvent(spin, &event);
        text = spinText(spin)->text();
        clickButton(dialog, "OKButton");
    });
    QVERIFY(menuSeen);
    QVERIFY2(enabledEdits.isEmpty(), qPrintable(enabledEdits.join(QLatin1Char(' '))));
    QCOMPARE(text, QStringLiteral("1"));
    QCOMPARE(outcome.shown, 1);
}

void TestSearchDialogs::nameUpperCasesTypingAndPasting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    // Used only when there is something to paste; typing begins in the empty field.
    QTest::addColumn<int>("cursorAt"); // where the paste goes
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cursor");

    QTest::newRow("typed in lower case") << "iron" << QString() << 0 << "IRON" << 4;
    QTest::newRow("typed in mixed case") << "IrOn" << QString() << 0 << "IRON" << 4;
    QTest::newRow("pasted in lower case") << QString() << "iron" << 0 << "IRON" << 4;
    // "ro" put at 1 into "IN" makes "IRON" with the cursor at 1 + 2 = 3. Changing the case must
    // not throw it to the end, which would be 4.
    QTest::newRow("pasted into the middle keeps the cursor after it")
        << "IN" << "ro" << 1 << "IRON" << 3;
    QTest::newRow("digits and blanks unchanged") << " iron 2" << QString() << 0 << " IRON 2" << 7;
}

void TestSearchDialogs::nameUpperCasesTypingAndPasting()
{
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, cursorAt);
    QFETCH(QString, field);
    QFETCH(int, cursor);

    QString shownText;
    int shownCursor = -1;
    const TOutcome outcome = runSearch(TSearch::Name, [&](QDialog *dialog) {
        QLineEdit *edit = control<QLineEdit>(dialog, "Edit1");
        QTest::keyClicks(edit, typed);
        if (!pasted.isEmpty()) {
            setClipboard(pasted);
            edit->setCursorPosition(cursorAt);
            QTest::keySequence(edit, QKeySequence::Paste);
        }
        shownText = edit->text();
        shownCursor = edit->cursorPosition();
        clickButton(dialog, "CancelButton");
    });
    QCOMPARE(shownText, field);
    QCOMPARE(shownCursor, cursor);
    QVERIFY(outcome.shownKind.isEmpty());
}

void TestSearchDialogs::nameKeepsItsUndoHistory()
{
    QStringList texts;
    runSearch(TSearch::Name, [&](QDialog *dialog) {
        QLineEdit *edit = control<QLineEdit>(dialog, "Edit1");
        QTest::keyClicks(edit, QStringLiteral("iron"));
        texts << edit->text();
        QTest::keySequence(edit, QKeySequence::Undo);
        texts << edit->text();
        QTest::keySequence(edit, QKeySequence::Redo);
        texts << edit->text();
        clickButton(dialog, "CancelButton");
    });
    QCOMPARE(texts, (QStringList{QStringLiteral("IRON"), QString(), QStringLiteral("IRON")}));
}

void TestSearchDialogs::textSearches_data()
{
    QTest::addColumn<TSearch>("search");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("found"); // 0: the message

    // Names are found in either case, because the field turns them into capitals, but only as a
    // whole: blanks are not trimmed and a beginning is not enough. Symbols must match in case as
    // well. The first and last rows of the catalogue guard the ends of the search.
    QTest::newRow("name iron") << TSearch::Name << "iron" << 26;
    QTest::newRow("name IRON") << TSearch::Name << "IRON" << 26;
    QTest::newRow("name hydrogen, the first row") << TSearch::Name << "hydrogen" << 1;
    QTest::newRow("name ununbium, the last row") << TSearch::Name << "Ununbium" << 112;
    QTest::newRow("name with a blank before") << TSearch::Name << " IRON" << 0;
    QTest::newRow("name with a blank after") << TSearch::Name << "IRON " << 0;
    QTest::newRow("name's first three letters") << TSearch::Name << "IRO" << 0;
    // An empty field is searched like any other text and ends in the message.
    QTest::newRow("name empty") << TSearch::Name << "" << 0;
    QTest::newRow("a symbol as name") << TSearch::Name << "Fe" << 0;
    QTest::newRow("symbol Fe") << TSearch::Symbol << "Fe" << 26;
    QTest::newRow("symbol fe") << TSearch::Symbol << "fe" << 0;
    QTest::newRow("symbol FE") << TSearch::Symbol << "FE" << 0;
    QTest::newRow("symbol H, the first row") << TSearch::Symbol << "H" << 1;
    QTest::newRow("symbol Uub, the last row") << TSearch::Symbol << "Uub" << 112;
    QTest::newRow("symbol with a blank after") << TSearch::Symbol << "Fe " << 0;
    QTest::newRow("symbol empty") << TSearch::Symbol << "" << 0;
    QTest::newRow("a name as symbol") << TSearch::Symbol << "IRON" << 0;
}

void TestSearchDialogs::textSearches()
{
    QFETCH(TSearch, search);
    QFETCH(QString, typed);
    QFETCH(int, found);

    const TOutcome outcome = runSearch(search, [&](QDialog *dialog) {
        // Both text dialogs call their field Edit1, so finding it by name serves either class. The
        // number dialog has no such row here.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QTest::keyClicks(edit, typed);
        // Enter presses OK from the field.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QVERIFY(outcome.searchDialogSeen);
    QCOMPARE(outcome.unexpected, 0);
    if (found) {
        // The normal dialog is the one used when no dialog kind is stored.
        QCOMPARE(outcome.shownKind, QStringLiteral("TEInfo2"));
        QCOMPARE(outcome.shown, found);
    } else {
        QCOMPARE(outcome.shownKind, QStringLiteral("QMessageBox"));
        // The full text is compared, so the remark runSearch() adds for a box without the error
        // look would fail here too.
        QCOMPARE(outcome.message, QStringLiteral("The element could not be found!"));
    }
}

void TestSearchDialogs::foundElementFollowsDialogKind_data()
{
    QTest::addColumn<TSearch>("search");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("kind");

    // Every search is paired with both dialog kinds, six rows in all, to show that the stored kind
    // counts whichever way the element was found.
    for (TSearch search : {TSearch::Number, TSearch::Name, TSearch::Symbol}) {
        QTest::addRow("%s, simplified", dialogClass(search))
            << search << elementInfoFile({"Dialog=1"}) << "TEInfo";
        QTest::addRow("%s, normal", dialogClass(search))
            << search << elementInfoFile({"Dialog=2"}) << "TEInfo2";
    }
}

void TestSearchDialogs::foundElementFollowsDialogKind()
{
    QFETCH(TSearch, search);
    QFETCH(QByteArray, file);
    QFETCH(QString, kind);
    m_settings->writeRaw(file);

    const TOutcome outcome = runSearch(search, [search](QDialog *dialog) {
        if (search == TSearch::Number) {
            for (int i = 1; i < 26; ++i)
                QTest::keyClick(control<QSpinBox>(dialog, "SpinEdit1"), Qt::Key_Up);
        } else {
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("Edit1")),
                             search == TSearch::Name ? QStringLiteral("Iron") : QStringLiteral("Fe"));
        }
        clickButton(dialog, "OKButton");
    });
    QCOMPARE(outcome.shownKind, kind);
    QCOMPARE(outcome.shown, 26);
}

void TestSearchDialogs::cancelShowsNothing_data()
{
    QTest::addColumn<TSearch>("search");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("number, Cancel") << TSearch::Number << false;
    // The number dialog has no close button, but a window system can still ask it to close, for
    // example by a keyboard shortcut.
    QTest::newRow("number, closed by the window system") << TSearch::Number << true;
    QTest::newRow("name, Cancel") << TSearch::Name << false;
    QTest::newRow("name, close box") << TSearch::Name << true;
    QTest::newRow("symbol, Cancel") << TSearch::Symbol << false;
    QTest::newRow("symbol, close box") << TSearch::Symbol << true;
}

void TestSearchDialogs::cancelShowsNothing()
{
    QFETCH(TSearch, search);
    QFETCH(bool, closeBox);

    const TOutcome outcome = runSearch(search, [&](QDialog *dialog) {
        if (search == TSearch::Number)
            QTest::keyClick(control<QSpinBox>(dialog, "SpinEdit1"), Qt::Key_Up);
        else
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("Edit1")),
                             search == TSearch::Name ? QStringLiteral("iron") : QStringLiteral("Fe"));
        if (closeBox)
            dialog->close();
        else
            clickButton(dialog, "CancelButton");
    });
    QVERIFY(outcome.searchDialogSeen);
    QVERIFY2(outcome.shownKind.isEmpty(), qPrintable(outcome.shownKind));
    QCOMPARE(outcome.unexpected, 0);
}

void TestSearchDialogs::escapeClosesNoSearchDialog_data()
{
    QTest::addColumn<TSearch>("search");
    QTest::newRow("number") << TSearch::Number;
    QTest::newRow("name") << TSearch::Name;
    QTest::newRow("symbol") << TSearch::Symbol;
}

void TestSearchDialogs::escapeClosesNoSearchDialog()
{
    QFETCH(TSearch, search);
    bool stillOpen = false;
    const TOutcome outcome = runSearch(search, [&](QDialog *dialog) {
        QWidget *field = search == TSearch::Number ? static_cast<QWidget *>(control<QSpinBox>(dialog, "SpinEdit1"))
                                                   : dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Escape);
        stillOpen = dialog->isVisible();
        clickButton(dialog, "CancelButton");
    });
    QVERIFY(stillOpen);
    QVERIFY(outcome.shownKind.isEmpty());
}

// A widget application is needed for the dialogs, the clipboard and the styles; this macro makes
// it before the slots run.
QTEST_MAIN(TestSearchDialogs)
#include "tst_searchdialogs.moc"
