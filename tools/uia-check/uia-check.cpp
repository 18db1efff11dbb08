// SPDX-License-Identifier: MIT
//
// What a Windows screen reader gets through UI Automation: the chart's cells
// and both element dialogs, read from the providers Qt hands Windows for the
// program's windows, on the Windows platform plugin. windows.sh runs it under
// Wine, whose own UI Automation client cannot read these (see UiaProviders.h).
#include "UiaProviders.h"

#include "app/core/ChartCells.h"
#include "app/forms/Application.h"
#include "app/forms/UMain.h"
#include "data/ElementData.h"
#include "data/ShownData.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "FormTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>

namespace {
constexpr int Iron = 26;
const QString IronConfiguration = QStringLiteral("1s2 2s2 2p6 3s2 3p6 4s2 3d6");

// The simplified dialog's fields in their tab order.
const QStringList SimplifiedFields = {
    QStringLiteral("AnumEdit"),    QStringLiteral("SymbolEdit"),  QStringLiteral("NameEdit"),
    QStringLiteral("MassEdit"),    QStringLiteral("BoilingEdit"), QStringLiteral("MeltingEdit"),
    QStringLiteral("DensityEdit"), QStringLiteral("ElectronegativityEdit"), QStringLiteral("EnergyEdit"),
    QStringLiteral("SIsoNoEdit"),  QStringLiteral("IsoNoEdit"),   QStringLiteral("IsoMassEdit"),
    QStringLiteral("IsoLifeEdit"), QStringLiteral("YearEdit"),    QStringLiteral("CrustEdit"),
    QStringLiteral("DiscovererMemo")};

QString nameOf(const TProvider &element)
{
    return stringProperty(element, UIA_NamePropertyId);
}

QString descriptionOf(const TProvider &element)
{
    return stringProperty(element, UIA_FullDescriptionPropertyId);
}

// The Value pattern's value, or a text that no field shows.
QString valueOf(const TProvider &element)
{
    return patternValue(element).value_or(QStringLiteral("(no Value pattern)"));
}

// Everything a reader may speak for an element.
QStringList heard(const TProvider &element)
{
    return {nameOf(element), descriptionOf(element), patternValue(element).value_or(QString())};
}

bool sameElement(const TProvider &one, const TProvider &other)
{
    const auto a = one.as<IUnknown>(IID_IUnknown);
    const auto b = other.as<IUnknown>(IID_IUnknown);
    return a && a.get() == b.get();
}

// The widget's name of a focused element: a cell's is its view's.
QString focusedObject(const TProvider &focus)
{
    const QString name = objectNameOf(focus);
    return name.isEmpty() ? objectNameOf(parentOf(focus)) : name;
}

QString shownText(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->toPlainText();
    if (const auto *label = qobject_cast<const QLabel *>(field))
        return label->text();
    return {};
}

// The visible caption of a field as a sighted user reads it, without its
// colon.
QString captionOf(const QWidget *field)
{
    for (const QLabel *label : field->window()->findChildren<QLabel *>()) {
        if (label->buddy() == field) {
            QString caption = label->text().remove(QLatin1Char('&')).trimmed();
            if (caption.endsWith(QLatin1Char(':')))
                caption.chop(1);
            return caption.trimmed();
        }
    }
    return {};
}

// The element of the field with that object name, or a failure.
#define FIND_FIELD(element, root, name)                                                                     \
    const TProvider element = findByObjectName(root, name);                                                 \
    QVERIFY2(element, qPrintable(QStringLiteral("%1 is not in the UI Automation tree").arg(name)))
} // namespace

class TUiaCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chartCellsAreNamedAndDescribed();
    void dialogNamesItsElement_data();
    void dialogNamesItsElement();
    void dialogFieldsAreReadWhole_data();
    void dialogFieldsAreReadWhole();
    void configurationIsOneLine();
    void dialogTabOrder_data();
    void dialogTabOrder();

private:
    using TCheck = std::function<void(QDialog *, const TProvider &)>;
    void withElementDialog(int kind, const TCheck &check);
    void addDialogRows();

    std::unique_ptr<TTemporarySettings> m_settings;
};

