// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "formsupport/RunHandler.h"
#include "platform/MemoryStatus.h"
#include "settings/SettingsStore.h"
#include "FormTestSupport.h"
#include "RegistryTestSupport.h"

#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <sddl.h>

// The program on Windows: the settings in the current user's registry, read
// and written with the types a user or another tool may leave there, and the
// memory figures from the system. Runs against the real key, so whatever the
// key held before the run is set aside and put back afterwards.
namespace {
// Once initTestCase has filled this key, it holds the user's settings until cleanupTestCase copies
// them back, since init deletes the program's own key before each test. Its mere existence also
// tells the next run that an earlier one was cut short, so nothing else may create it.
const wchar_t *const SavedKey = L"Software\\Velmora\\OrvantisTable (saved by tst_windowsregistry)";

// The registry's own record of a value: its type and its data, byte for byte.
struct TRawValue
{
    // REG_NONE is a type a value can really have, and one of the rows stores it, so a missing
    // value is told by an empty optional and not by this default.
    DWORD type = REG_NONE;
    QByteArray data;
};

// Asks the registry twice, first for the type and size and then for the bytes. A missing key, a
// missing value and a failed read all give nullopt, while a value with zero-length data gives a
// result whose data is empty.
std::optional<TRawValue> rawValue(const QString &name)
{
    HKEY key = nullptr;
    // The right to query values is enough for both reads, so this still works while a test has cut
    // the section key down to KEY_READ.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    const auto close = qScopeGuard([key] { RegCloseKey(key); });
    // QString ends its UTF-16 buffer with a NUL and wchar_t has 16 bits on Windows, so the text
    // can be passed without a copy.
    const auto *valueName = reinterpret_cast<const wchar_t *>(name.utf16());
    TRawValue value;
    DWORD size = 0;
    // With no buffer given, the call succeeds and reports the size in bytes.
    if (RegQueryValueExW(key, valueName, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.data.resize(qsizetype(size));
    // The size goes in as the room in the buffer and comes back as the bytes written, which the
    // second resize then applies.
    if (RegQueryValueExW(key, valueName, nullptr, nullptr,
                         reinterpret_cast<BYTE *>(value.data.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.data.resize(qsizetype(size));
    return value;
}

// Text as the registry holds a string: UTF-16, with or without the closing NUL.
QByteArray wide(const QString &text, bool terminated = true)
{
    // Two bytes a character, with the length given outright so that a NUL inside the text is kept.
    // "16" becomes 31 00 36 00, and 00 00 follows when it is terminated. Empty text still gives
    // two bytes, which is not the same as zero-length data.
    QByteArray bytes(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    if (terminated)
        bytes.append(2, '\0');
    return bytes;
}

// The value as it lies in memory, low byte first: a quint32 of 1 gives 01 00 00 00. The callers
// name the type, because it decides the length: four bytes for REG_DWORD, eight for REG_QWORD.
template <typename T>
QByteArray bytesOf(T value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
}

// Counts what lies directly in one key; what its subkeys hold is not included.
struct TKeyCounts
{
    DWORD subkeys = 0;
    DWORD values = 0;
};

// Gives nullopt when the key is missing or may not be read, which differs from a key that is there
// and empty, with both counts 0.
std::optional<TKeyCounts> keyCounts(const wchar_t *path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    TKeyCounts counts;
    const LONG result = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &counts.subkeys, nullptr,
                                         nullptr, &counts.values, nullptr, nullptr, nullptr, nullptr);
    // Closed before the result is looked at, so that both ways out leave no open handle.
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    return counts;
}

// What reg.exe, the tool a user would reach for, lists under the section:
// value name to "TYPE data".
QMap<QString, QString> regQuery()
{
    // A separate process reads the key, so what it lists has left this program. If it fails or
    // takes over a minute the map is empty, and the comparisons against it fail.
    QProcess reg;
    reg.start(QStringLiteral("reg"),
              {QStringLiteral("query"),
               QStringLiteral("HKEY_CURRENT_USER\\Software\\Velmora\\OrvantisTable\\ElementInfo")});
    if (!reg.waitForFinished(60000) || reg.exitCode() != 0)
        return {};
    QMap<QString, QString> values;
    // A value's line such as "    Dialog    REG_SZ    1" is stored as "Dialog" to "REG_SZ 1". The
    // line naming the key has no such indent and is passed over. A name holding a space would not
    // match.
    static const QRegularExpression line(QStringLiteral("^ {4}(\\S+) {4}(REG_\\w+) {4}(.*)$"));
    const QStringList lines = QString::fromLocal8Bit(reg.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString text : lines) {
        // Splitting at the line feed leaves the carriage return at the end; it is removed so that
        // it cannot end up in the data or spoil the match.
        const QRegularExpressionMatch match = line.match(text.remove(QLatin1Char('\r')));
        if (match.hasMatch())
            values.insert(match.captured(1), match.captured(2) + QLatin1Char(' ') + match.captured(3));
    }
    return values;
}

const QString Section = QStringLiteral("ElementInfo");

// Gives the key the access rules of an SDDL text (its DACL), which its owner
// may always change again.
bool setKeySecurity(const wchar_t *path, const wchar_t *sddl)
{
    HKEY key = nullptr;
    // Asks for no more than changing and reading the access rules. A request that includes one
    // refused right fails as a whole, and this must still open a key that a test has locked.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, WRITE_DAC | READ_CONTROL, &key) != ERROR_SUCCESS)
        return false;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The rules are applied only if the text could be converted, so the descriptor is valid by
    // then. The flag limits the change to the DACL and leaves the owner as it was.
    bool set = ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr)
        && RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
    // The conversion allocates the descriptor and leaves freeing it to the caller. LocalFree
    // accepts null, so a failed conversion needs no case of its own.
    LocalFree(descriptor);
    RegCloseKey(key);
    return set;
}

// Everything for everyone, so that the key can be removed after a test.
constexpr const wchar_t *OpenToAll = L"D:P(A;;KA;;;WD)";
} // namespace

// Qt Test calls initTestCase and cleanupTestCase once around the run, and init and cleanup around
// every test and data row. A test therefore starts with no program key and a new main window, and
// plants the values it needs itself.
class TestWindowsRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void writesTextValuesAtTheKey_data();
    void writesTextValuesAtTheKey();
    void fullSaveListsSeventeenValues();
    void readsStringData_data();
    void readsStringData();
    void otherTypesAreErrors_data();
    void otherTypesAreErrors();
    void dialogKindFromTheRegistry_data();
    void dialogKindFromTheRegistry();
    void firstDisplayLeavesAnEmptyKey();
    void refusedNumberCreatesNoKey();
    void sectionThatCannotBeCreated_data();
    void sectionThatCannotBeCreated();
    void failedWritePutsBackWhatWasThere();
    void fallbackKeysDoNotLeakIn_data();
    void fallbackKeysDoNotLeakIn();
    void memoryFiguresFromTheSystem();

private:
    // Whether there are settings to put back, either set aside by this run or found from an
    // interrupted one.
    bool m_hadKey = false;
    // Whether the organisation's key was there before the run; if not, the run removes it again.
    bool m_hadOrganization = false;
    // Owns the window; the program's global Main merely points to it between init and cleanup.
    std::unique_ptr<TMain> m_main;
};

void TestWindowsRegistry::initTestCase()
{
    // Looked up before anything is copied: the saved key lies under the organisation's key, so
    // making the copy would create it.
    m_hadOrganization = keyExists(HKEY_CURRENT_USER, OrganizationKey);
    if (keyExists(HKEY_CURRENT_USER, SavedKey)) {
        // An interrupted run: the copy holds the user's settings, the key
        // only what that run left.
        m_hadKey = true;
        // Copying now would replace the user's settings with the leftovers.
        return;
    }
    m_hadKey = keyExists(HKEY_CURRENT_USER, ProgramKey);
    if (m_hadKey)
        QVERIFY(copyKey(ProgramKey, SavedKey));
}

void TestWindowsRegistry::cleanupTestCase()
{
    // Removed first, so that the restored key holds nothing the last test wrote.
    deleteKey(HKEY_CURRENT_USER, ProgramKey);
    if (m_hadKey) {
        // A failed copy returns here, before the saved key is deleted, so the settings survive for
        // the next run to find.
        QVERIFY(copyKey(SavedKey, ProgramKey));
        deleteKey(HKEY_CURRENT_USER, SavedKey);
    } else if (!m_hadOrganization) {
        // RegDeleteKeyW refuses a key that has subkeys, so the organisation's key stays if
        // something else has been stored in a key below it.
        RegDeleteKeyW(HKEY_CURRENT_USER, OrganizationKey);
    }
}

void TestWindowsRegistry::init()
{
    // The key goes before the window is built, so nothing from the previous test can reach the new
    // window.
    deleteKey(HKEY_CURRENT_USER, ProgramKey);
    m_main = std::make_unique<TMain>();
    Main = m_main.get();
}

void TestWindowsRegistry::cleanup()
{
    // The window is destroyed while Main is still set, in case its destructor looks there.
    m_main.reset();
    Main = nullptr;
}

void TestWindowsRegistry::writesTextValuesAtTheKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("simplified dialog") << QStringLiteral("Dialog") << 1 << QStringLiteral("1");
    QTest::newRow("normal dialog") << QStringLiteral("Dialog") << 2 << QStringLiteral("2");
    QTest::newRow("two-digit property") << QStringLiteral("Prop1") << 16 << QStringLiteral("16");
    QTest::newRow("last row") << QStringLiteral("Prop16") << 7 << QStringLiteral("7");
}

void TestWindowsRegistry::writesTextValuesAtTheKey()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(QString, text);
    {
        // The inner block destroys the store before the registry is read, so the checks see what
        // remains once it is gone.
        TSettingsStore store;
        writeInteger(store, Section, name, value);
    }
    const std::optional<TRawValue> stored = rawValue(name);
    QVERIFY(stored);
    QCOMPARE(stored->type, DWORD(REG_SZ));
    // The stored length counts the closing NUL.
    QCOMPARE(stored->data, wide(text));
    QCOMPARE(regQuery().value(name), QStringLiteral("REG_SZ ") + text);
    // Nothing is written beside the section.
    QCOMPARE(keyCounts(ProgramKey)->values, DWORD(0));
}

void TestWindowsRegistry::fullSaveListsSeventeenValues()
{
    // Dialog is 1, and Prop1 to Prop16 run down from 16 to 1. No two properties share a number, so
    // values stored under each other's names would show.
    std::vector<std::pair<QString, int>> values{{QStringLiteral("Dialog"), 1}};
    for (int k = 1; k <= 16; ++k)
        values.emplace_back(QStringLiteral("Prop%1").arg(k), 17 - k);
    {
        TSettingsStore store;
        store.writeIntegers(Section, values);
    }
    const QMap<QString, QString> listed = regQuery();
    // One Dialog and sixteen properties: the count catches an extra value, the loop below a
    // missing or wrong one.
    QCOMPARE(listed.size(), 17);
    for (const auto &[name, value] : values)
        QCOMPARE(listed.value(name), QStringLiteral("REG_SZ %1").arg(value));
    QCOMPARE(keyCounts(SectionKey)->subkeys, DWORD(0));
}

// 7 is the default the test passes to readInteger. No row stores a 7, so an expected 7 means that
// the data was not taken as a number.
void TestWindowsRegistry::readsStringData_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("expected");

