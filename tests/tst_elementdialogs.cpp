// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "data/ElementData.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "FormTestSupport.h"

#include <QAccessible>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

// What the two element dialogs show, read from their widgets after the real
// path through DisplayElement, exactly as stored (trailing blanks included).
class TestElementDialogs : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and calls it once for each row, so the two
    // have to be renamed together.
    void simplifiedDialogLayout_data();
    void simplifiedDialogLayout();
    void simplifiedDialogShowsEveryProperty_data();
    void simplifiedDialogShowsEveryProperty();
    void simplifiedDialogTellingTexts();
    void normalDialogLayout();
    void places_data();
    void places();
    void propertyListFollowsOrder_data();
    void propertyListFollowsOrder();
    void propertyListKeepsBlanks();
    void fieldsAreNamedByTheirLabels();
};

// Bounds and label points are relative to the group box, since geometry() and pos() measure from
// the parent: AnumEdit at {96, 24} is not 96 pixels from the dialog's edge. A one-line field has
// its label 4 pixels below its own top (24 and 28, 56 and 60); DiscovererMemo has it 16 pixels
// above instead (96 and 80).
void TestElementDialogs::simplifiedDialogLayout_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("labelAt");

    // Plain literals keep the table readable; the loop below turns them into QString, the type the
    // columns are declared with.
    struct Row { const char *field, *group; QRect bounds; const char *label; QPoint at; };
    const Row rows[] = {
        {"AnumEdit", "General information:", {96, 24, 121, 21}, "Atomic number:", {8, 28}},
        {"SymbolEdit", "General information:", {96, 56, 121, 21}, "Symbol:", {8, 60}},
        {"NameEdit", "General information:", {96, 88, 121, 21}, "Name:", {8, 92}},
        {"MassEdit", "General information:", {96, 120, 121, 21}, "Av. atomic mass:", {8, 124}},
        {"BoilingEdit", "Physical properties:", {96, 16, 121, 21}, "Boiling point:", {8, 20}},
        {"MeltingEdit", "Physical properties:", {96, 48, 121, 21}, "Melting point:", {8, 52}},
        {"DensityEdit", "Physical properties:", {96, 80, 121, 21}, "Density:", {8, 84}},
        {"ElectronegativityEdit", "Physical properties:", {96, 112, 121, 21}, "Electronegativity:", {8, 116}},
        {"EnergyEdit", "Physical properties:", {96, 144, 121, 21}, "Ionization energy:", {8, 148}},
        {"SIsoNoEdit", "Isotopes:", {152, 24, 121, 21}, "No. of stable isotopes:", {8, 28}},
        {"IsoNoEdit", "Isotopes:", {152, 56, 121, 21}, "No. of isotopes:", {8, 60}},
        {"IsoMassEdit", "Isotopes:", {152, 88, 121, 21}, "Mass of most stable isotope:", {8, 92}},
        {"IsoLifeEdit", "Isotopes:", {152, 120, 121, 21}, "Half-life of most stable iso.:", {8, 124}},
        {"YearEdit", "Discovery:", {152, 16, 121, 21}, "Year of discovery:", {8, 20}},
        {"CrustEdit", "Discovery:", {152, 48, 121, 21}, "Earth crust content:", {8, 52}},
        {"DiscovererMemo", "Discovery:", {8, 96, 273, 73}, "Discoverer:", {8, 80}},
    };
    for (const Row &r : rows) {
        // The object name doubles as the row's tag, so a failure report tells which field is
        // wrong.
        QTest::newRow(r.field) << QString::fromLatin1(r.field) << QString::fromLatin1(r.group)
                               << r.bounds << QString::fromLatin1(r.label) << r.at;
    }
}

