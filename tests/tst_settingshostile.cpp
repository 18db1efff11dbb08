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
#include <QElapsedTimer>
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
#include <filesystem>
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
// A generous bound for what must feel immediate: well under the lock's
// stale time and its wait.
constexpr std::chrono::milliseconds PromptAnswer = 1000ms;

// The group that tests name when they ask the store for one value directly, as
// streamValuesQtWrites does with Prop1. The fixtures spell the same name out in their text.
const QString Section = QStringLiteral("ElementInfo");
// The message each failing save must give, whatever stopped it: a file too large, a folder at the
// path, a lock that cannot be taken or a folder swapped midway. It names Dialog, the first value
// of a save.
const QString SaveFailed = QStringLiteral("Failed to set data for 'Dialog'");

// What Qt's INI reader takes as Qt 4's QVariant holding a QVariant, escaped
// as in a file or in raw bytes: repeated, the nesting the decoder recurses into.
QByteArray variantInVariant(int levels, bool raw)
{
    // The raw form needs its length of 4 spelled out, because the literal starts with a zero byte
    // and would otherwise be taken as empty. The escaped form is seven characters for the same
    // four bytes, so 40,000 levels take 280,000 bytes escaped and 160,000 raw.
    const QByteArray unit = raw ? QByteArray("\0\0\0)", 4) : QByteArray("\\0\\0\\0)");
    // One closing bracket ends the whole value. The brackets inside the units are data and close
    // nothing.
    return "@Variant(" + unit.repeated(levels) + ")";
}

// A QVariantList holding a QVariantList ... holding an int: levels variants deep.
QByteArray nestedLists(int levels)
{
    // Each of the levels - 1 units is a list header with a count of one, and the int 5 ends the
    // chain. For levels = 3 that is a list in a list around 5, three variants in all; levels = 1
    // gives the bare int. Each \x escape is followed by a backslash or a bracket, so its hex
    // digits end where they should.
    return "@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(levels - 1)
        + "\\0\\0\\0\\x2\\0\\0\\0\\x5)";
}

// A settings file with value under Dialog. Prop1 and Prop16 are stored exchanged, so a reader that
// still takes the rest of the section shows an order unlike the default, while one that drops the
// section shows the catalogue order.
QByteArray withDialog(const QByteArray &value, const QByteArray &rest = {})
{
    // The rest follows directly after our keys, so it has to open with a header of its own or its
    // lines would land in ElementInfo.
    return "[ElementInfo]\nDialog=" + value + "\nProp1=16\nProp16=1\n" + rest;
}

// What stands at a path, as a save must leave it.
struct TPathState
{
    // One of "link", "folder", "fifo", "nothing" or "file". For the kinds without content the kind
    // alone is compared.
    QString kind;
    QByteArray content; // a file's bytes, or a link's target
    // Compares kind and content, so a file replaced by a link to equal bytes still counts as a
    // change.
    friend bool operator==(const TPathState &, const TPathState &) = default;
};