    // Qt Test wants the exact type of the column, and the registry's type constants are not int.
    const int sz = REG_SZ;
    const int expandSz = REG_EXPAND_SZ;
    QTest::newRow("REG_SZ 1") << sz << wide(QStringLiteral("1")) << 1;
    QTest::newRow("REG_EXPAND_SZ 1") << expandSz << wide(QStringLiteral("1")) << 1;
    QTest::newRow("REG_SZ zero-length data") << sz << QByteArray() << 7;
    QTest::newRow("REG_EXPAND_SZ zero-length data") << expandSz << QByteArray() << 7;
    // Binary data counts as absent when it has no bytes; with bytes in it, otherTypesAreErrors
    // expects an error.
    QTest::newRow("REG_BINARY zero-length data") << int(REG_BINARY) << QByteArray() << 7;
    QTest::newRow("REG_SZ empty text") << sz << wide(QString()) << 7;
    QTest::newRow("REG_SZ without closing NUL") << sz << wide(QStringLiteral("16"), false) << 16;
    // Three characters, "1", NUL and "9", with the length given so that the NUL does not end the
    // text here. The answer must be 1, not 19 and not the default.
    QTest::newRow("REG_SZ cut at the first NUL")
        << sz << wide(QString::fromUtf16(u"1\0" "9", 3)) << 1;
    QTest::newRow("REG_SZ not a number") << sz << wide(QStringLiteral("abc")) << 7;
    // Read as text, never expanded: the variable holds a valid number.
    QTest::newRow("REG_EXPAND_SZ variable not expanded")
        << expandSz << wide(QStringLiteral("%ORVANTIS_TEST_NUMBER%")) << 7;
}

