// SPDX-License-Identifier: MIT
//
// Every dialog on the available screen area. Runs on the offscreen platform's
// default screen, on small ones at scale 2 (see tests/CMakeLists.txt):
// 1366 x 768 and 640 x 480, which leave 683 x 384 and 320 x 240 to lay out in,
// and on a full HD screen at 300 %, 640 x 360.
#include "dialogs/forms/UAbout.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"
#include "dialogs/forms/USrchName.h"
#include "dialogs/forms/USrchNumber.h"
#include "dialogs/forms/USrchSymbol.h"
#include "app/forms/UMain.h"
#include "formsupport/ScreenFit.h"
#include "FormTestSupport.h"

#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtMath>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

using TMakeDialog = std::function<std::unique_ptr<QDialog>()>;
// QTest keeps the cells of a data table by meta type. Declaring the function type as one lets a
// row carry the way to make a dialog instead of a finished dialog.
Q_DECLARE_METATYPE(TMakeDialog)
using TCommand = std::function<void(TMain &)>;
Q_DECLARE_METATYPE(TCommand)

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest calls the slot ending in _data first, then the slot of the same name once for each row
    // added, so the two names must stay in step.
    void framePosition_data();
    void framePosition();
    void dialogStaysOnScreen_data();
    void dialogStaysOnScreen();
    void centredFramePosition_data();
    void centredFramePosition();
    void centredOnTheScreen_data();
    void centredOnTheScreen();

private:
    // Made in initTestCase() and kept for the whole run. centredOnTheScreen() writes each row's
    // file into it, so what one row stored stays until the next write.
    std::unique_ptr<TTemporarySettings> m_settings;
};

void TestScreenFit::initTestCase()
{
    m_settings = std::make_unique<TTemporarySettings>();
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // Which branches dialogStaysOnScreen() takes depends on this area, so the log shows what a run
    // on a given screen really covered.
    qInfo("available area %dx%d at scale %.1f", screen->availableGeometry().width(),
          screen->availableGeometry().height(), screen->devicePixelRatio());
}

void TestScreenFit::framePosition_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("okButton");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    const QRect area(0, 0, 683, 384);
    // Relative to the frame's top left corner, not to the screen: several rows share it although
    // their frames start at different places.
    const QRect ok(270, 300, 75, 25);
    QTest::newRow("fits: stays") << QRect(192, 10, 357, 332) << ok << area << QPoint(192, 10);
    // 107 + 332 is 439, beyond the 384 of the area, so the top goes to 384 - 332 = 52. Across, 192
    // + 357 = 549 fits and stays untouched.
    QTest::newRow("off the bottom: up as far as needed") << QRect(192, 107, 357, 332) << ok << area << QPoint(192, 52);
    QTest::newRow("off the right: left as far as needed") << QRect(500, 0, 357, 332) << ok << area << QPoint(326, 0);
    QTest::newRow("above and left: in at the corner") << QRect(-40, -30, 357, 332) << ok << area << QPoint(0, 0);
    // The title bar wins over the OK button: with the top at 0 the button reaches from 369 to 394,
    // past the bottom edge at 384.
    QTest::newRow("taller than the area: title bar at the top")
        << QRect(50, 80, 568, 407) << QRect(247, 369, 75, 25) << area << QPoint(50, 0);
    QTest::newRow("wider, OK in reach: left edge at the left")
        << QRect(100, 0, 568, 407) << QRect(200, 369, 75, 25) << QRect(0, 0, 320, 240) << QPoint(0, 0);
    // With its left edge at 0 the button would end at 481 + 75 = 556, outside the 320, so the
    // frame moves to 320 - 556 = -236. In the row before, it ends at 275 and the left edge can
    // stay in view.
    QTest::newRow("wider, OK beyond: moved in for it")
        << QRect(100, 0, 568, 374) << QRect(481, 17, 75, 25) << QRect(0, 0, 320, 240) << QPoint(-236, 0);
    QTest::newRow("an area not at the origin")
        << QRect(0, 0, 357, 332) << ok << QRect(1366, 30, 683, 354) << QPoint(1366, 30);
}

void TestScreenFit::framePosition()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, okButton);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(framePositionOnScreen(frame, okButton, available), position);
}

