// SPDX-License-Identifier: MIT
#include "CoreTestSupport.h"
#include "app/core/TypeToJump.h"

#include <QTest>

// Type-to-jump without the chart: which text names which element, and how
// typed characters join into one text or start a new one.
class TestTypeToJump : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data function by name: the _data slot fills the table, then
    // the slot of the same name runs once for each row. Rename both together.
    void typedElement_data();
    void typedElement();
    void typing_data();
    void typing();
    void takesDigitsAndLettersOnly();
    void startsElementName_data();
    void startsElementName();

private:
    TTemporarySettings m_settings;
};

// 0 stands for a text that names no element, so a row expects either a whole match or nothing.
void TestTypeToJump::typedElement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("atomicNumber");

    QTest::newRow("26") << "26" << 26;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("112, the last") << "112" << 112;
    QTest::newRow("113, beyond") << "113" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("leading zero") << "026" << 0;
    QTest::newRow("Fe") << "Fe" << 26;
    QTest::newRow("fe: case as typed") << "fe" << 0;
    QTest::newRow("FE: case as typed") << "FE" << 0;
    QTest::newRow("F alone is fluorine") << "F" << 9;
    QTest::newRow("Uub, three letters") << "Uub" << 112;
    QTest::newRow("Uu: no prefix match") << "Uu" << 0;
    QTest::newRow("Xx") << "Xx" << 0;
    QTest::newRow("digits and letters mixed") << "2He" << 0;
    QTest::newRow("nothing") << "" << 0;
}

// The :: is needed here: inside the class the plain name finds this slot, which takes no
// arguments, and not the function under test.
void TestTypeToJump::typedElement()
{
    QFETCH(QString, text);
    QFETCH(int, atomicNumber);
    QCOMPARE(::typedElement(text), atomicNumber);
}

// The first three columns run in parallel, so key i is typed at times[i] and must name named[i].
void TestTypeToJump::typing_data()
{
    QTest::addColumn<QString>("keys");     // one character per key
    QTest::addColumn<QList<int>>("times"); // ms, one per key
    QTest::addColumn<QList<int>>("named"); // what each key names, 0 for nothing
    QTest::addColumn<QString>("text");     // the text typed at the end

    // A pause of 400 ms throughout.
    QTest::newRow("26: 2 names helium first") << "26" << QList<int>{0, 150} << QList<int>{2, 26} << "26";
    QTest::newRow("1") << "1" << QList<int>{5000} << QList<int>{1} << "1";
    QTest::newRow("112 through sodium") << "112" << QList<int>{0, 100, 200} << QList<int>{1, 11, 112} << "112";
    QTest::newRow("Fe through fluorine") << "Fe" << QList<int>{0, 100} << QList<int>{9, 26} << "Fe";
    QTest::newRow("fe names nothing") << "fe" << QList<int>{0, 100} << QList<int>{0, 0} << "fe";
    // "Uu" names nothing on the way, yet it has to be kept, or the "b" could not complete 112.
    QTest::newRow("Uub through uranium") << "Uub" << QList<int>{0, 100, 200} << QList<int>{92, 0, 112} << "Uub";
    QTest::newRow("Xx names nothing") << "Xx" << QList<int>{0, 100} << QList<int>{0, 0} << "Xx";
    // The gap of 401 ms is one more than the pause, so "6" stands alone and names 6, not 26.
    QTest::newRow("digit after the pause starts anew") << "26" << QList<int>{0, 401} << QList<int>{2, 6} << "6";
    QTest::newRow("exactly the pause still joins") << "26" << QList<int>{1000, 1400} << QList<int>{2, 26} << "26";
    QTest::newRow("letter after the pause starts anew") << "He" << QList<int>{0, 900} << QList<int>{1, 0} << "e";
    // The gaps are 350 ms each and join, though the last key comes 700 ms after the first.
    QTest::newRow("each gap counts, not the whole") << "112" << QList<int>{0, 350, 700} << QList<int>{1, 11, 112}
                                                    << "112";
    QTest::newRow("letter after digits starts a symbol") << "2F" << QList<int>{0, 100} << QList<int>{2, 9} << "F";
    // Both keys name 6, first as a symbol and then as a number. Joined, "C6" would name nothing.
    QTest::newRow("digit after letters starts a number") << "C6" << QList<int>{0, 100} << QList<int>{6, 6} << "6";
    // Times are passed unsigned, where 100 - 5000 does not go negative but wraps to a huge number.
    QTest::newRow("a clock that went back starts anew") << "26" << QList<int>{5000, 100} << QList<int>{2, 6} << "6";
}

