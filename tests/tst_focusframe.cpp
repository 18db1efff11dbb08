// SPDX-License-Identifier: MIT
#include "app/core/FocusFrame.h"
#include "app/core/TablePicture.h"

#include <QTest>

#include <algorithm>

// The tones of the chart's focus frame: one of its two rings contrasts by at
// least 3:1 with each colour it can stand on, and the ring on the fill with
// the fill itself.
class TestFocusFrame : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void tones_data();
    void tones();
};

void TestFocusFrame::contrastRatio_data()
{
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << ChartColor::Black << ChartColor::White << 21.0;
    QTest::newRow("same colour") << ChartColor::Metal << ChartColor::Metal << 1.0;
    QTest::newRow("order does not count") << ChartColor::White << ChartColor::Black << 21.0;
    // The old dashed white frame on the 88 metal cells.
    QTest::newRow("white on metal") << ChartColor::White << ChartColor::Metal << 2.244;
    QTest::newRow("black on metal") << ChartColor::Black << ChartColor::Metal << 9.358;
    QTest::newRow("black on semi-metal") << ChartColor::Black << ChartColor::SemiMetal << 2.688;
    QTest::newRow("white on semi-metal") << ChartColor::White << ChartColor::SemiMetal << 7.814;
    QTest::newRow("white on non-metal") << ChartColor::White << ChartColor::NonMetal << 5.237;
    QTest::newRow("black on non-metal") << ChartColor::Black << ChartColor::NonMetal << 4.010;
}

void TestFocusFrame::contrastRatio()
{
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(::contrastRatio(a, b))));
}

void TestFocusFrame::tones_data()
{
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<QRgb>("inner");
    QTest::newRow("metal: black inside") << ChartColor::Metal << ChartColor::Black;
    QTest::newRow("non-metal: white inside") << ChartColor::NonMetal << ChartColor::White;
    QTest::newRow("semi-metal: white inside") << ChartColor::SemiMetal << ChartColor::White;
}

void TestFocusFrame::tones()
{
    QFETCH(QRgb, fill);
    QFETCH(QRgb, inner);
    const TFocusFrameTones tones = focusFrameTones(fill);
    QCOMPARE(tones.inner, inner);
    QCOMPARE(tones.outer, inner == ChartColor::Black ? ChartColor::White : ChartColor::Black);
    QVERIFY(::contrastRatio(tones.inner, fill) >= 3);
    // One ring stands out from the black gaps, and the two from each other.
    QVERIFY(std::max(::contrastRatio(tones.inner, ChartColor::Black),
                     ::contrastRatio(tones.outer, ChartColor::Black)) >= 3);
    QVERIFY(::contrastRatio(tones.inner, tones.outer) >= 3);
}

QTEST_GUILESS_MAIN(TestFocusFrame)
#include "tst_focusframe.moc"
