// SPDX-License-Identifier: MIT
//
// The settings store against files meant to break it: values Qt's decoder
// cannot take, things at the path that are no file, links, hard links,
// leftovers of crashed saves and broken locks. Every reader gets what it
// gets for a missing value, no save loses or changes what is stored, and
// nothing hangs.
#include "settings/DisplaySettings.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "CoreTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineF>
#include <QLockFile>
#include <QProcess>
#include <QRectF>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTest>
#include <QTimeZone>
#include <QUrl>

#include <chrono>
#include <future>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif

namespace {

using namespace std::chrono_literals;

// Far beyond any real read; only a hang reaches it.
constexpr auto HangGuard = 60s;

const QString Section = QStringLiteral("ElementInfo");
const QString SaveFailed = QStringLiteral("Failed to set data for 'Dialog'");

// What Qt's INI reader takes as Qt 4's QVariant holding a QVariant, escaped
// as in a file or in raw bytes: repeated, the nesting the decoder recurses into.
QByteArray variantInVariant(int levels, bool raw)
{
    const QByteArray unit = raw ? QByteArray("\0\0\0)", 4) : QByteArray("\\0\\0\\0)");
    return "@Variant(" + unit.repeated(levels) + ")";
}

// A QVariantList holding a QVariantList ... holding an int: levels variants deep.
QByteArray nestedLists(int levels)
{
    return "@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(levels - 1)
        + "\\0\\0\\0\\x2\\0\\0\\0\\x5)";
}

QByteArray withDialog(const QByteArray &value, const QByteArray &rest = {})
{
    return "[ElementInfo]\nDialog=" + value + "\nProp1=16\nProp16=1\n" + rest;
}

// What stands at a path, as a save must leave it.
struct TPathState
{
    QString kind;
    QByteArray content; // a file's bytes, or a link's target
    friend bool operator==(const TPathState &, const TPathState &) = default;
};

TPathState pathState(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return {QStringLiteral("link"), info.symLinkTarget().toUtf8()};
    if (info.isDir())
        return {QStringLiteral("folder"), {}};
#ifndef Q_OS_WIN
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode))
        return {QStringLiteral("fifo"), {}};
#endif
    if (!info.exists())
        return {QStringLiteral("nothing"), {}};
    QFile file(path);
    return {QStringLiteral("file"), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?")};
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Everything the program reads, as the element display and the options
// dialog read it, and what a save over it reports.
struct TReadsAndSave
{
    bool finished = false;
    bool unreadable = false;
    int displayKind = 0;
    TPropertyOrder displayOrder{};
    TOptionsLoad options;
    TOptionsLoad undo;
    QString saveError;
};

TReadsAndSave readAndSave(int dialogKind, const TPropertyOrder &order)
{
    TReadsAndSave result;
    try {
        {
            TSettingsStore store;
            result.unreadable = store.fileIsUnreadable();
            result.displayKind = readDisplayDialogKind(store);
            result.displayOrder = readPropertyOrder(store);
        }
        {
            TSettingsStore store;
            result.options = loadOptions(store);
        }
        {
            TSettingsStore store;
            result.undo = loadPropertyOrder(store);
        }
        TSettingsStore store;
        saveOptions(store, dialogKind, order);
    } catch (const ESettingsError &error) {
        result.saveError = error.message();
    }
    result.finished = true;
    return result;
}

// Runs work on a thread of its own, so a read that blocks fails the test
// instead of hanging it; unblock frees a blocked thread before it is joined.
// Windows has no FIFOs for a read to block on, and under Wine Qt's clean-up
// of a thread it did not start can race with the test: the work runs here.
template <typename Work>
auto guarded(Work work, const std::function<void()> &unblock, bool &hung)
{
#ifdef Q_OS_WIN
    Q_UNUSED(unblock);
    hung = false;
    return work();
#endif
    auto future = std::async(std::launch::async, work);
    hung = future.wait_for(HangGuard) != std::future_status::ready;
    if (hung && unblock)
        unblock();
    return future.get();
}

#ifndef Q_OS_WIN
// A writer for a FIFO that someone is blocked reading from.
void openWriterOf(const QString &fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

void setAge(const QString &path, std::chrono::seconds age)
{
    const qint64 when = QDateTime::currentSecsSinceEpoch() - age.count();
    struct timespec times[2] = {};
    times[0].tv_sec = time_t(when);
    times[1].tv_sec = time_t(when);
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        qFatal("cannot set a fixture's time");
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(0);
}
#endif

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a fixture");
}

// The values a settings file holds, parsed by Qt from a copy.
QMap<QString, QVariant> parsedValues(const QByteArray &bytes, const QString &scratch)
{
    static int copies = 0;
    const QString copy = scratch + QStringLiteral("/parsed-%1.conf").arg(++copies);
    writeFile(copy, bytes);
    QMap<QString, QVariant> values;
    const QSettings parsed(copy, QSettings::IniFormat);
    for (const QString &key : parsed.allKeys())
        values.insert(key, parsed.value(key));
    return values;
}

TPropertyOrder reversedOrder()
{
    TPropertyOrder order = catalogueOrder();
    std::reverse(order.begin(), order.end());
    return order;
}

} // namespace

