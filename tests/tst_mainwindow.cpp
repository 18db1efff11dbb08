// SPDX-License-Identifier: MIT
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "dialogs/forms/UAbout.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "FormTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// The atomic number an open element dialog shows, whichever kind it is.
QString shownElement(QWidget *dialog)
{
    // The two kinds keep the number in different places: the simplified dialog in an edit field,
    // the normal one in its Props array.
    if (auto *simple = qobject_cast<TEInfo *>(dialog))
        return control<QLineEdit>(simple, "AnumEdit")->text();
    if (auto *normal = qobject_cast<TEInfo2 *>(dialog))
        return normal->Props[propertyIndex(Property::AtomicNumber)];
    // This text equals no atomic number, so a wrong window makes the caller's comparison fail with
    // a readable message.
    return QStringLiteral("no element dialog");
}

// Presses a key of the menus as a user does, where the keys go: to the open
// menu, or else to the main window. "Alt" is Alt pressed and let go alone,
// with the modifiers the X11 platform reports; anything else is a key
// sequence ("Alt+O", "Escape", "A").
void pressMenuKey(TMain &main, const QString &key)
{
    // Looked up anew for each key, since the key before may have opened or closed a menu.
    QWidget *popup = QApplication::activePopupWidget();
    QWindow *window = (popup ? popup : static_cast<QWidget *>(&main))->windowHandle();
    if (key == QLatin1String("Alt")) {
        // Sent at this lower level so that press and release can carry different modifiers: none
        // while Alt goes down, Alt itself when it comes up.
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        return;
    }
    // Only the first stroke of the sequence is used, so each string must name a single one:
    // "Alt+O" becomes the key O with the Alt modifier.
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(window, combination.key(), combination.keyboardModifiers());
}
} // namespace

// The main window as a user meets it: the picture, the status bar, the menu,
// the mouse on the chart and the element dialog that answers it.
class TestMainWindow : public TMainWindowTestCase
{
    Q_OBJECT

protected:
    void prepareMain(TMain &main) override
    {
        // Large enough for the 600 by 408 client area without scroll bars, so the picture stays at
        // its place and the points used in the tests hit it. The window must be exposed before
        // events are sent to its handle.
        main.resize(900, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }

private slots:
    void windowAndMenu();
    void menuEntries_data();
    void menuEntries();
    void pressShowsPoint_data();
    void pressShowsPoint();
    void releaseOpensElement_data();
    void releaseOpensElement();
    void releaseOutsideBandsDoesNothing();
    void numberOutsideTableIsRefused_data();
    void numberOutsideTableIsRefused();
    void dialogKindFollowsSettings_data();
    void dialogKindFollowsSettings();
    void nonTextValueEndsOnlyTheAction();
    void exitAsksFirst_data();
    void exitAsksFirst();
    void closeBoxEndsWithoutQuestion();
    void editCommandsActOnFocusedField();
    void menuKeysGiveTheChartItsKeysBack_data();
    void menuKeysGiveTheChartItsKeysBack();
    void menuBarHoldingTheKeysShowsItsItem();

private:
    // Press at one picture point, release at another, through the window so the
    // mouse grab carries the release to the picture.
    void pressAndRelease(QPoint press, QPoint release, Qt::MouseButton button = Qt::LeftButton);
    // Runs action from the application's own event loop, as the program runs,
    // and tells whether the program then ends: the last window closed, and
    // the loop returned for that reason alone.
    bool endsTheProgram(const std::function<void()> &action);
};

void TestMainWindow::pressAndRelease(QPoint press, QPoint release, Qt::MouseButton button)
{
    QWindow *window = m_main->windowHandle();
    TPictureControl *picture = m_main->image1();
    // Events sent to the window handle count from the window's corner, while the tests name
    // picture points; this offset turns one into the other.
    const QPoint origin = picture->mapTo(m_main.get(), QPoint(0, 0));
    QTest::mousePress(window, button, Qt::NoModifier, origin + press);
    QTest::mouseMove(window, origin + release);
    // The release point may lie outside the picture, as with x = -20 or x = 700. The event still
    // goes to the window, and the grab begun by the press passes it on.
    QTest::mouseRelease(window, button, Qt::NoModifier, origin + release);
}

bool TestMainWindow::endsTheProgram(const std::function<void()> &action)
{
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Queued before exec(), so the action runs once the loop is going. Called directly, it would
    // act before there was a loop to end.
    QTimer::singleShot(0, m_main.get(), [&] {
        action();
        // Had the action ended the program, the loop would be returning now;
        // otherwise it is ended here, with another code, so the test goes on.
        if (lastClosed.isEmpty() || !QGuiApplication::quitOnLastWindowClosed())
            QCoreApplication::exit(1);
    });
    // Both conditions are needed. An action that closes the window gives code 0 and one signal,
    // hence true; one that leaves it open runs into exit(1), hence false. If quitting on the last
    // closed window is switched off, the signal comes but the code is 1, so the answer is false as
    // well.
    return QApplication::exec() == 0 && lastClosed.count() == 1;
}

void TestMainWindow::windowAndMenu()
{
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Orvantis Table of elements"));
    TPictureControl *picture = m_main->image1();
    QCOMPARE(picture->objectName(), QStringLiteral("Image1"));
    QCOMPARE(picture->size(), QSize(592, 400));
    QCOMPARE(picture->pos(), QPoint(8, 8));
    QCOMPARE(picture->picture().size(), QSize(592, 400));

    // The client area is black and scrolls when the picture does not fit.
    auto *area = m_main->findChild<QScrollArea *>(QStringLiteral("ClientArea"));
    QVERIFY(area);
    QCOMPARE(area->palette().color(QPalette::Window), QColor(Qt::black));
    // The picture's offset plus its size: 8 + 592 = 600 and 8 + 400 = 408, so there is a margin at
    // the left and top only.
    QCOMPARE(area->widget()->size(), QSize(600, 408));
    m_main->resize(300, 200);
    // Scroll bars appear and vanish while events are processed after a resize, so the condition is
    // polled instead of being checked once.
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
    m_main->resize(900, 600);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());

