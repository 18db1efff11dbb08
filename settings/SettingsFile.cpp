// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"

#include "settings/IniText.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

using namespace std::chrono_literals;

// A lock file without a readable owner is taken for a broken one only this
// long after it appeared: QLockFile writes the owner just after creating it.
constexpr auto GarbageLockAge = 250ms;
constexpr auto LockPoll = 5ms;

// The random part of a save's copy name: the clean-up knows copies by it.
constexpr int RandomPartLength = 8;

QString randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < RandomPartLength; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return part;
}

// Moves from over to, replacing it in one step.
bool renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

bool syncToDisk(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
#else
    return ::fdatasync(file.handle()) == 0;
#endif
}

#ifndef Q_OS_WIN
// Qt's cache of parsed files goes by size and time to the millisecond: the
// new content gets a time after the old one's, even within one millisecond.
void makeNewerThan(int fd, const struct stat &old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return;
    const auto msecs = [](const struct timespec &t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; };
    const qint64 before = msecs(old.st_mtim);
    if (msecs(now.st_mtim) > before)
        return;
    const qint64 after = before + 1;
    struct timespec times[2] = {};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(after / 1000);
    times[1].tv_nsec = long((after % 1000) * 1000000);
    ::futimens(fd, times);
}
#endif

// The save's copy: created exclusively under a fresh name, and removed again
// unless it took the target's place. It never touches a name it did not create.
class TSaveCopy
{
public:
    explicit TSaveCopy(const QString &target)
        : m_target(target)
    {
    }
    ~TSaveCopy() { discard(); }
    TSaveCopy(const TSaveCopy &) = delete;
    TSaveCopy &operator=(const TSaveCopy &) = delete;

    // ownerOnly until the target's own permissions are set, so no one else
    // reads it meanwhile; a new settings file gets what the umask leaves.
    bool create(bool ownerOnly)
    {
        const QFile::Permissions permissions = ownerOnly
            ? QFile::ReadOwner | QFile::WriteOwner
            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                | QFile::ReadOther | QFile::WriteOther;
        for (int attempt = 0; attempt < 16; ++attempt) {
            m_file.setFileName(m_target + saveCopyPattern() + randomPart());
#ifdef Q_OS_WIN
            // Permissions given here would become an access list of their
            // own; the folder's inherited one is what a settings file needs.
            Q_UNUSED(permissions);
            const bool created = m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
#else
            const bool created = m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions);
#endif
            if (created) {
                m_created = true;
                return true;
            }
            // A name that is taken is tried again with another; anything
            // else will not get better.
            if (!QFileInfo::exists(m_file.fileName()) && !QFileInfo(m_file.fileName()).isSymLink())
                return false;
        }
        return false;
    }

    bool write(const QByteArray &bytes)
    {
        return m_file.write(bytes) == bytes.size() && syncToDisk(m_file);
    }

#ifndef Q_OS_WIN
    // The target's owner, where the system allows, then its permission bits
    // (in this order: a change of owner clears set-id bits).
    void takeOver(const struct stat &target)
    {
        const int fd = m_file.handle();
        if (::fchown(fd, target.st_uid, target.st_gid) != 0) {
            // Not allowed to give it away: it stays this user's.
        }
        ::fchmod(fd, target.st_mode & 07777);
        makeNewerThan(fd, target);
    }
#endif

    bool close()
    {
        m_file.close();
        return m_file.error() == QFileDevice::NoError;
    }

    bool replace()
    {
        if (!renameOver(m_file.fileName(), m_target))
            return false;
        m_created = false; // it is the target now
        return true;
    }

    void discard()
    {
        m_file.close();
        if (m_created)
            QFile::remove(m_file.fileName());
        m_created = false;
    }

private:
    QString m_target;
    QFile m_file;
    bool m_created = false;
};

#ifndef Q_OS_WIN
bool writeAllAt(int fd, QByteArrayView bytes, qsizetype at)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A file with further hard links keeps them when written in place. The new
// bytes are never shorter than the old, so the file is never cut: only the
// bytes from the first that differs on are written, in one write, and
// whenever the save stops the file holds the old content or the new. If
// the new content does not fit, the old goes back in.
bool rewriteInPlace(const QByteArray &target, const QByteArray &bytes, const QByteArray &current)
{
    if (bytes.size() < current.size())
        return false;
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat before {};
    // The file must still be the one read under the lock.
    bool written = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode) && before.st_size == current.size();
    if (written) {
        qsizetype first = 0;
        while (first < current.size() && bytes[first] == current[first])
            ++first;
        written = writeAllAt(fd, QByteArrayView(bytes).sliced(first), first);
        reachSettingsStep(TSettingsStep::WrittenInPlace);
        written = written && ::fdatasync(fd) == 0;
        if (written) {
            makeNewerThan(fd, before);
        } else {
            writeAllAt(fd, current, 0);
            if (::ftruncate(fd, off_t(current.size())) != 0 || ::fdatasync(fd) != 0) {
                // Nothing more to try: the copy's room was taken meanwhile.
            }
        }
    }
    ::close(fd);
    return written;
}

