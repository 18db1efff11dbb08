// SPDX-License-Identifier: MIT
//
// The normal dialog's electron configuration memo (Memo1), beyond what it
// shows: the one line a screen reader reads in place of its two rows, and
// the copy of that line.
#pragma once

class QPlainTextEdit;
class TEInfo2;

// Makes every normal dialog's memo read as its configuration in one line
// ("1s2 2s2 2p6 3s2 3p6 4s2 3d6"): its text and value, once, each character
// where the memo shows it. Once, before the first memo is asked for.
void installConfigurationAccessible();

// The memo's own menu, and below it "Copy configuration"; Ctrl+C with
// nothing selected copies the line too.
void prepareConfigurationCopy(TEInfo2 *dialog, QPlainTextEdit *memo);