// Makes what stands at a path before a test: a file, a FIFO, a link...
using TPrepare = std::function<void(const QString &)>;
Q_DECLARE_METATYPE(TPrepare)

class TestSettingsHostile : public TSettingsTestCase
{
    Q_OBJECT

private slots:
    void hostileFileReadsAsMissing_data();
    void hostileFileReadsAsMissing();
    void streamValuesQtWrites_data();
    void streamValuesQtWrites();
    void saveKeepsEveryOtherLine();
    void saveThroughSymbolicLink_data();
    void saveThroughSymbolicLink();
    void saveKeepsHardLinksAndPermissions();
    void leftoversBesideTheFile_data();
    void leftoversBesideTheFile();
    void saveCreatesOneCopyOnly();
    void brokenLock_data();
    void brokenLock();
    void saveWaitsForAnotherInstance();
};

void TestSettingsHostile::hostileFileReadsAsMissing_data()
{
    QTest::addColumn<TPrepare>("prepare");
    QTest::addColumn<bool>("unreadable"); // false: the store finds no file at all

    const auto file = [](const QByteArray &bytes) {
        return TPrepare([bytes](const QString &path) { writeFile(path, bytes); });
    };
    // The file: 40,000 levels, 280 KB, overflows the stack in Qt's decoder.
    QTest::newRow("nested 40,000 deep under Dialog") << file(withDialog(variantInVariant(40000, false))) << true;
    QTest::newRow("nested 200,000 deep in raw bytes")
        << file(withDialog("1", "[Other]\nDeep=" + variantInVariant(200000, true) + "\n")) << true;
    QTest::newRow("nested deep under another key of the section")
        << file("[ElementInfo]\nDialog=1\nProp7=" + variantInVariant(40000, false) + "\n") << true;
    QTest::newRow("nested deep in another section")
        << file(withDialog("1", "[Other]\nBlob=" + variantInVariant(40000, false) + "\n")) << true;
    QTest::newRow("nested deep in a list item")
        << file(withDialog("1", "[Other]\nList=a, " + variantInVariant(40000, false) + ", b\n")) << true;
    QTest::newRow("nested deep in a stored date and time")
        << file(withDialog("1", "[Other]\nWhen=@DateTime(" + QByteArray("\\0\\0\\0)\\0").repeated(40000) + ")\n"))
        << true;
    QTest::newRow("lists nested one level too deep")
        << file(withDialog("1", "[Other]\nLists=" + nestedLists(MaxStoredNesting + 1) + "\n")) << true;
    QTest::newRow("a list claiming 4,294,967,295 values")
        << file(withDialog("@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)")) << true;
    QTest::newRow("a list of texts claiming more than its bytes")
        << file(withDialog("1", "[Other]\nTexts=@Variant(\\0\\0\\0\\v\\0\\0\\x1\\0\\0\\0\\0\\0)\n")) << true;
    QTest::newRow("a stream of a type not checked")
        << file(withDialog("1", "[Other]\nUrl=@Variant(\\0\\0\\0\\x11\\0\\0\\0\\0)\n")) << true;
    QTest::newRow("a stream with bytes beyond ASCII")
        << file(withDialog("1", "[Other]\nN=@Variant(\\0\\0\\0\\x2\xc3\xa9\\0\\0\\x5)\n")) << true;
    QByteArray huge = withDialog("1", "[Other]\n");
    for (int k = 0; huge.size() <= MaxSettingsFileSize; ++k)
        huge += "Key" + QByteArray::number(k) + "=some value kept by another tool\n";
    QTest::newRow("larger than 1 MiB") << file(huge) << true;
    QTest::newRow("a folder") << TPrepare([](const QString &path) { QDir().mkpath(path); }) << true;
#ifndef Q_OS_WIN
    QTest::newRow("a FIFO") << TPrepare([](const QString &path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
    }) << true;
    const auto link = [](const QString &to) {
        return TPrepare([to](const QString &path) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            if (!QFile::link(to.isEmpty() ? path : to, path))
                qFatal("cannot make a link");
        });
    };
    QTest::newRow("a link to a device without end") << link(QStringLiteral("/dev/zero")) << true;
    QTest::newRow("a link to itself") << link(QString()) << true;
    QTest::newRow("a link to nothing") << link(QStringLiteral("/nonexistent/OrvantisTable.conf")) << false;
