// SPDX-License-Identifier: MIT
#include "app/core/ChartCells.h"
#include "app/core/TablePicture.h"
#include "app/forms/ChartAccessible.h"
#include "app/forms/PictureControl.h"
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
#include "formsupport/Announcement.h"
#include "formsupport/TextFieldAccessible.h"
#include "formsupport/Translations.h"
#include "FormTestSupport.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <QScopeGuard>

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
    void captionsLabelTheirFields_data();
    void captionsLabelTheirFields();
    void gridCellsAndMemoAreReadable();
    void rowsAreHeadedByTheirCaptions_data();
    void rowsAreHeadedByTheirCaptions();
    void diagramsAreDescribed();
    void chartIsOneCellPerElement();
    void chartCellsSayWhatTheyShow_data();
    void chartCellsSayWhatTheyShow();
    void everyFrameMoveFocusesItsCell_data();
    void everyFrameMoveFocusesItsCell();
    void fieldsAreReadWhole_data();
    void fieldsAreReadWhole();
    void fieldTextByRange_data();
    void fieldTextByRange();
    void fieldSelectionAndWordAtCaret();
    void spinBoxEditIsReadThroughTheSpinBox();
    void numberSearchTellsEachStep_data();
    void numberSearchTellsEachStep();
    void innerFieldsAreNamed();
    void normalDialogTabsThroughEveryView();
    void normalDialogViewsSayWhatTheyShow();
    void viewsAreNamedOnceWithTheirBox_data();
    void viewsAreNamedOnceWithTheirBox();
    void dialogsNameTheirElement_data();
    void dialogsNameTheirElement();
    void discovererMemoLetsTabGo();
    void aboutCaptionsCarryTheirFigures();
    void aboutFiguresAreReadOnce_data();
    void aboutFiguresAreReadOnce();
    void configurationIsFoundWhereItIsShown_data();
    void configurationIsFoundWhereItIsShown();
    void optionsTellWhereThePropertyStands();
    void notificationsStandOutsideTheirWindow_data();
    void notificationsStandOutsideTheirWindow();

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
    // As the application object does, before any field is asked for.
    installTextFieldAccessibility();
    installChartAccessibility();
    QAccessible::setActive(true);
}

namespace {
QString accessibleName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

QString accessibleDescription(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

// The texts of the labels that name w.
QStringList labelsOf(QWidget *w)
{
    QStringList labels;
    const auto relations = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
    for (const auto &[label, relation] : relations)
        labels << label->text(QAccessible::Name);
    return labels;
}
} // namespace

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

void TestAccessibility::captionsLabelTheirFields_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("captions");
    QTest::newRow("simplified dialog") << Factory([] { return new TEInfo; }) << 16;
    QTest::newRow("normal dialog, the valence figures") << Factory([] { return normalDialog(26); }) << 3;
    QTest::newRow("search by number") << Factory([] { return new TSrchNumber; }) << 3;
    QTest::newRow("search by name") << Factory([] { return new TSrchName; }) << 1;
    QTest::newRow("search by symbol") << Factory([] { return new TSrchSymbol; }) << 1;
}

// Each caption is its field's label both ways: the field is labelled by it
// and it labels the field, as a reader follows the relation either way.
void TestAccessibility::captionsLabelTheirFields()
{
    QFETCH(Factory, make);
    QFETCH(int, captions);
    std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    int found = 0;
    for (QLabel *caption : window->findChildren<QLabel *>()) {
        if (!caption->buddy() || !caption->isVisibleTo(window.get()))
            continue;
        ++found;
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(caption);
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(caption->buddy());
        bool labelled = false;
        for (const auto &[other, relation] : field->relations(QAccessible::Label))
            labelled = labelled || other->object() == caption;
        QVERIFY2(labelled, qPrintable(caption->buddy()->objectName()));
        bool labels = false;
        for (const auto &[other, relation] : label->relations(QAccessible::Labelled))
            labels = labels || other->object() == caption->buddy();
        QVERIFY2(labels, qPrintable(caption->objectName()));
    }
    QCOMPARE(found, captions);
}

void TestAccessibility::gridCellsAndMemoAreReadable()
{
    std::unique_ptr<TEInfo2> dialog(normalDialog(1));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(control<QTableWidget>(dialog, "StringGrid1"));
    QAccessibleTableInterface *table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 16);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->cellAt(12, 0)->text(QAccessible::Name), QStringLiteral("Year of discovery"));
    // The stored text shows its blanks; the reader hears the value without them.
    QCOMPARE(control<QTableWidget>(dialog, "StringGrid1")->item(12, 1)->text(), QStringLiteral("1766        "));
    QCOMPARE(table->cellAt(12, 1)->text(QAccessible::Name), QStringLiteral("1766"));

    // The columns are named, though their headers are not shown.
    QCOMPARE(table->columnDescription(0), QStringLiteral("Property"));
    QCOMPARE(table->columnDescription(1), QStringLiteral("Value"));

    // The configuration is read as its one line, not as the memo's two rows.
    QAccessibleInterface *memo = QAccessible::queryAccessibleInterface(control<QPlainTextEdit>(dialog, "Memo1"));
    QAccessibleTextInterface *text = memo->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1s1"));
    QCOMPARE(memo->text(QAccessible::Value), QStringLiteral("1s1"));
    QCOMPARE(control<QPlainTextEdit>(dialog, "Memo1")->toPlainText(), QStringLiteral("   1\n 1s "));
}