// The folder's entry for a renamed file reaches the disk too.
void syncFolderOf(const QString &file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#endif

// A lock path QLockFile may read: nothing, or a regular file. It reads the
// owner from whatever stands there, and a FIFO would block it.
bool lockPathIsUsable(const QString &path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    return (!info.exists() && !info.isSymLink()) || (info.isFile() && !info.isSymLink());
#else
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
#endif
}

bool processIsRunning(qint64 pid)
{
#ifdef Q_OS_WIN
    // QLockFile alone would wait out its stale time for an ended holder.
    if (pid <= 0 || pid > qint64(std::numeric_limits<DWORD>::max()))
        return false;
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // there, but not ours to look at
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

TSettingsStepHook &stepHook()
{
    static TSettingsStepHook hook;
    return hook;
}

} // namespace

void setSettingsStepHook(TSettingsStepHook hook)
{
    stepHook() = std::move(hook);
}

void reachSettingsStep(TSettingsStep step)
{
    if (stepHook())
        stepHook()(step);
}

QString saveCopyPattern()
{
    return QStringLiteral(".saving-");
}

TSettingsFileRead readSettingsFile(const QString &path)
{
    using TState = TSettingsFileRead::TState;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists())
        return {TState::Missing, {}};
    if (!info.isFile() || info.size() > MaxSettingsFileSize)
        return {TState::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {TState::Unreadable, {}};
    QByteArray bytes = file.read(MaxSettingsFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxSettingsFileSize)
        return {TState::Unreadable, {}};
    return {TState::Read, bytes};
#else
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return {errno == ENOENT ? TState::Missing : TState::Unreadable, {}};
    if (!S_ISREG(st.st_mode) || st.st_size > MaxSettingsFileSize)
        return {TState::Unreadable, {}};
    // Without blocking: whatever took the file's place since, a FIFO opened
    // this way does not wait for a writer, and fstat turns it away.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? TState::Missing : TState::Unreadable, {}};
    TSettingsFileRead result{TState::Unreadable, {}};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MaxSettingsFileSize) {
        // Room for the file as it stands and one byte more, to see it grow;
        // more only while it does, up to one byte past the limit.
        QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        bool failed = false;
        for (;;) {
            if (got == bytes.size()) {
                if (bytes.size() > MaxSettingsFileSize)
                    break;
                bytes.resize(std::min(2 * bytes.size(), MaxSettingsFileSize + 1));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        if (!failed && got <= MaxSettingsFileSize) {
            bytes.truncate(got);
            result = {TState::Read, bytes};
        }
    }
    ::close(fd);
    return result;
#endif
}

QString settingsSaveTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    // Empty when the chain of links ends nowhere or goes round.
    return info.canonicalFilePath();
}

bool replaceSettingsFile(const QString &target, const QByteArray &bytes, const QByteArray &inPlace,
                         const QByteArray &current, const std::function<bool()> &stillThere)
{
#ifdef Q_OS_WIN
    Q_UNUSED(current); // no write in place here
    Q_UNUSED(inPlace);
    const QFileInfo info(target);
    const bool exists = info.exists();
    if (exists && (!info.isFile() || !info.isWritable()))
        return false;
    TSaveCopy copy(target);
    // A hard link is split here: Windows has no portable way to see one.
    if (!copy.create(exists) || !copy.write(bytes) || !copy.close())
        return false;
    reachSettingsStep(TSettingsStep::CopyWritten);
    return stillThere() && copy.replace();
#else
    const QByteArray native = QFile::encodeName(target);
    struct stat before {};
    const bool exists = ::stat(native.constData(), &before) == 0;
    if (!exists && errno != ENOENT)
        return false;
    // A file the user made read-only is not replaced behind its back.
    if (exists && (!S_ISREG(before.st_mode) || ::access(native.constData(), W_OK) != 0))
        return false;
    TSaveCopy copy(target);
    if (!copy.create(exists) || !copy.write(exists && before.st_nlink > 1 ? inPlace : bytes))
        return false;
    if (exists)
        copy.takeOver(before);
    if (!copy.close())
        return false;
    reachSettingsStep(TSettingsStep::CopyWritten);
    if (!stillThere())
        return false;
    if (exists && before.st_nlink > 1) {
        // The copy showed there is room; with it gone the write in place fits.
        copy.discard();
        return rewriteInPlace(native, inPlace, current);
    }
    if (!copy.replace())
        return false;
    syncFolderOf(target);
    return true;
#endif
}

void removeStaleSaveCopies(const QString &file)
{
    const QFileInfo info(file);
    const QDir folder = info.absoluteDir();
    const QString name = info.fileName();
    static const QString copyPart = QRegularExpression::escape(saveCopyPattern())
        + QStringLiteral("[a-z0-9]{%1}").arg(RandomPartLength);
    const QRegularExpression own(QStringLiteral("^%1%2$").arg(QRegularExpression::escape(name), copyPart));
    const QStringList candidates = folder.entryList({name + saveCopyPattern() + QLatin1Char('*')},
                                                    QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(StaleCopyAge).count());
    for (const QString &entry : candidates) {
        if (!own.match(entry).hasMatch())
            continue;
        const QString path = folder.filePath(entry);
#ifdef Q_OS_WIN
        const QFileInfo copy(path);
        if (copy.isFile() && !copy.isSymLink() && copy.lastModified().toUTC() < oldest)
            QFile::remove(path);
#else
        const QByteArray native = QFile::encodeName(path);
        struct stat st {};
        if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && qint64(st.st_mtime) < oldest.toSecsSinceEpoch())
            ::unlink(native.constData());
#endif
    }
}

