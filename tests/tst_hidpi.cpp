// SPDX-License-Identifier: MIT
// Runs under QT_SCALE_FACTOR (2 and 1.5): the chart must stay sharp, and a
// press must still arrive in picture coordinates.
#include "app/core/TablePicture.h"
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "dialogs/forms/UInfo2.h"
#include "FormTestSupport.h"

#include <QLabel>
#include <QTest>

#include <cmath>
#include <memory>

// Checks the main window and the normal element dialog at an enlarged device pixel ratio.
// initTestCase opens one window and keeps its ratio in m_ratio, and the tests after it share both,
// so nothing here works before it has run. The chart tests grab the picture as device pixels and
// compare them with the colours or the picture the control holds. The press test sends mouse
// events through the native window and reads back what the program took them for.
class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chartIsSharp();
    void cellFillAndGapAtDoubleScale();
    void pressArrivesInPictureCoordinates();
    void dialogsKeepTheirProportions();

private:
    [[nodiscard]] QImage grabPicture() const;

    // Declared before m_main, so it is destroyed after it: the temporary settings outlive the
    // window.
    std::unique_ptr<TTemporarySettings> m_settings;
    std::unique_ptr<TMain> m_main;
    qreal m_ratio = 1;
};

void TestHighDpi::initTestCase()
{
    m_settings = std::make_unique<TTemporarySettings>();
    m_main = std::make_unique<TMain>();
    Main = m_main.get();
    m_main->resize(800, 600);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_ratio = m_main->devicePixelRatioF();
    // 1.4 lets a ratio of 1.5 through and stops a run at 1, where the comparisons would pass
    // without any scaling having taken place.
    QVERIFY2(m_ratio > 1.4, "run this test with QT_SCALE_FACTOR set");
}

QImage TestHighDpi::grabPicture() const
{
    // RGB32 gives one 32-bit QRgb per pixel, which chartIsSharp needs when it casts whole scan
    // lines.
    return m_main->image1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestHighDpi::chartIsSharp()
{
    // Nearest-pixel scaling adds no colour: a blend would show as a sixth one.
    const QImage shown = grabPicture();
    // At 1.5 this is 888 by 600 device pixels, at 2 it is 1184 by 800.
    QCOMPARE(shown.size(), QSize(qRound(592 * m_ratio), qRound(400 * m_ratio)));
    const QList<QRgb> allowed = {ChartColor::Black, ChartColor::White, ChartColor::Metal,
                                 ChartColor::NonMetal, ChartColor::SemiMetal};
    for (int y = 0; y < shown.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // The top byte is forced to opaque so that only the colour decides the comparison.
            if (!allowed.contains(line[x] | 0xff000000))
                QFAIL(qPrintable(QStringLiteral("blended colour at %1,%2").arg(x).arg(y)));
        }
    }
    // And each device pixel shows a picture pixel under it: exactly at a whole
    // ratio, one of the two it straddles otherwise.
    const QImage &drawn = m_main->image1()->picture();
    const bool whole = qFuzzyCompare(m_ratio, std::round(m_ratio));
    for (int y = 0; y < shown.height(); y += 7) {
        for (int x = 0; x < shown.width(); x += 5) {
            // Maps the centre of the device pixel back to the picture: at 1.5, x = 5 gives 5.5 /
            // 1.5 = 3.67, so column 3. The limit keeps the result inside the 592 columns.
            const int sx = std::min(591, int(std::floor((x + 0.5) / m_ratio)));
            const int sy = std::min(399, int(std::floor((y + 0.5) / m_ratio)));
            const QRgb pixel = shown.pixel(x, y) | 0xff000000;
            bool found = pixel == (drawn.pixel(sx, sy) | 0xff000000);
            // The neighbours are tried only at a fractional ratio. At 2 the first comparison has
            // to match by itself.
            for (int dy = -1; !found && !whole && dy <= 1; ++dy) {
                for (int dx = -1; !found && dx <= 1; ++dx) {
                    const QPoint p(std::clamp(sx + dx, 0, 591), std::clamp(sy + dy, 0, 399));
                    found = pixel == (drawn.pixel(p) | 0xff000000);
                }
            }
            QVERIFY2(found, qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestHighDpi::cellFillAndGapAtDoubleScale()
{
    if (!qFuzzyCompare(m_ratio, 2.0))
        QSKIP("exact pixel places are checked at scale 2");
    const QImage shown = grabPicture();
    // Iron's box starts at 240,120: its gap column and row are black, two device
    // pixels wide, and its fill is metal grey up to the box's last pixel.
    const QRect box = cellBox(26);
    QCOMPARE(box.topLeft(), QPoint(240, 120));
    for (int d = 0; d < 2; ++d) {
        // The box's corner 240,120 lies at device pixel 480,240, so d covers columns 480 and 481,
        // read at row 280, well below the gap row.
        QCOMPARE(shown.pixel(2 * box.left() + d, 2 * box.top() + 40), ChartColor::Black);
        QCOMPARE(shown.pixel(2 * box.left() + 40, 2 * box.top() + d), ChartColor::Black);
    }
    QCOMPARE(shown.pixel(2 * box.left() + 2, 2 * box.top() + 60), ChartColor::Metal);
    // QRect::right() is the last column inside the box, so twice that plus 1 is its last device
    // pixel, and plus 2 is the first of the next box.
    QCOMPARE(shown.pixel(2 * box.right() + 1, 2 * box.bottom() + 1), ChartColor::Metal);
    // Carbon's fill is blue; the next box's gap column follows at once.
    const QRect carbon = cellBox(6);
    QCOMPARE(shown.pixel(2 * carbon.right() + 1, 2 * carbon.top() + 70), ChartColor::NonMetal);
    QCOMPARE(shown.pixel(2 * carbon.right() + 2, 2 * carbon.top() + 70), ChartColor::Black);
}

void TestHighDpi::pressArrivesInPictureCoordinates()
{
    QWindow *window = m_main->windowHandle();
    const QPoint origin = m_main->image1()->mapTo(m_main.get(), QPoint(0, 0));
    // The point is in logical units; at scale 2 an unconverted device position would read "200
    // 114".
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, origin + QPoint(100, 57));
    QCOMPARE(m_main->statusPanel()->text(), QStringLiteral("100 57"));

    QString shown;
    TModalScript script;
    // Queued before the release, because the release opens the dialog and the script has to be
    // there to answer it.
    script.then("TEInfo2", [&](QWidget *dialog) {
        shown = qobject_cast<TEInfo2 *>(dialog)->Props[propertyIndex(Property::AtomicNumber)];
        clickButton(dialog, "OKButton");
    });
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, origin + QPoint(591, 390));
    QCOMPARE(shown, QStringLiteral("103"));
}

void TestHighDpi::dialogsKeepTheirProportions()
{
    TEInfo2 dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(565, 371));
    // qRound takes halves up here: at 1.5, 847.5 by 556.5 becomes 848 by 557.
    QCOMPARE(dialog.grab().size(), QSize(qRound(565 * m_ratio), qRound(371 * m_ratio)));
    QCOMPARE(control<QTableWidget>(&dialog, "StringGrid1")->geometry(), QRect(8, 16, 313, 249));
}

QTEST_MAIN(TestHighDpi)
#include "tst_hidpi.moc"
