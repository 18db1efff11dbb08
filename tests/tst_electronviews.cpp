// SPDX-License-Identifier: MIT
#include "data/ElectronData.h"
#include "dialogs/core/ElectronViews.h"

#include <QTest>

#include <algorithm>

namespace {
// Atomic numbers count from 1 and the table from 0, so hydrogen is entry 0. The index is not
// range-checked; callers stay within 1 to 112.
const TOccupancy &row(int atomicNumber)
{
    return ElectronTable[std::size_t(atomicNumber - 1)];
}

// Subshell numbers also count from 1. The explicit length 2 takes exactly the shell digit and the
// letter, so the stored name needs no terminator.
QString label(int subshell)
{
    return QString::fromLatin1(OrbitalNames[std::size_t(subshell - 1)].data(), 2);
}

// Searches by comparing labels. The result is 0 when no subshell has the name, so a caller that
// indexes with the result minus 1 must first know that the name exists.
int subshellNamed(const QString &name)
{
    for (int s = 1; s <= SubshellCount; ++s) {
        if (label(s) == name)
            return s;
    }
    return 0;
}

// Boxes written as "u" for an up arrow and "d" for a down arrow, so a failure
// prints readably; anything else shows as "?".
QString spelled(const QString &box)
{
    // An empty box gives an empty text, which the expected lists write as "".
    QString text;
    for (const QChar c : box)
        text += c == UpArrow ? QLatin1Char('u') : c == DownArrow ? QLatin1Char('d') : QLatin1Char('?');
    return text;
}

// Keeps the order of the boxes: entry 0 is the s box and entries 1 to 3 are the p boxes.
QStringList spelled(const std::array<QString, OrbitalBoxCount> &boxes)
{
    QStringList list;
    for (const QString &box : boxes)
        list << spelled(box);
    return list;
}
} // namespace

// Qt Test runs the private slots and feeds each slot from the one of the same name ending in
// _data, if there is one. The two slots ending in ForEveryElement have no rows and loop over the
// elements themselves, so the first failure ends them.
class TestElectronViews : public QObject
{
    Q_OBJECT

private slots:
    void configurationLine_data();
    void configurationLine();
    void countsEndAboveTheFillerForEveryElement();
    void valenceView_data();
    void valenceView();
    void valenceViewsAgreeWithOccupancyForEveryElement();
    void boxesInWords_data();
    void boxesInWords();
};

void TestElectronViews::configurationLine_data()
{
    // QFETCH finds a column by its name and type, so both must agree with the variables in the
    // test slot.
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("valence");

    // Both texts are 4 characters long: the label takes positions 1 and 2, and the count stands at
    // position 3, above the blank behind the label.
    QTest::newRow("1 H: one subshell") << 1 << "   1" << " 1s " << "1s";
    QTest::newRow("8 O: counts over the blanks") << 8 << "   2  2  4" << " 1s 2s 2p " << "2p";
    QTest::newRow("21 Sc: 4s outranks the later 3d")
        << 21 << "   2  2  6  2  6  2  1" << " 1s 2s 2p 3s 3p 4s 3d " << "4s";
    // A subshell takes two label characters plus one position for each digit of its count.
    // Copper's 10 in 3d therefore needs a second blank behind the label, which gives 1 + 7 * 3 + 1
    // = 23 characters in both lines.
    QTest::newRow("29 Cu: two-digit count, two blanks behind")
        << 29 << "   2  2  6  2  6  1  10" << " 1s 2s 2p 3s 3p 4s 3d  " << "4s";
    // The order of writing does not decide the valence subshell: 4d is both last and highest here,
    // while scandium ends with 3d and still reports 4s.
    QTest::newRow("46 Pd: empty 5s left out")
        << 46 << "   2  2  6  2  6  2  10  6  10" << " 1s 2s 2p 3s 3p 4s 3d  4p 4d  " << "4d";
    QTest::newRow("103 Lr: ends with 7p")
        << 103 << "   2  2  6  2  6  2  10  6  2  10  6  2  14  10  6  2  14  1"
        << " 1s 2s 2p 3s 3p 4s 3d  4p 5s 4d  5p 6s 4f  5d  6p 7s 5f  7p " << "7p";
    QTest::newRow("112: the longest line")
        << 112 << "   2  2  6  2  6  2  10  6  2  10  6  2  14  10  6  2  14  10"
        << " 1s 2s 2p 3s 3p 4s 3d  4p 5s 4d  5p 6s 4f  5d  6p 7s 5f  6d  " << "7s";
}

