// SPDX-License-Identifier: MIT
// What a screen reader is told, as the events Qt hands to assistive
// technology: on a private X11 display with a session bus and the AT-SPI bus,
// as on a desktop where a screen reader runs, Qt is active for assistive
// technology and every event reaches the handler installed here. After each
// frame move the framed cell takes the focus, an element dialog's grid gives
// the focus to its current cell, and the options' list tells where the
// property now stands. Skips (77) where Xvfb, dbus-daemon or the AT-SPI bus
// launcher is missing.
#include "app/forms/ChartAccessible.h"
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "dialogs/forms/UAbout.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "dialogs/forms/USrchNumber.h"
#include "formsupport/Announcement.h"
#include "formsupport/ReaderEvents.h"
#include "formsupport/TextFieldAccessible.h"
#include "FormTestSupport.h"
#include "PrivateDesktop.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {
// Shows the main window with the keyboard focus on its chart, as at start;
// the chart, or null when the window or the focus did not come.
TPictureControl *showWithFocusedChart(TMain &main)
{
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return nullptr;
    TPictureControl *picture = main.image1();
    main.activateWindow();
    picture->setFocus();
    return QTest::qWaitFor([picture] { return picture->hasFocus(); }) ? picture : nullptr;
}

// One event as assistive technology receives it.
struct THeard
{
    QAccessible::Event type;
    QObject *object;
    int child;
    QString name;
    bool onScreen; // the object's window was on the screen
};

QList<THeard> heard;

void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *about = event->accessibleInterface();
    const auto *widget = qobject_cast<QWidget *>(event->object());
    const QWindow *window = widget ? widget->window()->windowHandle() : nullptr;
    heard.append({event->type(), event->object(), event->child(),
                  about ? about->text(QAccessible::Name) : QString(), window && window->isExposed()});
}

// The last focus event heard for object, if any.
std::optional<THeard> lastFocus(QObject *object)
{
    for (auto it = heard.crbegin(); it != heard.crend(); ++it) {
        if (it->type == QAccessible::Focus && it->object == object)
            return *it;
    }
    return std::nullopt;
}
} // namespace

class TestAccessibilityEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyFrameMoveFocusesItsCell_data();
    void everyFrameMoveFocusesItsCell();
    void focusComingBackTellsTheFramedCell();
    void pointerMovesDescribeEachCellOnce();
    void typedNumbersPassAKeyListener();
    void menusOpenByAltAndALetterPastAKeyListener_data();
    void menusOpenByAltAndALetterPastAKeyListener();
    void elementDialogFocusesItsCurrentCell();
    void optionsTellEveryMove();
    void optionsKeepTheFocusInOnePlace();
    void menusOpenedByKeysTellTheirFirstEntry_data();
    void menusOpenedByKeysTellTheirFirstEntry();
    void numberSearchTellsEachElementOnce_data();
    void numberSearchTellsEachElementOnce();
    void openingTellsNoFillingBeforeTheDialogShows_data();
    void openingTellsNoFillingBeforeTheDialogShows();
    void readOnlyFieldsAreEnteredWithoutSelection_data();
    void readOnlyFieldsAreEnteredWithoutSelection();

private:
    std::unique_ptr<TTemporarySettings> m_settings;
};

void TestAccessibilityEvents::initTestCase()
{
    m_settings = std::make_unique<TTemporarySettings>();
    installTextFieldAccessibility();
    installChartAccessibility();
    // Qt turns to assistive technology once it has found the AT-SPI bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    QAccessible::installUpdateHandler(recordEvent);
    // As the application object does, before any window is made; what it
    // holds back never reaches the record.
    tellReadersOfShownWindowsOnly();
}

void TestAccessibilityEvents::init()
{
    heard.clear();
}

void TestAccessibilityEvents::everyFrameMoveFocusesItsCell_data()
{
    addFrameMoveRows();
}

