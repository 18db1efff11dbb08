// SPDX-License-Identifier: MIT
//
// Test support without widgets: every suite's private settings folder and
// the settings-file fixtures. Guiless suites link this alone.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

// Points the program's settings, and every QSettings of this process, at a
// fresh temporary place, so no test reads or writes the user's own settings:
// on Linux a folder (XDG_CONFIG_HOME), on Windows a registry key of its own
// that stands for HKEY_CURRENT_USER while this lives. Call before anything
// opens one.
class TTemporarySettings
{
public:
    TTemporarySettings();
    ~TTemporarySettings();
    TTemporarySettings(const TTemporarySettings &) = delete;
    TTemporarySettings &operator=(const TTemporarySettings &) = delete;
    // The file the program's settings land in (Linux).
    [[nodiscard]] QString filePath() const;
    // Replaces the settings with raw INI text (removes them for an empty
    // string). On Windows each section becomes the key of that name and each
    // value a string value, or binary data for a value in one of Qt's forms
    // (@Variant(...), ...), which the store reads as the type error.
    void writeRaw(const QByteArray &text) const;
    // The settings as INI text: the file's bytes, or on Windows the text
    // written last while the key still holds what it made, else the key's
    // values, Dialog and Prop1 to Prop16 first.
    [[nodiscard]] QByteArray readRaw() const;
    void clear() const;
    [[nodiscard]] QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
#ifdef Q_OS_WIN
    QString m_key;            // below the user's own HKEY_CURRENT_USER
    void *m_root = nullptr;   // that key, open
    mutable QByteArray m_written;
    mutable QByteArray m_writtenState;
#endif
};

#ifndef Q_OS_WIN
// Points this process's settings at the place a TTemporarySettings whose
// folder is folder points them at: what a child process of a suite calls
// with the folder its parent passed it.
void useSettingsIn(const QString &folder);
#endif

// A settings file whose ElementInfo section holds these lines, in order
// ("Dialog=1", "Prop1=16"), followed by rest (further sections) as it stands.
[[nodiscard]] QByteArray elementInfoFile(std::initializer_list<QByteArray> lines,
                                         const QByteArray &rest = {});

// A stored value as Qt writes an int set as a number, not as text:
// "@Variant(\0\0\0\x2\0\0\0\x5)" for 5 (0 to 15).
[[nodiscard]] QByteArray variantNumber(int value);

// The bytes of a fixture file in tests/data, and of a settings file in
// tests/data/settings (the files too long, too binary or too many-sectioned
// to read well inline).
[[nodiscard]] QByteArray testDataFile(const QString &name);
[[nodiscard]] QByteArray settingsFile(const char *name);

// Every value that text holds as Qt's own INI reader parses it, from a copy
// in scratchFolder under a name of its own, so that no file Qt has cached in
// this process answers instead.
[[nodiscard]] QMap<QString, QVariant> qtParsedValues(const QByteArray &text, const QString &scratchFolder);

// Sets the modification time of a file, a folder or a symbolic link itself
// (not what it points to) to when, or to age before now; the access time
// with it where the system keeps one. Stops the run where it cannot.
void setFileTime(const QString &path, const QDateTime &when);
void setFileAge(const QString &path, std::chrono::seconds age);

// The property numbers of the catalogue order, row by row (1 to 16).
[[nodiscard]] QList<int> catalogueList();
// The catalogue order with some rows replaced: {row, property} pairs, rows 1 to 16.
[[nodiscard]] QList<int> orderWith(std::initializer_list<std::pair<int, int>> rows);

// The memory figures as the operating system gives them, read without the
// program's own query so that they can check it: on Linux the total from
// sysinfo(2) and the load from MemTotal and MemAvailable in /proc/meminfo, on
// Windows both from GlobalMemoryStatusEx. The load is a real percentage.
struct TSystemMemory
{
    std::uint64_t totalBytes = 0;
    double loadPercent = -1; // below 0: not known here
};
[[nodiscard]] TSystemMemory systemMemory();

// Whether a load read between two readings lies between them, give or take
// what memory in use can move by while the reads happen.
[[nodiscard]] bool loadBetween(int percent, const TSystemMemory &before, const TSystemMemory &after);

// Makes a file or folder unwritable even for root (tests run as root in CI):
// chmod for an ordinary user, the immutable attribute for root. Returns false
// when neither is possible here; the caller then skips.
[[nodiscard]] bool makeUnwritable(const QString &path);
void makeWritable(const QString &path);

class TSettingsStore;
// One value stored alone, as the program never stores one.
void writeInteger(TSettingsStore &store, const QString &section, const QString &name, int value);

// The base of suites whose every test starts from an empty settings folder of
// its own: Qt Test runs these init() and cleanup() around each test function.
class TSettingsTestCase : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<TTemporarySettings> m_settings;

private slots:
    void init() { m_settings = std::make_unique<TTemporarySettings>(); }
    void cleanup() { m_settings.reset(); }
};
