// SPDX-License-Identifier: MIT
#pragma once

#include "settings/DisplaySettings.h"

// The options dialog's Move Up and Move Down on the order, without widgets.
// Rows count from 0; row r holds entry r of the order (position r + 1).

// Exchanges row with the row above it, or the first row with the last.
// Returns the row that now holds the moved property. row must be 0 to 15.
[[nodiscard]] int moveUp(TPropertyOrder &order, int row);

// Exchanges row with the row below it, or the last row with the first.
// Returns the row that now holds the moved property. row must be 0 to 15.
[[nodiscard]] int moveDown(TPropertyOrder &order, int row);
