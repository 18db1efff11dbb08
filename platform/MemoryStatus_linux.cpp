// SPDX-License-Identifier: MIT
#include "platform/MemoryStatus.h"

std::optional<TMemoryStatus> parseMemInfo(const QString &)
{
    return std::nullopt;
}

TMemoryStatus queryMemoryStatus()
{
    return {};
}
