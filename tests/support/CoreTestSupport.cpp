// SPDX-License-Identifier: MIT
#include "CoreTestSupport.h"

#include "settings/DisplaySettings.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#endif

#ifdef Q_OS_WIN
namespace {
// The pointer reaches into text's own buffer, so a temporary passed here must not outlive the call
// it is made for.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// Relative to HKEY_CURRENT_USER, so while a TTemporarySettings is alive the path leads into the
// test's own key and not the user's.
const QString ProgramKeyPath = QStringLiteral("Software\\%1\\%2")
                                   .arg(QLatin1String(SettingsOrganization), QLatin1String(SettingsApplication));

// One value's name and text as the program's key holds it, in INI form.
QByteArray valueLine(HKEY key, DWORD index)
{
    wchar_t name[256];
    DWORD nameSize = 256;
    DWORD type = REG_NONE;
    DWORD size = 0;
    // The first call only measures the data. Any failure, the end of the list included, gives an
    // empty line, which keyText takes as its signal to stop.
    if (RegEnumValueW(key, index, name, &nameSize, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return {};
    // Two zero bytes beyond the data end the text even where the value was stored without its NUL.
    QByteArray data(qsizetype(size) + 2, '\0');
    // The first call replaced the buffer size with the length of the name, so the full size has to
    // be set again.
    nameSize = 256;
    RegEnumValueW(key, index, name, &nameSize, nullptr, &type, reinterpret_cast<BYTE *>(data.data()), &size);
    // Data that is not REG_SZ shows as hexadecimal: the bytes 01 and FF become @Binary(01ff). This
    // is for comparing states and is not the form writeRaw takes in.
    const QString text = type == REG_SZ ? QString::fromWCharArray(reinterpret_cast<const wchar_t *>(data.constData()))
                                        : QStringLiteral("@Binary(%1)").arg(QString::fromLatin1(data.first(size).toHex()));
    return QString::fromWCharArray(name, int(nameSize)).toUtf8() + '=' + text.toUtf8();
}

// The key's values as INI lines, Dialog and Prop1 to Prop16 first, then the
// others by name.
QByteArray keyText(HKEY key, const QString &section)
{
    QMap<QString, QByteArray> lines;
    for (DWORD index = 0;; ++index) {
        const QByteArray line = valueLine(key, index);
        if (line.isEmpty())
            break;
        lines.insert(QString::fromUtf8(line.first(line.indexOf('='))), line);
    }
    if (lines.isEmpty())
        return {};
    QByteArray text = section.isEmpty() ? QByteArray() : '[' + section.toUtf8() + "]\n";
    QStringList ours{QStringLiteral("Dialog")};
    for (int k = 1; k <= 16; ++k)
        ours << QStringLiteral("Prop%1").arg(k);
    // Taking each line out leaves only the others for the loop below. Map order alone would put
    // Prop10 ahead of Prop2.
    for (const QString &name : ours) {
        if (lines.contains(name))
            text += lines.take(name) + '\n';
    }
    for (const QByteArray &line : std::as_const(lines))
        text += line + '\n';
    return text;
}

// Everything the program's key holds, as INI text.
QByteArray registryText()
{
    HKEY program = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(ProgramKeyPath), 0, KEY_READ, &program) != ERROR_SUCCESS)
        return {};
    // The program key's own values carry no header, so they must come before the first section or
    // they would read as part of it.
    QByteArray text = keyText(program, QString());
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD size = 256;
        // The size is in characters and is set afresh on each round, because the call overwrites
        // it with the length of the name found.
        if (RegEnumKeyExW(program, index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY section = nullptr;
        if (RegOpenKeyExW(program, name, 0, KEY_READ, &section) == ERROR_SUCCESS) {
            // A section without values adds nothing, not even its header. Keys nested deeper than
            // one level are not listed.
            text += keyText(section, QString::fromWCharArray(name, int(size)));
            RegCloseKey(section);
        }
    }
    RegCloseKey(program);
    return text;
}
} // namespace

// Gives the test an empty key and makes HKEY_CURRENT_USER mean that key for the whole process. The
// process number and a random number keep runs side by side apart. The key is created before the
// override, so it lies under the user's real root, and failure is fatal because the test would
// otherwise work on the user's own settings.
TTemporarySettings::TTemporarySettings()
{
    // The program's store is the registry, always.
    m_key = QStringLiteral("Software\\Orvantis test keys\\%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate64(), 0, 36);
    HKEY root = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(m_key), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root, nullptr)
            != ERROR_SUCCESS
        || RegOverridePredefKey(HKEY_CURRENT_USER, root) != ERROR_SUCCESS)
        qFatal("cannot give the test a registry key of its own");
    m_root = root;
}

