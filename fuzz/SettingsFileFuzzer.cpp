// SPDX-License-Identifier: MIT
//
// libFuzzer target: arbitrary bytes become the settings file, and every read the
// program makes of it runs as the program makes it: the element display (the
// dialog kind with default 2, then the property order), the options dialog's
// load (the dialog kind with default 1, then each row) and its Undo (the rows
// again). Whatever the file holds, a read yields a value the program can use
// or fails with the store's own message naming the value, and no read changes
// the file. Then the options dialog's OK stores what it loaded: the next reads
// must find exactly that, and every other value in the file must read as
// before. A file the store does not read (larger than it allows, or not UTF-8
// where the section's lines are) gives every default, and the save fails with
// its message and leaves the file as it was.
//
// The store's reader is checked against Qt's own INI reader on the same bytes
// (tests/support/IniDifferential.h); Qt never sees a stream value there.
#include "data/ElementData.h"
#include "settings/DisplaySettings.h"
#include "settings/IniText.h"
#include "settings/SettingsStore.h"
#include "IniDifferential.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

const QString Section = QString::fromLatin1(SettingsSection);

// What a read of name must give, from the value as the reader classes it:
// text is read as a whole number or gives the default, as do a missing
// value, a list of texts and no value; a stored value is the type error.
TReadResult expectedRead(const TIniText *file, const QString &name, int def)
{
    if (!file || !file->isUtf8Where(Section))
        return {def, QString()};
    const TIniValue value = file->value(Section + QLatin1Char('/') + name);
    if (value.kind == TIniValue::TKind::Stored)
        return {std::nullopt, QStringLiteral("Invalid data type for '%1'").arg(name)};
    bool ok = false;
    const int number = value.text.trimmed().toInt(&ok, 10);
    return {value.kind == TIniValue::TKind::Text && ok ? number : def, QString()};
}

// Where the settings file lives for the whole run; each input replaces it.
class TSettingsPlace
{
public:
    TSettingsPlace()
    {
        require(m_dir.isValid(), "no temporary folder");
        // The store takes its folder from the environment.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/user")));
        require(QDir().mkpath(folder()), "cannot make the settings folder");
        require(QDir().mkpath(scratch()), "cannot make a scratch folder");
    }

    [[nodiscard]] QString folder() const { return m_dir.path() + QStringLiteral("/user/Velmora"); }
    [[nodiscard]] QString file() const { return folder() + QStringLiteral("/OrvantisTable.conf"); }
    [[nodiscard]] QString scratch() const { return m_dir.path() + QStringLiteral("/qt"); }

    // No bytes means no file at all.
    void write(const QByteArray &bytes) const
    {
        QFile::remove(file());
        if (bytes.isEmpty())
            return;
        QFile out(file());
        require(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size(), "cannot write the file");
    }

    [[nodiscard]] QByteArray read() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Nothing beside the settings file: no copy, no lock left behind.
    [[nodiscard]] bool onlyTheFile() const
    {
        const QStringList entries =
            QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return entries.isEmpty() || entries == QStringList{QStringLiteral("OrvantisTable.conf")};
    }

private:
    QTemporaryDir m_dir;
};

TSettingsPlace *place = nullptr;