// After each key that moves the frame, the framed cell is told focused, by
// its name: that is what a screen reader speaks.
void TestAccessibilityEvents::everyFrameMoveFocusesItsCell()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, framed);
    TMain main;
    TPictureControl *picture = showWithFocusedChart(main);
    QVERIFY(picture);
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(picture);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        heard.clear();
        pressFrameMoveKey(picture, keys[i]);
        const int a = framed[i];
        QCOMPARE(picture->framedElement(), a);
        QTRY_VERIFY(lastFocus(picture).has_value());
        const THeard focus = *lastFocus(picture);
        QCOMPARE(focus.child, a - 1);
        QCOMPARE(focus.name, chart->child(a - 1)->text(QAccessible::Name));
    }
}

// The focus coming back to the chart, by Tab's way or a click's, comes back
// to the framed cell: its report is the last the reader hears, after Qt's
// own report of the chart.
void TestAccessibilityEvents::focusComingBackTellsTheFramedCell()
{
    TMain main;
    TPictureControl *picture = showWithFocusedChart(main);
    QVERIFY(picture);
    pressFrameMoveKey(picture, QStringLiteral("Right"));
    QCOMPARE(picture->framedElement(), 1);
    pressFrameMoveKey(picture, QStringLiteral("Right"));
    QCOMPARE(picture->framedElement(), 2);

    QWidget elsewhere(&main);
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.show();
    elsewhere.setFocus();
    QTRY_VERIFY(!picture->hasFocus());
    heard.clear();
    picture->setFocus();
    QTRY_VERIFY(picture->hasFocus());
    QTRY_VERIFY(lastFocus(picture).has_value() && lastFocus(picture)->child == 1);
    // Nothing after it takes the focus report back to the chart itself.
    QTest::qWait(50);
    const auto last = std::find_if(heard.crbegin(), heard.crend(),
                                   [](const THeard &h) { return h.type == QAccessible::Focus; });
    QVERIFY(last != heard.crend());
    QCOMPARE(last->object, picture);
    QCOMPARE(last->child, 1);
    QCOMPARE(last->name, QStringLiteral("2 He HELIUM"));
}

// The pointer moving over the chart describes the cell under it once, however
// often it moves within the cell.
void TestAccessibilityEvents::pointerMovesDescribeEachCellOnce()
{
    TMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TPictureControl *picture = main.image1();
    const auto describedCount = [] {
        return std::count_if(heard.cbegin(), heard.cend(),
                             [](const THeard &h) { return h.type == QAccessible::DescriptionChanged; });
    };
    const auto move = [picture](QPoint at) {
        QMouseEvent moved(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(picture, &moved);
    };
    heard.clear();
    // Into iron's cell (box at 16 + 32 * 7, 120), about within it, then into
    // cobalt's and about within that.
    move(QPoint(245, 130));
    const auto once = describedCount();
    QVERIFY(once > 0);
    for (const QPoint at : {QPoint(250, 140), QPoint(260, 150), QPoint(245, 130)})
        move(at);
    QCOMPARE(describedCount(), once);
    QCOMPARE(picture->accessibleDescription(), QStringLiteral("26 Fe IRON"));
    move(QPoint(275, 130));
    QCOMPARE(describedCount(), 2 * once);
    move(QPoint(280, 140));
    QCOMPARE(describedCount(), 2 * once);
    QCOMPARE(picture->accessibleDescription(), QStringLiteral("27 Co COBALT"));
}

namespace {
// The key listener of tests/data/screenreader, running while this lives.
class TKeyListener
{
public:
    TKeyListener()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        m_available = !python.isEmpty()
                   && QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) == 0;
        if (!m_available)
            return;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(python, {QStringLiteral("-u"),
                                 qEnvironmentVariable("TESTDATA_DIR") + QStringLiteral("/screenreader/key-listener.py")});
    }
    ~TKeyListener()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    TKeyListener(const TKeyListener &) = delete;
    TKeyListener &operator=(const TKeyListener &) = delete;

    // Whether python3 with pyatspi is there to run it.
    [[nodiscard]] bool available() const { return m_available; }
    // Whether it has registered its listeners on the bus.
    [[nodiscard]] bool listening()
    {
        return m_process.waitForReadyRead(20000) && m_process.readAllStandardOutput().startsWith("listening");
    }

private:
    QProcess m_process;
    bool m_available = false;
};

