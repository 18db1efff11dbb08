// SPDX-License-Identifier: MIT
//
// The settings reader against Qt's own INI reader on the same bytes, for the
// tests and the fuzzer only: the program never hands its file to Qt.
#pragma once

#include "settings/IniText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// What the store's reader found in a text, beyond what the program asks.
class TIniTextProbe
{
public:
    // Every key line, in file order.
    [[nodiscard]] static const std::vector<TIniEntry> &entries(const TIniText &text) { return text.m_entries; }
    // Every key, as the line Qt would take for it names it.
    [[nodiscard]] static QStringList keys(const TIniText &text);
};

// Whether the store finds its settings file unfit to read for section: no
// regular file, too large, or not UTF-8 text there (every value then reads
// as missing and a save fails).
[[nodiscard]] bool settingsFileIsUnreadable(const QString &section);

// Empty when the store's reader finds every key Qt finds in bytes, with the
// value Qt reads, else what differs. Qt's stream decoder is never given a
// stream: values the reader takes for @Variant(...) or @DateTime(...) are
// emptied on both sides first (both sides answer them without reading them).
// A text Qt reads from one of its forms (@String(...), or an unknown
// @Name(...)) is a stored value to the reader: the one difference allowed.
// scratchFolder is where Qt's copies go. Keys compared case-sensitively, as
// on Linux.
[[nodiscard]] QString differenceFromQt(const QByteArray &bytes, const QString &scratchFolder);

// A random settings file made of the pieces Qt's grammar turns on: headers,
// keys of ours in every spelling, values quoted, escaped, continued, listed
// and in Qt's forms, every line end, a byte-order mark.
[[nodiscard]] QByteArray randomIniFile(quint32 seed);
