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

// The keys that jump farther: to the first or last cell of the row (Home,
// End), the top or bottom of the column (Page Up, Page Down), hydrogen or
// element 112 (Ctrl+Home, Ctrl+End).
enum class TChartJump { RowStart, RowEnd, ColumnTop, ColumnBottom, First, Last };

// The cell such a key reaches from element a. A column is the cells straight
// above and below, the lanthanide and actinide rows included, as Up and Down
// go; where there is no farther cell the frame stays where it is.
[[nodiscard]] int jumpCell(int atomicNumber, TChartJump jump);

