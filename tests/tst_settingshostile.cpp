// SPDX-License-Identifier: MIT
//
// The settings store against files meant to break it: values in Qt's forms
// that no decoder may see, things at the path that are no file or are put
// there during a save, links, hard links, saves killed half-way, leftovers of
// crashed saves and broken or held locks. Every reader gets its default or
// the type error, no save loses or changes what is stored, and nothing hangs.
#include "settings/DisplaySettings.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "CoreTestSupport.h"
#include "IniDifferential.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineF>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRectF>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTest>
#include <QTimeZone>
#include <QUrl>
#include <QtEndian>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#ifndef Q_OS_WIN
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif

namespace {

using namespace std::chrono_literals;

// Far beyond any real read; only a hang reaches it.
constexpr auto HangGuard = 60s;
// A generous bound for what must feel immediate: well under the lock's wait.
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

TReadsAndSave readAndSave(int dialogKind, const TPropertyOrder &order)
{
    TReadsAndSave result;
    try {
        {
            result.unreadable = settingsFileIsUnreadable(Section);
            TSettingsStore store;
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
    // Every read that blocks is freed in turn, however many follow.
    while (hung && unblock && future.wait_for(100ms) != std::future_status::ready)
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
    const QString fresh = path + QStringLiteral(".other-program");
    writeFile(fresh, bytes);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData(), error);
    if (error)
        qFatal("cannot replace a fixture");
}

#ifndef Q_OS_WIN
// What a save's fsync of its folder must find: the file already renamed
// into place, its new content at its name.
struct TFolderSyncWatch
{
    struct stat folder {};
    QString file;
    QByteArray expected;
    int syncs = 0;
    int syncsBeforeTheRename = 0;
    int error = 0; // the error the folder's sync answers with, if any
    int copySyncs = 0; // of a save's copy in the folder
};
TFolderSyncWatch *folderSyncWatch = nullptr;

// What the store's renameat2 meets: each call first runs before, with its
// flags; refuseFlags answers any flag with EINVAL, as FUSE file systems such
// as bindfs do, so the save takes its way without an exchange of names.
struct TRenameWatch
{
    std::function<void(unsigned)> before;
    bool refuseFlags = false;
};
TRenameWatch *renameWatch = nullptr;

// An unprivileged user and a group for the rows about other users' files:
// the suite runs as root in CI, where no permission could fail.
constexpr uid_t OtherUser = 4321;
constexpr gid_t SharedGroup = 2000;

// Runs one save in a child of this suite as OtherUser (in groups), with the
// lock wait cut to lockWait; its message, "OK", or nothing where this
// process cannot start a child as another user.
std::optional<QString> saveAsOtherUser(const std::vector<gid_t> &groups = {},
                                       std::chrono::milliseconds lockWait = 300ms)
{
    if (::geteuid() != 0)
        return std::nullopt;
    QProcess child;
    child.setChildProcessModifier([groups] {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(OtherUser, OtherUser, OtherUser) != 0
            || ::setresuid(OtherUser, OtherUser, OtherUser) != 0)
            std::_Exit(9);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QStringLiteral("save"), QString::number(lockWait.count())});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() == 9)
        return std::nullopt;
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

// Lets OtherUser reach the suite's folder and own the settings folder, as
// a user owns their own.
void giveSettingsFolderToOtherUser(const QString &root, const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    if (::chmod(QFile::encodeName(root).constData(), 0755) != 0
        || ::chown(QFile::encodeName(QFileInfo(folder).absolutePath()).constData(), OtherUser, OtherUser) != 0
        || ::chown(QFile::encodeName(folder).constData(), OtherUser, OtherUser) != 0)
        qFatal("cannot give the settings folder away");
}

// An access list as setfacl writes it: {tag, permissions, id} entries.
QByteArray accessList(std::initializer_list<std::tuple<quint16, quint16, quint32>> entries)
{
    QByteArray acl(4, '\0');
    qToLittleEndian(quint32(2), acl.data());
    for (const auto &[tag, perm, id] : entries) {
        QByteArray bytes(8, '\0');
        qToLittleEndian(tag, bytes.data());
        qToLittleEndian(perm, bytes.data() + 2);
        qToLittleEndian(id, bytes.data() + 4);
        acl += bytes;
    }
    return acl;
}
constexpr quint32 NoId = 0xffffffff;

bool chattr(const char *flag, const QString &path)
{
    QProcess run;
    run.start(QStringLiteral("chattr"), {QString::fromLatin1(flag), path});
    return run.waitForFinished(10000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}
#endif

} // namespace

#ifndef Q_OS_WIN
// Every fsync of this process passes here first, the store's included, so a
// test can see which folder is synced and when.
extern "C" int fsync(int fd)
{
    using TFsync = int (*)(int);
    static const auto real = reinterpret_cast<TFsync>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat st {};
    if (folderSyncWatch && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == folderSyncWatch->folder.st_dev
        && st.st_ino == folderSyncWatch->folder.st_ino) {
        ++folderSyncWatch->syncs;
        if (readFile(folderSyncWatch->file) != folderSyncWatch->expected)
            ++folderSyncWatch->syncsBeforeTheRename;
        if (folderSyncWatch->error) {
            errno = folderSyncWatch->error;
            return -1;
        }
    }
    if (folderSyncWatch && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char name[PATH_MAX] = {};
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        if (::readlink(link.constData(), name, sizeof name - 1) > 0
            && QFile::decodeName(name).startsWith(folderSyncWatch->file + saveCopyPattern()))
            ++folderSyncWatch->copySyncs;
    }
    return real(fd);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags)
{
    using TRenameat2 = int (*)(int, const char *, int, const char *, unsigned);
    static const auto real = reinterpret_cast<TRenameat2>(::dlsym(RTLD_NEXT, "renameat2"));
    if (renameWatch && renameWatch->before)
        renameWatch->before(flags);
    if (renameWatch && renameWatch->refuseFlags && flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return real(fromFolder, from, toFolder, to, flags);
}
#endif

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
    void hostileFileReadsAsMissing_data();
    void hostileFileReadsAsMissing();
    void hostileValuesAreNeverDecoded_data();
    void hostileValuesAreNeverDecoded();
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
    void saveSplitsHardLinksAndKeepsPermissions();
    void killedSaveIsOldOrNew_data();
    void killedSaveIsOldOrNew();
    void folderSwappedDuringSave_data();
    void folderSwappedDuringSave();
    void leftoversBesideTheFile_data();
    void leftoversBesideTheFile();
    void saveCreatesOneCopyOnly();
    void aSavesOwnCopyIsCleanedUp();
    void brokenLock_data();
    void brokenLock();
    void saveWaitsForAnotherInstance();
    void lockFileOfAnotherHostIsNoLock();
    void heldLockFailsTheSave();
    void fifoSwappedInBeforeTheOpen();
    void swappedInBeforeTheRename_data();
    void swappedInBeforeTheRename();
    void readOnlyFileIsLeftAlone();
    void attributesAndAccessListAreCarried();
    void folderIsSyncedAfterTheRename();
    void folderSyncErrorFailsTheSave();
    void appendOnlyFolderKeepsNoCopies();
    void linksOthersCouldPlantAreNotFollowed_data();
    void linksOthersCouldPlantAreNotFollowed();
    void ownerNotKeptKeepsTheUsersAccess_data();
    void ownerNotKeptKeepsTheUsersAccess();
    void lockOfAnotherUserIsWaitedFor_data();
    void lockOfAnotherUserIsWaitedFor();
    void undoneExchangeRemovesNoOtherFile();
    void lockFileRemovedBeforeTheLockIsNoLock();
    void fileOfAnotherUserIsLeftAlone();
    void newFileFollowsTheUmask();
    void savesWithoutTheExchange();
    void folderFromTheEnvironment_data();
    void folderFromTheEnvironment();
    void fourProcessesNeverOverlap_data();
    void fourProcessesNeverOverlap();
};

void TestSettingsHostile::hostileFileReadsAsMissing_data()
{
    QTest::addColumn<TPrepare>("prepare");
    QTest::addColumn<bool>("unreadable"); // false: the store finds no file at all

    const auto file = [](const QByteArray &bytes) {
        return TPrepare([bytes](const QString &path) { writeFile(path, bytes); });
    };
    QByteArray huge = withDialog("1", "[Other]\n");
    for (int k = 0; huge.size() <= MaxSettingsFileSize; ++k)
        huge += "Key" + QByteArray::number(k) + "=some value kept by another tool\n";
    QTest::newRow("larger than 1 MiB") << file(huge) << true;
    QTest::newRow("1 MiB and one byte") << file(ofSize(MaxSettingsFileSize + 1)) << true;
    QTest::newRow("a folder") << TPrepare([](const QString &path) { QDir().mkpath(path); }) << true;
    // Not UTF-8 text: an edit would write lines of one encoding into another.
    const QString utf16 = QStringLiteral("[ElementInfo]\nDialog=1\nProp1=16\n");
    QTest::newRow("UTF-16 with its byte-order mark")
        << file("\xff\xfe" + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)) << true;
    QTest::newRow("Latin-1 in a line of the section")
        << file("[ElementInfo]\nDialog=1\nNote=caf\xe9\n[Other]\nKeep=yes\n") << true;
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


void TestSettingsHostile::hostileValuesAreNeverDecoded_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("displayError");
    QTest::addColumn<QString>("error");      // the options dialog's message
    QTest::addColumn<int>("optionsKind");
    QTest::addColumn<QList<int>>("order");  // as the options dialog loads it
    QTest::addColumn<QByteArray>("kept");   // a line not ours, which the save keeps byte for byte