// Records the key presses a widget receives, as they reach it.
class TKeyTimes : public QObject
{
public:
    QList<quint64> times;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            times << static_cast<QKeyEvent *>(event)->timestamp();
        return QObject::eventFilter(watched, event);
    }
};

// Whether the keys pressed on window reach widget by the listener's way, as
// they do once Qt has heard of it: they then arrive without the time the
// platform gave them. Escape, which the chart ignores, asks.
bool keysTakeTheListenersWay(QWindow *window, QWidget *widget)
{
    TKeyTimes keys;
    widget->installEventFilter(&keys);
    return QTest::qWaitFor([&] {
        QTest::keyClick(window, Qt::Key_Escape);
        return !keys.times.isEmpty() && keys.times.last() == 0;
    }, 20000);
}

// Counts the copies of Alt's release that the listener's way delivers: the
// last of the keys of Alt and a letter, so once it has come, all have.
class TAltReleaseCopies : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && !event->spontaneous() && watched->isWindowType()
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// With a screen reader's key listener on the bus, Qt holds every key until
// the listener has seen it and then delivers a copy of it without its time.
// A number typed after a pause must still start anew and name its element:
// 26, a pause, 79 reaches gold, as it does without the listener.
void TestAccessibilityEvents::typedNumbersPassAKeyListener()
{
    TKeyListener listener;
    if (!listener.available())
        QSKIP("needs python3-pyatspi to listen for keys as a screen reader does");
    QVERIFY(listener.listening());

    const int interval = QGuiApplication::styleHints()->keyboardInputInterval();
    const auto restore = qScopeGuard([interval] { QGuiApplication::styleHints()->setKeyboardInputInterval(interval); });
    QGuiApplication::styleHints()->setKeyboardInputInterval(400);
    TMain main;
    TPictureControl *picture = showWithFocusedChart(main);
    QVERIFY(picture);
    QWindow *window = main.windowHandle();
    QVERIFY(keysTakeTheListenersWay(window, picture));

    QTest::keyClick(window, '2');
    QTest::keyClick(window, '6');
    QTRY_COMPARE(picture->framedElement(), 26);
    QTest::qWait(1000);
    QTest::keyClick(window, '7');
    QTest::keyClick(window, '9');
    QTRY_COMPARE(picture->framedElement(), 79);
}

void TestAccessibilityEvents::menusOpenByAltAndALetterPastAKeyListener_data()
{
    QTest::addColumn<bool>("altAlone");
    QTest::newRow("Alt+H") << false;
    QTest::newRow("Alt, then H") << true;
}

