// SPDX-License-Identifier: MIT
#include "settings/IniText.h"

#include <QMetaType>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

// How Qt's INI reader classes bytes: blanks, which no line starts with, and
// the characters that end or shape a line.
constexpr unsigned BlankByte = 1;
constexpr unsigned LineByte = 2;

constexpr unsigned byteClass(char c)
{
    switch (c) {
    case '\t':
    case ' ':
        return BlankByte;
    case '\n':
    case '\r':
        return BlankByte | LineByte;
    case '"':
    case ';':
    case '=':
    case '\\':
        return LineByte;
    default:
        return 0;
    }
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
    while (start < size && (byteClass(data[start]) & BlankByte))
        ++start;
    qsizetype i = start;
    bool ended = false;
    while (i < size && !ended) {
        const char c = data[i++];
        if (!(byteClass(c) & LineByte))
            continue;
        switch (c) {
        case '=':
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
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
        default: // ';'
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && (byteClass(data[i]) & BlankByte))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
            break;
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    return line.end > line.start;
}

template <typename Visit>
void forEachLine(QByteArrayView body, Visit &&visit)
{
    qsizetype pos = 0;
    TIniLine line;
    while (nextLine(body, pos, line))
        visit(line, body.sliced(line.start, line.end - line.start));
}

// The white space QByteArrayView::trimmed() takes away, whatever the locale.
bool isTrimmedSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView withoutByteOrderMark(QByteArrayView text)
{
    return text.startsWith("\xef\xbb\xbf") ? text.sliced(3) : text;
}

// Qt's reading of a key or section name: UTF-8, '\' for '/', %XX and %UXXXX
// for one character each.
QString unescapedName(QByteArrayView name)
{
    const QString decoded = QString::fromUtf8(name);
    QString result;
    result.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (decoded[first] == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits <= decoded.size()
            ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
            : ushort(0);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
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

std::optional<char> simpleEscape(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return std::nullopt;
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

// The texts Qt reads a value as: one, or the items of a list. Qt decodes the
// bytes outside ASCII as UTF-8, carrying a sequence across escapes; they are
// left out here, which changes nothing when every byte is ASCII and keeps
// what a text starts with otherwise.
QStringList valueTexts(QByteArrayView raw)
{
    QStringList items;
    QString current;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    // Trailing blanks are trimmed back to here, never into an escape.
    qsizetype keepUpTo = 0;
    bool trimEnd = true;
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
            const int digit = base == 16 ? hexValue(raw[i]) : (isOctal(raw[i]) ? raw[i] - '0' : -1);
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
            ++i;
            if (i >= size) {
                trimEnd = false;
                break;
            }
            const char escaped = raw[i++];
            if (const std::optional<char> plain = simpleEscape(escaped)) {
                current += QLatin1Char(*plain);
            } else if (escaped == 'x') {
                if (i >= size) {
                    trimEnd = false;
                    break;
                }
                if (hexValue(raw[i]) >= 0) {
                    numericEscape(0, 16);
                    if (i >= size) {
                        trimEnd = false;
                        break;
                    }
                }
            } else if (isOctal(escaped)) {
                numericEscape(char16_t(escaped - '0'), 8);
                if (i >= size) {
                    trimEnd = false;
                    break;
                }
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != escaped)
                    ++i;
            }
            // Any other escaped character is dropped with its backslash.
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
        for (; i < j; ++i) {
            if (uchar(raw[i]) < 0x80)
                current += QLatin1Char(raw[i]);
        }
    }
    if (trimEnd && !quoted)
        trimBlanks();
    if (!isList)
        return {current};
    items.append(current);
    return items;
}

// Walks a Qt data stream the way QVariant's reader takes it in, building
// nothing. Qt reads on after the data runs out, getting zeros and empty
// values that ask for nothing; so running out ends the walk safely. Data
// Qt would find corrupt, and anything not understood here, is refused.
class TStreamWalk
{
public:
    TStreamWalk(QByteArrayView data, bool qt4)
        : m_data(data), m_qt4(qt4)
    {
    }

    [[nodiscard]] bool isSafe() { return variant(1) != TStep::Refused; }

private:
    enum class TStep { Next, RanOut, Refused };

    [[nodiscard]] qsizetype remaining() const { return m_data.size() - m_pos; }

    TStep skip(qsizetype n)
    {
        if (remaining() < n) {
            m_pos = m_data.size();
            return TStep::RanOut;
        }
        m_pos += n;
        return TStep::Next;
    }

    TStep count(quint32 &value)
    {
        if (remaining() < 4) {
            m_pos = m_data.size();
            return TStep::RanOut;
        }
        value = qFromBigEndian<quint32>(m_data.data() + m_pos);
        m_pos += 4;
        return TStep::Next;
    }

    // A QString: its length in bytes, all 1s for a null one.
    TStep text()
    {
        quint32 bytes = 0;
        if (const TStep step = count(bytes); step != TStep::Next)
            return step;
        if (bytes == 0xffffffff)
            return TStep::Next;
        if (bytes % 2 != 0)
            return TStep::Refused;
        return skip(bytes);
    }

    TStep byteArray()
    {
        quint32 bytes = 0;
        if (const TStep step = count(bytes); step != TStep::Next)
            return step;
        return bytes == 0xffffffff ? TStep::Next : skip(bytes);
    }

    template <typename Item>
    TStep items(quint32 n, Item &&item)
    {
        for (quint32 k = 0; k < n; ++k) {
            if (const TStep step = item(); step != TStep::Next)
                return step;
        }
        return TStep::Next;
    }

    // Qt sets room aside for a list's items before it reads them: a count
    // beyond what the data could hold (four bytes an item at least) is refused.
    TStep list(bool ofVariants, int depth)
    {
        quint32 n = 0;
        if (const TStep step = count(n); step != TStep::Next)
            return step;
        if (n > quint64(remaining()) / 4)
            return TStep::Refused;
        return items(n, [&] { return ofVariants ? variant(depth + 1) : text(); });
    }

    TStep map(int depth)
    {
        quint32 n = 0;
        if (const TStep step = count(n); step != TStep::Next)
            return step;
        return items(n, [&] {
            const TStep key = text();
            return key == TStep::Next ? variant(depth + 1) : key;
        });
    }

    // The type a stored number stands for in Qt 6, or -1 for one refused here.
    [[nodiscard]] int typeOf(quint32 stored) const
    {
        // Streams in Qt 4's form number the types from Short on 97 higher.
        if (m_qt4 && stored >= 128)
            stored -= 97;
        switch (stored) {
        case QMetaType::UnknownType:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::QChar:
        case QMetaType::QVariantMap:
        case QMetaType::QVariantList:
        case QMetaType::QString:
        case QMetaType::QStringList:
        case QMetaType::QByteArray:
        case QMetaType::QDate:
        case QMetaType::QTime:
        case QMetaType::QDateTime:
        case QMetaType::QRect:
        case QMetaType::QRectF:
        case QMetaType::QSize:
        case QMetaType::QSizeF:
        case QMetaType::QLine:
        case QMetaType::QLineF:
        case QMetaType::QPoint:
        case QMetaType::QPointF:
        case QMetaType::QVariantHash:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::Float:
        case QMetaType::SChar:
        case QMetaType::QVariant:
            return int(stored);
        default:
            return -1;
        }
    }

    TStep variant(int depth)
    {
        if (depth > MaxStoredNesting)
            return TStep::Refused;
        quint32 stored = 0;
        if (const TStep step = count(stored); step != TStep::Next)
            return step;
        const int type = typeOf(stored);
        if (type < 0)
            return TStep::Refused;
        // Streams from Qt 4.2 on mark a null value in a byte of its own.
        if (!m_qt4) {
            if (const TStep step = skip(1); step != TStep::Next)
                return step;
        }
        return value(type, depth);
    }

    TStep dateTime()
    {
        // A date, a time, and how the time is meant.
        if (const TStep step = skip(m_qt4 ? 4 + 4 : 8 + 4); step != TStep::Next)
            return step;
        if (remaining() < 1) {
            m_pos = m_data.size();
            return TStep::RanOut;
        }
        const auto timeSpec = static_cast<unsigned char>(m_data[m_pos++]);
        if (m_qt4)
            return TStep::Next;
        switch (timeSpec) {
        case Qt::LocalTime:
        case Qt::UTC:
            return TStep::Next;
        case Qt::OffsetFromUTC:
            return skip(4);
        default:
            return TStep::Refused; // a time zone, or nothing Qt knows
        }
    }

    TStep value(int type, int depth)
    {
        switch (type) {
        case QMetaType::UnknownType:
            // Qt 4's form stores an empty text after an invalid value.
            return m_qt4 ? text() : TStep::Next;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
            return skip(1);
        case QMetaType::QChar:
        case QMetaType::Short:
        case QMetaType::UShort:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::QTime:
            return skip(4);
        case QMetaType::Float:
            return skip(m_qt4 ? 4 : 8);
        case QMetaType::QDate:
            return skip(m_qt4 ? 4 : 8);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::QPoint:
        case QMetaType::QSize:
            return skip(8);
        case QMetaType::QRect:
        case QMetaType::QLine:
        case QMetaType::QPointF:
        case QMetaType::QSizeF:
            return skip(16);
        case QMetaType::QRectF:
        case QMetaType::QLineF:
            return skip(32);
        case QMetaType::QDateTime:
            return dateTime();
        case QMetaType::QString:
            return text();
        case QMetaType::QByteArray:
            return byteArray();
        case QMetaType::QStringList:
            return list(false, depth);
        case QMetaType::QVariantList:
            return list(true, depth);
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return map(depth);
        case QMetaType::QVariant:
            return variant(depth + 1);
        default:
            return TStep::Refused;
        }
    }

    QByteArrayView m_data;
    bool m_qt4;
    qsizetype m_pos = 0;
};

QLatin1StringView variantPrefix()
{
    return QLatin1StringView("@Variant(");
}

QLatin1StringView dateTimePrefix()
{
    return QLatin1StringView("@DateTime(");
}

// One text as Qt turns it into a value: only @Variant(...) and
// @DateTime(...) go through the stream reader, in Qt 4's and Qt 5.6's form.
bool decodedTextIsSafe(const QString &text)
{
    if (!text.startsWith(u'@') || !text.endsWith(u')'))
        return true;
    bool qt4 = true;
    qsizetype from = 0;
    if (text.startsWith(variantPrefix())) {
        from = variantPrefix().size();
    } else if (text.startsWith(dateTimePrefix())) {
        from = dateTimePrefix().size();
        qt4 = false;
    } else {
        return true;
    }
    // As Qt hands it over: the rest of the text, the closing ')' included,
    // as Latin-1 with '?' for anything beyond.
    const QByteArray stream = QStringView(text).sliced(from).toLatin1();
    return TStreamWalk(stream, qt4).isSafe();
}

bool valueIsSafe(QByteArrayView raw)
{
    const bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return uchar(c) < 0x80; });
    for (const QString &text : valueTexts(raw)) {
        if (ascii) {
            if (!decodedTextIsSafe(text))
                return false;
        } else if (text.startsWith(variantPrefix()) || text.startsWith(dateTimePrefix())) {
            // Qt never writes a stream with such bytes; what they decode to
            // depends on the bytes around them.
            return false;
        }
    }
    return true;
}

