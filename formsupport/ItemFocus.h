// SPDX-License-Identifier: MIT
#pragma once

class QAbstractItemView;
class QListWidget;

// Which item of a view a screen reader meets, and when.

// Once the focus has entered view, its current item is told focused, after
// Qt's own report of the view: that last report is the one a reader speaks,
// so entering the view names its row.
void tellCurrentItemOnFocus(QAbstractItemView *view);

// A list whose selected row is its current item only while it has the focus.
// A current item reads as focused to assistive technology, so one kept while
// a button beside the list has the focus is a second focus, and the reader
// follows it. Selecting a row goes through selectListRow.
void keepCurrentRowWithFocus(QListWidget *list);

// Selects row of such a list, as its current item too while it has the focus.
void selectListRow(QListWidget *list, int row);
