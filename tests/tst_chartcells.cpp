// SPDX-License-Identifier: MIT
#include "app/core/ChartCells.h"
#include "app/core/TablePicture.h"
#include "data/ElementData.h"

#include <QTest>

// The chart's cells in words: the class their colour stands for and their
// place, as a screen reader says them.
class TestChartCells : public QObject
{
    Q_OBJECT

private slots:
    void cellDescription_data();
    void cellDescription();
    void classAgreesWithThePicture();
};

void TestChartCells::cellDescription_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("description");
    QTest::newRow("H, first column") << 1 << "non-metal, period 1, group 1";
    QTest::newRow("He, across the gap of period 1") << 2 << "non-metal, period 1, group 18";
    QTest::newRow("B, semi-metal") << 5 << "semi-metal, period 2, group 13";
    QTest::newRow("Mg, left block of period 3") << 12 << "metal, period 3, group 2";
    QTest::newRow("Fe") << 26 << "metal, period 4, group 8";
    QTest::newRow("La, before the lanthanides") << 57 << "metal, period 6, group 3";
    QTest::newRow("Ce, first lanthanide") << 58 << "metal, period 6, lanthanides";
    QTest::newRow("Lu, last lanthanide") << 71 << "metal, period 6, lanthanides";
    QTest::newRow("Hf, after the gap") << 72 << "metal, period 6, group 4";
    QTest::newRow("Rn, non-metal of period 6") << 86 << "non-metal, period 6, group 18";
    QTest::newRow("Th, first actinide") << 90 << "metal, period 7, actinides";
    QTest::newRow("Lr, last actinide") << 103 << "metal, period 7, actinides";
    QTest::newRow("112, last cell") << 112 << "metal, period 7, group 12";
    QTest::newRow("0 has no cell") << 0 << "";
    QTest::newRow("113 has no cell") << 113 << "";
}

void TestChartCells::cellDescription()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, description);
    QCOMPARE(::cellDescription(atomicNumber), description);
}

// The words say what the colours show, cell by cell.
void TestChartCells::classAgreesWithThePicture()
{
    const QImage picture = drawTablePicture();
    for (int a = 1; a <= ElementCount; ++a) {
        const QRgb fill = picture.pixel(cellBox(a).bottomRight());
        const QString word = fill == ChartColor::NonMetal  ? QStringLiteral("non-metal,")
                           : fill == ChartColor::SemiMetal ? QStringLiteral("semi-metal,")
                                                           : QStringLiteral("metal,");
        QVERIFY2(::cellDescription(a).startsWith(word), qPrintable(QString::number(a)));
        QCOMPARE(fill == ChartColor::Metal, elementClass(a) == TElementClass::Metal);
    }
}

QTEST_GUILESS_MAIN(TestChartCells)
#include "tst_chartcells.moc"
