// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Keyboard moves over the chart's cells. The name a cell gives itself to
// tooltips and assistive technology is elementLabel() (data/ShownData.h).
enum class TChartDirection { Left, Right, Up, Down };

// The cell that an arrow key reaches from element a: the next cell of the same
// row left or right; up or down, the nearest cell straight in that direction,
// or where there is none, the nearest row in that direction and in it the cell
// nearest in x (the left one on a tie). Gaps are crossed; at the edge the
// frame stays where it is.
[[nodiscard]] int neighbourCell(int atomicNumber, TChartDirection direction);