    QCOMPARE(m_main->statusBar()->height(), 19);
    QCOMPARE(m_main->statusPanel()->width(), 50);
    QCOMPARE(m_main->statusPanel()->text(), QString());

    QStringList menus;
    // Name and caption are joined into one string per menu, so a single comparison covers the
    // order, the number of menus and the mnemonics. Each entry of the bar must have a menu, since
    // its name is read through it.
    for (QAction *action : m_main->menuBar()->actions())
        menus << action->menu()->objectName() + QLatin1Char('=') + action->text();
    QCOMPARE(menus, QStringList({QStringLiteral("File1=&File"), QStringLiteral("Edit1=&Edit"),
                                 QStringLiteral("Options1=&Options"), QStringLiteral("Help1=&Help")}));
}

void TestMainWindow::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");

    // name=caption|shortcut|has image
    QTest::newRow("File") << QStringLiteral("File1") << QStringList{QStringLiteral("Exit1=E&xit||0")};
    // The shortcut is written in Qt's portable form, which is what toString() gives by default, so
    // these rows do not depend on the language of the run.
    QTest::newRow("Edit") << QStringLiteral("Edit1")
                          << QStringList{QStringLiteral("Cut2=Cu&t|Ctrl+X|1"),
                                         QStringLiteral("Copy2=&Copy|Ctrl+C|1"),
                                         QStringLiteral("Paste2=&Paste|Ctrl+V|1")};
    QTest::newRow("Options") << QStringLiteral("Options1")
                             << QStringList{QStringLiteral("SearchbyAtomicNumber1=Search by &Atomic Number||0"),
                                            QStringLiteral("Searchby1=Search by &Name||0"),
                                            QStringLiteral("SearchbySymbol1=Search by &Symbol||0"),
                                            QStringLiteral("N1=||0"),
                                            QStringLiteral("Options2=&Options||0")};
    QTest::newRow("Help") << QStringLiteral("Help1") << QStringList{QStringLiteral("About1=&About...||0")};
}

