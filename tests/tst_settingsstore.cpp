// SPDX-License-Identifier: MIT
#include "settings/DisplaySettings.h"
#include "settings/SettingsStore.h"
#include "CoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

// The settings store: what each stored form reads as, that writes are text,
// and that a failed save loses nothing. A fresh folder per test.
class TestSettingsStore : public TSettingsTestCase
{
    Q_OBJECT

private slots:
    void readInteger_data();
    void readInteger();
    void propertyOrderKeepsTableRange_data();
    void propertyOrderKeepsTableRange();
    void writesDecimalText();
    void writeKeepsOtherValuesOfABrokenFile();
    void failedSaveKeepsWhatWasStored_data();
    void failedSaveKeepsWhatWasStored();
    void unreachableFolderFailsTheSave();
    void fallbacksAreOff();
    void readsWhatIsOnDisk();
};

void TestSettingsStore::readInteger_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("error");

    const QString none;
    const QString typeError = QStringLiteral("Invalid data type for 'Dialog'");
    QTest::newRow("no file") << QByteArray() << 7 << none;
    QTest::newRow("no section") << QByteArray("[Other]\nDialog=1\n") << 7 << none;
    QTest::newRow("no value") << elementInfoFile({"Prop1=3"}) << 7 << none;
    QTest::newRow("one") << elementInfoFile({"Dialog=1"}) << 1 << none;
    QTest::newRow("negative") << elementInfoFile({"Dialog=-1"}) << -1 << none;
    QTest::newRow("plus sign") << elementInfoFile({"Dialog=+3"}) << 3 << none;
    QTest::newRow("quoted text") << elementInfoFile({"Dialog=\"2\""}) << 2 << none;
    QTest::newRow("empty") << elementInfoFile({"Dialog="}) << 7 << none;
    QTest::newRow("blank") << elementInfoFile({"Dialog=\" \""}) << 7 << none;
    QTest::newRow("garbage") << elementInfoFile({"Dialog=abc"}) << 7 << none;
    QTest::newRow("digits then text") << elementInfoFile({"Dialog=1x"}) << 7 << none;
    QTest::newRow("decimal point") << elementInfoFile({"Dialog=1.0"}) << 7 << none;
    QTest::newRow("hexadecimal") << elementInfoFile({"Dialog=0x1"}) << 7 << none;
    QTest::newRow("huge") << elementInfoFile({"Dialog=99999999999"}) << 7 << none;
    QTest::newRow("int max") << elementInfoFile({"Dialog=2147483647"}) << 2147483647 << none;
    QTest::newRow("int min") << elementInfoFile({"Dialog=-2147483648"}) << int(-2147483647 - 1) << none;
    QTest::newRow("one past int max") << elementInfoFile({"Dialog=2147483648"}) << 7 << none;
    QTest::newRow("lines of garbage around it") << settingsFile("junk-around-dialog-1.conf") << 1 << none;
    // Text that Qt reads as a list, or as no value, is still text: not a whole number.
    QTest::newRow("list") << elementInfoFile({"Dialog=1, 2"}) << 7 << none;
    QTest::newRow("list without blanks") << elementInfoFile({"Dialog=1,2"}) << 7 << none;
    QTest::newRow("a trailing comma") << elementInfoFile({"Dialog=1,"}) << 7 << none;
    QTest::newRow("invalid") << elementInfoFile({"Dialog=@Invalid()"}) << 7 << none;
    QTest::newRow("list holding a number") << elementInfoFile({"Dialog=1, " + variantNumber(5)}) << 0 << typeError;
    // Qt's forms are never decoded: whatever type they hold, they are no text.
    QTest::newRow("colour") << elementInfoFile({"Dialog=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)"})
                            << 0 << typeError;
    QTest::newRow("variant int") << elementInfoFile({"Dialog=" + variantNumber(5)}) << 0 << typeError;
    QTest::newRow("byte array") << elementInfoFile({"Dialog=@ByteArray(1)"}) << 0 << typeError;
}

void TestSettingsStore::readInteger()
{
    QFETCH(QByteArray, file);
    QFETCH(int, expected);
    QFETCH(QString, error);

    m_settings->writeRaw(file);
    TSettingsStore store;
    try {
        const int value = store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 7);
        QVERIFY2(error.isEmpty(), "expected a type error");
        QCOMPARE(value, expected);
    } catch (const ESettingsError &e) {
        QCOMPARE(e.message(), error);
    }
    // Reading never rewrites the file.
    QCOMPARE(m_settings->readRaw(), file);
}

void TestSettingsStore::propertyOrderKeepsTableRange_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("expected");

    const QList<int> catalogue = catalogueList();
    QTest::newRow("nothing stored") << QByteArray() << catalogue;

    QTest::newRow("first and last exchanged")
        << elementInfoFile({"Prop1=16", "Prop16=1"}) << orderWith({{1, 16}, {16, 1}});
    QTest::newRow("a repeat is kept") << elementInfoFile({"Prop2=5"}) << orderWith({{2, 5}});

    // Outside 1 to 16 a row shows as its default would.
    QTest::newRow("zero, seventeen, negative, huge")
        << elementInfoFile({"Prop1=0", "Prop2=17", "Prop3=-4", "Prop4=99999999999"}) << catalogue;
}

void TestSettingsStore::propertyOrderKeepsTableRange()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, expected);

    m_settings->writeRaw(file);
    TSettingsStore store;
    const TPropertyOrder order = readPropertyOrder(store);
    QCOMPARE(QList<int>(order.begin(), order.end()), expected);
}

