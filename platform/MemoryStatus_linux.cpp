// SPDX-License-Identifier: MIT
#include "platform/MemoryStatus.h"

#include <QFile>
#include <QStringList>

#include <limits>
#include <map>

namespace {
// The fields of /proc/meminfo ("MemTotal:  16309404 kB") in bytes.
std::map<QString, std::uint64_t> memInfoFields(const QString &text)
{
    std::map<QString, std::uint64_t> fields;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Skips lines with no colon (-1) and lines with an empty name before it (0).
        if (colon <= 0)
            continue;
        const QStringList parts = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        bool ok = false;
        const std::uint64_t amount = parts.front().toULongLong(&ok);
        if (!ok)
            continue;
        std::uint64_t bytes = amount;
        // A field without a unit is a plain count and is kept as it stands; "16 kB" becomes 16384.
        if (parts.size() > 1 && parts[1].compare(QLatin1String("kB"), Qt::CaseInsensitive) == 0) {
            constexpr std::uint64_t Kilo = 1024;
            // Tested by division before multiplying, so a huge amount stops at the maximum instead
            // of wrapping round to a small one.
            bytes = amount > std::numeric_limits<std::uint64_t>::max() / Kilo
                        ? std::numeric_limits<std::uint64_t>::max()
                        : amount * Kilo;
        }
        fields[line.left(colon).trimmed()] = bytes;
    }
    return fields;
}

// Kernels before 3.14 have no MemAvailable; free memory plus the page and
// buffer caches is the classic estimate of the same figure.
std::optional<std::uint64_t> availableBytes(const std::map<QString, std::uint64_t> &fields)
{
    // When the kernel gives its own figure, the caches are not added to it.
    if (const auto it = fields.find(QStringLiteral("MemAvailable")); it != fields.end())
        return it->second;
    // Stays empty if none of the three fields is there, so the caller can tell "unknown" from zero
    // bytes free.
    std::optional<std::uint64_t> sum;
    for (const char *name : {"MemFree", "Buffers", "Cached"}) {
        if (const auto it = fields.find(QString::fromLatin1(name)); it != fields.end())
            sum = sum.value_or(0) + it->second;
    }
    return sum;
}
} // namespace

std::optional<TMemoryStatus> parseMemInfo(const QString &text)
{
    const auto fields = memInfoFields(text);
    const auto total = fields.find(QStringLiteral("MemTotal"));
    // A zero total counts as a failed parse, the same as a missing one.
    if (total == fields.end() || total->second == 0)
        return std::nullopt;

    TMemoryStatus status;
    status.totalPhysicalBytes = total->second;
    // With the available figure unknown, or not below the total, the total is still reported and
    // the load keeps its initial value.
    if (const auto available = availableBytes(fields); available && *available < total->second) {
        // Rounded to the nearest percent in whole numbers, in kilobytes so the
        // product cannot overflow.
        const std::uint64_t totalKb = total->second / 1024;
        // The subtraction cannot wrap, as available is below the total here.
        const std::uint64_t usedKb = (total->second - *available) / 1024;
        // Adding half the divisor before dividing rounds to nearest: 3 of 8 kB used gives (600 +
        // 8) / 16 = 38 for 37.5 percent. A total under 1024 bytes makes totalKb 0, which must not
        // become the divisor.
        status.memoryLoadPercent =
            totalKb == 0 ? 0 : int((200 * usedKb + totalKb) / (2 * totalKb));
        if (status.memoryLoadPercent > 100)
            status.memoryLoadPercent = 100;
    }
    return status;
}

TMemoryStatus queryMemoryStatus()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return parseMemInfo(QString::fromLatin1(file.readAll())).value_or(TMemoryStatus{});
}
