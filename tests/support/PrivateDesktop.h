// SPDX-License-Identifier: MIT
// A desktop of a suite's own, for the few suites that need a real X11
// display (Linux only): an Xvfb server, and for the accessibility events a
// session bus with the AT-SPI bus on it, as a screen reader's desktop has.
// Every process started here ends with the suite, even one that crashes.
#pragma once

#include <QByteArray>
#include <QString>

// Whether this build runs under the address sanitizer, where the X11
// libraries report faults of their own (libxkbcommon-x11 reads an atom name
// past its end as it starts): the suites on a private display skip there.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANTIS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTIS_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ORVANTIS_ADDRESS_SANITIZER
#define ORVANTIS_ADDRESS_SANITIZER 0
#endif

// Starts a private Xvfb (program) and points DISPLAY at it.
[[nodiscard]] bool startPrivateDisplay(const QString &program);

// Starts a private session bus and the AT-SPI bus launcher on it, and points
// DBUS_SESSION_BUS_ADDRESS at it. daemon and launcher are the programs.
[[nodiscard]] bool startAccessibilityBus(const QString &daemon, const QString &launcher);

// The AT-SPI bus launcher where Debian and Ubuntu install it; empty if none.
[[nodiscard]] QString accessibilityBusLauncher();

// Ends whatever was started, the last started first.
void stopPrivateDesktop();