void TestSettingsStore::writesDecimalText()
{
    {
        TSettingsStore store;
        store.writeIntegers(QStringLiteral("ElementInfo"),
                            {{QStringLiteral("Dialog"), 2}, {QStringLiteral("Prop1"), 16}});
        // Read back in the same run: still text, so no type error.
        QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 0), 2);
    }
    const QByteArray raw = m_settings->readRaw();
    QVERIFY2(raw.contains(elementInfoFile({"Dialog=2", "Prop1=16"})), raw.constData());

    // In the store's own format: Qt's default, a file here even on Windows.
    QSettings direct(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Velmora"),
                     QStringLiteral("OrvantisTable"));
    QCOMPARE(direct.value(QStringLiteral("ElementInfo/Dialog")).typeId(), int(QMetaType::QString));
}

void TestSettingsStore::writeKeepsOtherValuesOfABrokenFile()
{
    m_settings->writeRaw(settingsFile("broken-line-before-other-section.conf"));
    {
        TSettingsStore store;
        writeInteger(store, QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 1);
    }
    TSettingsStore store;
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Prop3"), 0), 7);
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 0), 1);
    QVERIFY(m_settings->readRaw().contains("Keep=yes"));
}

void TestSettingsStore::failedSaveKeepsWhatWasStored_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("clean file") << elementInfoFile({"Dialog=2", "Prop1=3"});
    // A broken file leaves QSettings reporting a format error, which must not
    // hide the failed write.
    QTest::newRow("broken file") << settingsFile("dialog-2-then-broken-lines.conf");
}

void TestSettingsStore::failedSaveKeepsWhatWasStored()
{
    QFETCH(QByteArray, file);
    m_settings->writeRaw(file);
    const QString folder = QFileInfo(m_settings->filePath()).absolutePath();
    if (!makeUnwritable(folder) || !makeUnwritable(m_settings->filePath()))
        QSKIP("cannot make a file unwritable on this machine");
    const auto restore = qScopeGuard([&] {
        makeWritable(m_settings->filePath());
        makeWritable(folder);
    });

    {
        TSettingsStore store;
        try {
            store.writeIntegers(QStringLiteral("ElementInfo"), {{QStringLiteral("Dialog"), 1},
                                                               {QStringLiteral("Prop1"), 9},
                                                               {QStringLiteral("Prop2"), 8}});
            QFAIL("the save reported success");
        } catch (const ESettingsError &e) {
            QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'Dialog'"));
        }
    }
    QCOMPARE(m_settings->readRaw(), file);
    // Nor does the rest of this run see the values that never reached the disk.
    TSettingsStore store;
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 0), 2);
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Prop1"), 0), 3);
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Prop2"), 0), 0);
}

void TestSettingsStore::unreachableFolderFailsTheSave()
{
    // The settings folder cannot be made because a plain file stands in its
    // way: unwritable for every user, root included.
    QDir().mkpath(QFileInfo(m_settings->filePath()).absolutePath() + QStringLiteral("/.."));
    const QString blocker = QFileInfo(m_settings->filePath()).absolutePath();
    QDir(blocker).removeRecursively();
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto cleanup = qScopeGuard([&] { QFile::remove(blocker); });

    TSettingsStore store;
    QVERIFY_THROWS_EXCEPTION(ESettingsError,
                             writeInteger(store, QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 1));
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 5), 5);
}

void TestSettingsStore::fallbacksAreOff()
{
    // A value in the organisation-wide or system file must not leak in.
    QDir().mkpath(m_settings->folder() + QStringLiteral("/user"));
    QDir().mkpath(m_settings->folder() + QStringLiteral("/system/Velmora"));
    // .conf on Linux, .ini on Windows.
    const QString suffix = QLatin1Char('.') + QFileInfo(m_settings->filePath()).suffix();
    for (const QString &path : {m_settings->folder() + QStringLiteral("/user/Velmora") + suffix,
                                m_settings->folder() + QStringLiteral("/system/Velmora/OrvantisTable") + suffix}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(elementInfoFile({"Dialog=1"}));
    }
    TSettingsStore store;
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 2), 2);
}

void TestSettingsStore::readsWhatIsOnDisk()
{
    // Another object of this process sets a number: Qt keeps it as a number
    // in its cache, but the file holds its text, and the store reads the file.
    m_settings->writeRaw(elementInfoFile({"Dialog=2"}));
    {
        QSettings other(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Velmora"),
                        QStringLiteral("OrvantisTable"));
        other.setValue(QStringLiteral("ElementInfo/Prop7"), 9);
        other.sync();
        QCOMPARE(other.value(QStringLiteral("ElementInfo/Prop7")).typeId(), int(QMetaType::Int));
        TSettingsStore store;
        QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Prop7"), 0), 9);
        QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 0), 2);
    }

    // A file replaced by one of the same size and the same time, to the
    // second, as on a file system that keeps whole seconds: Qt's cache of
    // the first would answer for it; the store reads the second.
    const QDateTime second = QDateTime::fromSecsSinceEpoch(1700000000);
    const auto writeAt = [&](const QByteArray &bytes) {
        m_settings->writeRaw(bytes);
        setFileTime(m_settings->filePath(), second);
    };
    writeAt(elementInfoFile({"Dialog=1", "Prop1=16"}));
    {
        TSettingsStore store;
        QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 0), 1);
        QSettings direct(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Velmora"),
                         QStringLiteral("OrvantisTable"));
        QCOMPARE(direct.value(QStringLiteral("ElementInfo/Dialog")), QVariant(QStringLiteral("1")));
    }
    writeAt(elementInfoFile({"Dialog=2", "Prop1=15"}));
    TSettingsStore store;
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 0), 2);
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Prop1"), 0), 15);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
