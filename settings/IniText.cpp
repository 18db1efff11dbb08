// SPDX-License-Identifier: MIT
#include "settings/IniText.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

constexpr char Utf8Mark[] = "\xef\xbb\xbf";

// The bytes Qt's INI reader skips before a line: no line starts with one.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the line that pos stands on ends, before its line end.
qsizetype lineEndFrom(QByteArrayView text, qsizetype pos)
{
    while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r')
        ++pos;
    return pos;
}

// One logical line, [start, end) in the text after any byte-order mark.
// Quotes and backslashes carry it over line ends, a ';' ends it and starts a
// comment; equals is the first '=' outside quotes, or -1.
struct TIniLine
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

// The next line from pos on, exactly where Qt's reader finds it: comment
// lines are skipped, and false means the text is used up.
bool nextLine(QByteArrayView data, qsizetype &pos, TIniLine &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && isBlank(data[start]))
        ++start;
    qsizetype i = start;
    bool ended = false;
    while (i < size && !ended) {
        const char c = data[i++];
        switch (c) {
        case '=':
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
            break;
        case '\\':
            // The next byte goes with it; a CR LF or LF CR pair counts as one.
            if (i < size) {
                const char escaped = data[i++];
                if (i < size
                    && ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case '\n':
        case '\r':
        case ';':
            if (c == ';' && i == start + 1) {
                // A comment line, skipped with the blanks after it.
                i = lineEndFrom(data, i);
                while (i < size && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
            break;
        default:
            break;
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    return line.end > line.start;
}

// The white space QByteArrayView::trimmed() takes away, whatever the locale.
bool isTrimmedSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Qt's reading of a key or section name: UTF-8, '\' for '/', %XX and %UXXXX
// for one character each.
QString unescapedName(QByteArrayView name)
{
    const QString decoded = QString::fromUtf8(name);
    QString result;
    result.reserve(decoded.size());
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            continue;
        }
        if (c == u'%' && i + 1 < decoded.size()) {
            const qsizetype digits = decoded[i + 1] == u'U' ? 4 : 2;
            const qsizetype first = i + (digits == 4 ? 2 : 1);
            bool ok = false;
            const ushort code = first + digits <= decoded.size()
                ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
                : ushort(0);
            if (ok) {
                result += QChar(code);
                i = first + digits - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// The prefix a header line gives the keys below it: "" for [General].
QString sectionPrefix(QByteArrayView header)
{
    qsizetype close = header.indexOf(']');
    if (close < 0)
        close = header.size();
    const QByteArrayView name = header.first(close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return unescapedName(name) + u'/';
}

// The one-letter escapes of C: \a \b \f \n \r \t \v \" \? \' \\.
std::optional<char> simpleEscape(char c)
{
    static const char escapes[] = "a\ab\bf\fn\nr\rt\tv\v\"\"?\?''\\\\";
    for (std::size_t i = 0; i + 1 < sizeof escapes; i += 2) {
        if (escapes[i] == c)
            return escapes[i + 1];
    }
    return std::nullopt;
}

// The value of c as a digit of base 8 or 16, or -1.
int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The texts Qt reads a value as: one, or the items of a list (isList). Bytes
// outside ASCII are UTF-8, one decoder carrying a sequence across escapes,
// as Qt's reader does.
QStringList valueTexts(QByteArrayView raw, bool &isList)
{
    QStringList items;
    QString current;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    isList = false;
    bool inQuotes = false;
    bool quoted = false;
    // Trailing blanks are trimmed back to here, never into an escape.
    qsizetype keepUpTo = 0;
    const qsizetype size = raw.size();
    qsizetype i = 0;

    const auto skipBlanks = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        keepUpTo = current.size();
    };
    const auto trimBlanks = [&] {
        while (current.size() > keepUpTo && (current.back() == u' ' || current.back() == u'\t'))
            current.chop(1);
    };
    // A numeric escape: its digits as far as they go, kept to 16 bits.
    const auto numericEscape = [&](char16_t code, int base) {
        while (i < size) {
            const int digit = digitValue(raw[i], base);
            if (digit < 0)
                break;
            code = char16_t(code * base + digit);
            ++i;
        }
        current += QChar(code);
    };

    skipBlanks();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            // A backslash that ends the value ends it as it stands.
            if (++i < size) {
                const char escaped = raw[i++];
                if (const std::optional<char> plain = simpleEscape(escaped)) {
                    current += QLatin1Char(*plain);
                } else if (escaped == 'x') {
                    if (i < size && digitValue(raw[i], 16) >= 0)
                        numericEscape(0, 16);
                } else if (digitValue(escaped, 8) >= 0) {
                    numericEscape(char16_t(escaped - '0'), 8);
                } else if (escaped == '\n' || escaped == '\r') {
                    if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != escaped)
                        ++i;
                }
                // Any other escaped character is dropped with its backslash.
            }
            keepUpTo = current.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!quoted)
                trimBlanks();
            isList = true;
            items.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
            continue;
        }
        qsizetype j = i + 1;
        while (j < size && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
            ++j;
        current += fromUtf8(raw.sliced(i, j - i));
        i = j;
    }
    if (!quoted)
        trimBlanks();
    items.append(current);
    return items;
}

// A text in one of Qt's forms for values of other types: '@', a name, '('
// and a closing ')'. "@Invalid()" is Qt's form for no value at all.
bool isStoredForm(const QString &text)
{
    if (!text.startsWith(u'@') || !text.endsWith(u')'))
        return false;
    qsizetype i = 1;
    while (i < text.size() && ((text[i] >= u'A' && text[i] <= u'Z') || (text[i] >= u'a' && text[i] <= u'z')))
        ++i;
    return i > 1 && i < text.size() && text[i] == u'(';
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(decoder(bytes));
    return !decoder.hasError();
}

// The end of the line a line's text stands on, its line end included.
qsizetype pastLineEnd(QByteArrayView body, qsizetype to)
{
    if (body.sliced(to).startsWith("\r\n"))
        return to + 2;
    if (to < body.size() && (body[to] == '\n' || body[to] == '\r'))
        return to + 1;
    return to;
}

} // namespace

TIniValue TIniText::readValue(QByteArrayView raw)
{
    bool isList = false;
    QStringList texts = valueTexts(raw, isList);
    TIniValue value;
    if (!isList) {
        QString &text = texts.front();
        if (text == QLatin1StringView("@Invalid()")) {
            value.kind = TIniValue::TKind::None;
        } else if (isStoredForm(text)) {
            value.kind = TIniValue::TKind::Stored;
        } else {
            value.kind = TIniValue::TKind::Text;
            if (text.startsWith(QLatin1StringView("@@")))
                text.remove(0, 1);
        }
        value.text = text;
        return value;
    }
    // Qt makes a list with any item that starts with a single '@' a list of
    // values of other types.
    const bool stored = std::any_of(texts.cbegin(), texts.cend(), [](const QString &item) {
        return item.startsWith(u'@') && !item.startsWith(QLatin1StringView("@@"));
    });
    value.kind = stored ? TIniValue::TKind::Stored : TIniValue::TKind::List;
    if (!stored) {
        for (QString &item : texts) {
            if (item.startsWith(u'@'))
                item.remove(0, 1);
        }
    }
    value.items = texts;
    return value;
}

TIniText::TIniText(QByteArrayView text, Qt::CaseSensitivity keyCase)
    : m_text(text.toByteArray()), m_keyCase(keyCase)
{
    m_mark = m_text.startsWith(Utf8Mark) ? QByteArrayView(Utf8Mark).size() : 0;
    const QByteArrayView body = QByteArrayView(m_text).sliced(m_mark);
    QString prefix;
    QString foldedPrefix;
    // Per key, the folded section of the line Qt takes: of two lines with the
    // same key, Qt keeps the one in the section that sorts last, and in the
    // same section the later one.
    QHash<QString, QString> winnerSection;
    qsizetype pos = 0;
    TIniLine line;
    while (nextLine(body, pos, line)) {
        const QByteArrayView bytes = body.sliced(line.start, line.end - line.start);
        const bool first = !m_sawLine;
        if (first) {
            m_sawLine = true;
            m_startsWithHeader = bytes.startsWith('[');
        }
        if (bytes.startsWith('[')) {
            prefix = sectionPrefix(bytes);
            foldedPrefix = folded(prefix);
            // A header that names exactly its section, with nothing else on
            // its line: the values go after it, a comment on it included.
            if (!prefix.isEmpty() && !m_headerEnd.contains(foldedPrefix)
                && bytes.trimmed().compare('[' + prefix.chopped(1).toUtf8() + ']', keyCase) == 0)
                m_headerEnd.insert(foldedPrefix, lineEndFrom(body, line.end));
            continue;
        }
        if (line.equals < 0)
            continue;
        // Qt trims a key of white space, but the first one's begins at the
        // mark, which is none: white space after the mark stays in it.
        const bool afterMark = first && m_mark > 0
            && std::all_of(body.begin(), body.begin() + line.start, [](char c) { return c == ' ' || c == '\t'; });
        QByteArrayView name = afterMark ? body.first(line.equals) : bytes.first(line.equals - line.start);
        if (afterMark) {
            while (!name.isEmpty() && isTrimmedSpace(name.back()))
                name.chop(1);
            while (m_markedBlanks < name.size() && isTrimmedSpace(name[m_markedBlanks]))
                ++m_markedBlanks;
            if (m_markedBlanks == name.size())
                m_markedBlanks = 0;
            // Qt decodes that key from the mark on, and the decoding drops the
            // mark alone: a second one stays in the key.
            m_markedMark = m_markedBlanks == 0 && name.startsWith(Utf8Mark);
        } else {
            name = name.trimmed();
        }
        TIniEntry entry;
        entry.key = prefix + unescapedName(afterMark ? QByteArray(Utf8Mark) + name.toByteArray() : name.toByteArray());
        entry.start = m_mark + line.equals + 1;
        entry.end = m_mark + line.end;
        entry.lineStart = m_mark + line.start;
        entry.lineEnd = m_mark + pastLineEnd(body, line.end);
        entry.utf8 = isValidUtf8(bytes);
        const QString key = folded(entry.key);
        const auto won = winnerSection.constFind(key);
        if (won == winnerSection.cend() || !(foldedPrefix < *won)) {
            winnerSection.insert(key, foldedPrefix);
            m_winner.insert(key, qsizetype(m_entries.size()));
        }
        m_entries.push_back(std::move(entry));
    }
}

QString TIniText::folded(const QString &key) const
{
    // Qt compares keys without case by their lower-case forms.
    return m_keyCase == Qt::CaseSensitive ? key : key.toLower();
}

bool TIniText::hasOtherByteOrderMark() const
{
    return m_text.startsWith("\xff\xfe") || m_text.startsWith("\xfe\xff")
        || m_text.startsWith(QByteArrayView("\0\0\xfe\xff", 4));
}

bool TIniText::isUtf8Where(const QString &section) const
{
    if (hasOtherByteOrderMark())
        return false;
    const QString prefix = folded(section + u'/');
    return std::all_of(m_entries.cbegin(), m_entries.cend(),
                       [&](const TIniEntry &entry) { return entry.utf8 || !folded(entry.key).startsWith(prefix); });
}

TIniValue TIniText::value(const QString &key) const
{
    const auto won = m_winner.constFind(folded(key));
    if (won == m_winner.cend())
        return {};
    const TIniEntry &entry = m_entries[std::size_t(*won)];
    return readValue(QByteArrayView(m_text).sliced(entry.start, entry.end - entry.start));
}

QByteArray TIniText::withValues(const QString &section,
                                const std::vector<std::pair<QString, QString>> &values) const
{
    const QByteArrayView text(m_text);
    const QByteArrayView mark = text.first(m_mark);
    const QByteArrayView body = text.sliced(m_mark);
    // The lines written end as the file's first line does, or with LF.
    QByteArray eol = "\n";
    if (const qsizetype cr = body.indexOf('\r'); cr >= 0 && !body.first(cr).contains('\n'))
        eol = body.sliced(cr).startsWith("\r\n") ? "\r\n" : "\r";

    QStringList keys;
    QByteArray lines;
    for (const auto &[name, value] : values) {
        keys << folded(section + u'/' + name);
        if (!lines.isEmpty())
            lines += eol;
        lines += name.toUtf8() + '=' + value.toUtf8();
    }
    // Body ranges that go: each a line Qt would read as one of the values.
    std::vector<std::pair<qsizetype, qsizetype>> dropped;
    for (const TIniEntry &entry : m_entries) {
        if (keys.contains(folded(entry.key)))
            dropped.emplace_back(entry.lineStart - m_mark, entry.lineEnd - m_mark);
    }
    qsizetype insertAt = m_headerEnd.value(folded(section + u'/'), -1);

    QByteArray result(mark.data(), mark.size());
    result.reserve(text.size() + lines.size() + 64);
    qsizetype from = 0;
    if (insertAt < 0) {
        // No plain header to join: a section of their own opens the file,
        // and what stood before the first header stays outside it.
        result += '[' + section.toUtf8() + ']' + eol + lines + eol;
        if (m_sawLine && !m_startsWithHeader)
            result += "[General]" + eol;
        // Those blanks no longer follow the mark: written as escapes, they
        // still belong to the key.
        for (qsizetype k = 0; k < m_markedBlanks; ++k)
            result += '%' + QByteArray::number(uchar(body[k]), 16).rightJustified(2, '0').toUpper();
        from = m_markedBlanks;
        if (m_markedMark) {
            result += "%UFEFF";
            from += QByteArrayView(Utf8Mark).size();
        }
    }
    const auto copyUpTo = [&](qsizetype to) {
        if (insertAt >= from && insertAt <= to) {
            result += body.sliced(from, insertAt - from);
            result += eol + lines;
            if (insertAt == body.size())
                result += eol;
            from = insertAt;
            insertAt = -1;
        }
        result += body.sliced(from, to - from);
    };
    for (const auto &[start, end] : dropped) {
        copyUpTo(start);
        from = end;
    }
    copyUpTo(body.size());
    return result;
}