    const QList<int> stored = orderWith({{1, 16}, {16, 1}});
    const int simplified = SimplifiedDialogKind;
    const int options = OptionsDefaultDialogKind;
    const QString none;
    const QString dialog = QStringLiteral("Invalid data type for 'Dialog'");
    const auto other = [](const QByteArray &line) { return withDialog("1", "[Other]\n" + line + "\n"); };
    // The file: 40,000 levels, 280 KB, overflows the stack in Qt's decoder.
    QTest::newRow("nested 40,000 deep under Dialog")
        << withDialog(variantInVariant(40000, false)) << dialog << dialog << options << stored << QByteArray();
    const QByteArray raw = "Deep=" + variantInVariant(200000, true);
    QTest::newRow("nested 200,000 deep in raw bytes") << other(raw) << none << none << simplified << stored << raw;
    QTest::newRow("nested deep under another key of the section")
        << QByteArray("[ElementInfo]\nDialog=1\nProp7=" + variantInVariant(40000, false) + "\n") << none
        << QStringLiteral("Invalid data type for 'Prop7'") << simplified << catalogueList() << QByteArray();
    const QByteArray blob = "Blob=" + variantInVariant(40000, false);
    QTest::newRow("nested deep in another section") << other(blob) << none << none << simplified << stored << blob;
    const QByteArray list = "List=a, " + variantInVariant(40000, false) + ", b";
    QTest::newRow("nested deep in a list item") << other(list) << none << none << simplified << stored << list;
    const QByteArray when = "When=@DateTime(" + QByteArray("\\0\\0\\0)\\0").repeated(40000) + ")";
    QTest::newRow("nested deep in a stored date and time") << other(when) << none << none << simplified << stored << when;
    const QByteArray lists = "Lists=" + nestedLists(65);
    QTest::newRow("lists nested one level too deep") << other(lists) << none << none << simplified << stored << lists;
    QTest::newRow("a list claiming 4,294,967,295 values")
        << withDialog("@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)") << dialog << dialog << options << stored << QByteArray();
    const QByteArray texts = "Texts=@Variant(\\0\\0\\0\\v\\0\\0\\x1\\0\\0\\0\\0\\0)";
    QTest::newRow("a list of texts claiming more than its bytes")
        << other(texts) << none << none << simplified << stored << texts;
    const QByteArray url = "Url=@Variant(\\0\\0\\0\\x11\\0\\0\\0\\0)";
    QTest::newRow("a stream of a type not checked") << other(url) << none << none << simplified << stored << url;
    const QByteArray beyond = "N=@Variant(\\0\\0\\0\\x2\xc3\xa9\\0\\0\\x5)";
    QTest::newRow("a stream with bytes beyond ASCII") << other(beyond) << none << none << simplified << stored << beyond;
    const QByteArray colour = "Colour=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)";
    QTest::newRow("a colour in another section") << other(colour) << none << none << simplified << stored << colour;
    QTest::newRow("a colour under Dialog")
        << withDialog("@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)") << dialog << dialog << options
        << stored << QByteArray();
}

void TestSettingsHostile::hostileValuesAreNeverDecoded()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, displayError);
    QFETCH(QString, error);
    QFETCH(int, optionsKind);
    QFETCH(QList<int>, order);
    QFETCH(QByteArray, kept);

    m_settings->writeRaw(file);
    // The element display: the type error where a value of ours is in Qt's form.
    QString displayed;
    try {
        TSettingsStore store;
        QVERIFY(!settingsFileIsUnreadable(Section));
        if (readDisplayDialogKind(store) != SimplifiedDialogKind)
            (void)readPropertyOrder(store);
    } catch (const ESettingsError &e) {
        displayed = e.message();
    }
    QCOMPARE(displayed, displayError);
    // The options dialog: that value at its default, the rest as stored.
    TOptionsLoad load;
    {
        TSettingsStore store;
        load = loadOptions(store);
    }
    QCOMPARE(load.failure, error);
    QCOMPARE(load.dialogKind, optionsKind);
    QCOMPARE(QList<int>(load.order.begin(), load.order.end()), order);
    // OK replaces the value of ours and keeps the line that is not ours.
    QCOMPARE(saveError(SimplifiedDialogKind, reversedOrder()), QString());
    const QByteArray after = m_settings->readRaw();
    if (!kept.isEmpty())
        QVERIFY(after.contains("\n" + kept + "\n"));
    QVERIFY(!after.contains(variantInVariant(40000, false)) || kept.contains(variantInVariant(40000, false)));
    TSettingsStore store;
    QCOMPARE(readDisplayDialogKind(store), SimplifiedDialogKind);
    QVERIFY(readPropertyOrder(store) == reversedOrder());
}