void TestWindowsRegistry::readsStringData()
{
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(int, expected);
    // Had the text been expanded, the variable would turn it into 1 and the row's expected 7 would
    // fail.
    qputenv("ORVANTIS_TEST_NUMBER", "1");
    QVERIFY(setRaw(HKEY_CURRENT_USER, SectionKey, QStringLiteral("Dialog"), DWORD(type), data));
    TSettingsStore store;
    QCOMPARE(store.readInteger(Section, QStringLiteral("Dialog"), 7), expected);
}

void TestWindowsRegistry::otherTypesAreErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("REG_DWORD Dialog") << QStringLiteral("Dialog") << int(REG_DWORD) << bytesOf<quint32>(1);
    QTest::newRow("REG_DWORD 0xFFFFFFFF") << QStringLiteral("Dialog") << int(REG_DWORD)
                                          << bytesOf<quint32>(0xFFFFFFFFu);
    QTest::newRow("REG_QWORD Prop3") << QStringLiteral("Prop3") << int(REG_QWORD) << bytesOf<quint64>(3);
    // A list of strings closes with a NUL of its own after that of the last string, so "16" takes
    // eight bytes here.
    QTest::newRow("REG_MULTI_SZ Prop16")
        << QStringLiteral("Prop16") << int(REG_MULTI_SZ) << wide(QStringLiteral("16")) + wide(QString());
    // Qt alone would read these two as text.
    QTest::newRow("REG_BINARY holding text") << QStringLiteral("Dialog") << int(REG_BINARY)
                                             << wide(QStringLiteral("1"));
    QTest::newRow("REG_NONE holding text") << QStringLiteral("Prop2") << int(REG_NONE)
                                           << wide(QStringLiteral("2"));
}