void TestAccessibility::rowsAreHeadedByTheirCaptions_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("catalogue order") << 1 << 16;
    QTest::newRow("first and last exchanged") << 16 << 1;
}

// A reader's table navigation and where-am-I name each row by its header:
// the hidden vertical header gives the row's caption, not its number.
void TestAccessibility::rowsAreHeadedByTheirCaptions()
{
    QFETCH(int, first);
    QFETCH(int, last);
    std::unique_ptr<TEInfo2> dialog(normalDialog(26));
    dialog->Order[0] = first;
    dialog->Order[15] = last;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(control<QTableWidget>(dialog, "StringGrid1"))->tableInterface();
    QVERIFY(table);
    for (int row = 0; row < 16; ++row) {
        const QString caption = control<QTableWidget>(dialog, "StringGrid1")->item(row, 0)->text();
        QCOMPARE(table->rowDescription(row), caption);
        for (int column = 0; column < 2; ++column) {
            QAccessibleTableCellInterface *cell = table->cellAt(row, column)->tableCellInterface();
            QVERIFY(cell);
            const QList<QAccessibleInterface *> headers = cell->rowHeaderCells();
            // Qt makes each header cell anew for the caller and registers none;
            // through the cache it is deleted whichever way it came.
            const auto release = qScopeGuard([&headers] {
                for (QAccessibleInterface *header : headers)
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
            });
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.front()->text(QAccessible::Name), caption);
        }
    }
    QCOMPARE(table->rowDescription(0), propertyCaption(first));
    QCOMPARE(table->rowDescription(15), propertyCaption(last));
}

void TestAccessibility::diagramsAreDescribed()
{
    std::unique_ptr<TEInfo2> dialog(normalDialog(7));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto name = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    auto value = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value); };
    QCOMPARE(name(control<QLineEdit>(dialog, "Edit1")), QStringLiteral("2s box"));
    QCOMPARE(name(control<QLineEdit>(dialog, "Edit4")), QStringLiteral("2p box 3"));
    QCOMPARE(value(control<QLineEdit>(dialog, "Edit1")), QStringLiteral("\u2191\u2193"));
    QCOMPARE(value(control<QLineEdit>(dialog, "Edit4")), QStringLiteral("\u2191"));
    QCOMPARE(name(control<QLabel>(dialog, "VENo")), QStringLiteral("5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QLabel>(dialog, "LSymbol"))->text(QAccessible::Description),
             QStringLiteral("N with 5 dots"));
}

// The chart is a list of 112 cells in atomic-number order, each named as its
// tooltip is, described by class and place, at its place in the picture.
void TestAccessibility::chartIsOneCellPerElement()
{
    TMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TPictureControl *picture = main.image1();
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Element chart"));
    QCOMPARE(chart->childCount(), ElementCount);
    for (int a = 1; a <= ElementCount; ++a) {
        QAccessibleInterface *cell = chart->child(a - 1);
        QVERIFY(cell);
        QVERIFY(cell->text(QAccessible::Name).startsWith(QString::number(a) + QLatin1Char(' ')));
        QVERIFY(!cell->text(QAccessible::Description).isEmpty());
        QCOMPARE(cell->parent(), chart);
        QCOMPARE(chart->indexOfChild(cell), a - 1);
        const QRect box = cellBox(a);
        QCOMPARE(cell->rect(), QRect(picture->mapToGlobal(box.topLeft()), box.size()));
        const QPoint inside = picture->mapToGlobal(box.center());
        QCOMPARE(chart->childAt(inside.x(), inside.y()), cell);
        QVERIFY(!cell->state().focused);
    }
    QCOMPARE(chart->child(ElementCount), nullptr);
    // Nothing framed yet: no cell has the focus.
    QCOMPARE(chart->focusChild(), nullptr);
}

