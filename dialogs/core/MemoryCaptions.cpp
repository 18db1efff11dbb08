// SPDX-License-Identifier: MIT
#include "dialogs/core/MemoryCaptions.h"

#include <QCoreApplication>

QString physicalMemoryCaption(std::uint64_t totalBytes, const QLocale &locale)
{
    constexpr std::uint64_t Kilo = 1024;
    const std::uint64_t kilobytes = totalBytes / Kilo + (totalBytes % Kilo >= Kilo / 2 ? 1 : 0);
    // Digit groups always: the C locale would leave them out by default.
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // The unit is interface text ("Ko" in French); the digits follow the locale.
    return QCoreApplication::translate("MemoryCaptions", "%1 KB")
        .arg(grouped.toString(qulonglong(kilobytes)));
}

QString memoryLoadCaption(int percent)
{
    return QString::asprintf("%d %%", percent);
}