void TestElectronViews::configurationLine()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, counts);
    QFETCH(QString, labels);
    QFETCH(QString, valence);

    // The leading :: is needed because the test slot has the same name and would otherwise hide
    // the function under test.
    const TConfigurationLine line = ::configurationLine(row(atomicNumber));
    QCOMPARE(line.counts, counts);
    QCOMPARE(line.labels, labels);
    QCOMPARE(line.counts.size(), line.labels.size());
    QCOMPARE(label(line.valenceSubshell), valence);
}

void TestElectronViews::countsEndAboveTheFillerForEveryElement()
{
    // Collects the greatest length over all elements for the check after the loop.
    qsizetype longest = 0;
    for (int a = 1; a <= 112; ++a) {
        const TOccupancy &counts = row(a);
        const TConfigurationLine line = ::configurationLine(counts);
        // Names the element in the QVERIFY2 messages; the QCOMPARE calls in this loop do not print
        // it.
        const QString tag = QStringLiteral("Z=%1").arg(a);
        QVERIFY2(line.counts.size() == line.labels.size(), qPrintable(tag));
        QVERIFY2(line.counts.startsWith(QLatin1Char(' ')) && line.labels.startsWith(QLatin1Char(' ')),
                 qPrintable(tag));
        longest = std::max(longest, line.counts.size());

        // Reading the two lines back gives the occupied subshells in writing
        // order, each count's last digit above the filler behind its label.
        const QStringList labels = line.labels.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Skipping empty parts makes one blank and two blanks equal as separators, so the filler
        // behind a two-digit count does not produce an extra entry.
        const QStringList numbers = line.counts.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList expectedLabels;
        QStringList expectedNumbers;
        // The valence subshell is the highest occupied subshell number, not the last one filled.
        // For scandium the walk ends at 3d, but 4s has the higher number and stays the maximum.
        int highest = 0;
        for (const int s : FillOrder) {
            // Empty subshells must leave no trace in either line, as with 5s in palladium.
            if (counts[std::size_t(s - 1)] > 0) {
                expectedLabels << label(s);
                expectedNumbers << QString::number(counts[std::size_t(s - 1)]);
                highest = std::max(highest, s);
            }
        }
        QCOMPARE(labels, expectedLabels);
        QCOMPARE(numbers, expectedNumbers);
        // The search for the next label starts behind the previous one, so the labels must also
        // appear in this order.
        qsizetype from = 0;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const qsizetype at = line.labels.indexOf(labels[i], from);
            // For 3d in copper the label starts at 19 and the count has two digits, so the last
            // digit belongs at 19 + 1 + 2 = 22. The number then covers positions 21 and 22, and
            // the label line must be blank at 22.
            const qsizetype lastDigit = at + 1 + numbers[i].size();
            QVERIFY2(line.counts.mid(lastDigit - numbers[i].size() + 1, numbers[i].size()) == numbers[i],
                     qPrintable(tag + QLatin1Char(' ') + labels[i]));
            QVERIFY2(line.labels.at(lastDigit) == QLatin1Char(' '), qPrintable(tag + QLatin1Char(' ') + labels[i]));
            from = at + 2;
        }
        QCOMPARE(line.valenceSubshell, highest);
    }
    // Element 112 sets the maximum: one leading blank, 18 occupied subshells of three positions,
    // and six two-digit counts give 1 + 54 + 6 = 61.
    QCOMPARE(longest, qsizetype(61));
}