void TestSettingsHostile::theLargestFileReadsAndSaves()
{
    // Exactly MaxSettingsFileSize bytes: read, and saved at that size.
    const QByteArray largest = ofSize(MaxSettingsFileSize);
    QCOMPARE(largest.size(), MaxSettingsFileSize);
    m_settings->writeRaw(largest);
    {
        TSettingsStore store;
        QVERIFY(!settingsFileIsUnreadable(Section));
        QCOMPARE(readDisplayDialogKind(store), SimplifiedDialogKind);
    }
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    QCOMPARE(readFile(m_settings->filePath()), largest);

    // A save that would make it one byte larger fails and changes nothing.
    TPropertyOrder longer = catalogueOrder();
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

    const QByteArray ours = seventeenLines(SimplifiedDialogKind, catalogueOrder());
    QTest::newRow("a header with trailing blanks")
        << QByteArray("[ElementInfo]  \nDialog=2\n[Other]\nKeep=yes\n")
        << "[ElementInfo]  \n" + ours + "[Other]\nKeep=yes\n";
    QTest::newRow("a header with a comment")
        << QByteArray("[ElementInfo]\t ; note\nDialog=2\n[Other]\nKeep=yes\n")
        << "[ElementInfo]\t ; note\n" + ours + "[Other]\nKeep=yes\n";
    QTest::newRow("a header with a comment, at the end of the file")
        << QByteArray("[Other]\nKeep=yes\n[ElementInfo] ; note")
        << "[Other]\nKeep=yes\n[ElementInfo] ; note\n" + ours;
    QTest::newRow("a key above the first header, no section of ours")
        << QByteArray("Other=kept\n[X]\nA=1\n") << "[ElementInfo]\n" + ours + "[General]\nOther=kept\n[X]\nA=1\n";
    QTest::newRow("only keys, no header") << QByteArray("Other=kept") << "[ElementInfo]\n" + ours + "[General]\nOther=kept";
    // Qt takes the blank after the mark as part of the key.
    QTest::newRow("a byte-order mark, a blank, a key")
        << QByteArray("\xef\xbb\xbf\tFoo=1\n") << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\n%09Foo=1\n";
    QTest::newRow("a byte-order mark, blanks, a key like ours")
        << QByteArray("\xef\xbb\xbf \tElementInfo/Dialog=2\nBar=2\n")
        << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\n%20%09ElementInfo/Dialog=2\nBar=2\n";
    QTest::newRow("a byte-order mark, a vertical tab, a key")
        << QByteArray("\xef\xbb\xbf\v\tFoo=1\n \vBar=2\n") << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\n%0B%09Foo=1\n \vBar=2\n";
    QTest::newRow("a byte-order mark, a key of ours")
        << QByteArray("\xef\xbb\xbf" "ElementInfo/Dialog=2\nBar=2\n") << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\nBar=2\n";
    // Qt takes one mark away; the second starts a key that is not ours.
    QTest::newRow("two byte-order marks, a key like ours")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "ElementInfo\\Dialog=5\n")
        << "\xef\xbb\xbf[ElementInfo]\n" + ours + "[General]\n%UFEFFElementInfo\\Dialog=5\n";
    // The lines written end as the file's own do.
    QTest::newRow("CR line ends") << QByteArray("[ElementInfo]\rDialog=2\r[Other]\rKeep=yes\r")
                                  << "[ElementInfo]\r" + seventeenLines(SimplifiedDialogKind, catalogueOrder(), "\r")
            + "[Other]\rKeep=yes\r";
    QTest::newRow("CR LF line ends") << QByteArray("[Other]\r\nKeep=yes\r\n")
                                     << "[ElementInfo]\r\n"
            + seventeenLines(SimplifiedDialogKind, catalogueOrder(), "\r\n") + "[Other]\r\nKeep=yes\r\n";
    QTest::newRow("LF first, CR LF after") << QByteArray("[Other]\nKeep=yes\r\n")
                                          << "[ElementInfo]\n" + ours + "[Other]\nKeep=yes\r\n";
    QTest::newRow("a byte-order mark, blanks, our header")
        << QByteArray("\xef\xbb\xbf  [ElementInfo]\nDialog=2\n") << "\xef\xbb\xbf  [ElementInfo]\n" + ours;
}

void TestSettingsHostile::saveEditsTheTextOnly()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    m_settings->writeRaw(before);
    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    QCOMPARE(readFile(m_settings->filePath()), after);
    // Every other value reads as Qt read it before.
    QMap<QString, QVariant> parsedBefore = qtParsedValues(before, m_settings->folder());
    QMap<QString, QVariant> parsedAfter = qtParsedValues(after, m_settings->folder());
    for (auto *values : {&parsedBefore, &parsedAfter}) {
        for (const QString &key : values->keys()) {
            if (key.startsWith(QStringLiteral("ElementInfo/")))
                values->remove(key);
        }
    }
    QCOMPARE(parsedAfter, parsedBefore);
}

void TestSettingsHostile::streamValuesQtWrites_data()
{
    QTest::addColumn<QVariant>("value");

    QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringList{QStringLiteral("x")}}};
    QVariantList nested{map, QVariantList{1.5, QByteArray("\0\1", 2)}, QVariant()};
    QTest::newRow("a list of one number") << QVariant(QVariantList{5});
    QTest::newRow("short, char, float") << QVariant(QVariantList{QVariant::fromValue<short>(-3),
                                                                 QVariant::fromValue<char>('c'),
                                                                 QVariant::fromValue<float>(2.5f)});
    QTest::newRow("maps and lists in lists") << QVariant(nested);
    QTest::newRow("a hash") << QVariant(QVariantHash{{QStringLiteral("k"), QDate(2001, 2, 3)}});
    QTest::newRow("date and time, UTC") << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5), Qt::UTC));
    QTest::newRow("date and time, offset")
        << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5), Qt::OffsetFromUTC, 3600));
    QTest::newRow("date and time, local") << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5)));
    QTest::newRow("time") << QVariant(QTime(1, 2, 3));
    QTest::newRow("geometry") << QVariant(QVariantList{QRectF(1, 2, 3, 4), QLineF(1, 2, 3, 4), QPointF(1, 2),
                                                       QSizeF(1, 2), QLine(1, 2, 3, 4)});
    QTest::newRow("a character") << QVariant(QChar(0x263a));
    QVariant deepest(5);
    for (int level = 1; level < 64; ++level)
        deepest = QVariantList{deepest};
    QTest::newRow("lists as deep as allowed") << deepest;
    QTest::newRow("lists one level deeper") << QVariant(QVariantList{deepest});
    QTest::newRow("an address") << QVariant(QUrl::fromLocalFile(QStringLiteral("/tmp/x")));
    const QTimeZone zone("Europe/Berlin");
    if (zone.isValid())
        QTest::newRow("date and time in a named zone") << QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5), zone));
}

void TestSettingsHostile::streamValuesQtWrites()
{
    QFETCH(QVariant, value);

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

    m_settings->writeRaw(bytes);
    TSettingsStore store;
    QVERIFY(!settingsFileIsUnreadable(Section));
    // Never decoded: whatever it holds, it is no text.
    QVERIFY_THROWS_EXCEPTION(ESettingsError, (void)readDisplayDialogKind(store));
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
    const QMap<QString, QVariant> parsedBefore = qtParsedValues(before, m_settings->folder());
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
    QMap<QString, QVariant> parsedAfter = qtParsedValues(after, m_settings->folder());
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

void TestSettingsHostile::saveSplitsHardLinksAndKeepsPermissions()
{
#ifdef Q_OS_WIN
    QSKIP("hard links and permission bits are POSIX ones here");
#else
    // As editors and Qt's own safe save do: the settings name gets the new
    // content, every other name keeps the old.
    const QString path = m_settings->filePath();
    const QString other = m_settings->folder() + QStringLiteral("/backup.conf");
    const QByteArray old = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(old);
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
    const bool root = ::geteuid() == 0;
    if (root)
        QVERIFY(::chown(QFile::encodeName(path).constData(), 4321, 4321) == 0);
    // Set-id and sticky bits too (after the owner, whose change clears them).
    constexpr mode_t mode = 07604;
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);

    {
        TSettingsStore store;
        saveOptions(store, SimplifiedDialogKind, catalogueOrder());
    }
    struct stat a {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &a) == 0);
    QCOMPARE(a.st_nlink, nlink_t(1));
    QVERIFY(readFile(path).contains("Dialog=1\n"));
    QCOMPARE(readFile(other), old);
    QCOMPARE(a.st_mode & 07777, mode);
    if (root)
        QCOMPARE(a.st_uid, uid_t(4321));
    QCOMPARE(modeOf(other), mode);
