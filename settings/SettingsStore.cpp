// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include <QCoreApplication>

// The platform units (SettingsStore_linux.cpp, SettingsStore_win.cpp) open,
// read, write and release the store; what follows is theirs alike.

int TSettingsStore::storedInteger(const QString &text, int def)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok, 10);
    return ok ? parsed : def;
}

void TSettingsStore::failToSet(const QString &name)
{
    throw ESettingsError(
        QCoreApplication::translate("TSettingsStore", "Failed to set data for '%1'").arg(name));
}

void TSettingsStore::failType(const QString &name)
{
    throw ESettingsError(QCoreApplication::translate("TSettingsStore", "Invalid data type for '%1'").arg(name));
}