// With a screen reader's key listener on the bus, Alt and a menu's letter
// open that menu every time, after a dialog as at any other moment. Qt holds
// each key for the listener, Alt too, but takes Alt+H as the Help menu's
// shortcut as it arrives, so the held Alt comes after the menu has opened;
// and Alt pressed and let go at once has been let go before its press comes.
void TestAccessibilityEvents::menusOpenByAltAndALetterPastAKeyListener()
{
    QFETCH(bool, altAlone);
    TKeyListener listener;
    if (!listener.available())
        QSKIP("needs python3-pyatspi to listen for keys as a screen reader does");
    QVERIFY(listener.listening());
    m_settings->writeRaw("[ElementInfo]\nDialog=1\n");
    const auto clear = qScopeGuard([this] { m_settings->writeRaw({}); });
    const auto closeMenus = qScopeGuard([] {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    TMain main;
    Main = &main;
    TPictureControl *picture = showWithFocusedChart(main);
    QVERIFY(picture);
    QWindow *window = main.windowHandle();
    QVERIFY(keysTakeTheListenersWay(window, picture));
    QTest::keyClick(window, Qt::Key_Right);
    QTRY_COMPARE(picture->framedElement(), 1);
    auto *help = main.findChild<QMenu *>(QStringLiteral("Help1"));
    QVERIFY(help);
    TAltReleaseCopies copies;
    qApp->installEventFilter(&copies);

    // Each as a window manager would: the window closed, the one below active again.
    const auto backOnTheChart = [&main, picture] {
        main.activateWindow();
        return QTest::qWaitFor([picture] { return picture->hasFocus(); });
    };
    for (int round = 1; round <= 20; ++round) {
        const QByteArray where = "round " + QByteArray::number(round);
        TModalScript script;
        script.then("TEInfo", [](QWidget *dialog) {
            dialog->activateWindow();
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        });
        script.then("TAboutBox", [](QWidget *box) {
            box->activateWindow();
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        });
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY2(!EInfo && script.seen().size() == 1, where);
        QVERIFY2(backOnTheChart(), where);

        const int before = copies.count;
        if (altAlone) {
            // As the X11 platform reports Alt: the modifiers held before the key.
            qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
            qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
            QTRY_VERIFY2(copies.count > before, where);
            QVERIFY2(main.menuBar()->hasFocus() && main.menuBar()->activeAction(), where);
            QTest::keyClick(window, Qt::Key_H);
            QTRY_VERIFY2(QApplication::activePopupWidget(), where);
        } else {
            QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
            QTRY_VERIFY2(copies.count > before, where);
        }
        QVERIFY2(QApplication::activePopupWidget() == help, where);
        QTest::keyClick(help->windowHandle(), Qt::Key_A);
        QTRY_VERIFY2(script.finished() && !AboutBox, where);
        QCOMPARE(script.unexpected(), 0);
        QVERIFY2(backOnTheChart(), where);
    }
}

// Opened from the chart, the normal dialog's grid gives the focus to its
// current cell, so the reader starts on the element's first row.
void TestAccessibilityEvents::elementDialogFocusesItsCurrentCell()
{
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    const auto clear = qScopeGuard([this] { m_settings->writeRaw({}); });
    TMain main;
    Main = &main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    int told = -1;
    int current = -2;
    QString name;
    QString heardName;
    TModalScript script;
    script.then("TEInfo2", [&](QWidget *dialog) {
        auto *grid = control<QTableWidget>(dialog, "StringGrid1");
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        QAccessibleInterface *cell = table->tableInterface()->cellAt(grid->currentRow(), grid->currentColumn());
        current = cell ? table->indexOfChild(cell) : -1;
        name = cell ? cell->text(QAccessible::Name) : QString();
        // As a window manager would, once it has mapped the dialog. Qt's own
        // report of the grid's focus comes as the dialog is shown, before its
        // rows are filled; the current cell's report follows the activation.
        dialog->activateWindow();
        QTRY_VERIFY(dialog->isActiveWindow());
        QTRY_VERIFY(lastFocus(grid).has_value() && lastFocus(grid)->child == current
                    && !lastFocus(grid)->name.isEmpty());
        told = lastFocus(grid)->child;
        heardName = lastFocus(grid)->name;
        clickButton(dialog, "OKButton");
    });
    main.DisplayElement(26);
    QVERIFY(script.finished());
    QCOMPARE(told, current);
    QCOMPARE(name, QStringLiteral("Atomic number"));
    QCOMPARE(heardName, name);
}

// Every move, Default and Undo is told as a notification of where the
// property now stands.
void TestAccessibilityEvents::optionsTellEveryMove()
{
    TOptions options;
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    auto *announcement = options.findChild<TAnnouncement *>();
    QVERIFY(announcement);
    for (const auto &[button, told] : optionsMoveSteps(options)) {
        heard.clear();
        button->click();
        const auto shown = std::find_if(heard.cbegin(), heard.cend(), [&](const THeard &h) {
            return h.type == QAccessible::ObjectShow && h.object == announcement;
        });
        QVERIFY2(shown != heard.cend(), qPrintable(told));
        QCOMPARE(shown->name, told);
    }
}

namespace {
// The names of the objects under root that read as focused.
QStringList focusedNames(QAccessibleInterface *root)
{
    QStringList names;
    if (root->state().focused)
        names << root->text(QAccessible::Name);
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *child = root->child(i))
            names << focusedNames(child);
    }
    return names;
}
} // namespace