TTemporarySettings::~TTemporarySettings()
{
    // The override has to go first: m_key is a path under the real root, and looked up through the
    // override it would not be found, leaving the test's key behind. The contents are deleted
    // before the key, as RegDeleteKeyW refuses a key with subkeys.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(static_cast<HKEY>(m_root));
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(m_key));
    RegDeleteKeyW(HKEY_CURRENT_USER, wide(m_key));
}

QString TTemporarySettings::filePath() const
{
    return m_dir.path() + QStringLiteral("/user/%1/%2.conf").arg(QLatin1String(SettingsOrganization), QLatin1String(SettingsApplication));
}

// Turns INI text into registry values, one line at a time, after removing all the program's key
// held. Empty text therefore leaves no program key at all. Values are stored as they stand, with
// no unquoting or unescaping.
void TTemporarySettings::writeRaw(const QByteArray &text) const
{
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(ProgramKeyPath));
    RegDeleteKeyW(HKEY_CURRENT_USER, wide(ProgramKeyPath));
    m_written = text;
    if (!text.isEmpty()) {
        QString section;
        for (QByteArray line : text.split('\n')) {
            line = line.trimmed();
            if (line.startsWith('[') && line.endsWith(']')) {
                section = QString::fromUtf8(line.sliced(1, line.size() - 2));
                continue;
            }
            const qsizetype equals = line.indexOf('=');
            // Besides blank lines and comments, this passes over lines with no equals sign or with
            // nothing before it.
            if (line.isEmpty() || line.startsWith(';') || equals <= 0)
                continue;
            const QString name = QString::fromUtf8(line.first(equals).trimmed());
            const QString value = QString::fromUtf8(line.sliced(equals + 1).trimmed());
            // Qt's INI files keep ungrouped keys under [General], so these values belong to the
            // program key itself and not to a subkey of that name.
            const QString path = section.isEmpty() || section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0
                ? ProgramKeyPath
                : ProgramKeyPath + QLatin1Char('\\') + section;
            HKEY key = nullptr;
            if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(path), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr)
                != ERROR_SUCCESS)
                qFatal("cannot write the settings fixture");
            // Qt's forms for other types are binary data to the registry.
            const bool stored = value.startsWith(u'@') && !value.startsWith(QStringLiteral("@@"));
            // A text value includes its closing NUL, so "5" takes four bytes. "@Variant(...)" goes
            // in as REG_BINARY, which the store's reader classes as data of another type, while
            // "@@x" stays text with both signs.
            const QByteArray data = stored ? value.toUtf8()
                                           : QByteArray(reinterpret_cast<const char *>(value.utf16()),
                                                        (value.size() + 1) * 2);
            RegSetValueExW(key, wide(name), 0, stored ? REG_BINARY : REG_SZ,
                           reinterpret_cast<const BYTE *>(data.constData()), DWORD(data.size()));
            RegCloseKey(key);
        }
    }
    // Taken back from the registry rather than from text, since spacing, comments and line order
    // do not survive the trip. readRaw compares against this state.
    m_writtenState = registryText();
}

// Returns the fixture exactly as written for as long as the registry still matches the state
// recorded after it. A fixture line "A = 5" comes back with its spaces if nothing changed, but as
// "A=5" once any value differs.
QByteArray TTemporarySettings::readRaw() const
{
    const QByteArray state = registryText();
    return !m_written.isEmpty() && state == m_writtenState ? m_written : state;
}
#else
TTemporarySettings::TTemporarySettings()
{
    // The store takes its folder from here, and so do child processes.
    useSettingsIn(m_dir.path());
    // The environment variable does not govern paths set here, and these paths do not reach child
    // processes, so both are needed. System scope points into the test folder too, which keeps
    // machine-wide settings out.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, m_dir.path() + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, m_dir.path() + QStringLiteral("/system"));
    }
}

