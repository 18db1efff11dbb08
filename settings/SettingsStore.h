// SPDX-License-Identifier: MIT
#pragma once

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

inline constexpr auto SettingsOrganization = "Velmora";
inline constexpr auto SettingsApplication = "OrvantisTable";

// The per-user store of the display settings (their names and defaults are in
// DisplaySettings.h): on Windows the registry key
// HKCU\Software\Velmora\OrvantisTable (SettingsStore_win.cpp), elsewhere
// ~/.config/Velmora/OrvantisTable.conf (SettingsStore_linux.cpp). Values are
// decimal text; anything stored as another type is an error. Constructing
// opens the store, destruction (or release()) releases it.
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
    // What the platform's store holds while it is open.
    struct TOpened;

    void open();
    // The whole-number reading rule: plain decimal digits with an optional
    // sign, surrounding blanks ignored.
    [[nodiscard]] static int storedInteger(const QString &text, int def);
    [[noreturn]] static void failToSet(const QString &name);
    [[noreturn]] static void failType(const QString &name);

    std::unique_ptr<TOpened> m_opened;
};
