// SPDX-License-Identifier: MIT
//
// A settings file's text as Qt's INI reader splits it into lines, sections,
// keys and values, read and edited here without Qt: no value is ever decoded.
// Qt keeps values of other types in forms such as @Variant(...) or
// @ByteArray(...); such a value is no text, and the store answers it with its
// type error instead of handing it to a decoder.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The largest settings file this program reads or writes: the seventeen
// values take some 200 bytes, so this leaves a wide margin for values that
// other tools keep in the same file, and bounds what a read may cost.
inline constexpr qsizetype MaxSettingsFileSize = 1024 * 1024;

// A value as Qt 6.4 would read it, told apart without decoding it.
struct TIniValue
{
    enum class TKind {
        Missing, // no such key
        Text,    // text: text
        List,    // a comma list of texts: items
        None,    // @Invalid(), which Qt reads as no value
        Stored,  // a value of another type in Qt's form, or a list holding one
    };
    TKind kind = TKind::Missing;
    QString text;      // the text, or the stored form
    QStringList items; // a list's texts, or a stored list's
};

// One key line: its key as Qt names it and its value's bytes [start, end).
struct TIniEntry
{
    QString key;
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype lineStart = 0; // the whole line, its line end included
    qsizetype lineEnd = 0;
    bool utf8 = true; // the line is valid UTF-8
};

class TIniText
{
public:
    // keyCase is how Qt compares keys and sections on this platform.
    TIniText(QByteArrayView text, Qt::CaseSensitivity keyCase);

    // Whether the text starts with a UTF-16 or UTF-32 byte-order mark.
    [[nodiscard]] bool hasOtherByteOrderMark() const;
    // No such mark, and every line of a key in section valid UTF-8: only then
    // is the section read, and only then edited.
    [[nodiscard]] bool isUtf8Where(const QString &section) const;

    // The value Qt would find under key ("Section/Name").
    [[nodiscard]] TIniValue value(const QString &key) const;

    // The text with each named value of section set to its text: every line
    // Qt would read as one of those values is taken out, and the values follow
    // the line of the section's first plain header, or open the file in a
    // section of their own. Everything else stays byte for byte, except blanks
    // between a byte-order mark and the first key, which Qt reads as part of
    // that key and which are written as escapes once the values stand before
    // them. The lines written end as the file's first line does.
    [[nodiscard]] QByteArray withValues(const QString &section,
                                        const std::vector<std::pair<QString, QString>> &values) const;

    // How a value's bytes read: the texts Qt unescapes them to, classed.
    [[nodiscard]] static TIniValue readValue(QByteArrayView raw);

private:
    // The check against Qt's reader looks at every line read.
    friend class TIniTextProbe;

    [[nodiscard]] QString folded(const QString &key) const;

    QByteArray m_text;
    qsizetype m_mark = 0; // the UTF-8 byte-order mark's length
    Qt::CaseSensitivity m_keyCase;
    std::vector<TIniEntry> m_entries;
    QHash<QString, qsizetype> m_winner; // folded key -> entry Qt takes
    // Where the values go: after the first plain header of a section, by
    // folded section name; the first line's start and whether it is a header.
    QHash<QString, qsizetype> m_headerEnd;
    bool m_sawLine = false;
    bool m_startsWithHeader = false;
    qsizetype m_markedBlanks = 0;
    bool m_markedMark = false; // a second mark starts the first key
};