// Every value the reader finds outside the display settings, as it reads it.
QMap<QString, QString> otherValues(const QByteArray &bytes)
{
    const TIniText text(bytes, Qt::CaseSensitive);
    QMap<QString, QString> values;
    QStringList ours{Section + QLatin1Char('/') + dialogValueName()};
    for (int k = 1; k <= PropertyCount; ++k)
        ours << Section + QLatin1Char('/') + propValueName(k);
    for (const QString &key : TIniTextProbe::keys(text)) {
        if (ours.contains(key))
            continue;
        const TIniValue value = text.value(key);
        values.insert(key, QString::number(int(value.kind)) + QLatin1Char(':') + value.text + QLatin1Char('|')
                               + value.items.join(QLatin1Char('|')));
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            fail("Qt reported", message);
    });
    // The program always runs inside an application object; it lives until exit.
    new QCoreApplication(*argc, *argv);
    place = new TSettingsPlace;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    place->write(bytes);
    const bool fits = bytes.size() <= MaxSettingsFileSize;
    if (fits) {
        const QString difference = differenceFromQt(bytes, place->scratch());
        require(difference.isEmpty(), "the reader differs from Qt's:", difference);
    }
    std::optional<TIniText> text;
    if (fits && !bytes.isEmpty())
        text.emplace(bytes, Qt::CaseSensitive);
    const TIniText *file = text && !text->hasOtherByteOrderMark() ? &*text : nullptr;
    const bool readable = bytes.isEmpty() || (file && file->isUtf8Where(Section));

    // Each value as the reader classes it, read by the store.
    const TReadResult kind1 = expectedRead(file, dialogValueName(), OptionsDefaultDialogKind);
    const TReadResult kind2 = expectedRead(file, dialogValueName(), DisplayDefaultDialogKind);
    std::array<TReadResult, PropertyCount> rows;
    for (int k = 1; k <= PropertyCount; ++k) {
        rows[std::size_t(k - 1)] = expectedRead(file, propValueName(k), k);
        if (rows[std::size_t(k - 1)].value)
            rows[std::size_t(k - 1)].value = propertyForRow(*rows[std::size_t(k - 1)].value, k);
    }
    {
        require(settingsFileIsUnreadable(Section) == !readable, "the store judges the file otherwise");
        TSettingsStore store;
        require(attempt([&] { return readDisplayDialogKind(store); }) == kind2, "the display's kind");
        for (int k = 1; k <= PropertyCount; ++k) {
            const TReadResult row = attempt([&] {
                return propertyForRow(store.readInteger(Section, propValueName(k), k), k);
            });
            require(row == rows[std::size_t(k - 1)], "a row", propValueName(k));
            // What the normal dialog does with it; an index outside the tables
            // shows up here under AddressSanitizer.
            if (row.value)
                require(!propertyCaption(*row.value).isEmpty() && !propertyText(1, *row.value).isNull(), "a row");
        }
    }
    TOptionsLoad load;
    {
        TSettingsStore store;
        load = loadOptions(store);
    }
    QString firstFailure = kind1.value ? QString() : kind1.error;
    for (int k = 1; k <= PropertyCount; ++k) {
        const TReadResult &row = rows[std::size_t(k - 1)];
        require(load.order[std::size_t(k - 1)] == row.value.value_or(k), "the options dialog's row");
        if (firstFailure.isEmpty() && !row.value)
            firstFailure = row.error;
    }
    require(load.dialogKind == kind1.value.value_or(OptionsDefaultDialogKind), "the options dialog's kind");
    require(load.failure == firstFailure, "the options dialog's message", load.failure);
    require(place->read() == bytes, "reading changed the settings file");

    // OK straight after opening: what was loaded is stored, nothing else changes.
    const int dialogKind = dialogKindOfEntry(load.dialogKind == SimplifiedDialogKind ? 0 : 1);
    QString message;
    try {
        TSettingsStore store;
        saveOptions(store, dialogKind, load.order);
    } catch (const ESettingsError &e) {
        message = e.message();
    }
    require(place->onlyTheFile(), "a save left something beside the file");
    const QByteArray after = place->read();
    if (!readable) {
        require(message == QStringLiteral("Failed to set data for 'Dialog'"), "a save over an unfit file", message);
        require(after == bytes, "a failed save changed the file");
        return 0;
    }
    require(message.isEmpty(), "a save failed", message);
    TSettingsStore store;
    require(readDisplayDialogKind(store) == dialogKind, "the stored dialog kind reads back otherwise");
    require(readPropertyOrder(store) == load.order, "the stored order reads back otherwise");
    require(otherValues(after) == otherValues(bytes), "a save changed another value");
    return 0;
}
