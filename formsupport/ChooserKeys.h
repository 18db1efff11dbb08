// SPDX-License-Identifier: MIT
#pragma once

class QComboBox;

// Enter in an editable chooser whose field has just completed what was typed
// ("S" shown as "Simplified dialog") takes the completion and goes on to the
// dialog, whose default button it presses, as Enter does in any other field.
// Qt's field keeps that Enter for the completion alone.
void enterTakesCompletionAndGoesOn(QComboBox *chooser);