void TestTypeToJump::typing()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, named);
    QFETCH(QString, text);
    // The loop below reads times by the index of the key, so a row with a time missing must stop
    // here.
    QCOMPARE(times.size(), keys.size());

    // One object takes all keys of a row, because the text typed so far carries over from key to
    // key.
    TTypeToJump typing;
    QList<int> got;
    for (qsizetype i = 0; i < keys.size(); ++i)
        got << typing.type(keys[i], quint64(times[i]), 400);
    QCOMPARE(got, named);
    QCOMPARE(typing.text(), text);

    // The last key is repeated at its own time, a gap of 0 that would join anything left over.
    // After "26" it must name 6; a "26" that survived would give "266" and name nothing. This
    // needs at least one key in each row.
    typing.clear();
    QCOMPARE(typing.text(), QString());
    QCOMPARE(typing.type(keys.back(), quint64(times.back()), 400), ::typedElement(keys.right(1)));
}

void TestTypeToJump::takesDigitsAndLettersOnly()
{
    // The first and last character of each range that is taken.
    for (const QChar c : QStringLiteral("09AZaz"))
        QVERIFY2(TTypeToJump::takes(c), qPrintable(QString(c)));
    // Among these are the direct neighbours of the ranges, such as / before 0 and : after 9, then
    // a letter or digit outside ASCII, which a Unicode-wide test for letters and digits would let
    // through.
    for (const QChar c : QStringLiteral(" +-./:@[`{\u00e9\u0661\u00df"))
        QVERIFY2(!TTypeToJump::takes(c), qPrintable(QString(c)));

    // One that is not taken starts the text afresh and names nothing.
    TTypeToJump typing;
    // All three keys fall within 20 ms, so the pause cannot be what parts "2" from "6".
    QCOMPARE(typing.type(QLatin1Char('2'), 0, 400), 2);
    QCOMPARE(typing.type(QLatin1Char('-'), 10, 400), 0);
    QCOMPARE(typing.text(), QString());
    QCOMPARE(typing.type(QLatin1Char('6'), 20, 400), 6);
}

// Asks whether more typing could still lead to a name, so "Uu" is true here while typedElement()
// gives 0 for it. The empty text counts as a start too.
void TestTypeToJump::startsElementName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("starts");
    QTest::newRow("1, of 1 and 10 to 19") << "1" << true;
    QTest::newRow("11, sodium and 110 to 112") << "11" << true;
    QTest::newRow("112, the last") << "112" << true;
    QTest::newRow("113, past the last") << "113" << false;
    QTest::newRow("0, no leading zero") << "0" << false;
    QTest::newRow("X, of Xe") << "X" << true;
    QTest::newRow("Uu, of Uub") << "Uu" << true;
    QTest::newRow("Xx") << "Xx" << false;
    QTest::newRow("f, lower case") << "f" << false;
    QTest::newRow("nothing yet") << "" << true;
}

void TestTypeToJump::startsElementName()
{
    QFETCH(QString, text);
    QFETCH(bool, starts);
    QCOMPARE(::startsElementName(text), starts);
}

// No widgets are used, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestTypeToJump)
#include "tst_typetojump.moc"
