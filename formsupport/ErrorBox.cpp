// SPDX-License-Identifier: MIT
#include "formsupport/ErrorBox.h"

#include <QMessageBox>

void showErrorMessage(const QString &text)
{
    QMessageBox::critical(nullptr, QStringLiteral("Error"), text);
}