#endif
}

void TestSettingsHostile::hostileFileReadsAsMissing()
{
    QFETCH(TPrepare, prepare);
    QFETCH(bool, unreadable);

    const QString path = m_settings->filePath();
    const QString folder = QFileInfo(path).absolutePath();
    prepare(path);
    const TPathState before = pathState(path);
    const QStringList beside = entriesOf(folder);

    bool hung = false;
    const TReadsAndSave got = guarded([] { return readAndSave(SimplifiedDialogKind, reversedOrder()); },
#ifdef Q_OS_WIN
                                      {},
#else
                                      [path] { openWriterOf(path); },
#endif
                                      hung);
    QVERIFY2(!hung, "a read or save blocked");
    QVERIFY(got.finished);
    QCOMPARE(got.unreadable, unreadable);

    // Every reader: its default for every value, and no message.
    QCOMPARE(got.displayKind, DisplayDefaultDialogKind);
    QVERIFY(got.displayOrder == catalogueOrder());
    QCOMPARE(got.options.dialogKind, OptionsDefaultDialogKind);
    QVERIFY(got.options.order == catalogueOrder());
    QCOMPARE(got.options.failure, QString());
    QVERIFY(got.undo.order == catalogueOrder());
    QCOMPARE(got.undo.failure, QString());

    // A save over it reports the failure and changes nothing.
    QCOMPARE(got.saveError, SaveFailed);
    QVERIFY(pathState(path) == before);
    QCOMPARE(entriesOf(folder), beside);
}

void TestSettingsHostile::streamValuesQtWrites_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("safe");

    QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringList{QStringLiteral("x")}}};
    QVariantList nested{map, QVariantList{1.5, QByteArray("\0\1", 2)}, QVariant()};
    QTest::newRow("a list of one number") << QVariant(QVariantList{5}) << true;
    QTest::newRow("short, char, float") << QVariant(QVariantList{QVariant::fromValue<short>(-3),
                                                                 QVariant::fromValue<char>('c'),
                                                                 QVariant::fromValue<float>(2.5f)})
                                        << true;
    QTest::newRow("maps and lists in lists") << QVariant(nested) << true;
    QTest::newRow("a hash") << QVariant(QVariantHash{{QStringLiteral("k"), QDate(2001, 2, 3)}}) << true;
    QTest::newRow("date and time, UTC") << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5), Qt::UTC)) << true;
    QTest::newRow("date and time, offset")
        << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5), Qt::OffsetFromUTC, 3600)) << true;
    QTest::newRow("date and time, local") << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5))) << true;
    QTest::newRow("time") << QVariant(QTime(1, 2, 3)) << true;
    QTest::newRow("geometry") << QVariant(QVariantList{QRectF(1, 2, 3, 4), QLineF(1, 2, 3, 4), QPointF(1, 2),
                                                       QSizeF(1, 2), QLine(1, 2, 3, 4)})
                              << true;
    QTest::newRow("a character") << QVariant(QChar(0x263a)) << true;
    QVariant deepest(5);
    for (int level = 1; level < MaxStoredNesting; ++level)
        deepest = QVariantList{deepest};
    QTest::newRow("lists as deep as allowed") << deepest << true;
    QTest::newRow("lists one level deeper") << QVariant(QVariantList{deepest}) << false;
    QTest::newRow("an address") << QVariant(QUrl(QStringLiteral("https://velmora.example/"))) << false;
    const QTimeZone zone("Europe/Berlin");
    if (zone.isValid())
        QTest::newRow("date and time in a named zone") << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5), zone))
                                                       << false;
}

