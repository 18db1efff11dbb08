// SPDX-License-Identifier: MIT
#pragma once

#include "data/ElementData.h"

#include <QString>

#include <array>

class TSettingsStore;

inline constexpr int SimplifiedDialogKind = 1;
inline constexpr int NormalDialogKind = 2;

// Entry k - 1 is the property number shown in row k of the normal dialog.
using TPropertyOrder = std::array<int, PropertyCount>;

[[nodiscard]] TPropertyOrder catalogueOrder();

// "Dialog", and "Prop1" to "Prop16" for rows 1 to 16.
[[nodiscard]] QString dialogValueName();
[[nodiscard]] QString propValueName(int row);

// The stored dialog kind, or def when none is stored. Throws ESettingsError
// for a value that is not text.
[[nodiscard]] int readDialogKind(TSettingsStore &store, int def);

// The stored value for row k, or k when it is missing, not a whole number, or
// no property number at all (outside 1 to 16: nothing beyond the tables is read).
// Throws ESettingsError for a value that is not text.
[[nodiscard]] int readPropertyAt(TSettingsStore &store, int row);

// Rows 1 to 16 read in turn, as readPropertyAt.
[[nodiscard]] TPropertyOrder readPropertyOrder(TSettingsStore &store);