void TestMainWindow::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    auto *m = m_main->findChild<QMenu *>(menu);
    QVERIFY(m);
    QStringList actual;
    for (QAction *action : m->actions()) {
        // Builds the same form as the data rows: an entry with caption "Cu&t", shortcut Ctrl+X and
        // an image becomes "Cut2=Cu&t|Ctrl+X|1". The negated isNull() turns into 1 or 0.
        actual << action->objectName() + QLatin1Char('=') + action->text() + QLatin1Char('|')
                      + action->shortcut().toString() + QLatin1Char('|')
                      + QString::number(!action->icon().isNull());
    }
    // Comparing whole lists makes an added, missing or moved entry fail, not only a changed one.
    QCOMPARE(actual, entries);
}

void TestMainWindow::pressShowsPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("status");
    QTest::newRow("cell") << QPoint(100, 57) << Qt::LeftButton << QStringLiteral("100 57");
    QTest::newRow("origin") << QPoint(0, 0) << Qt::LeftButton << QStringLiteral("0 0");
    // The last pixel of the 592 by 400 picture.
    QTest::newRow("right button") << QPoint(591, 399) << Qt::RightButton << QStringLiteral("591 399");
    QTest::newRow("gap below the grid") << QPoint(300, 290) << Qt::MiddleButton << QStringLiteral("300 290");
}

void TestMainWindow::pressShowsPoint()
{
    QFETCH(QPoint, point);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, status);
    // Through the window: QTest reads a widget-relative (0, 0) as "the centre".
    QWindow *window = m_main->windowHandle();
    const QPoint origin = m_main->image1()->mapTo(m_main.get(), QPoint(0, 0));
    QTest::mousePress(window, button, Qt::NoModifier, origin + point);
    QCOMPARE(m_main->statusPanel()->text(), status);
    // The text stays until the next press; a release leaves it.
    TModalScript script;
    // Released in the gap below the grid, where no element opens, whatever the press point was. A
    // release on a cell would bring up a dialog that nothing here answers.
    QTest::mouseRelease(window, button, Qt::NoModifier, origin + QPoint(300, 290));
    QCOMPARE(m_main->statusPanel()->text(), status);
}

void TestMainWindow::releaseOpensElement_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("element");

    QTest::newRow("hydrogen") << QPoint(20, 20) << QPoint(20, 20) << Qt::LeftButton << QStringLiteral("1");
    QTest::newRow("iron") << QPoint(260, 140) << QPoint(260, 140) << Qt::LeftButton << QStringLiteral("26");
    QTest::newRow("right button opens too")
        << QPoint(260, 140) << QPoint(260, 140) << Qt::RightButton << QStringLiteral("26");
    // Pressed on hydrogen and released in neon's column of period 2: the release point alone
    // chooses the element.
    QTest::newRow("press on one cell, release on another")
        << QPoint(20, 20) << QPoint(591, 60) << Qt::LeftButton << QStringLiteral("10");
    QTest::newRow("gap column 112 in period 6")
        << QPoint(112, 220) << QPoint(112, 220) << Qt::LeftButton << QStringLiteral("58");
    QTest::newRow("lawrencium") << QPoint(591, 390) << QPoint(591, 390) << Qt::LeftButton << QStringLiteral("103");
    // The grab carries a release outside the picture to it, in its coordinates.
    QTest::newRow("released right of the picture in period 4")
        << QPoint(100, 130) << QPoint(700, 130) << Qt::LeftButton << QStringLiteral("40");
    // The number is not held to the period: potassium, 19, starts period 4, and left of the
    // picture the count runs back to 18.
    QTest::newRow("released left of the picture in period 4")
        << QPoint(100, 130) << QPoint(-20, 130) << Qt::LeftButton << QStringLiteral("18");
    // x = 592 is the first column outside the picture. Neon, 10, ends period 2, and the count runs
    // on to 11.
    QTest::newRow("released one column beyond in period 2")
        << QPoint(500, 60) << QPoint(592, 60) << Qt::LeftButton << QStringLiteral("11");
}

