// SPDX-License-Identifier: MIT
#include "app/core/TablePicture.h"
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "data/ShownData.h"
#include "dialogs/forms/UInfo2.h"
#include "formsupport/Announcement.h"
#include "FormTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QToolTip>

namespace {
constexpr int Pause = 400;

// Sends one key as the platform would, with its own timestamp: "2", "F" (a
// capital comes with Shift), "Right", "Return" or "Ctrl+2".
void press(QWidget *widget, const QString &token, quint64 time)
{
    Qt::KeyboardModifiers modifiers;
    QString name = token;
    if (name.startsWith(QLatin1String("Ctrl+"))) {
        modifiers |= Qt::ControlModifier;
        name = name.mid(5);
    }
    int key = 0;
    QString text;
    if (name.size() == 1) {
        const QChar c = name.front();
        key = c.toUpper().unicode(); // Qt::Key_0 to Key_9 and Key_A to Key_Z are the characters
        if (c.isUpper())
            modifiers |= Qt::ShiftModifier;
        // Ctrl+2 carries no printable text, as on a real keyboard.
        text = modifiers & Qt::ControlModifier ? QString() : name;
    } else {
        key = QKeySequence(name)[0].key();
    }
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    down.setTimestamp(time);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    up.setTimestamp(time);
    QApplication::sendEvent(widget, &up);
}

// Closes the tooltip at once; QToolTip::hideText() lets it linger a moment.
void closeToolTip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("qtooltip_label"))
            window->close();
    }
}

QImage shown(TPictureControl *picture)
{
    return picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

// Type-to-jump on the real chart: typed numbers and symbols move the focus
// frame, its tooltip and the description for assistive technology, as the
// arrow keys do; Enter then opens the element.
class TestChartTyping : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typing_data();
    void typing();
    void enterOpensTypedElement();
    void typingThatNamesNothingIsTold_data();
    void typingThatNamesNothingIsTold();

protected:
    void prepareMain(TMain &main) override;

private:
    int m_interval = 0;
};

void TestChartTyping::initTestCase()
{
    // The desktop's own interval would do; a known one makes the times below mean what they say.
    m_interval = QGuiApplication::styleHints()->keyboardInputInterval();
    QGuiApplication::styleHints()->setKeyboardInputInterval(Pause);
}

void TestChartTyping::cleanupTestCase()
{
    QGuiApplication::styleHints()->setKeyboardInputInterval(m_interval);
}

void TestChartTyping::prepareMain(TMain &main)
{
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY(main.image1()->hasFocus());
}

void TestChartTyping::typing_data()
{
    QTest::addColumn<int>("start");          // framed before, by its number typed long ago; 0: no frame
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("times");   // ms
    QTest::addColumn<int>("framed");

    using L = QStringList;
    using T = QList<int>;
    QTest::newRow("26") << 0 << L{"2", "6"} << T{0, 150} << 26;
    QTest::newRow("1") << 0 << L{"1"} << T{0} << 1;
    QTest::newRow("112") << 0 << L{"1", "1", "2"} << T{0, 100, 200} << 112;
    QTest::newRow("Fe") << 0 << L{"F", "e"} << T{0, 100} << 26;
    QTest::newRow("Uub") << 0 << L{"U", "u", "b"} << T{0, 100, 200} << 112;
    QTest::newRow("fe: no frame appears") << 0 << L{"f", "e"} << T{0, 100} << 0;
    QTest::newRow("fe: the frame stays on O") << 8 << L{"f", "e"} << T{0, 100} << 8;
    QTest::newRow("Xx: the frame stays on Fe") << 26 << L{"X", "x"} << T{0, 100} << 26;
    QTest::newRow("a digit after the pause starts anew") << 0 << L{"2", "6"} << T{0, Pause + 1} << 6;
    QTest::newRow("an arrow starts the typing anew") << 0 << L{"1", "Right", "2"} << T{0, 50, 100} << 2;
    QTest::newRow("Ctrl+2 is not typing") << 26 << L{"Ctrl+2"} << T{0} << 26;
    QTest::newRow("the first arrow frames hydrogen, named the same way") << 0 << L{"Down"} << T{0} << 1;
    QTest::newRow("arrows go on from a typed element") << 0 << L{"2", "6", "Right"} << T{0, 100, 200} << 27;
}

