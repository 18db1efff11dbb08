// SPDX-License-Identifier: MIT
#include "app/HandlerGuard.h"

#include <QMessageBox>

void showUnhandledError(const QString &message)
{
    QMessageBox::critical(nullptr, QStringLiteral("Error"), message);
}
