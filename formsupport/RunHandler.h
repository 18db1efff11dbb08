// SPDX-License-Identifier: MIT
#pragma once

#include "formsupport/ErrorBox.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <utility>

// Runs one event handler's body: the program's general error handler. Qt's
// widget libraries are built without exception support, so nothing may unwind
// through a Qt frame; every handler (slot or event override) runs its body
// through this, and an error that no code handled where it arose ends the
// current user action here, in an error box, while the program runs on.
template <typename Body>
void runHandler(Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception &error) {
        showErrorMessage(QString::fromStdString(error.what()));
    } catch (...) {
        showErrorMessage(QCoreApplication::translate("RunHandler", "Unknown error"));
    }
}
