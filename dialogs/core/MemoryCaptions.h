// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// The About box's two figures as it shows them.

// The total physical memory in whole kilobytes (rounded to the nearest), with
// the locale's thousands separator, and " KB": 134217728 gives "131,072 KB".
[[nodiscard]] QString physicalMemoryCaption(std::uint64_t totalBytes,
                                            const QLocale &locale = QLocale());

// The name of the system the program runs on: "Windows", "Linux", "macOS".
[[nodiscard]] QString runningSystem();

// The caption before the physical memory figure, naming that system:
// "Physical Memory Available to Windows:" for Windows, as the box has always
// said there, and likewise "... to Linux:" for Linux.
[[nodiscard]] QString physicalMemoryLabel(const QString &system = runningSystem());

// The memory load as "37 %".
[[nodiscard]] QString memoryLoadCaption(int percent);
