// SPDX-License-Identifier: MIT
//
// The settings file on disk: read once, without blocking and without reading
// without end, handed to Qt as the bytes read, and replaced in one step
// through a single copy beside it that no other process can hold, inside a
// folder opened once. Only regular files are read or written: a FIFO, a
// device or a folder at the path is never opened.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// The moments of a read or a save at which another process could change
// what stands on disk. A test sets a hook to act there, as such a process
// would, at exactly that moment; the program sets none.
enum class TSettingsStep {
    Checked,        // a read has taken the file's bytes and checked them
    Locked,         // a save holds the lock
    CopyWritten,    // a save's copy is written, before it takes the file's place
    WrittenInPlace, // a hard-linked file has its new bytes
    LockBusy,       // another holds the lock, and the save waits
};
using TSettingsStepHook = std::function<void(TSettingsStep)>;
// Replaces the hook; an empty one (the default) does nothing.
void setSettingsStepHook(TSettingsStepHook hook);
// Runs the hook for step, if there is one.
void reachSettingsStep(TSettingsStep step);

struct TSettingsFileRead
{
    enum class TState { Missing, Read, Unreadable };
    TState state = TState::Missing;
    QByteArray bytes;
};

// The bytes at path when it is a regular file (through any symbolic links)
// of at most MaxSettingsFileSize bytes. Missing when nothing is there,
// a link leading nowhere included; Unreadable for anything else.
[[nodiscard]] TSettingsFileRead readSettingsFile(const QString &path);

// Where a save of path writes: path itself, or the file a symbolic link at
// path leads to, so the link stays. Empty for a link that leads nowhere or
// round in a loop: such a save changes nothing.
[[nodiscard]] QString settingsSaveTarget(const QString &path);

// Replaces the regular file target (or creates it) with bytes. The new
// content goes into a copy beside target under a name created exclusively
// with a random part, then takes target's place in one rename, with target's
// permission bits and, as far as the system lets, its owner. A target with
// further hard links is rewritten in place instead, once the copy has shown
// there is room, so every link sees the new content: then inPlace is written,
// the same content at least as long as current, in one write and without
// shortening the file, so that it holds current or inPlace whenever the save
// stops; should that write fail, current goes back in. Just before the copy
// or the write takes effect, stillThere must confirm that the folder is the
// one the save began in. A target that is not writable is left alone. False
// when nothing changed.
[[nodiscard]] bool replaceSettingsFile(const QString &target, const QByteArray &bytes,
                                       const QByteArray &inPlace, const QByteArray &current,
                                       const std::function<bool()> &stillThere);

// How long a crashed save's copy is left alone before a later save removes it.
inline constexpr std::chrono::hours StaleCopyAge{1};

// Removes copies that crashed saves of this program left beside file: regular
// files of this user, named after file as its saves name them (".saving-" and
// eight random letters or digits), older than StaleCopyAge. Nothing else is
// touched: earlier builds' ".new-<number>-<number>" cannot be told apart from
// a name a user gives a file, and stays.
void removeStaleSaveCopies(const QString &file);

// The name part a save's copy of file gets after file's own name.
[[nodiscard]] QString saveCopyPattern();

// A folder opened once, for a save: on Linux entryPath() names its entries
// through the open folder itself (/proc/self/fd), so every read, copy, rename
// and removal happens in this folder whatever takes its name meanwhile, and
// isStillAtPath() tells whether its name still leads to it. Elsewhere, or
// without /proc, entries are named by the folder's path.
class TSettingsFolder
{
public:
    explicit TSettingsFolder(const QString &path);
    ~TSettingsFolder();
    TSettingsFolder(const TSettingsFolder &) = delete;
    TSettingsFolder &operator=(const TSettingsFolder &) = delete;

    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] bool isStillAtPath() const;
    [[nodiscard]] QString entryPath(const QString &name) const;

private:
    QString m_path;
    QString m_entries;
    int m_fd = -1;
    bool m_open = false;
};

// Checked bytes handed to Qt by name, where nothing else can change them: a
// sealed memory file on Linux, else a temporary file of this user. Each copy
// carries a time of its own, so Qt's cache of parsed files, which goes by
// name, size and time, never answers for another. path() is empty when no
// copy could be made.
class TCheckedCopy
{
public:
    explicit TCheckedCopy(const QByteArray &bytes);
    ~TCheckedCopy();
    TCheckedCopy(const TCheckedCopy &) = delete;
    TCheckedCopy &operator=(const TCheckedCopy &) = delete;

    [[nodiscard]] const QString &path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    std::unique_ptr<class QTemporaryFile> m_file;
};

// The lock beside the settings file that QSettings itself takes, held for one
// save. A lock whose holder has ended, or whose owner cannot be read, is
// cleared at once with QLockFile::removeStaleLockFile(), which never removes
// one a live QLockFile holds; a live holder is waited for up to
// SettingsLockWait; a lock path that is no regular file fails at once.
class TSettingsLock
{
public:
    // The longest a lock may be held before QLockFile takes it as stale, and
    // the longest a save waits for another instance's.
    static constexpr std::chrono::seconds StaleLockTime{10};
    static constexpr std::chrono::seconds SettingsLockWait{20};

    explicit TSettingsLock(const QString &settingsPath);
    [[nodiscard]] bool acquire();

private:
    [[nodiscard]] bool holderIsGone() const;

    QString m_path;
    QLockFile m_lock;
};
