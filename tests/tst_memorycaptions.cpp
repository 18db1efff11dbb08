// SPDX-License-Identifier: MIT
#include "dialogs/core/MemoryCaptions.h"
#include "platform/MemoryStatus.h"
#include "CoreTestSupport.h"

#include <QLocale>
#include <QTest>

// The About box's two figures as text, in the user's locale.
class TestMemoryCaptions : public QObject
{
    Q_OBJECT

private slots:
    void physicalMemoryCaption_data();
    void physicalMemoryCaption();
    void blankSeparatorStandsBetweenGroups();
    void memoryLoadCaption_data();
    void memoryLoadCaption();
    void fixtureFiguresAsShown_data();
    void fixtureFiguresAsShown();
};

void TestMemoryCaptions::physicalMemoryCaption_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("caption");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    // 134217728 bytes divided by 1024 are 131072 KB; the locale then decides between a comma and a
    // full stop as the separator.
    QTest::newRow("128 MiB, en_US") << us << quint64(134217728) << "131,072 KB";
    QTest::newRow("128 MiB, de_DE") << de << quint64(134217728) << "131.072 KB";
    // QLocale::c() leaves out group separators by default, so the caption has to turn grouping on
    // for it.
    QTest::newRow("C locale still groups") << QLocale::c() << quint64(134217728) << "131,072 KB";
    QTest::newRow("16 GB desktop, two separators")
        << us << quint64(16700829696) << "16,309,404 KB";
    QTest::newRow("three digits, no separator") << us << quint64(999 * 1024) << "999 KB";
    // 1536 / 1024 is exactly 1.5 and gives 2, while 1535 in the next row is just under 1.5 and
    // gives 1: the figure is rounded, not cut off.
    QTest::newRow("half a kilobyte rounds up") << us << quint64(1536) << "2 KB";
    QTest::newRow("under half a kilobyte rounds down") << us << quint64(1535) << "1 KB";
    QTest::newRow("nothing known") << us << quint64(0) << "0 KB";
}

void TestMemoryCaptions::physicalMemoryCaption()
{
    QFETCH(QLocale, locale);
    QFETCH(quint64, bytes);
    QFETCH(QString, caption);
    // The leading :: is needed because this slot has the same name as the function under test and
    // would hide it inside the class.
    QCOMPARE(::physicalMemoryCaption(bytes, locale), caption);
}

void TestMemoryCaptions::blankSeparatorStandsBetweenGroups()
{
    const QLocale fr(QLocale::French, QLocale::France);
    const QString caption = ::physicalMemoryCaption(134217728, fr);
    // Three digits, one separator, three digits, a blank and KB make 10 characters. This relies on
    // the separator being a single UTF-16 unit, which also lets at(3) below pick it out whole.
    QCOMPARE(caption.size(), 10);
    QCOMPARE(caption.left(3), QStringLiteral("131"));
    QCOMPARE(caption.mid(4), QStringLiteral("072 KB"));
    // Narrow or ordinary no-break space, as the locale data has it.
    const QChar separator = caption.at(3);
    QVERIFY2(separator == QChar(0x202F) || separator == QChar(0x00A0),
             qPrintable(QString::number(separator.unicode(), 16)));
    QCOMPARE(QString(separator), fr.groupSeparator());
}

void TestMemoryCaptions::memoryLoadCaption_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("caption");
    QTest::newRow("37") << 37 << "37 %";
    QTest::newRow("none") << 0 << "0 %";
    QTest::newRow("full") << 100 << "100 %";
}

void TestMemoryCaptions::memoryLoadCaption()
{
    QFETCH(int, percent);
    QFETCH(QString, caption);
    QCOMPARE(::memoryLoadCaption(percent), caption);
}

void TestMemoryCaptions::fixtureFiguresAsShown_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("physMem");
    QTest::addColumn<QString>("freeRes");
    // MemTotal in kB is the caption's figure; the load as worked out in
    // tst_memorystatus: 36.998 %, 37.000 % and 50 %.
    QTest::newRow("a desktop") << "meminfo-typical.txt" << "16,309,404 KB" << "37 %";
    QTest::newRow("128 MiB") << "meminfo-128mib.txt" << "131,072 KB" << "37 %";
    QTest::newRow("a kernel without MemAvailable") << "meminfo-old-kernel.txt" << "2,048,000 KB" << "50 %";
}

void TestMemoryCaptions::fixtureFiguresAsShown()
{
#ifdef _WIN32
    // The rows are still built on Windows, but each is reported as skipped, not as passed.
    QSKIP("the fixtures are Linux /proc/meminfo files");
#else
    QFETCH(QString, file);
    QFETCH(QString, physMem);
    QFETCH(QString, freeRes);
    const auto status = parseMemInfo(QString::fromLatin1(testDataFile(file)));
    // The parser's result can be empty, so it is checked before the lines below dereference it.
    QVERIFY(status);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The status holds bytes, so the file's 16309404 kB become 16700829696 and the caption divides
    // them back to 16,309,404 KB. A wrong factor on either side would show here.
    QCOMPARE(::physicalMemoryCaption(status->totalPhysicalBytes, us), physMem);
    QCOMPARE(::memoryLoadCaption(status->memoryLoadPercent), freeRes);
#endif
}

// The captions need no windows, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestMemoryCaptions)
#include "tst_memorycaptions.moc"