TTemporarySettings::~TTemporarySettings() = default;

QString TTemporarySettings::filePath() const
{
    return m_dir.path() + QStringLiteral("/user/%1/%2.conf").arg(QLatin1String(SettingsOrganization), QLatin1String(SettingsApplication));
}

void TTemporarySettings::writeRaw(const QByteArray &text) const
{
    // Removing the file first means a link at this path is replaced, not written through, and that
    // empty text leaves no file.
    QFile::remove(filePath());
    if (text.isEmpty())
        return;
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings fixture");
    file.write(text);
    // Closed before the time is set, because bytes still buffered would be written later and move
    // the time back to now.
    file.close();
    // Qt's settings cache spots outside edits by size and time; a fixture of
    // the same size written within the same millisecond must still count.
    static int bump = 0;
    // The count grows with each fixture, so the third one written is stamped three seconds ahead
    // of the clock.
    setFileTime(filePath(), QDateTime::currentDateTime().addSecs(++bump));
}

// A file that is missing or cannot be opened reads as empty, the same as a file with nothing in
// it.
QByteArray TTemporarySettings::readRaw() const
{
    QFile file(filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
#endif

#ifndef Q_OS_WIN
// Takes the base folder and adds "/user" itself, matching filePath. It changes the environment of
// the whole process, so only child processes started afterwards inherit it.
void useSettingsIn(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/user")));
}
#endif

void TTemporarySettings::clear() const
{
    writeRaw({});
}

#ifdef Q_OS_WIN
// Read-only attributes do not stop Wine running as root, and a folder's do not
// stop Windows: there is no portable way to make a path unwritable here.
bool makeUnwritable(const QString &)
{
    return false;
}

void makeWritable(const QString &)
{
}
#else
#include <unistd.h>

namespace {
// False covers a chattr that is not installed, one still running after ten seconds, and one that
// reports an error, as it does on file systems without the attribute.
bool runChattr(const char *flag, const QString &path)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QString::fromLatin1(flag), path});
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit
        && chattr.exitCode() == 0;
}
} // namespace

bool makeUnwritable(const QString &path)
{
    if (::geteuid() != 0) {
        const QFileInfo info(path);
        QFile::Permissions p = QFile::ReadOwner | QFile::ReadUser;
        // Without the execute bit the entries of a folder could not be reached at all; with it
        // they stay readable while none can be added or removed.
        if (info.isDir())
            p |= QFile::ExeOwner | QFile::ExeUser;
        return QFile::setPermissions(path, p);
    }
    return runChattr("+i", path);
}

// Does not bring back the earlier permissions: an ordinary user's path ends up readable, writable
// and executable for its owner alone. As root it must run before the path is deleted, since an
// immutable file cannot be removed.
void makeWritable(const QString &path)
{
    if (::geteuid() != 0) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        return;
    }
    runChattr("-i", path);
}
#endif

void writeInteger(TSettingsStore &store, const QString &section, const QString &name, int value)
{
    store.writeIntegers(section, {{name, value}});
}

QList<int> catalogueList()
{
    const TPropertyOrder order = catalogueOrder();
    return QList<int>(order.begin(), order.end());
}

// Rows count from 1 and must exist in the catalogue. Each pair overwrites one row and leaves the
// rest, so moving a property without having it twice takes a second pair for the row it came from.
QList<int> orderWith(std::initializer_list<std::pair<int, int>> rows)
{
    QList<int> order = catalogueList();
    for (const auto &[row, property] : rows)
        order[row - 1] = property;
    return order;
}

// The rest is appended untouched, without a newline, so it can open another section or end the
// file in the middle of a line.
QByteArray elementInfoFile(std::initializer_list<QByteArray> lines, const QByteArray &rest)
{
    QByteArray file("[ElementInfo]\n");
    for (const QByteArray &line : lines)
        file += line + '\n';
    return file + rest;
}

// Spells an int the way QSettings stores a serialized QVariant: four bytes for the type, then four
// for the value, highest first. Only the last byte varies and is written as one hexadecimal digit,
// so 10 ends in \xa.
QByteArray variantNumber(int value)
{
    Q_ASSERT(value >= 0 && value <= 15);
    return "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x" + QByteArray::number(value, 16) + ')';
}

