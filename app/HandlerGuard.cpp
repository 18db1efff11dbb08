// SPDX-License-Identifier: MIT
#include "app/HandlerGuard.h"

#include "dialogs/FormStyle.h"

// Passes an error caught by runHandler on to showErrorMessage; runHandler is noexcept, so an
// exception leaving this function would terminate the program.
void showUnhandledError(const QString &message)
{
    showErrorMessage(message);
}