// Builds the dialog anew for each row, without showing it or giving it an element, so the sizes
// and places compared are those it has straight after construction.
void TestElementDialogs::simplifiedDialogLayout()
{
    QFETCH(QString, field);
    QFETCH(QString, group);
    QFETCH(QRect, bounds);
    QFETCH(QString, label);
    QFETCH(QPoint, labelAt);

    TEInfo dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Information about the element"));
    QCOMPARE(dialog.size(), QSize(566, 405));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    // findChild searches the whole tree and returns null for an unknown name; QVERIFY then leaves
    // the test before the pointer is used.
    auto *widget = dialog.findChild<QWidget *>(field);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), bounds);
    auto *box = qobject_cast<QGroupBox *>(widget->parentWidget());
    QVERIFY(box);
    QCOMPARE(box->title(), group);

    // The label is looked up by its buddy, not by its text, so a label with the right words that
    // is tied to no field, or to another one, fails at the null check. Were two labels tied to the
    // field, the last one found would be compared.
    QLabel *caption = nullptr;
    for (QLabel *l : box->findChildren<QLabel *>()) {
        if (l->buddy() == widget)
            caption = l;
    }
    QVERIFY2(caption, "the field's label is not its buddy");
    QCOMPARE(caption->text(), label);
    QCOMPARE(caption->pos(), labelAt);

    // One-line fields are read-only, the memo is not. A row added to the table must name a
    // QLineEdit or a QPlainTextEdit, since the second branch takes the latter for granted.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QVERIFY(edit->isReadOnly());
    else
        QVERIFY(!qobject_cast<QPlainTextEdit *>(widget)->isReadOnly());

    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OKButton"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
}

void TestElementDialogs::simplifiedDialogShowsEveryProperty_data()
{
    QTest::addColumn<int>("atomicNumber");
    // addRow formats its tag as printf does, so 26 gives "element 26".
    for (int a : {1, 2, 6, 14, 26, 50, 85, 98, 112})
        QTest::addRow("element %d", a) << a;
}

void TestElementDialogs::simplifiedDialogShowsEveryProperty()
{
    QFETCH(int, atomicNumber);
    // Must be stored before the dialog opens: Dialog=1 selects TEInfo, while an empty file leads
    // to TEInfo2, as propertyListFollowsOrder shows.
    m_settings->writeRaw(elementInfoFile({"Dialog=1"}));
    const auto texts = propertyTexts(atomicNumber);
    // Listed by property number, not by place in the dialog: index k belongs to property k + 1,
    // matching the order of propertyTexts. BoilingEdit at index 14 is property 15, though it comes
    // first in its group box.
    const char *const fields[PropertyCount] = {
        "AnumEdit", "SymbolEdit", "NameEdit", "MassEdit", "ElectronegativityEdit", "EnergyEdit",
        "DensityEdit", "IsoMassEdit", "SIsoNoEdit", "IsoNoEdit", "DiscovererMemo", "IsoLifeEdit",
        "YearEdit", "MeltingEdit", "BoilingEdit", "CrustEdit"};
    // A failing check inside the lambda records the failure and returns from the lambda alone, not
    // from the test function.
    withElementDialog(*m_main, atomicNumber, [&](QDialog *dialog) {
        QVERIFY(qobject_cast<TEInfo *>(dialog));
        for (int k = 0; k < PropertyCount; ++k) {
            QWidget *w = dialog->findChild<QWidget *>(QString::fromLatin1(fields[k]));
            // The two widget kinds have no common text getter. DiscovererMemo is the one that
            // takes the toPlainText() path.
            const QString shown = qobject_cast<QLineEdit *>(w)
                                      ? qobject_cast<QLineEdit *>(w)->text()
                                      : qobject_cast<QPlainTextEdit *>(w)->toPlainText();
            QCOMPARE(shown, texts[std::size_t(k)]);
        }
    });
}

// Spells the expected texts out, where simplifiedDialogShowsEveryProperty takes them from
// propertyTexts; a mistake shared by that helper and the dialog would show here.
void TestElementDialogs::simplifiedDialogTellingTexts()
{
    m_settings->writeRaw(elementInfoFile({"Dialog=1"}));
    withElementDialog(*m_main, 6, [](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("YearEdit"))->text(),
                 QStringLiteral("ancient times"));
        // The blanks after the dash are part of the stored text, so trimming it on the way to the
        // field fails here.
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("BoilingEdit"))->text(),
                 QStringLiteral("-       "));
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("AnumEdit"))->text(), QStringLiteral("6"));
    });
}

