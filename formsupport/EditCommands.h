// SPDX-License-Identifier: MIT
#pragma once

// The clipboard commands of the Edit menu act on the text field that has the
// keyboard focus, in whichever window of the program it is: a line edit (a
// drop-down's own too), a plain or a rich text edit. Cut and Paste leave a
// read-only field alone; anything else, the chart included, has no text to
// act on.
enum class TEditCommand { Cut, Copy, Paste };
void applyEditCommand(TEditCommand command);