void TestChartTyping::typing()
{
    QFETCH(int, start);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, times);
    QFETCH(int, framed);
    QCOMPARE(times.size(), keys.size());

    TPictureControl *picture = m_main->image1();
    const QImage drawn = picture->picture().convertToFormat(QImage::Format_RGB32);
    constexpr quint64 later = 100000; // far beyond the pause after the start
    for (const QChar digit : (start ? QString::number(start) : QString()))
        press(picture, digit, 0);
    QCOMPARE(picture->framedElement(), start);
    const QString before = picture->accessibleDescription();
    closeToolTip();
    QVERIFY(!QToolTip::isVisible());

    for (qsizetype i = 0; i < keys.size(); ++i)
        press(picture, keys[i], later + quint64(times[i]));

    QCOMPARE(picture->framedElement(), framed);
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(chart);
    if (framed == start) {
        QCOMPARE(chart->text(QAccessible::Description), before);
        QVERIFY(!QToolTip::isVisible());
    } else {
        QCOMPARE(chart->text(QAccessible::Description), elementLabel(framed));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), elementLabel(framed));
    }

    // The frame is drawn on the framed cell and nowhere else; without one the
    // picture is as drawn.
    const QImage now = shown(picture);
    if (!framed) {
        QCOMPARE(now, drawn);
        return;
    }
    QVERIFY(now != drawn);
    const QRect cell = cellBox(framed);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (now.pixel(x, y) != drawn.pixel(x, y))
                QVERIFY2(cell.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void TestChartTyping::enterOpensTypedElement()
{
    TPictureControl *picture = m_main->image1();
    press(picture, QStringLiteral("U"), 0);
    press(picture, QStringLiteral("u"), 100);
    press(picture, QStringLiteral("b"), 200);

    QString opened;
    TModalScript script;
    script.then("TEInfo2", [&](QWidget *dialog) {
        opened = qobject_cast<TEInfo2 *>(dialog)->Props[propertyIndex(Property::AtomicNumber)];
        clickButton(dialog, "OKButton");
    });
    QTest::keyClick(picture, Qt::Key_Return);
    QCOMPARE(opened, QStringLiteral("112"));
    QVERIFY(script.finished());
}

void TestChartTyping::typingThatNamesNothingIsTold_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("told"); // the last thing told a screen reader; empty: nothing

    using L = QStringList;
    QTest::newRow("113") << L{"1", "1", "3"} << "no element 113";
    QTest::newRow("0") << L{"0"} << "no element 0";
    QTest::newRow("Xx") << L{"X", "x"} << "no element Xx";
    QTest::newRow("fe, each key told") << L{"f", "e"} << "no element fe";
    QTest::newRow("26 names iron: nothing to tell") << L{"2", "6"} << "";
    QTest::newRow("Uu on its way to Uub: nothing yet") << L{"U", "u"} << "";
    QTest::newRow("X on its way to Xe: nothing yet") << L{"X"} << "";
}

// Typing that cannot name an element is told, briefly, as the frame stays
// and nothing shows it; text that a further key may still complete is not.
void TestChartTyping::typingThatNamesNothingIsTold()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, told);
    TPictureControl *picture = m_main->image1();
    quint64 time = 1000;
    for (const QString &key : keys)
        press(picture, key, time += 50);
    const auto *announcement = picture->findChild<TAnnouncement *>();
    QCOMPARE(announcement ? announcement->text() : QString(), told);
}

QTEST_MAIN(TestChartTyping)
#include "tst_charttyping.moc"
