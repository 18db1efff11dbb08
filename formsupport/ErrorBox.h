// SPDX-License-Identifier: MIT
#pragma once

class QString;

// The error message box every window uses: title "Error", error icon, OK.
void showErrorMessage(const QString &text);