// Looks at a path without disturbing it. The order of the questions matters: links come first
// because the later Qt calls follow them, and a FIFO must be recognised before the open at the
// end, which would block on it.
TPathState pathState(const QString &path)
{
    const QFileInfo info(path);
    // Taken before isDir and exists, both of which answer for the target. A link to nothing is
    // therefore reported as a link and not as "nothing".
    if (info.isSymLink())
        return {QStringLiteral("link"), info.symLinkTarget().toUtf8()};
    if (info.isDir())
        return {QStringLiteral("folder"), {}};
#ifndef Q_OS_WIN
    // lstat does not open the path, so asking about a FIFO cannot block.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode))
        return {QStringLiteral("fifo"), {}};
#endif
    if (!info.exists())
        return {QStringLiteral("nothing"), {}};
    QFile file(path);
    // The "?" keeps a file that cannot be opened apart from an empty one, so a save that took away
    // read access would show up as a difference.
    return {QStringLiteral("file"), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?")};
}

// Everything in a folder, sorted by name so that two lists can be compared directly. Hidden and
// System are asked for because Qt otherwise leaves out dot files, FIFOs and links to nothing, and
// a leftover could be any of them. A folder that does not exist gives an empty list.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Everything the program reads, as the element display and the options
// dialog read it, and what a save over it reports.
struct TReadsAndSave
{
    // Set once the try block is done with, whether the save worked or threw ESettingsError. Any
    // other exception leaves readAndSave before this is set.
    bool finished = false;
    bool unreadable = false;
    int displayKind = 0;
    TPropertyOrder displayOrder{};
    // What the two loaders of the options side return. Each carries a failure text of its own,
    // which the tests expect to be empty.
    TOptionsLoad options;
    TOptionsLoad undo;
    // Empty when all went well. It also takes the message of an ESettingsError thrown by a reader,
    // since reads and save share one try block.
    QString saveError;
};

// Runs the readers first and the save last, because the save replaces the values they are to see.
// An ESettingsError ends the run early: if readDisplayDialogKind threw, displayKind would stay 0,
// the later fields would keep their initial values and saveError would hold the message.
TReadsAndSave readAndSave(int dialogKind, const TPropertyOrder &order)
{
    TReadsAndSave result;
    try {
        {
            // Each step has a store of its own, destroyed before the next is made, so no reader
            // leans on what an earlier store has already read or decided.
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
        // This store stays alive until the end of the try block, so an exception from saveOptions
        // destroys it before the handler runs.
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
    // This branch returns before the rest of the function, which is still compiled. Here work runs
    // on the calling thread, and hung can only be false.
    Q_UNUSED(unblock);
    hung = false;
    return work();
#endif
    // The launch policy has to be named. With the default one the work could be deferred, and
    // wait_for would then answer "deferred" at once, which the next line would take for a hang.
    auto future = std::async(std::launch::async, work);
    hung = future.wait_for(HangGuard) != std::future_status::ready;
    // An empty std::function throws when called, so callers may pass one and it is skipped.
    if (hung && unblock)
        unblock();
    // Waits for the thread to end and passes on any exception thrown by work. After a hang it
    // still returns what the freed work produced, so callers check hung before they look at the
    // result.
    return future.get();
}

#ifndef Q_OS_WIN
// A writer for a FIFO that someone is blocked reading from.
void openWriterOf(const QString &fifo)
{
    // O_NONBLOCK makes the open fail instead of waiting when nobody reads from the FIFO. If it
    // succeeds, a reader stuck in open is let through, and the close right after gives it end of
    // file. Without O_CREAT and O_TRUNC an ordinary file at the path is neither made nor emptied.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

// Sets both times of whatever stands at path without opening it, so it works on folders and links
// as well as files. ageFile does the job through Qt for tests that also run on Windows, but has to
// open the file.
void setAge(const QString &path, std::chrono::seconds age)
{
    const qint64 when = QDateTime::currentSecsSinceEpoch() - age.count();
    // The first entry is the access time, the second the modification time. The nanoseconds stay
    // zero from the initialisation.
    struct timespec times[2] = {};
    times[0].tv_sec = time_t(when);
    times[1].tv_sec = time_t(when);
    // AT_SYMLINK_NOFOLLOW ages the link itself. Without it the link row of leftoversBesideTheFile
    // would change the time of the target and leave the link looking new.
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        qFatal("cannot set a fixture's time");
}

// The permission bits with set-user, set-group and sticky, without the file type. It follows
// links, and a path that cannot be examined gives 0, which no caller expects as a mode.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(0);
}
#endif

// Gives an empty array for a missing file and for an empty one alike. Tests that depend on having
// read something check that the result is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a fixture, making its folder first if need be and replacing older content. A failure ends
// the whole program through qFatal, since a QVERIFY in a helper would leave only the helper and
// let the test go on with a wrong fixture.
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
    // Each call parses a file name not used before. QSettings shares what it knows of a file
    // between objects on the same path, so a reused name could bring back values from an earlier
    // copy.
    static int copies = 0;
    const QString copy = scratch + QStringLiteral("/parsed-%1.conf").arg(++copies);
    writeFile(copy, bytes);
    QMap<QString, QVariant> values;
    const QSettings parsed(copy, QSettings::IniFormat);
    // Keys come back as group/key, such as ElementInfo/Dialog, while those of the General group
    // have no prefix. Two maps can therefore be compared whole or filtered by prefix.
    for (const QString &key : parsed.allKeys())
        values.insert(key, parsed.value(key));
    return values;
}

// The catalogue order gives property k the value k, so here Prop1 is 16, Prop2 is 15 and Prop16 is
// 1. With an even number of properties no position keeps its value, so a saved reversed order
// cannot be mistaken for the default at any place.
TPropertyOrder reversedOrder()
{
    TPropertyOrder order = catalogueOrder();
    std::reverse(order.begin(), order.end());
    return order;
}

// The seventeen values as a save with kind and order writes them.
QByteArray seventeenLines(int kind, const TPropertyOrder &order, const QByteArray &eol = "\n")
{
    // Dialog comes first and the properties follow by number, the order in which the expected
    // files list them.
    QByteArray lines = "Dialog=" + QByteArray::number(kind) + eol;
    // Names count from 1 and the array from 0: Prop1 is order[0] and Prop16 is order[15]. The
    // catalogue order gives Prop1=1 up to Prop16=16.
    for (int k = 1; k <= PropertyCount; ++k)
        lines += "Prop" + QByteArray::number(k) + '=' + QByteArray::number(order[std::size_t(k - 1)]) + eol;
    return lines;
}

// A settings file of exactly size bytes that already holds what a save of
// the simplified kind and the catalogue order writes, so that the save
// keeps its size. Its lines end in CR LF, which a save keeps everywhere.
QByteArray ofSize(qsizetype size)
{
    const QByteArray eol = "\r\n";
    // Everything up to and including "Fill=" comes to 197 bytes, with the simplified kind written
    // as 1.
    QByteArray file = "[ElementInfo]" + eol + seventeenLines(SimplifiedDialogKind, catalogueOrder(), eol)
        + "[Other]" + eol + "Fill=";
    // The fill takes what is left after the final line end: for 1 MiB, 1,048,576 - 197 - 2 =
    // 1,048,377 letters. A size below 199 leaves nothing to fill, and the file would come out
    // longer than asked.
    file += QByteArray(size - file.size() - eol.size(), 'x') + eol;
    return file;
}

// The message of a save, or nothing when it worked.
QString saveError(int kind, const TPropertyOrder &order)
{
    // For tests that expect a save to fail, or want its message when it does. Other exceptions
    // pass through and fail the test.
    try {
        TSettingsStore store;
        saveOptions(store, kind, order);
    } catch (const ESettingsError &e) {
        return e.message();
    }
    return {};
}

// Sets the hook for one test and takes it away again however the test ends.
class THookGuard
{
public:
    // The hook is a setting of the whole program, not of one store. The tests' hooks refer to
    // local variables, so the guard is declared after those variables and, being destroyed first,
    // takes the hook away while they still exist.
    explicit THookGuard(TSettingsStepHook hook) { setSettingsStepHook(std::move(hook)); }
    ~THookGuard() { setSettingsStepHook({}); }
    // Copying is ruled out because the copy's destructor would clear the hook while the first
    // guard still needs it.
    THookGuard(const THookGuard &) = delete;
    THookGuard &operator=(const THookGuard &) = delete;
};

// Puts bytes at path in one rename, as another program saving would.
void replaceWith(const QString &path, const QByteArray &bytes)
{
    // The new content is written beside the target, so the rename stays within one file system and
    // a reader finds either the old file or the whole new one.
    const QString fresh = path + QStringLiteral(".other-program");
    writeFile(fresh, bytes);
    std::error_code error;
    // This rename replaces an existing file, which QFile::rename refuses to do. The error_code
    // form reports failure without throwing.
    std::filesystem::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData(), error);
    if (error)
        qFatal("cannot replace a fixture");
}

// Sets a file's time, as far back as age.
void ageFile(const QString &path, std::chrono::seconds age)
{
    // setFileTime needs an open file. Append keeps the content, and only the modification time is
    // changed.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)
        || !file.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()), QFileDevice::FileModificationTime))
        qFatal("cannot set a fixture's time");
}

} // namespace

// Makes what stands at a path before a test: a file, a FIFO, a link...
using TPrepare = std::function<void(const QString &)>;
// Lets QTest::addColumn and QFETCH carry these types. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(TPrepare)
Q_DECLARE_METATYPE(TSettingsStep)

class TestSettingsHostile : public TSettingsTestCase
{
    Q_OBJECT

private slots:
    // Qt Test finds a test's rows by name: the slot with _data runs first and fills the table,
    // then the test of the same name runs once for each row. Renaming one of a pair means renaming
    // both.
    void hostileFileReadsAsMissing_data();
    void hostileFileReadsAsMissing();
    void hostileValuesAreKeptFromQt_data();
    void hostileValuesAreKeptFromQt();
    void theLargestFileReadsAndSaves();
    void swappedAfterTheCheck_data();
    void swappedAfterTheCheck();
    void saveEditsTheTextOnly_data();
    void saveEditsTheTextOnly();
    void streamValuesQtWrites_data();
    void streamValuesQtWrites();
    void saveKeepsEveryOtherLine();
    void saveThroughSymbolicLink_data();
    void saveThroughSymbolicLink();
    void saveKeepsHardLinksAndPermissions();
    void inPlaceRewriteIsOldOrNew_data();
    void inPlaceRewriteIsOldOrNew();
    void folderSwappedDuringSave_data();
    void folderSwappedDuringSave();
    void leftoversBesideTheFile_data();
    void leftoversBesideTheFile();
    void saveCreatesOneCopyOnly();
    void aSavesOwnCopyIsCleanedUp();
    void brokenLock_data();
    void brokenLock();
    void saveWaitsForAnotherInstance();
    void lockOfAnotherHostIsWaitedFor();
};