void TUiaCheck::initTestCase()
{
    m_settings = std::make_unique<TTemporarySettings>();
    // Said once, so the log tells what this run could not use.
    static const IID automationClass = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
    static const IID automationInterface = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
    TComRef<IUnknown> client;
    const HRESULT created = CoCreateInstance(automationClass, nullptr, CLSCTX_INPROC_SERVER, automationInterface,
                                             reinterpret_cast<void **>(client.out()));
    std::printf("UI Automation is read from the providers Qt hands to UiaReturnRawElementProvider, in this\n"
                "process: the tree through IRawElementProviderFragment::Navigate, properties through\n"
                "GetPropertyValue, patterns through GetPatternProvider. That works around Wine's limits:\n"
                "UiaNavigate to a child hangs in Wine's uiautomationcore, its pattern properties answer\n"
                "E_NOTIMPL, and MSAA sees a bare window; IUIAutomation: %s.\n",
                SUCCEEDED(created) ? "registered here, but not needed"
                                   : qPrintable(QStringLiteral("not registered (0x%1)")
                                                    .arg(quint32(created), 8, 16, QLatin1Char('0'))));
    std::fflush(stdout);
}

void TUiaCheck::addDialogRows()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("simplified") << 1;
    QTest::newRow("normal") << 2;
}

// Opens iron's dialog of that kind (1 simplified, 2 normal) from the main
// window, as a click on the chart does, and runs check on it and its root
// provider while it sits in exec(); then OK closes it.
void TUiaCheck::withElementDialog(int kind, const TCheck &check)
{
    m_settings->writeRaw("[ElementInfo]\nDialog=" + QByteArray::number(kind) + "\n");
    const auto clear = qScopeGuard([this] { m_settings->writeRaw({}); });
    TMain main;
    Main = &main;
    const auto forget = qScopeGuard([] { Main = nullptr; });
    bool ran = false;
    TModalScript script;
    script.then(kind == 1 ? "TEInfo" : "TEInfo2", [&](QWidget *window) {
        ran = true;
        auto *dialog = qobject_cast<QDialog *>(window);
        const auto close = qScopeGuard([dialog] { clickButton(dialog, "OKButton"); });
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const TProvider root = rootProvider(dialog);
        QVERIFY2(root, "Qt handed UiaReturnRawElementProvider no provider for the dialog");
        check(dialog, root);
    });
    main.DisplayElement(Iron);
    QVERIFY2(ran, "no element dialog appeared");
    QCOMPARE(script.unexpected(), 0);
}

// The chart is a list of 112 cells, each named and described as the chart
// names and describes it to every reader.
void TUiaCheck::chartCellsAreNamedAndDescribed()
{
    TMain main;
    Main = &main;
    const auto forget = qScopeGuard([] { Main = nullptr; });
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const TProvider root = rootProvider(&main);
    QVERIFY2(root, "Qt handed UiaReturnRawElementProvider no provider for the main window");
    QCOMPARE(intProperty(root, UIA_ControlTypePropertyId), WindowControlType);

    TProvider chart;
    for (const TProvider &element : descendantsOf(root)) {
        if (stringProperty(element, UIA_ClassNamePropertyId) == QLatin1String("TPictureControl"))
            chart = element;
    }
    QVERIFY2(chart, "the chart is not in the UI Automation tree");
    QCOMPARE(nameOf(chart), QStringLiteral("Element chart"));
    QCOMPARE(intProperty(chart, UIA_ControlTypePropertyId), ListControlType);

    const std::vector<TProvider> cells = childrenOf(chart);
    QCOMPARE(int(cells.size()), ElementCount);
    for (int a = 1; a <= ElementCount; ++a) {
        const TProvider &cell = cells[std::size_t(a - 1)];
        QCOMPARE(nameOf(cell), elementLabel(a));
        QCOMPARE(descriptionOf(cell), cellDescription(a));
        QCOMPARE(intProperty(cell, UIA_ControlTypePropertyId), ListItemControlType);
        QVERIFY(sameElement(parentOf(cell), chart));
    }
    QCOMPARE(nameOf(cells[Iron - 1]), QStringLiteral("26 Fe IRON"));
    QCOMPARE(descriptionOf(cells[Iron - 1]), QStringLiteral("metal, period 4, group 8"));
    QCOMPARE(nameOf(cells[0]), QStringLiteral("1 H HYDROGEN"));
    QCOMPARE(descriptionOf(cells[57]), QStringLiteral("metal, period 6, lanthanides"));
    QCOMPARE(descriptionOf(cells[89]), QStringLiteral("metal, period 7, actinides"));
}

void TUiaCheck::dialogNamesItsElement_data()
{
    addDialogRows();
}

