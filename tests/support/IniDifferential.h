// SPDX-License-Identifier: MIT
//
// The settings reader against Qt's own INI reader on the same bytes, for the
// tests and the fuzzer only: the program never hands its file to Qt.
#pragma once

#include <QByteArray>
#include <QString>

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