void TestSettingsHostile::hostileFileReadsAsMissing_data()
{
    QTest::addColumn<TPrepare>("prepare");
    QTest::addColumn<bool>("unreadable"); // false: the store finds no file at all

    // The bytes are captured by value because the row is used only after this function has
    // returned. The link helper below copies its target for the same reason.
    const auto file = [](const QByteArray &bytes) {
        return TPrepare([bytes](const QString &path) { writeFile(path, bytes); });
    };
    // Well-formed text throughout, so size is the one thing that can get it refused. The loop
    // stops with the first key that takes the file past the limit.
    QByteArray huge = withDialog("1", "[Other]\n");
    for (int k = 0; huge.size() <= MaxSettingsFileSize; ++k)
        huge += "Key" + QByteArray::number(k) + "=some value kept by another tool\n";
    QTest::newRow("larger than 1 MiB") << file(huge) << true;
    // The smallest size that must be refused. theLargestFileReadsAndSaves covers the file one byte
    // smaller, which must be read, so together they fix the limit on both sides.
    QTest::newRow("1 MiB and one byte") << file(ofSize(MaxSettingsFileSize + 1)) << true;
    QTest::newRow("a folder") << TPrepare([](const QString &path) { QDir().mkpath(path); }) << true;
#ifndef Q_OS_WIN
    // A FIFO without a writer blocks whoever opens it for reading in the usual way, so this row
    // depends on guarded to end the test if the store does so.
    QTest::newRow("a FIFO") << TPrepare([](const QString &path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
    }) << true;
    const auto link = [](const QString &to) {
        // An empty target stands for the path itself, which is not known until the row runs. The
        // result is a link that leads back to itself and can never be resolved.
        return TPrepare([to](const QString &path) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            if (!QFile::link(to.isEmpty() ? path : to, path))
                qFatal("cannot make a link");
        });
    };
    // Reading this device never reaches an end, so a reader that simply reads until there is no
    // more would not return.
    QTest::newRow("a link to a device without end") << link(QStringLiteral("/dev/zero")) << true;
    QTest::newRow("a link to itself") << link(QString()) << true;
    // The one row with false: following the link finds no file, so the store reports none rather
    // than one it cannot read. The save must still fail and leave the link as it is.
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
    // Taken after the fixture is in place and before the first store exists, so any later
    // difference is the program's doing.
    const TPathState before = pathState(path);
    const QStringList beside = entriesOf(folder);

    bool hung = false;
    // The save asks for the reversed order, which would be visible in the file if it were written
    // after all. The second function frees a reader stuck on the FIFO, so the thread can be joined
    // and the hang reported.
    const TReadsAndSave got = guarded([] { return readAndSave(SimplifiedDialogKind, reversedOrder()); },
#ifdef Q_OS_WIN
                                      {},
#else
                                      [path] { openWriterOf(path); },
#endif
                                      hung);
    QVERIFY2(!hung, "a read or save blocked");
    QVERIFY(got.finished);
    // Separates a file that is there but refused from no file at all. The values checked below are
    // the same in both cases.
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
    // Shows that the failed save left neither a lock nor a half-made copy in the folder.
    QCOMPARE(entriesOf(folder), beside);
}


void TestSettingsHostile::hostileValuesAreKeptFromQt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("displayKind");
    QTest::addColumn<int>("optionsKind");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QByteArray>("kept"); // a line not ours, which the save keeps byte for byte

    // What withDialog stores: the catalogue order with Prop1 = 16 and Prop16 = 1. Rows expecting
    // it require that one refused value does not cost the rest of the section.
    const QList<int> stored = orderWith({{1, 16}, {16, 1}});
    const int simplified = SimplifiedDialogKind;
    const int display = DisplayDefaultDialogKind;
    const int options = OptionsDefaultDialogKind;
    // Dialog is a plain 1 here and the hostile line sits in a section the program does not read.
    // Both readers must give the simplified kind, and the line must outlive the save.
    const auto other = [](const QByteArray &line) { return withDialog("1", "[Other]\n" + line + "\n"); };
    // The file: 40,000 levels, 280 KB, overflows the stack in Qt's decoder.
    QTest::newRow("nested 40,000 deep under Dialog")
        << withDialog(variantInVariant(40000, false)) << display << options << stored << QByteArray();
    // Raw bytes leave room for more levels: 200,000 times four bytes is 800,000, below the size
    // limit. Escaped, the same depth would need 1,400,000 bytes and be refused for its size before
    // its content mattered.
    const QByteArray raw = "Deep=" + variantInVariant(200000, true);
    QTest::newRow("nested 200,000 deep in raw bytes") << other(raw) << simplified << simplified << stored << raw;
    // Without Prop1 and Prop16 in the file, the expected order is the catalogue's, with Prop7 back
    // at its default. Nothing is listed as kept, because Prop7 is one of ours and the save writes
    // it anew.
    QTest::newRow("nested deep under another key of the section")
        << QByteArray("[ElementInfo]\nDialog=1\nProp7=" + variantInVariant(40000, false) + "\n") << simplified
        << simplified << catalogueList() << QByteArray();
    const QByteArray blob = "Blob=" + variantInVariant(40000, false);
    QTest::newRow("nested deep in another section") << other(blob) << simplified << simplified << stored << blob;
    // The stream stands between two harmless items of a comma-separated value, so a check that
    // looks only at the start of the value would miss it.
    const QByteArray list = "List=a, " + variantInVariant(40000, false) + ", b";
    QTest::newRow("nested deep in a list item") << other(list) << simplified << simplified << stored << list;
    // This form repeats five bytes for each level instead of four, as each nested value here has
    // one more byte after its type number. A check that knows only the @Variant form would let it
    // pass.
    const QByteArray when = "When=@DateTime(" + QByteArray("\\0\\0\\0)\\0").repeated(40000) + ")";
    QTest::newRow("nested deep in a stored date and time") << other(when) << simplified << simplified << stored << when;
    // One level beyond the limit, so the value is refused for depth alone. streamValuesQtWrites
    // tests the deepest value still accepted.
    const QByteArray lists = "Lists=" + nestedLists(MaxStoredNesting + 1);
    QTest::newRow("lists nested one level too deep") << other(lists) << simplified << simplified << stored << lists;
    // The value ends right after the count, so none of the claimed entries exist. A decoder that
    // trusted the count would start on a list of over four billion values.
    QTest::newRow("a list claiming 4,294,967,295 values")
        << withDialog("@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)") << display << options << stored << QByteArray();
    // The count reads 0, 0, 1, 0, which is 256, but only four bytes follow, enough for the length
    // of a single empty text.
    const QByteArray texts = "Texts=@Variant(\\0\\0\\0\\v\\0\\0\\x1\\0\\0\\0\\0\\0)";
    QTest::newRow("a list of texts claiming more than its bytes")
        << other(texts) << simplified << simplified << stored << texts;
    const QByteArray url = "Url=@Variant(\\0\\0\\0\\x11\\0\\0\\0\\0)";
    QTest::newRow("a stream of a type not checked") << other(url) << simplified << simplified << stored << url;
    // The bytes c3 a9 are one character in UTF-8. Counted as one character the number after the
    // type has its four bytes, counted as two bytes it has five, so a checker and a decoder could
    // disagree on where the value ends.
    const QByteArray beyond = "N=@Variant(\\0\\0\\0\\x2\xc3\xa9\\0\\0\\x5)";
    QTest::newRow("a stream with bytes beyond ASCII") << other(beyond) << simplified << simplified << stored << beyond;
    // Harmless, but of a type the store does not check: it stays where it is.
    const QByteArray colour = "Colour=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)";
    QTest::newRow("a colour in another section") << other(colour) << simplified << simplified << stored << colour;
    // Under our own key the same value reads as missing, so each reader falls back to its own
    // default. The save then replaces it, which is why nothing is listed as kept.
    QTest::newRow("a colour under Dialog")
        << withDialog("@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)") << display << options
        << stored << QByteArray();
}

