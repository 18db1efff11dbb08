// SPDX-License-Identifier: MIT
//
// libFuzzer target: arbitrary bytes become the settings file, and every read the
// program makes of it runs as the program makes it: the element display (the
// dialog kind with default 2, then the property order), the options dialog's
// load (the dialog kind with default 1, then each row) and its Undo (the rows
// again). Whatever the file holds, a read yields a value the program can use
// or fails with the store's own message naming the value, and no read changes
// the file. Then the options dialog's OK stores what it loaded: the next reads
// must find exactly that, and every other value in the file must survive as
// Qt reads it, byte for byte in the line it stands on.
//
// Every read must give what Qt itself reads from the file once the values its
// decoder could not take are emptied (iniTextForQt), under the store's rule
// for text. Qt parses that text whole here, each value decoded, so a value
// wrongly judged safe shows as a crash. A file the store does not read at
// all (larger than it allows) must give every default, and the save must
// fail with its message and leave the file as it was.
#include "data/ElementData.h"
#include "settings/DisplaySettings.h"
#include "settings/IniText.h"
#include "settings/SettingsStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "settings fuzzer: %s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

void require(bool holds, const char *what, const QString &detail = QString())
{
    if (!holds)
        fail(what, detail);
}

// One read's outcome: the value, or the message of the store's error.
struct TReadResult
{
    std::optional<int> value;
    QString error;
    friend bool operator==(const TReadResult &, const TReadResult &) = default;
};

template <typename Read>
TReadResult attempt(Read &&read)
{
    try {
        return {read(), QString()};
    } catch (const ESettingsError &e) {
        // Anything but the store's own error escapes and ends the run as a crash.
        return {std::nullopt, e.message()};
    }
}

QString typeError(const QString &name)
{
    return QStringLiteral("Invalid data type for '%1'").arg(name);
}

// What a read of name must give, from the values as Qt parses them: text is
// read as a whole number or gives the default, as do a missing value, a list
// of texts and no value; anything else is the type error.
TReadResult expectedRead(const QMap<QString, QVariant> &values, const QString &name, int def)
{
    const QVariant value = values.value(QString::fromLatin1(SettingsSection) + QLatin1Char('/') + name);
    if (!value.isValid() || value.typeId() == QMetaType::QStringList)
        return {def, QString()};
    if (value.typeId() != QMetaType::QString)
        return {std::nullopt, typeError(name)};
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok, 10);
    return {ok ? number : def, QString()};
}

// The plain reads of one value each, with any default, as the reference the
// program's own reads are checked against.
int readKind(TSettingsStore &store, int def)
{
    return store.readInteger(QString::fromLatin1(SettingsSection), dialogValueName(), def);
}

int readRow(TSettingsStore &store, int row)
{
    return propertyForRow(store.readInteger(QString::fromLatin1(SettingsSection), propValueName(row), row), row);
}

bool isDisplaySetting(const QString &key)
{
    const QString section = QString::fromLatin1(SettingsSection) + QLatin1Char('/');
    if (key == section + dialogValueName())
        return true;
    for (int k = 1; k <= PropertyCount; ++k) {
        if (key == section + propValueName(k))
            return true;
    }
    return false;
}

// Text that is no valid UTF-16: an escape in a hand-made file can yield a
// lone surrogate.
bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// A key that Qt's interface can name: Qt reads keys such as "a//b" or "a/"
// from a hand-made file, but looking one up finds "a/b" or "a" instead.
bool isAddressable(const QString &key)
{
    return !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
        && !key.contains(QStringLiteral("//")) && !key.contains(QLatin1Char('\\'))
        && !hasLoneSurrogate(key);
}