void TestElementDialogs::normalDialogLayout()
{
    TEInfo2 dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Information about the element"));
    QCOMPARE(dialog.size(), QSize(565, 371));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));

    // Comparing whole lists checks names, titles, number and order at once: a sixth box, or two
    // created in another order, fails. The search stops at direct children, so a box nested in
    // another would not be counted.
    const QList<std::pair<QString, QString>> boxes = {
        {QStringLiteral("GroupBox1"), QStringLiteral("List of properties:")},
        {QStringLiteral("GroupBox2"), QStringLiteral("Electron configuration:")},
        {QStringLiteral("GroupBox3"), QStringLiteral("Valence electrons:")},
        {QStringLiteral("GroupBox4"), QStringLiteral("Orbital box diagram:")},
        {QStringLiteral("GroupBox5"), QStringLiteral("Electron dot diagram:")},
    };
    QList<std::pair<QString, QString>> actual;
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
        actual.append({box->objectName(), box->title()});
    QCOMPARE(actual, boxes);

    auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    QVERIFY(grid);
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->rowCount(), 16);
    QCOMPARE(grid->columnWidth(0), 150);
    QCOMPARE(grid->columnWidth(1), 156);
    for (int row = 0; row < 16; ++row)
        QCOMPARE(grid->rowHeight(row), 14);
    // isHidden() is asked because isVisible() is false for any child of a dialog that is not
    // shown, and would prove nothing.
    QVERIFY(grid->horizontalHeader()->isHidden() && grid->verticalHeader()->isHidden());
    // Without scroll bars the cells have to fit: the columns take 150 + 156 = 306 of the grid's
    // 313 pixels, the rows 16 * 14 = 224 of its 249 (see places_data). Wider columns or taller
    // rows would put text out of reach of the mouse.
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With no triggers, neither a double click nor a key starts editing a cell.
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OKButton"));
    QVERIFY(ok->isDefault());
}

// Columns must exist before rows are added. Both dialogs have an OKButton, so the window's name,
// which places() fetches as "window", is needed to tell the rows apart.
void TestElementDialogs::places_data()
{
    addPlaceColumns();
    addPlaces("EInfo", {{"OKButton", "dialog", {246, 368, 75, 25}}});
    addPlaces("EInfo2", {
        {"GroupBox1", "dialog", {8, 8, 329, 273}},
        {"StringGrid1", "GroupBox1", {8, 16, 313, 249}},
        {"GroupBox2", "dialog", {8, 296, 545, 57}},
        {"GroupBox3", "dialog", {352, 48, 201, 65}},
        {"GroupBox4", "dialog", {352, 128, 137, 57}},
        {"GroupBox5", "dialog", {352, 200, 201, 81}},
        {"OKButton", "dialog", {480, 16, 75, 25}},
    });
}

void TestElementDialogs::places()
{
    QFETCH(QString, window);
    std::unique_ptr<QDialog> dialog;
    if (window == QLatin1String("EInfo"))
        dialog = std::make_unique<TEInfo>();
    else
        dialog = std::make_unique<TEInfo2>();
    // Any name but EInfo builds a TEInfo2 above, so this check also catches a mistyped window name
    // in the table.
    QCOMPARE(dialog->objectName(), window);
    verifyPlace(*dialog);
}