void TestSettingsHostile::hostileValuesAreKeptFromQt()
{
    QFETCH(QByteArray, file);
    QFETCH(int, displayKind);
    QFETCH(int, optionsKind);
    QFETCH(QList<int>, order);
    QFETCH(QByteArray, kept);

    m_settings->writeRaw(file);
    // Runs on the test's own thread without guarded, since these fixtures are ordinary files and
    // no read can block on them.
    const TReadsAndSave got = readAndSave(SimplifiedDialogKind, reversedOrder());
    QVERIFY(got.finished);
    QVERIFY(!got.unreadable);
    // The section is read, the value Qt could not take as if it were missing...
    QCOMPARE(got.displayKind, displayKind);
    // Turned into a QList so that it can be compared with the row's column and printed when it
    // differs.
    QCOMPARE(QList<int>(got.displayOrder.begin(), got.displayOrder.end()), order);
    QCOMPARE(got.options.dialogKind, optionsKind);
    QCOMPARE(QList<int>(got.options.order.begin(), got.options.order.end()), order);
    QCOMPARE(got.options.failure, QString());
    QCOMPARE(got.undo.failure, QString());
    // ...and the save goes through, keeping the line that is not ours.
    QCOMPARE(got.saveError, QString());
    const QByteArray after = m_settings->readRaw();
    // The line ends on both sides make this a match of the whole line. A value that was cut, or
    // had something added to it, would not pass.
    if (!kept.isEmpty())
        QVERIFY(after.contains("\n" + kept + "\n"));
    // Where the nested value stood under Dialog or Prop7 the save must have replaced it. It may
    // stay only in rows whose kept line contains it.
    QVERIFY(!after.contains(variantInVariant(40000, false)) || kept.contains(variantInVariant(40000, false)));
    // A new store, so the values come from the saved file and not from an object that was there
    // before the save.
    TSettingsStore store;
    QCOMPARE(readDisplayDialogKind(store), SimplifiedDialogKind);
    QVERIFY(readPropertyOrder(store) == reversedOrder());
}

void TestSettingsHostile::theLargestFileReadsAndSaves()
{
    // Exactly MaxSettingsFileSize bytes: read, and saved at that size.
    const QByteArray largest = ofSize(MaxSettingsFileSize);
    // Tests the fixture first: if ofSize were off by a byte, the checks below would say nothing
    // about the limit.
    QCOMPARE(largest.size(), MaxSettingsFileSize);
    m_settings->writeRaw(largest);
    {
        TSettingsStore store;
        QVERIFY(!store.fileIsUnreadable());
        QCOMPARE(readDisplayDialogKind(store), SimplifiedDialogKind);
    }
    // The file already holds exactly these values, so the save must give back the same bytes at
    // the same size.
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    QCOMPARE(readFile(m_settings->filePath()), largest);

    // A save that would make it one byte larger fails and changes nothing.
    TPropertyOrder longer = catalogueOrder();
    // Prop1=1 becomes Prop1=16, one character more in a file that has no byte to spare.
    longer[0] = 16;
    QCOMPARE(saveError(SimplifiedDialogKind, longer), SaveFailed);
    QCOMPARE(readFile(m_settings->filePath()), largest);
}

void TestSettingsHostile::swappedAfterTheCheck_data()
{
    QTest::addColumn<TPrepare>("swap");

    // replaceWith swaps the file in one rename, so the store can meet the old file or the new one
    // but no half-written state.
    QTest::newRow("for a file nested 40,000 deep") << TPrepare([](const QString &path) {
        replaceWith(path, withDialog(variantInVariant(40000, false)));
    });
    // Valid values that differ from the checked ones. If the store went back to the path after its
    // check, it would answer 2 and 3 here instead of 1 and 16.
    QTest::newRow("for another file") << TPrepare([](const QString &path) {
        replaceWith(path, elementInfoFile({"Dialog=2", "Prop1=3"}));
    });
    QTest::newRow("for nothing") << TPrepare([](const QString &path) { QFile::remove(path); });
#ifndef Q_OS_WIN
    QTest::newRow("for a FIFO") << TPrepare([](const QString &path) {
        // mkfifo fails on a name that is taken, so the checked file has to go first.
        QFile::remove(path);
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
    });
#endif
}

void TestSettingsHostile::swappedAfterTheCheck()
{
    QFETCH(TPrepare, swap);

    const QString path = m_settings->filePath();
    // Gives kind 1 with Prop1 and Prop16 exchanged, the values that must still be read after the
    // swap.
    m_settings->writeRaw(withDialog("1"));
    bool swapped = false;
    // Swaps at the first Checked step and never again, however often that step is reached. A
    // second swap would act on what the first one put there.
    const THookGuard hook([&](TSettingsStep step) {
        if (step == TSettingsStep::Checked && !swapped) {
            swapped = true;
            swap(path);
        }
    });
    bool hung = false;
    // Both values come from one store, so both have to rest on the one check made before the swap.
    const std::pair<int, TPropertyOrder> got = guarded(
        [] {
            TSettingsStore store;
            return std::make_pair(readDisplayDialogKind(store), readPropertyOrder(store));
        },
#ifdef Q_OS_WIN
        {},
#else
        [path] { openWriterOf(path); },
#endif
        hung);
    QVERIFY2(!hung, "the read blocked");
    // Without this the test would pass even if the Checked step were never reported. guarded has
    // joined its thread by now, so the flag can be read here.
    QVERIFY(swapped);
    // What was checked is what is read.
    QCOMPARE(got.first, SimplifiedDialogKind);
    QCOMPARE(QList<int>(got.second.begin(), got.second.end()), orderWith({{1, 16}, {16, 1}}));
}

