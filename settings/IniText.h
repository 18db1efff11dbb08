// SPDX-License-Identifier: MIT
//
// A settings file's bytes as Qt's INI reader splits them, worked out without
// letting Qt decode a single value: whether every value is safe for Qt to
// decode, and the text with some values set and every other byte kept.
//
// Qt decodes a value written as @Variant(...) or @DateTime(...) from its own
// binary stream format, recursively and with counts taken on trust: a value
// nested forty thousand levels deep overflows the stack, and a list that
// claims four thousand million entries asks for a hundred gigabytes. Qt
// decodes a whole section at once, so Qt is only ever given the text with
// every such value taken out (iniTextForQt); the rest of the file reads as
// Qt reads it, and a save edits the text itself.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <utility>
#include <vector>

// The largest settings file this program reads or writes: the seventeen
// values take some 200 bytes, so this leaves a wide margin for values that
// other tools keep in the same file, and bounds what a read may cost.
inline constexpr qsizetype MaxSettingsFileSize = 1024 * 1024;

// The deepest a stored Qt stream may nest lists, maps and variants in variants.
inline constexpr int MaxStoredNesting = 64;

// Whether Qt can parse and decode every value of this INI text without
// danger. Values in Qt's stream form are checked for what Qt would do with
// them; they may hold numbers, text, byte arrays, lists, maps, dates and
// times, points, sizes, rectangles and lines, nested up to MaxStoredNesting
// levels, each count no larger than its data can hold. Any other stream
// content makes the text unsafe, as does a stream value with bytes outside
// ASCII, which Qt never writes.
[[nodiscard]] bool iniTextIsSafe(QByteArrayView text);

// The text as Qt may be given it: every value that iniTextIsSafe would refuse
// is emptied (its key stays, so an older copy of it elsewhere cannot show
// through), every other byte is kept.
[[nodiscard]] QByteArray iniTextForQt(QByteArrayView text);

// The same for one stored text as Qt decodes it, such as a registry string.
[[nodiscard]] bool storedTextIsSafe(const QString &text);

// The INI text with each named value of section set to its text: every line
// Qt would read as one of those values is taken out, and the values follow
// the line of the section's first plain header, or open the file in a
// section of their own. Everything else, comments and lines Qt cannot parse
// included, stays byte for byte; only blanks between a byte-order mark and
// the first key, which Qt reads as part of that key, are written as escapes
// once the values stand before them. keyCase is how Qt compares keys on this
// platform; eol ends the lines written. A result shorter than minimumSize is
// filled up with blanks at the end of the last value written, which Qt does
// not read, so that a file rewritten in place keeps its length.
[[nodiscard]] QByteArray iniTextWithValues(QByteArrayView text, const QString &section,
                                           const std::vector<std::pair<QString, QString>> &values,
                                           Qt::CaseSensitivity keyCase, QByteArrayView eol,
                                           qsizetype minimumSize = 0);