void TestAccessibility::chartCellsSayWhatTheyShow_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("H, non-metal, s block") << 1 << "1 H HYDROGEN" << "non-metal, period 1, group 1";
    QTest::newRow("He, across period 1") << 2 << "2 He HELIUM" << "non-metal, period 1, group 18";
    QTest::newRow("Li, metal, s block") << 3 << "3 Li LITHIUM" << "metal, period 2, group 1";
    QTest::newRow("B, semi-metal, p block") << 5 << "5 B BORON" << "semi-metal, period 2, group 13";
    QTest::newRow("C, non-metal, p block") << 6 << "6 C CARBON" << "non-metal, period 2, group 14";
    QTest::newRow("Si, semi-metal") << 14 << "14 Si SILICON" << "semi-metal, period 3, group 14";
    QTest::newRow("Cl, halogen") << 17 << "17 Cl CHLORINE" << "non-metal, period 3, group 17";
    QTest::newRow("Fe, d block") << 26 << "26 Fe IRON" << "metal, period 4, group 8";
    QTest::newRow("Ge, semi-metal of period 4") << 32 << "32 Ge GERMANIUM" << "semi-metal, period 4, group 14";
    QTest::newRow("Te, semi-metal of period 5") << 52 << "52 Te TELLURIUM" << "semi-metal, period 5, group 16";
    QTest::newRow("I, non-metal of period 5") << 53 << "53 I IODINE" << "non-metal, period 5, group 17";
    QTest::newRow("La, before the lanthanides") << 57 << "57 La LANTHANUM" << "metal, period 6, group 3";
    QTest::newRow("Ce, first lanthanide") << 58 << "58 Ce CERIUM" << "metal, period 6, lanthanides";
    QTest::newRow("Gd, a lanthanide") << 64 << "64 Gd GADOLINIUM" << "metal, period 6, lanthanides";
    QTest::newRow("Lu, last lanthanide") << 71 << "71 Lu LUTETIUM" << "metal, period 6, lanthanides";
    QTest::newRow("Hf, after the lanthanides") << 72 << "72 Hf HAFNIUM" << "metal, period 6, group 4";
    QTest::newRow("Rn, non-metal of period 6") << 86 << "86 Rn RADON" << "non-metal, period 6, group 18";
    QTest::newRow("Fr, period 7") << 87 << "87 Fr FRANCIUM" << "metal, period 7, group 1";
    QTest::newRow("Ac, before the actinides") << 89 << "89 Ac ACTINIUM" << "metal, period 7, group 3";
    QTest::newRow("Th, first actinide") << 90 << "90 Th THORIUM" << "metal, period 7, actinides";
    QTest::newRow("U, an actinide") << 92 << "92 U URANIUM" << "metal, period 7, actinides";
    QTest::newRow("Lr, last actinide") << 103 << "103 Lr LAWRENCIUM" << "metal, period 7, actinides";
    QTest::newRow("112, last cell") << 112 << "" << "metal, period 7, group 12";
}

// Cells by class and block, from the chart's own interface, against what the
// picture shows of them (an empty name: not checked here).
void TestAccessibility::chartCellsSayWhatTheyShow()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TMain main;
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(main.image1());
    QAccessibleInterface *cell = chart->child(atomicNumber - 1);
    QVERIFY(cell);
    if (!name.isEmpty())
        QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->text(QAccessible::Description), description);
    QCOMPARE(cell->role(), QAccessible::ListItem);
}

void TestAccessibility::everyFrameMoveFocusesItsCell_data()
{
    addFrameMoveRows();
}