void TestSettingsHostile::saveEditsTheTextOnly_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The block every expected text contains: Dialog=1, then Prop1=1 to Prop16=16. It stands
    // directly after our header, and the old Dialog=2 is gone.
    const QByteArray ours = seventeenLines(SimplifiedDialogKind, catalogueOrder());
    QTest::newRow("a header with trailing blanks")
        << QByteArray("[ElementInfo]  \nDialog=2\n[Other]\nKeep=yes\n")
        << "[ElementInfo]  \n" + ours + "[Other]\nKeep=yes\n";
    QTest::newRow("a header with a comment")
        << QByteArray("[ElementInfo]\t ; note\nDialog=2\n[Other]\nKeep=yes\n")
        << "[ElementInfo]\t ; note\n" + ours + "[Other]\nKeep=yes\n";
    // The header is the last line and has no line end. The save has to add one first, or the new
    // keys would become part of the comment.
    QTest::newRow("a header with a comment, at the end of the file")
        << QByteArray("[Other]\nKeep=yes\n[ElementInfo] ; note")
        << "[Other]\nKeep=yes\n[ElementInfo] ; note\n" + ours;
    // Qt counts keys above the first header as General. Our new section goes to the top, so a
    // [General] header must follow it, or Other would turn into a key of ElementInfo.
    QTest::newRow("a key above the first header, no section of ours")
        << QByteArray("Other=kept\n[X]\nA=1\n") << "[ElementInfo]\n" + ours + "[General]\nOther=kept\n[X]\nA=1\n";
    // The last line had no line end before and gets none now, as the save adds nothing to lines
    // that are not its own.
    QTest::newRow("only keys, no header") << QByteArray("Other=kept") << "[ElementInfo]\n" + ours + "[General]\nOther=kept";
    // Qt takes the blank after the mark as part of the key.
    QTest::newRow("a byte-order mark, a blank, a key")
        << QByteArray("\xef\xbb\xbf\tFoo=1\n") << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\n%09Foo=1\n";
    // With its leading blanks this key is not ours, so it stays. It moves to an ordinary line,
    // where Qt would skip the blanks, and they are therefore written as %20%09 to remain part of
    // the key.
    QTest::newRow("a byte-order mark, blanks, a key like ours")
        << QByteArray("\xef\xbb\xbf \tElementInfo/Dialog=2\nBar=2\n")
        << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\n%20%09ElementInfo/Dialog=2\nBar=2\n";
    // Only the key directly after the mark is escaped, with the vertical tab as %0B. The blanks
    // before Bar are left as written.
    QTest::newRow("a byte-order mark, a vertical tab, a key")
        << QByteArray("\xef\xbb\xbf\v\tFoo=1\n \vBar=2\n") << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\n%0B%09Foo=1\n \vBar=2\n";
    // The literal is split because the E of ElementInfo is a hex digit and would be read as part
    // of \xbf. The key names our section by its prefix, so the save takes it out, although it
    // stands above any header.
    QTest::newRow("a byte-order mark, a key of ours")
        << QByteArray("\xef\xbb\xbf" "ElementInfo/Dialog=2\nBar=2\n") << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\nBar=2\n";
    // Blanks between the mark and the header do not hide the section. It is used where it stands
    // and no second one is added.
    QTest::newRow("a byte-order mark, blanks, our header")
        << QByteArray("\xef\xbb\xbf  [ElementInfo]\nDialog=2\n") << "\xef\xbb\xbf  [ElementInfo]\n" + ours;
}

void TestSettingsHostile::saveEditsTheTextOnly()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    m_settings->writeRaw(before);
    {
        // The store is gone before the file is read back, so the comparison sees the finished
        // result of the save.
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    QCOMPARE(m_settings->readRaw(), after);
    // Every other value reads as Qt read it before.
    QMap<QString, QVariant> parsedBefore = parsedValues(before, m_settings->folder());
    QMap<QString, QVariant> parsedAfter = parsedValues(after, m_settings->folder());
    // The ElementInfo keys are meant to change and are taken out of both maps. keys() returns a
    // list of its own, so removing entries while going through it is allowed.
    for (auto *values : {&parsedBefore, &parsedAfter}) {
        for (const QString &key : values->keys()) {
            if (key.startsWith(QStringLiteral("ElementInfo/")))
                values->remove(key);
        }
    }
    // Comparing whole maps also finds a key that was lost, added or moved to another group, not
    // just a changed value.
    QCOMPARE(parsedAfter, parsedBefore);
}

void TestSettingsHostile::streamValuesQtWrites_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("safe");

    QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringList{QStringLiteral("x")}}};
    // Mixes a map, a number with a fraction, bytes that include a zero and an empty variant, so a
    // check has to measure each kind correctly to find where the next one begins. The length 2
    // keeps the zero byte in the array.
    QVariantList nested{map, QVariantList{1.5, QByteArray("\0\1", 2)}, QVariant()};
    // The number is wrapped in a list because QSettings writes a plain int as readable text, and
    // no stream would appear in the file.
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
    // The int is level one and each turn wraps one list around it. With a limit of 3 the result
    // would be [[5]]: two lists and the int, exactly at the limit.
    for (int level = 1; level < MaxStoredNesting; ++level)
        deepest = QVariantList{deepest};
    QTest::newRow("lists as deep as allowed") << deepest << true;
    // One more list around the deepest allowed value. Together with the row before, it catches a
    // limit that is off by one in either direction.
    QTest::newRow("lists one level deeper") << QVariant(QVariantList{deepest}) << false;
    QTest::newRow("an address") << QVariant(QUrl(QStringLiteral("https://velmora.example/"))) << false;
    // The time zone data may be missing on the machine. The row is then left out, because an
    // invalid zone would not test a named one.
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
        // QSettings writes its file at the latest when it is destroyed, so this scope has to end
        // before the bytes are read.
        QSettings writer(scratch, QSettings::IniFormat);
        writer.setValue(QStringLiteral("ElementInfo/Dialog"), value);
        // A plain value next to the stream, to show that refusing Dialog does not take its
        // neighbour along.
        writer.setValue(QStringLiteral("ElementInfo/Prop1"), QStringLiteral("16"));
        writer.setValue(QStringLiteral("Other/Kept"), value);
    }
    const QByteArray bytes = readFile(scratch);
    // Makes sure that Qt really stored a stream. A value written as plain text would leave the
    // checker nothing to judge.
    QVERIFY(bytes.contains("@Variant(") || bytes.contains("@DateTime("));
    // Judges the text of the whole file, which holds the value twice, under a key of ours and
    // under a foreign one.
    QCOMPARE(iniTextIsSafe(bytes), safe);

    m_settings->writeRaw(bytes);
    TSettingsStore store;
    QVERIFY(!store.fileIsUnreadable());
    // Qt decodes what is safe; what is not is kept from it and reads as missing.
    if (safe)
        QVERIFY_THROWS_EXCEPTION(ESettingsError, (void)readDisplayDialogKind(store));
    else
        QCOMPARE(readDisplayDialogKind(store), DisplayDefaultDialogKind);
    // Holds for both outcomes: whether Dialog was decoded or withheld, the value beside it is
    // still read.
    QCOMPARE(store.readInteger(Section, QStringLiteral("Prop1"), 0), 16);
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
    // Parsed from a copy in the folder above the settings, so Qt never touches the file under
    // test.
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
    // Goes through the keys of the old file, so a value that disappeared shows as an empty variant
    // that differs from the old one.
    for (const QString &key : parsedBefore.keys()) {
        if (!key.startsWith(QStringLiteral("ElementInfo/")))
            QCOMPARE(parsedAfter.value(key), parsedBefore.value(key));
    }
    // ...and every byte outside the values' own lines is where it was; the
    // new lines end as the file's do.
    const QByteArray eol = "\r\n";
    QByteArray values;
    values += "Dialog=1" + eol;
    // 17 - k is the reversed order, from Prop1=16 to Prop16=1. The last line gets no line end
    // here, because the replacement that inserts the block adds it.
    for (int k = 1; k <= PropertyCount; ++k)
        values += "Prop" + QByteArray::number(k) + '=' + QByteArray::number(17 - k) + (k < PropertyCount ? eol : "");
    QByteArray expected = before;
    // The expected text is made by editing the old one step by step. Here the copy of Dialog above
    // the first header goes, prefix and all.
    expected.replace("ElementInfo/Dialog=1\r\n", "");
    // Only the key and its value go. The comment that stood behind them stays and becomes a line
    // of its own.
    expected.replace("Prop1=3 ", "");
    expected.replace("Prop2=\"quoted, with comma\"\r\n", "");
    expected.replace("Dialog=2\r\n", "");
    // A backslash at the end of the line continues the value on the next, so both lines belong to
    // Prop16 and go together. The second ElementInfo header remains, with nothing below it.
    expected.replace("Prop16=\\\r\n  16\r\n", "");
    // The search text includes the comment to pick the first of the two ElementInfo headers. The
    // two touch only once Prop1 has been removed above, so this step has to come after that one.
    expected.replace("[ElementInfo]\r\n; three", "[ElementInfo]" + eol + values + "\r\n; three");
    QCOMPARE(after, expected);
}

