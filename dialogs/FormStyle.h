// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QDialog;
class QWidget;

// "MS Sans Serif" at 11 pixels, the font of every window; Qt's fallback
// stands in where it is not installed.
[[nodiscard]] QFont formFont();

// The look and keys every dialog shares: the form font, and Escape answering
// no button (only the About box closes on Escape, so it skips this).
void prepareDialog(QDialog *dialog, bool escapeCloses = false);

// The error message box every window uses: title "Error", error icon, OK.
void showErrorMessage(const QString &text);

// Labels that size themselves to their text, as the layouts expect.
void fitLabelsToText(QWidget *root);