#endif
}

void TestSettingsHostile::killedSaveIsOldOrNew_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::addColumn<QString>("when");
    QTest::newRow("a file, killed at random") << false << QStringLiteral("save-loop");
    QTest::newRow("a hard-linked file, killed at random") << true << QStringLiteral("save-loop");
    QTest::newRow("a hard-linked file, killed once its copy is written") << true << QStringLiteral("kill-at-copy");
}

void TestSettingsHostile::killedSaveIsOldOrNew()
{
#ifdef Q_OS_WIN
    QSKIP("killed with POSIX signals here");
#else
    QFETCH(bool, hardLinked);
    QFETCH(QString, when);
    // 900 KB, as in the issue: a save writes it in many pages.
    const QByteArray old = ofSize(900 * 1024);
    const QString path = m_settings->filePath();
    const QString folder = QFileInfo(path).absolutePath();
    const QString other = m_settings->folder() + QStringLiteral("/backup.conf");
    // What the child's saves write: the simplified and the normal kind in turn.
    QByteArray normal = old;
    normal.replace("Dialog=1\r\n", "Dialog=2\r\n");
    QRandomGenerator random(29);
    const int kills = when == QStringLiteral("save-loop") ? 12 : 2;
    for (int k = 0; k < kills; ++k) {
        m_settings->writeRaw(old);
        QFile::remove(other);
        if (hardLinked)
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), when, m_settings->folder()});
        QVERIFY(child.waitForStarted());
        if (when == QStringLiteral("save-loop")) {
            // Into its saves, at a moment of chance.
            QVERIFY(child.waitForReadyRead(30000));
            std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(40)));
            ::kill(pid_t(child.processId()), SIGKILL);
        }
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray now = readFile(path);
        QVERIFY2(now == old || now == normal, qPrintable(QStringLiteral("torn after kill %1, %2 bytes")
                                                              .arg(k).arg(now.size())));
        if (when != QStringLiteral("save-loop"))
            QCOMPARE(now, old);
        if (hardLinked)
            QCOMPARE(readFile(other), old);
        // What the kill left beside the file goes with the next save of an hour later.
        for (const QString &entry : entriesOf(folder)) {
            if (entry != QFileInfo(path).fileName())
                QVERIFY2(entry.startsWith(QFileInfo(path).fileName() + saveCopyPattern())
                             || entry == QFileInfo(path).fileName() + QStringLiteral(".lock"),
                         qPrintable(entry));
        }
    }
#endif
}

void TestSettingsHostile::folderSwappedDuringSave_data()
{
    QTest::addColumn<TSettingsStep>("when");
    QTest::addColumn<bool>("copyWritten"); // whether the save got as far as writing its copy
    // Checked as soon as the lock is held: no copy is even written.
    QTest::newRow("once the lock is taken") << TSettingsStep::Locked << false;
    QTest::newRow("once the copy is written") << TSettingsStep::CopyWritten << true;
}

void TestSettingsHostile::folderSwappedDuringSave()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need rights Windows does not give by default");
#else
    QFETCH(TSettingsStep, when);
    QFETCH(bool, copyWritten);
    const QByteArray stored = "[ElementInfo]\nDialog=2\n[Other]\nKeep=yes\n";
    const QByteArray theirs = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(stored);
    const QString folder = QFileInfo(m_settings->filePath()).absolutePath();
    const QString moved = folder + QStringLiteral(".moved");
    const QString elsewhere = m_settings->folder() + QStringLiteral("/elsewhere");
    writeFile(elsewhere + QStringLiteral("/OrvantisTable.conf"), theirs);

    bool swapped = false;
    bool wroteCopy = false;
    const THookGuard hook([&](TSettingsStep step) {
        wroteCopy = wroteCopy || step == TSettingsStep::CopyWritten;
        if (step != when || swapped)
            return;
        swapped = true;
        if (::rename(QFile::encodeName(folder).constData(), QFile::encodeName(moved).constData()) != 0
            || ::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(folder).constData()) != 0)
            qFatal("cannot swap the folder");
    });
    const QString error = saveError(SimplifiedDialogKind, catalogueOrder());
    QVERIFY(swapped);
    QCOMPARE(error, SaveFailed);
    QCOMPARE(wroteCopy, copyWritten);
    // Nothing written in the other folder, nothing left in the user's own.
    QCOMPARE(entriesOf(elsewhere), QStringList{QStringLiteral("OrvantisTable.conf")});
    QCOMPARE(readFile(elsewhere + QStringLiteral("/OrvantisTable.conf")), theirs);
    QCOMPARE(entriesOf(moved), QStringList{QStringLiteral("OrvantisTable.conf")});
    QCOMPARE(readFile(moved + QStringLiteral("/OrvantisTable.conf")), stored);
#endif
}

