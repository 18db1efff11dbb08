// SPDX-License-Identifier: MIT
#include "data/ElectronData.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {
constexpr int ElementRows = 112;
constexpr std::string_view Letters = "spdf";

int shellOf(int subshell)
{
    return OrbitalNames[std::size_t(subshell - 1)][0] - '0';
}

int letterOf(int subshell)
{
    return int(Letters.find(OrbitalNames[std::size_t(subshell - 1)][1]));
}

int subshellNamed(std::string_view label)
{
    const auto found = std::find(OrbitalNames.begin(), OrbitalNames.end(), label);
    return found == OrbitalNames.end() ? 0 : int(found - OrbitalNames.begin()) + 1;
}

int count(const TOccupancy &row, std::string_view label)
{
    return row[std::size_t(subshellNamed(label) - 1)];
}

// Lists print their entries when a comparison fails.
template <typename Container>
QList<int> listOf(const Container &items)
{
    return QList<int>(items.begin(), items.end());
}

const TOccupancy &row(int atomicNumber)
{
    return ElectronTable[std::size_t(atomicNumber - 1)];
}

// The filling rule worked out afresh from shell and letter (increasing n + l,
// then n), independent of the program's FillOrder.
TOccupancy ruleRow(int atomicNumber)
{
    std::vector<int> order;
    for (int s = 1; s <= SubshellCount; ++s)
        order.push_back(s);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const int na = shellOf(a) + letterOf(a);
        const int nb = shellOf(b) + letterOf(b);
        return na != nb ? na < nb : shellOf(a) < shellOf(b);
    });
    TOccupancy result{};
    int remaining = atomicNumber;
    for (const int s : order) {
        const int placed = std::min(remaining, 2 * (2 * letterOf(s) + 1));
        result[std::size_t(s - 1)] = placed;
        remaining -= placed;
    }
    return result;
}

// "3d5 4s1" as (subshell, count) pairs.
QList<std::pair<int, int>> readCounts(const QString &text)
{
    QList<std::pair<int, int>> counts;
    for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QByteArray label = item.left(2).toLatin1();
        counts.append({subshellNamed(std::string_view(label.constData(), 2)), item.mid(2).toInt()});
    }
    return counts;
}

const QSet<int> ExceptionNumbers = {24, 29, 41, 42, 43, 44, 45, 46, 47, 57, 64,
                                    78, 79, 89, 90, 91, 92, 96, 97, 103, 110, 111};
} // namespace

class TestElectronData : public QObject
{
    Q_OBJECT

private slots:
    void labelsNameShellAndLetter();
    void fillOrderIsMadelungUpTo7p();
    void everyRowIsAPossibleAtom_data();
    void everyRowIsAPossibleAtom();
    void exceptionRowsDifferOnlyWhereListed_data();
    void exceptionRowsDifferOnlyWhereListed();
    void otherRowsFollowTheRule();
    void telltaleRows();
    void fullSubshellsOfFourteen();
};

void TestElectronData::labelsNameShellAndLetter()
{
    // Shell by shell, letters s to f as far as the shell has them.
    int subshell = 0;
    for (int shell = 1; shell <= 7; ++shell) {
        for (int l = 0; l < std::min(shell, 4); ++l) {
            ++subshell;
            const std::string expected = std::to_string(shell) + Letters[std::size_t(l)];
            QCOMPARE(QByteArray(OrbitalNames[std::size_t(subshell - 1)].data(), 2),
                     QByteArray(expected.c_str()));
            QCOMPARE(OrbitalNames[std::size_t(subshell - 1)].size(), std::size_t(2));
            QCOMPARE(subshellCapacity(subshell), 2 * (2 * l + 1));
        }
    }
    QCOMPARE(subshell, SubshellCount);
}

