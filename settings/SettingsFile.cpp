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
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <tuple>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;

constexpr auto LockPoll = 5ms;

QString randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < 8; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return part;
}

TSettingsStepHook &stepHook()
{
    static TSettingsStepHook hook;
    return hook;
}

// Removes copies that crashed saves left beside name in folder: regular files
// (of this user, outside Windows) named name.saving-XXXXXXXX, lower-case
// letters and digits, older than StaleCopyAge. Nothing else is touched.
void removeStaleCopies(const QString &folder, const QString &name)
{
    const QRegularExpression own(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name + saveCopyPattern()) + QStringLiteral("[a-z0-9]{8}")));
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(StaleCopyAge).count());
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
#ifndef Q_OS_WIN
        if (entry.ownerId() != ::geteuid())
            continue;
#endif
        if (own.match(entry.fileName()).hasMatch() && entry.lastModified().toUTC() < oldest)
            QFile::remove(entry.filePath());
    }
}

#ifndef Q_OS_WIN
// A descriptor closed with its owner.
class TFd
{
public:
    explicit TFd(int fd = -1) : m_fd(fd) {}
    ~TFd() { reset(); }
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] int release() { return std::exchange(m_fd, -1); }
    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The bytes of an open regular file, up to one more than the limit.
TSettingsFileRead readOpened(int fd, struct stat &st)
{
    using TState = TSettingsFileRead::TState;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxSettingsFileSize)
        return {TState::Unreadable, {}};
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > MaxSettingsFileSize)
                return {TState::Unreadable, {}};
            bytes.resize(std::min(2 * bytes.size(), MaxSettingsFileSize + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {TState::Unreadable, {}};
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return {TState::Read, bytes};
}

// Opening never waits: a FIFO opened without blocking is turned away by
// fstat, and a terminal never becomes ours.
constexpr int ReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

std::vector<QByteArray> attributeNames(int fd)
{
    std::vector<QByteArray> names;
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size <= 0)
        return names;
    QByteArray list(qsizetype(size), '\0');
    const ssize_t got = ::flistxattr(fd, list.data(), size_t(list.size()));
    for (const QByteArray &name : list.first(std::max<ssize_t>(got, 0)).split('\0')) {
        if (!name.isEmpty())
            names.push_back(name);
    }
    return names;
}

// The old file's extended attributes on the copy, and only those: its access
// list (system.posix_acl_access) among them. Those of the user and the access
// list must come over; others (a security label) only where the system lets.
bool carryAttributes(int from, int to)
{
    for (const QByteArray &name : attributeNames(to))
        ::fremovexattr(to, name.constData());
    for (const QByteArray &name : attributeNames(from)) {
        const bool needed = name.startsWith("user.") || name.startsWith("system.posix_acl");
        const ssize_t size = ::fgetxattr(from, name.constData(), nullptr, 0);
        QByteArray value(qsizetype(std::max<ssize_t>(size, 0)), '\0');
        const bool carried = size >= 0
            && ::fgetxattr(from, name.constData(), value.data(), size_t(value.size())) == size
            && ::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) == 0;
        if (!carried && needed)
            return false;
    }
    return true;
}

// The lock: flock on a lock file beside the settings file, opened without
// following a link and without blocking. The kernel lets it go when its
// holder ends however it ends, so a lock file left behind, of any content,
// owner or mode, is no lock: it is taken over, or replaced when it cannot
// be opened. The holder removes the file before it lets go, and a lock
// taken on a file no longer at the name is given up and taken again, so two
// holders never hold two files under one name.
class TFileLock
{
public:
    TFileLock(int folder, QByteArray name) : m_folder(folder), m_name(std::move(name)) {}
    ~TFileLock()
    {
        if (!m_fd.isOpen())
            return;
        reachSettingsStep(TSettingsStep::Unlocking);
        ::unlinkat(m_folder, m_name.constData(), 0);
        m_fd.reset();
    }
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;