void TestSettingsHostile::leftoversBesideTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("minutesOld");
    QTest::addColumn<bool>("removed");

    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString file = QStringLiteral("file");
    const int old = 2 * 60;
    QTest::newRow("a crashed save's copy") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4") << file << old << true;
    // Earlier builds named copies .new-<pid>-<count>, which a user's own file
    // can be named too: nothing tells them apart, so both stay.
    QTest::newRow("an earlier build's name") << QStringLiteral("OrvantisTable.conf.new-999999-1") << file << old << false;
    QTest::newRow("a user's file in an earlier build's pattern")
        << QStringLiteral("OrvantisTable.conf.new-2024-06") << file << old << false;
    QTest::newRow("a copy of a save under way") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4") << file << 0 << false;
    // A save may take long on a slow disk: half the hour is not enough.
    QTest::newRow("a copy half an hour old") << QStringLiteral("OrvantisTable.conf.saving-a1b2c3d4") << file << 30 << false;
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
    QFETCH(int, minutesOld);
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
    setFileAge(leftover, std::chrono::minutes(minutesOld));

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
    QVERIFY(!copyName.isEmpty());
    const QString leftover = folder + QLatin1Char('/') + copyName;
    writeFile(leftover, "[ElementInfo]\nDialog=1\n");
    setFileAge(leftover, StaleCopyAge + std::chrono::minutes(1));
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

    const auto lockFile = [](const QByteArray &bytes, std::chrono::seconds age) {
        return TPrepare([bytes, age](const QString &lock) {
            writeFile(lock, bytes);
#ifndef Q_OS_WIN
            setFileAge(lock, age);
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
    // Left by a process of another user, or made unreadable: nobody holds it.
    QTest::newRow("another user's, mode 0600") << TPrepare([](const QString &lock) {
        writeFile(lock, "1\nx\nhost\n");
        if (::chmod(QFile::encodeName(lock).constData(), 0600) != 0)
            qFatal("cannot set a fixture's mode");
        if (::geteuid() == 0 && ::chown(QFile::encodeName(lock).constData(), 4321, 4321) != 0)
            qFatal("cannot give a fixture away");
    }) << true;
    QTest::newRow("our own at mode 000") << TPrepare([](const QString &lock) {
        writeFile(lock, {});
        if (::chmod(QFile::encodeName(lock).constData(), 0) != 0)
            qFatal("cannot set a fixture's mode");
    }) << true;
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

void TestSettingsHostile::lockFileOfAnotherHostIsNoLock()
{
    // A lock is held only by a live process, which the system knows on any
    // host: what a file says about its holder no longer counts.
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    const QString lock = m_settings->filePath() + QStringLiteral(".lock");
    writeFile(lock, "1\nOrvantisTable\nanother-host\n");
    int waits = 0;
    const THookGuard hook([&](TSettingsStep step) { waits += step == TSettingsStep::LockBusy; });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    QCOMPARE(waits, 0);
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
    QVERIFY(!QFileInfo::exists(lock));
}

void TestSettingsHostile::heldLockFailsTheSave()
{
    // Another instance holds the lock for good: after the wait the save fails
    // with its message, and the file is as it was.
    const QByteArray stored = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(stored);
    const QString lockPath = m_settings->filePath() + QStringLiteral(".lock");
    QLockFile held(lockPath);
    QVERIFY(held.tryLock(0));
    // tools/robustness.sh waits the whole wait once.
    setSettingsLockWait(qEnvironmentVariableIsSet("ORVANTIS_FULL_LOCK_WAIT") ? SettingsLockWait : 300ms);
    const auto fullWait = qScopeGuard([] { setSettingsLockWait(SettingsLockWait); });
    int waits = 0;
    const THookGuard hook([&](TSettingsStep step) { waits += step == TSettingsStep::LockBusy; });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), SaveFailed);
    QVERIFY(waits > 0);
    QCOMPARE(m_settings->readRaw(), stored);
    QVERIFY(QFileInfo::exists(lockPath));
}

void TestSettingsHostile::fifoSwappedInBeforeTheOpen()
{
#ifdef Q_OS_WIN
    QSKIP("no FIFOs here");
#else
    // Between the save's look at the path and its opening of the file, a
    // FIFO takes the file's place: opening it must not wait for a writer.
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    const QString path = m_settings->filePath();
    const THookGuard hook([&](TSettingsStep step) {
        if (step != TSettingsStep::Locked)
            return;
        QFile::remove(path);
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
    });
    bool hung = false;
    const QString error = guarded([] { return saveError(SimplifiedDialogKind, catalogueOrder()); },
                                  [path] { openWriterOf(path); }, hung);
    QVERIFY2(!hung, "the save blocked on a FIFO");
    QCOMPARE(error, SaveFailed);
    QCOMPARE(pathState(path).kind, QStringLiteral("fifo"));
#endif
}

void TestSettingsHostile::swappedInBeforeTheRename_data()
{
    QTest::addColumn<TPrepare>("swap");
    QTest::addColumn<bool>("exchange"); // false: the system cannot exchange names
    // Each row twice: with the exchange, and as where there is none.
    const auto newRow = [](const char *name, const TPrepare &swap) {
        QTest::newRow(name) << swap << true;
#ifdef Q_OS_LINUX
        QTest::addRow("%s, without the exchange", name) << swap << false;
#endif
    };

    QByteArray huge = "[Other]\n";
    while (huge.size() <= MaxSettingsFileSize)
        huge += "Key=some value kept by another tool\n";
    newRow("a file over 1 MiB", TPrepare([huge](const QString &path) { replaceWith(path, huge); }));
    newRow("another program's save", TPrepare([](const QString &path) {
        replaceWith(path, "[ElementInfo]\nDialog=2\n[Other]\nTheirs=1\n");
    }));
    newRow("nothing", TPrepare([](const QString &path) { QFile::remove(path); }));
    newRow("a folder", TPrepare([](const QString &path) {
        QFile::remove(path);
        QDir().mkpath(path);
    }));
#ifndef Q_OS_WIN
    // Same file, same size, same second: only the nanoseconds tell.
    newRow("one byte rewritten in place within the second", TPrepare([](const QString &path) {
        const QByteArray native = QFile::encodeName(path);
        struct stat st {};
        const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || ::fstat(fd, &st) != 0 || ::pwrite(fd, "1", 1, off_t(strlen("[ElementInfo]\nDialog="))) != 1)
            qFatal("cannot rewrite a fixture");
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        times[1].tv_nsec += times[1].tv_nsec < 999999999 ? 1 : -1;
        if (::futimens(fd, times) != 0 || ::close(fd) != 0)
            qFatal("cannot set a fixture's time");
    }));
    newRow("a FIFO", TPrepare([](const QString &path) {
        QFile::remove(path);
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
    }));
    newRow("a link", TPrepare([](const QString &path) {
        writeFile(path + QStringLiteral(".elsewhere"), "[ElementInfo]\nDialog=2\n");
        QFile::remove(path);
        if (!QFile::link(path + QStringLiteral(".elsewhere"), path))
            qFatal("cannot make a link");
    }));
#endif
}

void TestSettingsHostile::swappedInBeforeTheRename()
{
    QFETCH(TPrepare, swap);
    QFETCH(bool, exchange);
#ifdef Q_OS_LINUX
    TRenameWatch watch;
    watch.refuseFlags = !exchange;
    renameWatch = &watch;
    const auto stop = qScopeGuard([] { renameWatch = nullptr; });
#else
    Q_UNUSED(exchange);
#endif
    // Put at the path while the copy is written: it is not overwritten.
    const QString path = m_settings->filePath();
    const QString folder = QFileInfo(path).absolutePath();
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    TPathState put;
    QStringList beside;
    const THookGuard hook([&](TSettingsStep step) {
        if (step != TSettingsStep::CopyWritten)
            return;
        swap(path);
        put = pathState(path);
        beside = entriesOf(folder);
    });
    bool hung = false;
    const QString error = guarded([] { return saveError(SimplifiedDialogKind, catalogueOrder()); },
#ifdef Q_OS_WIN
                                  {},
#else
                                  [path] { openWriterOf(path); },
#endif
                                  hung);
    QVERIFY(!hung);
    QCOMPARE(error, SaveFailed);
    QVERIFY(pathState(path) == put);
    // The copy is gone again, the lock too.
    for (const QString &entry : entriesOf(folder))
        QVERIFY2(!entry.contains(saveCopyPattern()) && !entry.endsWith(QStringLiteral(".lock")), qPrintable(entry));
}

void TestSettingsHostile::readOnlyFileIsLeftAlone()
{
#ifdef Q_OS_WIN
    QSKIP("permission bits are POSIX ones here");
#else
    // Read-only by its mode: root, who may write anything, leaves it too.
    const QByteArray stored = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(stored);
    QVERIFY(::chmod(QFile::encodeName(m_settings->filePath()).constData(), 0444) == 0);
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), SaveFailed);
    QCOMPARE(m_settings->readRaw(), stored);
    QCOMPARE(modeOf(m_settings->filePath()), mode_t(0444));
    QCOMPARE(entriesOf(QFileInfo(m_settings->filePath()).absolutePath()), QStringList{QStringLiteral("OrvantisTable.conf")});
#endif
}

