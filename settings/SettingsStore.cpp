// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "settings/IniText.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QStringDecoder>
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace {
#ifdef Q_OS_WIN
// Qt's default format is the native one (the registry on Windows, a file
// elsewhere) unless a test switches it to files in a folder of its own.
bool usesRegistry()
{
    return QSettings::defaultFormat() == QSettings::NativeFormat;
}

std::unique_ptr<QSettings> openRegistry()
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QString::fromLatin1(SettingsOrganization),
                                                QString::fromLatin1(SettingsApplication));
    // An organisation-wide or machine-wide key must never leak values in.
    settings->setFallbacksEnabled(false);
    return settings;
}

// How Qt compares keys in a settings file.
constexpr Qt::CaseSensitivity FileKeyCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileKeyCase = Qt::CaseSensitive;
#endif

QString keyOf(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

#ifdef Q_OS_WIN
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
    if (value.data.size() > MaxSettingsFileSize)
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
#endif

// The whole-number reading rule of the store: plain decimal digits with an
// optional sign, surrounding blanks ignored.
int storedInteger(const QString &text, int def)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok, 10);
    return ok ? parsed : def;
}

#ifndef Q_OS_WIN
// An absolute path in UTF-8, or nothing: the XDG rules ignore a relative
// one, and a path that no text holds cannot be given back to the system.
QString absolutePathOf(const QByteArray &bytes)
{
    if (!bytes.startsWith('/'))
        return {};
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = fromUtf8(bytes);
    return fromUtf8.hasError() ? QString() : QDir::cleanPath(path);
}

// The user's settings folder: XDG_CONFIG_HOME, else .config in the home
// folder from HOME, else from the password database. Empty when none fits.
QString userConfigFolder()
{
    if (const QString xdg = absolutePathOf(qgetenv("XDG_CONFIG_HOME")); !xdg.isEmpty())
        return xdg;
    QString home = absolutePathOf(qgetenv("HOME"));
    if (home.isEmpty()) {
        const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buffer(std::size_t(size > 0 ? size : 16384));
        struct passwd entry {};
        struct passwd *found = nullptr;
        if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
            home = absolutePathOf(QByteArray(found->pw_dir));
    }
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}
#endif

[[noreturn]] void failToSet(const QString &name)
{
    throw ESettingsError(
        QCoreApplication::translate("TSettingsStore", "Failed to set data for '%1'").arg(name));
}

[[noreturn]] void failType(const QString &name)
{
    throw ESettingsError(QCoreApplication::translate("TSettingsStore", "Invalid data type for '%1'").arg(name));
}
} // namespace

QString settingsFilePath()
{
#ifdef Q_OS_WIN
    if (usesRegistry())
        return {};
    // Tests keep the settings in a file here, where Qt's setPath() puts them.
    const QString application = QString::fromLatin1(SettingsApplication);
    const QString probe = QStringLiteral("OrvantisTable-probe-")
        + QString::number(QRandomGenerator::global()->generate64(), 36);
    const QString probed = QSettings(QSettings::defaultFormat(), QSettings::UserScope, probe, application).fileName();
    const QString tail = probe + QLatin1Char('/') + application;
    const qsizetype at = probed.lastIndexOf(tail);
    if (at < 0)
        return {};
    return probed.left(at) + QLatin1String(SettingsOrganization) + QLatin1Char('/') + application
        + probed.sliced(at + tail.size());
#else
    const QString folder = userConfigFolder();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + QLatin1String(SettingsOrganization) + QLatin1Char('/')
        + QLatin1String(SettingsApplication) + QStringLiteral(".conf");
#endif
}

TSettingsStore::TSettingsStore()
{
    open();
}

TSettingsStore::~TSettingsStore()
{
    release();
}

void TSettingsStore::open()
{
#ifdef Q_OS_WIN
    if (usesRegistry()) {
        m_settings = openRegistry();
        return;
    }
#endif
    // Read once: every read of this store answers from these bytes, whatever
    // stands at the path meanwhile.
    m_path = settingsFilePath();
    const TSettingsFileRead file = readSettingsFile(m_path);
    reachSettingsStep(TSettingsStep::Checked);
    if (file.state != TSettingsFileRead::TState::Read)
        return;
    m_file = std::make_unique<TIniText>(file.bytes, FileKeyCase);
}

void TSettingsStore::release()
{
    m_settings.reset();
    m_file.reset();
}

int TSettingsStore::readInteger(const QString &section, const QString &name, int def)
{
#ifdef Q_OS_WIN
    if (m_path.isEmpty()) {
        Q_ASSERT(m_settings);
        QString text;
        switch (registryData(section, name, text)) {
        case TRegistryData::Missing:
            // Leaves the store's key in the registry, as opening it should.
            (void)m_settings->contains(keyOf(section, name));
            return def;
        case TRegistryData::Empty:
        case TRegistryData::Unreadable:
            return def;
        case TRegistryData::Other:
            failType(name);
        case TRegistryData::Text:
            return storedInteger(text, def);
        }
    }
#endif
    // No file, one that could not be read, or one in another encoding where
    // the section's lines are.
    if (!m_file || !m_file->isUtf8Where(section))
        return def;
    const TIniValue stored = m_file->value(keyOf(section, name));
    switch (stored.kind) {
    case TIniValue::TKind::Stored:
        failType(name);
    case TIniValue::TKind::Text:
        return storedInteger(stored.text, def);
    default:
        // Missing, no value, or a list of texts: no whole number.
        return def;
    }
}

void TSettingsStore::writeIntegers(const QString &section,
                                   const std::vector<std::pair<QString, int>> &values)
{
    if (values.empty())
        return;
#ifdef Q_OS_WIN
    if (m_path.isEmpty()) {
        writeInPlace(section, values);
        return;
    }
#endif
    replaceFile(section, values);
}

#ifdef Q_OS_WIN
// The registry takes each value at once and keeps no shared cache: set them
// all, and if any failed, put back what was there, type and bytes as they
// were. Qt is never asked for what was there: it would decode binary data
// as text, and that text could be anything.
void TSettingsStore::writeInPlace(const QString &section,
                                  const std::vector<std::pair<QString, int>> &values)
{
    Q_ASSERT(m_settings);
    createSectionKey(section);
    std::vector<TRegistryValue> previous;
    previous.reserve(values.size());
    for (const auto &[name, value] : values) {
        previous.push_back(registryValue(section, name));
        // Always text: an int written here would read back as an int in this run.
        m_settings->setValue(keyOf(section, name), QString::number(value));
    }
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return;
    for (std::size_t k = 0; k < values.size(); ++k)
        restoreRegistryValue(section, values[k].first, previous[k]);
    failToSet(values.front().first);
}
#endif

// A settings file is changed as text: the lines of the values written are
// replaced, every other byte stays (IniText.h), and the result takes the
// file's place in one rename (SettingsFile.h).
void TSettingsStore::replaceFile(const QString &section,
                                 const std::vector<std::pair<QString, int>> &values)
{
    std::vector<std::pair<QString, QString>> texts;
    texts.reserve(values.size());
    for (const auto &[name, value] : values)
        texts.emplace_back(name, QString::number(value));
    const auto edit = [&](const QByteArray &current) -> std::optional<QByteArray> {
        const TIniText text(current, FileKeyCase);
        if (!text.isUtf8Where(section))
            return std::nullopt;
        return text.withValues(section, texts);
    };
    if (m_path.isEmpty() || !saveSettingsFile(m_path, edit))
        failToSet(values.front().first);
    // Let this store's view follow the new file at once.
    release();
    open();
}
