// SPDX-License-Identifier: MIT
#include "platform/MemoryStatus.h"

#include <windows.h>

// Takes total memory and load from one Windows call; its failure gives a default status.
TMemoryStatus queryMemoryStatus()
{
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless the size is set beforehand.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return {};
    return {std::uint64_t(status.ullTotalPhys), int(status.dwMemoryLoad)};
}
