// SPDX-License-Identifier: MIT
#include "app/core/ElementSearch.h"
#include "data/ElementData.h"

#include <QTest>

// The name and symbol searches compare whole stored texts: exact case, no
// prefixes, no trimming, and the misspelt names as stored.
class TestElementSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name, findElement plus _data, and runs findElement() once for
    // each row it adds; renaming one of the pair means renaming the other.
    void findElement_data();
    void findElement();
};

void TestElementSearch::findElement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("property");
    // The atomic number the search must return, with 0 standing for no match.
    QTest::addColumn<int>("found");

    // Column types must match the streamed values exactly, so the Property is cast to the int that
    // the column and the search's second argument use.
    QTest::newRow("name") << "IRON" << int(Property::Name) << 26;
    QTest::newRow("symbol") << "Fe" << int(Property::Symbol) << 26;
    QTest::newRow("first row") << "HYDROGEN" << int(Property::Name) << 1;
    QTest::newRow("last row") << "Uub" << int(Property::Symbol) << 112;
    QTest::newRow("name as stored, misspelt") << "BERKELLUM" << int(Property::Name) << 97;
    QTest::newRow("the usual spelling finds nothing") << "BERKELIUM" << int(Property::Name) << 0;
    QTest::newRow("name in lower case") << "iron" << int(Property::Name) << 0;
    QTest::newRow("symbol in upper case") << "FE" << int(Property::Symbol) << 0;
    QTest::newRow("prefix") << "IRO" << int(Property::Name) << 0;
    QTest::newRow("trailing blank") << "IRON " << int(Property::Name) << 0;
    QTest::newRow("leading blank") << " Fe" << int(Property::Symbol) << 0;
    QTest::newRow("empty") << "" << int(Property::Name) << 0;
    QTest::newRow("a symbol is no name") << "Fe" << int(Property::Name) << 0;
    QTest::newRow("a name is no symbol") << "IRON" << int(Property::Symbol) << 0;
}

void TestElementSearch::findElement()
{
    QFETCH(QString, text);
    QFETCH(int, property);
    QFETCH(int, found);
    // The leading :: reaches the free function under test; without it the name would resolve to
    // this slot, which takes no arguments.
    QCOMPARE(::findElement(text, property), found);
}

QTEST_GUILESS_MAIN(TestElementSearch)
#include "tst_elementsearch.moc"