void TestElectronData::fillOrderIsMadelungUpTo7p()
{
    // Every subshell with n + l up to 8 in Madelung order: 6d is followed by
    // 7p, and 6f, 7d and 7f are left out.
    std::vector<int> expected;
    for (int s = 1; s <= SubshellCount; ++s) {
        if (shellOf(s) + letterOf(s) <= 8)
            expected.push_back(s);
    }
    std::stable_sort(expected.begin(), expected.end(), [](int a, int b) {
        const int na = shellOf(a) + letterOf(a);
        const int nb = shellOf(b) + letterOf(b);
        return na != nb ? na < nb : shellOf(a) < shellOf(b);
    });
    QCOMPARE(listOf(FillOrder), listOf(expected));
    QCOMPARE(FillOrder.back(), subshellNamed("7p"));
    QCOMPARE(FillOrder[FillOrder.size() - 2], subshellNamed("6d"));
}

void TestElectronData::everyRowIsAPossibleAtom_data()
{
    QTest::addColumn<int>("atomicNumber");
    for (int a = 1; a <= ElementRows; ++a)
        QTest::addRow("Z=%d", a) << a;
}

void TestElectronData::everyRowIsAPossibleAtom()
{
    QFETCH(int, atomicNumber);
    const TOccupancy &counts = row(atomicNumber);
    int sum = 0;
    int inFillOrder = 0;
    for (int s = 1; s <= SubshellCount; ++s) {
        const int c = counts[std::size_t(s - 1)];
        QVERIFY2(c >= 0 && c <= subshellCapacity(s), OrbitalNames[std::size_t(s - 1)].data());
        sum += c;
    }
    for (const int s : FillOrder)
        inFillOrder += counts[std::size_t(s - 1)];
    QCOMPARE(sum, atomicNumber);
    // The configuration line walks FillOrder, so it meets every electron.
    QCOMPARE(inFillOrder, atomicNumber);
    QCOMPARE(count(counts, "6f"), 0);
    QCOMPARE(count(counts, "7d"), 0);
    QCOMPARE(count(counts, "7f"), 0);
    QCOMPARE(count(counts, "7p"), atomicNumber == 103 ? 1 : 0);
}

void TestElectronData::exceptionRowsDifferOnlyWhereListed_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("stored");    // what the table holds where it departs
    QTest::addColumn<QString>("ruleGives"); // what the filling rule has there

    QTest::newRow("24 Cr half-filled 3d") << 24 << "3d5 4s1" << "3d4 4s2";
    QTest::newRow("29 Cu full 3d") << 29 << "3d10 4s1" << "3d9 4s2";
    QTest::newRow("41 Nb") << 41 << "4d4 5s1" << "4d3 5s2";
    QTest::newRow("42 Mo") << 42 << "4d5 5s1" << "4d4 5s2";
    QTest::newRow("43 Tc") << 43 << "4d6 5s1" << "4d5 5s2";
    QTest::newRow("44 Ru") << 44 << "4d7 5s1" << "4d6 5s2";
    QTest::newRow("45 Rh") << 45 << "4d8 5s1" << "4d7 5s2";
    QTest::newRow("46 Pd empty 5s") << 46 << "4d10 5s0" << "4d8 5s2";
    QTest::newRow("47 Ag") << 47 << "4d10 5s1" << "4d9 5s2";
    QTest::newRow("57 La 5d before 4f") << 57 << "4f0 5d1" << "4f1 5d0";
    QTest::newRow("64 Gd") << 64 << "4f7 5d1" << "4f8 5d0";
    QTest::newRow("78 Pt") << 78 << "5d9 6s1" << "5d8 6s2";
    QTest::newRow("79 Au") << 79 << "5d10 6s1" << "5d9 6s2";
    QTest::newRow("89 Ac 6d before 5f") << 89 << "5f0 6d1" << "5f1 6d0";
    QTest::newRow("90 Th") << 90 << "5f0 6d2" << "5f2 6d0";
    QTest::newRow("91 Pa") << 91 << "5f2 6d1" << "5f3 6d0";
    QTest::newRow("92 U") << 92 << "5f3 6d1" << "5f4 6d0";
    QTest::newRow("96 Cm") << 96 << "5f7 6d1" << "5f8 6d0";
    QTest::newRow("97 Bk") << 97 << "5f8 6d1" << "5f9 6d0";
    QTest::newRow("103 Lr 7p instead of 6d") << 103 << "6d0 7p1" << "6d1 7p0";
    QTest::newRow("110 Ds") << 110 << "6d9 7s1" << "6d8 7s2";
    QTest::newRow("111 Rg") << 111 << "6d10 7s1" << "6d9 7s2";
}

