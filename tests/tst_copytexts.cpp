// SPDX-License-Identifier: MIT
#include "CoreTestSupport.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "dialogs/core/ClipboardTexts.h"
#include "dialogs/core/ElectronViews.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<TCaptionedText>)

namespace {
const TOccupancy &occupancy(int atomicNumber)
{
    return ElectronTable[std::size_t(atomicNumber - 1)];
}

// The normal dialog's rows for element a in catalogue order, as its grid shows them.
QList<TCaptionedText> catalogueRows(int atomicNumber)
{
    QList<TCaptionedText> rows;
    for (int k = 1; k <= PropertyCount; ++k)
        rows.append({propertyCaption(k), propertyText(atomicNumber, k)});
    return rows;
}

// Iron's sixteen rows in catalogue order, the stored padding gone.
QString ironRows()
{
    return QString::fromLatin1(testDataFile(QStringLiteral("copy/iron-rows.txt")));
}
} // namespace

// The plain texts the element dialogs copy: the selected rows of the normal
// dialog, the simplified dialog's "caption: text" lines, and the electron
// configuration in one line.
class TestCopyTexts : public QObject
{
    Q_OBJECT

private slots:
    void selectedRows_data();
    void selectedRows();
    void captionedLines_data();
    void captionedLines();
    void configurationText_data();
    void configurationText();
    void oneLineAgreesWithTwoLineViewForEveryElement();

private:
    TTemporarySettings m_settings;
};

void TestCopyTexts::selectedRows_data()
{
    QTest::addColumn<QList<TCaptionedText>>("rows");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("text");

    const QList<TCaptionedText> iron = catalogueRows(26);
    QList<int> all;
    for (int row = 0; row < PropertyCount; ++row)
        all << row;

    QTest::newRow("nothing selected: nothing to copy") << iron << QList<int>{} << QString();
    QTest::newRow("one row, padding left out") << iron << QList<int>{14} << "Boiling point\t2750\n";
    QTest::newRow("year of hydrogen: eight blanks dropped")
        << catalogueRows(1) << QList<int>{12} << "Year of discovery\t1766\n";
    QTest::newRow("picked in reverse: listed as shown")
        << iron << QList<int>{5, 2, 0} << "Atomic number\t26\nName\tIRON\nIonization energy\t761\n";
    QTest::newRow("a row picked twice comes once") << iron << QList<int>{1, 1} << "Symbol\tFe\n";
    QTest::newRow("rows beyond the grid passed over") << iron << QList<int>{-1, 16, 3} << "Avg. atomic mass\t55.847\n";
    QTest::newRow("all sixteen rows") << iron << all << ironRows();

    // The rows as a user's order shows them: the copy follows the grid, not
    // the catalogue.
    QList<TCaptionedText> reordered = iron;
    std::swap(reordered[0], reordered[15]);
    QTest::newRow("user's order: crust content first")
        << reordered << QList<int>{0, 15} << "Earth crust content\t6.14\nAtomic number\t26\n";

    // Leading blanks are the text's own; inner tabs and line breaks would
    // split the row into more columns or lines.
    QTest::newRow("inner tab and line breaks become blanks")
        << QList<TCaptionedText>{{QStringLiteral("Note"), QStringLiteral(" a\tb\r\nc  ")}} << QList<int>{0}
        << "Note\t a b  c\n";
}

void TestCopyTexts::selectedRows()
{
    QFETCH(QList<TCaptionedText>, rows);
    QFETCH(QList<int>, selected);
    QFETCH(QString, text);
    QCOMPARE(selectedRowsText(rows, selected), text);
}

void TestCopyTexts::captionedLines_data()
{
    QTest::addColumn<QList<TCaptionedText>>("fields");
    QTest::addColumn<QString>("text");

    QTest::newRow("no fields") << QList<TCaptionedText>{} << QString();
    QTest::newRow("padding left out, order kept")
        << QList<TCaptionedText>{{QStringLiteral("Boiling point"), QStringLiteral("-       ")},
                                 {QStringLiteral("Atomic number"), QStringLiteral("6")}}
        << "Boiling point: -\nAtomic number: 6\n";
    QTest::newRow("text typed into a memo stays on its line")
        << QList<TCaptionedText>{{QStringLiteral("Discoverer"), QStringLiteral("W. Ramsay\nM. Travers\n")}}
        << "Discoverer: W. Ramsay M. Travers\n";
    QTest::newRow("an empty field keeps its caption")
        << QList<TCaptionedText>{{QStringLiteral("Name"), QString()}} << "Name: \n";
}

void TestCopyTexts::captionedLines()
{
    QFETCH(QList<TCaptionedText>, fields);
    QFETCH(QString, text);
    QCOMPARE(::captionedLines(fields), text);
}

void TestCopyTexts::configurationText_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("text");

    QTest::newRow("1 H") << 1 << "1s1";
    QTest::newRow("26 Fe: 4s before 3d") << 26 << "1s2 2s2 2p6 3s2 3p6 4s2 3d6";
    // Rows that real atoms hold against the filling rule: written in the
    // configuration's order, not as the exception rows spell them.
    QTest::newRow("24 Cr: 4s1 before 3d5") << 24 << "1s2 2s2 2p6 3s2 3p6 4s1 3d5";
    QTest::newRow("29 Cu: 4s1 before 3d10") << 29 << "1s2 2s2 2p6 3s2 3p6 4s1 3d10";
    QTest::newRow("46 Pd: empty 5s left out") << 46 << "1s2 2s2 2p6 3s2 3p6 4s2 3d10 4p6 4d10";
    QTest::newRow("103 Lr: 7p1 last, no 6d")
        << 103 << "1s2 2s2 2p6 3s2 3p6 4s2 3d10 4p6 5s2 4d10 5p6 6s2 4f14 5d10 6p6 7s2 5f14 7p1";
    QTest::newRow("112: the longest")
        << 112 << "1s2 2s2 2p6 3s2 3p6 4s2 3d10 4p6 5s2 4d10 5p6 6s2 4f14 5d10 6p6 7s2 5f14 6d10";
}

void TestCopyTexts::configurationText()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, text);
    QCOMPARE(::configurationText(occupancy(atomicNumber)), text);
}

void TestCopyTexts::oneLineAgreesWithTwoLineViewForEveryElement()
{
    for (int a = 1; a <= ElementCount; ++a) {
        // Reading the memo's two rows back, each label with the count above it.
        const TConfigurationLine line = configurationLine(occupancy(a));
        const QStringList labels = line.labels.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList counts = line.counts.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(labels.size(), counts.size());
        QStringList terms;
        int electrons = 0;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            terms << labels[i] + counts[i];
            electrons += counts[i].toInt();
        }
        // Every electron of the element is written.
        QCOMPARE(electrons, a);

        const QString text = ::configurationText(occupancy(a));
        QVERIFY2(text == terms.join(QLatin1Char(' ')), qPrintable(QStringLiteral("Z=%1: %2").arg(a).arg(text)));
        QVERIFY2(!text.contains(QLatin1Char('\n')) && !text.startsWith(QLatin1Char(' '))
                     && !text.endsWith(QLatin1Char(' ')),
                 qPrintable(QStringLiteral("Z=%1").arg(a)));
    }
}

QTEST_GUILESS_MAIN(TestCopyTexts)
#include "tst_copytexts.moc"