// A stored value in a form that compares as it should: serialized, so that
// values that never equal themselves (NaN) still match.
QByteArray keptForm(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Where the settings file lives for the whole run; each input replaces it.
class TSettingsPlace
{
public:
    TSettingsPlace()
    {
        require(m_dir.isValid(), "no temporary folder");
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, m_dir.path() + QStringLiteral("/user"));
            QSettings::setPath(format, QSettings::SystemScope, m_dir.path() + QStringLiteral("/system"));
        }
        require(QDir().mkpath(m_dir.path() + QStringLiteral("/user/Velmora")), "cannot make the settings folder");
        require(QDir().mkpath(m_dir.path() + QStringLiteral("/parsed")), "cannot make a scratch folder");
    }

    [[nodiscard]] QString file() const
    {
        return m_dir.path() + QStringLiteral("/user/Velmora/OrvantisTable.conf");
    }

    // No bytes means no file at all.
    void write(const QByteArray &bytes) { writeFile(file(), bytes); }

    // Nothing beside the settings file: no copy, no lock left behind.
    [[nodiscard]] bool onlyTheFile() const
    {
        const QStringList entries = QDir(m_dir.path() + QStringLiteral("/user/Velmora"))
                                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return entries.isEmpty() || entries == QStringList{QStringLiteral("OrvantisTable.conf")};
    }

    [[nodiscard]] QByteArray read() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Every value a file holds, as Qt parses it, from a scratch copy that
    // stays outside the program's own settings.
    [[nodiscard]] QMap<QString, QVariant> parse(const QByteArray &bytes)
    {
        const QString path = m_dir.path() + QStringLiteral("/parsed/copy.conf");
        writeFile(path, bytes);
        QMap<QString, QVariant> values;
        const QSettings parsed(path, QSettings::IniFormat);
        for (const QString &key : parsed.allKeys())
            values.insert(key, parsed.value(key));
        return values;
    }

private:
    // Qt keeps each settings file parsed in a process-wide cache that it
    // refreshes when the file's size or time changes: every file written here
    // gets a time of its own, so none is read through the one before.
    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile::remove(path);
        if (bytes.isEmpty())
            return;
        QFile out(path);
        require(out.open(QIODevice::WriteOnly), "cannot write a settings file", path);
        require(out.write(bytes) == bytes.size(), "short write of a settings file", path);
        // Buffered bytes written at close would set the time to now again.
        require(out.flush(), "cannot write a settings file", path);
        require(out.setFileTime(m_epoch.addSecs(++m_tick), QFileDevice::FileModificationTime),
                "cannot set a settings file's time", path);
    }

    QTemporaryDir m_dir;
    const QDateTime m_epoch = QDateTime::fromSecsSinceEpoch(1000000000);
    qint64 m_tick = 0;
};

TSettingsPlace *place = nullptr;

using TRows = std::array<TReadResult, PropertyCount>;

// What the element display reads: the kind, then the order for the normal dialog.
void checkDisplayReads(const TReadResult &kindWithDefault2, const TRows &rows)
{
    TSettingsStore store;
    const TReadResult kind = attempt([&] { return readDisplayDialogKind(store); });
    require(kind == kindWithDefault2, "the dialog kind reads differently in another store");
    if (!kind.value || *kind.value == SimplifiedDialogKind)
        return;

    std::optional<TPropertyOrder> order;
    QString error;
    try {
        order = readPropertyOrder(store);
    } catch (const ESettingsError &e) {
        error = e.message();
    }
    // The order fails exactly where the first row fails, with that row's message.
    for (const TReadResult &row : rows) {
        if (!row.value) {
            require(!order && error == row.error, "the order does not fail as its rows do", error);
            return;
        }
    }
    require(order.has_value(), "the order failed where every row reads", error);
    for (int k = 1; k <= PropertyCount; ++k) {
        const int property = (*order)[std::size_t(k - 1)];
        require(property == *rows[std::size_t(k - 1)].value, "the order differs from its rows");
        // What the normal dialog does with each entry; an index outside the
        // tables shows up here under AddressSanitizer.
        require(!propertyCaption(property).isEmpty(), "a row without caption");
        require(!propertyText(1, property).isNull(), "a row without text");
    }
}

