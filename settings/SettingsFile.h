// SPDX-License-Identifier: MIT
//
// Linux only. The settings file on disk: read once, without blocking and without reading
// without end, and replaced whole by a save: a complete copy beside it takes
// its place in one rename, under a lock that dies with its holder. Only
// regular files are read or written: a FIFO, a device or a folder at the path
// is never opened for writing, and never waited on.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The moments of a read or a save at which another process could change
// what stands on disk. A test sets a hook to act there, as such a process
// would, at exactly that moment; the program sets none.
enum class TSettingsStep {
    Checked,     // a read has taken the file's bytes and checked them
    Locked,      // a save holds the lock
    CopyWritten, // a save's copy is written, before it takes the file's place
    LockOpened,  // a save has opened the lock file, before it locks it
    LockBusy,    // another holds the lock, and the save waits
    Unlocking,   // a save is about to let the lock go
};
using TSettingsStepHook = std::function<void(TSettingsStep)>;
// Replaces the hook; an empty one (the default) does nothing.
void setSettingsStepHook(TSettingsStepHook hook);
// Runs the hook for step, if there is one.
void reachSettingsStep(TSettingsStep step);

// The file the store keeps its values in: Velmora/OrvantisTable.conf in
// XDG_CONFIG_HOME, else in .config of the home folder (HOME, else the
// password database's), each only when it is an absolute path in UTF-8.
// Empty when there is none: every value then reads as missing and a save fails.
[[nodiscard]] QString settingsFilePath();

struct TSettingsFileRead
{
    enum class TState { Missing, Read, Unreadable };
    TState state = TState::Missing;
    QByteArray bytes;
};

// The bytes at path when it is a regular file of at most MaxSettingsFileSize
// bytes, through symbolic links only where a save would follow them. Missing
// when nothing is there, a link leading nowhere included; Unreadable for
// anything else.
[[nodiscard]] TSettingsFileRead readSettingsFile(const QString &path);

// How long a save waits for another one's lock before it fails.
inline constexpr std::chrono::seconds SettingsLockWait{20};
// Replaces that wait, for tests that would otherwise wait it out; the
// program never calls it.
void setSettingsLockWait(std::chrono::milliseconds wait);
// How long a crashed save's copy is left alone before a later save removes it.
inline constexpr std::chrono::hours StaleCopyAge{1};
// The name part a save's copy of a file gets after the file's own name,
// followed by eight random letters or digits.
[[nodiscard]] QString saveCopyPattern();

// The new content of a file from its current one (empty when it does not
// exist), or nothing to leave the file as it is.
using TSettingsEdit = std::function<std::optional<QByteArray>(const QByteArray &current)>;

// Replaces the settings file at path (or creates it, and its folder) with
// what edit makes of it, under the lock beside the file. Through a symbolic
// link, or a chain of them, the file at the end is replaced and every link
// stays; a link is followed only when it is the user's or root's, in a folder
// no other user may write. The new content goes into a copy created
// exclusively beside the file, with the file's owner (as far as the system
// lets: else its group, and the user keeps read and write access), permission
// bits, access list and extended attributes, is synced, and takes the file's
// place in one rename, so the file holds the old content or the new whatever
// stops the save; further hard links of the file keep the old content. Just
// before the rename, what stands at the path must still be the file read and
// the folder still the one at its name. A file without write permission (for
// root too) or that is no regular file is left alone, as is a file more than
// MaxSettingsFileSize bytes or a result that would be, and an append-only or
// immutable folder. Copies crashed saves left and older than StaleCopyAge are
// removed. False when nothing changed, or when the rename may not have
// reached the disk.
[[nodiscard]] bool saveSettingsFile(const QString &path, const TSettingsEdit &edit);