// After each key that moves the frame the framed cell is the chart's focus
// child, focused and selected; the others are neither. (Offscreen, Qt sends
// no accessibility events: tst_accessibilityevents checks them.)
void TestAccessibility::everyFrameMoveFocusesItsCell()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, framed);
    TMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TPictureControl *picture = main.image1();
    QTRY_VERIFY(picture->hasFocus());
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(picture);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        pressFrameMoveKey(picture, keys[i]);
        const int a = framed[i];
        QCOMPARE(picture->framedElement(), a);
        QCOMPARE(chart->focusChild(), chart->child(a - 1));
        for (int other = 1; other <= ElementCount; ++other) {
            const QAccessible::State state = chart->child(other - 1)->state();
            QCOMPARE(bool(state.focused), other == a);
            QCOMPARE(bool(state.selected), other == a);
        }
    }

    // The focus coming back to the chart comes back to the framed cell.
    const int last = framed.last();
    main.findChild<QScrollArea *>(QStringLiteral("ClientArea"))->setFocus();
    QTRY_VERIFY(!picture->hasFocus());
    QCOMPARE(chart->focusChild(), nullptr);
    QVERIFY(!chart->child(last - 1)->state().focused);
    picture->setFocus();
    QTRY_VERIFY(picture->hasFocus());
    QCOMPARE(chart->focusChild(), chart->child(last - 1));
}
void TestAccessibility::fieldsAreReadWhole_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("simplified dialog, number") << Factory([] {
        auto *dialog = new TEInfo;
        dialog->showProperties(propertyTexts(26));
        return dialog;
    }) << "AnumEdit" << "26";
    QTest::newRow("simplified dialog, name") << Factory([] {
        auto *dialog = new TEInfo;
        dialog->showProperties(propertyTexts(1));
        return dialog;
    }) << "NameEdit" << "HYDROGEN";
    // The field shows the stored blanks; a reader would only speak them.
    QTest::newRow("simplified dialog, without the trailing blanks") << Factory([] {
        auto *dialog = new TEInfo;
        dialog->showProperties(propertyTexts(26));
        return dialog;
    }) << "BoilingEdit" << "2750";
    QTest::newRow("number search, name") << Factory([] { return new TSrchNumber; }) << "Edit2" << "HYDROGEN";
    QTest::newRow("number search, number") << Factory([] {
        auto *dialog = new TSrchNumber;
        control<QSpinBox>(dialog, "SpinEdit1")->setValue(26);
        return dialog;
    }) << "SpinEdit1" << "26";
    QTest::newRow("name search, typed") << Factory([] {
        auto *dialog = new TSrchName;
        QTest::keyClicks(control<QLineEdit>(dialog, "Edit1"), QStringLiteral("iron"));
        return dialog;
    }) << "Edit1" << "IRON";
    QTest::newRow("orbital box, paired") << Factory([] { return normalDialog(26); }) << "Edit1"
                                         << QStringLiteral("\u2191\u2193");
    QTest::newRow("orbital box, single") << Factory([] { return normalDialog(7); }) << "Edit4"
                                         << QStringLiteral("\u2191");
}

// One text-attribute run over the whole text, so a reader that splits the
// text at the runs keeps its last character.
void TestAccessibility::fieldsAreReadWhole()
{
    QFETCH(Factory, make);
    QFETCH(QString, field);
    QFETCH(QString, text);
    std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *widget = window->findChild<QWidget *>(field);
    QVERIFY(widget);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface *textIface = iface->textInterface();
    QVERIFY(textIface);
    QCOMPARE(textIface->characterCount(), int(text.size()));
    QCOMPARE(textIface->text(0, textIface->characterCount()), text);
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1;
        int end = -1;
        textIface->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
    }
    QCOMPARE(iface->text(QAccessible::Value), text);
    // Its character places lie in the field, left to right.
    const QRect first = textIface->characterRect(0);
    QVERIFY(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).intersects(first));
    if (text.size() > 1)
        QVERIFY(textIface->characterRect(1).left() > first.left());
    // Each box starts where its character does: the point at its left edge
    // is that character's offset, as a reader's review by the pointer asks.
    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect box = textIface->characterRect(offset);
        QCOMPARE(textIface->offsetAtPoint(QPoint(box.left(), box.center().y())), offset);
    }
}

namespace {
// A name field holding "IRON ORE", shown, with its text interface.
struct TNameField
{
    std::unique_ptr<TSrchName> dialog = std::make_unique<TSrchName>();
    QLineEdit *edit = control<QLineEdit>(dialog, "Edit1");
    QAccessibleTextInterface *text = nullptr;

    TNameField()
    {
        dialog->show();
        QTest::keyClicks(edit, QStringLiteral("iron ore"));
        text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    }
};
} // namespace

void TestAccessibility::fieldTextByRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("the first word") << 0 << 4 << "IRON";
    QTest::newRow("inside the first word") << 1 << 3 << "RO";
    QTest::newRow("the second word") << 5 << 8 << "ORE";
    QTest::newRow("across the blank") << 3 << 6 << "N O";
    QTest::newRow("empty, past the start") << 2 << 2 << "";
}

// Any range of a field's text, as a reader asks for the part it reads.
void TestAccessibility::fieldTextByRange()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    TNameField field;
    QVERIFY(field.text);
    QCOMPARE(field.text->text(start, end), text);
}

void TestAccessibility::fieldSelectionAndWordAtCaret()
{
    TNameField field;
    QVERIFY(field.text);
    int start = -1;
    int end = -1;
    QCOMPARE(field.text->selectionCount(), 0);
    field.edit->setSelection(1, 3);
    QCOMPARE(field.text->selectionCount(), 1);
    field.text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 4);
    // Selected leftwards, from the end of "ORE" back to its start.
    field.edit->setSelection(8, -3);
    field.text->selection(0, &start, &end);
    QCOMPARE(start, 5);
    QCOMPARE(end, 8);
    field.edit->deselect();

    // The word at the caret (offset -2) is the word the caret stands in.
    const std::pair<int, QString> carets[] = {{1, QStringLiteral("IRON")}, {6, QStringLiteral("ORE")}};
    for (const auto &[caret, word] : carets) {
        field.edit->setCursorPosition(caret);
        QCOMPARE(field.text->cursorPosition(), caret);
        const QString atCaret = field.text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end);
        QCOMPARE(atCaret.trimmed(), word);
        QCOMPARE(field.text->text(start, end), atCaret);
        QVERIFY(start <= caret && caret < end);
    }
}

