// SPDX-License-Identifier: MIT
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "dialogs/forms/UInfo2.h"
#include "formsupport/ReaderTexts.h"
#include "FormTestSupport.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QTest>

#include <memory>

// The texts only a screen reader hears are built once one listens: a dialog
// opened with none builds none of them, and one that starts listening while
// the dialog is open hears them all, in the dialog as it is then. Its own
// process: once accessibility is on, Qt keeps it on.
class TestReaderTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_settings = std::make_unique<TTemporarySettings>(); }
    void buildsFollowTheReader_data();
    void buildsFollowTheReader();
    void builtOnceAReaderListens();

private:
    std::unique_ptr<TTemporarySettings> m_settings;
};

void TestReaderTexts::buildsFollowTheReader_data()
{
    QTest::addColumn<QStringList>("steps"); // build, on, off, gone (the owner)
    QTest::addColumn<int>("built");
    QTest::newRow("at once while a reader listens") << QStringList{"on", "build"} << 1;
    QTest::newRow("kept while none listens") << QStringList{"build"} << 0;
    QTest::newRow("kept, built when one starts") << QStringList{"build", "on"} << 1;
    QTest::newRow("kept, not built when one stops") << QStringList{"build", "off"} << 0;
    QTest::newRow("built once, not again at the next start")
        << QStringList{"build", "on", "off", "on", "off", "on"} << 1;
    QTest::newRow("the latest build of an owner alone") << QStringList{"build", "build", "on"} << 1;
    QTest::newRow("kept again after the reader stopped") << QStringList{"on", "off", "build", "on"} << 1;
    QTest::newRow("none for an owner gone") << QStringList{"build", "gone", "on"} << 0;
}

// When the builds run, counted over a reader starting and stopping.
void TestReaderTexts::buildsFollowTheReader()
{
    QFETCH(QStringList, steps);
    QFETCH(int, built);
    QAccessible::setActive(false);
    const auto stop = qScopeGuard([] { QAccessible::setActive(false); });
    auto owner = std::make_unique<QObject>();
    int count = 0;
    for (const QString &step : steps) {
        if (step == QLatin1String("build"))
            buildForReaders(owner.get(), [&count] { ++count; });
        else if (step == QLatin1String("gone"))
            owner.reset();
        else
            QAccessible::setActive(step == QLatin1String("on"));
    }
    QCOMPARE(count, built);
}

void TestReaderTexts::builtOnceAReaderListens()
{
    QVERIFY(!QAccessible::isActive());
    auto dialog = std::make_unique<TEInfo2>();
    dialog->Props = propertyTexts(26);
    dialog->Occupancy = ElectronTable[25];
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->FormActivate();
    // What a sighted user sees is all there.
    QCOMPARE(control<QLabel>(dialog, "LSymbol")->text(), QStringLiteral("Fe"));
    QCOMPARE(control<QTableWidget>(dialog, "StringGrid1")->item(3, 1)->text(), QStringLiteral("55.847"));
    // Nothing only a reader hears.
    QVERIFY(control<QLabel>(dialog, "LSymbol")->accessibleName().isEmpty());
    QVERIFY(control<QPlainTextEdit>(dialog, "Memo1")->accessibleDescription().isEmpty());
    QVERIFY(control<QLineEdit>(dialog, "Edit1")->accessibleDescription().isEmpty());

    QAccessible::setActive(true);
    QCOMPARE(control<QLabel>(dialog, "LSymbol")->accessibleName(), QStringLiteral("Fe with 2 dots"));
    // The configuration is read from its value, worked out when asked; no
    // description repeats it.
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QPlainTextEdit>(dialog, "Memo1"))->text(QAccessible::Value),
             QStringLiteral("1s2 2s2 2p6 3s2 3p6 4s2 3d6"));
    QVERIFY(control<QPlainTextEdit>(dialog, "Memo1")->accessibleDescription().isEmpty());
    QCOMPARE(control<QLineEdit>(dialog, "Edit1")->accessibleName(), QStringLiteral("4s box"));
    QCOMPARE(control<QLineEdit>(dialog, "Edit1")->accessibleDescription(), QStringLiteral("2 electrons, paired"));
    QCOMPARE(control<QGroupBox>(dialog, "GroupBox4")->accessibleDescription(),
             QStringLiteral("4s: 2 of 2; 4p: 0 of 6"));
    // The units are worked out whenever asked, listening or not.
    QCOMPARE(control<QTableWidget>(dialog, "StringGrid1")->item(3, 1)->toolTip(), QStringLiteral("55.847 u"));
    QCOMPARE(control<QTableWidget>(dialog, "StringGrid1")->item(3, 1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("55.847 u"));

    // From now on each activation builds them at once.
    auto second = std::make_unique<TEInfo2>();
    second->Props = propertyTexts(11);
    second->Occupancy = ElectronTable[10];
    second->FormActivate();
    QCOMPARE(control<QLabel>(second, "LSymbol")->accessibleName(), QStringLiteral("Na with 1 dot"));
}

QTEST_MAIN(TestReaderTexts)
#include "tst_readertexts.moc"
