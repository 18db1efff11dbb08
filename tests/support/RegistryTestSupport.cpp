// SPDX-License-Identifier: MIT
#include "RegistryTestSupport.h"

// False also covers a key that exists but may not be read.
bool keyExists(HKEY root, const wchar_t *path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void deleteKey(HKEY root, const wchar_t *path)
{
    // Neither result is checked, so a missing key passes quietly; keyExists can tell afterwards
    // whether the key is gone.
    RegDeleteTreeW(root, path);
    RegDeleteKeyW(root, path);
}

bool copyKey(const wchar_t *from, const wchar_t *to)
{
    HKEY source = nullptr;
    HKEY target = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, from, 0, KEY_READ, &source) != ERROR_SUCCESS)
        return false;
    // The source is open by now, so a missing one leaves no empty target behind. An existing
    // target is opened, not emptied: values that only it holds survive the copy.
    const bool copied = RegCreateKeyExW(HKEY_CURRENT_USER, to, 0, nullptr, 0, KEY_ALL_ACCESS,
                                        nullptr, &target, nullptr) == ERROR_SUCCESS
        && RegCopyTreeW(source, nullptr, target) == ERROR_SUCCESS;
    if (target)
        RegCloseKey(target);
    RegCloseKey(source);
    return copied;
}

bool setRaw(HKEY root, const wchar_t *path, const QString &name, DWORD type, const QByteArray &data)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    // The bytes go in as given, so data for a text type must be UTF-16 and bring its own
    // terminating null.
    const LONG result = RegSetValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), 0, type,
                                       reinterpret_cast<const BYTE *>(data.constData()), DWORD(data.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}
