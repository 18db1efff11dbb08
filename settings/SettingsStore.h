// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// A failure of the settings store: a stored value of the wrong type or a
// write that did not reach the disk. The message is the user-facing text,
// already in the interface language.
class ESettingsError : public std::runtime_error
{
public:
    explicit ESettingsError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    [[nodiscard]] const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

class TIniText;

inline constexpr auto SettingsOrganization = "Velmora";
inline constexpr auto SettingsApplication = "OrvantisTable";

// The per-user store of the display settings (their names and defaults are in
// DisplaySettings.h): on Windows the registry key
// HKCU\Software\Velmora\OrvantisTable, elsewhere ~/.config/Velmora/OrvantisTable.conf.
// Values are decimal text; anything stored as another type is an error.
// Constructing opens the store, destruction (or release()) releases it.
//
// The file is read once, by the store's own INI reader (IniText.h); Qt never
// parses it. A settings file that is not a regular file, is larger than
// MaxSettingsFileSize or is not UTF-8 text where the section's lines are, is
// not read at all: every value reads as missing, and a save fails and leaves
// it as it is.
class TSettingsStore
{
public:
    TSettingsStore();
    ~TSettingsStore();
    TSettingsStore(const TSettingsStore &) = delete;
    TSettingsStore &operator=(const TSettingsStore &) = delete;

    // The stored whole number, or def when the value is missing, empty or not a
    // whole number (a comma list and @Invalid() are not one). Throws
    // ESettingsError("Invalid data type for '<name>'") for a value that is
    // not text: in the file, one in Qt's form for another type (@Variant(...),
    // @ByteArray(...) and the like) or a list holding one.
    [[nodiscard]] int readInteger(const QString &section, const QString &name, int def);

    // Stores the decimal text of each value and writes them through to disk,
    // all or none: on failure the store keeps what it had before the call, in
    // memory and on disk, and ESettingsError("Failed to set data for '<name>'")
    // names the first value.
    void writeIntegers(const QString &section, const std::vector<std::pair<QString, int>> &values);

    void release();

private:
    void open();
#ifdef Q_OS_WIN
    void writeInPlace(const QString &section, const std::vector<std::pair<QString, int>> &values);
#endif
    void replaceFile(const QString &section, const std::vector<std::pair<QString, int>> &values);

    // The registry; the file is never handed to Qt.
    std::unique_ptr<QSettings> m_settings;
    // The settings file as read when the store opened, if it could be.
    std::unique_ptr<TIniText> m_file;
    // The settings file; empty for the registry.
    QString m_path;
};

// The file the store keeps its values in, where QSettings::setPath() or the
// environment put the user's settings; empty for the Windows registry.
[[nodiscard]] QString settingsFilePath();
