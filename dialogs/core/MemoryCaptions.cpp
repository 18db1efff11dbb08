// SPDX-License-Identifier: MIT
#include "dialogs/core/MemoryCaptions.h"

#include <QCoreApplication>
#include <QSysInfo>

QString physicalMemoryCaption(std::uint64_t totalBytes, const QLocale &locale)
{
    constexpr std::uint64_t Kilo = 1024;
    const std::uint64_t kilobytes = totalBytes / Kilo + (totalBytes % Kilo >= Kilo / 2 ? 1 : 0);
    // ASCII digits, as the load beside it has, in groups of three with the
    // locale's separator between them, whatever digits and grouping the
    // locale would use for numbers of its own.
    const QString digits = QString::number(kilobytes);
    const qsizetype lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    QString caption = digits.left(lead);
    for (qsizetype at = lead; at < digits.size(); at += 3)
        caption += locale.groupSeparator() + digits.mid(at, 3);
    // The unit is interface text ("Ko" in French).
    return QCoreApplication::translate("MemoryCaptions", "%1 KB").arg(caption);
}

QString memoryLoadCaption(int percent)
{
    //: The memory in use, in per cent of the physical memory
    return QCoreApplication::translate("MemoryCaptions", "%1 %").arg(percent);
}

QString runningSystem()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    QString kernel = QSysInfo::kernelType();
    if (!kernel.isEmpty())
        kernel[0] = kernel[0].toUpper();
    return kernel;
#endif
}

QString physicalMemoryLabel(const QString &system)
{
    // Windows keeps the layout's own caption, and so its translations.
    if (system == QLatin1String("Windows"))
        return QCoreApplication::translate("TAboutBox", "Physical Memory Available to Windows:");
    return QCoreApplication::translate("TAboutBox", "Physical Memory Available to %1:").arg(system);
}