// After Move Up the button keeps the focus, and it is the one object that
// reads as focused: the moved row is told by the notification alone. The
// focus entering the list then names the selected row.
void TestAccessibilityEvents::optionsKeepTheFocusInOnePlace()
{
    TOptions options;
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    options.activateWindow();
    QPushButton *moveUp = control<QPushButton>(&options, "MoveUpButton");
    moveUp->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(moveUp->hasFocus());
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&options);
    QListWidget *list = control<QListWidget>(&options, "ListBox1");
    for (int press = 1; press <= 2; ++press) {
        heard.clear();
        QTest::keyClick(moveUp, Qt::Key_Space);
        QTest::qWait(20);
        QVERIFY(moveUp->hasFocus());
        QCOMPARE(focusedNames(dialog), QStringList{moveUp->text()});
        QVERIFY(!lastFocus(list).has_value());
    }
    QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("Atomic number"));

    heard.clear();
    list->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(lastFocus(list).has_value() && lastFocus(list)->child == 14);
    QCOMPARE(lastFocus(list)->name, QStringLiteral("Atomic number"));
    QTest::qWait(50);
    // Told once, last.
    QCOMPARE(std::count_if(heard.cbegin(), heard.cend(),
                           [](const THeard &h) { return h.type == QAccessible::Focus && h.child >= 0; }),
             1);
    QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("Atomic number"));
    // Within the list only its row reads as focused besides the list itself.
    const QStringList focused = focusedNames(dialog);
    QVERIFY2(focused.contains(QStringLiteral("Atomic number")) && !focused.contains(moveUp->text()),
             qPrintable(focused.join(QLatin1String(", "))));
}

void TestAccessibilityEvents::menusOpenedByKeysTellTheirFirstEntry_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("property list, menu key") << "StringGrid1" << QKeyCombination(Qt::Key_Menu);
    QTest::newRow("property list, Shift+F10") << "StringGrid1" << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
    QTest::newRow("configuration, menu key") << "Memo1" << QKeyCombination(Qt::Key_Menu);
    QTest::newRow("configuration, Shift+F10") << "Memo1" << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
}

// A context menu opened from the keyboard starts on its first entry, which
// is told focused: the reader hears the menu with it, not silence.
void TestAccessibilityEvents::menusOpenedByKeysTellTheirFirstEntry()
{
    QFETCH(QString, view);
    QFETCH(QKeyCombination, key);
    TEInfo2 dialog;
    dialog.Props = propertyTexts(26);
    dialog.Occupancy = ElectronTable[25];
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    auto *widget = dialog.findChild<QWidget *>(view);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    heard.clear();
    // Through the window, as the platform delivers keys.
    QTest::keyClick(dialog.windowHandle(), key.key(), key.keyboardModifiers());
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
    const auto close = qScopeGuard([menu] { menu->close(); });
    QAction *first = nullptr;
    for (QAction *entry : menu->actions()) {
        if (!first && entry->isEnabled() && !entry->isSeparator())
            first = entry;
    }
    QVERIFY(first);
    QCOMPARE(menu->activeAction(), first);
    QTRY_VERIFY(lastFocus(menu).has_value());
    QCOMPARE(lastFocus(menu)->child, int(menu->actions().indexOf(first)));
}

void TestAccessibilityEvents::numberSearchTellsEachElementOnce_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("one step") << 1;
    QTest::newRow("a held key, 30 repeats") << 30;
}

