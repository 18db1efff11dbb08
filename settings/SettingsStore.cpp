// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaType>
#include <QScopeGuard>

#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// Qt's default format is the native one (the registry on Windows, a file
// elsewhere) unless a test switches it to files in a folder of its own.
std::unique_ptr<QSettings> openNativeStore()
{
    auto settings = std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                                QString::fromLatin1(SettingsOrganization),
                                                QString::fromLatin1(SettingsApplication));
    // A system-wide or organisation-wide file must never leak values in.
    settings->setFallbacksEnabled(false);
    return settings;
}

QString keyOf(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

// Moves from over to, replacing it in one step.
bool replaceWith(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

#ifdef Q_OS_WIN
enum class TRegistryData { Missing, Empty, Text, Other };

// What the registry holds under the store's key: Qt reads binary and untyped
// data as text and drops unknown types as missing, where only string data may
// read as text and data of any other type is an error.
TRegistryData registryData(const QString &section, const QString &name)
{
    const QString path = QStringLiteral("Software\\%1\\%2\\%3")
                             .arg(QLatin1String(SettingsOrganization), QLatin1String(SettingsApplication), section);
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.utf16()), 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return TRegistryData::Missing;
    DWORD type = REG_NONE;
    DWORD size = 0;
    const LONG result = RegQueryValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), nullptr,
                                         &type, nullptr, &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return TRegistryData::Missing;
    if (size == 0)
        return TRegistryData::Empty;
    return type == REG_SZ || type == REG_EXPAND_SZ ? TRegistryData::Text : TRegistryData::Other;
}
#endif

// The whole-number reading rule of the store: plain decimal digits with an
// optional sign, surrounding blanks ignored.
bool parseStoredInteger(const QString &text, int &value)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

// A name beside the file for the copy a save edits; the process id and a count
// of this process's saves keep it apart from other saves.
QString freshCopyName(const QString &path)
{
    static int savesInThisProcess = 0;
    return path + QStringLiteral(".new-%1-%2")
                      .arg(QCoreApplication::applicationPid())
                      .arg(++savesInThisProcess);
}

[[noreturn]] void failToSet(const QString &name)
{
    throw ESettingsError(
        QCoreApplication::translate("TSettingsStore", "Failed to set data for '%1'").arg(name));
}

// Whether everything set on settings reached the disk after its sync(). A
// broken file leaves FormatError set for good, which hides the outcome; a
// fresh object on the same file retries whatever is still pending in Qt's
// shared cache and so reports AccessError exactly when the write did not land.
template <typename Reopen>
bool reachedDisk(const QSettings &settings, Reopen reopen)
{
    if (settings.status() == QSettings::NoError)
        return true;
    if (settings.status() == QSettings::AccessError)
        return false;
    std::unique_ptr<QSettings> probe = reopen();
    probe->sync();
    return probe->status() != QSettings::AccessError;
}
} // namespace

TSettingsStore::TSettingsStore()
    : m_settings(openNativeStore().release())
{
}

TSettingsStore::~TSettingsStore()
{
    release();
}

void TSettingsStore::release()
{
    delete m_settings;
    m_settings = nullptr;
}

int TSettingsStore::readInteger(const QString &section, const QString &name, int def)
{
    Q_ASSERT(m_settings);
    const QString key = keyOf(section, name);
    // On Windows this also leaves the store's key in the registry, as opening it should.
    const bool present = m_settings->contains(key);
#ifdef Q_OS_WIN
    if (m_settings->format() == QSettings::NativeFormat) {
        switch (registryData(section, name)) {
        case TRegistryData::Missing:
        case TRegistryData::Empty:
            return def;
        case TRegistryData::Other:
            throw ESettingsError(
                QCoreApplication::translate("TSettingsStore", "Invalid data type for '%1'").arg(name));
        case TRegistryData::Text:
            break; // read below, as Qt decodes it
        }
    }
#endif
    if (!present)
        return def;
    const QVariant stored = m_settings->value(key);
    if (stored.typeId() != QMetaType::QString)
        throw ESettingsError(
            QCoreApplication::translate("TSettingsStore", "Invalid data type for '%1'").arg(name));
    int value = def;
    return parseStoredInteger(stored.toString(), value) ? value : def;
}

