// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <functional>

class QWidget;

// A focus indicator that looks the same in every style and at every scale:
// a ring two pixels wide in the text colour, which stands out from the
// ground it is drawn on as the text does, shown only while the widget has
// the keyboard focus. Styles show a push button's focus faintly or not at all
// while it is the default button, and a label's not at all.

// Drawn within the widget, three pixels in from its edge (a push button's face).
void showFocusRingWithin(QWidget *widget);

// The ring within every push button of window: a message box's buttons show
// it as the dialogs' do.
void showFocusRingsOnButtons(QWidget *window);

// Drawn on the widget's parent around area (in the parent's coordinates,
// asked for each time it is drawn): against its sides, a pixel clear of its
// top and bottom.
void showFocusRingAround(QWidget *widget, std::function<QRect()> area);