// A step tells its value and each field's new text once, and no caret or
// selection moves; the element is told once, after the last step: a held
// key does not queue a reader's speech for minutes.
void TestAccessibilityEvents::numberSearchTellsEachElementOnce()
{
    QFETCH(int, steps);
    TSrchNumber search;
    for (int n = 1; n <= ElementCount; ++n) {
        search.Symbols[std::size_t(n - 1)] = propertyText(n, Property::Symbol);
        search.Names[std::size_t(n - 1)] = propertyText(n, Property::Name);
    }
    search.show();
    QVERIFY(QTest::qWaitForWindowExposed(&search));
    QSpinBox *spin = control<TStepSpinBox>(&search, "SpinEdit1");
    search.activateWindow();
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    QTest::qWait(50);
    heard.clear();
    for (int i = 0; i < steps; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(spin, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), i + 1 < steps);
        QApplication::sendEvent(spin, &release);
    }
    // The spin box itself may add a step to a held key.
    const int v = spin->value();
    QVERIFY(v > steps);
    steps = v - 1;
    const auto *announcement = search.findChild<TAnnouncement *>();
    QVERIFY(announcement);
    const auto count = [](QObject *object, std::initializer_list<QAccessible::Event> types) {
        return std::count_if(heard.cbegin(), heard.cend(), [&](const THeard &h) {
            return h.object == object && std::find(types.begin(), types.end(), h.type) != types.end();
        });
    };
    // Nothing is told of the element while the key repeats.
    QCOMPARE(count(const_cast<TAnnouncement *>(announcement), {QAccessible::ObjectShow}), 0);
    QTRY_COMPARE(count(const_cast<TAnnouncement *>(announcement), {QAccessible::ObjectShow}), 1);
    const auto shown = std::find_if(heard.cbegin(), heard.cend(), [](const THeard &h) { return h.type == QAccessible::ObjectShow; });
    QCOMPARE(shown->name, QString::number(v) + QLatin1Char(' ') + propertyText(v, Property::Symbol).trimmed()
                              + QLatin1Char(' ') + propertyText(v, Property::Name).trimmed());

    QCOMPARE(count(spin, {QAccessible::ValueChanged}), steps);
    const std::initializer_list<QAccessible::Event> textChanges = {QAccessible::TextInserted, QAccessible::TextRemoved,
                                                                   QAccessible::TextUpdated};
    for (QWidget *field : std::initializer_list<QWidget *>{spin, control<QLineEdit>(&search, "Edit2"), control<QLineEdit>(&search, "Edit3")})
        QVERIFY2(count(field, textChanges) <= steps, qPrintable(field->objectName()));
    // Every event heard is one of those: no caret, selection or description
    // change, from the fields or the spin box's own edit.
    QString others;
    for (const THeard &h : heard) {
        const bool expected = (h.type == QAccessible::ValueChanged && h.object == spin)
            || (std::find(textChanges.begin(), textChanges.end(), h.type) != textChanges.end()
                && (h.object == spin || h.object == control<QLineEdit>(&search, "Edit2") || h.object == control<QLineEdit>(&search, "Edit3")))
            || (h.type == QAccessible::ObjectShow && h.object == announcement);
        if (!expected)
            others += QString::number(h.type, 16) + QLatin1Char(' ') + h.object->objectName() + QLatin1Char(';');
    }
    QVERIFY2(others.isEmpty(), qPrintable(others));
    QCOMPARE(spin->accessibleDescription(), shown->name);
}

void TestAccessibilityEvents::openingTellsNoFillingBeforeTheDialogShows_data()
{
    QTest::addColumn<QByteArray>("dialogKind");
    QTest::addColumn<QString>("className");
    QTest::newRow("normal dialog") << QByteArray("2") << "TEInfo2";
    QTest::newRow("simplified dialog") << QByteArray("1") << "TEInfo";
}