void TestSettingsHostile::saveThroughSymbolicLink_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("chain"); // through a second link in a folder of its own
    QTest::newRow("absolute link") << false << false;
    QTest::newRow("relative link") << true << false;
    QTest::newRow("a chain of two links") << false << true;
    QTest::newRow("a chain of two relative links") << true << true;
}

void TestSettingsHostile::saveThroughSymbolicLink()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need rights Windows does not give by default");
#else
    QFETCH(bool, relative);
    QFETCH(bool, chain);
    // As dotfile managers keep it: the real file in a folder of their own.
    const QString path = m_settings->filePath();
    const QString folder = QFileInfo(path).absolutePath();
    // The real file and the middle link each get a folder of their own, so a copy or lock left in
    // the wrong place can be told from one in the right place.
    const QString dotfiles = m_settings->folder() + QStringLiteral("/dotfiles");
    const QString real = dotfiles + QStringLiteral("/OrvantisTable.conf");
    const QString links = m_settings->folder() + QStringLiteral("/links");
    const QString middle = links + QStringLiteral("/Middle.conf");
    writeFile(real, "[ElementInfo]\nDialog=2\n[Other]\nKeep=yes\n");
    // These flags are mode 0640. The check near the end expects the same bits, so a save that
    // makes a new file has to carry them over.
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QDir().mkpath(folder);
    QDir().mkpath(links);
    // symlink stores the target text exactly as given, so a relative target stays relative in the
    // link.
    const auto makeLink = [](const QString &to, const QString &at) {
        return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()) == 0;
    };
    if (chain) {
        // A relative target counts from the folder of the link that holds it. The middle link
        // therefore goes up one level and the settings link two, and a save that resolved both
        // from one folder would miss the file.
        QVERIFY(makeLink(relative ? QStringLiteral("../dotfiles/OrvantisTable.conf") : real, middle));
        QVERIFY(makeLink(relative ? QStringLiteral("../../links/Middle.conf") : middle, path));
    } else {
        QVERIFY(makeLink(relative ? QStringLiteral("../../dotfiles/OrvantisTable.conf") : real, path));
    }

    {
        TSettingsStore store;
        QCOMPARE(readDisplayDialogKind(store), NormalDialogKind);
    }
    QCOMPARE(saveError(SimplifiedDialogKind, reversedOrder()), QString());
    {
        TSettingsStore store;
        QCOMPARE(readDisplayDialogKind(store), SimplifiedDialogKind);
    }
    // Every link is still the link, the file at the end holds the save.
    QCOMPARE(pathState(path).kind, QStringLiteral("link"));
    // Gives the next stop and not the end of the chain. With two links the first must still name
    // the middle one, so a save that pointed it straight at the real file would fail here.
    QCOMPARE(QFile::symLinkTarget(path), chain ? middle : real);
    if (chain) {
        QCOMPARE(pathState(middle).kind, QStringLiteral("link"));
        QCOMPARE(QFile::symLinkTarget(middle), real);
    }
    const QByteArray saved = readFile(real);
    // Dialog=1 and Prop1=16 show that kind and order arrived in the real file, and Keep that the
    // other section is still there.
    QVERIFY2(saved.contains("Dialog=1\n") && saved.contains("Prop1=16\n") && saved.contains("Keep=yes"),
             saved.constData());
    QCOMPARE(modeOf(real), mode_t(0640));
    // Nothing left behind in any folder.
    QCOMPARE(entriesOf(dotfiles), QStringList{QStringLiteral("OrvantisTable.conf")});
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("OrvantisTable.conf")});
    // The folder is made in every row, but without a chain nothing was put in it and nothing may
    // have appeared.
    QCOMPARE(entriesOf(links), chain ? QStringList{QStringLiteral("Middle.conf")} : QStringList());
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
    // A second name for the same file. A save that renamed a copy into place would part the two
    // names and leave this one with the old content.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
    // An unusual mode, with less for the group than for others, so it is unlikely to come about by
    // default when a new file is made.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0604) == 0);
    // Giving a file to another user takes root, so the owner is checked only when the tests run as
    // root.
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

void TestSettingsHostile::inPlaceRewriteIsOldOrNew_data()
{
    QTest::addColumn<QByteArray>("file");

    // The repeated keys of the second block collapse into one set: 403 bytes become 196. Unless
    // the file is cut to length, old text would remain behind the new.
    QTest::newRow("the new content is shorter")
        << QByteArray("[ElementInfo]\nDialog=2\nProp1=16\n[Other]\nKeep=yes\n[ElementInfo]\n"
                      + QByteArray("Dialog=2\nProp2=5\n").repeated(20));
    // Grows from 40 bytes to 182, so the new text reaches beyond the old end.
    QTest::newRow("the new content is longer") << QByteArray("[ElementInfo]\nDialog=2\n[Other]\nKeep=yes\n");
    // The kind is the one value that changes, from 2 to 1, and nothing moves.
    QTest::newRow("the same length") << QByteArray("[Other]\nKeep=yes\n[ElementInfo]\n" + seventeenLines(2, catalogueOrder()));
}

void TestSettingsHostile::inPlaceRewriteIsOldOrNew()
{
#ifdef Q_OS_WIN
    QSKIP("hard links are kept with POSIX calls here");
#else
    QFETCH(QByteArray, file);
    const QString path = m_settings->filePath();
    const QString other = m_settings->folder() + QStringLiteral("/backup.conf");
    m_settings->writeRaw(file);
    // The second name is what makes the save write in place. With a single name it would go
    // through a copy, and the step watched below would not be the one taken.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);

    // What the file holds if the save stops right after its write.
    QByteArray stopped;
    // Reads the file in the middle of the save, between the write and whatever the save does after
    // it.
    const THookGuard hook([&](TSettingsStep step) {
        if (step == TSettingsStep::WrittenInPlace)
            stopped = readFile(path);
    });
    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    // An empty result means the step was never reported or the file could not be read, and the
    // comparison below would then prove nothing.
    QVERIFY(!stopped.isEmpty());
    const QByteArray after = readFile(path);
    QCOMPARE(readFile(other), after);
    // Values are compared and not bytes, because the text at the stop may differ from both
    // versions as long as Qt reads one of the two from it.
    const QMap<QString, QVariant> old = parsedValues(file, m_settings->folder());
    const QMap<QString, QVariant> saved = parsedValues(after, m_settings->folder());
    const QMap<QString, QVariant> atStop = parsedValues(stopped, m_settings->folder());
    QVERIFY2(atStop == old || atStop == saved, stopped.constData());
    // Qt returns plain INI values as text, so the expected ones are strings too.
    QCOMPARE(saved.value(QStringLiteral("ElementInfo/Dialog")), QVariant(QStringLiteral("1")));
    QCOMPARE(saved.value(QStringLiteral("ElementInfo/Prop16")), QVariant(QStringLiteral("16")));
    QCOMPARE(saved.value(QStringLiteral("Other/Keep")), QVariant(QStringLiteral("yes")));
    TSettingsStore store;
    QVERIFY(readPropertyOrder(store) == catalogueOrder());
#endif
}

