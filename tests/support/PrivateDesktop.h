// SPDX-License-Identifier: MIT
// A desktop of a suite's own, for the few suites that need a real X11
// display (Linux only): an Xvfb server, and for the accessibility events a
// session bus with the AT-SPI bus on it, as a screen reader's desktop has.
// Every process started here ends with the suite, even one that crashes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Under the address sanitizer the X11 libraries report faults of their own
// (libxkbcommon-x11 reads an atom name past its end as it starts), so a suite
// on a private display skips there: true, with the skip printed, in such a
// build. What the suites check is the same in every build.
[[nodiscard]] bool skipsUnderAddressSanitizer();

// Starts a private Xvfb (program) and points DISPLAY at it.
[[nodiscard]] bool startPrivateDisplay(const QString &program);

// Starts a private session bus and the AT-SPI bus launcher on it, and points
// DBUS_SESSION_BUS_ADDRESS at it. daemon and launcher are the programs.
[[nodiscard]] bool startAccessibilityBus(const QString &daemon, const QString &launcher);

// The AT-SPI bus launcher where Debian and Ubuntu install it; empty if none.
[[nodiscard]] QString accessibilityBusLauncher();

// Ends whatever was started, the last started first.
void stopPrivateDesktop();

// What the main() of a suite on a private display does: the skips (77, with
// the reason printed) under the address sanitizer and where Xvfb, or one of
// the programs needed (their names and the Debian packages that hold them),
// is missing; then the display, with the accessibility bus when asked, the
// X11 platform, an application (the program's own, TApplication, when asked:
// it sees every event first), and exec, which runs the suite; then the
// display's end. exec gets argc and argv for QTest::qExec.
struct TPrivateDesktopNeeds
{
    QStringList programs;
    QString packages;
    bool accessibilityBus = false;
    bool programApplication = false;
};
[[nodiscard]] int execOnPrivateDesktop(int argc, char **argv, const TPrivateDesktopNeeds &needs,
                                       const std::function<int(int, char **)> &exec);