// A dialog is filled as it opens, before its window is on the screen: every
// text, name and description it sets would reach the reader as a change of
// its own (some hundred events for the normal dialog, more than a bare Qt
// dialog with the same controls sends), all before the reader can speak the
// dialog. None is told; the reader reads the dialog as it shows, and its
// focus is told. (Qt's own first painting of a selectable label tells its
// text once the window is on the screen.)
void TestAccessibilityEvents::openingTellsNoFillingBeforeTheDialogShows()
{
    QFETCH(QByteArray, dialogKind);
    QFETCH(QString, className);
    m_settings->writeRaw("[ElementInfo]\nDialog=" + dialogKind + "\n");
    const auto clear = qScopeGuard([this] { m_settings->writeRaw({}); });
    TMain main;
    Main = &main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    for (int opening = 1; opening <= 2; ++opening) {
        heard.clear();
        QStringList told;
        bool focused = false;
        TModalScript script;
        script.then(className.toLatin1().constData(), [&](QWidget *dialog) {
            dialog->activateWindow();
            QTRY_VERIFY(dialog->isActiveWindow());
            QTest::qWait(100);
            for (const THeard &h : heard) {
                auto *widget = qobject_cast<QWidget *>(h.object);
                if (!widget || widget->window() != dialog)
                    continue;
                focused = focused || h.type == QAccessible::Focus;
                if (h.onScreen)
                    continue;
                switch (h.type) {
                case QAccessible::NameChanged:
                case QAccessible::DescriptionChanged:
                case QAccessible::TextInserted:
                case QAccessible::TextRemoved:
                case QAccessible::TextUpdated:
                case QAccessible::TextCaretMoved:
                case QAccessible::ValueChanged:
                case QAccessible::TableModelChanged:
                    told << QString::number(h.type, 16) + QLatin1Char(' ') + h.object->objectName();
                    break;
                default:
                    break;
                }
            }
            clickButton(dialog, "OKButton");
        });
        main.DisplayElement(26);
        QVERIFY(script.finished());
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1String(", "))));
        QVERIFY(focused);
    }
}

using Factory = std::function<QDialog *()>;
Q_DECLARE_METATYPE(Factory)

void TestAccessibilityEvents::readOnlyFieldsAreEnteredWithoutSelection_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("readOnlyFields");
    QTest::newRow("simplified dialog") << Factory([] {
        auto *dialog = new TEInfo;
        dialog->showProperties(propertyTexts(26));
        return dialog;
    }) << 15;
    QTest::newRow("normal dialog, orbital boxes") << Factory([] {
        auto *dialog = new TEInfo2;
        dialog->Props = propertyTexts(26);
        dialog->Occupancy = ElectronTable[25];
        return dialog;
    }) << 4;
    QTest::newRow("number search") << Factory([] { return new TSrchNumber; }) << 2;
}

// Tab and Shift+Tab through a dialog: a read-only field entered so selects
// nothing, and none tells a selection, or its end, to the reader, who would
// hear the value as selected before its label, and "unselected" after. (A
// field the user types into keeps Tab's selection, to type over.)
void TestAccessibilityEvents::readOnlyFieldsAreEnteredWithoutSelection()
{
    QFETCH(Factory, make);
    QFETCH(int, readOnlyFields);
    std::unique_ptr<QDialog> dialog(make());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::qWait(50);
    heard.clear();
    QSet<QLineEdit *> entered;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int i = 0; i < 24; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            if (edit && edit->isReadOnly()) {
                entered << edit;
                QVERIFY2(!edit->hasSelectedText(), qPrintable(edit->objectName()));
            }
        }
    }
    QCOMPARE(int(entered.size()), readOnlyFields);
    const auto selections = std::count_if(heard.cbegin(), heard.cend(), [](const THeard &h) {
        const auto *edit = qobject_cast<QLineEdit *>(h.object);
        return h.type == QAccessible::TextSelectionChanged && edit && edit->isReadOnly();
    });
    QCOMPARE(selections, 0);
}

int main(int argc, char **argv)
{
    // As on a desktop where a screen reader has asked for it.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // Through the program's own application object, as a reader's keys are.
    return execOnPrivateDesktop(argc, argv, {{}, QStringLiteral("xvfb, dbus and at-spi2-core"), true, true},
                                [](int argc, char **argv) {
                                    TestAccessibilityEvents test;
                                    return QTest::qExec(&test, argc, argv);
                                });
}

#include "tst_accessibilityevents.moc"