void TSettingsStore::writeInteger(const QString &section, const QString &name, int value)
{
    writeIntegers(section, {{name, value}});
}

void TSettingsStore::writeIntegers(const QString &section,
                                   const std::vector<std::pair<QString, int>> &values)
{
    Q_ASSERT(m_settings);
    if (values.empty())
        return;
#ifdef Q_OS_WIN
    if (m_settings->format() == QSettings::NativeFormat) {
        writeInPlace(section, values);
        return;
    }
#endif
    replaceFile(section, values);
}

// The registry takes each value at once and keeps no shared cache: set them
// all, and if any failed, put back what was there.
void TSettingsStore::writeInPlace(const QString &section,
                                  const std::vector<std::pair<QString, int>> &values)
{
    struct Previous { QString key; bool existed; QVariant value; };
    std::vector<Previous> previous;
    previous.reserve(values.size());
    for (const auto &[name, value] : values) {
        const QString key = keyOf(section, name);
        previous.push_back({key, m_settings->contains(key), m_settings->value(key)});
        // Always text: an int written here would read back as an int in this run.
        m_settings->setValue(key, QString::number(value));
    }
    m_settings->sync();
    if (reachedDisk(*m_settings, openNativeStore))
        return;
    for (const Previous &p : previous) {
        if (p.existed)
            m_settings->setValue(p.key, p.value);
        else
            m_settings->remove(p.key);
    }
    failToSet(values.front().first);
}

// A settings file is changed in a copy beside it, which then replaces it in one
// rename. Qt keeps unsaved changes in a cache that every QSettings of the file
// in this process shares, and any later sync(), a mere read's included, would
// write them out over whatever the disk holds by then; so a change that cannot
// be saved must never enter that cache. The copy goes through QSettings too,
// so the rest of the file is kept exactly as Qt itself would keep it.
void TSettingsStore::replaceFile(const QString &section,
                                 const std::vector<std::pair<QString, int>> &values)
{
    const QString &firstName = values.front().first;
    const QString path = m_settings->fileName();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        failToSet(firstName);

    // The lock QSettings itself takes, so no other writer slips in between.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        failToSet(firstName);

    const QString copyName = freshCopyName(path);
    auto removeCopy = qScopeGuard([&copyName] { QFile::remove(copyName); });
    {
        QFile copy(copyName);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            failToSet(firstName);
        if (info.exists()) {
            QFile current(path);
            // A file that cannot be read must not be replaced by less than it holds.
            if (!current.open(QIODevice::ReadOnly))
                failToSet(firstName);
            const QByteArray bytes = current.readAll();
            if (current.error() != QFileDevice::NoError || copy.write(bytes) != bytes.size())
                failToSet(firstName);
            copy.setPermissions(current.permissions());
        }
        if (!copy.flush())
            failToSet(firstName);
    }

    const auto reopenCopy = [&copyName] {
        return std::make_unique<QSettings>(copyName, QSettings::IniFormat);
    };
    {
        std::unique_ptr<QSettings> edit = reopenCopy();
        for (const auto &[name, value] : values) {
            // Always text: an int would read back as an int in this run.
            edit->setValue(keyOf(section, name), QString::number(value));
        }
        edit->sync();
        if (!reachedDisk(*edit, reopenCopy))
            failToSet(firstName);
    }
    if (!replaceWith(copyName, path))
        failToSet(firstName);
    removeCopy.dismiss(); // it is the settings file now

    // Let this store's view follow the new file at once.
    m_settings->sync();
}