// Windows readers speak a window's Name as it opens: it carries the element,
// while the title bar keeps the dialog's caption.
void TUiaCheck::dialogNamesItsElement()
{
    QFETCH(int, kind);
    withElementDialog(kind, [](QDialog *dialog, const TProvider &root) {
        wchar_t title[256] = {};
        GetWindowTextW(reinterpret_cast<HWND>(dialog->winId()), title, int(std::size(title)));
        QCOMPARE(QString::fromWCharArray(title), QStringLiteral("Information about the element"));
        QCOMPARE(intProperty(root, UIA_ControlTypePropertyId), WindowControlType);
        const QString name = nameOf(root);
        QVERIFY2(name.contains(QLatin1String("26 Fe IRON")),
                 qPrintable(QStringLiteral("the dialog's Name is \"%1\"").arg(name)));
    });
}

void TUiaCheck::dialogFieldsAreReadWhole_data()
{
    addDialogRows();
}

// Every field's whole text reaches the reader: the Value pattern's value
// where the field has one, the Name where it has not; a value's unit too.
void TUiaCheck::dialogFieldsAreReadWhole()
{
    QFETCH(int, kind);
    withElementDialog(kind, [](QDialog *dialog, const TProvider &root) {
        if (auto *simplified = qobject_cast<TEInfo *>(dialog)) {
            for (const QString &field : SimplifiedFields) {
                FIND_FIELD(element, root, field);
                auto *widget = simplified->findChild<QWidget *>(field);
                // A read-only field without the trailing blanks of the stored
                // text, which a reader would speak; the memo as it is typed.
                const auto *edit = qobject_cast<const QLineEdit *>(widget);
                QCOMPARE(valueOf(element),
                         edit && edit->isReadOnly() ? withoutTrailingBlanks(shownText(widget)) : shownText(widget));
                const QString caption = captionOf(widget);
                QVERIFY2(!caption.isEmpty() && nameOf(element).contains(caption),
                         qPrintable(QStringLiteral("%1 is named \"%2\"").arg(field, nameOf(element))));
                // The value with its unit, as the tooltip shows it: the unit
                // is the description, heard after the value, the value once.
                if (!widget->toolTip().isEmpty()) {
                    const QString unit = descriptionOf(element);
                    QVERIFY2(!unit.isEmpty() && widget->toolTip().startsWith(valueOf(element))
                                 && widget->toolTip().endsWith(unit) && !unit.contains(valueOf(element)),
                             qPrintable(QStringLiteral("%1 is described \"%2\"").arg(field, unit)));
                }
            }
            FIND_FIELD(number, root, QStringLiteral("AnumEdit"));
            FIND_FIELD(symbol, root, QStringLiteral("SymbolEdit"));
            FIND_FIELD(name, root, QStringLiteral("NameEdit"));
            QCOMPARE(valueOf(number), QStringLiteral("26"));
            QCOMPARE(valueOf(symbol), QStringLiteral("Fe"));
            QCOMPARE(valueOf(name), QStringLiteral("IRON"));
            return;
        }

        FIND_FIELD(grid, root, QStringLiteral("StringGrid1"));
        QCOMPARE(gridSize(grid), std::make_pair(16, 2));
        for (int row = 0; row < 16; ++row) {
            const TProvider caption = gridCell(grid, row, 0);
            const TProvider value = gridCell(grid, row, 1);
            QVERIFY(caption && value);
            const QString captionText = control<QTableWidget>(dialog, "StringGrid1")->item(row, 0)->text();
            const QString valueText
                = withoutTrailingBlanks(control<QTableWidget>(dialog, "StringGrid1")->item(row, 1)->text());
            QVERIFY2(nameOf(caption).contains(captionText),
                     qPrintable(QStringLiteral("row %1: \"%2\" for \"%3\"").arg(row).arg(nameOf(caption), captionText)));
            QVERIFY2(nameOf(value).contains(valueText),
                     qPrintable(QStringLiteral("row %1: \"%2\" for \"%3\"").arg(row).arg(nameOf(value), valueText)));
            // The unit, as the value's tooltip shows it, is heard with the row.
            const QString withUnit = control<QTableWidget>(dialog, "StringGrid1")->item(row, 1)->toolTip();
            const QStringList rowHeard = heard(caption) + heard(value);
            QVERIFY2(rowHeard.join(QLatin1Char('\n')).contains(withUnit),
                     qPrintable(QStringLiteral("row %1: \"%2\" is not heard").arg(row).arg(withUnit)));
        }
        QVERIFY(nameOf(gridCell(grid, 0, 0)).contains(QLatin1String("Atomic number")));
        QVERIFY(nameOf(gridCell(grid, 0, 1)).contains(QLatin1String("26")));

        // The figures and the dot diagram are labels, read by their names;
        // the orbital boxes by their values.
        for (QLabel *label :
             {control<QLabel>(dialog, "VELev"), control<QLabel>(dialog, "VOrb"), control<QLabel>(dialog, "VENo")}) {
            FIND_FIELD(element, root, label->objectName());
            QVERIFY2(nameOf(element).contains(label->text()), qPrintable(nameOf(element)));
        }
        FIND_FIELD(level, root, QStringLiteral("VELev"));
        QCOMPARE(nameOf(level), QStringLiteral("4"));
        FIND_FIELD(symbol, root, QStringLiteral("LSymbol"));
        QCOMPARE(nameOf(symbol), QStringLiteral("Fe with 2 dots"));
        for (QLineEdit *box : orbitalBoxes(dialog)) {
            FIND_FIELD(element, root, box->objectName());
            QCOMPARE(valueOf(element), box->text());
            QCOMPARE(nameOf(element), box->accessibleName());
        }
        FIND_FIELD(firstBox, root, QStringLiteral("Edit1"));
        QCOMPARE(valueOf(firstBox), QStringLiteral("\u2191\u2193"));
        QCOMPARE(nameOf(firstBox), QStringLiteral("4s box"));
    });
}

