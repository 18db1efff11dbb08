// SPDX-License-Identifier: MIT
// A desktop of a suite's own, for the few suites that need a real X11
// display (Linux only): an Xvfb server, and for the accessibility events a
// session bus with the AT-SPI bus on it, as a screen reader's desktop has.
// Every process started here ends with the suite, even one that crashes.
#pragma once

#include <QByteArray>
#include <QString>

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