void TestSettingsHostile::folderSwappedDuringSave_data()
{
    QTest::addColumn<TSettingsStep>("when");
    // The two rows place the swap early and late: before anything is written, and when a finished
    // copy waits to take its place.
    QTest::newRow("once the lock is taken") << TSettingsStep::Locked;
    QTest::newRow("once the copy is written") << TSettingsStep::CopyWritten;
}

void TestSettingsHostile::folderSwappedDuringSave()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need rights Windows does not give by default");
#else
    QFETCH(TSettingsStep, when);
    const QByteArray stored = "[ElementInfo]\nDialog=2\n[Other]\nKeep=yes\n";
    // The other folder has a file of the same name that a save would accept. The save fails only
    // if it notices that the folder is no longer the one it began with.
    const QByteArray theirs = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(stored);
    const QString folder = QFileInfo(m_settings->filePath()).absolutePath();
    const QString moved = folder + QStringLiteral(".moved");
    const QString elsewhere = m_settings->folder() + QStringLiteral("/elsewhere");
    writeFile(elsewhere + QStringLiteral("/OrvantisTable.conf"), theirs);

    bool swapped = false;
    // Moves the folder away and puts a link to the other one under its name, so the same path now
    // leads elsewhere. The flag stops a second run, which would move the link instead of the
    // folder.
    const THookGuard hook([&](TSettingsStep step) {
        if (step != when || swapped)
            return;
        swapped = true;
        if (::rename(QFile::encodeName(folder).constData(), QFile::encodeName(moved).constData()) != 0
            || ::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(folder).constData()) != 0)
            qFatal("cannot swap the folder");
    });
    const QString error = saveError(SimplifiedDialogKind, catalogueOrder());
    QVERIFY(swapped);
    // The save has to give up once the path leads to another folder, even when its copy is already
    // written.
    QCOMPARE(error, SaveFailed);
    // Nothing written in the other folder, nothing left in the user's own.
    QCOMPARE(entriesOf(elsewhere), QStringList{QStringLiteral("OrvantisTable.conf")});
    QCOMPARE(readFile(elsewhere + QStringLiteral("/OrvantisTable.conf")), theirs);
    // Lock and copy were made in the folder that has since moved, so the save has to clean up
    // there and not through the path.
    QCOMPARE(entriesOf(moved), QStringList{QStringLiteral("OrvantisTable.conf")});
    QCOMPARE(readFile(moved + QStringLiteral("/OrvantisTable.conf")), stored);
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
    // Hours, past the age at which a copy counts as left behind. The test adds another minute so
    // that the age does not sit on a round bound.
    const int old = 2;
    // The one row that is removed: an ordinary file of this user with the exact name pattern and
    // enough age. The rows after it each miss at least one of these conditions and must stay.
    QTest::newRow("a crashed save's copy") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4") << file << old << true;
    // Earlier builds named copies .new-<pid>-<count>, which a user's own file
    // can be named too: nothing tells them apart, so both stay.
    QTest::newRow("an earlier build's name") << QStringLiteral("OrvantisTable.conf.new-999999-1") << file << old << false;
    QTest::newRow("a user's file in an earlier build's pattern")
        << QStringLiteral("OrvantisTable.conf.new-2024-06") << file << old << false;
    // The same name as the first row but new, so it may belong to a save that is running now, and
    // deleting it would break that save.
    QTest::newRow("a copy of a save under way") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4") << file << 0 << false;
    // The case: a leftover named with this process's id.
    QTest::newRow("this process's id in an earlier build's name")
        << QStringLiteral("OrvantisTable.conf.new-%1-1").arg(pid) << file << 0 << false;
    // The name and the age fit, but a link is not a copy made by a save. The folder row below
    // tests the same for a folder.
    QTest::newRow("an old link of that name") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4")
                                              << QStringLiteral("link") << old << false;
    QTest::newRow("an old folder of that name") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4")
                                                << QStringLiteral("folder") << old << false;
    // The pattern is eight characters after the mark, with letters in lower case. The next two
    // rows try the length, once too short and once with more behind it.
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
    // Lies outside the settings folder so that it does not appear in the listing. The link row
    // uses it to show that a clean-up never reaches through a link.
    const QString pointee = m_settings->folder() + QStringLiteral("/pointee");
    writeFile(pointee, "not a settings copy");
    if (kind == QStringLiteral("link"))
        QVERIFY(QFile::link(pointee, leftover));
    else if (kind == QStringLiteral("folder"))
        QVERIFY(QDir().mkpath(leftover));
    else
        writeFile(leftover, "[ElementInfo]\nDialog=1\n");
    // Done before the time is set, while this process, as root, may still change a file it no
    // longer owns.
    if (kind == QStringLiteral("other user's file")) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file away");
        QVERIFY(::chown(QFile::encodeName(leftover).constData(), 4321, 4321) == 0);
    }
    // Two hours become 7,260 seconds, and 0 gives the present moment. This is the last change to
    // the leftover, because writing to it afterwards would make it new again.
    setAge(leftover, std::chrono::hours(hoursOld) + std::chrono::seconds(hoursOld ? 60 : 0));

    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
    // exists() follows links, so the second question is needed to count a link whose target is
    // gone as still there.
    QCOMPARE(QFileInfo(leftover).exists() || QFileInfo(leftover).isSymLink(), !removed);
    QCOMPARE(readFile(pointee), QByteArray("not a settings copy"));
    QStringList expected{QStringLiteral("OrvantisTable.conf")};
    // The listing must match exactly, which also shows that the lock and the save's own copy are
    // gone.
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
    // About 30,000 bytes in some two thousand keys, so Key100, which the last check looks for, is
    // well inside.
    for (int k = 0; big.size() < 30000; ++k)
        big += "Key" + QByteArray::number(k) + "=value\n";
    m_settings->writeRaw(big);
    const QString folder = QFileInfo(m_settings->filePath()).absolutePath();
    // Non-blocking, because the loop below reads until nothing is queued and would otherwise wait
    // for an event that never comes.
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    const auto closeWatcher = qScopeGuard([watcher] { ::close(watcher); });
    // The watch starts after the fixture is written, so the creation of the settings file itself
    // is not among the events.
    QVERIFY(::inotify_add_watch(watcher, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) >= 0);
    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    QStringList created;
    // The events are used in place through a cast, so the buffer needs the alignment of their
    // type.
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        // One read can return several events. An empty queue gives an error, which ends the loop
        // just as the end of the data would.
        const ssize_t n = ::read(watcher, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Counts files newly made. The copy's rename onto the settings file arrives as a move
            // and is passed over here.
            if ((event->mask & IN_CREATE) && event->len > 0)
                created << QString::fromUtf8(event->name);
            // An event is its header plus a name field of varying length, padding included.
            // Stepping by the header alone would land inside the name.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    created.removeAll(QStringLiteral("OrvantisTable.conf.lock"));
    // Checked before front() is called, which needs a list that is not empty.
    QCOMPARE(created.size(), 1);
    QVERIFY2(created.front().startsWith(QStringLiteral("OrvantisTable.conf") + saveCopyPattern()),
             qPrintable(created.front()));
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("OrvantisTable.conf")});
    QVERIFY(m_settings->readRaw().contains("Key100=value\n"));
