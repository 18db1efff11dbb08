// SPDX-License-Identifier: MIT
#include "settings/SettingsStore.h"

#include "settings/IniText.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QRandomGenerator>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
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

// How Qt compares keys in a settings file, and ends its lines.
constexpr Qt::CaseSensitivity FileKeyCase = Qt::CaseInsensitive;
constexpr char FileLineEnd[] = "\r\n";
#else
constexpr Qt::CaseSensitivity FileKeyCase = Qt::CaseSensitive;
constexpr char FileLineEnd[] = "\n";
#endif

QString keyOf(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

#ifdef Q_OS_WIN
// The store's section key under HKEY_CURRENT_USER.
QString sectionKeyPath(const QString &section)
{
    return QStringLiteral("Software\\%1\\%2\\%3")
        .arg(QLatin1String(SettingsOrganization), QLatin1String(SettingsApplication), section);
}

enum class TRegistryData { Missing, Empty, Text, Unsafe, Other };

// What the registry holds under the store's key: Qt reads binary and untyped
// data as text and drops unknown types as missing, where only string data may
// read as text and data of any other type is an error. Text that Qt's decoder
// could not take safely (see IniText.h) is never handed to it.
TRegistryData registryData(const QString &section, const QString &name)
{
    const QString path = sectionKeyPath(section);
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.utf16()), 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return TRegistryData::Missing;
    const auto valueName = reinterpret_cast<const wchar_t *>(name.utf16());
    DWORD type = REG_NONE;
    DWORD size = 0;
    LONG result = RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &size);
    TRegistryData data = TRegistryData::Other;
    if (result != ERROR_SUCCESS) {
        data = TRegistryData::Missing;
    } else if (size == 0) {
        data = TRegistryData::Empty;
    } else if (type != REG_SZ && type != REG_EXPAND_SZ) {
        data = TRegistryData::Other;
    } else if (size > DWORD(MaxSettingsFileSize)) {
        data = TRegistryData::Unsafe;
    } else {
        QByteArray bytes(qsizetype(size) + 2, '\0');
        DWORD got = size;
        result = RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE *>(bytes.data()), &got);
        if (result != ERROR_SUCCESS) {
            data = TRegistryData::Unsafe; // changed meanwhile: take it as unreadable
        } else {
            // Qt takes the text up to its first NUL.
            const QString text = QString::fromWCharArray(reinterpret_cast<const wchar_t *>(bytes.constData()));
            data = storedTextIsSafe(text) ? TRegistryData::Text : TRegistryData::Unsafe;
        }
    }
    RegCloseKey(key);
    return data;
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
    const QString path = sectionKeyPath(section);
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.utf16()), 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return value;
    const auto valueName = reinterpret_cast<const wchar_t *>(name.utf16());
    DWORD size = 0;
    if (RegQueryValueExW(key, valueName, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.data.resize(qsizetype(size));
        value.exists = RegQueryValueExW(key, valueName, nullptr, &value.type,
                                        reinterpret_cast<BYTE *>(value.data.data()), &size)
            == ERROR_SUCCESS;
        value.data.resize(qsizetype(size));
    }
    RegCloseKey(key);
    return value;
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
    const QString path = sectionKeyPath(section);
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.utf16()), 0,
                                      valueAccess, &key);
    if (opened == ERROR_SUCCESS) {
        RegCloseKey(key);
        return;
    }
    if (opened != ERROR_FILE_NOT_FOUND)
        fail();
    const QString programPath = path.left(path.lastIndexOf(QLatin1Char('\\')));
    HKEY program = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(programPath.utf16()), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_CREATE_SUB_KEY, nullptr, &program, nullptr)
        != ERROR_SUCCESS)
        fail();
    const LONG created = RegCreateKeyExW(program, reinterpret_cast<const wchar_t *>(section.utf16()), 0, nullptr,
                                         REG_OPTION_NON_VOLATILE, valueAccess, nullptr, &key, nullptr);
    RegCloseKey(program);
    if (created != ERROR_SUCCESS)
        fail();
    RegCloseKey(key);
}

void restoreRegistryValue(const QString &section, const QString &name, const TRegistryValue &value)
{
    const QString path = sectionKeyPath(section);
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.utf16()), 0, KEY_SET_VALUE, &key)
        != ERROR_SUCCESS)
        return;
    const auto valueName = reinterpret_cast<const wchar_t *>(name.utf16());
    if (value.exists)
        RegSetValueExW(key, valueName, 0, value.type, reinterpret_cast<const BYTE *>(value.data.constData()),
                       DWORD(value.data.size()));
    else
        RegDeleteValueW(key, valueName);
    RegCloseKey(key);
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

[[noreturn]] void failToSet(const QString &name)
{
    throw ESettingsError(
        QCoreApplication::translate("TSettingsStore", "Failed to set data for '%1'").arg(name));
}

#ifdef Q_OS_WIN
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
#endif
} // namespace

QString settingsFilePath()
{
#ifdef Q_OS_WIN
    if (usesRegistry())
        return {};
#endif
    // Qt tells the folder it keeps user settings in (set by setPath(), by
    // XDG_CONFIG_HOME, or its default) only through a QSettings. One for an
    // organisation that exists nowhere opens no file, and its name shows it.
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
        m_settings = openRegistry().release();
        return;
    }
