// SPDX-License-Identifier: MIT
#include "dialogs/core/OptionOrder.h"
#include "settings/SettingsStore.h"
#include "CoreTestSupport.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace {
// Checks how an order of sixteen properties is rearranged, loaded from settings and saved back.
// The helpers build the expected orders and read a settings file as plain key and value pairs, so
// results are compared with what is really on disk. Orders hold property numbers counted from 1 at
// positions counted from 0. The load and save tests first put the file in a known state through
// m_settings, then open a TSettingsStore on it; the save tests let that store go out of scope
// before they look at the file.
TPropertyOrder orderOf(std::initializer_list<std::pair<int, int>> exchanged)
{
    TPropertyOrder order = catalogueOrder();
    for (auto [a, b] : exchanged)
        std::swap(order[std::size_t(a)], order[std::size_t(b)]);
    return order;
}

// The data tables carry orders as QList<int>, so an actual order is turned into the same type
// before QCOMPARE.
QList<int> listOf(const TPropertyOrder &order)
{
    return QList<int>(order.begin(), order.end());
}

// The stored values as the file holds them, key by key.
QMap<QString, QString> storedValues(const QByteArray &file)
{
    QMap<QString, QString> values;
    for (const QByteArray &line : file.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        // Section headers and blank lines have no equals sign and are dropped, as is a line that
        // starts with one. Only the first equals sign splits, so later ones stay in the value.
        // Sections are not told apart: a key found twice keeps its last value.
        if (eq > 0)
            values.insert(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
    }
    return values;
}
} // namespace

enum class TDirection { Up, Down };
// Needed for the enum to travel through addColumn and QFETCH; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(TDirection)

// The options dialog's order moves and its lenient loads, without widgets.
class TestOptionOrder : public TSettingsTestCase
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void moveThenOppositeMoveRestores();
    void movesCarryRepeats();
    void dialogKindOfEntry_data();
    void dialogKindOfEntry();
    void loads_data();
    void loads();
    void saveWritesSeventeenTextValues();
    void saveKeepsTheWholeFile();
    void failedSaveThrowsAndWritesNothing();

};

void TestOptionOrder::moves_data()
{
    QTest::addColumn<TDirection>("direction");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("up from the middle") << TDirection::Up << 5 << 4 << listOf(orderOf({{4, 5}}));
    QTest::newRow("up from the second row") << TDirection::Up << 1 << 0 << listOf(orderOf({{0, 1}}));
    // Wrapping exchanges the two end rows and leaves the fourteen between them in place; it is no
    // rotation. Property 1 lands in the last row and property 16 in the first.
    QTest::newRow("up from the first row wraps to the last")
        << TDirection::Up << 0 << 15 << listOf(orderOf({{0, 15}}));
    QTest::newRow("up from the last row") << TDirection::Up << 15 << 14 << listOf(orderOf({{14, 15}}));
    QTest::newRow("down from the middle") << TDirection::Down << 5 << 6 << listOf(orderOf({{5, 6}}));
    QTest::newRow("down from the first row") << TDirection::Down << 0 << 1 << listOf(orderOf({{0, 1}}));
    QTest::newRow("down from the last row wraps to the first")
        << TDirection::Down << 15 << 0 << listOf(orderOf({{0, 15}}));
    QTest::newRow("down from the row before last")
        << TDirection::Down << 14 << 15 << listOf(orderOf({{14, 15}}));
}

void TestOptionOrder::moves()
{
    QFETCH(TDirection, direction);
    QFETCH(int, row);
    QFETCH(int, selected);
    QFETCH(QList<int>, order);

    TPropertyOrder actual = catalogueOrder();
    // Both moves change the order in place and return the row where the moved property now stands.
    const int now = direction == TDirection::Up ? moveUp(actual, row) : moveDown(actual, row);
    QCOMPARE(now, selected);
    QCOMPARE(listOf(actual), order);
    // The selection follows the property that was moved.
    QCOMPARE(actual[std::size_t(now)], row + 1);
}