void TestElectronData::exceptionRowsDifferOnlyWhereListed()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, stored);
    QFETCH(QString, ruleGives);

    const TOccupancy rule = ruleRow(atomicNumber);
    TOccupancy expected = rule;
    for (const auto &[subshell, c] : readCounts(ruleGives))
        QCOMPARE(rule[std::size_t(subshell - 1)], c);
    for (const auto &[subshell, c] : readCounts(stored))
        expected[std::size_t(subshell - 1)] = c;
    QVERIFY(expected != rule);
    QCOMPARE(listOf(row(atomicNumber)), listOf(expected));
}

void TestElectronData::otherRowsFollowTheRule()
{
    int followers = 0;
    for (int a = 1; a <= ElementRows; ++a) {
        if (ExceptionNumbers.contains(a)) {
            QVERIFY2(row(a) != ruleRow(a), qPrintable(QStringLiteral("Z=%1").arg(a)));
            continue;
        }
        QVERIFY2(row(a) == ruleRow(a), qPrintable(QStringLiteral("Z=%1").arg(a)));
        ++followers;
    }
    QCOMPARE(followers, 90);
}

void TestElectronData::telltaleRows()
{
    TOccupancy hydrogen{};
    hydrogen[0] = 1;
    QCOMPARE(listOf(row(1)), listOf(hydrogen));
    TOccupancy helium{};
    helium[0] = 2;
    QCOMPARE(listOf(row(2)), listOf(helium));

    QCOMPARE(count(row(24), "3d"), 5);
    QCOMPARE(count(row(24), "4s"), 1);
    QCOMPARE(count(row(25), "3d"), 5);
    QCOMPARE(count(row(25), "4s"), 2);

    for (int a = 37; a <= ElementRows; ++a)
        QVERIFY2((count(row(a), "5s") == 0) == (a == 46), qPrintable(QStringLiteral("Z=%1").arg(a)));

    QCOMPARE(count(row(57), "5d"), 1);
    QCOMPARE(count(row(57), "4f"), 0);
    QCOMPARE(count(row(89), "6d"), 1);
    QCOMPARE(count(row(89), "5f"), 0);
    QCOMPARE(count(row(103), "7p"), 1);
    QCOMPARE(count(row(103), "6d"), 0);

    const TOccupancy &last = row(112);
    QCOMPARE(count(last, "5f"), 14);
    QCOMPARE(count(last, "6s"), 2);
    QCOMPARE(count(last, "6p"), 6);
    QCOMPARE(count(last, "6d"), 10);
    QCOMPARE(count(last, "7s"), 2);
    // The last occupied subshell in writing order is 6d.
    const auto lastOccupied = std::find_if(FillOrder.rbegin(), FillOrder.rend(), [&](int s) {
        return last[std::size_t(s - 1)] > 0;
    });
    QCOMPARE(*lastOccupied, subshellNamed("6d"));
}

void TestElectronData::fullSubshellsOfFourteen()
{
    // 14 is the largest count, and only 4f (from 70) and 5f (from 102) reach it.
    QList<int> full4f;
    QList<int> full5f;
    for (int a = 1; a <= ElementRows; ++a) {
        const TOccupancy &counts = row(a);
        QVERIFY(*std::max_element(counts.begin(), counts.end()) <= 14);
        for (int s = 1; s <= SubshellCount; ++s) {
            if (counts[std::size_t(s - 1)] != 14)
                continue;
            if (s == subshellNamed("4f"))
                full4f.append(a);
            else if (s == subshellNamed("5f"))
                full5f.append(a);
            else
                QFAIL(qPrintable(QStringLiteral("14 electrons outside 4f and 5f in Z=%1").arg(a)));
        }
    }
    QCOMPARE(full4f.size(), 112 - 70 + 1);
    QCOMPARE(full4f.front(), 70);
    QCOMPARE(full5f.size(), 112 - 102 + 1);
    QCOMPARE(full5f.front(), 102);
}

QTEST_GUILESS_MAIN(TestElectronData)
#include "tst_electrondata.moc"