// The number search's spin box is one field: its own edit has no interface of
// its own beside it, so a reader meets the number once.
void TestAccessibility::spinBoxEditIsReadThroughTheSpinBox()
{
    TSrchNumber dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    control<QSpinBox>(&dialog, "SpinEdit1")->setValue(26);
    auto *inner = control<QSpinBox>(&dialog, "SpinEdit1")->findChild<QLineEdit *>();
    QVERIFY(inner);
    QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(control<QSpinBox>(&dialog, "SpinEdit1"));
    QVERIFY(spin->textInterface());
    QCOMPARE(spin->textInterface()->text(0, spin->textInterface()->characterCount()), QStringLiteral("26"));
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(inner);
    QVERIFY(!edit || !edit->textInterface());
    for (int i = 0; i < spin->childCount(); ++i)
        QVERIFY(!spin->child(i)->textInterface());
}

void TestAccessibility::numberSearchTellsEachStep_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("told"); // empty: nothing told
    using K = QList<int>;
    QTest::newRow("opened: nothing to tell") << K{} << 1 << "";
    QTest::newRow("Up") << K{Qt::Key_Up} << 2 << "2 He HELIUM";
    QTest::newRow("Up and Down") << K{Qt::Key_Up, Qt::Key_Down} << 1 << "1 H HYDROGEN";
    QTest::newRow("a typed digit stays refused") << K{Qt::Key_Up, Qt::Key_5} << 2 << "2 He HELIUM";
    // Told as the chart tells it, with today's name.
    QTest::newRow("104") << K(103, Qt::Key_Up) << 104 << "104 Unq UNNILQUADIUM, today rutherfordium (Rf)";
}

// Each step is told with its element, as the fields beside the number change
// away from the focus, once the steps stop; typing stays refused.
void TestAccessibility::numberSearchTellsEachStep()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, value);
    QFETCH(QString, told);
    TSrchNumber dialog;
    for (int n = 1; n <= ElementCount; ++n) {
        dialog.Symbols[std::size_t(n - 1)] = propertyText(n, Property::Symbol);
        dialog.Names[std::size_t(n - 1)] = propertyText(n, Property::Name);
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    control<QSpinBox>(&dialog, "SpinEdit1")->setFocus();
    for (const int key : keys)
        QTest::keyClick(control<TStepSpinBox>(&dialog, "SpinEdit1"), Qt::Key(key), Qt::NoModifier);
    QCOMPARE(control<TStepSpinBox>(&dialog, "SpinEdit1")->value(), value);
    // Told once the steps stop.
    const auto *announcement = dialog.findChild<TAnnouncement *>();
    QTRY_COMPARE(announcement ? announcement->text() : QString(), told);
    if (!told.isEmpty())
        QCOMPARE(accessibleDescription(control<QSpinBox>(&dialog, "SpinEdit1")), told);
}

// The options chooser's own edit and the status bar's text have names.
void TestAccessibility::innerFieldsAreNamed()
{
    TOptions options;
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    QVERIFY(control<QComboBox>(&options, "ComboBox1")->lineEdit());
    QCOMPARE(accessibleName(control<QComboBox>(&options, "ComboBox1")->lineEdit()), QStringLiteral("Dialog kind"));

    TMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.Image1MouseDown(Qt::LeftButton, Qt::NoModifier, 100, 57);
    QCOMPARE(accessibleName(main.statusPanel()), QStringLiteral("Press point 100 57"));
}