TSettingsFolder::TSettingsFolder(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath()), m_entries(m_path)
{
#ifdef Q_OS_WIN
    m_open = QFileInfo(m_path).isDir();
#else
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_open = m_fd >= 0;
#ifdef Q_OS_LINUX
    // Names under /proc/self/fd/N resolve through the open folder; used only
    // where they lead to it.
    struct stat opened {};
    struct stat named {};
    const QString through = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    if (m_open && ::fstat(m_fd, &opened) == 0 && ::stat(QFile::encodeName(through).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        m_entries = through;
#endif
#endif
}

TSettingsFolder::~TSettingsFolder()
{
#ifndef Q_OS_WIN
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool TSettingsFolder::isStillAtPath() const
{
#ifdef Q_OS_WIN
    return m_open;
#else
    struct stat opened {};
    struct stat named {};
    return m_open && ::fstat(m_fd, &opened) == 0 && ::stat(QFile::encodeName(m_path).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
#endif
}

QString TSettingsFolder::entryPath(const QString &name) const
{
    return m_entries + QLatin1Char('/') + name;
}

TCheckedCopy::TCheckedCopy(const QByteArray &bytes)
{
    // Every copy a time of its own, whole seconds apart, counted from the
    // start of the epoch: Qt compares times to the millisecond.
    static std::atomic<qint64> copies{0};
    const qint64 stamp = ++copies;
#ifdef Q_OS_LINUX
    m_fd = ::memfd_create("orvantis-settings", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (m_fd >= 0) {
        struct timespec times[2] = {};
        times[0].tv_sec = time_t(stamp);
        times[1].tv_sec = time_t(stamp);
        const QString through = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
        if (writeAllAt(m_fd, bytes, 0)
            && ::fcntl(m_fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0
            && ::futimens(m_fd, times) == 0 && ::access(QFile::encodeName(through).constData(), R_OK) == 0) {
            m_path = through;
            return;
        }
        ::close(m_fd);
        m_fd = -1;
    }
#endif
    m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/orvantis-settings-XXXXXX.ini"));
    if (!m_file->open() || m_file->write(bytes) != bytes.size() || !m_file->flush()
        || !m_file->setFileTime(QDateTime::fromSecsSinceEpoch(stamp, Qt::UTC), QFileDevice::FileModificationTime))
        return;
    m_path = m_file->fileName();
    // Closed, so Qt may open it however it likes; removed with the object.
    m_file->close();
}

TCheckedCopy::~TCheckedCopy()
{
#ifndef Q_OS_WIN
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

TSettingsLock::TSettingsLock(const QString &settingsPath)
    : m_path(settingsPath + QStringLiteral(".lock")), m_lock(m_path)
{
    m_lock.setStaleLockTime(StaleLockTime);
}

bool TSettingsLock::acquire()
{
    QDeadlineTimer deadline(SettingsLockWait);
    for (;;) {
        // QLockFile's own clearing of stale locks takes a second lock beside it.
        if (!lockPathIsUsable(m_path) || !lockPathIsUsable(m_path + QStringLiteral(".rmlock")))
            return false;
        if (m_lock.tryLock(0))
            return true;
        if (m_lock.error() != QLockFile::LockFailedError)
            return false;
        // removeStaleLockFile() takes the lock's native lock first, which a
        // live holder keeps: it fails rather than break a held lock.
        if (holderIsGone() && m_lock.removeStaleLockFile())
            continue;
        if (deadline.hasExpired())
            return false;
        reachSettingsStep(TSettingsStep::LockBusy);
        QThread::msleep(static_cast<unsigned long>(LockPoll.count()));
    }
}

bool TSettingsLock::holderIsGone() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock.getLockInfo(&pid, &host, &application)) {
        const QDateTime written = QFileInfo(m_path).lastModified();
        return !written.isValid()
            || std::chrono::milliseconds(std::abs(written.msecsTo(QDateTime::currentDateTime())))
            >= GarbageLockAge;
    }
    return host == QSysInfo::machineHostName() && !processIsRunning(pid);
}
