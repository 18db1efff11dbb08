// SPDX-License-Identifier: MIT
//
// The normal dialog's list of properties (StringGrid1): sixteen rows of
// caption and value, read by a screen reader row by row with each value's
// unit, and selected and copied in whole rows.
#pragma once

class QString;
class QTableWidget;

inline constexpr int PropertyGridRows = 16;

// Lays the grid out as the layout draws it (no headers, no scroll bars,
// columns of 150 and 156 pixels, rows of 14, nothing editable), with its
// items, its texts fitted to their columns, its row copy (Ctrl+C and the
// context menu) and a focus a screen reader hears on the current cell.
void preparePropertyGrid(QTableWidget *grid);

// Shows property in row (0 to 15): its caption, which also heads the row for
// a screen reader, and its shown text, whose tooltip and spoken form add the
// property's unit.
void showPropertyRow(QTableWidget *grid, int row, int property, const QString &text);