void TestOptionOrder::moveThenOppositeMoveRestores()
{
    for (int row = 0; row < PropertyCount; ++row) {
        // Starting from an order that is already mixed shows that the moves work on rows, whatever
        // property numbers these hold.
        TPropertyOrder order = orderOf({{2, 9}, {0, 13}});
        const TPropertyOrder before = order;
        // The inner move runs first, because its result is the row handed to the outer one. From
        // row 0, up gives 15 and exchanges rows 0 and 15; down from 15 wraps to 0 and exchanges
        // them back.
        QCOMPARE(moveDown(order, moveUp(order, row)), row);
        QCOMPARE(order, before);
        QCOMPARE(moveUp(order, moveDown(order, row)), row);
        QCOMPARE(order, before);
    }
}

void TestOptionOrder::movesCarryRepeats()
{
    // Positions 1 and 2 both hold property 3.
    TPropertyOrder order = catalogueOrder();
    order[0] = 3;
    order[1] = 3;
    order[2] = 1;
    // The order starts as 3, 3, 1, 4 and so on to 16. This move exchanges the first 3 with the 16
    // at the end; the next one exchanges the remaining 3 in row 1 with the 1 below it. Both copies
    // survive and property 2 stays absent.
    QCOMPARE(moveUp(order, 0), 15);
    QCOMPARE(moveDown(order, 1), 2);
    QCOMPARE(listOf(order), (QList<int>{16, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 3}));
}

void TestOptionOrder::dialogKindOfEntry_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("kind");
    QTest::newRow("Simplified dialog") << 0 << 1;
    QTest::newRow("Normal dialog") << 1 << 2;
    // An index of -1, no entry chosen, gives the same kind as the normal dialog.
    QTest::newRow("no entry") << -1 << 2;
}

void TestOptionOrder::dialogKindOfEntry()
{
    QFETCH(int, entry);
    QFETCH(int, kind);
    // The leading colons reach the free function, which this test method of the same name would
    // otherwise hide.
    QCOMPARE(::dialogKindOfEntry(entry), kind);
}

void TestOptionOrder::loads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("kindFailure");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QString>("orderFailure");

    const QList<int> catalogue = listOf(catalogueOrder());
    QTest::newRow("nothing stored: simplified dialog, catalogue order")
        << QByteArray() << 1 << QString() << catalogue << QString();
    QTest::newRow("normal dialog and an exchanged pair")
        << elementInfoFile({"Dialog=2", "Prop1=16", "Prop16=1"}) << 2 << QString()
        << listOf(orderOf({{0, 15}})) << QString();
    QTest::newRow("other kinds are read as stored")
        << elementInfoFile({"Dialog=3"}) << 3 << QString() << catalogue << QString();
    QTest::newRow("text that is no number reads as the default")
        << elementInfoFile({"Dialog=abc", "Prop4=x", "Prop5="}) << 1 << QString() << catalogue << QString();
    QTest::newRow("a repeat is kept")
        << elementInfoFile({"Prop1=3"}) << 1 << QString() << orderWith({{1, 3}}) << QString();
    // Property numbers run from 1 to 16, so 0, 17 and -1 each fall just outside or below, and
    // these rows keep their catalogue values without a failure being told.
    QTest::newRow("out of range reads as missing")
        << elementInfoFile({"Prop1=0", "Prop2=17", "Prop3=-1"}) << 1 << QString() << catalogue << QString();
    QTest::newRow("a value that is not text stands at its default, the rest is read")
        << elementInfoFile({"Prop3=" + variantNumber(5), "Prop6=7", "Prop7=6"}) << 1 << QString()
        << listOf(orderOf({{5, 6}})) << QStringLiteral("Invalid data type for 'Prop3'");
    // Dialog and two rows fail here. Opening tells of Dialog, while Undo, which doesn't read
    // Dialog, tells of Prop9, the earlier of the two rows.
    QTest::newRow("the first failure is the one told")
        << elementInfoFile({"Dialog=" + variantNumber(2), "Prop9=" + variantNumber(1),
                            "Prop12=@ByteArray(12)"})
        << 1 << QStringLiteral("Invalid data type for 'Dialog'") << catalogue
        << QStringLiteral("Invalid data type for 'Prop9'");
}

