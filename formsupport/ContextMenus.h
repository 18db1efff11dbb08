// SPDX-License-Identifier: MIT
#pragma once

class QMenu;
class QPoint;
class QWidget;

// Context menus a keyboard user meets as a mouse user does.

// The menu key and Shift+F10 on widget ask it for its context menu, as a
// right click does, at its centre.
void openContextMenuByKeys(QWidget *widget);

// Pops menu up at global. One the keys asked for starts on its first
// enabled entry, as a menu opened from the keyboard does, so a screen reader
// hears the menu with that entry; one a click asked for starts on none.
void popupContextMenu(QMenu *menu, const QPoint &global);