#endif
    // Read once; Qt gets exactly these bytes, less what its decoder could
    // not take, whatever stands at the path by the time it reads.
    m_path = settingsFilePath();
    const TSettingsFileRead file = readSettingsFile(m_path);
    m_unreadable = file.state == TSettingsFileRead::TState::Unreadable;
    reachSettingsStep(TSettingsStep::Checked);
    if (file.state != TSettingsFileRead::TState::Read)
        return;
    m_copy = std::make_unique<TCheckedCopy>(iniTextForQt(file.bytes));
    if (m_copy->path().isEmpty()) {
        // Nowhere to hand the bytes over from: every value reads as missing.
        m_copy.reset();
        return;
    }
    m_settings = new QSettings(m_copy->path(), QSettings::IniFormat);
    // Qt parses a section only when a key is looked up, and looks in the
    // last section whose name sorts before the key: a section such as
    // [ElementInfo\0] (named "ElementInfo/0") hides ElementInfo/Dialog.
    // Parsed whole, every value is found where it is stored.
    (void)m_settings->allKeys();
}

void TSettingsStore::release()
{
    delete m_settings;
    m_settings = nullptr;
    m_copy.reset();
}

int TSettingsStore::readInteger(const QString &section, const QString &name, int def)
{
    const QString key = keyOf(section, name);
#ifdef Q_OS_WIN
    if (m_path.isEmpty()) {
        Q_ASSERT(m_settings);
        switch (registryData(section, name)) {
        case TRegistryData::Missing:
            // Leaves the store's key in the registry, as opening it should.
            (void)m_settings->contains(key);
            return def;
        case TRegistryData::Empty:
        case TRegistryData::Unsafe:
            return def;
        case TRegistryData::Other:
            throw ESettingsError(
                QCoreApplication::translate("TSettingsStore", "Invalid data type for '%1'").arg(name));
        case TRegistryData::Text:
            break; // read below, as Qt decodes it
        }
    }
#endif
    // No file, or none that could be read.
    if (!m_settings || !m_settings->contains(key))
        return def;
    const QVariant stored = m_settings->value(key);
    // Text in the file that Qt turns into a list or into no value at all is
    // still text, and no whole number.
    if (!stored.isValid() || stored.typeId() == QMetaType::QStringList)
        return def;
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
    if (reachedDisk(*m_settings, openRegistry))
        return;
    for (std::size_t k = 0; k < values.size(); ++k)
        restoreRegistryValue(section, values[k].first, previous[k]);
    failToSet(values.front().first);
}
#endif

// A settings file is changed as text: the lines of the values written are
// replaced, every other byte stays, and the result takes the file's place in
// one rename (SettingsFile.h). Qt never rewrites the file, so nothing it
// could not parse is lost, and its shared cache never holds a change that
// did not reach the disk.
void TSettingsStore::replaceFile(const QString &section,
                                 const std::vector<std::pair<QString, int>> &values)
{
    const QString &firstName = values.front().first;
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).absolutePath()))
        failToSet(firstName);
    // Every step of the save happens in this folder, opened once; should its
    // name lead elsewhere before the new content takes effect, the save fails.
    const TSettingsFolder folder(QFileInfo(m_path).absolutePath());
    if (!folder.isOpen())
        failToSet(firstName);
    const QString entry = folder.entryPath(QFileInfo(m_path).fileName());

    // The lock QSettings itself takes, so no other writer slips in between.
    TSettingsLock lock(entry);
    if (!lock.acquire())
        failToSet(firstName);
    reachSettingsStep(TSettingsStep::Locked);
    if (!folder.isStillAtPath())
        failToSet(firstName);

    // Through a symbolic link, or a chain of them, to the file it leads to,
    // in a folder of its own opened once; a link leading nowhere or round in
    // a loop is left as it is.
    const QString target = settingsSaveTarget(entry);
    if (target.isEmpty())
        failToSet(firstName);
    std::unique_ptr<TSettingsFolder> linkedFolder;
    QString targetEntry = entry;
    if (target != entry) {
        linkedFolder = std::make_unique<TSettingsFolder>(QFileInfo(target).absolutePath());
        if (!linkedFolder->isOpen())
            failToSet(firstName);
        targetEntry = linkedFolder->entryPath(QFileInfo(target).fileName());
    }
    const TSettingsFileRead current = readSettingsFile(targetEntry);
    if (current.state == TSettingsFileRead::TState::Unreadable)
        failToSet(firstName);

    std::vector<std::pair<QString, QString>> texts;
    texts.reserve(values.size());
    for (const auto &[name, value] : values)
        texts.emplace_back(name, QString::number(value));
    // The lines written end as the file's own do.
    const QByteArrayView lineEnd = current.bytes.contains("\r\n") ? QByteArrayView("\r\n")
                                                                  : QByteArrayView(FileLineEnd);
    const QByteArray updated = iniTextWithValues(current.bytes, section, texts, FileKeyCase, lineEnd);
    // The same at the old length at least, for a file rewritten in place.
    const QByteArray inPlace = updated.size() >= current.bytes.size()
        ? updated
        : iniTextWithValues(current.bytes, section, texts, FileKeyCase, lineEnd, current.bytes.size());
    // Never a file this program would refuse to read.
    if (inPlace.size() > MaxSettingsFileSize)
        failToSet(firstName);

    removeStaleSaveCopies(targetEntry);
    if (linkedFolder)
        removeStaleSaveCopies(entry);
    const auto stillThere = [&] {
        return folder.isStillAtPath() && (!linkedFolder || linkedFolder->isStillAtPath());
    };
    if (!replaceSettingsFile(targetEntry, updated, inPlace, current.bytes, stillThere))
        failToSet(firstName);

    // Let this store's view follow the new file at once.
    release();
    open();
}
