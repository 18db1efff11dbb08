// SPDX-License-Identifier: MIT
// The windows centred on the screen stand centred on its available area, the
// part a window manager leaves free of its panels, not on the whole screen:
// on a private Xvfb server whose root window says, as a manager with a panel
// beside and above the desktop says, that only part of it is free. Skips
// (77) where Xvfb or xprop is missing.
#include "app/forms/UMain.h"
#include "FormTestSupport.h"
#include "PrivateDesktop.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <functional>

using Command = std::function<void(TMain &)>;
Q_DECLARE_METATYPE(Command)

namespace {
QString xpropProgram;

// A work area off the screen's centre on both axes: a panel 200 pixels wide
// on the left, 100 high along the top, and 124 free below it.
const QRect WorkArea(200, 100, 1000, 800);

// What a window manager publishes for its panels' struts, on the root window.
bool publishWorkArea(const QRect &area)
{
    const QString values =
        QStringLiteral("%1, %2, %3, %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    const QString property = QStringLiteral("_NET_WORKAREA");
    return QProcess::execute(xpropProgram, {QStringLiteral("-root"), QStringLiteral("-f"), property,
                                            QStringLiteral("32c"), QStringLiteral("-set"), property, values})
        == 0;
}
} // namespace

class TestCentredWindows : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void centredOnTheAvailableArea_data();
    void centredOnTheAvailableArea();
};

void TestCentredWindows::initTestCase()
{
    // Published once the program is connected: the server forgets the root's
    // properties when its last client leaves, as xprop does.
    QVERIFY(publishWorkArea(WorkArea));
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QTRY_COMPARE(screen->availableGeometry(), WorkArea);
    QVERIFY(screen->geometry() != WorkArea);
}

void TestCentredWindows::centredOnTheAvailableArea_data()
{
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("settings");

    const auto show = [](int atomicNumber) {
        return Command([atomicNumber](TMain &m) { m.DisplayElement(atomicNumber); });
    };
    QTest::newRow("normal dialog") << "TEInfo2" << show(26) << QByteArray();
    QTest::newRow("simplified dialog") << "TEInfo" << show(26) << elementInfoFile({"Dialog=1"});
    QTest::newRow("search by name") << "TSrchName" << Command([](TMain &m) { m.Searchby1Click(); }) << QByteArray();
    QTest::newRow("exit question") << "QMessageBox" << Command([](TMain &m) { m.Exit1Click(); }) << QByteArray();
}

void TestCentredWindows::centredOnTheAvailableArea()
{
    QFETCH(QString, windowClass);
    QFETCH(Command, command);
    QFETCH(QByteArray, settings);
    m_settings->writeRaw(settings);

    bool checked = false;
    TModalScript script;
    script.then(qPrintable(windowClass), [&](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Without a window manager there is no frame: the window is its frame.
        const QSize size = window->frameGeometry().size();
        const QPoint centred = WorkArea.topLeft()
            + QPoint((WorkArea.width() - size.width()) / 2, (WorkArea.height() - size.height()) / 2);
        QTRY_COMPARE(window->frameGeometry().topLeft(), centred);
        checked = true;
    });
    command(*m_main);
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected(), 0);
    QVERIFY(checked);
}

int main(int argc, char **argv)
{
    xpropProgram = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    // Offscreen has no panels.
    return execOnPrivateDesktop(argc, argv, {{QStringLiteral("xprop")}, QStringLiteral("xvfb and x11-utils")},
                                [](int argc, char **argv) {
                                    TestCentredWindows test;
                                    return QTest::qExec(&test, argc, argv);
                                });
}

#include "tst_centredwindows.moc"