// The options dialog's own load: each failure stands at its default and the
// first message is the one shown.
void checkOptionsLoad(const TOptionsLoad &load, const TReadResult &kindWithDefault1, const TRows &rows)
{
    require(load.dialogKind == kindWithDefault1.value.value_or(OptionsDefaultDialogKind),
            "the options dialog's kind differs from the plain read");
    QString firstFailure = kindWithDefault1.value ? QString() : kindWithDefault1.error;
    QString firstRowFailure;
    for (int k = 1; k <= PropertyCount; ++k) {
        const TReadResult &row = rows[std::size_t(k - 1)];
        require(load.order[std::size_t(k - 1)] == row.value.value_or(k),
                "the options dialog's row differs from the plain read", propValueName(k));
        if (!row.value && firstRowFailure.isEmpty())
            firstRowFailure = row.error;
    }
    if (firstFailure.isEmpty())
        firstFailure = firstRowFailure;
    require(load.failure == firstFailure, "the options dialog shows another message", load.failure);

    // Undo reads the rows again and must find the same.
    TSettingsStore store;
    const TOptionsLoad undo = loadPropertyOrder(store);
    require(undo.order == load.order && undo.failure == firstRowFailure,
            "Undo reads another order than the load");
}

// OK straight after opening: what was loaded is stored, and nothing else changes.
void checkSave(const QByteArray &before, const TOptionsLoad &load)
{
    const int dialogKind = dialogKindOfEntry(load.dialogKind == SimplifiedDialogKind ? 0 : 1);
    {
        TSettingsStore store;
        saveOptions(store, dialogKind, load.order);
    }
    {
        TSettingsStore store;
        require(!store.fileIsUnreadable(), "a save left a file the store cannot read");
        require(readKind(store, 0) == dialogKind, "the stored dialog kind reads back otherwise");
        require(readPropertyOrder(store) == load.order, "the stored order reads back otherwise");
    }
    require(place->onlyTheFile(), "a save left something beside the file");

    // The save rewrites only the lines of its own values: every other value
    // that Qt can look up by its name reads exactly as before, whatever its
    // type (those Qt could not decode are emptied on both sides).
    QMap<QString, QVariant> kept = place->parse(iniTextForQt(before));
    QMap<QString, QVariant> after = place->parse(iniTextForQt(place->read()));
    int ours = 0;
    for (auto it = after.begin(); it != after.end();) {
        if (isDisplaySetting(it.key())) {
            ++ours;
            it = after.erase(it);
        } else {
            ++it;
        }
    }
    require(ours == PropertyCount + 1, "the file does not hold the seventeen values after a save");
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        if (isDisplaySetting(it.key()) || !isAddressable(it.key())) {
            after.remove(it.key());
            continue;
        }
        require(after.contains(it.key()), "a save lost a value:", it.key());
        require(keptForm(it.value()) == keptForm(after.value(it.key())), "a save changed a value:", it.key());
        after.remove(it.key());
    }
    for (const QString &key : after.keys()) {
        if (isAddressable(key))
            fail("a save added a value:", key);
    }
}

