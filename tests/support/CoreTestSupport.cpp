// SPDX-License-Identifier: MIT
#include "CoreTestSupport.h"

#include "settings/DisplaySettings.h"
#include "settings/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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
#include <sys/sysinfo.h>
#endif

TTemporarySettings::TTemporarySettings()
{
#ifdef Q_OS_WIN
    // The registry cannot be moved to a folder; the program's store follows
    // Qt's default format, so tests keep it in a file like on Linux.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#else
    // The store takes its folder from here, and so do child processes.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/user")));
#endif
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, m_dir.path() + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, m_dir.path() + QStringLiteral("/system"));
    }
}

QString TTemporarySettings::filePath() const
{
#ifdef Q_OS_WIN
    return m_dir.path() + QStringLiteral("/user/Velmora/OrvantisTable.ini");
#else
    return m_dir.path() + QStringLiteral("/user/Velmora/OrvantisTable.conf");
#endif
}

void TTemporarySettings::writeRaw(const QByteArray &text) const
{
    QFile::remove(filePath());
    if (text.isEmpty())
        return;
    QDir().mkpath(m_dir.path() + QStringLiteral("/user/Velmora"));
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings fixture");
    file.write(text);
    // Qt's settings cache spots outside edits by size and time; a fixture of
    // the same size written within the same millisecond must still count.
    static int bump = 0;
    file.flush(); // bytes written at close would set the time to now again
    file.setFileTime(QDateTime::currentDateTime().addSecs(++bump), QFileDevice::FileModificationTime);
}

QByteArray TTemporarySettings::readRaw() const
{
    QFile file(filePath());
    QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
#ifdef Q_OS_WIN
    // Qt ends the lines it writes there with CR LF; the tests compare text.
    text.replace("\r\n", "\n");
#endif
    return text;
}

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
        if (info.isDir())
            p |= QFile::ExeOwner | QFile::ExeUser;
        return QFile::setPermissions(path, p);
    }
    return runChattr("+i", path);
}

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

QList<int> orderWith(std::initializer_list<std::pair<int, int>> rows)
{
    QList<int> order = catalogueList();
    for (const auto &[row, property] : rows)
        order[row - 1] = property;
    return order;
}

QByteArray elementInfoFile(std::initializer_list<QByteArray> lines, const QByteArray &rest)
{
    QByteArray file("[ElementInfo]\n");
    for (const QByteArray &line : lines)
        file += line + '\n';
    return file + rest;
}

QByteArray variantNumber(int value)
{
    Q_ASSERT(value >= 0 && value <= 15);
    return "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x" + QByteArray::number(value, 16) + ')';
}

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
    if (sysinfo(&info) == 0)
        memory.totalBytes = std::uint64_t(info.totalram) * info.mem_unit;
    QFile file(QStringLiteral("/proc/meminfo"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromLatin1(file.readAll());
        const double total = memInfoKilobytes(text, "MemTotal");
        const double available = memInfoKilobytes(text, "MemAvailable");
        if (total > 0 && available >= 0)
            memory.loadPercent = 100 * std::max(0.0, total - available) / total;
    }
    return memory;
}
#endif

bool loadBetween(int percent, const TSystemMemory &before, const TSystemMemory &after)
{
    if (before.loadPercent < 0 || after.loadPercent < 0)
        return percent >= 0 && percent <= 100;
    // Two points either way, for what other processes take or give back meanwhile.
    constexpr double Slack = 2;
    const auto [low, high] = std::minmax(before.loadPercent, after.loadPercent);
    return percent >= std::floor(low - Slack) && percent <= std::ceil(high + Slack);
}