void TestSettingsHostile::attributesAndAccessListAreCarried()
{
#ifndef Q_OS_LINUX
    QSKIP("extended attributes are Linux ones here");
#else
    const QString path = m_settings->filePath();
    const QByteArray native = QFile::encodeName(path);
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    QVERIFY(::chmod(native.constData(), 0640) == 0);
    // The owner rw-, user 4321 rw-, the group r--, the mask rw-, others ---.
    const QByteArray acl =
        accessList({{0x01, 6, NoId}, {0x02, 6, OtherUser}, {0x04, 4, NoId}, {0x10, 6, NoId}, {0x20, 0, NoId}});
    if (::setxattr(native.constData(), "user.orvantis", "kept", 4, 0) != 0
        || ::setxattr(native.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
        QSKIP("this file system keeps no extended attributes or access lists");
    const auto attribute = [&native](const char *name) {
        QByteArray value(256, '\0');
        const ssize_t size = ::getxattr(native.constData(), name, value.data(), size_t(value.size()));
        return size < 0 ? QByteArray() : value.first(size);
    };
    const QByteArray aclBefore = attribute("system.posix_acl_access");
    const mode_t modeBefore = modeOf(path);

    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
    QCOMPARE(attribute("user.orvantis"), QByteArray("kept"));
    QCOMPARE(attribute("system.posix_acl_access"), aclBefore);
    // The group does not gain write: the mask stands for the group bits.
    QCOMPARE(modeOf(path), modeBefore);
    QCOMPARE(modeBefore & 0070, mode_t(0060));
#endif
}

void TestSettingsHostile::folderIsSyncedAfterTheRename()
{
#ifdef Q_OS_WIN
    QSKIP("the folder is synced with POSIX calls here");
#else
    // Without the folder's sync the rename can be lost to a power cut, and
    // the old file come back.
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    TFolderSyncWatch watch;
    QVERIFY(::stat(QFile::encodeName(QFileInfo(m_settings->filePath()).absolutePath()).constData(), &watch.folder)
            == 0);
    watch.file = m_settings->filePath();
    watch.expected = "[ElementInfo]\n" + seventeenLines(SimplifiedDialogKind, catalogueOrder());
    folderSyncWatch = &watch;
    const auto stop = qScopeGuard([] { folderSyncWatch = nullptr; });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    QCOMPARE(m_settings->readRaw(), watch.expected);
    QVERIFY(watch.syncs > 0);
    QCOMPARE(watch.syncsBeforeTheRename, 0);
    // The copy's own bytes reach the disk before it takes the file's place.
    QCOMPARE(watch.copySyncs, 1);
#endif
}

void TestSettingsHostile::folderSyncErrorFailsTheSave()
{
#ifdef Q_OS_WIN
    QSKIP("the folder is synced with POSIX calls here");
#else
    // An EIO there may mean the rename never reaches the disk.
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    TFolderSyncWatch watch;
    QVERIFY(::stat(QFile::encodeName(QFileInfo(m_settings->filePath()).absolutePath()).constData(), &watch.folder)
            == 0);
    watch.file = m_settings->filePath();
    watch.error = EIO;
    folderSyncWatch = &watch;
    const auto stop = qScopeGuard([] { folderSyncWatch = nullptr; });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), SaveFailed);
    QVERIFY(watch.syncs > 0);
#endif
}

void TestSettingsHostile::appendOnlyFolderKeepsNoCopies()
{
#ifdef Q_OS_WIN
    QSKIP("append-only folders are Linux ones");
#else
    // Files can be made there but never renamed or removed: each save would
    // fail and leave its whole copy behind.
    const QByteArray stored = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(stored);
    const QString folder = QFileInfo(m_settings->filePath()).absolutePath();
    if (!chattr("+a", folder))
        QSKIP("no append-only folders here (root and a file system that has them)");
    const auto undo = qScopeGuard([&] { chattr("-a", folder); });
    for (int k = 0; k < 3; ++k)
        QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), SaveFailed);
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("OrvantisTable.conf")});
    QCOMPARE(m_settings->readRaw(), stored);
#endif
}

void TestSettingsHostile::linksOthersCouldPlantAreNotFollowed_data()
{
    QTest::addColumn<QString>("owner");  // the link's: "ours" or "another user's"
    QTest::addColumn<QString>("folder"); // the settings folder: "ours", "writable by all" or "another user's"
    QTest::addColumn<bool>("chain");     // through a second link in a folder of its own
    QTest::newRow("a link of another user") << QStringLiteral("another user's") << QStringLiteral("ours") << false;
    QTest::newRow("a link in a folder all may write")
        << QStringLiteral("ours") << QStringLiteral("writable by all") << false;
    QTest::newRow("a link in another user's folder")
        << QStringLiteral("ours") << QStringLiteral("another user's") << false;
    QTest::newRow("a chain whose second link is another user's")
        << QStringLiteral("another user's") << QStringLiteral("ours") << true;
}

void TestSettingsHostile::linksOthersCouldPlantAreNotFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need rights Windows does not give by default");
#else
    QFETCH(QString, owner);
    QFETCH(QString, folder);
    QFETCH(bool, chain);
    const bool root = ::geteuid() == 0;
    if (!root && (owner != QStringLiteral("ours") || folder == QStringLiteral("another user's")))
        QSKIP("only root can give a link or folder away");
    // A file of this user (root's, under sudo -E) in a folder of its own,
    // and a link to it where another user could have put it.
    const QString path = m_settings->filePath();
    const QString settingsFolder = QFileInfo(path).absolutePath();
    const QString victimFolder = m_settings->folder() + QStringLiteral("/private");
    const QString victim = victimFolder + QStringLiteral("/OrvantisTable.conf");
    const QString middle = m_settings->folder() + QStringLiteral("/links/Middle.conf");
    const QByteArray victimBytes = "[ElementInfo]\nDialog=1\n[Other]\nMine=1\n";
    writeFile(victim, victimBytes);
    QVERIFY(::chmod(QFile::encodeName(victimFolder).constData(), 0700) == 0);
    QVERIFY(QDir().mkpath(settingsFolder) && QDir().mkpath(QFileInfo(middle).absolutePath()));
    const QString plantedLink = chain ? middle : path;
    if (chain)
        QVERIFY(QFile::link(middle, path));
    QVERIFY(QFile::link(victim, plantedLink));
    if (owner != QStringLiteral("ours"))
        QVERIFY(::lchown(QFile::encodeName(plantedLink).constData(), OtherUser, OtherUser) == 0);
    if (folder == QStringLiteral("writable by all"))
        QVERIFY(::chmod(QFile::encodeName(settingsFolder).constData(), 01777) == 0);
    if (folder == QStringLiteral("another user's"))
        QVERIFY(::chown(QFile::encodeName(settingsFolder).constData(), OtherUser, OtherUser) == 0);
    const QStringList beside = entriesOf(settingsFolder);

    const TReadsAndSave got = readAndSave(SimplifiedDialogKind, reversedOrder());
    // Nothing read through it, nothing written through it.
    QVERIFY(got.unreadable);
    QCOMPARE(got.displayKind, DisplayDefaultDialogKind);
    QCOMPARE(got.options.dialogKind, OptionsDefaultDialogKind);
    QCOMPARE(got.saveError, SaveFailed);
    QCOMPARE(readFile(victim), victimBytes);
    QCOMPARE(entriesOf(victimFolder), QStringList{QStringLiteral("OrvantisTable.conf")});
    QCOMPARE(entriesOf(settingsFolder), beside);
    QCOMPARE(QFile::symLinkTarget(plantedLink), victim);
#endif
}

void TestSettingsHostile::ownerNotKeptKeepsTheUsersAccess_data()
{
    QTest::addColumn<bool>("accessList"); // write access by an access list, not by the group
    QTest::newRow("root's file of the user's group, mode 0460") << false;
    QTest::newRow("root's file at mode 0440 with an access list for the user") << true;
}

