// SPDX-License-Identifier: MIT
#include "app/core/HitTest.h"

#include <QTest>

#include <climits>

// -1 in the table means "no element": the release does nothing.
class TestHitTest : public QObject
{
    Q_OBJECT

private slots:
    void bands_data();
    void bands();
    void extremeCoordinates_data();
    void extremeCoordinates();
    void gapRowsSelectNothing();
};

void TestHitTest::bands_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("expected");

    // Period 1: hydrogen's band includes the gap column 48 and the row 40.
    QTest::newRow("H centre") << 20 << 20 << 1;
    // Hydrogen's band runs from 16 to 48 and does not follow the quotient of the later periods, by
    // which (48 - 16) / 32 = 1 would already count as the next column.
    QTest::newRow("H gap column 48") << 48 << 20 << 1;
    QTest::newRow("H black row below") << 30 << 40 << 1;
    QTest::newRow("right of H") << 49 << 20 << -1;
    QTest::newRow("left of He") << 559 << 20 << -1;
    QTest::newRow("He top-left") << 560 << 0 << 2;
    QTest::newRow("He bottom-right") << 591 << 40 << 2;
    QTest::newRow("He beyond picture") << 592 << 20 << -1;
    QTest::newRow("left margin period 1") << 15 << 20 << -1;

    // Period 2.
    QTest::newRow("Li at 48") << 48 << 60 << 3;
    // The edge between the first two columns lies between 48 and 49, as in period 1, and
    // beryllium's band ends at 80.
    QTest::newRow("Be at 49") << 49 << 60 << 4;
    QTest::newRow("Be at 80") << 80 << 60 << 4;
    QTest::newRow("gap after Be") << 81 << 60 << -1;
    QTest::newRow("before B") << 399 << 60 << -1;
    QTest::newRow("B left edge") << 400 << 60 << 5;
    // From 400 on the number is 5 + (x - 400) / 32: 431 gives 31 / 32 = 0 and stays at 5, 432
    // gives 1 and so 6.
    QTest::newRow("B right edge") << 431 << 60 << 5;
    QTest::newRow("C left edge") << 432 << 60 << 6;
    QTest::newRow("Ne") << 591 << 60 << 10;
    QTest::newRow("beyond Ne at 592") << 592 << 60 << 11;
    QTest::newRow("beyond period 2 at 593") << 593 << 60 << -1;

    // Period 3.
    QTest::newRow("Na") << 20 << 100 << 11;
    QTest::newRow("Mg") << 60 << 100 << 12;
    QTest::newRow("Al") << 410 << 100 << 13;
    QTest::newRow("Ar") << 591 << 120 << 18;

    // Periods 4 and 5 have no X bound; the margin belongs to column 0.
    QTest::newRow("K margin 0") << 0 << 130 << 19;
    QTest::newRow("K margin 15") << 15 << 130 << 19;
    // 19 + (591 - 16) / 32 = 19 + 17 = 36.
    QTest::newRow("Kr") << 591 << 130 << 36;
    QTest::newRow("Rb margin") << 5 << 170 << 37;
    QTest::newRow("Xe bottom row") << 591 << 199 << 54;
    // Left of the picture the quotient turns negative: (-20 - 16) / 32 = -1, so 19 becomes 18.
    QTest::newRow("period 4 outside left") << -20 << 130 << 18;
    QTest::newRow("period 4 outside right") << 700 << 130 << 40;
    // (2500 - 16) / 32 = 77, and 37 + 77 = 114. The result is the bare sum, not limited to the
    // elements of the period.
    QTest::newRow("period 5 far right") << 2500 << 170 << 114;
    QTest::newRow("period 4 just left of 0") << -1 << 130 << 19;
    QTest::newRow("period 4 at -16") << -16 << 130 << 18;

    // Period 6: the gap column 112 yields the first lanthanide.
    QTest::newRow("La") << 111 << 220 << 57;
    // 55 + (112 - 16) / 32 = 55 + 3 = 58, while 111 still gives 55 + 2 = 57. From 113 on the count
    // starts again at 72.
    QTest::newRow("gap column 112 period 6") << 112 << 220 << 58;
    QTest::newRow("Hf") << 113 << 220 << 72;
    QTest::newRow("Rn") << 591 << 220 << 86;
    QTest::newRow("Cs") << 16 << 220 << 55;
    QTest::newRow("period 6 left margin") << 15 << 220 << -1;

    // Period 7.
    QTest::newRow("gap column 112 period 7") << 112 << 260 << 90;
    QTest::newRow("Unq") << 113 << 260 << 104;
    QTest::newRow("Uub") << 399 << 260 << 112;
    QTest::newRow("after Uub") << 400 << 260 << -1;
    QTest::newRow("Fr") << 20 << 241 << 87;
    QTest::newRow("Ac") << 111 << 280 << 89;

    // Lanthanides and actinides: bands shifted one row up, one column right.
    QTest::newRow("before lanthanides") << 144 << 300 << -1;
    QTest::newRow("Ce left") << 145 << 300 << 58;
    // Counted from 145, where this band begins: (176 - 145) / 32 = 0 keeps 58, and 177 gives 1, so
    // 59.
    QTest::newRow("Ce gap column") << 176 << 300 << 58;
    QTest::newRow("Pr") << 177 << 300 << 59;
    QTest::newRow("Lu") << 591 << 300 << 71;
    QTest::newRow("lanthanide band top 295") << 200 << 295 << 59;
    // The band covers rows 295 to 334, so 335 already selects nothing; the lower band ends the
    // same way after row 390.
    QTest::newRow("lanthanide last fill row") << 200 << 335 << -1;
    QTest::newRow("Th") << 145 << 351 << 90;
    QTest::newRow("Lr") << 591 << 390 << 103;
    QTest::newRow("actinide last fill row") << 200 << 391 << -1;
    QTest::newRow("lanthanide band at 592") << 592 << 300 << 71;
    QTest::newRow("lanthanide band beyond 592") << 593 << 300 << -1;

    // Above the picture.
    QTest::newRow("above the picture") << 100 << -5 << -1;

    // The computed bands of periods 2, 3 and 6 and of the two rows below end
    // one column beyond the picture, at X = 592, on their first and last rows
    // alike: 5 + q(192) = 11, 13 + q(192) = 19, 72 + q(480) = 87,
    // 58 + q(447) = 71 and 90 + q(447) = 103.
    struct BandEnd { const char *band; int top, bottom, atEnd; };
    for (const BandEnd &end : {BandEnd{"period 2", 41, 80, 11}, BandEnd{"period 3", 81, 120, 19},
                               BandEnd{"period 6", 201, 240, 87}, BandEnd{"lanthanides", 295, 334, 71},
                               BandEnd{"actinides", 351, 390, 103}}) {
        // Two rows and two columns for each of the five bands, twenty table rows in all. addRow()
        // formats their names, which keeps them distinct in the test output.
        for (const int y : {end.top, end.bottom}) {
            QTest::addRow("%s ends at 592, row %d", end.band, y) << 592 << y << end.atEnd;
            QTest::addRow("%s beyond 592, row %d", end.band, y) << 593 << y << -1;
        }
    }
}

