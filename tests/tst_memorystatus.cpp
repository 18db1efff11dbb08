// SPDX-License-Identifier: MIT
#include "platform/MemoryStatus.h"

#include <QFile>
#include <QTest>

namespace {
QString fixture(const char *name)
{
    QFile file(qEnvironmentVariable("TESTDATA_DIR") + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return QString::fromLatin1(file.readAll());
}
} // namespace

// The Linux memory figures: read from the text of /proc/meminfo.
class TestMemoryStatus : public QObject
{
    Q_OBJECT

private slots:
    void parsesFixtures_data();
    void parsesFixtures();
    void parsesText_data();
    void parsesText();
    void queriesThisMachine();
};

void TestMemoryStatus::parsesFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<int>("load");

    QTest::newRow("a desktop") << "meminfo-typical.txt" << true << quint64(16700829696) << 37;
    QTest::newRow("128 MiB") << "meminfo-128mib.txt" << true << quint64(134217728) << 37;
    QTest::newRow("a kernel without MemAvailable")
        << "meminfo-old-kernel.txt" << true << quint64(2097152000) << 50;
    QTest::newRow("no MemTotal") << "meminfo-no-total.txt" << false << quint64(0) << 0;
}

void TestMemoryStatus::parsesFixtures()
{
    QFETCH(QString, file);
    QFETCH(bool, valid);
    QFETCH(quint64, total);
    QFETCH(int, load);

    const auto status = parseMemInfo(fixture(qPrintable(file)));
    QCOMPARE(status.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(quint64(status->totalPhysicalBytes), total);
    QCOMPARE(status->memoryLoadPercent, load);
}

void TestMemoryStatus::parsesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<int>("load");

    QTest::newRow("half a percent rounds up")
        << "MemTotal: 1000 kB\nMemAvailable: 995 kB\n" << true << quint64(1024000) << 1;
    QTest::newRow("just under half a percent rounds down")
        << "MemTotal: 100000 kB\nMemAvailable: 99501 kB\n" << true << quint64(102400000) << 0;
    QTest::newRow("all memory in use") << "MemTotal: 4096 kB\nMemAvailable: 0 kB\n" << true
                                       << quint64(4194304) << 100;
    QTest::newRow("more available than total is no load")
        << "MemTotal: 4096 kB\nMemAvailable: 8192 kB\n" << true << quint64(4194304) << 0;
    QTest::newRow("no figure for the free memory") << "MemTotal: 4096 kB\n" << true
                                                   << quint64(4194304) << 0;
    QTest::newRow("fields in any order, extra blanks")
        << "MemAvailable:    1024 kB\n  MemTotal:   2048   kB  \n" << true << quint64(2097152) << 50;
    QTest::newRow("zero MemTotal") << "MemTotal: 0 kB\nMemAvailable: 0 kB\n" << false << quint64(0) << 0;
    QTest::newRow("MemTotal that is no number") << "MemTotal: lots kB\n" << false << quint64(0) << 0;
    QTest::newRow("empty text") << "" << false << quint64(0) << 0;
}

void TestMemoryStatus::parsesText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint64, total);
    QFETCH(int, load);

    const auto status = parseMemInfo(text);
    QCOMPARE(status.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(quint64(status->totalPhysicalBytes), total);
    QCOMPARE(status->memoryLoadPercent, load);
}

void TestMemoryStatus::queriesThisMachine()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("no /proc/meminfo here");
    const auto expected = parseMemInfo(QString::fromLatin1(file.readAll()));
    QVERIFY(expected);
    const TMemoryStatus status = queryMemoryStatus();
    // The total does not change between the two reads; the load may.
    QCOMPARE(status.totalPhysicalBytes, expected->totalPhysicalBytes);
    QVERIFY(status.totalPhysicalBytes > 0);
    QVERIFY(status.memoryLoadPercent >= 0 && status.memoryLoadPercent <= 100);
}

QTEST_GUILESS_MAIN(TestMemoryStatus)
#include "tst_memorystatus.moc"