// In the file, the number after "Prop" is a place in the list and the value is the property shown
// there, both counted from 1. Prop1=16 therefore puts property 16 in grid row 0.
void TestElementDialogs::propertyListFollowsOrder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("rows"); // property number shown in each row

    const QList<int> catalogue = catalogueList();
    QTest::newRow("nothing stored") << QByteArray() << catalogue;

    QTest::newRow("first and last exchanged")
        << elementInfoFile({"Prop1=16", "Prop16=1"}) << orderWith({{1, 16}, {16, 1}});
    // Repeats are kept as stored: property 5 appears in rows 1 and 4, and property 2 in none.
    QTest::newRow("a repeated property") << elementInfoFile({"Prop2=5"}) << orderWith({{2, 5}});

    QList<int> reversed;
    QByteArray all = elementInfoFile({});
    // File and expected list grow together: k = 1 adds "Prop1=16" and expects 16 first, k = 16
    // adds "Prop16=1" and expects 1 last.
    for (int k = 1; k <= 16; ++k) {
        reversed << 17 - k;
        all += "Prop" + QByteArray::number(k) + '=' + QByteArray::number(17 - k) + '\n';
    }
    QTest::newRow("reversed") << all << reversed;

    // Zero, one past the end, a negative, a number too large for 32 bits and a non-number: each
    // leaves its place with the catalogue's property there.
    QTest::newRow("outside 1 to 16 shows the default")
        << elementInfoFile({"Prop1=0", "Prop2=17", "Prop3=-3", "Prop4=99999999999", "Prop5=x"}) << catalogue;
}

void TestElementDialogs::propertyListFollowsOrder()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, rows);
    m_settings->writeRaw(file);
    constexpr int Element = 26;
    const auto texts = propertyTexts(Element);
    withElementDialog(*m_main, Element, [&](QDialog *dialog) {
        QVERIFY(qobject_cast<TEInfo2 *>(dialog));
        QTableWidget *grid = dialog->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
        for (int row = 0; row < 16; ++row) {
            // Properties count from 1 but texts from 0. In the "reversed" case row 0 holds
            // property 16, whose text is texts[15].
            const int property = rows[row];
            QCOMPARE(grid->item(row, 0)->text(), propertyCaption(property));
            QCOMPARE(grid->item(row, 1)->text(), texts[std::size_t(property - 1)]);
        }
    });
    // Showing an element must not write settings back: the bytes stay the same, unusable values
    // included, and an empty file stays empty.
    QCOMPARE(m_settings->readRaw(), file);
}

// Writes no settings, so the rows come in the default order.
void TestElementDialogs::propertyListKeepsBlanks()
{
    withElementDialog(*m_main, 1, [](QDialog *dialog) {
        QTableWidget *grid = dialog->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
        const QList<std::pair<QString, QString>> expected = {
            {QStringLiteral("Atomic number"), QStringLiteral("1")},
            {QStringLiteral("Symbol"), QStringLiteral("H")},
            {QStringLiteral("Name"), QStringLiteral("HYDROGEN")},
        };
        for (int row = 0; row < expected.size(); ++row) {
            QCOMPARE(grid->item(row, 0)->text(), expected[row].first);
            QCOMPARE(grid->item(row, 1)->text(), expected[row].second);
        }
        // Grid rows count from 0, so row 12 is the thirteenth property.
        QCOMPARE(grid->item(12, 0)->text(), QStringLiteral("Year of discovery"));
        QCOMPARE(grid->item(12, 1)->text(), QStringLiteral("1766        "));
        // Row 10 is the discoverer; its length alone is checked, which proves that the padding up
        // to 50 characters is still there.
        QCOMPARE(grid->item(10, 1)->text().size(), 50);
        // The table view never elides a padded text.
        QCOMPARE(grid->textElideMode(), Qt::ElideNone);
    });
}

void TestElementDialogs::fieldsAreNamedByTheirLabels()
{
    // Assistive technology names a field by its buddy label.
    TEInfo dialog;
    dialog.show();
    // Samples both kinds of field: two line edits and the plain text edit.
    for (const char *name : {"AnumEdit", "YearEdit", "DiscovererMemo"}) {
        QWidget *field = dialog.findChild<QWidget *>(QString::fromLatin1(name));
        // Qt owns the interface it returns, so it is not deleted here.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), name);
        // The closing colon shows that the name comes from the label, such as "Atomic number:",
        // and not from the object name.
        QVERIFY(iface->text(QAccessible::Name).endsWith(QLatin1Char(':')));
    }
}

QTEST_MAIN(TestElementDialogs)
#include "tst_elementdialogs.moc"
