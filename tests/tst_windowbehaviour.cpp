// SPDX-License-Identifier: MIT
// How the windows behave beyond their layouts: a close request counts as
// Cancel in every dialog, the press point stays in the status bar while menus
// are open, the chart has the keyboard focus from the start, the About box
// names the system it runs on, and menus and message boxes keep the
// platform's font while the forms use theirs.
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "dialogs/core/MemoryCaptions.h"
#include "dialogs/forms/UAbout.h"
#include "formsupport/FormFonts.h"
#include "FormTestSupport.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStatusBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using Command = std::function<void(TMain &)>;
Q_DECLARE_METATYPE(Command)

class TestWindowBehaviour : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void closeRequestCountsAsCancel_data();
    void closeRequestCountsAsCancel();
    void pressPointStaysWhileMenusAreOpen();
    void chartHasTheFocusFromTheStart();
    void aboutBoxNamesTheSystem_data();
    void aboutBoxNamesTheSystem();
    void fontsOfFormsMenusAndMessages();

protected:
    void prepareMain(TMain &main) override
    {
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }
};

void TestWindowBehaviour::closeRequestCountsAsCancel_data()
{
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("settings");

    QTest::newRow("search by atomic number, which has no close box")
        << "TSrchNumber" << Command([](TMain &m) { m.SearchbyAtomicNumber1Click(); }) << QByteArray();
    QTest::newRow("search by name")
        << "TSrchName" << Command([](TMain &m) { m.Searchby1Click(); }) << QByteArray();
    QTest::newRow("search by symbol")
        << "TSrchSymbol" << Command([](TMain &m) { m.SearchbySymbol1Click(); }) << QByteArray();
    QTest::newRow("options") << "TOptions" << Command([](TMain &m) { m.Options2Click(); }) << QByteArray();
    QTest::newRow("about") << "TAboutBox" << Command([](TMain &m) { m.About1Click(); }) << QByteArray();
    QTest::newRow("normal dialog, which has no close box")
        << "TEInfo2" << Command([](TMain &m) { m.DisplayElement(26); }) << QByteArray();
    QTest::newRow("simplified dialog")
        << "TEInfo" << Command([](TMain &m) { m.DisplayElement(26); }) << elementInfoFile({"Dialog=1"});
}

void TestWindowBehaviour::closeRequestCountsAsCancel()
{
    QFETCH(QString, dialogClass);
    QFETCH(Command, command);
    QFETCH(QByteArray, settings);
    m_settings->writeRaw(settings);

    int result = -1;
    bool closed = false;
    TModalScript script;
    script.then(qPrintable(dialogClass), [&](QWidget *window) {
        auto *dialog = qobject_cast<QDialog *>(window);
        QVERIFY(dialog && dialog->windowHandle());
        // What a window manager does when its close box is pressed.
        dialog->windowHandle()->close();
        closed = !dialog->isVisible();
        result = dialog->result();
    });
    command(*m_main);
    QVERIFY2(closed, "the close request left the dialog open");
    QCOMPARE(result, int(QDialog::Rejected));
    // Cancel: no element, no message, nothing stored.
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected(), 0);
    QCOMPARE(m_settings->readRaw(), settings);
}

void TestWindowBehaviour::pressPointStaysWhileMenusAreOpen()
{
    QTest::mousePress(m_main->image1(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 57));
    QTest::mouseRelease(m_main->image1(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 390));
    QLabel *panel = m_main->statusPanel();
    QCOMPARE(panel->text(), QStringLiteral("100 57"));

    auto *menu = m_main->findChild<QMenu *>(QStringLiteral("Edit1"));
    QVERIFY(menu);
    QTimer::singleShot(0, menu, [&] {
        // Closed whatever the checks find, so the menu's loop ends.
        const auto close = qScopeGuard([menu] { menu->close(); });
        // The pointer over each entry in turn: each would show its hint.
        for (const char *name : {"Cut2", "Copy2", "Paste2"}) {
            auto *entry = m_main->findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY(entry);
            menu->setActiveAction(entry);
            QCoreApplication::processEvents();
            QVERIFY(m_main->statusBar()->currentMessage().isEmpty());
            QVERIFY(panel->isVisible());
            QCOMPARE(panel->text(), QStringLiteral("100 57"));
        }
    });
    menu->exec(m_main->mapToGlobal(QPoint(20, 20)));

    QVERIFY(m_main->statusBar()->currentMessage().isEmpty());
    QCOMPARE(panel->text(), QStringLiteral("100 57"));
    // Named for a screen reader by what it shows.
    QCOMPARE(panel->accessibleName(), QStringLiteral("Press point 100 57"));
    // The actions keep their hints all the same.
    for (const auto &[name, hint] : {std::pair{"Cut1", "Cut"}, std::pair{"Copy1", "Copy"}, std::pair{"Paste1", "Paste"}}) {
        auto *action = m_main->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(action);
        QCOMPARE(action->statusTip(), QString::fromLatin1(hint));
    }
}