void TestElectronViews::valenceView_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("orbital");
    QTest::addColumn<QString>("electrons");
    QTest::addColumn<QString>("sLabel");
    QTest::addColumn<QString>("pLabel");
    QTest::addColumn<bool>("singleBox");
    QTest::addColumn<QStringList>("boxes"); // s box, then the p boxes left to right
    QTest::addColumn<int>("dots");

    // Lets the rows say single or !single where a bare true or false would be hard to read among
    // the other columns.
    const bool single = true;
    QTest::newRow("1 H: single box, one up")
        << 1 << "1" << "1s" << "1" << "1s" << "" << single << QStringList{"u", "", "", ""} << 1;
    QTest::newRow("2 He: single box paired")
        << 2 << "1" << "1s" << "2" << "1s" << "" << single << QStringList{"ud", "", "", ""} << 2;
    // The p label is expected even when the p boxes are empty; it is left out just for the
    // single-box elements.
    QTest::newRow("3 Li: lone s electron")
        << 3 << "2" << "2s" << "1" << "2s" << "2p" << !single << QStringList{"u", "", "", ""} << 1;
    QTest::newRow("6 C: two unpaired p")
        << 6 << "2" << "2p" << "4" << "2s" << "2p" << !single << QStringList{"ud", "u", "u", ""} << 4;
    QTest::newRow("7 N: half-filled p")
        << 7 << "2" << "2p" << "5" << "2s" << "2p" << !single << QStringList{"ud", "u", "u", "u"} << 5;
    QTest::newRow("10 Ne: full shell")
        << 10 << "2" << "2p" << "8" << "2s" << "2p" << !single << QStringList{"ud", "ud", "ud", "ud"} << 8;
    QTest::newRow("12 Mg: full s, empty p")
        << 12 << "3" << "3s" << "2" << "3s" << "3p" << !single << QStringList{"ud", "", "", ""} << 2;
    // The electron count covers the s and p subshells of the valence shell. Scandium's 3d electron
    // belongs to shell 3, which leaves the two in 4s.
    QTest::newRow("21 Sc: 3d does not count")
        << 21 << "4" << "4s" << "2" << "4s" << "4p" << !single << QStringList{"ud", "", "", ""} << 2;
    QTest::newRow("24 Cr: one 4s electron")
        << 24 << "4" << "4s" << "1" << "4s" << "4p" << !single << QStringList{"u", "", "", ""} << 1;
    // Here the orbital named is not one of those drawn: the highest subshell is 4d, but the boxes
    // and the count show 4s and 4p, 2 + 6 = 8, without the ten 4d electrons.
    QTest::newRow("46 Pd: 4d orbital, shell 4 boxes")
        << 46 << "4" << "4d" << "8" << "4s" << "4p" << !single << QStringList{"ud", "ud", "ud", "ud"} << 8;
    QTest::newRow("103 Lr: the 7p electron")
        << 103 << "7" << "7p" << "3" << "7s" << "7p" << !single << QStringList{"ud", "u", "", ""} << 3;
}

void TestElectronViews::valenceView()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, level);
    QFETCH(QString, orbital);
    QFETCH(QString, electrons);
    QFETCH(QString, sLabel);
    QFETCH(QString, pLabel);
    QFETCH(bool, singleBox);
    QFETCH(QStringList, boxes);
    QFETCH(int, dots);

    const TOccupancy &counts = row(atomicNumber);
    // The view needs the valence subshell that configurationLine finds, so this test also depends
    // on that result being right.
    const TValenceView view = ::valenceView(counts, ::configurationLine(counts).valenceSubshell);
    QCOMPARE(view.level, level);
    QCOMPARE(view.orbital, orbital);
    QCOMPARE(view.electrons, electrons);
    QCOMPARE(view.sLabel, sLabel);
    QCOMPARE(view.pLabel, pLabel);
    QCOMPARE(view.singleBox, singleBox);
    QCOMPARE(spelled(view.boxes), boxes);
    QCOMPARE(view.dots, dots);
}

