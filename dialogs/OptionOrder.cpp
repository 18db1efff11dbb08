// SPDX-License-Identifier: MIT
#include "dialogs/OptionOrder.h"

#include "platform/SettingsStore.h"

#include <QtGlobal>

#include <utility>

namespace {
// Keeps the order of the properties and moves it, with the dialog kind, between the settings store
// and its caller. Both moves swap just two entries, so an order that holds each property once
// still does afterwards. The reads catch store errors and hand back defaults with a message, while
// the write lets the error through to the caller.
constexpr int LastRow = PropertyCount - 1;

int exchange(TPropertyOrder &order, int row, int to)
{
    std::swap(order[std::size_t(row)], order[std::size_t(to)]);
    return to;
}
} // namespace

// Row 0 wraps by trading places with row 15; the rows between stay where they are, so this is no
// rotation.
int moveUp(TPropertyOrder &order, int row)
{
    Q_ASSERT(row >= 0 && row <= LastRow);
    return exchange(order, row, row > 0 ? row - 1 : LastRow);
}

int moveDown(TPropertyOrder &order, int row)
{
    Q_ASSERT(row >= 0 && row <= LastRow);
    return exchange(order, row, row < LastRow ? row + 1 : 0);
}

TOptionRead<int> readOptionDialogKind(TSettingsStore &store)
{
    try {
        return {readDialogKind(store, OptionsDefaultDialogKind), {}};
    } catch (const ESettingsError &error) {
        return {OptionsDefaultDialogKind, error.message()};
    }
}

TOptionRead<TPropertyOrder> readOptionOrder(TSettingsStore &store)
{
    // Starting from the catalogue order gives each entry its default beforehand; a read that
    // throws never reaches the assignment.
    TOptionRead<TPropertyOrder> read{catalogueOrder(), {}};
    for (int k = 1; k <= PropertyCount; ++k) {
        try {
            read.value[std::size_t(k - 1)] = readPropertyAt(store, k);
        } catch (const ESettingsError &error) {
            // The default stays in place; the later values are still read.
            if (read.failure.isEmpty())
                read.failure = error.message();
        }
    }
    return read;
}

int dialogKindOfEntry(int entry)
{
    return entry == 0 ? SimplifiedDialogKind : NormalDialogKind;
}

void writeOptionSettings(TSettingsStore &store, int dialogKind, const TPropertyOrder &order)
{
    // The values go to the store in a single call, since separate writes could leave half an order
    // behind.
    std::vector<std::pair<QString, int>> values;
    values.reserve(order.size() + 1);
    values.emplace_back(dialogValueName(), dialogKind);
    for (int k = 1; k <= PropertyCount; ++k)
        values.emplace_back(propValueName(k), order[std::size_t(k - 1)]);
    store.writeIntegers(QString::fromLatin1(SettingsSection), values);
}