void TestWindowsRegistry::otherTypesAreErrors()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QVERIFY(setRaw(HKEY_CURRENT_USER, SectionKey, name, DWORD(type), data));
    TSettingsStore store;
    try {
        const int value = store.readInteger(Section, name, 7);
        // Falling back to the default 7 fails as well: a value of the wrong type has to be
        // reported, not ignored.
        QFAIL(qPrintable(QStringLiteral("read as %1").arg(value)));
    } catch (const ESettingsError &error) {
        QCOMPARE(error.message(), QStringLiteral("Invalid data type for '%1'").arg(name));
    }
    // Reading changes nothing in the registry.
    QCOMPARE(rawValue(name)->type, DWORD(type));
    QCOMPARE(rawValue(name)->data, data);
}

void TestWindowsRegistry::dialogKindFromTheRegistry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("shown");

    QTest::newRow("REG_SZ 1: simplified") << int(REG_SZ) << wide(QStringLiteral("1"))
                                          << QStringLiteral("TEInfo");
    QTest::newRow("REG_EXPAND_SZ 1: simplified") << int(REG_EXPAND_SZ) << wide(QStringLiteral("1"))
                                                 << QStringLiteral("TEInfo");
    QTest::newRow("REG_SZ 2: normal") << int(REG_SZ) << wide(QStringLiteral("2"))
                                      << QStringLiteral("TEInfo2");
    QTest::newRow("zero-length: normal") << int(REG_SZ) << QByteArray() << QStringLiteral("TEInfo2");
    QTest::newRow("REG_DWORD 1: error")
        << int(REG_DWORD) << bytesOf<quint32>(1) << QStringLiteral("Invalid data type for 'Dialog'");
}