// Tab and Shift+Tab go round every view, the grid included, and leave it.
void TestAccessibility::normalDialogTabsThroughEveryView()
{
    std::unique_ptr<TEInfo2> dialog(normalDialog(26));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    control<QTableWidget>(dialog, "StringGrid1")->setFocus();
    QTRY_VERIFY(control<QTableWidget>(dialog, "StringGrid1")->hasFocus());
    const QList<QWidget *> order = {control<QPlainTextEdit>(dialog, "Memo1"),
                                    control<QLabel>(dialog, "VELev"),
                                    control<QLabel>(dialog, "VOrb"),
                                    control<QLabel>(dialog, "VENo"),
                                    control<QLineEdit>(dialog, "Edit1"),
                                    control<QLineEdit>(dialog, "Edit2"),
                                    control<QLineEdit>(dialog, "Edit3"),
                                    control<QLineEdit>(dialog, "Edit4"),
                                    control<QLabel>(dialog, "LSymbol"),
                                    control<QPushButton>(dialog, "OKButton"),
                                    control<QTableWidget>(dialog, "StringGrid1")};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    // The memo stays read-only, with a caret the keys move.
    QVERIFY(control<QPlainTextEdit>(dialog, "Memo1")->isReadOnly());
    QVERIFY(control<QPlainTextEdit>(dialog, "Memo1")->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

void TestAccessibility::normalDialogViewsSayWhatTheyShow()
{
    std::unique_ptr<TEInfo2> dialog(normalDialog(26));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The one line is the memo's text and value, once: no description repeats it.
    QAccessibleInterface *memo = QAccessible::queryAccessibleInterface(control<QPlainTextEdit>(dialog, "Memo1"));
    QCOMPARE(memo->text(QAccessible::Value), QStringLiteral("1s2 2s2 2p6 3s2 3p6 4s2 3d6"));
    QCOMPARE(memo->textInterface()->text(0, memo->textInterface()->characterCount()),
             QStringLiteral("1s2 2s2 2p6 3s2 3p6 4s2 3d6"));
    QCOMPARE(memo->text(QAccessible::Description), QString());
    // Walking down the rows hears each caption and its value with the unit.
    QAccessibleTableInterface *rows = QAccessible::queryAccessibleInterface(control<QTableWidget>(dialog, "StringGrid1"))->tableInterface();
    QCOMPARE(rows->cellAt(6, 0)->text(QAccessible::Name), QStringLiteral("Density"));
    QCOMPARE(rows->cellAt(6, 1)->text(QAccessible::Name), QStringLiteral("7.87 g/cm\u00b3"));
    QCOMPARE(rows->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("55.847 u"));
    QCOMPARE(accessibleName(control<QLabel>(dialog, "VELev")), QStringLiteral("4"));
    // Named by their captions (and, as every control, by their group box).
    QVERIFY(labelsOf(control<QLabel>(dialog, "VELev")).contains(QStringLiteral("Valence energy level:")));
    QVERIFY(labelsOf(control<QLabel>(dialog, "VOrb")).contains(QStringLiteral("Valence orbital:")));
    QVERIFY(labelsOf(control<QLabel>(dialog, "VENo")).contains(QStringLiteral("No. of valence electrons:")));
    QCOMPARE(accessibleDescription(control<QLineEdit>(dialog, "Edit1")), QStringLiteral("2 electrons, paired"));
    QCOMPARE(accessibleDescription(control<QLineEdit>(dialog, "Edit2")), QStringLiteral("empty"));
    QCOMPARE(accessibleDescription(control<QGroupBox>(dialog, "GroupBox4")), QStringLiteral("4s: 2 of 2; 4p: 0 of 6"));
    QCOMPARE(accessibleName(control<QGroupBox>(dialog, "GroupBox4")),
             QStringLiteral("Orbital box diagram: 4s: 2 of 2; 4p: 0 of 6"));
    QCOMPARE(accessibleName(control<QLabel>(dialog, "LSymbol")), QStringLiteral("Fe with 2 dots"));
    // The dots themselves, shown or not, are left out of a review of the
    // window: the symbol's name has told them.
    for (QLabel *dot : control<QGroupBox>(dialog, "GroupBox5")
                           ->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Dot\\d$")))) {
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(dot);
        QVERIFY2(seen->state().invisible, qPrintable(dot->objectName()));
        QCOMPARE(seen->text(QAccessible::Name), QString());
    }
    QCOMPARE(control<QGroupBox>(dialog, "GroupBox5")
                 ->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Dot\\d$")))
                 .size(),
             8);
    QVERIFY(!QAccessible::queryAccessibleInterface(control<QLabel>(dialog, "LSymbol"))->state().invisible);

    // A current row from the start, unselected, which the grid's focus reaches.
    QCOMPARE(control<QTableWidget>(dialog, "StringGrid1")->currentIndex(),
             control<QTableWidget>(dialog, "StringGrid1")->model()->index(0, 0));
    QVERIFY(!control<QTableWidget>(dialog, "StringGrid1")->selectionModel()->hasSelection());
    control<QTableWidget>(dialog, "StringGrid1")->setFocus();
    QTRY_VERIFY(control<QTableWidget>(dialog, "StringGrid1")->hasFocus());
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(control<QTableWidget>(dialog, "StringGrid1"));
    QAccessibleInterface *current = grid->focusChild();
    QVERIFY(current);
    QCOMPARE(current->text(QAccessible::Name), QStringLiteral("Atomic number"));
}

void TestAccessibility::viewsAreNamedOnceWithTheirBox_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("name");
    QTest::newRow("property list") << "StringGrid1" << "List of properties";
    QTest::newRow("configuration") << "Memo1" << "Electron configuration";
}

// A screen reader names the boxes around the focus before the focused view,
// but not a box whose only child bears its name (it takes that box for
// layout): the focus entering the view hears its name once.
void TestAccessibility::viewsAreNamedOnceWithTheirBox()
{
    QFETCH(QString, view);
    QFETCH(QString, name);
    std::unique_ptr<TEInfo2> dialog(normalDialog(26));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(dialog->findChild<QWidget *>(view));
    QStringList heard = {focused->text(QAccessible::Name)};
    QAccessibleInterface *inner = focused;
    for (QAccessibleInterface *box = focused->parent(); box && box->role() != QAccessible::Dialog;
         inner = box, box = box->parent()) {
        const bool layoutOnly = box->childCount() == 1 && box->text(QAccessible::Name) == inner->text(QAccessible::Name);
        if (!layoutOnly)
            heard.prepend(box->text(QAccessible::Name));
    }
    QCOMPARE(heard.filter(name).size(), 1);
    QCOMPARE(heard.last(), name);
}

void TestAccessibility::dialogsNameTheirElement_data()
{
    QTest::addColumn<QByteArray>("dialogKind");
    QTest::addColumn<QString>("className");
    QTest::newRow("simplified") << QByteArray("1") << "TEInfo";
    QTest::newRow("normal") << QByteArray("2") << "TEInfo2";
}

// Opened from the main window, either dialog is named by its element too,
// so its opening is heard as the chart names the element.
void TestAccessibility::dialogsNameTheirElement()
{
    QFETCH(QByteArray, dialogKind);
    QFETCH(QString, className);
    m_settings->writeRaw("[ElementInfo]\nDialog=" + dialogKind + "\n");
    const auto clear = qScopeGuard([this] { m_settings->writeRaw({}); });
    TMain main;
    Main = &main;
    QString named;
    QString title;
    QString described;
    QString gridDescribed;
    TModalScript script;
    script.then(className.toLatin1().constData(), [&](QWidget *dialog) {
        named = accessibleName(dialog);
        title = dialog->windowTitle();
        described = accessibleDescription(dialog);
        if (auto *normal = qobject_cast<TEInfo2 *>(dialog))
            gridDescribed = accessibleDescription(control<QTableWidget>(normal, "StringGrid1"));
        clickButton(dialog, "OKButton");
    });
    main.DisplayElement(26);
    QVERIFY(script.finished());
    // In the name, which is all some readers take of a window; the title
    // stays as it was, and the element is not heard twice.
    QCOMPARE(named, QStringLiteral("Information about the element 26 Fe IRON"));
    QCOMPARE(title, QStringLiteral("Information about the element"));
    QVERIFY(!described.contains(QLatin1String("IRON")));
    if (className == QLatin1String("TEInfo2"))
        QCOMPARE(gridDescribed, QStringLiteral("26 Fe IRON"));
}

void TestAccessibility::discovererMemoLetsTabGo()
{
    auto dialog = std::make_unique<TEInfo>();
    dialog->showProperties(propertyTexts(26));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QPlainTextEdit *memo = control<QPlainTextEdit>(dialog, "DiscovererMemo");
    const QString before = memo->toPlainText();
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(dialog, "OKButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(QApplication::focusWidget() != memo);
    QCOMPARE(memo->toPlainText(), before);
    // Still editable.
    QVERIFY(!memo->isReadOnly());
}

void TestAccessibility::aboutCaptionsCarryTheirFigures()
{
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(accessibleName(control<QLabel>(&about, "Label3")),
             control<QLabel>(&about, "Label3")->text() + QLatin1Char(' ') + control<QLabel>(&about, "PhysMem")->text());
    QCOMPARE(accessibleName(control<QLabel>(&about, "Label4")),
             control<QLabel>(&about, "Label4")->text() + QLatin1Char(' ') + control<QLabel>(&about, "FreeRes")->text());
    QVERIFY(control<QLabel>(&about, "PhysMem")->text().endsWith(QLatin1String(" KB")));
}

namespace {
// The names of the objects under root that a review of the window reads.
QStringList readableNames(QAccessibleInterface *root)
{
    QStringList names;
    if (root->state().invisible)
        return names;
    names << root->text(QAccessible::Name);
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *child = root->child(i))
            names << readableNames(child);
    }
    return names;
}
} // namespace

