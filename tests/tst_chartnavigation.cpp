// SPDX-License-Identifier: MIT
#include "app/core/ChartNavigation.h"
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "data/ShownData.h"
#include "dialogs/forms/UInfo2.h"
#include "formsupport/Announcement.h"
#include "FormTestSupport.h"

#include <QAccessible>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(TChartDirection)
Q_DECLARE_METATYPE(TChartJump)

// The chart without a mouse: arrow keys between cells, Enter to open one, and
// the names that tooltips and assistive technology read.
class TestChartNavigation : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void jumps_data();
    void jumps();
    void jumpKeys_data();
    void jumpKeys();
    void everyCellReachesItsNeighbours();
    void labels_data();
    void labels();
    void keyboardOpensFramedElement_data();
    void keyboardOpensFramedElement();
    void pictureUntouchedUntilFirstArrow();
};

void TestChartNavigation::moves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<TChartDirection>("direction");
    QTest::addColumn<int>("to");
    using D = TChartDirection;

    QTest::newRow("H right crosses the gap to He") << 1 << D::Right << 2;
    QTest::newRow("He left back to H") << 2 << D::Left << 1;
    QTest::newRow("H left stays") << 1 << D::Left << 1;
    QTest::newRow("He right stays") << 2 << D::Right << 2;
    QTest::newRow("H up stays") << 1 << D::Up << 1;
    QTest::newRow("H down to Li") << 1 << D::Down << 3;
    QTest::newRow("Be right crosses to B") << 4 << D::Right << 5;
    QTest::newRow("B left crosses to Be") << 5 << D::Left << 4;
    QTest::newRow("B up, nothing above, nearest is He") << 5 << D::Up << 2;
    QTest::newRow("Be up, nearest is H") << 4 << D::Up << 1;
    QTest::newRow("Mg down to Ca") << 12 << D::Down << 20;
    QTest::newRow("Sc up crosses to Mg's row, nearest is Mg") << 21 << D::Up << 12;
    QTest::newRow("Ba right to La") << 56 << D::Right << 57;
    QTest::newRow("La right to Hf") << 57 << D::Right << 72;
    QTest::newRow("Rn down straight across to Lu") << 86 << D::Down << 71;
    QTest::newRow("Hf down to Unq") << 72 << D::Down << 104;
    QTest::newRow("Unq down straight to Ce") << 104 << D::Down << 58;
    QTest::newRow("Fr down, nothing straight below, Ce") << 87 << D::Down << 58;
    QTest::newRow("Ce up to Unp") << 58 << D::Up << 105;
    QTest::newRow("Ce down to Th") << 58 << D::Down << 90;
    QTest::newRow("Th up to Ce") << 90 << D::Up << 58;
    QTest::newRow("Lr down stays") << 103 << D::Down << 103;
    QTest::newRow("Lu right stays") << 71 << D::Right << 71;
    QTest::newRow("Lu up straight to Rn") << 71 << D::Up << 86;
}

void TestChartNavigation::moves()
{
    QFETCH(int, from);
    QFETCH(TChartDirection, direction);
    QFETCH(int, to);
    QCOMPARE(neighbourCell(from, direction), to);
}

void TestChartNavigation::jumps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<TChartJump>("jump");
    QTest::addColumn<int>("to");
    using J = TChartJump;

    QTest::newRow("Fe, Home: K") << 26 << J::RowStart << 19;
    QTest::newRow("Fe, End: Kr") << 26 << J::RowEnd << 36;
    QTest::newRow("H, End: across the gap to He") << 1 << J::RowEnd << 2;
    QTest::newRow("He, Home: H") << 2 << J::RowStart << 1;
    QTest::newRow("K, Home stays") << 19 << J::RowStart << 19;
    QTest::newRow("La, End: Rn, past the gap of the series") << 57 << J::RowEnd << 86;
    QTest::newRow("Unq, End: 112, the last of period 7") << 104 << J::RowEnd << 112;
    QTest::newRow("Nd, Home: Ce, the series row's first") << 60 << J::RowStart << 58;
    QTest::newRow("Nd, End: Lu") << 60 << J::RowEnd << 71;
    QTest::newRow("Fe, Page Up: Fe is the column's top") << 26 << J::ColumnTop << 26;
    QTest::newRow("Os, Page Up: Fe") << 76 << J::ColumnTop << 26;
    QTest::newRow("Fe, Page Down: Np, through the series rows") << 26 << J::ColumnBottom << 93;
    QTest::newRow("H, Page Down: Fr") << 1 << J::ColumnBottom << 87;
    QTest::newRow("Fr, Page Up: H") << 87 << J::ColumnTop << 1;
    QTest::newRow("Ne, Page Down: Lr, as Down goes from Rn") << 10 << J::ColumnBottom << 103;
    QTest::newRow("Lr, Page Down stays") << 103 << J::ColumnBottom << 103;
    QTest::newRow("Lr, Page Up: He") << 103 << J::ColumnTop << 2;
    QTest::newRow("Fe, Ctrl+Home: H") << 26 << J::First << 1;
    QTest::newRow("Fe, Ctrl+End: 112") << 26 << J::Last << 112;
}

void TestChartNavigation::jumps()
{
    QFETCH(int, from);
    QFETCH(TChartJump, jump);
    QFETCH(int, to);
    QCOMPARE(jumpCell(from, jump), to);
}