void TestSettingsHostile::streamValuesQtWrites()
{
    QFETCH(QVariant, value);
    QFETCH(bool, safe);

    // Written by Qt itself, under Dialog and under a key nobody reads.
    const QString scratch = m_settings->folder() + QStringLiteral("/scratch.conf");
    {
        QSettings writer(scratch, QSettings::IniFormat);
        writer.setValue(QStringLiteral("ElementInfo/Dialog"), value);
        writer.setValue(QStringLiteral("ElementInfo/Prop1"), QStringLiteral("16"));
        writer.setValue(QStringLiteral("Other/Kept"), value);
    }
    const QByteArray bytes = readFile(scratch);
    QVERIFY(bytes.contains("@Variant(") || bytes.contains("@DateTime("));
    QCOMPARE(iniTextIsSafe(bytes), safe);

    m_settings->writeRaw(bytes);
    TSettingsStore store;
    QCOMPARE(store.fileIsUnreadable(), !safe);
    if (safe) {
        QVERIFY_THROWS_EXCEPTION(ESettingsError, (void)readDisplayDialogKind(store));
        QCOMPARE(store.readInteger(Section, QStringLiteral("Prop1"), 0), 16);
    } else {
        QCOMPARE(readDisplayDialogKind(store), DisplayDefaultDialogKind);
        QCOMPARE(store.readInteger(Section, QStringLiteral("Prop1"), 0), 0);
    }
}

void TestSettingsHostile::saveKeepsEveryOtherLine()
{
    // Comments, lines Qt cannot parse, other sections, values of every form,
    // and old copies of the values outside their section's first block.
    const QByteArray before =
        "\xef\xbb\xbf; kept by hand\r\n"
        "ElementInfo/Dialog=1\r\n"
        "[ElementInfo]\r\nProp1=3 ; three\r\nnot a key line\r\nProp2=\"quoted, with comma\"\r\n"
        "[Other]\r\nBlob=@ByteArray(\\x1\\x2)\r\nNumber=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\r\n"
        "List=1, 2\r\nempty=\r\n"
        "[ElementInfo]\r\nDialog=2\r\nProp16=\\\r\n  16\r\n";
    m_settings->writeRaw(before);
    const QMap<QString, QVariant> parsedBefore = parsedValues(before, m_settings->folder());
    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, reversedOrder());
    }
    // As it is on disk, line ends and all.
    const QByteArray after = readFile(m_settings->filePath());

    // The values now read as saved...
    {
        TSettingsStore store;
        QCOMPARE(readDisplayDialogKind(store), SimplifiedDialogKind);
        QVERIFY(readPropertyOrder(store) == reversedOrder());
    }
    // ...every other value as before...
    QMap<QString, QVariant> parsedAfter = parsedValues(after, m_settings->folder());
    for (const QString &key : parsedBefore.keys()) {
        if (!key.startsWith(QStringLiteral("ElementInfo/")))
            QCOMPARE(parsedAfter.value(key), parsedBefore.value(key));
    }
    // ...and every byte outside the values' own lines is where it was; the
    // new lines end as the file's do.
    const QByteArray eol = "\r\n";
    QByteArray values;
    values += "Dialog=1" + eol;
    for (int k = 1; k <= PropertyCount; ++k)
        values += "Prop" + QByteArray::number(k) + '=' + QByteArray::number(17 - k) + (k < PropertyCount ? eol : "");
    QByteArray expected = before;
    expected.replace("ElementInfo/Dialog=1\r\n", "");
    expected.replace("Prop1=3 ", "");
    expected.replace("Prop2=\"quoted, with comma\"\r\n", "");
    expected.replace("Dialog=2\r\n", "");
    expected.replace("Prop16=\\\r\n  16\r\n", "");
    expected.replace("[ElementInfo]\r\n; three", "[ElementInfo]" + eol + values + "\r\n; three");
    QCOMPARE(after, expected);
}