void TestMainWindow::releaseOpensElement()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, element);

    QString shown;
    TModalScript script;
    // "QDialog" matches either kind of element dialog, so the test does not depend on which one
    // the settings choose; shownElement tells them apart. The step is queued first because
    // pressAndRelease returns only after the dialog has been closed.
    script.then("QDialog", [&](QWidget *dialog) {
        shown = shownElement(dialog);
        clickButton(dialog, "OKButton");
    });
    pressAndRelease(press, release, button);
    QVERIFY(script.finished());
    QCOMPARE(shown, element);
    QCOMPARE(script.unexpected(), 0);
    // The dialog is gone once the handler returns.
    QVERIFY(!EInfo && !EInfo2);
    // No dialog may stay behind as a child of the main window, or each opened element would add
    // another one.
    QVERIFY(m_main->findChildren<QDialog *>().isEmpty());
}

void TestMainWindow::releaseOutsideBandsDoesNothing()
{
    TModalScript script;
    // These points lie between the bands or, with y = -5, above the picture. Unlike a release to
    // the left or right of a period, one above the picture opens nothing.
    for (const QPoint point : {QPoint(49, 20), QPoint(300, 290), QPoint(144, 300), QPoint(200, 335),
                               QPoint(400, 260), QPoint(200, 391), QPoint(100, -5)})
        pressAndRelease(point, point);
    // Gives a window opened by a delayed event time to appear, so that the empty list below means
    // something.
    QTest::qWait(50);
    QCOMPARE(script.seen(), QStringList());
}

void TestMainWindow::numberOutsideTableIsRefused_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("zero") << 0;
    QTest::newRow("113") << 113;
    QTest::newRow("minus one") << -1;
    // Guards the order of the check: arithmetic on the number before it is refused, such as
    // subtracting 1, would overflow here.
    QTest::newRow("int min") << std::numeric_limits<int>::min();
}

void TestMainWindow::numberOutsideTableIsRefused()
{
    QFETCH(int, number);
    QString text, title;
    // -1 is no message box icon, so the comparison below cannot pass unless the step has run.
    int icon = -1;
    TModalScript script;
    script.then("QMessageBox", [&](QWidget *box) {
        // Everything is read while the box is open and copied into locals, since the comparisons
        // run after it has closed.
        text = messageText(box);
        title = messageTitle(box);
        icon = messageIcon(box);
        pressMessageButton(box, QMessageBox::Ok);
    });
    // Called directly because these numbers have no cell to click. The call returns once the box
    // is answered, so the captured values are ready.
    m_main->DisplayElement(number);
    QCOMPARE(text, QStringLiteral("Such an element does not exist!"));
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(icon, int(QMessageBox::Critical));
    // The store is not even opened.
    QVERIFY(!QFileInfo::exists(m_settings->filePath()));
    QVERIFY(!QFileInfo::exists(QFileInfo(m_settings->filePath()).absolutePath()));
}

void TestMainWindow::dialogKindFollowsSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("dialogClass");

    // Only a readable 1 chooses the simplified dialog. A missing key, another number or text that
    // is no number falls back to the normal one without a message.
    QTest::newRow("nothing stored") << QByteArray() << QStringLiteral("TEInfo2");
    QTest::newRow("1 simplified") << elementInfoFile({"Dialog=1"}) << QStringLiteral("TEInfo");
    QTest::newRow("2 normal") << elementInfoFile({"Dialog=2"}) << QStringLiteral("TEInfo2");
    QTest::newRow("0") << elementInfoFile({"Dialog=0"}) << QStringLiteral("TEInfo2");
    QTest::newRow("3") << elementInfoFile({"Dialog=3"}) << QStringLiteral("TEInfo2");
    QTest::newRow("-1") << elementInfoFile({"Dialog=-1"}) << QStringLiteral("TEInfo2");
    QTest::newRow("abc") << elementInfoFile({"Dialog=abc"}) << QStringLiteral("TEInfo2");
    QTest::newRow("empty") << elementInfoFile({"Dialog="}) << QStringLiteral("TEInfo2");
    // Larger than a 32-bit int can hold, whose maximum is 2147483647, so it must count as
    // unreadable and not wrap to some other number.
    QTest::newRow("huge") << elementInfoFile({"Dialog=99999999999"}) << QStringLiteral("TEInfo2");
    QTest::newRow("1 among garbage") << settingsFile("junk-around-dialog-1.conf") << QStringLiteral("TEInfo");
}

