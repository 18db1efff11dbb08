// SPDX-License-Identifier: MIT
// What each window offers an X11 window manager, read back with xprop from a
// private Xvfb server: the title-bar functions and decorations of its Motif
// hints (a manager such as GNOME's draws a close box exactly when the close
// function is offered), and that a close request can still reach it. Skips
// (77) where Xvfb or xprop is missing.
#include "app/forms/UMain.h"
#include "FormTestSupport.h"
#include "PrivateDesktop.h"

#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>
#include <functional>

using Command = std::function<void(TMain &)>;
Q_DECLARE_METATYPE(Command)

namespace {
// The Motif hints' bits, as Motif and every X11 window manager read them.
enum : unsigned {
    HintsFunctions = 1,
    HintsDecorations = 2,

    FuncAll = 1,
    FuncResize = 2,
    FuncMove = 4,
    FuncMinimize = 8,
    FuncMaximize = 16,
    FuncClose = 32,

    DecorBorder = 2,
    DecorResize = 4,
    DecorTitle = 8,
    DecorMenu = 16,
    DecorMinimize = 32,
    DecorMaximize = 64,
};

QString xpropProgram;

// xprop's line for one property of a window: "NAME(TYPE) = values" for
// numbers, "NAME(ATOM): protocols  A, B" for protocols.
QString xprop(WId window, const char *property)
{
    QProcess process;
    process.start(xpropProgram, {QStringLiteral("-id"), QString::number(window), QString::fromLatin1(property)});
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

struct TMotifHints
{
    unsigned flags = 0;
    unsigned functions = 0;
    unsigned decorations = 0;
    bool read = false;
};

TMotifHints motifHints(WId window)
{
    TMotifHints hints;
    const QString line = xprop(window, "_MOTIF_WM_HINTS");
    const qsizetype equals = line.indexOf(QLatin1String(" = "));
    if (equals < 0)
        return hints;
    const QStringList fields = line.sliced(equals + 3).split(QLatin1String(", "));
    if (fields.size() < 3)
        return hints;
    bool ok[3] = {};
    hints.flags = fields[0].toUInt(&ok[0], 0);
    hints.functions = fields[1].toUInt(&ok[1], 0);
    hints.decorations = fields[2].toUInt(&ok[2], 0);
    hints.read = ok[0] && ok[1] && ok[2];
    return hints;
}

QString describe(const TMotifHints &hints)
{
    return QStringLiteral("flags %1, functions %2, decorations %3")
        .arg(hints.flags).arg(hints.functions).arg(hints.decorations);
}
} // namespace

class TestWindowHints : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void offersWhatTheTitleBarShows_data();
    void offersWhatTheTitleBarShows();
};

void TestWindowHints::offersWhatTheTitleBarShows_data()
{
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QByteArray>("settings");
    // Functions and decorations, or 0 where the hints leave them to the
    // window manager.
    QTest::addColumn<int>("functions");
    QTest::addColumn<int>("decorations");

    const auto show = [](int atomicNumber) { return Command([atomicNumber](TMain &m) { m.DisplayElement(atomicNumber); }); };
    // A dialog frame with a title bar and no buttons: moving only, not even
    // the close function, and no decorations named.
    const int moveOnly = FuncMove | FuncResize;
    // A dialog frame with its system menu and close box.
    const int closeOnly = FuncMove | FuncResize | FuncClose;
    const int dialogFrame = DecorBorder | DecorResize | DecorTitle | DecorMenu;
    // An ordinary window: every button.
    const int everything = closeOnly | FuncMinimize | FuncMaximize;
    const int windowFrame = dialogFrame | DecorMinimize | DecorMaximize;

    QTest::newRow("normal dialog: no close box")
        << "TEInfo2" << show(26) << QByteArray() << moveOnly << 0;
    QTest::newRow("search by atomic number: no close box")
        << "TSrchNumber" << Command([](TMain &m) { m.SearchbyAtomicNumber1Click(); }) << QByteArray()
        << moveOnly << 0;
    QTest::newRow("simplified dialog: close box")
        << "TEInfo" << show(26) << elementInfoFile({"Dialog=1"}) << closeOnly << dialogFrame;
    QTest::newRow("search by name: close box only")
        << "TSrchName" << Command([](TMain &m) { m.Searchby1Click(); }) << QByteArray() << closeOnly
        << dialogFrame;
    QTest::newRow("search by symbol: ordinary window")
        << "TSrchSymbol" << Command([](TMain &m) { m.SearchbySymbol1Click(); }) << QByteArray()
        << everything << windowFrame;
    QTest::newRow("options: ordinary window")
        << "TOptions" << Command([](TMain &m) { m.Options2Click(); }) << QByteArray() << everything
        << windowFrame;
    QTest::newRow("about box: ordinary window")
        << "TAboutBox" << Command([](TMain &m) { m.About1Click(); }) << QByteArray() << everything
        << windowFrame;
    // The message boxes keep Qt's frame: their close box answers as Escape
    // does (No for the question, OK for an error).
    QTest::newRow("error message")
        << "QMessageBox" << show(0) << QByteArray() << closeOnly << dialogFrame;
    QTest::newRow("exit question")
        << "QMessageBox" << Command([](TMain &m) { m.Exit1Click(); }) << QByteArray() << closeOnly
        << dialogFrame;
}

void TestWindowHints::offersWhatTheTitleBarShows()
{
    QFETCH(QString, windowClass);
    QFETCH(Command, command);
    QFETCH(QByteArray, settings);
    QFETCH(int, functions);
    QFETCH(int, decorations);
    m_settings->writeRaw(settings);

    bool checked = false;
    TModalScript script;
    script.then(qPrintable(windowClass), [&](QWidget *window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const TMotifHints hints = motifHints(window->winId());
        QVERIFY2(hints.read, "no _MOTIF_WM_HINTS on the window");
        const unsigned wantFlags = unsigned(HintsFunctions) | (decorations ? unsigned(HintsDecorations) : 0u);
        const QString got = describe(hints);
        QVERIFY2(hints.flags == wantFlags, qPrintable(got));
        QVERIFY2(hints.functions == unsigned(functions), qPrintable(got));
        if (decorations)
            QVERIFY2(hints.decorations == unsigned(decorations), qPrintable(got));
        QVERIFY2(!(hints.functions & FuncAll), qPrintable(got));
        // Alt+F4 or a task bar's Close still reaches the window, as Cancel.
        const QString protocols = xprop(window->winId(), "WM_PROTOCOLS");
        QVERIFY2(protocols.contains(QLatin1String("WM_DELETE_WINDOW")), qPrintable(protocols));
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
    // The hints exist only on X11.
    return execOnPrivateDesktop(argc, argv, {{QStringLiteral("xprop")}, QStringLiteral("xvfb and x11-utils")},
                                [](int argc, char **argv) {
                                    TestWindowHints test;
                                    return QTest::qExec(&test, argc, argv);
                                });
}

#include "tst_windowhints.moc"