void TestSettingsHostile::saveThroughSymbolicLink_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("absolute link") << false;
    QTest::newRow("relative link") << true;
}

void TestSettingsHostile::saveThroughSymbolicLink()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need rights Windows does not give by default");
#else
    QFETCH(bool, relative);
    // As dotfile managers keep it: the real file in a folder of their own.
    const QString path = m_settings->filePath();
    const QString folder = QFileInfo(path).absolutePath();
    const QString dotfiles = m_settings->folder() + QStringLiteral("/dotfiles");
    const QString real = dotfiles + QStringLiteral("/OrvantisTable.conf");
    writeFile(real, "[ElementInfo]\nDialog=2\n[Other]\nKeep=yes\n");
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QDir().mkpath(folder);
    const QString to = relative ? QStringLiteral("../../dotfiles/OrvantisTable.conf") : real;
    QVERIFY(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(path).constData()) == 0);

    {
        TSettingsStore store;
        QCOMPARE(readDisplayDialogKind(store), NormalDialogKind);
        saveOptions(store, SimplifiedDialogKind, reversedOrder());
        QCOMPARE(readDisplayDialogKind(store), SimplifiedDialogKind);
    }
    // The link is still the link, the file it leads to holds the save.
    QCOMPARE(pathState(path).kind, QStringLiteral("link"));
    QCOMPARE(QFile::symLinkTarget(path), real);
    const QByteArray saved = readFile(real);
    QVERIFY2(saved.contains("Dialog=1\n") && saved.contains("Prop1=16\n") && saved.contains("Keep=yes"),
             saved.constData());
    QCOMPARE(modeOf(real), mode_t(0640));
    // Nothing left behind in either folder.
    QCOMPARE(entriesOf(dotfiles), QStringList{QStringLiteral("OrvantisTable.conf")});
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("OrvantisTable.conf")});
#endif
}

void TestSettingsHostile::saveKeepsHardLinksAndPermissions()
{
#ifdef Q_OS_WIN
    QSKIP("hard links and permission bits are POSIX ones here");
#else
    const QString path = m_settings->filePath();
    const QString other = m_settings->folder() + QStringLiteral("/backup.conf");
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0604) == 0);
    const bool root = ::geteuid() == 0;
    if (root)
        QVERIFY(::chown(QFile::encodeName(path).constData(), 4321, 4321) == 0);

    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    struct stat a {};
    struct stat b {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &a) == 0);
    QVERIFY(::stat(QFile::encodeName(other).constData(), &b) == 0);
    // One file under both names, holding the save.
    QCOMPARE(a.st_ino, b.st_ino);
    QCOMPARE(a.st_nlink, nlink_t(2));
    QVERIFY(readFile(other).contains("Dialog=1\n"));
    QCOMPARE(a.st_mode & 07777, mode_t(0604));
    if (root)
        QCOMPARE(a.st_uid, uid_t(4321));

    // The same bits and owner after a save through a copy and rename.
    QVERIFY(::unlink(QFile::encodeName(other).constData()) == 0);
    {
        TSettingsStore store;
        saveOptions(store, NormalDialogKind, catalogueOrder());
    }
    QVERIFY(::stat(QFile::encodeName(path).constData(), &a) == 0);
    QCOMPARE(a.st_nlink, nlink_t(1));
    QCOMPARE(a.st_mode & 07777, mode_t(0604));
    if (root)
        QCOMPARE(a.st_uid, uid_t(4321));
    QVERIFY(readFile(path).contains("Dialog=2\n"));
#endif
}