void TestElectronViews::valenceViewsAgreeWithOccupancyForEveryElement()
{
    for (int a = 1; a <= 112; ++a) {
        const TOccupancy &counts = row(a);
        const TConfigurationLine line = ::configurationLine(counts);
        const TValenceView view = ::valenceView(counts, line.valenceSubshell);
        const QString tag = QStringLiteral("Z=%1").arg(a);

        // toInt gives 0 for a text that is not a number, and the range check below then fails.
        const int shell = view.level.toInt();
        QVERIFY2(shell >= 1 && shell <= 7, qPrintable(tag));
        QCOMPARE(view.orbital, label(line.valenceSubshell));
        QCOMPARE(view.level, view.orbital.left(1));
        QCOMPARE(view.singleBox, a <= 2);
        // These label checks must come before the lookups below. A failed QCOMPARE leaves the
        // test, so subshellNamed is not asked for a name that does not exist.
        QCOMPARE(view.sLabel, view.level + QLatin1Char('s'));
        QCOMPARE(view.pLabel, view.singleBox ? QString() : view.level + QLatin1Char('p'));

        const int inS = counts[std::size_t(subshellNamed(view.sLabel) - 1)];
        // With a single box there is no p label to look up, so the p count is taken as 0.
        const int inP = view.singleBox ? 0 : counts[std::size_t(subshellNamed(view.pLabel) - 1)];
        const int electrons = view.electrons.toInt();
        QVERIFY2(electrons >= 1 && electrons <= 8, qPrintable(tag));
        QCOMPARE(electrons, inS + inP);
        QCOMPARE(view.dots, electrons);

        const QStringList boxes = spelled(view.boxes);
        // Cutting "ud" to the number of s electrons gives the expected box: 0 gives an empty text,
        // 1 gives "u" and 2 gives "ud".
        QCOMPARE(boxes[0], QStringLiteral("ud").left(inS));
        // Hund's rule: one up arrow in each p box before any down arrow.
        for (int box = 0; box < 3; ++box) {
            // With four p electrons, box 0 gets "ud" because 4 exceeds 0 and 3, while boxes 1 and
            // 2 get "u" because 4 exceeds neither 4 nor 5.
            QString expected;
            if (inP > box)
                expected += QLatin1Char('u');
            if (inP > box + 3)
                expected += QLatin1Char('d');
            QVERIFY2(boxes[box + 1] == expected, qPrintable(tag + QStringLiteral(" p box %1").arg(box + 1)));
        }
    }
}

// What a screen reader hears of the box diagram: each box, and the diagram as
// a whole, counted from the arrows the boxes show.
void TestElectronViews::boxesInWords_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("summary");
    const QString paired = QStringLiteral("2 electrons, paired");
    const QString one = QStringLiteral("1 electron");
    const QString empty = QStringLiteral("empty");
    // The three unused p boxes are still described as empty, but the summary leaves out the p part
    // when the view has a single box.
    QTest::newRow("H: one box, one electron") << 1 << QStringList{one, empty, empty, empty} << "1s: 1 of 2";
    QTest::newRow("He: one box, paired") << 2 << QStringList{paired, empty, empty, empty} << "1s: 2 of 2";
    QTest::newRow("N: half-filled p boxes") << 7 << QStringList{paired, one, one, one} << "2s: 2 of 2; 2p: 3 of 6";
    // Iron's 3d electrons do not appear, since the diagram covers shell 4, whose p subshell is
    // reported with 0 of 6 places taken.
    QTest::newRow("Fe: p boxes empty") << 26 << QStringList{paired, empty, empty, empty}
                                       << "4s: 2 of 2; 4p: 0 of 6";
    QTest::newRow("Pd: the full shell 4") << 46 << QStringList{paired, paired, paired, paired}
                                          << "4s: 2 of 2; 4p: 6 of 6";
}

void TestElectronViews::boxesInWords()
{
    QFETCH(int, atomicNumber);
    QFETCH(QStringList, boxes);
    QFETCH(QString, summary);
    const TValenceView view = ::valenceView(row(atomicNumber), ::configurationLine(row(atomicNumber)).valenceSubshell);
    QStringList described;
    for (const QString &box : view.boxes)
        described << orbitalBoxDescription(box);
    // The words for single boxes and the summary come from separate functions, so a mistake in one
    // does not hide behind the other.
    QCOMPARE(described, boxes);
    QCOMPARE(orbitalDiagramSummary(view), summary);
}

// Supplies a main function without a GUI application, so the test runs without a display. The moc
// file has to be included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestElectronViews)
#include "tst_electronviews.moc"