void TestAccessibility::aboutFiguresAreReadOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << "en" << QLocale(QLocale::English, QLocale::UnitedStates);
    // Digits grouped by narrow no-break spaces, which a reader counts as words.
    QTest::newRow("French") << "fr" << QLocale(QLocale::French, QLocale::France);
}

// Each figure reaches a review of the box once, in its caption's name; the
// label that shows it is not read on its own.
void TestAccessibility::aboutFiguresAreReadOnce()
{
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    const auto restore = qScopeGuard([] {
        useLanguage(QStringLiteral("en"));
        QLocale::setDefault(QLocale::c());
    });
    useLanguage(language);
    QLocale::setDefault(locale);
    TAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QStringList names = readableNames(QAccessible::queryAccessibleInterface(&about));
    for (const QLabel *figure : {control<QLabel>(&about, "PhysMem"), control<QLabel>(&about, "FreeRes")}) {
        QVERIFY(!figure->text().isEmpty());
        QCOMPARE(names.filter(figure->text()).size(), 1);
    }
}

void TestAccessibility::configurationIsFoundWhereItIsShown_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::newRow("hydrogen, one term") << 1;
    QTest::newRow("iron") << 26;
    QTest::newRow("zinc, a count of two digits") << 30;
}

// The configuration's one line has a place for each character where the
// memo shows it (a label on the lower row, its count raised above it), so a
// review of the window by position reads the line, and finds it again.
void TestAccessibility::configurationIsFoundWhereItIsShown()
{
    QFETCH(int, atomicNumber);
    std::unique_ptr<TEInfo2> dialog(normalDialog(atomicNumber));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QPlainTextEdit *memo = control<QPlainTextEdit>(dialog, "Memo1");
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(memo)->textInterface();
    const QString line = text->text(0, text->characterCount());
    QVERIFY(!line.isEmpty());
    const QRect viewport(memo->viewport()->mapToGlobal(QPoint(0, 0)), memo->viewport()->size());
    for (int offset = 0; offset < line.size(); ++offset) {
        const QRect box = text->characterRect(offset);
        QVERIFY2(viewport.contains(box), qPrintable(QString::number(offset)));
        QCOMPARE(text->offsetAtPoint(box.center()), offset);
    }
    // "1s2": the label's letter below, the count above.
    QVERIFY(text->characterRect(1).top() > text->characterRect(2).bottom());
    QCOMPARE(text->characterRect(2).left(), text->characterRect(1).right() + 1);
}