void TestWindowsRegistry::dialogKindFromTheRegistry()
{
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, shown);
    QVERIFY(setRaw(HKEY_CURRENT_USER, SectionKey, QStringLiteral("Dialog"), DWORD(type), data));

    QStringList seen;
    TModalScript script;
    // The row decides whether an element dialog or an error box appears, so the step names the
    // base class of both.
    script.then("QWidget", [&](QWidget *window) {
        const QString text = messageText(window);
        // An error box is recorded by its text and a dialog by its class name, which lets one
        // expected column serve both.
        seen << (text.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : text);
        if (qobject_cast<QMessageBox *>(window))
            pressMessageButton(window, QMessageBox::Ok);
        else
            clickButton(window, "OKButton");
    });
    // As a handler of the main window calls it.
    runHandler([] { Main->DisplayElement(26); });
    // Comparing the whole list also fails if no window was seen.
    QCOMPARE(seen, QStringList{shown});
    QCOMPARE(script.unexpected(), 0);
}

void TestWindowsRegistry::firstDisplayLeavesAnEmptyKey()
{
    QString shown;
    TModalScript script;
    script.then("QDialog", [&](QWidget *dialog) {
        shown = QString::fromLatin1(dialog->metaObject()->className());
        clickButton(dialog, "OKButton");
    });
    // init has removed the key, so this display finds no settings. It must show the normal dialog
    // and create the program's key, but neither the section nor a value.
    runHandler([] { Main->DisplayElement(1); });
    QCOMPARE(shown, QStringLiteral("TEInfo2"));
    const std::optional<TKeyCounts> counts = keyCounts(ProgramKey);
    QVERIFY2(counts, "the key was not created");
    QCOMPARE(counts->subkeys, DWORD(0));
    QCOMPARE(counts->values, DWORD(0));
}

void TestWindowsRegistry::refusedNumberCreatesNoKey()
{
    QString text;
    TModalScript script;
    script.then("QMessageBox", [&](QWidget *box) {
        text = messageText(box);
        pressMessageButton(box, QMessageBox::Ok);
    });
    // Unlike the display of a valid element, which creates the program's key, a refused number
    // must leave the registry without it.
    runHandler([] { Main->DisplayElement(113); });
    QCOMPARE(text, QStringLiteral("Such an element does not exist!"));
    QVERIFY(!keyExists(HKEY_CURRENT_USER, ProgramKey));
}

void TestWindowsRegistry::sectionThatCannotBeCreated_data()
{
    // Which key carries which rules; the section key holds Dialog=1 where it exists.
    QTest::addColumn<bool>("sectionExists");
    // Empty rules leave that key as it is.
    QTest::addColumn<QString>("programKeyRules");
    QTest::addColumn<QString>("sectionKeyRules");
    // KEY_ALL_ACCESS without KEY_CREATE_SUB_KEY, and KEY_READ.
    QTest::newRow("the program key denies creating subkeys")
        << false << QStringLiteral("D:P(A;;0xf003b;;;WD)") << QString();
    QTest::newRow("the section key is read-only")
        << true << QString() << QStringLiteral("D:P(A;;KR;;;WD)");
}