void TestOptionOrder::loads()
{
    QFETCH(QByteArray, file);
    QFETCH(int, kind);
    QFETCH(QString, kindFailure);
    QFETCH(QList<int>, order);
    QFETCH(QString, orderFailure);

    m_settings->writeRaw(file);
    TSettingsStore store;
    // Opening the dialog reads both and tells the first failure; Undo reads the rows alone.
    const TOptionsLoad opened = loadOptions(store);
    QCOMPARE(opened.dialogKind, kind);
    QCOMPARE(listOf(opened.order), order);
    // A failure in the kind takes precedence; one in the rows is told only when the kind was read
    // without trouble.
    QCOMPARE(opened.failure, kindFailure.isEmpty() ? orderFailure : kindFailure);
    const TOptionsLoad undone = loadPropertyOrder(store);
    QCOMPARE(listOf(undone.order), order);
    QCOMPARE(undone.failure, orderFailure);
}

void TestOptionOrder::saveWritesSeventeenTextValues()
{
    // Dialog starts as a value that is not text, so the save has to replace it with the text 2,
    // and the unrelated key has to survive.
    m_settings->writeRaw(elementInfoFile({"Dialog=" + variantNumber(2), "Other=kept"}));
    {
        TSettingsStore store;
        saveOptions(store, 2, orderOf({{0, 15}, {3, 4}}));
    }
    QMap<QString, QString> expected{{QStringLiteral("Dialog"), QStringLiteral("2")},
                                    {QStringLiteral("Other"), QStringLiteral("kept")}};
    const TPropertyOrder order = orderOf({{0, 15}, {3, 4}});
    // Keys count from 1 and positions from 0. With these exchanges Prop1 is 16, Prop4 is 5, Prop5
    // is 4 and Prop16 is 1.
    for (int k = 1; k <= PropertyCount; ++k)
        expected.insert(QStringLiteral("Prop%1").arg(k), QString::number(order[std::size_t(k - 1)]));
    // Comparing whole maps also catches a key too many or too few.
    QCOMPARE(storedValues(m_settings->readRaw()), expected);
}

void TestOptionOrder::saveKeepsTheWholeFile()
{
#ifdef Q_OS_WIN
    QSKIP("the lines of a settings file are Linux ones; the registry holds values alone");
#endif
    // A file as Qt writes it, shared with another program: its sections, and
    // the values it keeps among ours, must come through byte for byte, while
    // Dialog and the rows take the new choice (1; rows 4 and 5 exchanged) and
    // stand together, in their own order, right below the section's header.
    m_settings->writeRaw(settingsFile("whole-file.conf"));
    {
        TSettingsStore store;
        saveOptions(store, 1, orderOf({{3, 4}}));
    }
    // Split into lines, a mismatch is reported at the first line that differs.
    QCOMPARE(m_settings->readRaw().split('\n'), settingsFile("whole-file-saved.conf").split('\n'));
}

void TestOptionOrder::failedSaveThrowsAndWritesNothing()
{
#ifdef Q_OS_WIN
    QSKIP("the settings are no file here; tst_windowsregistry makes the registry's saves fail");
#endif
    // A folder where the file belongs cannot be written, not even by root.
    QVERIFY(QDir().mkpath(m_settings->filePath()));
    // Stays empty if nothing is thrown, which then fails the comparison below.
    QString message;
    {
        TSettingsStore store;
        try {
            saveOptions(store, 1, catalogueOrder());
        } catch (const ESettingsError &error) {
            message = error.message();
        }
    }
    QCOMPARE(message, QStringLiteral("Failed to set data for 'Dialog'"));
    QVERIFY(QFileInfo(m_settings->filePath()).isDir());
    QVERIFY(QDir(m_settings->filePath()).isEmpty());
    // Looks in the parent folder for files, hidden ones included, that the failed save may have
    // left beside the target.
    const QStringList beside = QFileInfo(m_settings->filePath()).dir().entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(beside.isEmpty(), qPrintable(beside.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestOptionOrder)
#include "tst_optionorder.moc"