bool sameKey(const QString &a, const QString &b, Qt::CaseSensitivity keyCase)
{
    // Qt compares keys without case by their lower-case forms.
    return keyCase == Qt::CaseSensitive ? a == b : a.toLower() == b.toLower();
}

// A header that names exactly this section, with nothing else on its line.
bool isPlainHeader(QByteArrayView line, const QString &section, Qt::CaseSensitivity keyCase)
{
    const QByteArray plain = '[' + section.toLatin1() + ']';
    return line.trimmed().compare(plain, keyCase) == 0;
}

} // namespace

bool iniTextIsSafe(QByteArrayView text)
{
    if (text.size() > MaxSettingsFileSize)
        return false;
    bool safe = true;
    forEachLine(withoutByteOrderMark(text), [&safe](const TIniLine &line, QByteArrayView bytes) {
        if (safe && !bytes.startsWith('[') && line.equals >= 0)
            safe = valueIsSafe(bytes.sliced(line.equals - line.start + 1));
    });
    return safe;
}

QByteArray iniTextForQt(QByteArrayView text)
{
    const QByteArrayView body = withoutByteOrderMark(text);
    const qsizetype mark = text.size() - body.size();
    // The value part of each line that goes, [first, second) in text.
    std::vector<std::pair<qsizetype, qsizetype>> emptied;
    forEachLine(body, [&](const TIniLine &line, QByteArrayView bytes) {
        if (!bytes.startsWith('[') && line.equals >= 0
            && !valueIsSafe(bytes.sliced(line.equals - line.start + 1)))
            emptied.emplace_back(mark + line.equals + 1, mark + line.end);
    });
    QByteArray result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (const auto &[start, end] : emptied) {
        result += text.sliced(from, start - from);
        from = end;
    }
    result += text.sliced(from);
    return result;
}

