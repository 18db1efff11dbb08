// SPDX-License-Identifier: MIT
#include "formsupport/ErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>

// Shows a modal box without a parent and returns once it closes.
void showErrorMessage(const QString &text)
{
    QMessageBox::critical(nullptr, QCoreApplication::translate("ErrorBox", "Error"), text);
}