// Each move, Default and Undo tells where the selected property stands.
void TestAccessibility::optionsTellWhereThePropertyStands()
{
    TOptions options;
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    QCOMPARE(control<QComboBox>(&options, "ComboBox1")->accessibleName(), QStringLiteral("Dialog kind"));
    // Linux names a combo box by its label: an unseen one says the same.
    QVERIFY(labelsOf(control<QComboBox>(&options, "ComboBox1")).contains(QStringLiteral("Dialog kind")));
    auto *announcement = options.findChild<TAnnouncement *>();
    QVERIFY(announcement);
    QVERIFY(!announcement->isVisible());

    QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(), QAccessible::Notification);
    for (const auto &[button, told] : optionsMoveSteps(options)) {
        button->click();
        QCOMPARE(announcement->text(), told);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name), told);
    }
}

void TestAccessibility::notificationsStandOutsideTheirWindow_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("told");
    QTest::newRow("a copy in the normal dialog") << Factory([] {
        TEInfo2 *dialog = normalDialog(11);
        dialog->show();
        QTest::keyClick(control<QTableWidget>(dialog, "StringGrid1"), Qt::Key_C, Qt::ControlModifier);
        return dialog;
    }) << "Copied 1 property";
    QTest::newRow("a move in the options") << Factory([] {
        auto *options = new TOptions;
        options->show();
        control<QPushButton>(options, "MoveUpButton")->click();
        return options;
    }) << "Atomic number, 16 of 16";
    QTest::newRow("a step of the number search") << Factory([] {
        auto *search = new TSrchNumber;
        search->Symbols[1] = propertyText(2, Property::Symbol);
        search->Names[1] = propertyText(2, Property::Name);
        search->show();
        control<TStepSpinBox>(search, "SpinEdit1")->setValue(2);
        search->findChild<TAnnouncement *>()->announce(control<TStepSpinBox>(search, "SpinEdit1")->accessibleDescription());
        return search;
    }) << "2 He HELIUM";
    QTest::newRow("a typed number in the chart") << Factory([] {
        auto *main = new TMain;
        main->show();
        for (const char key : {'1', '1', '3'})
            QTest::keyClick(main->image1(), key);
        return main;
    }) << "no element 113";
}

// A screen reader names the windows above a notification it is sent before
// its message ("Information about the element 11 Na SODIUM dialog",
// "Copied 1 property"); one that stands under the application alone is heard
// as its message.
void TestAccessibility::notificationsStandOutsideTheirWindow()
{
    QFETCH(Factory, make);
    QFETCH(QString, told);
    std::unique_ptr<QWidget> window(make());
    auto *announcement = window->findChild<TAnnouncement *>();
    QVERIFY(announcement);
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(announcement);
    QCOMPARE(notification->text(QAccessible::Name), told);
    QVERIFY(notification->parent());
    QCOMPARE(notification->parent()->role(), QAccessible::Application);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
