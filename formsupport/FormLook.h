// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QDialog;
class QLabel;
class QWidget;

// "MS Sans Serif" at 11 pixels, the font of every window; Qt's fallback
// stands in where it is not installed.
[[nodiscard]] QFont formFont();

// The look and keys every dialog shares: the form font, a place on the
// available screen area whenever it is shown (ScreenFit.h), and Escape
// answering no button (only the About box closes on Escape, so it skips this).
void prepareDialog(QDialog *dialog, bool escapeCloses = false);

// Labels that size themselves to their text, as the layouts expect; a picture
// label whose size is set by its picture is passed as keep.
void fitLabelsToText(QWidget *root, const QLabel *keep = nullptr);
