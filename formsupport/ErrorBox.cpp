// SPDX-License-Identifier: MIT
#include "formsupport/ErrorBox.h"

#include "formsupport/FocusRing.h"

#include <QCoreApplication>
#include <QMessageBox>

// Shows a modal error box and returns once it is closed.
void showErrorMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorBox", "Error"), text, QMessageBox::Ok);
    // The constructor has already made the OK button.
    showFocusRingsOnButtons(&box);
    box.exec();
}
