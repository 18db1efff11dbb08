// SPDX-License-Identifier: MIT
#pragma once

class QEvent;
class QMenuBar;
class QWidget;

// While a screen reader listens for keys, Qt holds each key press and release
// until the reader has seen it and then delivers a copy of it (not
// spontaneous, without its time). A shortcut is matched before that, as its
// key arrives. So of Alt and a menu's letter the letter opens the menu at
// once, and the copy of Alt's press comes after it, where the open menu takes
// it for a new Alt and closes; and Alt pressed and let go at once is let go
// before the copy of its press comes, which starts the menu bar's Alt handling
// a second time, so the copy of the release leaves the menu bar again. Such a
// copy comes too late to mean anything: it is dropped.
class TAltPressCopies
{
public:
    // Whether event is the copy of an Alt press that a shortcut or Alt's
    // release has already answered; notes every event that tells so. Sees
    // each event before anything else does (the application's notify()).
    [[nodiscard]] bool isSpentCopy(const QEvent *event);

private:
    enum class TPress { None, Held, Spent };
    TPress m_press = TPress::None;
};

// The menu bar of a window whose one focus stop is home. The first Escape
// that closes one of its menus gives the keys back to home, as native
// applications on Linux do, instead of leaving them with the menu bar; a menu
// opened by its Alt shortcut while the menu bar holds the keys gives them
// back to home when it closes, as one opened from home does; and whenever
// the menu bar holds the keys, its current item is drawn highlighted.
void keepMenuBarKeys(QMenuBar *bar, QWidget *home);
