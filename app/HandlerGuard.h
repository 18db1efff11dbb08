// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>
#include <utility>

// The program's general error handler: shows an error that no code handled
// where it arose, ends the current user action and lets the program run on.
void showUnhandledError(const QString &message);

// Runs one event handler's body. Qt's widget libraries are built without
// exception support, so nothing may unwind through a Qt frame: every handler
// (slot or event override) runs its body through this and the error ends here.
template <typename Body>
void runHandler(Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception &error) {
        showUnhandledError(QString::fromStdString(error.what()));
    } catch (...) {
        showUnhandledError(QStringLiteral("Unknown error"));
    }
}
