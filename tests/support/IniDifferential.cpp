// SPDX-License-Identifier: MIT
#include "IniDifferential.h"

#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace {

// Looks at the opening only, so a form cut off before its closing bracket counts as well.
bool isStream(const QString &text)
{
    return text.startsWith(QLatin1StringView("@Variant(")) || text.startsWith(QLatin1StringView("@DateTime("));
}

// A key that Qt's interface can name: Qt reads keys such as "a//b" or "a/"
// from a hand-made file, but looking one up finds "a/b" or "a" instead.
bool isAddressable(const QString &key)
{
    if (key.isEmpty() || key.startsWith(u'/') || key.endsWith(u'/') || key.contains(QLatin1StringView("//"))
        || key.contains(u'\\'))
        return false;
    // Steps over a valid surrogate pair as a whole and rejects a lone half, including a high one
    // at the very end of the key.
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key[i].isHighSurrogate() && i + 1 < key.size() && key[i + 1].isLowSurrogate())
            ++i;
        else if (key[i].isSurrogate())
            return false;
    }
    return true;
}

// The names are indexed by the number of the kind, so they must stay in the order of
// TIniValue::TKind. A text value 1 without items gives "text 1|".
QString describe(const TIniValue &value)
{
    static const char *const kinds[] = {"missing", "text", "list", "no value", "stored"};
    return QString::fromLatin1(kinds[int(value.kind)]) + QLatin1Char(' ') + value.text + QLatin1Char('|')
        + value.items.join(QLatin1Char('|'));
}

} // namespace

// The values of m_winner are indexes into m_entries, so each key comes out as its winning line
// spells it, in the order of m_winner rather than of the file.
QStringList TIniTextProbe::keys(const TIniText &text)
{
    QStringList keys;
    for (auto it = text.m_winner.cbegin(); it != text.m_winner.cend(); ++it)
        keys << text.m_entries[std::size_t(it.value())].key;
    return keys;
}

// Reads the file afresh on each call. The UTF-8 check covers only the given section and is made
// only when the bytes could be read; any state other than Unreadable and Read gives false.
bool settingsFileIsUnreadable(const QString &section)
{
    const TSettingsFileRead file = readSettingsFile(settingsFilePath());
    return file.state == TSettingsFileRead::TState::Unreadable
        || (file.state == TSettingsFileRead::TState::Read
            && !TIniText(file.bytes, Qt::CaseSensitive).isUtf8Where(section));
}

// Works in three passes: cut the stream values out, compare every key Qt lists with the reader's
// value, then look for keys that only the reader has. Returns at the first difference.
QString differenceFromQt(const QByteArray &bytes, const QString &scratchFolder)
{
    const TIniText original(bytes, Qt::CaseSensitive);
    QByteArray forQt;
    qsizetype from = 0;
    for (const TIniEntry &entry : TIniTextProbe::entries(original)) {
        // start and end bound the value alone, as offsets into bytes, so cutting it out leaves the
        // key and its equals sign: "a=@Variant(x)" becomes "a=". A list is emptied whole when any
        // one of its items is a stream.
        const TIniValue value = TIniText::readValue(QByteArrayView(bytes).sliced(entry.start, entry.end - entry.start));
        if (value.kind != TIniValue::TKind::Stored
            || (!isStream(value.text) && std::none_of(value.items.cbegin(), value.items.cend(), isStream)))
            continue;
        // Copies what lies between the last cut and this value. This relies on the entries being
        // in file order; otherwise the length would turn negative.
        forQt += bytes.sliced(from, entry.start - from);
        from = entry.end;
    }
    forQt += bytes.sliced(from);

    // A name of its own for each copy: Qt's cache of parsed files goes by
    // name, size and time.
    static int copies = 0;
    const QString path = scratchFolder + QStringLiteral("/qt-%1.conf").arg(++copies);
    {
        // The inner block closes the file, and so flushes it, before QSettings opens it by its
        // path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(forQt) != forQt.size())
            return QStringLiteral("cannot write %1").arg(path);
    }
    // Declared before qt, so it runs after qt is destroyed and the copy is removed last.
    const auto remove = qScopeGuard([&] { QFile::remove(path); });
    // The reader gets the emptied copy rather than bytes, so that both sides parse the same text.
    const TIniText ours(forQt, Qt::CaseSensitive);
    const QSettings qt(path, QSettings::IniFormat);

    QSet<QString> qtKeys;
    for (const QString &key : qt.allKeys()) {
        if (!isAddressable(key))
            continue;
        qtKeys.insert(key);
        const QVariant theirs = qt.value(key);
        const TIniValue mine = ours.value(key);
        bool same = false;
        // The type Qt gives a value decides which kind the reader must report; an invalid
        // QVariant, as from @Invalid(), must be None.
        switch (theirs.typeId()) {
        case QMetaType::UnknownType:
            same = mine.kind == TIniValue::TKind::None;
            break;
        case QMetaType::QString:
            // For @String(1) Qt answers "1" while the reader keeps a stored value beginning with
            // @; the second condition accepts that.
            same = (mine.kind == TIniValue::TKind::Text && mine.text == theirs.toString())
                || (mine.kind == TIniValue::TKind::Stored && mine.text.startsWith(u'@'));
            break;
        case QMetaType::QStringList:
            same = mine.kind == TIniValue::TKind::List && mine.items == theirs.toStringList();
            break;
        default:
            // Other types, such as the QRect of @Rect(1 2 3 4), are compared by kind only, not by
            // content.
            same = mine.kind == TIniValue::TKind::Stored;
            break;
        }
        if (!same)
            return QStringLiteral("%1: Qt reads %2 '%3', the reader %4")
                .arg(key, QString::fromLatin1(theirs.typeName()), theirs.toStringList().join(u'|'), describe(mine));
    }
    // The values of shared keys were compared above, so only the presence of a key matters here.
    for (const QString &key : TIniTextProbe::keys(ours)) {
        if (isAddressable(key) && !qtKeys.contains(key))
            return QStringLiteral("%1: only the reader finds it").arg(key);
    }
    return {};
}

