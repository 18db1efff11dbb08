// SPDX-License-Identifier: MIT
#include "dialogs/core/MemoryCaptions.h"

#include <QCoreApplication>
#include <QSysInfo>

QString physicalMemoryCaption(std::uint64_t totalBytes, const QLocale &locale)
{
    constexpr std::uint64_t Kilo = 1024;
    const std::uint64_t kilobytes = totalBytes / Kilo + (totalBytes % Kilo >= Kilo / 2 ? 1 : 0);
    // Digit groups always: the C locale would leave them out by default.
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(qulonglong(kilobytes)) + QStringLiteral(" KB");
}

QString memoryLoadCaption(int percent)
{
    return QString::asprintf("%d %%", percent);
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
    if (system == QLatin1String("Windows"))
        return QStringLiteral("Physical Memory Available to Windows:");
    return QCoreApplication::translate("TAboutBox", "Physical Memory Available to %1:").arg(system);
}
