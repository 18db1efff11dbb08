// SPDX-License-Identifier: MIT
#include "settings/DisplaySettings.h"

#include "settings/SettingsStore.h"

#include <utility>
#include <vector>

namespace {
// Turns the stored numbers of one settings section into a dialog kind and a row order, and writes
// them back. The element display's reads let a store error through to the caller, while the
// options dialog's loads catch it value by value and go on with defaults. Both take rows through
// the same helper, so the range rule is the same for each. Saving hands all values to the store in
// one call.
QString section()
{
    return QString::fromLatin1(SettingsSection);
}

int readDialogKind(TSettingsStore &store, int def)
{
    return store.readInteger(section(), dialogValueName(), def);
}

// The row is both the default for a missing number and the substitute for one out of range: a
// stored 0 in row 5 gives 5.
int readPropertyAt(TSettingsStore &store, int row)
{
    return propertyForRow(store.readInteger(section(), propValueName(row), row), row);
}

// Reads the rows into load.order, keeping the first failure.
void loadRows(TSettingsStore &store, TOptionsLoad &load)
{
    for (int k = 1; k <= PropertyCount; ++k) {
        // The try stands inside the loop so that a bad row keeps its preset entry and the rows
        // after it are still read.
        try {
            load.order[propertyIndex(k)] = readPropertyAt(store, k);
        } catch (const ESettingsError &error) {
            if (load.failure.isEmpty())
                load.failure = error.message();
        }
    }
}
} // namespace

TPropertyOrder catalogueOrder()
{
    TPropertyOrder order{};
    for (int k = 1; k <= PropertyCount; ++k)
        order[propertyIndex(k)] = k;
    return order;
}

QString dialogValueName()
{
    return QStringLiteral("Dialog");
}

QString propValueName(int row)
{
    return QStringLiteral("Prop") + QString::number(row);
}

int propertyForRow(int stored, int row)
{
    return stored >= 1 && stored <= PropertyCount ? stored : row;
}

int readDisplayDialogKind(TSettingsStore &store)
{
    return readDialogKind(store, DisplayDefaultDialogKind);
}

TPropertyOrder readPropertyOrder(TSettingsStore &store)
{
    TPropertyOrder order{};
    for (int k = 1; k <= PropertyCount; ++k)
        order[propertyIndex(k)] = readPropertyAt(store, k);
    return order;
}

TOptionsLoad loadOptions(TSettingsStore &store)
{
    TOptionsLoad load;
    try {
        // Caught apart from the rows, so a bad dialog kind does not stop them; being read first,
        // its message is the one kept.
        load.dialogKind = readDialogKind(store, OptionsDefaultDialogKind);
    } catch (const ESettingsError &error) {
        load.failure = error.message();
    }
    loadRows(store, load);
    return load;
}

TOptionsLoad loadPropertyOrder(TSettingsStore &store)
{
    TOptionsLoad load;
    loadRows(store, load);
    return load;
}

int dialogKindOfEntry(int entry)
{
    return entry == 0 ? SimplifiedDialogKind : NormalDialogKind;
}

void saveOptions(TSettingsStore &store, int dialogKind, const TPropertyOrder &order)
{
    std::vector<std::pair<QString, int>> values;
    values.reserve(order.size() + 1);
    values.emplace_back(dialogValueName(), dialogKind);
    for (int k = 1; k <= PropertyCount; ++k)
        values.emplace_back(propValueName(k), order[propertyIndex(k)]);
    // A call per value could leave a half-saved order when a later one failed.
    store.writeIntegers(section(), values);
}