void TestMainWindow::dialogKindFollowsSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, dialogClass);
    // The main window is open already, so the file can take effect only because the setting is
    // read when an element is displayed, not at start-up.
    m_settings->writeRaw(file);

    QString shownClass, element;
    TModalScript script;
    script.then("QDialog", [&](QWidget *dialog) {
        // The meta-object names the actual class, TEInfo or TEInfo2, although the step waited for
        // the base class.
        shownClass = QString::fromLatin1(dialog->metaObject()->className());
        element = shownElement(dialog);
        clickButton(dialog, "OKButton");
    });
    pressAndRelease(QPoint(260, 140), QPoint(260, 140));
    QCOMPARE(shownClass, dialogClass);
    QCOMPARE(element, QStringLiteral("26"));
    // Showing an element never rewrites the settings.
    QCOMPARE(m_settings->readRaw(), file);
}

void TestMainWindow::nonTextValueEndsOnlyTheAction()
{
    // Stored as a typed value instead of text. The number is 1, which as text would choose the
    // simplified dialog, so it is the type alone that is refused.
    const QByteArray file = elementInfoFile({"Dialog=" + variantNumber(1)});
    m_settings->writeRaw(file);
    QString text;
    TModalScript script;
    script.then("QMessageBox", [&](QWidget *box) {
        text = messageText(box);
        pressMessageButton(box, QMessageBox::Ok);
    });
    pressAndRelease(QPoint(20, 20), QPoint(20, 20));
    QCOMPARE(text, QStringLiteral("Invalid data type for 'Dialog'"));
    // The message is the only window seen, so no element dialog followed it.
    QCOMPARE(script.seen(), QStringList{QStringLiteral("QMessageBox")});
    QCOMPARE(m_settings->readRaw(), file);

    // A non-text order value ends the normal dialog's display the same way.
    m_settings->writeRaw(elementInfoFile({"Prop7=" + variantNumber(7)}));
    TModalScript second;
    // This file has no Dialog value, so the normal dialog is chosen, and it is that dialog which
    // meets the bad Prop7.
    second.then("QMessageBox", [&](QWidget *box) {
        text = messageText(box);
        pressMessageButton(box, QMessageBox::Ok);
    });
    pressAndRelease(QPoint(20, 20), QPoint(20, 20));
    QCOMPARE(text, QStringLiteral("Invalid data type for 'Prop7'"));
    QCOMPARE(second.seen(), QStringList{QStringLiteral("QMessageBox")});
    // The global pointer must be cleared even when the display breaks off half way, or later code
    // would find a dialog that is gone.
    QVERIFY(!EInfo2);

    // The program runs on: the picture, the status bar and the menus still answer.
    m_settings->writeRaw(elementInfoFile({"Dialog=1"}));
    QString shown;
    TModalScript third;
    third.then("QDialog", [&](QWidget *dialog) {
        shown = shownElement(dialog);
        clickButton(dialog, "OKButton");
    });
    // Pressed at one point and released on helium: the dialog follows the release, the status bar
    // keeps the press.
    pressAndRelease(QPoint(100, 57), QPoint(560, 0));
    QCOMPARE(shown, QStringLiteral("2"));
    QCOMPARE(m_main->statusPanel()->text(), QStringLiteral("100 57"));

    TModalScript fourth;
    bool asked = false;
    fourth.then("QMessageBox", [&](QWidget *box) {
        asked = messageText(box) == QStringLiteral("Are you sure you want to quit the program?");
        pressMessageButton(box, QMessageBox::No);
    });
    // Triggered outside endsTheProgram, as the answer is No and the window is expected to stay.
    m_main->findChild<QAction *>(QStringLiteral("Exit1"))->trigger();
    QVERIFY(asked);
    QVERIFY(m_main->isVisible());
}