void TestScreenFit::dialogStaysOnScreen_data()
{
    QTest::addColumn<TMakeDialog>("make");
    QTest::addColumn<bool>("placed"); // at its designed place, kept where it fits

    // Wraps each construction in the exact column type and turns the pointer to the derived dialog
    // into one to QDialog. The dialog itself is built when the test calls it, not while the table
    // is filled.
    const auto make = [](auto construct) { return TMakeDialog([construct] { return construct(); }); };
    QTest::newRow("simplified dialog") << make([] { return std::make_unique<TEInfo>(); }) << false;
    QTest::newRow("normal dialog") << make([] { return std::make_unique<TEInfo2>(); }) << false;
    QTest::newRow("options") << make([] { return std::make_unique<TOptions>(); }) << true;
    QTest::newRow("about") << make([] { return std::make_unique<TAboutBox>(); }) << true;
    QTest::newRow("search by number") << make([] { return std::make_unique<TSrchNumber>(); }) << true;
    QTest::newRow("search by name") << make([] { return std::make_unique<TSrchName>(); }) << false;
    QTest::newRow("search by symbol") << make([] { return std::make_unique<TSrchSymbol>(); }) << true;
}

void TestScreenFit::dialogStaysOnScreen()
{
    QFETCH(TMakeDialog, make);
    QFETCH(bool, placed);

    std::unique_ptr<QDialog> dialog = make();
    const QSize size = dialog->size();
    const QPoint designed = dialog->pos();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCoreApplication::processEvents();

    const QRect area = dialog->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    const QRect client = dialog->geometry();
    const auto *ok = dialog->findChild<QWidget *>(QStringLiteral("OKButton"));
    QVERIFY(ok);
    const QRect okButton(ok->mapToGlobal(QPoint(0, 0)), ok->size());

    // Moved, never resized, unless taller than the area: then as high as the
    // area, its content at the designed size in a scroll area.
    const bool taller = size.height() + frame.height() - client.height() > area.height();
    const auto *scroll = dialog->findChild<QScrollArea *>();
    if (!taller) {
        QCOMPARE(dialog->size(), size);
        QVERIFY(!scroll);
    } else {
        QVERIFY(scroll);
        QCOMPARE(frame.top(), area.top());
        QCOMPARE(frame.height(), area.height());
        QCOMPARE(scroll->widget()->size(), size);
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QCOMPARE(dialog->width(), size.width() + scroll->verticalScrollBar()->width());
    }
    const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
    const QRect designedFrame(designed, frame.size());
    if (fits && placed && area.contains(designedFrame))
        QCOMPARE(frame.topLeft(), designed);

    // Qt rounds a negative position at scale 2 one pixel towards zero.
    const int slack = frame.left() < area.left() ? qCeil(dialog->devicePixelRatioF()) - 1 : 0;
    // Down: inside, with the OK button in view; in a dialog taller than the
    // area, every focus stop scrolls into view as it takes the focus.
    QVERIFY(frame.top() >= area.top() && frame.bottom() <= area.bottom());
    if (!taller) {
        QVERIFY(okButton.top() >= area.top() && okButton.bottom() <= area.bottom());
    } else {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        const QRect shown = QRect(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size()) & area;
        QList<QWidget *> stops;
        for (QWidget *stop = dialog->nextInFocusChain(); stop != dialog.get(); stop = stop->nextInFocusChain()) {
            if ((stop->focusPolicy() & Qt::TabFocus) && stop->isVisibleTo(dialog.get()) && stop->isEnabled()
                && !stop->focusProxy())
                stops << stop;
        }
        QVERIFY(stops.contains(ok));
        // Down the dialog and back up again.
        QList<QWidget *> walk = stops;
        std::reverse(stops.begin(), stops.end());
        walk << stops;
        for (QWidget *stop : walk) {
            stop->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), stop);
            const QRect place(stop->mapToGlobal(QPoint(0, 0)), stop->size());
            const QString where = QStringLiteral("%1 from %2 to %3 in %4 to %5")
                                      .arg(stop->objectName()).arg(place.top()).arg(place.bottom())
                                      .arg(shown.top()).arg(shown.bottom());
            // One taller than the view shows where its own focus is (a list's current row).
            QRect needed = place;
            if (place.height() > shown.height()) {
                const QRect spot = stop->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                needed = QRect(stop->mapToGlobal(spot.topLeft()), spot.size());
            }
            QVERIFY2(needed.top() >= shown.top() && needed.bottom() <= shown.bottom(), qPrintable(where));
        }
    }
    // Across: inside, or for a dialog wider than the area the OK button inside it.
    if (frame.width() <= area.width()) {
        QVERIFY(frame.left() >= area.left() && frame.right() <= area.right());
    } else {
        QVERIFY(frame.intersects(area));
        QVERIFY2(okButton.left() >= area.left() && okButton.right() <= area.right() + slack,
                 qPrintable(QStringLiteral("OK button from %1 to %2").arg(okButton.left()).arg(okButton.right())));
    }
}