void TestChartNavigation::jumpKeys_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<int>("framed");
    using K = QList<QKeyCombination>;
    QTest::newRow("Ctrl+End before any arrow: 112") << K{Qt::ControlModifier | Qt::Key_End} << 112;
    QTest::newRow("End before any arrow: from H to He") << K{QKeyCombination(Qt::Key_End)} << 2;
    QTest::newRow("Ctrl+End, Ctrl+Home: H")
        << K{Qt::ControlModifier | Qt::Key_End, Qt::ControlModifier | Qt::Key_Home} << 1;
    QTest::newRow("Down, Page Down: Fr") << K{QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_PageDown)}
                                         << 87;
    QTest::newRow("Page Down, Page Up: H") << K{QKeyCombination(Qt::Key_PageDown), QKeyCombination(Qt::Key_PageUp)}
                                           << 1;
    QTest::newRow("Ctrl+End, Home: Fr") << K{Qt::ControlModifier | Qt::Key_End, QKeyCombination(Qt::Key_Home)}
                                        << 87;
}

// The jump keys move the frame on the chart, and name the cell as the arrows do.
void TestChartNavigation::jumpKeys()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, framed);
    TTemporarySettings settings;
    TMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TPictureControl *picture = main.image1();
    QTRY_VERIFY(picture->hasFocus());
    for (const QKeyCombination key : keys)
        QTest::keyClick(picture, key.key(), key.keyboardModifiers());
    QCOMPARE(picture->framedElement(), framed);
    QCOMPARE(picture->accessibleDescription(), elementLabel(framed));
}

void TestChartNavigation::everyCellReachesItsNeighbours()
{
    // Left and right undo each other inside a row, and every element can be
    // reached from hydrogen.
    QSet<int> reached{1};
    QList<int> queue{1};
    while (!queue.isEmpty()) {
        const int a = queue.takeFirst();
        for (auto d : {TChartDirection::Left, TChartDirection::Right, TChartDirection::Up,
                       TChartDirection::Down}) {
            const int b = neighbourCell(a, d);
            QVERIFY(b >= 1 && b <= 112);
            if (!reached.contains(b)) {
                reached.insert(b);
                queue << b;
            }
        }
        const int right = neighbourCell(a, TChartDirection::Right);
        if (right != a)
            QCOMPARE(neighbourCell(right, TChartDirection::Left), a);
    }
    QCOMPARE(reached.size(), 112);
}

void TestChartNavigation::labels_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("label");
    QTest::newRow("iron") << 26 << QStringLiteral("26 Fe IRON");
    QTest::newRow("hydrogen") << 1 << QStringLiteral("1 H HYDROGEN");
    // The stored systematic name, and the name a reader knows today.
    QTest::newRow("ununbium") << 112 << QStringLiteral("112 Uub UNUNBIUM, today copernicium (Cn)");
    QTest::newRow("unnilquadium") << 104 << QStringLiteral("104 Unq UNNILQUADIUM, today rutherfordium (Rf)");
    QTest::newRow("lawrencium has no other name") << 103 << QStringLiteral("103 Lr LAWRENCIUM");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("beyond") << 113 << QString();
}

void TestChartNavigation::labels()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, label);
    QCOMPARE(elementLabel(atomicNumber), label);
}

void TestChartNavigation::keyboardOpensFramedElement_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
}

void TestChartNavigation::keyboardOpensFramedElement()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TTemporarySettings settings;
    TMain main;
    Main = &main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TPictureControl *picture = main.image1();
    QTRY_VERIFY(picture->hasFocus());

    TModalScript untouched;
    QTest::keyClick(picture, key, modifiers); // nothing framed yet: nothing opens
    QCOMPARE(picture->framedElement(), 0);
    QCOMPARE(untouched.seen(), QStringList());
    // It says what to do instead, as the chart's description does.
    const auto *hint = picture->findChild<TAnnouncement *>();
    QVERIFY(hint);
    QCOMPARE(hint->text(), QStringLiteral("Arrow keys, or typing a number or symbol, move between the elements; "
                                          "Enter shows one."));

    QTest::keyClick(picture, Qt::Key_Down); // the first arrow shows the frame on H
    QCOMPARE(picture->framedElement(), 1);
    for (auto arrow : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
                       Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(picture, arrow);
    QCOMPARE(picture->framedElement(), 26);
    QCOMPARE(picture->accessibleDescription(), QStringLiteral("26 Fe IRON"));

    QString shown;
    TModalScript script;
    script.then("TEInfo2", [&](QWidget *dialog) {
        shown = qobject_cast<TEInfo2 *>(dialog)->Props[propertyIndex(Property::AtomicNumber)];
        clickButton(dialog, "OKButton");
    });
    QTest::keyClick(picture, key, modifiers);
    QCOMPARE(shown, QStringLiteral("26"));
}

void TestChartNavigation::pictureUntouchedUntilFirstArrow()
{
    TTemporarySettings settings;
    TMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TPictureControl *picture = main.image1();
    QTRY_VERIFY(picture->hasFocus());
    const QImage drawn = picture->picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture->grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);

    QTest::keyClick(picture, Qt::Key_Right);
    const QImage framed = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(framed != drawn);
    // Only hydrogen's cell changed.
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (framed.pixel(x, y) != drawn.pixel(x, y))
                QVERIFY2(QRect(16, 0, 32, 40).contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestChartNavigation)
#include "tst_chartnavigation.moc"