// A file the store will not hand to Qt: every read gives its default, and a
// save fails and leaves the file as it was.
void checkUnreadable(const QByteArray &bytes, const TReadResult &kindWithDefault1,
                     const TReadResult &kindWithDefault2, const TRows &rows, const TOptionsLoad &load)
{
    require(kindWithDefault1 == TReadResult{OptionsDefaultDialogKind, QString()},
            "an unreadable file gives the options dialog a kind");
    require(kindWithDefault2 == TReadResult{DisplayDefaultDialogKind, QString()},
            "an unreadable file gives the display a kind");
    for (int k = 1; k <= PropertyCount; ++k)
        require(rows[std::size_t(k - 1)] == TReadResult{k, QString()}, "an unreadable file gives a row",
                propValueName(k));
    require(load.dialogKind == OptionsDefaultDialogKind && load.order == catalogueOrder() && load.failure.isEmpty(),
            "the options dialog loads something from an unreadable file");
    QString message;
    try {
        TSettingsStore store;
        saveOptions(store, NormalDialogKind, catalogueOrder());
    } catch (const ESettingsError &e) {
        message = e.message();
    }
    require(message == QStringLiteral("Failed to set data for 'Dialog'"), "a save over an unreadable file",
            message);
    require(place->read() == bytes, "a failed save changed the file");
    require(place->onlyTheFile(), "a failed save left something beside the file");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt warns about every malformed stored variant, thousands of times a
    // second, which would drown libFuzzer's own report. Graver messages are
    // findings.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            fail("Qt reported", message);
    });
    // The program always runs inside an application object; it lives until exit.
    new QCoreApplication(*argc, *argv);
    place = new TSettingsPlace;

    // The inputs must not be read through Qt's cache: two files of the same
    // size, one after the other, must read differently.
    place->write("[ElementInfo]\nDialog=1\n");
    {
        TSettingsStore store;
        require(readKind(store, 7) == 1, "the first probe file was not read");
    }
    place->write("[ElementInfo]\nDialog=3\n");
    {
        TSettingsStore store;
        require(readKind(store, 7) == 3, "a new input was read through the settings cache");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    place->write(bytes);

    // The plain reads, value by value, as the reference for the rest.
    TReadResult kindWithDefault1;
    TRows rows;
    {
        TSettingsStore store;
        kindWithDefault1 = attempt([&] { return readKind(store, SimplifiedDialogKind); });
        for (int k = 1; k <= PropertyCount; ++k)
            rows[std::size_t(k - 1)] = attempt([&] { return readRow(store, k); });
    }
    if (!kindWithDefault1.value)
        require(kindWithDefault1.error == typeError(dialogValueName()), "unexpected message",
                kindWithDefault1.error);
    for (int k = 1; k <= PropertyCount; ++k) {
        const TReadResult &row = rows[std::size_t(k - 1)];
        if (row.value)
            require(*row.value >= 1 && *row.value <= PropertyCount, "a row outside 1 to 16",
                    QString::number(*row.value));
        else
            require(row.error == typeError(propValueName(k)), "unexpected message", row.error);
    }

    // Each value as Qt reads it from the text it may be given.
    if (bytes.size() <= MaxSettingsFileSize) {
        const QMap<QString, QVariant> asQtReads = place->parse(iniTextForQt(bytes));
        require(kindWithDefault1 == expectedRead(asQtReads, dialogValueName(), SimplifiedDialogKind),
                "the dialog kind is not read as Qt reads it");
        for (int k = 1; k <= PropertyCount; ++k) {
            TReadResult row = expectedRead(asQtReads, propValueName(k), k);
            if (row.value)
                row.value = propertyForRow(*row.value, k);
            require(rows[std::size_t(k - 1)] == row, "a row is not read as Qt reads it", propValueName(k));
        }
    }

    // The element display's kind with its own default: the same stored value,
    // so the two reads differ only where each falls back to its default.
    TReadResult kindWithDefault2;
    {
        TSettingsStore store;
        kindWithDefault2 = attempt([&] { return readDisplayDialogKind(store); });
    }
    require(kindWithDefault1.value.has_value() == kindWithDefault2.value.has_value(),
            "the dialog kind fails with one default only");
    if (kindWithDefault1.value && *kindWithDefault1.value != *kindWithDefault2.value)
        require(*kindWithDefault1.value == SimplifiedDialogKind && *kindWithDefault2.value == NormalDialogKind,
                "the dialog kind's two reads disagree beyond their defaults");
    if (!kindWithDefault2.value)
        require(kindWithDefault2.error == kindWithDefault1.error, "the dialog kind's messages differ");

    checkDisplayReads(kindWithDefault2, rows);

    TOptionsLoad load;
    {
        TSettingsStore store;
        load = loadOptions(store);
    }
    checkOptionsLoad(load, kindWithDefault1, rows);

    require(place->read() == bytes, "reading changed the settings file");

    bool unreadable = false;
    {
        TSettingsStore store;
        unreadable = store.fileIsUnreadable();
    }
    require(unreadable == (bytes.size() > MaxSettingsFileSize), "the store judges the file otherwise");
    if (unreadable)
        checkUnreadable(bytes, kindWithDefault1, kindWithDefault2, rows, load);
    else
        checkSave(bytes, load);
    return 0;
}