void TestMainWindow::exitAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    // -1 stands for no button: exitAsksFirst takes a negative answer as the Escape key, which must
    // have the same effect as No.
    QTest::newRow("escape") << -1 << false;
}

void TestMainWindow::exitAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QString title;
    int icon = -1;
    bool yesIsDefault = false;
    TModalScript script;
    script.then("QMessageBox", [&](QWidget *box) {
        auto *question = qobject_cast<QMessageBox *>(box);
        title = question->windowTitle();
        icon = int(question->icon());
        // Compares button pointers; Yes is the one that Enter would press.
        yesIsDefault = question->defaultButton() == question->button(QMessageBox::Yes);
        if (answer < 0)
            QTest::keyClick(question, Qt::Key_Escape);
        else
            pressMessageButton(box, answer);
    });
    QAction *exitCommand = m_main->findChild<QAction *>(QStringLiteral("Exit1"));
    // The question runs its own nested loop inside the trigger, so endsTheProgram looks at the
    // outcome only after the script has answered.
    QCOMPARE(endsTheProgram([exitCommand] { exitCommand->trigger(); }), ends);
    // Needed for the rows that expect false: an Exit command that did nothing would give the same
    // result as the answer No.
    QVERIFY(script.finished());
    QCOMPARE(title, QStringLiteral("Confirm"));
    QCOMPARE(icon, int(QMessageBox::Question));
    QVERIFY(yesIsDefault);
    QCOMPARE(m_main->isVisible(), !ends);
}

void TestMainWindow::closeBoxEndsWithoutQuestion()
{
    TModalScript script;
    bool closed = false;
    // The result of close() is kept from inside the loop; true means that the window accepted the
    // close event.
    QVERIFY(endsTheProgram([&] { closed = m_main->close(); }));
    QVERIFY(closed);
    QVERIFY(!m_main->isVisible());
    // No window was seen at all, so unlike the Exit command the close box asks nothing.
    QCOMPARE(script.seen(), QStringList());
}

void TestMainWindow::editCommandsActOnFocusedField()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // These are looked up under other names than the Edit menu's entries, which menuEntries_data
    // lists as Cut2, Copy2 and Paste2.
    auto *cut = m_main->findChild<QAction *>(QStringLiteral("Cut1"));
    auto *copy = m_main->findChild<QAction *>(QStringLiteral("Copy1"));
    auto *paste = m_main->findChild<QAction *>(QStringLiteral("Paste1"));
    QVERIFY(cut && copy && paste);

    // With the chart focused there is no text: nothing changes.
    clipboard->setText(QStringLiteral("kept"));
    m_main->activateWindow();
    // The focus decides what the commands act on, so it is put on the chart explicitly.
    m_main->image1()->setFocus();
    cut->trigger();
    copy->trigger();
    paste->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));

    // A text field in another window of the program is served.
    QWidget other;
    auto *field = new QLineEdit(QStringLiteral("SODIUM"), &other);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    field->setFocus();
    // Activating a window takes effect through events, so the focus is waited for; a command
    // triggered earlier could still act on the main window.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    field->setSelection(0, 3);
    copy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("SOD"));
    // setSelection takes a start and a length, so this picks "IUM" out of "SODIUM", and the cut
    // leaves "SOD". Pasting at position 0 then gives "IUMSOD", which shows that the text goes in
    // at the cursor.
    field->setSelection(3, 3);
    cut->trigger();
    QCOMPARE(field->text(), QStringLiteral("SOD"));
    QCOMPARE(clipboard->text(), QStringLiteral("IUM"));
    field->setCursorPosition(0);
    paste->trigger();
    QCOMPARE(field->text(), QStringLiteral("IUMSOD"));

    // A read-only field gives its text but takes none.
    field->setReadOnly(true);
    field->selectAll();
    cut->trigger();
    paste->trigger();
    QCOMPARE(field->text(), QStringLiteral("IUMSOD"));
    // Cutting from a read-only field must not even copy: the clipboard still holds "IUM" from the
    // earlier cut, not the whole selected text.
    QCOMPARE(clipboard->text(), QStringLiteral("IUM"));
    copy->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("IUMSOD"));
}

