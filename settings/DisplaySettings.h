// SPDX-License-Identifier: MIT
//
// The two display settings and how they are stored: section "ElementInfo",
// values "Dialog" (the dialog kind) and "Prop1" to "Prop16" (the property of
// each row of the normal dialog), each a whole number as decimal text. This is
// the one place that knows the names, the defaults of both readers and the
// range rule; the element display and the options dialog only call it.
#pragma once

#include "data/ElementData.h"

#include <QString>

#include <array>

class TSettingsStore;

inline constexpr auto SettingsSection = "ElementInfo";

inline constexpr int SimplifiedDialogKind = 1;
inline constexpr int NormalDialogKind = 2;

// A missing dialog kind means the normal dialog to the element display, but
// the options dialog preselects the simplified one.
inline constexpr int DisplayDefaultDialogKind = NormalDialogKind;
inline constexpr int OptionsDefaultDialogKind = SimplifiedDialogKind;

// Entry k - 1 is the property number shown in row k of the normal dialog.
using TPropertyOrder = std::array<int, PropertyCount>;

[[nodiscard]] TPropertyOrder catalogueOrder();

// "Dialog", and "Prop1" to "Prop16" for rows 1 to 16.
[[nodiscard]] QString dialogValueName();
[[nodiscard]] QString propValueName(int row);

// The property that row k shows for a stored number: the number itself, or k
// for one outside 1 to 16, so nothing beyond the tables is ever read.
[[nodiscard]] int propertyForRow(int stored, int row);

// The element display's reads. Each throws ESettingsError for a value that is
// not text; a missing or unreadable number gives the default.
[[nodiscard]] int readDisplayDialogKind(TSettingsStore &store); // default 2
[[nodiscard]] TPropertyOrder readPropertyOrder(TSettingsStore &store); // row k defaults to k

// The options dialog's load: a value that cannot be read stands at its default
// and the rest are still read; failure keeps the first store message, so the
// user sees one box per load.
struct TOptionsLoad
{
    int dialogKind = OptionsDefaultDialogKind;
    TPropertyOrder order = catalogueOrder();
    QString failure;
};

// Dialog (default 1) and Prop1 to Prop16, as the options dialog opens.
[[nodiscard]] TOptionsLoad loadOptions(TSettingsStore &store);
// Prop1 to Prop16 alone, as Undo reads them; dialogKind stays at its default.
[[nodiscard]] TOptionsLoad loadPropertyOrder(TSettingsStore &store);

// The dialog kind the options dialog's chooser stands for: 1 for entry 0, 2 for
// entry 1 or none (-1).
[[nodiscard]] int dialogKindOfEntry(int entry);

// Stores Dialog, then Prop1 to Prop16, all or nothing. Throws ESettingsError
// with the store's message when the values cannot be stored.
void saveOptions(TSettingsStore &store, int dialogKind, const TPropertyOrder &order);
