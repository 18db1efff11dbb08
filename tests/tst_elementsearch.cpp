// SPDX-License-Identifier: MIT
#include "app/core/ElementSearch.h"
#include "data/ElementData.h"

#include <QTest>

// The name and symbol searches compare whole stored texts: exact case, no
// prefixes, no trimming, and the misspelt names as stored. With no catalogue
// installed, as in English and under the C locale, the two searches the
// commands run take those texts and nothing else.
class TestElementSearch : public QObject
{
    Q_OBJECT

private slots:
    void findElement_data();
    void findElement();
    void englishSearches_data();
    void englishSearches();
};

// Elements count from 1, which leaves 0 free to mean "not found". The property goes in as a plain
// int because that is how its column is declared and how test and search pass it on.
void TestElementSearch::findElement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("property");
    QTest::addColumn<int>("found");

    QTest::newRow("name") << "IRON" << int(Property::Name) << 26;
    QTest::newRow("symbol") << "Fe" << int(Property::Symbol) << 26;
    QTest::newRow("first row") << "HYDROGEN" << int(Property::Name) << 1;
    // HYDROGEN and Uub sit at the two ends of the table, where a loop that starts late or stops
    // early would miss them.
    QTest::newRow("last row") << "Uub" << int(Property::Symbol) << 112;
    QTest::newRow("name as stored, misspelt") << "BERKELLUM" << int(Property::Name) << 97;
    QTest::newRow("the usual spelling finds nothing") << "BERKELIUM" << int(Property::Name) << 0;
    QTest::newRow("name in lower case") << "iron" << int(Property::Name) << 0;
    QTest::newRow("symbol in upper case") << "FE" << int(Property::Symbol) << 0;
    QTest::newRow("prefix") << "IRO" << int(Property::Name) << 0;
    QTest::newRow("trailing blank") << "IRON " << int(Property::Name) << 0;
    QTest::newRow("leading blank") << " Fe" << int(Property::Symbol) << 0;
    // An empty text must count as no match, not as a prefix of the first name.
    QTest::newRow("empty") << "" << int(Property::Name) << 0;
    // Right text, wrong property: the search must look at the requested property alone.
    QTest::newRow("a symbol is no name") << "Fe" << int(Property::Name) << 0;
    QTest::newRow("a name is no symbol") << "IRON" << int(Property::Symbol) << 0;
}

void TestElementSearch::findElement()
{
    QFETCH(QString, text);
    QFETCH(int, property);
    QFETCH(int, found);
    // The leading :: is needed because the test slot has the same name; without it the compiler
    // finds the slot, which takes no arguments.
    QCOMPARE(::findElement(text, property), found);
}

void TestElementSearch::englishSearches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<int>("found");

    // These two helpers differ in the byName flag, which picks the search to run. They read the
    // literals as UTF-8 for the sake of "ÍRON", whose first letter takes two bytes.
    const auto name = [](const char *tag, const char *text, int found) {
        QTest::newRow(tag) << QString::fromUtf8(text) << true << found;
    };
    const auto symbol = [](const char *tag, const char *text, int found) {
        QTest::newRow(tag) << QString::fromUtf8(text) << false << found;
    };
    name("iron as the field gives it", "IRON", 26);
    name("first row", "HYDROGEN", 1);
    // This row and the "spelt correctly" ones belong together: 21 is found as SKANDIUM and not as
    // SCANDIUM, so correcting a stored name changes both results.
    name("misspelt 21 as stored", "SKANDIUM", 21);
    name("misspelt 97 as stored", "BERKELLUM", 97);
    name("misspelt 102 as stored", "NOBELLUM", 102);
    name("104 by its stored name", "UNNILQUADIUM", 104);
    name("112 by its stored name", "UNUNBIUM", 112);
    name("21 spelt correctly", "SCANDIUM", 0);
    name("97 spelt correctly", "BERKELIUM", 0);
    name("102 spelt correctly", "NOBELIUM", 0);
    // Elements 104 to 112 are stored under older names, so 104 answers to UNNILQUADIUM and gives 0
    // for its present name. The symbols below follow suit: Unq finds 104, Rf nothing.
    name("today's 104", "RUTHERFORDIUM", 0);
    name("today's 105", "DUBNIUM", 0);
    name("today's 106", "SEABORGIUM", 0);
    name("today's 107", "BOHRIUM", 0);
    name("today's 108", "HASSIUM", 0);
    name("today's 109", "MEITNERIUM", 0);
    name("today's 110", "DARMSTADTIUM", 0);
    name("today's 111", "ROENTGENIUM", 0);
    name("today's 112", "COPERNICIUM", 0);
    name("today's 104 in lower case", "rutherfordium", 0);
    name("a translation's name", "EISEN", 0);
    // Accents are not folded here, whereas the German suite finds molybdenum by a name typed
    // without its accent.
    name("an accent is a letter", "ÍRON", 0);
    name("no case folded", "iron", 0);
    name("trailing blank", "IRON ", 0);
    name("leading blank", " IRON", 0);
    name("first three letters", "IRO", 0);
    name("empty", "", 0);
    symbol("iron", "Fe", 26);
    symbol("104 by its stored symbol", "Unq", 104);
    symbol("112 by its stored symbol", "Uub", 112);
    symbol("lower case", "fe", 0);
    symbol("upper case", "FE", 0);
    symbol("three letters in capitals", "UNQ", 0);
    symbol("today's 104", "Rf", 0);
    symbol("today's 105", "Db", 0);
    symbol("today's 106", "Sg", 0);
    symbol("today's 107", "Bh", 0);
    symbol("today's 108", "Hs", 0);
    symbol("today's 109", "Mt", 0);
    symbol("today's 110", "Ds", 0);
    symbol("today's 111", "Rg", 0);
    symbol("today's 112", "Cn", 0);
    symbol("a name", "IRON", 0);
    symbol("empty", "", 0);
}

void TestElementSearch::englishSearches()
{
    QFETCH(QString, text);
    QFETCH(bool, byName);
    QFETCH(int, found);
    // One search runs per row. No slot shares these names, so they need no leading :: as
    // findElement does.
    QCOMPARE(byName ? findElementByName(text) : findElementBySymbol(text), found);
}

// The searches need no widgets, so a core application is enough and the suite runs without a
// display.
QTEST_GUILESS_MAIN(TestElementSearch)
#include "tst_elementsearch.moc"