void TestSettingsHostile::ownerNotKeptKeepsTheUsersAccess()
{
#ifndef Q_OS_LINUX
    QSKIP("owners and access lists are Linux ones here");
#else
    QFETCH(bool, accessList);
    // In the user's own folder, a file the user may write but does not own:
    // the copy cannot be given to its owner, so it becomes the user's.
    const QString path = m_settings->filePath();
    const QByteArray native = QFile::encodeName(path);
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    giveSettingsFolderToOtherUser(m_settings->folder(), path);
    if (accessList) {
        QVERIFY(::chmod(native.constData(), 0440) == 0);
        const QByteArray acl = ::accessList({{0x01, 4, NoId}, {0x02, 6, OtherUser}, {0x04, 4, NoId},
                                             {0x10, 6, NoId}, {0x20, 0, NoId}});
        if (::setxattr(native.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
            QSKIP("this file system keeps no access lists");
    } else {
        QVERIFY(::chown(native.constData(), 0, SharedGroup) == 0 && ::chmod(native.constData(), 0460) == 0);
    }
    const std::vector<gid_t> groups = accessList ? std::vector<gid_t>{} : std::vector<gid_t>{SharedGroup};
    // A save that works once works again.
    for (int k = 0; k < 3; ++k) {
        const std::optional<QString> saved = saveAsOtherUser(groups);
        if (!saved)
            QSKIP("no child as another user here (root only)");
        QCOMPARE(*saved, QStringLiteral("OK"));
    }
    struct stat st {};
    QVERIFY(::stat(native.constData(), &st) == 0);
    QCOMPARE(st.st_uid, OtherUser);
    // The group stays where the user belongs to it.
    QCOMPARE(st.st_gid, accessList ? gid_t(OtherUser) : SharedGroup);
    QCOMPARE(st.st_mode & 0600, mode_t(0600));
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
#endif
}

void TestSettingsHostile::lockOfAnotherUserIsWaitedFor_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("held by root's save") << true;
    // Nothing tells the user whether root still holds it.
    QTest::newRow("left by root's save") << false;
}

void TestSettingsHostile::lockOfAnotherUserIsWaitedFor()
{
#ifndef Q_OS_LINUX
    QSKIP("locks of other users are Linux ones here");
#else
    QFETCH(bool, held);
    // Root's lock file, mode 0600, in the user's folder: the user can
    // neither open nor lock it, and removing it would let two saves run.
    const QByteArray stored = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(stored);
    giveSettingsFolderToOtherUser(m_settings->folder(), m_settings->filePath());
    const QByteArray lock = QFile::encodeName(m_settings->filePath() + QStringLiteral(".lock"));
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    const auto closeLock = qScopeGuard([fd] { ::close(fd); });
    QVERIFY(!held || ::flock(fd, LOCK_EX | LOCK_NB) == 0);
    struct stat before {};
    QVERIFY(::fstat(fd, &before) == 0);

    const std::optional<QString> saved = saveAsOtherUser();
    if (!saved)
        QSKIP("no child as another user here (root only)");
    QCOMPARE(*saved, SaveFailed);
    QCOMPARE(m_settings->readRaw(), stored);
    struct stat after {};
    QVERIFY(::stat(lock.constData(), &after) == 0);
    QVERIFY(after.st_ino == before.st_ino && after.st_dev == before.st_dev);
#endif
}

void TestSettingsHostile::undoneExchangeRemovesNoOtherFile()
{
#ifndef Q_OS_LINUX
    QSKIP("names are exchanged on Linux only");
#else
    // Another program saves twice while the save exchanges names: once
    // before the exchange, so it is undone, and once before the undoing.
    // Its newer file then stands at the copy's name, and stays.
    const QString path = m_settings->filePath();
    const QString folder = QFileInfo(path).absolutePath();
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    const QByteArray first = "[ElementInfo]\nDialog=2\n[Other]\nTheirs=1\n";
    const QByteArray second = "[ElementInfo]\nDialog=2\n[Other]\nTheirs=2\n";
    int exchanges = 0;
    TRenameWatch watch;
    watch.before = [&](unsigned flags) {
        if (!(flags & RENAME_EXCHANGE))
            return;
        ++exchanges;
        replaceWith(path, exchanges == 1 ? first : second);
    };
    renameWatch = &watch;
    const auto stop = qScopeGuard([] { renameWatch = nullptr; });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), SaveFailed);
    renameWatch = nullptr;
    QCOMPARE(exchanges, 2);
    QCOMPARE(readFile(path), first);
    QStringList holding;
    for (const QString &entry : entriesOf(folder)) {
        if (readFile(folder + QLatin1Char('/') + entry) == second)
            holding << entry;
    }
    QCOMPARE(holding.size(), 1);
#endif
}

void TestSettingsHostile::lockFileRemovedBeforeTheLockIsNoLock()
{
#ifndef Q_OS_LINUX
    QSKIP("the lock file is opened and locked apart on Linux only");
#else
    // Between the save's opening of the lock file and its flock, the holder
    // lets go and removes it, and another save takes a new one at the name:
    // the lock on the removed file holds nothing, and the save waits.
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n");
    const QByteArray lock = QFile::encodeName(m_settings->filePath() + QStringLiteral(".lock"));
    int other = -1;
    int waits = 0;
    const THookGuard hook([&](TSettingsStep step) {
        if (step == TSettingsStep::LockOpened && other < 0) {
            ::unlink(lock.constData());
            other = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (other < 0 || ::flock(other, LOCK_EX | LOCK_NB) != 0)
                qFatal("cannot take the lock");
        } else if (step == TSettingsStep::LockBusy && ++waits == 3) {
            // That other save ends.
            ::unlink(lock.constData());
            ::close(other);
        }
    });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    QVERIFY(waits >= 3);
    QVERIFY(m_settings->readRaw().contains("Dialog=1\n"));
#endif
}

void TestSettingsHostile::fileOfAnotherUserIsLeftAlone()
{
#ifndef Q_OS_LINUX
    QSKIP("owners are Linux ones here");
#else
    // Root's file at mode 0644 in the user's own folder: the user could
    // replace it, as the folder is theirs, but may not write it.
    const QByteArray stored = "[ElementInfo]\nDialog=2\n";
    m_settings->writeRaw(stored);
    giveSettingsFolderToOtherUser(m_settings->folder(), m_settings->filePath());
    QVERIFY(::chmod(QFile::encodeName(m_settings->filePath()).constData(), 0644) == 0);
    const std::optional<QString> saved = saveAsOtherUser();
    if (!saved)
        QSKIP("no child as another user here (root only)");
    QCOMPARE(*saved, SaveFailed);
    QCOMPARE(m_settings->readRaw(), stored);
    QCOMPARE(entriesOf(QFileInfo(m_settings->filePath()).absolutePath()),
             QStringList{QStringLiteral("OrvantisTable.conf")});
#endif
}

void TestSettingsHostile::newFileFollowsTheUmask()
{
#ifdef Q_OS_WIN
    QSKIP("permission bits are POSIX ones here");
#else
    const mode_t previous = ::umask(027);
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    QCOMPARE(modeOf(m_settings->filePath()), mode_t(0640));
#endif
}

void TestSettingsHostile::savesWithoutTheExchange()
{
#ifndef Q_OS_LINUX
    QSKIP("names are exchanged on Linux only");
#else
    // As on a FUSE file system that answers EINVAL to every flag.
    TRenameWatch watch;
    watch.refuseFlags = true;
    renameWatch = &watch;
    const auto stop = qScopeGuard([] { renameWatch = nullptr; });
    QCOMPARE(saveError(SimplifiedDialogKind, catalogueOrder()), QString());
    QCOMPARE(saveError(NormalDialogKind, reversedOrder()), QString());
    TSettingsStore store;
    QCOMPARE(readDisplayDialogKind(store), NormalDialogKind);
    QVERIFY(readPropertyOrder(store) == reversedOrder());
    QCOMPARE(entriesOf(QFileInfo(m_settings->filePath()).absolutePath()),
             QStringList{QStringLiteral("OrvantisTable.conf")});
#endif
}