#endif
}

void TestSettingsHostile::aSavesOwnCopyIsCleanedUp()
{
    // The name a save really gives its copy is one the clean-up knows: left
    // behind by a crash and old, it goes.
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    const QString folder = QFileInfo(m_settings->filePath()).absolutePath();
    const QString fileName = QFileInfo(m_settings->filePath()).fileName();
    QString copyName;
    {
        // The copy exists only between its writing and the rename, so its name has to be picked up
        // at this step. The scope ends the hook before the second save, which would otherwise
        // overwrite copyName.
        const THookGuard hook([&](TSettingsStep step) {
            if (step != TSettingsStep::CopyWritten)
                return;
            for (const QString &entry : entriesOf(folder)) {
                if (entry.startsWith(fileName + saveCopyPattern()))
                    copyName = entry;
            }
        });
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    // Without a name the path below would be that of the folder, and the test could not show
    // anything about the copy.
    QVERIFY(!copyName.isEmpty());
    const QString leftover = folder + QLatin1Char('/') + copyName;
    // The first save has renamed its copy away, so the file is made again under the same name, as
    // a crash would have left it.
    writeFile(leftover, "[ElementInfo]\nDialog=1\n");
    // A minute past the limit, so the result does not depend on how long the test takes.
    ageFile(leftover, StaleCopyAge + std::chrono::minutes(1));
    {
        TSettingsStore store;
        saveOptions(store, NormalDialogKind, catalogueOrder());
    }
    QCOMPARE(entriesOf(folder), QStringList{fileName});
}

void TestSettingsHostile::brokenLock_data()
{
    QTest::addColumn<TPrepare>("prepare");
    QTest::addColumn<bool>("saves");

    // Makes a lock with the given content and age. Off Windows the age is set after the writing,
    // which would otherwise reset it.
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
    // No age to go by and no process to ask after, so the content itself must be enough to treat
    // this lock as broken.
    QTest::newRow("garbage, just written") << lockFile("\x01\x02 not a lock\n", 0s) << true;
    QTest::newRow("empty, an hour old") << lockFile({}, 3600s) << true;
    // A process that has ended: a child of this test that ran and exited.
    QProcess child;
    // The test program runs itself with an option that lists its test functions and exits, so no
    // other program is needed to get a process that has ended.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
    child.waitForStarted(60000);
    // Has to be read between start and end, since QProcess gives 0 once the process is no longer
    // running.
    const qint64 ended = child.processId();
    child.waitForFinished(60000);
    // Three lines as QLockFile writes them: process id, program and host. The host must be this
    // machine, or the id could not be looked up, and the age of 0 leaves the ended process as the
    // only sign of a broken lock.
    QTest::newRow("left by a process that ended")
        << lockFile(QByteArray::number(ended) + "\ntst_settingshostile\n" + QSysInfo::machineHostName().toUtf8()
                        + "\n",
                    0s)
        << true;
    // A folder cannot be a lock left by a save, so it is not cleared away. The save fails and the
    // folder stays.
    QTest::newRow("a folder") << TPrepare([](const QString &lock) { QDir().mkpath(lock); }) << false;
#ifndef Q_OS_WIN
    QTest::newRow("a FIFO") << TPrepare([](const QString &lock) {
        if (::mkfifo(QFile::encodeName(lock).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
    }) << false;
    QTest::newRow("a link to a lock of another file") << TPrepare([](const QString &lock) {
        // The target reads like a lock with an id, a name and a host. Following the link would
        // mean judging, or deleting, a file that belongs to something else.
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
    // Taken before the save, to show in the failing rows that what stood at the lock's path was
    // not replaced.
    const TPathState lockBefore = pathState(lock);

    bool hung = false;
    QElapsedTimer answered;
    // Started just before the save, so the time covers little more than the save and the start of
    // its thread.
    answered.start();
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
    // At once, as far as the user can tell: no waiting out the lock.
    QVERIFY2(answered.elapsed() < PromptAnswer.count(), qPrintable(QString::number(answered.elapsed())));
    if (saves) {
        QCOMPARE(error, QString());
        QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
        QVERIFY(m_settings->readRaw().contains("Keep=yes"));
        // The broken lock was cleared and the save's own is gone again.
        QVERIFY(!QFileInfo::exists(lock));
    } else {
        // Without a lock nothing may be written: the settings keep their bytes, and the thing in
        // the lock's place keeps its kind.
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
    // A thread with a QLockFile of its own stands in for the other instance. The lock names this
    // process, which is running, so the save cannot write it off as left behind and has to wait.
    std::thread other([&] {
        QLockFile lock(lockPath);
        if (!lock.tryLock(0))
            qFatal("cannot take the lock");
        // Tells the test that the lock is held. If the save started earlier, it could take the
        // lock first and the thread would end the program.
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
    // The exception is caught here so that both threads are joined in any case. Destroying a
    // std::thread that was not joined ends the program.
    try {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    } catch (const ESettingsError &e) {
        error = e.message();
    }
    // The releaser comes first, because the other thread waits for its signal before it gives up
    // the lock.
    releaser.join();
    other.join();
    QCOMPARE(error, QString());
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
}

void TestSettingsHostile::lockOfAnotherHostIsWaitedFor()
{
    // A lock another computer holds on a shared home folder: its process
    // cannot be asked after, so it is broken only once it is stale.
    const QByteArray stored = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(stored);
    const QString lock = m_settings->filePath() + QStringLiteral(".lock");
    // The same three lines with a foreign host name. The process id 1 says nothing on this
    // machine, so age is what remains to judge the lock by.
    writeFile(lock, "1\nOrvantisTable\nanother-host\n");
    int waits = 0;
    // Acts on the first wait only. The lock is new when the save meets it and an hour old at the
    // next look, which spares the test the real waiting time.
    const THookGuard hook([&](TSettingsStep step) {
        if (step != TSettingsStep::LockBusy)
            return;
        // The save is waiting: let the lock grow stale.
        if (++waits == 1)
            ageFile(lock, std::chrono::hours(1));
    });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    // A save that broke the fresh lock at once would also succeed. This check tells the two apart.
    QVERIFY2(waits >= 1, "the lock was broken without waiting for it");
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
    QVERIFY(!QFileInfo::exists(lock));
}

// Runs the tests with a QCoreApplication and no display, which is enough for the process id and
// program path used above. The moc file after it is needed because the class with Q_OBJECT is
// defined in this source file.
QTEST_GUILESS_MAIN(TestSettingsHostile)
#include "tst_settingshostile.moc"
