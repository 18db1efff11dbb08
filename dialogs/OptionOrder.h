// SPDX-License-Identifier: MIT
#pragma once

#include "app/DisplaySettings.h"

#include <QString>

class TSettingsStore;

// The options dialog's logic without its widgets: the order moves, and the
// loads and the save of the two display settings. Rows count from 0; row r
// holds entry r of the order (position r + 1).

// Exchanges row with the row above it, or the first row with the last.
// Returns the row that now holds the moved property. row must be 0 to 15.
[[nodiscard]] int moveUp(TPropertyOrder &order, int row);

// Exchanges row with the row below it, or the last row with the first.
// Returns the row that now holds the moved property. row must be 0 to 15.
[[nodiscard]] int moveDown(TPropertyOrder &order, int row);

// The options dialog's own default for a missing dialog kind: the simplified dialog.
inline constexpr int OptionsDefaultDialogKind = SimplifiedDialogKind;

// A load in which a value that cannot be read stands at its default; failure
// keeps the first store message so the user sees one box per load.
template <typename T>
struct TOptionRead
{
    T value;
    QString failure;
};

// Dialog, default 1.
[[nodiscard]] TOptionRead<int> readOptionDialogKind(TSettingsStore &store);

// Prop1 to Prop16, each defaulting to its position (also when out of range).
[[nodiscard]] TOptionRead<TPropertyOrder> readOptionOrder(TSettingsStore &store);

// The dialog kind the chooser stands for: 1 for entry 0, 2 for entry 1 or none (-1).
[[nodiscard]] int dialogKindOfEntry(int entry);

// Stores Dialog, then Prop1 to Prop16, all or nothing. Throws ESettingsError
// with the store's message when the values cannot be stored.
void writeOptionSettings(TSettingsStore &store, int dialogKind, const TPropertyOrder &order);