// Saves twice against the locked key, first through the store and then through the options dialog,
// and expects the same message from both. A section that exists but cannot be written is reported
// like one that cannot be created.
void TestWindowsRegistry::sectionThatCannotBeCreated()
{
    QFETCH(bool, sectionExists);
    QFETCH(QString, programKeyRules);
    QFETCH(QString, sectionKeyRules);
    if (sectionExists)
        QVERIFY(setRaw(HKEY_CURRENT_USER, SectionKey, QStringLiteral("Dialog"), REG_SZ, wide(QStringLiteral("1"))));
    else
        QVERIFY(setRaw(HKEY_CURRENT_USER, ProgramKey, QStringLiteral("Other"), REG_SZ, wide(QStringLiteral("kept"))));
    // Set up before the rules are tightened, so a failed check still unlocks the keys and the next
    // init can delete them. Where the section does not exist its call just returns false.
    const auto reopen = qScopeGuard([] {
        setKeySecurity(SectionKey, OpenToAll);
        setKeySecurity(ProgramKey, OpenToAll);
    });
    if (!programKeyRules.isEmpty())
        QVERIFY(setKeySecurity(ProgramKey, reinterpret_cast<const wchar_t *>(programKeyRules.utf16())));
    if (!sectionKeyRules.isEmpty())
        QVERIFY(setKeySecurity(SectionKey, reinterpret_cast<const wchar_t *>(sectionKeyRules.utf16())));

    // The store says which key it could not create, and stores nothing.
    try {
        TSettingsStore store;
        store.writeIntegers(Section, {{QStringLiteral("Dialog"), 2}, {QStringLiteral("Prop1"), 16}});
        QFAIL("the save was reported as done");
    } catch (const ESettingsError &error) {
        QCOMPARE(error.message(), QStringLiteral("Failed to create key ElementInfo"));
    }
    // Works both ways: a missing section must not have appeared, an existing one must not have
    // been removed.
    QCOMPARE(keyExists(HKEY_CURRENT_USER, SectionKey), sectionExists);
    if (sectionExists) {
        QCOMPARE(rawValue(QStringLiteral("Dialog"))->data, wide(QStringLiteral("1")));
        QVERIFY(!rawValue(QStringLiteral("Prop1")));
    }

    // OK in the options dialog shows it as the error box.
    QString message;
    TModalScript script;
    // Clicked from the event loop: the error box it opens is the script's next step.
    script.then("TOptions", [](QWidget *options) {
            // The dialog is the timer's context, so the click is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(0, options, [options] { clickButton(options, "OKButton"); });
        })
        .then("QMessageBox", [&](QWidget *box) {
            message = messageText(box);
            pressMessageButton(box, QMessageBox::Ok);
        });
    runHandler([] { Main->Options2Click(); });
    QVERIFY(script.finished());
    QCOMPARE(message, QStringLiteral("Failed to create key ElementInfo"));
    QCOMPARE(keyExists(HKEY_CURRENT_USER, SectionKey), sectionExists);
}

void TestWindowsRegistry::failedWritePutsBackWhatWasThere()
{
    // The section may be read and its values set, but not opened for
    // writing as Qt opens it: the key is there, the values cannot be
    // written, and what was there comes back as it was, a missing value
    // missing, not empty.
    QVERIFY(setRaw(HKEY_CURRENT_USER, SectionKey, QStringLiteral("Dialog"), REG_SZ, wide(QStringLiteral("1"))));
    // As a REG_DWORD this is a value readInteger refuses, so putting it back takes the raw type
    // and bytes, not a number that was read.
    QVERIFY(setRaw(HKEY_CURRENT_USER, SectionKey, QStringLiteral("Prop2"), REG_DWORD, bytesOf<quint32>(5)));
    // The mask below adds up as 0x20019 for KEY_READ, 0x2 for KEY_SET_VALUE and 0x40000 for
    // WRITE_DAC, which makes 0x6001b.
    const auto reopen = qScopeGuard([] { setKeySecurity(SectionKey, OpenToAll); });
    // KEY_READ, KEY_SET_VALUE and WRITE_DAC; no KEY_CREATE_SUB_KEY.
    QVERIFY(setKeySecurity(SectionKey, L"D:P(A;;0x6001b;;;WD)"));
    try {
        TSettingsStore store;
        store.writeIntegers(Section, {{QStringLiteral("Dialog"), 2}, {QStringLiteral("Prop1"), 16},
                                      {QStringLiteral("Prop2"), 3}});
        QFAIL("the save was reported as done");
    } catch (const ESettingsError &error) {
        // Dialog comes first in the list, so it is the value the error names.
        QCOMPARE(error.message(), QStringLiteral("Failed to set data for 'Dialog'"));
    }
    QCOMPARE(rawValue(QStringLiteral("Dialog"))->type, DWORD(REG_SZ));
    QCOMPARE(rawValue(QStringLiteral("Dialog"))->data, wide(QStringLiteral("1")));
    QCOMPARE(rawValue(QStringLiteral("Prop2"))->type, DWORD(REG_DWORD));
    QCOMPARE(rawValue(QStringLiteral("Prop2"))->data, bytesOf<quint32>(5));
    QVERIFY(!rawValue(QStringLiteral("Prop1")));
    // Dialog and Prop2 as before; a Prop1 left behind, even an empty one, would make three.
    QCOMPARE(keyCounts(SectionKey)->values, DWORD(2));
}

