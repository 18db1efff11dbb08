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

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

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

std::chrono::milliseconds &lockWait()
{
    static std::chrono::milliseconds wait = SettingsLockWait;
    return wait;
}

// Removes copies that crashed saves left beside name in folder: regular files
// of this user named name.saving-XXXXXXXX, lower-case letters and digits,
// older than StaleCopyAge. Nothing else is touched.
void removeStaleCopies(const QString &folder, const QString &name)
{
    const QRegularExpression own(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name + saveCopyPattern()) + QStringLiteral("[a-z0-9]{8}")));
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(StaleCopyAge).count());
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (entry.ownerId() != ::geteuid())
            continue;
        if (own.match(entry.fileName()).hasMatch() && entry.lastModified().toUTC() < oldest)
            QFile::remove(entry.filePath());
    }
}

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

// Whether a user other than this one (and root) may change what a folder
// holds: one of another user's, or writable by others or by a group that is
// not the user's own.
bool othersMayWrite(const struct stat &folder)
{
    const uid_t user = ::geteuid();
    return (folder.st_uid != user && folder.st_uid != 0) || (folder.st_mode & S_IWOTH)
        || ((folder.st_mode & S_IWGRP) && folder.st_gid != ::getegid());
}

// The file a path leads to through symbolic links as a save follows them:
// only links of this user or root, in folders no other user may write, so
// that nobody else can point this user's save (root's under sudo -E) at a
// file of their choosing. Empty when a link is not to be followed or the
// chain does not end.
QByteArray trustedTarget(const QByteArray &path)
{
    QByteArray at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(at.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return at;
        const qsizetype slash = at.lastIndexOf('/');
        const QByteArray folder = slash > 0 ? at.first(slash) : QByteArray(slash == 0 ? "/" : ".");
        struct stat holder {};
        if ((link.st_uid != ::geteuid() && link.st_uid != 0) || ::stat(folder.constData(), &holder) != 0
            || othersMayWrite(holder))
            return {};
        QByteArray target(qsizetype(link.st_size) + 1, '\0');
        const ssize_t size = ::readlink(at.constData(), target.data(), size_t(target.size()));
        if (size <= 0 || size >= target.size())
            return {};
        target.truncate(size);
        at = target.startsWith('/') ? target : folder + '/' + target;
    }
    return {};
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
        QDeadlineTimer deadline(lockWait());
        for (;;) {
            TFd fd(::openat(m_folder, m_name.constData(),
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
            if (!fd.isOpen() && errno == EACCES)
                fd.reset(::openat(m_folder, m_name.constData(), ReadFlags | O_NOFOLLOW));
            struct stat held {};
            if (!fd.isOpen() && errno == EACCES) {
                // One of ours at mode 000: no holder of ours could have opened
                // it either. Another user's may be held: it is waited for.
                if (::fstatat(m_folder, m_name.constData(), &held, AT_SYMLINK_NOFOLLOW) == 0
                    && held.st_uid == ::geteuid()) {
                    if (::unlinkat(m_folder, m_name.constData(), 0) != 0 || deadline.hasExpired())
                        return false;
                    continue;
                }
                if (!wait(deadline))
                    return false;
                continue;
            }
            if (!fd.isOpen() || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode))
                return false; // a folder, FIFO, link or device at the name
            reachSettingsStep(TSettingsStep::LockOpened);
            if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
                struct stat named {};
                if (::fstatat(m_folder, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
                    && sameFile(held, named)) {
                    m_fd.reset(fd.release());
                    return true;
                }
                continue; // its holder removed it meanwhile
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || !wait(deadline))
                return false;
        }
    }

private:
    static bool wait(const QDeadlineTimer &deadline)
    {
        if (deadline.hasExpired())
            return false;
        reachSettingsStep(TSettingsStep::LockBusy);
        QThread::msleep(static_cast<unsigned long>(LockPoll.count()));
        return true;
    }

    int m_folder;
    QByteArray m_name;
    TFd m_fd;
};