void TestSettingsHostile::leftoversBesideTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("hoursOld");
    QTest::addColumn<bool>("removed");

    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString file = QStringLiteral("file");
    const int old = 2;
    QTest::newRow("a crashed save's copy") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4") << file << old << true;
    QTest::newRow("an earlier build's copy") << QStringLiteral("OrvantisTable.conf.new-999999-1") << file << old << true;
    QTest::newRow("a copy of a save under way") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4") << file << 0 << false;
    // The case: a leftover named with this process's id.
    QTest::newRow("this process's id in an earlier build's name")
        << QStringLiteral("OrvantisTable.conf.new-%1-1").arg(pid) << file << 0 << false;
    QTest::newRow("an old link of that name") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4")
                                              << QStringLiteral("link") << old << false;
    QTest::newRow("an old folder of that name") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4")
                                                << QStringLiteral("folder") << old << false;
    QTest::newRow("capitals") << QStringLiteral("OrvantisTable.conf.saving-A1B2C3D4") << file << old << false;
    QTest::newRow("too short") << QStringLiteral("OrvantisTable.conf.saving-a1b2") << file << old << false;
    QTest::newRow("more after it") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4.bak") << file << old << false;
    QTest::newRow("a backup") << QStringLiteral("OrvantisTable.conf.bak") << file << old << false;
    QTest::newRow("Qt's own name for its copies") << QStringLiteral("OrvantisTable.conf.Ab12Cd") << file << old << false;
    QTest::newRow("another file's copy") << QStringLiteral("Other.conf.saving-a1b2c3d4") << file << old << false;
    QTest::newRow("another user's") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4")
                                    << QStringLiteral("other user's file") << old << false;
}

void TestSettingsHostile::leftoversBesideTheFile()
{
#ifdef Q_OS_WIN
    QSKIP("file ages and owners are set with POSIX calls here");
#else
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, hoursOld);
    QFETCH(bool, removed);

    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    const QString folder = QFileInfo(m_settings->filePath()).absolutePath();
    const QString leftover = folder + QLatin1Char('/') + name;
    const QString pointee = m_settings->folder() + QStringLiteral("/pointee");
    writeFile(pointee, "not a settings copy");
    if (kind == QStringLiteral("link"))
        QVERIFY(QFile::link(pointee, leftover));
    else if (kind == QStringLiteral("folder"))
        QVERIFY(QDir().mkpath(leftover));
    else
        writeFile(leftover, "[ElementInfo]\nDialog=1\n");
    if (kind == QStringLiteral("other user's file")) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file away");
        QVERIFY(::chown(QFile::encodeName(leftover).constData(), 4321, 4321) == 0);
    }
    setAge(leftover, std::chrono::hours(hoursOld) + std::chrono::seconds(hoursOld ? 60 : 0));

    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
    QCOMPARE(QFileInfo(leftover).exists() || QFileInfo(leftover).isSymLink(), !removed);
    QCOMPARE(readFile(pointee), QByteArray("not a settings copy"));
    QStringList expected{QStringLiteral("OrvantisTable.conf")};
    if (!removed)
        expected << name;
    expected.sort();
    QCOMPARE(entriesOf(folder), expected);
#endif
}

void TestSettingsHostile::saveCreatesOneCopyOnly()
{
#ifndef Q_OS_LINUX
    QSKIP("watched with inotify");
#else
    // A save needs room for one new copy of the file at most: it creates one
    // file besides its lock, and nothing else, in the settings folder.
    QByteArray big = "[ElementInfo]\nDialog=2\n[Other]\n";
    for (int k = 0; big.size() < 30000; ++k)
        big += "Key" + QByteArray::number(k) + "=value\n";
    m_settings->writeRaw(big);
    const QString folder = QFileInfo(m_settings->filePath()).absolutePath();
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    const auto closeWatcher = qScopeGuard([watcher] { ::close(watcher); });
    QVERIFY(::inotify_add_watch(watcher, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) >= 0);
    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    QStringList created;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(watcher, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if ((event->mask & IN_CREATE) && event->len > 0)
                created << QString::fromUtf8(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    created.removeAll(QStringLiteral("OrvantisTable.conf.lock"));
    QCOMPARE(created.size(), 1);
    QVERIFY2(created.front().startsWith(QStringLiteral("OrvantisTable.conf") + saveCopyPattern()),
             qPrintable(created.front()));
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("OrvantisTable.conf")});
    QVERIFY(m_settings->readRaw().contains("Key100=value\n"));
#endif
}