void TestWindowsRegistry::fallbackKeysDoNotLeakIn_data()
{
    // Where QSettings would also look: the organisation's defaults, and the
    // same keys for all users.
    QTest::addColumn<bool>("allUsers");
    QTest::addColumn<QString>("section");
    QTest::newRow("organisation defaults") << false
        << QStringLiteral("Software\\Velmora\\OrganizationDefaults\\ElementInfo");
    QTest::newRow("all users") << true << QStringLiteral("Software\\Velmora\\OrvantisTable\\ElementInfo");
    QTest::newRow("organisation defaults for all users") << true
        << QStringLiteral("Software\\Velmora\\OrganizationDefaults\\ElementInfo");
}

void TestWindowsRegistry::fallbackKeysDoNotLeakIn()
{
    QFETCH(bool, allUsers);
    QFETCH(QString, section);
    const HKEY root = allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    // Points into the text of section, which must stay unchanged until the guard below has used
    // it.
    const auto *path = reinterpret_cast<const wchar_t *>(section.utf16());
    // Checked before the guard exists, so skipping here cannot delete a key that was already
    // there.
    if (keyExists(root, path))
        QSKIP("that key holds settings of its own here");
    const auto remove = qScopeGuard([&] {
        // Only what this test made: the section and the keys above it that are empty now.
        deleteKey(root, path);
        // Drops the last part of the path each time: from OrganizationDefaults\ElementInfo up to
        // OrganizationDefaults, then Software\Velmora. "Software" has no backslash left, which
        // ends the loop before it is tried. A parent that still has subkeys cannot be deleted and
        // stops the climb.
        for (QString key = section.section(QLatin1Char('\\'), 0, -2);
             key.count(QLatin1Char('\\')) >= 1; key = key.section(QLatin1Char('\\'), 0, -2)) {
            if (RegDeleteKeyW(root, reinterpret_cast<const wchar_t *>(key.utf16())) != ERROR_SUCCESS)
                break;
        }
    });
    if (!setRaw(root, path, QStringLiteral("Dialog"), REG_SZ, wide(QStringLiteral("1"))))
        QSKIP("no right to write that key");
    TSettingsStore store;
    // The planted value is 1 and the default is 2, so 2 shows that the other key was not
    // consulted.
    QCOMPARE(store.readInteger(Section, QStringLiteral("Dialog"), 2), 2);
}

void TestWindowsRegistry::memoryFiguresFromTheSystem()
{
    MEMORYSTATUSEX system{};
    // Windows checks this size and fails the call if it is not set beforehand.
    system.dwLength = sizeof system;
    QVERIFY(GlobalMemoryStatusEx(&system));
    const TMemoryStatus status = queryMemoryStatus();
    QVERIFY(status.totalPhysicalBytes > 0);
    // The total does not change while the program runs; the load may.
    QCOMPARE(status.totalPhysicalBytes, std::uint64_t(system.ullTotalPhys));
    QVERIFY(status.memoryLoadPercent >= 0 && status.memoryLoadPercent <= 100);
}

// Creates the QApplication before the test object runs, which the windows built in init need.
QTEST_MAIN(TestWindowsRegistry)
#include "tst_windowsregistry.moc"