// The configuration reaches the reader once, as one line: its value and its
// text are the one-line form, and the two-row picture is heard nowhere.
void TUiaCheck::configurationIsOneLine()
{
    withElementDialog(2, [](QDialog *dialog, const TProvider &root) {
        const QString countsRow
            = control<QPlainTextEdit>(dialog, "Memo1")->toPlainText().section(QLatin1Char('\n'), 0, 0);
        FIND_FIELD(memo, root, QStringLiteral("Memo1"));
        QCOMPARE(valueOf(memo), IronConfiguration);
        if (const std::optional<QString> text = patternText(memo))
            QCOMPARE(*text, IronConfiguration);
        QStringList told = heard(memo);
        told.append(patternText(memo).value_or(QString()));
        for (const QString &text : told) {
            QVERIFY2(!text.contains(QLatin1Char('\n')) && !text.contains(countsRow.trimmed()),
                     qPrintable(QStringLiteral("the memo tells \"%1\"").arg(text)));
        }
    });
}

void TUiaCheck::dialogTabOrder_data()
{
    addDialogRows();
}

// Where the focus is as the dialog opens and after each Tab, as the
// fragment root tells a reader; Tab comes round to the first stop again.
void TUiaCheck::dialogTabOrder()
{
    QFETCH(int, kind);
    withElementDialog(kind, [kind](QDialog *, const TProvider &root) {
        const QStringList order = kind == 1
            ? SimplifiedFields + QStringList{QStringLiteral("OKButton"), QStringLiteral("AnumEdit")}
            : QStringList{QStringLiteral("StringGrid1"), QStringLiteral("Memo1"), QStringLiteral("VELev"),
                          QStringLiteral("VOrb"), QStringLiteral("VENo"), QStringLiteral("Edit1"),
                          QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("Edit4"),
                          QStringLiteral("LSymbol"), QStringLiteral("OKButton"), QStringLiteral("StringGrid1")};
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (i > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const TProvider focus = focusOf(root);
            QVERIFY2(focus, qPrintable(QStringLiteral("no focus after %1 Tab").arg(i)));
            QCOMPARE(focusedObject(focus), order[i]);
            QVERIFY(boolProperty(focus, UIA_HasKeyboardFocusPropertyId));
        }
        if (kind == 2) {
            // The grid's focus is on its current row's caption.
            FIND_FIELD(grid, root, QStringLiteral("StringGrid1"));
            const TProvider current = gridCell(grid, 0, 0);
            QVERIFY(boolProperty(current, UIA_HasKeyboardFocusPropertyId));
            QVERIFY(nameOf(current).startsWith(QLatin1String("Atomic number")));
        }
    });
}

int main(int argc, char *argv[])
{
    // What Qt hands Windows can only be caught before Qt looks it up.
    if (!captureRootProviders()) {
        std::fprintf(stderr, "FAIL: cannot reach Qt6Gui.dll's import of GetProcAddress\n");
        return 1;
    }
    // The real platform, with windows and their providers; offscreen has none.
    qputenv("QT_QPA_PLATFORM", "windows");
    TApplication application(argc, argv);
    TUiaCheck check;
    return QTest::qExec(&check, argc, argv);
}

#include "uia-check.moc"