void TestWindowBehaviour::chartHasTheFocusFromTheStart()
{
    QApplication::setActiveWindow(m_main.get());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_main->image1()));
    // So the first arrow key, with no click before it, frames hydrogen.
    QWindow *window = m_main->windowHandle();
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(m_main->image1()->framedElement(), 1);
    // The chart is the window's one stop: Tab and Shift+Tab keep the focus
    // there, as the README says, and the scroll area takes none.
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_main->image1()));
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_main->image1()));
    auto *area = m_main->findChild<QScrollArea *>(QStringLiteral("ClientArea"));
    QVERIFY(area);
    QCOMPARE(area->focusPolicy(), Qt::NoFocus);

    // In a window too small for the chart, the view follows the frame.
    m_main->showNormal();
    m_main->resize(200, 150);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(m_main->image1()->framedElement(), 87);
    const QRect cell(m_main->image1()->mapTo(area->viewport(), QPoint(16, 240)), QSize(32, 40));
    QVERIFY2(area->viewport()->rect().contains(cell), qPrintable(QStringLiteral("%1,%2").arg(cell.x()).arg(cell.y())));
    QTest::keyClick(window, Qt::Key_Up);
    for (int i = 0; i < 17; ++i)
        QTest::keyClick(window, Qt::Key_Right);
    const QRect radon(m_main->image1()->mapTo(area->viewport(), QPoint(16 + 32 * 17, 200)), QSize(32, 40));
    QCOMPARE(m_main->image1()->framedElement(), 86);
    QVERIFY(area->viewport()->rect().contains(radon));
}

void TestWindowBehaviour::aboutBoxNamesTheSystem_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Windows, as the box has always said")
        << "Windows" << "Physical Memory Available to Windows:";
    QTest::newRow("Linux") << "Linux" << "Physical Memory Available to Linux:";
    QTest::newRow("macOS") << "macOS" << "Physical Memory Available to macOS:";
}

void TestWindowBehaviour::aboutBoxNamesTheSystem()
{
    QFETCH(QString, system);
    QFETCH(QString, caption);
    QCOMPARE(physicalMemoryLabel(system), caption);

    TAboutBox box;
    QCOMPARE(control<QLabel>(&box, "Label3")->text(), physicalMemoryLabel());
#if defined(Q_OS_WIN)
    QCOMPARE(control<QLabel>(&box, "Label3")->text(), QStringLiteral("Physical Memory Available to Windows:"));
#elif defined(Q_OS_LINUX)
    QCOMPARE(control<QLabel>(&box, "Label3")->text(), QStringLiteral("Physical Memory Available to Linux:"));
#endif
}

void TestWindowBehaviour::fontsOfFormsMenusAndMessages()
{
    auto *menuBar = m_main->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
    QVERIFY(menuBar);
    QCOMPARE(QFontInfo(menuBar->font()).family(), QFontInfo(QApplication::font(menuBar)).family());
    QCOMPARE(QFontInfo(menuBar->font()).pixelSize(), QFontInfo(QApplication::font(menuBar)).pixelSize());
    QCOMPARE(QFontInfo(m_main->statusPanel()->font()).family(), QFontInfo(formFont()).family());
    QCOMPARE(QFontInfo(m_main->statusPanel()->font()).pixelSize(), 11);

    QFont messageFont;
    TModalScript script;
    script.then("QMessageBox", [&](QWidget *box) { messageFont = box->font(); });
    m_main->DisplayElement(0);
    QVERIFY(script.finished());
    QCOMPARE(QFontInfo(messageFont).family(), QFontInfo(QApplication::font("QMessageBox")).family());
    QCOMPARE(QFontInfo(messageFont).pixelSize(), QFontInfo(QApplication::font("QMessageBox")).pixelSize());
#ifndef Q_OS_WIN
    // The font the layouts were measured with, which the packages bring.
    QCOMPARE(QFontInfo(formFont()).family(), QStringLiteral("Liberation Sans"));
#endif
}

QTEST_MAIN(TestWindowBehaviour)
#include "tst_windowbehaviour.moc"
