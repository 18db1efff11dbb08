// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "dialogs/forms/UAbout.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"
#include "dialogs/forms/USrchName.h"
#include "dialogs/forms/USrchNumber.h"
#include "dialogs/forms/USrchSymbol.h"
#include "FormTestSupport.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

// What a screen reader gets from every window: each field named by its label,
// the grid's cells, the memo's lines and the diagrams readable as text.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFieldIsNamed_data();
    void everyFieldIsNamed();
    void gridCellsAndMemoAreReadable();
    void diagramsAreDescribed();

private:
    std::unique_ptr<TTemporarySettings> m_settings;
};

using Factory = std::function<QWidget *()>;
Q_DECLARE_METATYPE(Factory)

namespace {
TEInfo2 *normalDialog(int atomicNumber)
{
    auto *dialog = new TEInfo2;
    dialog->Props = propertyTexts(atomicNumber);
    dialog->Occupancy = ElectronTable[std::size_t(atomicNumber - 1)];
    return dialog;
}
} // namespace

void TestAccessibility::initTestCase()
{
    m_settings = std::make_unique<TTemporarySettings>();
    QAccessible::setActive(true);
}

void TestAccessibility::everyFieldIsNamed_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("expectedFields");
    QTest::newRow("simplified dialog") << Factory([] { return new TEInfo; }) << 16;
    QTest::newRow("normal dialog") << Factory([] { return normalDialog(26); }) << 6;
    QTest::newRow("search by number") << Factory([] { return new TSrchNumber; }) << 3;
    QTest::newRow("search by name") << Factory([] { return new TSrchName; }) << 1;
    QTest::newRow("search by symbol") << Factory([] { return new TSrchSymbol; }) << 1;
    QTest::newRow("options") << Factory([] { return new TOptions; }) << 2;
    // Labels and a button only: nothing to name.
    QTest::newRow("about") << Factory([] { return new TAboutBox; }) << 0;
}

void TestAccessibility::everyFieldIsNamed()
{
    QFETCH(Factory, make);
    QFETCH(int, expectedFields);
    std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    int fields = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool field = qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
                        || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
                        || qobject_cast<QAbstractItemView *>(w);
        // Editors inside a spin box or combo box are named through their owner.
        if (!field || !w->isVisibleTo(window.get())
            || qobject_cast<QAbstractSpinBox *>(w->parentWidget())
            || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        ++fields;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName() + QStringLiteral(" has no name")));
        QVERIFY2(!name.contains(QLatin1Char('&')), qPrintable(name));
    }
    QCOMPARE(fields, expectedFields);
}

void TestAccessibility::gridCellsAndMemoAreReadable()
{
    std::unique_ptr<TEInfo2> dialog(normalDialog(1));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(dialog->ui.StringGrid1);
    QAccessibleTableInterface *table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 16);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->cellAt(12, 0)->text(QAccessible::Name), QStringLiteral("Year of discovery"));
    // The stored blanks reach the reader too.
    QCOMPARE(table->cellAt(12, 1)->text(QAccessible::Name), QStringLiteral("1766        "));

    QAccessibleInterface *memo = QAccessible::queryAccessibleInterface(dialog->ui.Memo1);
    QAccessibleTextInterface *text = memo->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("   1\n 1s "));
}

void TestAccessibility::diagramsAreDescribed()
{
    std::unique_ptr<TEInfo2> dialog(normalDialog(7));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto name = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    auto value = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value); };
    QCOMPARE(name(dialog->ui.Edit1), QStringLiteral("2s box"));
    QCOMPARE(name(dialog->ui.Edit4), QStringLiteral("2p box 3"));
    QCOMPARE(value(dialog->ui.Edit1), QStringLiteral("\u2191\u2193"));
    QCOMPARE(value(dialog->ui.Edit4), QStringLiteral("\u2191"));
    QCOMPARE(name(dialog->ui.VENo), QStringLiteral("5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog->ui.LSymbol)->text(QAccessible::Description),
             QStringLiteral("N with 5 dots"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
