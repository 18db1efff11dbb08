// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Marks a widget as a drawn detail whose meaning another widget already
// tells (each dot of the electron dot diagram, told by the symbol's "Fe with
// 2 dots"): assistive technology finds it without a name and not showing, so
// a screen reader's review of the window does not read it on its own.
void markAsDecoration(QWidget *widget);