void TestMainWindow::menuKeysGiveTheChartItsKeysBack_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Alt+O, Escape") << QStringList{"Alt+O", "Escape"};
    QTest::newRow("Alt+O, Right, Escape") << QStringList{"Alt+O", "Right", "Escape"};
    // The About box closes with Escape.
    QTest::newRow("Alt+O, Escape, Alt+H, A") << QStringList{"Alt+O", "Escape", "Alt+H", "A"};
    // Alt alone leaves the keys with the menu bar and opens no menu, so this row gets to Help from
    // that state.
    QTest::newRow("Alt, Alt+H, A") << QStringList{"Alt", "Alt+H", "A"};
    QTest::newRow("Alt, Escape") << QStringList{"Alt", "Escape"};
}

// Once a menu has closed, with Escape or with a command, the chart answers
// the keys again: Right moves the frame from hydrogen to helium.
void TestMainWindow::menuKeysGiveTheChartItsKeysBack()
{
    QFETCH(QStringList, keys);
    TPictureControl *picture = m_main->image1();
    m_main->activateWindow();
    picture->setFocus();
    QTRY_VERIFY(picture->hasFocus());
    QTest::keyClick(m_main->windowHandle(), Qt::Key_Right);
    // The first Right puts the frame on hydrogen. That gives every row the same start, from which
    // one more step must give 2.
    QCOMPARE(picture->framedElement(), 1);

    TModalScript script;
    // Queued for each row, though only those ending in "A" open the box. In the others the step
    // stays unused, which the check of finished() allows for.
    script.then("TAboutBox", [](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
    for (const QString &key : keys)
        pressMenuKey(*m_main, key);
    // A, where it comes, was Help's About.
    QCOMPARE(script.finished(), keys.constLast() == QLatin1String("A"));
    QVERIFY(!AboutBox);
    QCOMPARE(script.unexpected(), 0);
    // A menu still open would take the next key in place of the chart.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // As a window manager does once a dialog has closed.
    m_main->activateWindow();
    QTRY_VERIFY(m_main->isActiveWindow());
    QTest::keyClick(m_main->windowHandle(), Qt::Key_Right);
    // Exactly 2 also shows that no menu key reached the chart: in the row with Right among its
    // keys, a leaked one would have moved the frame on to 3.
    QCOMPARE(picture->framedElement(), 2);
}

// While the menu bar holds the keys, after Alt alone, its current item is
// drawn otherwise than at rest, in every style.
void TestMainWindow::menuBarHoldingTheKeysShowsItsItem()
{
    QMenuBar *bar = m_main->menuBar();
    m_main->activateWindow();
    m_main->image1()->setFocus();
    QTRY_VERIFY(m_main->image1()->hasFocus());
    const QRect item = bar->actionGeometry(bar->actions().constFirst());
    // Taken before any key is pressed, so it can serve as the reference for both comparisons
    // below.
    const QImage atRest = bar->grab(item).toImage();
    pressMenuKey(*m_main, QStringLiteral("Alt"));
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    QVERIFY(bar->grab(item).toImage() != atRest);
    pressMenuKey(*m_main, QStringLiteral("Escape"));
    QVERIFY(m_main->image1()->hasFocus());
    // The picture must match pixel for pixel, so no highlight may stay on the item once Escape has
    // given the focus back to the chart.
    QCOMPARE(bar->grab(item).toImage(), atRest);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