bool storedTextIsSafe(const QString &text)
{
    return decodedTextIsSafe(text);
}

QByteArray iniTextWithValues(QByteArrayView text, const QString &section,
                             const std::vector<std::pair<QString, QString>> &values,
                             Qt::CaseSensitivity keyCase, QByteArrayView lineEnd, qsizetype minimumSize)
{
    const QByteArray eol = lineEnd.toByteArray();
    const QByteArrayView body = withoutByteOrderMark(text);
    const QByteArrayView mark = text.first(text.size() - body.size());

    QStringList keys;
    QByteArray lines;
    for (const auto &[name, value] : values) {
        keys << section + u'/' + name;
        if (!lines.isEmpty())
            lines += eol;
        lines += name.toUtf8() + '=' + value.toUtf8();
    }

    // Ranges [first, second) of the body that go, each a line Qt would read
    // as one of the values, with its line end.
    std::vector<std::pair<qsizetype, qsizetype>> dropped;
    qsizetype insertAt = -1;
    bool sawLine = false;
    bool startsWithHeader = false;
    // Blanks that stand between a byte-order mark and the first key: Qt
    // starts that key right after the mark, so they belong to its name.
    qsizetype markedBlanks = 0;
    QString prefix;
    forEachLine(body, [&](const TIniLine &line, QByteArrayView bytes) {
        const bool first = !sawLine;
        if (first) {
            sawLine = true;
            startsWithHeader = bytes.startsWith('[');
        }
        if (bytes.startsWith('[')) {
            prefix = sectionPrefix(bytes);
            if (insertAt < 0 && isPlainHeader(bytes, section, keyCase)) {
                // After the whole header line, a comment on it included.
                insertAt = line.end;
                while (insertAt < body.size() && body[insertAt] != '\n' && body[insertAt] != '\r')
                    ++insertAt;
            }
            return;
        }
        if (line.equals < 0)
            return;
        // Qt trims a key of white space, but the first one's begins at the
        // mark, which is none: white space after the mark stays in it.
        const bool afterMark = first && !mark.isEmpty()
            && std::all_of(body.begin(), body.begin() + line.start, [](char c) { return c == ' ' || c == '\t'; });
        QByteArrayView name = afterMark ? body.first(line.equals) : bytes.first(line.equals - line.start);
        if (afterMark) {
            while (!name.isEmpty() && isTrimmedSpace(name.back()))
                name.chop(1);
            while (markedBlanks < name.size() && isTrimmedSpace(name[markedBlanks]))
                ++markedBlanks;
            if (markedBlanks == name.size())
                markedBlanks = 0;
        } else {
            name = name.trimmed();
        }
        const QString key = prefix + unescapedName(name);
        if (std::none_of(keys.cbegin(), keys.cend(),
                         [&](const QString &ours) { return sameKey(key, ours, keyCase); }))
            return;
        qsizetype to = line.end;
        if (body.sliced(to).startsWith("\r\n"))
            to += 2;
        else if (to < body.size() && (body[to] == '\n' || body[to] == '\r'))
            ++to;
        dropped.emplace_back(line.start, to);
    });

    QByteArray result(mark.data(), mark.size());
    result.reserve(std::max(text.size() + lines.size() + 64, minimumSize));
    // Where the values' last line ends in result, for the filling.
    qsizetype linesEnd = -1;
    qsizetype from = 0;
    if (insertAt < 0) {
        // No plain header to join: a section of their own opens the file,
        // and what stood before the first header stays outside it.
        result += '[' + section.toUtf8() + ']' + eol + lines;
        linesEnd = result.size();
        result += eol;
        if (sawLine && !startsWithHeader)
            result += "[General]" + eol;
        // Those blanks no longer follow the mark: written as escapes, they
        // still belong to the key.
        for (qsizetype k = 0; k < markedBlanks; ++k)
            result += '%' + QByteArray::number(uchar(body[k]), 16).rightJustified(2, '0').toUpper();
        from = markedBlanks;
    }
    const auto copyUpTo = [&](qsizetype to) {
        if (insertAt >= from && insertAt <= to) {
            result += body.sliced(from, insertAt - from);
            result += eol + lines;
            linesEnd = result.size();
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
    if (result.size() < minimumSize && linesEnd >= 0)
        result.insert(linesEnd, QByteArray(minimumSize - result.size(), ' '));
    return result;
}