void TestHitTest::bands()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, expected);
    const std::optional<int> hit = hitTest(x, y);
    QCOMPARE(hit.value_or(-1), expected);
}

void TestHitTest::extremeCoordinates_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("expected");

    // The quotient must be exact for every int, with no overflow on the way.
    QTest::newRow("period 4 INT_MIN") << INT_MIN << 130 << 19 + int((qint64(INT_MIN) - 16) / 32);
    QTest::newRow("period 4 INT_MAX") << INT_MAX << 130 << 19 + int((qint64(INT_MAX) - 16) / 32);
    QTest::newRow("period 5 INT_MIN") << INT_MIN << 170 << 37 + int((qint64(INT_MIN) - 16) / 32);
    QTest::newRow("period 5 INT_MAX") << INT_MAX << 199 << 37 + int((qint64(INT_MAX) - 16) / 32);
    QTest::newRow("INT_MIN both") << INT_MIN << INT_MIN << -1;
    QTest::newRow("INT_MAX both") << INT_MAX << INT_MAX << -1;
    QTest::newRow("period 2 INT_MAX") << INT_MAX << 60 << -1;
    // The number in the name is the dividend, x - 16. Here -31 / 32 is 0 and leaves 19, where
    // rounding down would give -1 and so 18; the rows below step over -32 and -64 in the same way.
    QTest::newRow("truncation toward zero -31") << -15 << 130 << 19;
    QTest::newRow("truncation toward zero -32") << -16 << 130 << 18;
    QTest::newRow("truncation toward zero -63") << -47 << 130 << 18;
    QTest::newRow("truncation toward zero -64") << -48 << 130 << 17;
}

void TestHitTest::extremeCoordinates()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, expected);
    QCOMPARE(hitTest(x, y).value_or(-1), expected);
}

void TestHitTest::gapRowsSelectNothing()
{
    // Between the main grid and the lanthanides, between the two rows, and below.
    for (const auto &[from, to] : {std::pair{281, 294}, std::pair{335, 350}, std::pair{391, 399}}) {
        // Both ends are included, and the columns run past either side of the 592 wide picture.
        // That makes 39 rows of 681 columns, 26559 points, too many for a data table.
        for (int y = from; y <= to; ++y) {
            for (int x = -40; x <= 640; ++x) {
                // Tests whether the optional holds a value at all, so any number returned here
                // fails, and the message names the first such point.
                if (hitTest(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) selected an element").arg(x).arg(y)));
            }
        }
    }
}

// The guiless main creates only a core application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestHitTest)
#include "tst_hittest.moc"
