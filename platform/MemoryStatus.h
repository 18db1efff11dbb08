// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The two memory figures the About box shows.
struct TMemoryStatus
{
    std::uint64_t totalPhysicalBytes = 0;
    int memoryLoadPercent = 0; // 0 to 100, share of physical memory in use
};

// Asks the operating system. Never fails: unknown figures read as 0.
[[nodiscard]] TMemoryStatus queryMemoryStatus();

#ifndef _WIN32
// Linux: the figures from the text of /proc/meminfo (total = MemTotal,
// load = rounded share of MemTotal - MemAvailable), or nothing when MemTotal is missing.
[[nodiscard]] std::optional<TMemoryStatus> parseMemInfo(const QString &text);
#endif