void TestScreenFit::centredFramePosition_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    const QRect ok(246, 390, 75, 25);
    // The room is 1366 - 575 = 791 across and 728 - 404 = 324 down; halved and rounded down that
    // makes 395 and 162.
    QTest::newRow("centred, frame and all") << QSize(575, 404) << QRect(0, 0, 1366, 728) << QPoint(395, 162);
    QTest::newRow("an area below a panel, beside a second screen")
        << QSize(284, 160) << QRect(1920, 32, 1280, 992) << QPoint(2418, 448);
    QTest::newRow("odd room: the half pixel left and up")
        << QSize(100, 100) << QRect(0, 0, 201, 101) << QPoint(50, 0);
    QTest::newRow("taller than the area: title bar at the top")
        << QSize(575, 440) << QRect(0, 0, 683, 384) << QPoint(54, 0);
}

void TestScreenFit::centredFramePosition()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    // The leading colons are needed: inside the class the plain name would find this test slot,
    // not the function under test.
    QCOMPARE(::centredFramePosition(frame, QRect(246, 390, 75, 25), available), position);
}

void TestScreenFit::centredOnTheScreen_data()
{
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<QByteArray>("settings");

    QTest::newRow("simplified dialog")
        << "TEInfo" << TCommand([](TMain &m) { m.DisplayElement(26); }) << elementInfoFile({"Dialog=1"});
    QTest::newRow("normal dialog") << "TEInfo2" << TCommand([](TMain &m) { m.DisplayElement(26); }) << QByteArray();
    QTest::newRow("search by name") << "TSrchName" << TCommand([](TMain &m) { m.Searchby1Click(); }) << QByteArray();
    QTest::newRow("exit question") << "QMessageBox" << TCommand([](TMain &m) { m.Exit1Click(); }) << QByteArray();
}

void TestScreenFit::centredOnTheScreen()
{
    QFETCH(QString, windowClass);
    QFETCH(TCommand, command);
    QFETCH(QByteArray, settings);
    m_settings->writeRaw(settings);

    // Opened from the maximised main window, as at start-up.
    TMain main;
    Main = &main;
    // Declared after the window, so it runs first on every way out, a failed check included, and
    // Main never points to a destroyed window.
    const auto forget = qScopeGuard([] { Main = nullptr; });
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // A failed check inside the lambda leaves only the lambda. The flag, set on its last line,
    // proves that the window came and all checks were passed.
    bool checked = false;
    TModalScript script;
    script.then(qPrintable(windowClass), [&](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const QString where = QStringLiteral("frame %1,%2 %3 x %4 on %5 x %6")
                                  .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                  .arg(area.width()).arg(area.height());
        qInfo("%s", qPrintable(where));
        if (frame.width() <= area.width() && frame.height() <= area.height()) {
            // The frame's centre on the area's, to the pixel that halving rounds.
            const QPoint off = (frame.topLeft() - area.topLeft()) * 2 - QPoint(area.width() - frame.width(), area.height() - frame.height());
            QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1, qPrintable(where));
        } else if (frame.height() > area.height()) {
            // Kept on the area as dialogStaysOnScreen() checks, title bar first.
            QCOMPARE(frame.top(), area.top());
        }
        checked = true;
    });
    command(main);
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected(), 0);
    QVERIFY(checked);
}

// Makes the application object and runs the slots. The .moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