// A folder opened once: every step of a save names its entries through it.
struct TFolder
{
    explicit TFolder(QByteArray folderPath)
        : path(std::move(folderPath)), fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        opened = fd.isOpen() && ::fstat(fd.get(), &st) == 0;
    }
    // Whether entries may be renamed and removed in it: not so in an
    // append-only or immutable folder, where every save would fail and leave
    // its copy behind.
    [[nodiscard]] bool takesRenames() const
    {
        int flags = 0;
        return ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) != 0 || (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) == 0;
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
// check comes right before a plain rename.
bool commitCopy(int dir, const char *copy, const char *name, const std::optional<struct stat> &read)
{
    const auto unsupported = [] { return errno == EINVAL || errno == ENOSYS; };
    if (!read) {
        if (::renameat2(dir, copy, dir, name, RENAME_NOREPLACE) == 0)
            return true;
        struct stat st {};
        if (!unsupported() || ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            return false;
        return ::renameat(dir, copy, dir, name) == 0;
    }
    const auto isTheFileRead = [&](const char *at) {
        struct stat st {};
        return ::fstatat(dir, at, &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, *read)
            && st.st_size == read->st_size && st.st_mtim.tv_sec == read->st_mtim.tv_sec
            && st.st_mtim.tv_nsec == read->st_mtim.tv_nsec;
    };
    if (::renameat2(dir, copy, dir, name, RENAME_EXCHANGE) == 0) {
        if (isTheFileRead(copy)) {
            ::unlinkat(dir, copy, 0);
            return true;
        }
        // Back again; what then stands at the copy's name is removed only
        // when it is the copy.
        ::renameat2(dir, copy, dir, name, RENAME_EXCHANGE);
        return false;
    }
    if (!unsupported())
        return false;
    return isTheFileRead(name) && ::renameat(dir, copy, dir, name) == 0;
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
    struct stat ours {};
    if (!copy.isOpen() || ::fstat(copy.get(), &ours) != 0)
        return false;
    // Whatever another program has put at the copy's name meanwhile stays.
    auto removeCopy = qScopeGuard([&] {
        struct stat st {};
        if (::fstatat(dir, copyName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, ours))
            ::unlinkat(dir, copyName.constData(), 0);
    });
    bool written = writeAll(copy.get(), *updated);
    if (written && read) {
        // The owner where the system allows (first: a change of owner clears
        // set-id bits), else at least the group, the attributes, then the
        // permission bits. A copy that stays this user's keeps the read and
        // write access the user had to the file, or the next save would fail.
        mode_t mode = read->st_mode & 07777;
        if (::fchown(copy.get(), read->st_uid, read->st_gid) != 0) {
            if (::fchown(copy.get(), uid_t(-1), read->st_gid) != 0) {
                // Not in the file's group: the copy keeps the user's.
            }
            if (read->st_uid != ::geteuid())
                mode |= S_IRUSR | S_IWUSR;
        }
        written = carryAttributes(old.get(), copy.get()) && ::fchmod(copy.get(), mode) == 0;
    }
    written = written && ::fsync(copy.get()) == 0;
    copy.reset();
    if (!written)
        return false;
    reachSettingsStep(TSettingsStep::CopyWritten);
    if (!foldersStand() || !commitCopy(dir, copyName.constData(), name.constData(), read))
        return false;
    removeCopy.dismiss();
    // The rename itself reaches the disk, or the save fails; a file system
    // that cannot sync a folder says so with EINVAL.
    return ::fsync(dir) == 0 || errno == EINVAL;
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

void setSettingsLockWait(std::chrono::milliseconds wait)
{
    lockWait() = wait;
}

QString saveCopyPattern()
{
    return QStringLiteral(".saving-");
}

TSettingsFileRead readSettingsFile(const QString &path)
{
    using TState = TSettingsFileRead::TState;
    const QByteArray target = trustedTarget(QFile::encodeName(path));
    if (target.isEmpty())
        return {TState::Unreadable, {}};
    const TFd fd(::open(target.constData(), ReadFlags | O_NOFOLLOW));
    if (!fd.isOpen())
        return {errno == ENOENT ? TState::Missing : TState::Unreadable, {}};
    struct stat st {};
    return readOpened(fd.get(), st);
}

bool saveSettingsFile(const QString &path, const TSettingsEdit &edit)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !QDir().mkpath(info.absolutePath()))
        return false;
    // The lock stands beside the file the path leads to, so saves through a
    // link and saves to the file itself wait for each other.
    const QByteArray named = QFile::encodeName(path);
    const QByteArray target = trustedTarget(named);
    if (target.isEmpty())
        return false;
    const bool throughLink = target != named;
    // Split as the bytes stand: a link's ".." is the kernel's to resolve.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name = target.sliced(slash + 1);
    const TFolder folder(slash > 0 ? target.first(slash) : QByteArray(slash == 0 ? "/" : "."));
    std::optional<TFolder> linkFolder;
    if (throughLink)
        linkFolder.emplace(QFile::encodeName(info.absolutePath()));
    if (!folder.opened || (linkFolder && !linkFolder->opened) || !folder.takesRenames())
        return false;
    // A link leading nowhere is left as it is.
    struct stat st {};
    if (throughLink && ::fstatat(folder.fd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    TFileLock lock(folder.fd.get(), name + ".lock");
    if (!lock.acquire())
        return false;
    reachSettingsStep(TSettingsStep::Locked);
    // Locked beside the file the path still leads to, or the save stops here.
    if (!folder.isStillAtPath() || (linkFolder && !linkFolder->isStillAtPath()) || trustedTarget(named) != target)
        return false;
    return saveInFolder(folder, name, linkFolder ? &*linkFolder : nullptr, edit);
}