void TestSettingsHostile::folderFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("home");       // "-" for none
    QTest::addColumn<QByteArray>("configHome"); // "-" for none
    QTest::addColumn<QString>("expected");      // "home", "work", "user's home", "none"

    const QByteArray none = "-";
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("home") << QByteArray("work") << QStringLiteral("work");
    QTest::newRow("XDG_CONFIG_HOME not set") << QByteArray("home") << none << QStringLiteral("home");
    QTest::newRow("a relative XDG_CONFIG_HOME") << QByteArray("home") << QByteArray("relative/config")
                                                << QStringLiteral("home");
    // Qt would make "x" and U+FFFD of it, a folder nobody named.
    QTest::newRow("an XDG_CONFIG_HOME that is no UTF-8") << QByteArray("home") << QByteArray("work/x\xff")
                                                         << QStringLiteral("home");
    QTest::newRow("a relative HOME") << QByteArray("relhome") << none << QStringLiteral("user's home");
    QTest::newRow("a relative HOME and XDG_CONFIG_HOME") << QByteArray("relhome") << QByteArray("relconfig")
                                                         << QStringLiteral("user's home");
    QTest::newRow("no HOME") << none << none << QStringLiteral("user's home");
}

void TestSettingsHostile::folderFromTheEnvironment()
{
#ifdef Q_OS_WIN
    QSKIP("the XDG folders are Linux ones");
#else
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);
    const QByteArray root = QFile::encodeName(m_settings->folder());
    const QByteArray work = root + "/work";
    QVERIFY(QDir().mkpath(QFile::decodeName(root + "/home")) && QDir().mkpath(QFile::decodeName(work)));
    // Relative values as they are, absolute ones in the suite's folder.
    const auto value = [&](const QByteArray &given) {
        return given == "home" || given.startsWith("work") ? root + '/' + given : given;
    };
    QProcess child;
    child.setChildProcessModifier([&] {
        for (const auto &[name, given] : {std::pair{"HOME", home}, std::pair{"XDG_CONFIG_HOME", configHome}}) {
            if (given == "-")
                ::unsetenv(name);
            else
                ::setenv(name, value(given).constData(), 1);
        }
        if (::chdir(work.constData()) != 0)
            std::_Exit(9);
    });
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("path")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray path = child.readAllStandardOutput().trimmed();
    const QByteArray tail = "/Velmora/OrvantisTable.conf";
    const struct passwd *user = ::getpwuid(::geteuid());
    QVERIFY(user);
    if (expected == QStringLiteral("work"))
        QCOMPARE(path, work + tail);
    else if (expected == QStringLiteral("home"))
        QCOMPARE(path, root + "/home/.config" + tail);
    else
        QCOMPARE(path, QByteArray(user->pw_dir) + "/.config" + tail);
#endif
}

void TestSettingsHostile::fourProcessesNeverOverlap_data()
{
    QTest::addColumn<bool>("throughLink"); // two of them reach the file through a link
    QTest::newRow("all by one name") << false;
    QTest::newRow("two through a link, two by the file's name") << true;
}

void TestSettingsHostile::fourProcessesNeverOverlap()
{
#ifdef Q_OS_WIN
    QSKIP("the children mark their turns with POSIX calls here");
#else
    QFETCH(bool, throughLink);
    // Each child marks its turn with a file created exclusively once it holds
    // the lock and removed before it lets go: two turns at once show as a
    // child that cannot create it, a save that fails as one that did not
    // wait. tools/robustness.sh runs 10,000 saves each.
    const int saves = qEnvironmentVariableIsSet("ORVANTIS_STRESS_SAVES")
        ? qEnvironmentVariableIntValue("ORVANTIS_STRESS_SAVES")
        : 100;
    m_settings->writeRaw("[ElementInfo]\nDialog=2\n[Other]\nKeep=yes\n");
    const QString marks = m_settings->folder() + QStringLiteral("/marks");
    QVERIFY(QDir().mkpath(marks));
    // The other two's settings: a link to this suite's file.
    const QString linked = m_settings->folder() + QStringLiteral("/linked");
    if (throughLink) {
        QVERIFY(QDir().mkpath(linked + QStringLiteral("/user/Velmora")));
        QVERIFY(QFile::link(m_settings->filePath(), linked + QStringLiteral("/user/Velmora/OrvantisTable.conf")));
    }
    std::vector<std::unique_ptr<QProcess>> children;
    for (int k = 0; k < 4; ++k) {
        children.push_back(std::make_unique<QProcess>());
        children.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        children.back()->start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--child"), QStringLiteral("saves"),
                                throughLink && k % 2 ? linked : m_settings->folder(), QString::number(saves), marks});
    }
    for (const auto &child : children) {
        QVERIFY(child->waitForFinished(-1));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
    }
    QVERIFY(m_settings->readRaw().contains("Keep=yes"));
    TSettingsStore store;
    QVERIFY(readPropertyOrder(store) == catalogueOrder());
    QCOMPARE(entriesOf(QFileInfo(m_settings->filePath()).absolutePath()), QStringList{QStringLiteral("OrvantisTable.conf")});
#endif
}

namespace {
#ifndef Q_OS_WIN
// The suite's child processes: "--child" and what to do.
int runChild(const QStringList &arguments)
{
    const QString mode = arguments.value(2);
    if (mode == QStringLiteral("path")) {
        std::printf("%s\n", QFile::encodeName(settingsFilePath()).constData());
        return 0;
    }
    if (mode == QStringLiteral("save")) {
        setSettingsLockWait(std::chrono::milliseconds(arguments.value(3).toInt()));
        const QString error = saveError(SimplifiedDialogKind, catalogueOrder());
        std::printf("%s\n", error.isEmpty() ? "OK" : qPrintable(error));
        return 0;
    }
    useSettingsIn(arguments.value(3));
    if (mode == QStringLiteral("save-loop")) {
        std::printf("saving\n");
        std::fflush(stdout);
        for (int k = 0;; ++k)
            (void)saveError(k % 2 ? SimplifiedDialogKind : NormalDialogKind, catalogueOrder());
    }
    if (mode == QStringLiteral("kill-at-copy")) {
        setSettingsStepHook([](TSettingsStep step) {
            if (step == TSettingsStep::CopyWritten)
                ::raise(SIGKILL);
        });
        (void)saveError(NormalDialogKind, catalogueOrder());
        return 1;
    }
    if (mode == QStringLiteral("saves")) {
        const QByteArray mark = QFile::encodeName(arguments.value(5) + QStringLiteral("/turn"));
        setSettingsStepHook([&mark](TSettingsStep step) {
            if (step == TSettingsStep::Locked) {
                const int fd = ::open(mark.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                if (fd < 0) {
                    std::fprintf(stderr, "two saves hold the lock at once\n");
                    std::_Exit(3);
                }
                ::close(fd);
            } else if (step == TSettingsStep::Unlocking && ::unlink(mark.constData()) != 0) {
                std::_Exit(3);
            }
        });
        const int saves = arguments.value(4).toInt();
        for (int k = 0; k < saves; ++k) {
            const QString error = saveError(k % 2 ? SimplifiedDialogKind : NormalDialogKind, catalogueOrder());
            if (!error.isEmpty()) {
                std::fprintf(stderr, "save %d: %s\n", k, qPrintable(error));
                return 4;
            }
        }
        return 0;
    }
    return 2;
}
#endif
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
#ifndef Q_OS_WIN
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return runChild(app.arguments());
#endif
    TestSettingsHostile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingshostile.moc"