void TestSettingsHostile::brokenLock_data()
{
    QTest::addColumn<TPrepare>("prepare");
    QTest::addColumn<bool>("saves");

    const auto lockFile = [](const QByteArray &bytes, std::chrono::seconds age) {
        return TPrepare([bytes, age](const QString &lock) {
            writeFile(lock, bytes);
#ifndef Q_OS_WIN
            setAge(lock, age);
#else
            Q_UNUSED(age);
#endif
        });
    };
    QTest::newRow("garbage, just written") << lockFile("\x01\x02 not a lock\n", 0s) << true;
    QTest::newRow("empty, an hour old") << lockFile({}, 3600s) << true;
    // A process that has ended: a child of this test that ran and exited.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
    child.waitForStarted(60000);
    const qint64 ended = child.processId();
    child.waitForFinished(60000);
    QTest::newRow("left by a process that ended")
        << lockFile(QByteArray::number(ended) + "\ntst_settingshostile\n" + QSysInfo::machineHostName().toUtf8()
                        + "\n",
                    0s)
        << true;
    QTest::newRow("a folder") << TPrepare([](const QString &lock) { QDir().mkpath(lock); }) << false;
#ifndef Q_OS_WIN
    QTest::newRow("a FIFO") << TPrepare([](const QString &lock) {
        if (::mkfifo(QFile::encodeName(lock).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
    }) << false;
    QTest::newRow("a link to a lock of another file") << TPrepare([](const QString &lock) {
        writeFile(lock + QStringLiteral(".elsewhere"), "1\nx\nhost\n");
        QFile::link(lock + QStringLiteral(".elsewhere"), lock);
    }) << false;
#endif
}

void TestSettingsHostile::brokenLock()
{
    QFETCH(TPrepare, prepare);
    QFETCH(bool, saves);

    const QByteArray stored = "[ElementInfo]\nDialog=2\n[Other]\nKeep=yes\n";
    m_settings->writeRaw(stored);
    const QString lock = m_settings->filePath() + QStringLiteral(".lock");
    prepare(lock);
    const TPathState lockBefore = pathState(lock);

    bool hung = false;
    const QString error = guarded(
        [] {
            try {
                TSettingsStore store;
                saveOptions(store, SimplifiedDialogKind, catalogueOrder());
            } catch (const ESettingsError &e) {
                return e.message();
            }
            return QString();
        },
#ifdef Q_OS_WIN
        {},
#else
        [lock] { openWriterOf(lock); },
#endif
        hung);
    QVERIFY2(!hung, "the save blocked on the lock");
    if (saves) {
        QCOMPARE(error, QString());
        QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
        QVERIFY(m_settings->readRaw().contains("Keep=yes"));
        // The broken lock was cleared and the save's own is gone again.
        QVERIFY(!QFileInfo::exists(lock));
    } else {
        QCOMPARE(error, SaveFailed);
        QCOMPARE(m_settings->readRaw(), stored);
        QVERIFY(pathState(lock) == lockBefore);
    }
}

void TestSettingsHostile::saveWaitsForAnotherInstance()
{
    // Another instance holds the lock for a while, as during its own save.
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    const QString lockPath = m_settings->filePath() + QStringLiteral(".lock");
    std::promise<void> locked;
    std::promise<void> release;
    std::thread other([&] {
        QLockFile lock(lockPath);
        if (!lock.tryLock(0))
            qFatal("cannot take the lock");
        locked.set_value();
        release.get_future().wait();
        lock.unlock();
    });
    locked.get_future().wait();
    // Let it go once the save has had to wait for it a little.
    std::thread releaser([&] {
        std::this_thread::sleep_for(300ms);
        release.set_value();
    });
    QString error;
    try {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    } catch (const ESettingsError &e) {
        error = e.message();
    }
    releaser.join();
    other.join();
    QCOMPARE(error, QString());
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
}

QTEST_GUILESS_MAIN(TestSettingsHostile)
#include "tst_settingshostile.moc"
