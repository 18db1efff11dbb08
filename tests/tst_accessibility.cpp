// SPDX-License-Identifier: MIT
#include "app/core/ChartCells.h"
#include "app/core/ChartNavigation.h"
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
    void gridCellsAndMemoAreReadable();
    void diagramsAreDescribed();
    void chartIsOneCellPerElement();
    void everyFrameMoveFocusesItsCell_data();
    void everyFrameMoveFocusesItsCell();
    void fieldsAreReadWhole_data();
    void fieldsAreReadWhole();
    void normalDialogTabsThroughEveryView();
    void normalDialogViewsSayWhatTheyShow();
    void dialogsNameTheirElement_data();
    void dialogsNameTheirElement();
    void discovererMemoLetsTabGo();
    void aboutCaptionsCarryTheirFigures();
    void optionsTellWhereThePropertyStands();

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
        QCOMPARE(cell->text(QAccessible::Name), elementLabel(a));
        QCOMPARE(cell->text(QAccessible::Description), cellDescription(a));
        QCOMPARE(cell->parent(), chart);
        QCOMPARE(chart->indexOfChild(cell), a - 1);
        const QRect box = cellBox(a);
        QCOMPARE(cell->rect(), QRect(picture->mapToGlobal(box.topLeft()), box.size()));
        const QPoint inside = picture->mapToGlobal(box.center());
        QCOMPARE(chart->childAt(inside.x(), inside.y()), cell);
        QVERIFY(!cell->state().focused);
    }
    QCOMPARE(chart->child(25)->text(QAccessible::Name), QStringLiteral("26 Fe IRON"));
    QCOMPARE(chart->child(25)->text(QAccessible::Description), QStringLiteral("metal, period 4, group 8"));
    QCOMPARE(chart->child(ElementCount), nullptr);
    // Nothing framed yet: no cell has the focus.
    QCOMPARE(chart->focusChild(), nullptr);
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
    QTest::newRow("simplified dialog, blanks kept") << Factory([] {
        auto *dialog = new TEInfo;
        dialog->showProperties(propertyTexts(26));
        return dialog;
    }) << "BoilingEdit" << propertyText(26, Property::BoilingPoint);
    QTest::newRow("number search, name") << Factory([] { return new TSrchNumber; }) << "Edit2" << "HYDROGEN";
    QTest::newRow("number search, number") << Factory([] {
        auto *dialog = new TSrchNumber;
        dialog->ui.SpinEdit1->setValue(26);
        return dialog;
    }) << "SpinEdit1" << "26";
    QTest::newRow("name search, typed") << Factory([] {
        auto *dialog = new TSrchName;
        QTest::keyClicks(dialog->ui.Edit1, QStringLiteral("iron"));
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
}

// Tab and Shift+Tab go round every view, the grid included, and leave it.
void TestAccessibility::normalDialogTabsThroughEveryView()
{
    std::unique_ptr<TEInfo2> dialog(normalDialog(26));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto &ui = dialog->ui;
    ui.StringGrid1->setFocus();
    QTRY_VERIFY(ui.StringGrid1->hasFocus());
    const QList<QWidget *> order = {ui.Memo1, ui.VELev, ui.VOrb, ui.VENo, ui.Edit1, ui.Edit2,
                                    ui.Edit3, ui.Edit4, ui.LSymbol, ui.OKButton, ui.StringGrid1};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    // The memo stays read-only, with a caret the keys move.
    QVERIFY(ui.Memo1->isReadOnly());
    QVERIFY(ui.Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

void TestAccessibility::normalDialogViewsSayWhatTheyShow()
{
    std::unique_ptr<TEInfo2> dialog(normalDialog(26));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto &ui = dialog->ui;
    QCOMPARE(accessibleDescription(ui.Memo1), QStringLiteral("1s2 2s2 2p6 3s2 3p6 4s2 3d6"));
    QCOMPARE(accessibleName(ui.VELev), QStringLiteral("4"));
    // Named by their captions (and, as every control, by their group box).
    QVERIFY(labelsOf(ui.VELev).contains(QStringLiteral("Valence energy level:")));
    QVERIFY(labelsOf(ui.VOrb).contains(QStringLiteral("Valence orbital:")));
    QVERIFY(labelsOf(ui.VENo).contains(QStringLiteral("No. of valence electrons:")));
    QCOMPARE(accessibleDescription(ui.Edit1), QStringLiteral("2 electrons, paired"));
    QCOMPARE(accessibleDescription(ui.Edit2), QStringLiteral("empty"));
    QCOMPARE(accessibleDescription(ui.GroupBox4), QStringLiteral("4s: 2 of 2; 4p: 0 of 6"));
    QCOMPARE(accessibleName(ui.GroupBox4), QStringLiteral("Orbital box diagram: 4s: 2 of 2; 4p: 0 of 6"));
    QCOMPARE(accessibleName(ui.LSymbol), QStringLiteral("Fe with 2 dots"));
    // The dots themselves, shown or not, are left out of a review of the
    // window: the symbol's name has told them.
    for (QLabel *dot : ui.GroupBox5->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Dot\\d$")))) {
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(dot);
        QVERIFY2(seen->state().invisible, qPrintable(dot->objectName()));
        QCOMPARE(seen->text(QAccessible::Name), QString());
    }
    QCOMPARE(ui.GroupBox5->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Dot\\d$"))).size(), 8);
    QVERIFY(!QAccessible::queryAccessibleInterface(ui.LSymbol)->state().invisible);

    // A current row from the start, unselected, which the grid's focus reaches.
    QCOMPARE(ui.StringGrid1->currentIndex(), ui.StringGrid1->model()->index(0, 0));
    QVERIFY(!ui.StringGrid1->selectionModel()->hasSelection());
    ui.StringGrid1->setFocus();
    QTRY_VERIFY(ui.StringGrid1->hasFocus());
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(ui.StringGrid1);
    QAccessibleInterface *current = grid->focusChild();
    QVERIFY(current);
    QCOMPARE(current->text(QAccessible::Name), QStringLiteral("Atomic number"));
}

void TestAccessibility::dialogsNameTheirElement_data()
{
    QTest::addColumn<QByteArray>("dialogKind");
    QTest::addColumn<QString>("className");
    QTest::newRow("simplified") << QByteArray("1") << "TEInfo";
    QTest::newRow("normal") << QByteArray("2") << "TEInfo2";
}

// Opened from the main window, either dialog is described by its element,
// so its opening is heard as the chart names the element.
void TestAccessibility::dialogsNameTheirElement()
{
    QFETCH(QByteArray, dialogKind);
    QFETCH(QString, className);
    m_settings->writeRaw("[ElementInfo]\nDialog=" + dialogKind + "\n");
    const auto clear = qScopeGuard([this] { m_settings->writeRaw({}); });
    TMain main;
    Main = &main;
    QString described;
    QString gridDescribed;
    TModalScript script;
    script.then(className.toLatin1().constData(), [&](QWidget *dialog) {
        described = accessibleDescription(dialog);
        if (auto *normal = qobject_cast<TEInfo2 *>(dialog))
            gridDescribed = accessibleDescription(normal->ui.StringGrid1);
        clickButton(dialog, "OKButton");
    });
    main.DisplayElement(26);
    QVERIFY(script.finished());
    QCOMPARE(described, QStringLiteral("26 Fe IRON"));
    if (className == QLatin1String("TEInfo2"))
        QCOMPARE(gridDescribed, QStringLiteral("26 Fe IRON"));
}

void TestAccessibility::discovererMemoLetsTabGo()
{
    auto dialog = std::make_unique<TEInfo>();
    dialog->showProperties(propertyTexts(26));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QPlainTextEdit *memo = dialog->ui.DiscovererMemo;
    const QString before = memo->toPlainText();
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->ui.OKButton);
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
    QCOMPARE(accessibleName(about.ui.Label3), about.ui.Label3->text() + QLatin1Char(' ') + about.ui.PhysMem->text());
    QCOMPARE(accessibleName(about.ui.Label4), about.ui.Label4->text() + QLatin1Char(' ') + about.ui.FreeRes->text());
    QVERIFY(about.ui.PhysMem->text().endsWith(QLatin1String(" KB")));
}

// Each move, Default and Undo tells where the selected property stands.
void TestAccessibility::optionsTellWhereThePropertyStands()
{
    TOptions options;
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    QCOMPARE(options.ui.ComboBox1->accessibleName(), QStringLiteral("Dialog kind"));
    // Linux names a combo box by its label: an unseen one says the same.
    QVERIFY(labelsOf(options.ui.ComboBox1).contains(QStringLiteral("Dialog kind")));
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
