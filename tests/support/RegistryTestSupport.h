// SPDX-License-Identifier: MIT
//
// Windows only: the registry helpers of the suites that run against the
// program's real key in the current user's registry.
#pragma once

#include <QByteArray>
#include <QString>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

inline constexpr const wchar_t *OrganizationKey = L"Software\\Velmora";
inline constexpr const wchar_t *ProgramKey = L"Software\\Velmora\\OrvantisTable";
inline constexpr const wchar_t *SectionKey = L"Software\\Velmora\\OrvantisTable\\ElementInfo";

[[nodiscard]] bool keyExists(HKEY root, const wchar_t *path);

// Removes the key with everything below it; a missing key is no error.
void deleteKey(HKEY root, const wchar_t *path);

// Copies the current user's key from, with everything below it, to to.
[[nodiscard]] bool copyKey(const wchar_t *from, const wchar_t *to);

// Stores raw data of any type under name in the key (created when missing).
[[nodiscard]] bool setRaw(HKEY root, const wchar_t *path, const QString &name, DWORD type,
                          const QByteArray &data);