// The same seed gives the same file again in the same build, so a failing seed can be replayed.
// Adding to or reordering the lists below changes what a seed stands for.
QByteArray randomIniFile(quint32 seed)
{
    QRandomGenerator random(seed);
    const auto pick = [&](const QList<QByteArray> &from) { return from[random.bounded(int(from.size()))]; };
    static const QList<QByteArray> headers = {
        "[ElementInfo]", "[General]", "[%General]", "[general]", "[elementinfo]", "[Element%49nfo]",
        "[ElementInfo\\Sub]", "[ElementInfo", "[Other]", "[]", " [ElementInfo] ; note", "[ElementInfo]x=1",
        "[Element]", "[ElementInfo/]", "[ElementInfo\t]", "[\"ElementInfo\"]", "[ElementInfo%2FX]"};
    // Several entries spell one key in different ways: %44ialog and Dia%6Cog both decode to
    // Dialog, which makes duplicate keys likely.
    static const QList<QByteArray> keys = {
        "Dialog", "Prop1", "Prop16", "ElementInfo/Dialog", "ElementInfo\\Dialog", "%44ialog", "Dia%6Cog",
        " Dialog ", "Dialog\t", "Prop%U0031", "dialog", "Info/Dialog", "\"Dialog\"", "Dialog\\", "Dialog;x",
        "Di\\\nalog", "Prop2", "Prop%31%36", "Dialog%", "Dialog%4", "%U004", "K\xc3\xa9y", "Dialog\v"};
    // The literal "\xc2\xa0" "1" is split because a hex escape would otherwise take in the 1. The
    // last two values are not valid UTF-8.
    static const QList<QByteArray> values = {
        "1", "2", " 2 ", "\"1\"", "\" 1\"", "1, 2", "1,", ",", "\\x31", "\\061", "\\\n1", "\\\r\n2", "\"a\nb\"",
        "@@1", "@Invalid()", "@ByteArray(1)", "@String(1)", "@Rect(1 2 3 4)", "@Size(1 2)", "@Point(1 2)",
        "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", "@DateTime(\\0)", "1 ; note", "caf\xc3\xa9", "\xc2\xa0" "1",
        "1\\", "\\", "\"", "a\\,b", "\"a,b\"", "@x", "1, @x", "1, @@x", "@Foo(1)", "\\t1", "1\\t", "\\a",
        "\\x", "\\x3", "\"1\" 2", "1 \"2\"", "@Invalid(", "@ByteArray(1", "16", "-1", "+3", "1\\;2", "x=y",
        "1\t", "\"\"", "@", "@@", "1,@@2, 3", "\\0", "1\\\n, 2", "\xe2\x82", "\xff"};
    static const QList<QByteArray> junk = {"=x", "no equals", ";comment", "  ", "\x01\x02", "#x=1", "\\", "\"",
                                           "[", "]", "=", ";"};
    static const QList<QByteArray> ends = {"\n", "\r\n", "\r", "\n\n", " \n", "\n\r", "\t\n"};
    // An array and not a pointer, so that sizeof counts the zero byte and the terminator too: 16
    // choices, two of them zero.
    static const char specials[] = " \t\"\\,;=[]%@\r\n\x80\0";

    QByteArray file = random.bounded(6) == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray();
    const int lines = 1 + random.bounded(12);
    for (int k = 0; k < lines; ++k) {
        // Of ten kinds, 0 and 1 give a header, 2 to 8 a key line and 9 junk. The plain equals sign
        // stands twice among the four separators, so it comes up half the time.
        const int kind = random.bounded(10);
        if (kind < 2)
            file += pick(headers);
        else if (kind < 9)
            file += pick(keys) + pick({"=", " = ", "\t=", "="}) + pick(values);
        else
            file += pick(junk);
        // The last line gets a line end only half the time, so files that stop in the middle of a
        // line occur too.
        if (k + 1 < lines || random.bounded(2))
            file += pick(ends);
    }
    // One file in four draws 0 to 3 stray bytes, so 3 in 16 files get at least one. The + 1 allows
    // a place after the last byte.
    for (int k = random.bounded(4) == 0 ? random.bounded(4) : 0; k > 0; --k)
        file.insert(random.bounded(int(file.size()) + 1), specials[random.bounded(int(sizeof specials))]);
    return file;
}
