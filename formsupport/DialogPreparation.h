// SPDX-License-Identifier: MIT
#pragma once

class QDialog;

// The look and keys every dialog shares: the form font, group boxes drawn
// with the frame through the middle of their caption, a close request
// answered as Cancel, a place on the available screen area whenever it is
// shown (ScreenFit.h), a read-only field entered by Tab with nothing
// selected, nothing told to a screen reader of the texts it is filled with
// before it is on the screen (ReaderEvents.h), tooltips readable on any
// palette (ReadableColours.h), and Escape answering no button (only the
// About box closes on Escape, so it skips this).
void prepareDialog(QDialog *dialog, bool escapeCloses = false);
