// SPDX-License-Identifier: MIT
#include "settings/DisplaySettings.h"
#include "settings/SettingsStore.h"
#include "CoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

// The settings store over QSettings: what each stored form reads as, that
// writes are text, and that a failed save loses nothing.
// A fresh folder per test: Qt caches a settings file for the whole process.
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
    QTest::newRow("no value") << QByteArray("[ElementInfo]\nProp1=3\n") << 7 << none;
    QTest::newRow("one") << QByteArray("[ElementInfo]\nDialog=1\n") << 1 << none;
    QTest::newRow("negative") << QByteArray("[ElementInfo]\nDialog=-1\n") << -1 << none;
    QTest::newRow("plus sign") << QByteArray("[ElementInfo]\nDialog=+3\n") << 3 << none;
    QTest::newRow("quoted text") << QByteArray("[ElementInfo]\nDialog=\"2\"\n") << 2 << none;
    QTest::newRow("empty") << QByteArray("[ElementInfo]\nDialog=\n") << 7 << none;
    QTest::newRow("blank") << QByteArray("[ElementInfo]\nDialog=\" \"\n") << 7 << none;
    QTest::newRow("garbage") << QByteArray("[ElementInfo]\nDialog=abc\n") << 7 << none;
    QTest::newRow("digits then text") << QByteArray("[ElementInfo]\nDialog=1x\n") << 7 << none;
    QTest::newRow("decimal point") << QByteArray("[ElementInfo]\nDialog=1.0\n") << 7 << none;
    QTest::newRow("hexadecimal") << QByteArray("[ElementInfo]\nDialog=0x1\n") << 7 << none;
    QTest::newRow("huge") << QByteArray("[ElementInfo]\nDialog=99999999999\n") << 7 << none;
    QTest::newRow("int max") << QByteArray("[ElementInfo]\nDialog=2147483647\n") << 2147483647 << none;
    QTest::newRow("int min") << QByteArray("[ElementInfo]\nDialog=-2147483648\n") << int(-2147483647 - 1) << none;
    QTest::newRow("one past int max") << QByteArray("[ElementInfo]\nDialog=2147483648\n") << 7 << none;
    QTest::newRow("lines of garbage around it")
        << QByteArray("\x01\x02\xff\n[ElementInfo\n=x\n[ElementInfo]\nDialog=1\n\x7f\x80junk\n") << 1 << none;
    QTest::newRow("list") << QByteArray("[ElementInfo]\nDialog=1, 2\n") << 0 << typeError;
    QTest::newRow("variant int")
        << QByteArray("[ElementInfo]\nDialog=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n") << 0 << typeError;
    QTest::newRow("byte array") << QByteArray("[ElementInfo]\nDialog=@ByteArray(1)\n") << 0 << typeError;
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

    QList<int> swapped = catalogue;
    swapped[0] = 16;
    swapped[15] = 1;
    QTest::newRow("first and last exchanged")
        << QByteArray("[ElementInfo]\nProp1=16\nProp16=1\n") << swapped;

    QList<int> repeated = catalogue;
    repeated[1] = 5;
    QTest::newRow("a repeat is kept") << QByteArray("[ElementInfo]\nProp2=5\n") << repeated;

    // Outside 1 to 16 a row shows as its default would.
    QTest::newRow("zero, seventeen, negative, huge")
        << QByteArray("[ElementInfo]\nProp1=0\nProp2=17\nProp3=-4\nProp4=99999999999\n") << catalogue;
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
    QVERIFY2(raw.contains("[ElementInfo]\nDialog=2\nProp1=16\n"), raw.constData());

    // In the store's own format: Qt's default, a file here even on Windows.
    QSettings direct(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Velmora"),
                     QStringLiteral("OrvantisTable"));
    QCOMPARE(direct.value(QStringLiteral("ElementInfo/Dialog")).typeId(), int(QMetaType::QString));
}

void TestSettingsStore::writeKeepsOtherValuesOfABrokenFile()
{
    m_settings->writeRaw("[ElementInfo]\nProp3=7\n\x01\x02 broken line\n[Other]\nKeep=yes\n");
    {
        TSettingsStore store;
        store.writeInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 1);
    }
    TSettingsStore store;
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Prop3"), 0), 7);
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 0), 1);
    QVERIFY(m_settings->readRaw().contains("Keep=yes"));
}

void TestSettingsStore::failedSaveKeepsWhatWasStored_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("clean file") << QByteArray("[ElementInfo]\nDialog=2\nProp1=3\n");
    // A broken file leaves QSettings reporting a format error, which must not
    // hide the failed write.
    QTest::newRow("broken file") << QByteArray("[ElementInfo]\nDialog=2\nProp1=3\n\x01junk\n[x\n");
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
    QVERIFY_THROWS_EXCEPTION(ESettingsError, store.writeInteger(QStringLiteral("ElementInfo"),
                                                                QStringLiteral("Dialog"), 1));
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
        f.write("[ElementInfo]\nDialog=1\n");
    }
    TSettingsStore store;
    QCOMPARE(store.readInteger(QStringLiteral("ElementInfo"), QStringLiteral("Dialog"), 2), 2);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
