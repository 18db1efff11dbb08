// SPDX-License-Identifier: MIT
//
// The store on Windows: the current user's registry key, written through
// QSettings and read with the Win32 calls themselves.
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// As much as the settings file may hold elsewhere: bounds what a read costs.
constexpr qsizetype MaxValueSize = 1024 * 1024;

QString keyOf(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

// The text as Win32 takes it, for as long as text lives.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// The store's section key under HKEY_CURRENT_USER.
QString sectionKeyPath(const QString &section)
{
    return QStringLiteral("Software\\%1\\%2\\%3")
        .arg(QLatin1String(SettingsOrganization), QLatin1String(SettingsApplication), section);
}

LONG openSectionKey(const QString &section, REGSAM access, HKEY &key)
{
    return RegOpenKeyExW(HKEY_CURRENT_USER, wide(sectionKeyPath(section)), 0, access, &key);
}

// A value as the registry holds it, to be put back byte for byte.
struct TRegistryValue
{
    bool exists = false;
    DWORD type = REG_NONE;
    QByteArray data;
};

TRegistryValue registryValue(const QString &section, const QString &name)
{
    TRegistryValue value;
    HKEY key = nullptr;
    if (openSectionKey(section, KEY_READ, key) != ERROR_SUCCESS)
        return value;
    DWORD size = 0;
    if (RegQueryValueExW(key, wide(name), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.data.resize(qsizetype(size));
        value.exists = RegQueryValueExW(key, wide(name), nullptr, &value.type,
                                        reinterpret_cast<BYTE *>(value.data.data()), &size)
            == ERROR_SUCCESS;
        value.data.resize(qsizetype(size));
    }
    RegCloseKey(key);
    return value;
}

enum class TRegistryData { Missing, Empty, Text, Unreadable, Other };

// What the registry holds under the store's key, read here rather than by Qt:
// Qt reads binary and untyped data as text, drops unknown types as missing
// and decodes its own forms in string data, where string data is text up to
// its first NUL and data of any other type is an error.
TRegistryData registryData(const QString &section, const QString &name, QString &text)
{
    TRegistryValue value = registryValue(section, name);
    if (!value.exists)
        return TRegistryData::Missing;
    if (value.data.isEmpty())
        return TRegistryData::Empty;
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ)
        return TRegistryData::Other;
    if (value.data.size() > MaxValueSize)
        return TRegistryData::Unreadable;
    // A whole NUL after the data, whatever its length.
    value.data.append(QByteArray(3, '\0'));
    text = QString::fromWCharArray(reinterpret_cast<const wchar_t *>(value.data.constData()));
    return TRegistryData::Text;
}

// Opens the section's key for its values, creating it where it is missing,
// before any value is touched: a key that may not be written, or a program
// key that may not have a subkey created under it, fails here by its name.
// The program key is opened for creating only when the section is missing,
// so a program key closed to new subkeys does not stop a section it holds.
void createSectionKey(const QString &section)
{
    const auto fail = [&section] {
        throw ESettingsError(QCoreApplication::translate("TSettingsStore", "Failed to create key %1").arg(section));
    };
    constexpr REGSAM valueAccess = KEY_QUERY_VALUE | KEY_SET_VALUE;
    HKEY key = nullptr;
    const LONG opened = openSectionKey(section, valueAccess, key);
    if (opened == ERROR_SUCCESS) {
        RegCloseKey(key);
        return;
    }
    if (opened != ERROR_FILE_NOT_FOUND)
        fail();
    const QString path = sectionKeyPath(section);
    const QString programPath = path.left(path.lastIndexOf(QLatin1Char('\\')));
    HKEY program = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(programPath), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_CREATE_SUB_KEY, nullptr, &program, nullptr)
        != ERROR_SUCCESS)
        fail();
    const LONG created = RegCreateKeyExW(program, wide(section), 0, nullptr, REG_OPTION_NON_VOLATILE, valueAccess,
                                         nullptr, &key, nullptr);
    RegCloseKey(program);
    if (created != ERROR_SUCCESS)
        fail();
    RegCloseKey(key);
}

void restoreRegistryValue(const QString &section, const QString &name, const TRegistryValue &value)
{
    HKEY key = nullptr;
    if (openSectionKey(section, KEY_SET_VALUE, key) != ERROR_SUCCESS)
        return;
    if (value.exists)
        RegSetValueExW(key, wide(name), 0, value.type, reinterpret_cast<const BYTE *>(value.data.constData()),
                       DWORD(value.data.size()));
    else
        RegDeleteValueW(key, wide(name));
    RegCloseKey(key);
}
} // namespace

struct TSettingsStore::TOpened
{
    std::unique_ptr<QSettings> settings;
};

TSettingsStore::TSettingsStore()
{
    open();
}

TSettingsStore::~TSettingsStore()
{
    release();
}

void TSettingsStore::release()
{
    m_opened.reset();
}

void TSettingsStore::open()
{
    m_opened = std::make_unique<TOpened>();
    m_opened->settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                     QString::fromLatin1(SettingsOrganization),
                                                     QString::fromLatin1(SettingsApplication));
    // An organisation-wide or machine-wide key must never leak values in.
    m_opened->settings->setFallbacksEnabled(false);
}

int TSettingsStore::readInteger(const QString &section, const QString &name, int def)
{
    QString text;
    switch (registryData(section, name, text)) {
    case TRegistryData::Missing:
        // Leaves the store's key in the registry, as opening it should.
        if (m_opened)
            (void)m_opened->settings->contains(keyOf(section, name));
        return def;
    case TRegistryData::Empty:
    case TRegistryData::Unreadable:
        return def;
    case TRegistryData::Other:
        failType(name);
    case TRegistryData::Text:
        return storedInteger(text, def);
    }
    return def;
}

// The registry takes each value at once and keeps no shared cache: set them
// all, and if any failed, put back what was there, type and bytes as they
// were. Qt is never asked for what was there: it would decode binary data
// as text, and that text could be anything.
void TSettingsStore::writeIntegers(const QString &section, const std::vector<std::pair<QString, int>> &values)
{
    if (values.empty())
        return;
    if (!m_opened)
        open();
    QSettings &settings = *m_opened->settings;
    createSectionKey(section);
    std::vector<TRegistryValue> previous;
    previous.reserve(values.size());
    for (const auto &[name, value] : values) {
        previous.push_back(registryValue(section, name));
        // Always text: an int written here would read back as an int in this run.
        settings.setValue(keyOf(section, name), QString::number(value));
    }
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return;
    for (std::size_t k = 0; k < values.size(); ++k)
        restoreRegistryValue(section, values[k].first, previous[k]);
    failToSet(values.front().first);
}
