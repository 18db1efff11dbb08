// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// The About box's two figures as it shows them, both in ASCII digits: the
// load's "%d %%" never shows any other, so neither does the memory beside it.

// The total physical memory in whole kilobytes (rounded to the nearest), in
// groups of three digits with the locale's thousands separator between them,
// and " KB": 134217728 gives "131,072 KB", under ar_EG "131\u066c072 KB".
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