QMap<QString, QVariant> qtParsedValues(const QByteArray &text, const QString &scratchFolder)
{
    // QSettings caches parsed files by path, so every call uses a new name; a repeated one could
    // return the values of an earlier text.
    static int copies = 0;
    const QString copy = scratchFolder + QStringLiteral("/parsed-%1-%2.conf")
                                             .arg(QCoreApplication::applicationPid())
                                             .arg(++copies);
    {
        // The inner scope closes the file, which gets the buffered bytes to disk before Qt parses
        // it.
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write a copy for Qt to parse");
    }
    QMap<QString, QVariant> values;
    {
        const QSettings parsed(copy, QSettings::IniFormat);
        // Keys come out as "Section/name", and those under [General] as the bare name.
        for (const QString &key : parsed.allKeys())
            values.insert(key, parsed.value(key));
    }
    QFile::remove(copy);
    return values;
}

void setFileTime(const QString &path, const QDateTime &when)
{
#ifdef Q_OS_WIN
    QFile file(path);
    // Setting the time needs a handle open for writing, and this mode gives one without truncating
    // the contents.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)
        || !file.setFileTime(when, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(path));
#else
    const qint64 ms = when.toMSecsSinceEpoch();
    struct timespec times[2] = {};
    times[0].tv_sec = time_t(ms / 1000);
    // The milliseconds left over become nanoseconds: 1500 ms is 1 s and 500000000 ns. Access and
    // modification time are both set to it.
    times[0].tv_nsec = long(ms % 1000) * 1000000L;
    times[1] = times[0];
    // A symbolic link is stamped itself, not the file it points to.
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        qFatal("cannot set the time of %s", qPrintable(path));
#endif
}

void setFileAge(const QString &path, std::chrono::seconds age)
{
    setFileTime(path, QDateTime::currentDateTime().addSecs(-age.count()));
}

// Needs TESTDATA_DIR in the environment; a fixture that cannot be opened ends the run. The bytes
// are returned with their line endings unchanged.
QByteArray testDataFile(const QString &name)
{
    QFile file(qEnvironmentVariable("TESTDATA_DIR") + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture %s", qPrintable(name));
    return file.readAll();
}

QByteArray settingsFile(const char *name)
{
    return testDataFile(QStringLiteral("settings/") + QLatin1String(name));
}

#ifdef Q_OS_WIN
TSystemMemory systemMemory()
{
    MEMORYSTATUSEX status{};
    // The call fails unless the structure states its own size beforehand.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return {};
    return {std::uint64_t(status.ullTotalPhys), double(status.dwMemoryLoad)};
}
#else
namespace {
// A field of /proc/meminfo in kilobytes, or -1.
double memInfoKilobytes(const QString &text, const char *field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}
} // namespace

TSystemMemory systemMemory()
{
    TSystemMemory memory;
    struct sysinfo info{};
    // The total is counted in blocks of mem_unit bytes, so it has to be multiplied out, in 64
    // bits.
    if (sysinfo(&info) == 0)
        memory.totalBytes = std::uint64_t(info.totalram) * info.mem_unit;
    QFile file(QStringLiteral("/proc/meminfo"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(file.readAll());
        const double total = memInfoKilobytes(text, "MemTotal");
        const double available = memInfoKilobytes(text, "MemAvailable");
        // With 1000 kB in total and 250 available the load is 75. If either field is missing, the
        // load keeps its initial value.
        if (total > 0 && available >= 0)
            memory.loadPercent = 100 * std::max(0.0, total - available) / total;
    }
    return memory;
}
#endif

// Checks a load measured between two samples. If either sample has no load, marked by a negative
// number, any percentage from 0 to 100 passes.
bool loadBetween(int percent, const TSystemMemory &before, const TSystemMemory &after)
{
    if (before.loadPercent < 0 || after.loadPercent < 0)
        return percent >= 0 && percent <= 100;
    // Two points either way, for what other processes take or give back meanwhile.
    constexpr double Slack = 2;
    // The load may rise or fall between samples, so they are sorted first. Samples of 41.3 and
    // 43.8 accept 39 to 46: the slack gives 39.3 and 45.8, rounded outwards.
    const auto [low, high] = std::minmax(before.loadPercent, after.loadPercent);
    return percent >= std::floor(low - Slack) && percent <= std::ceil(high + Slack);
}
