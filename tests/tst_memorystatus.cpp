// SPDX-License-Identifier: MIT
#include "platform/MemoryStatus.h"
#include "CoreTestSupport.h"

#include <QTest>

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

// The casts to quint64 in the rows matter: QtTest ends the run when a value's type differs from
// that of its column.
void TestMemoryStatus::parsesFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<int>("load");

    // Worked by hand: total = MemTotal x 1024; load = (MemTotal - MemAvailable)
    // / MemTotal, to the nearest percent.
    // 16309404 kB; (16309404 - 10275325) / 16309404 = 36.998 %.
    QTest::newRow("a desktop") << "meminfo-typical.txt" << true << quint64(16700829696) << 37;
    // 131072 kB; (131072 - 82575) / 131072 = 37.000 %.
    QTest::newRow("128 MiB") << "meminfo-128mib.txt" << true << quint64(134217728) << 37;
    // 2048000 kB; no MemAvailable, so MemFree + Buffers + Cached = 512000 +
    // 102400 + 409600 = 1024000 kB stand for it: 50 %.
    QTest::newRow("a kernel without MemAvailable")
        << "meminfo-old-kernel.txt" << true << quint64(2097152000) << 50;
    // Without MemTotal there is no result at all. The zeros just fill the columns, since
    // parsesFixtures returns before it compares them.
    QTest::newRow("no MemTotal") << "meminfo-no-total.txt" << false << quint64(0) << 0;
}

void TestMemoryStatus::parsesFixtures()
{
    QFETCH(QString, file);
    QFETCH(bool, valid);
    QFETCH(quint64, total);
    QFETCH(int, load);

    const auto status = parseMemInfo(QString::fromLatin1(testDataFile(file)));
    // QCOMPARE leaves the function on a mismatch, so an empty status is not dereferenced further
    // down.
    QCOMPARE(status.has_value(), valid);
    if (!valid)
        return;
    // QCOMPARE wants both sides to have one type; the cast provides it whatever integer type the
    // field has.
    QCOMPARE(quint64(status->totalPhysicalBytes), total);
    QCOMPARE(status->memoryLoadPercent, load);
}

void TestMemoryStatus::parsesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<int>("load");

    // (1000 - 995) / 1000 = 0.5 %, which becomes 1.
    QTest::newRow("half a percent rounds up")
        << "MemTotal: 1000 kB\nMemAvailable: 995 kB\n" << true << quint64(1024000) << 1;
    // (100000 - 99501) / 100000 = 0.499 %, which becomes 0.
    QTest::newRow("just under half a percent rounds down")
        << "MemTotal: 100000 kB\nMemAvailable: 99501 kB\n" << true << quint64(102400000) << 0;
    QTest::newRow("all memory in use") << "MemTotal: 4096 kB\nMemAvailable: 0 kB\n" << true
                                       << quint64(4194304) << 100;
    // 4096 - 8192 is below zero and would wrap to a huge number in unsigned arithmetic; 0 is
    // expected.
    QTest::newRow("more available than total is no load")
        << "MemTotal: 4096 kB\nMemAvailable: 8192 kB\n" << true << quint64(4194304) << 0;
    // The total stands by itself: with no free figure of any kind the load is 0, not 100, and the
    // result still counts as valid.
    QTest::newRow("no figure for the free memory") << "MemTotal: 4096 kB\n" << true
                                                   << quint64(4194304) << 0;
    // (2048 - 1024) / 2048 = 50 %, with blanks before the name and after the unit.
    QTest::newRow("fields in any order, extra blanks")
        << "MemAvailable:    1024 kB\n  MemTotal:   2048   kB  \n" << true << quint64(2097152) << 50;
    // MemTotal is the divisor of the load, so zero counts as no result.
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
    // Memory use changes from moment to moment, so the status is taken between two readings to
    // compare it with.
    const TSystemMemory before = systemMemory();
    const TMemoryStatus status = queryMemoryStatus();
    const TSystemMemory after = systemMemory();
    // A total of zero from the support function means there is nothing to compare with.
    if (before.totalBytes == 0)
        QSKIP("the system gives no memory figures here");
    // The total stays put while the machine runs; the load moves.
    QCOMPARE(quint64(status.totalPhysicalBytes), quint64(before.totalBytes));
    // The message gives all three loads, so a failure shows how far the status lay from the two
    // readings.
    QVERIFY2(loadBetween(status.memoryLoadPercent, before, after),
             qPrintable(QStringLiteral("%1 % read, the system said %2 % and %3 %")
                            .arg(status.memoryLoadPercent)
                            .arg(before.loadPercent)
                            .arg(after.loadPercent)));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestMemoryStatus)
#include "tst_memorystatus.moc"