    bool acquire()
    {
        QDeadlineTimer deadline(SettingsLockWait);
        for (;;) {
            TFd fd(::openat(m_folder, m_name.constData(),
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
            if (!fd.isOpen() && errno == EACCES)
                fd.reset(::openat(m_folder, m_name.constData(), ReadFlags | O_NOFOLLOW));
            if (!fd.isOpen() && errno == EACCES) {
                // Another user's, or one of ours at mode 000: no holder of
                // this program's could have opened it either.
                if (::unlinkat(m_folder, m_name.constData(), 0) != 0 || deadline.hasExpired())
                    return false;
                continue;
            }
            struct stat held {};
            if (!fd.isOpen() || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode))
                return false; // a folder, FIFO, link or device at the name
            if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
                struct stat named {};
                if (::fstatat(m_folder, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
                    && sameFile(held, named)) {
                    m_fd.reset(fd.release());
                    return true;
                }
                continue; // its holder removed it meanwhile
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return false;
            if (deadline.hasExpired())
                return false;
            reachSettingsStep(TSettingsStep::LockBusy);
            QThread::msleep(static_cast<unsigned long>(LockPoll.count()));
        }
    }

private:
    int m_folder;
    QByteArray m_name;
    TFd m_fd;
};

// A folder opened once: every step of a save names its entries through it.
struct TFolder
{
    explicit TFolder(const QString &folderPath)
        : path(QFile::encodeName(folderPath)), fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        opened = fd.isOpen() && ::fstat(fd.get(), &st) == 0;
    }
    // Whether its name still leads to it.
    [[nodiscard]] bool isStillAtPath() const
    {
        struct stat named {};
        return opened && ::stat(path.constData(), &named) == 0 && sameFile(st, named);
    }
    QByteArray path;
    TFd fd;
    struct stat st {};
    bool opened = false;
};

// Puts copy in name's place and checks what came out. Where the system can
// exchange the two names, what stood at name must be the file read (existed)
// or nothing; anything else goes back and the save fails. Elsewhere the same
// check comes right before the rename.
bool commitCopy(int folder, const char *copy, const char *name, const std::optional<struct stat> &read)
{
    if (!read) {
        if (::renameat2(folder, copy, folder, name, RENAME_NOREPLACE) == 0)
            return true;
        struct stat st {};
        if ((errno != EINVAL && errno != ENOSYS) || ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            return false;
        return ::renameat(folder, copy, folder, name) == 0;
    }
    const auto isTheFileRead = [&](const char *at) {
        struct stat st {};
        return ::fstatat(folder, at, &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, *read)
            && st.st_size == read->st_size && st.st_mtim.tv_sec == read->st_mtim.tv_sec
            && st.st_mtim.tv_nsec == read->st_mtim.tv_nsec;
    };
    if (::renameat2(folder, copy, folder, name, RENAME_EXCHANGE) == 0) {
        if (isTheFileRead(copy)) {
            ::unlinkat(folder, copy, 0);
            return true;
        }
        ::renameat2(folder, copy, folder, name, RENAME_EXCHANGE);
        return false;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return isTheFileRead(name) && ::renameat(folder, copy, folder, name) == 0;
}

bool saveInFolder(const TFolder &folder, const QByteArray &name, const TFolder *linkFolder, const TSettingsEdit &edit)
{
    const int dir = folder.fd.get();
    const auto foldersStand = [&] { return folder.isStillAtPath() && (!linkFolder || linkFolder->isStillAtPath()); };

    // What stands there now, read under the lock.
    std::optional<struct stat> read;
    QByteArray current;
    TFd old(::openat(dir, name.constData(), ReadFlags | O_NOFOLLOW));
    if (old.isOpen()) {
        struct stat st {};
        TSettingsFileRead got = readOpened(old.get(), st);
        // A file the user made read-only is left alone, by root too.
        if (got.state != TSettingsFileRead::TState::Read || (st.st_mode & 0222) == 0
            || ::faccessat(dir, name.constData(), W_OK, AT_EACCESS) != 0)
            return false;
        read = st;
        current = std::move(got.bytes);
    } else if (errno != ENOENT) {
        return false;
    }
    const std::optional<QByteArray> updated = edit(current);
    // Never a file this program would refuse to read.
    if (!updated || updated->size() > MaxSettingsFileSize)
        return false;

    removeStaleCopies(QFile::decodeName(folder.path), QFile::decodeName(name));
    QByteArray copyName;
    TFd copy;
    for (int attempt = 0; attempt < 16 && !copy.isOpen(); ++attempt) {
        copyName = name + QFile::encodeName(saveCopyPattern() + randomPart());
        // Owner only until the file's own permissions are set; a new file
        // gets what the umask leaves.
        copy.reset(::openat(dir, copyName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            read ? 0600 : 0666));
        if (!copy.isOpen() && errno != EEXIST)
            return false;
    }
    if (!copy.isOpen())
        return false;
    auto removeCopy = qScopeGuard([&] { ::unlinkat(dir, copyName.constData(), 0); });
    bool written = writeAll(copy.get(), *updated);
    if (written && read) {
        // The owner where the system allows (first: a change of owner clears
        // set-id bits), the attributes, then the permission bits.
        if (::fchown(copy.get(), read->st_uid, read->st_gid) != 0) {
            // Not allowed to give it away: it stays this user's.
        }
        written = carryAttributes(old.get(), copy.get()) && ::fchmod(copy.get(), read->st_mode & 07777) == 0;
    }
    written = written && ::fsync(copy.get()) == 0;
    copy.reset();
    if (!written)
        return false;
    reachSettingsStep(TSettingsStep::CopyWritten);
    if (!foldersStand() || !commitCopy(dir, copyName.constData(), name.constData(), read))
        return false;
    removeCopy.dismiss();
    // The rename itself reaches the disk.
    ::fsync(dir);
    return true;
}
#endif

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
    const TFd fd(::open(QFile::encodeName(path).constData(), ReadFlags));
    if (!fd.isOpen())
        return {errno == ENOENT ? TState::Missing : TState::Unreadable, {}};
    struct stat st {};
    return readOpened(fd.get(), st);
#endif
}

bool saveSettingsFile(const QString &path, const TSettingsEdit &edit)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !QDir().mkpath(info.absolutePath()))
        return false;
#ifdef Q_OS_WIN
    // Only tests keep the settings in a file on Windows: the same shape, with
    // a lock file no one else may open while it is held.
    const QString lockPath = path + QStringLiteral(".lock");
    HANDLE lock = INVALID_HANDLE_VALUE;
    QDeadlineTimer deadline(SettingsLockWait);
    for (;;) {
        lock = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(lockPath).utf16()),
                           GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (lock != INVALID_HANDLE_VALUE)
            break;
        if (GetLastError() != ERROR_SHARING_VIOLATION || deadline.hasExpired())
            return false;
        reachSettingsStep(TSettingsStep::LockBusy);
        QThread::msleep(static_cast<unsigned long>(LockPoll.count()));
    }
    const auto unlock = qScopeGuard([lock] {
        reachSettingsStep(TSettingsStep::Unlocking);
        CloseHandle(lock);
    });
    reachSettingsStep(TSettingsStep::Locked);
    // What the file is, to be found again right before the move.
    const auto identity = [&path] {
        const QFileInfo file(path);
        return std::make_tuple(file.exists(), file.isFile(), file.size(), file.lastModified());
    };
    const auto read = identity();
    if (std::get<0>(read) && (!std::get<1>(read) || !QFileInfo(path).isWritable()))
        return false;
    const TSettingsFileRead current = readSettingsFile(path);
    if (current.state == TSettingsFileRead::TState::Unreadable)
        return false;
    const std::optional<QByteArray> updated = edit(current.bytes);
    if (!updated || updated->size() > MaxSettingsFileSize)
        return false;
    removeStaleCopies(info.absolutePath(), info.fileName());
    QFile copy(path + saveCopyPattern() + randomPart());
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = copy.write(*updated) == updated->size() && copy.flush()
        && FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(copy.handle())));
    copy.close();
    reachSettingsStep(TSettingsStep::CopyWritten);
    if (written && identity() == read
        && MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(copy.fileName()).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    copy.remove();
    return false;
#else
    const TFolder folder(info.absolutePath());
    if (!folder.opened)
        return false;
    const QByteArray name = QFile::encodeName(info.fileName());
    TFileLock lock(folder.fd.get(), name + ".lock");
    if (!lock.acquire())
        return false;
    reachSettingsStep(TSettingsStep::Locked);
    // Locked in the folder at the path, or the save stops here.
    if (!folder.isStillAtPath())
        return false;
    struct stat st {};
    if (::fstatat(folder.fd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))
        return saveInFolder(folder, name, nullptr, edit);
    // Through a link, or a chain of them, to the file at its end, in a folder
    // of its own opened once; a link leading nowhere or round in a loop is
    // left as it is.
    const QString target = QFileInfo(QString::fromLocal8Bit(folder.path) + QLatin1Char('/') + info.fileName())
                               .canonicalFilePath();
    if (target.isEmpty())
        return false;
    const TFolder targetFolder(QFileInfo(target).absolutePath());
    return targetFolder.opened
        && saveInFolder(targetFolder, QFile::encodeName(QFileInfo(target).fileName()), &folder, edit);
#endif
}
