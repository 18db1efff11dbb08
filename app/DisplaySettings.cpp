// SPDX-License-Identifier: MIT
#include "app/DisplaySettings.h"

#include "platform/SettingsStore.h"

// Reads from the settings store which element dialog to open and which property each row of the
// normal dialog shows. readPropertyOrder asks readPropertyAt for each row, and that falls back to
// the row's own number, so a store without values yields the same order as catalogueOrder: 1 in
// entry 0, up to PropertyCount in the last.
TPropertyOrder catalogueOrder()
{
    TPropertyOrder order{};
    for (int k = 1; k <= PropertyCount; ++k)
        order[std::size_t(k - 1)] = k;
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

int readDialogKind(TSettingsStore &store, int def)
{
    return store.readInteger(QString::fromLatin1(SettingsSection), dialogValueName(), def);
}

int readPropertyAt(TSettingsStore &store, int row)
{
    const int property =
        store.readInteger(QString::fromLatin1(SettingsSection), propValueName(row), row);
    // Duplicates pass: two rows may name the same property, since each row is checked on its own.
    return property >= 1 && property <= PropertyCount ? property : row;
}

TPropertyOrder readPropertyOrder(TSettingsStore &store)
{
    TPropertyOrder order{};
    for (int k = 1; k <= PropertyCount; ++k)
        order[std::size_t(k - 1)] = readPropertyAt(store, k);
    return order;
}
