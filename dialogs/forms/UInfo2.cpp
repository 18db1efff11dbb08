// SPDX-License-Identifier: MIT
#include "dialogs/forms/UInfo2.h"

#include "data/ShownData.h"
#include "dialogs/core/ElectronViews.h"
#include "dialogs/forms/ConfigurationMemo.h"
#include "dialogs/forms/PropertyGrid.h"
#include "dialogs/forms/SymbolFit.h"
#include "formsupport/Decoration.h"
#include "formsupport/DialogPreparation.h"
#include "formsupport/FocusRing.h"
#include "formsupport/FormFonts.h"
#include "formsupport/LabelFit.h"
#include "formsupport/ReaderTexts.h"
#include "formsupport/RunHandler.h"
#include "formsupport/ScreenFit.h"

#include <QEvent>

#include <array>
#include <iterator>
#include <utility>

TEInfo2 *EInfo2 = nullptr;

namespace {
// The dot diagram's eight dot places, Dot1 to Dot8, in the order dots appear.
QList<QLabel *> dotLabels(const Ui::TEInfo2 &ui)
{
    return {ui.Dot1, ui.Dot2, ui.Dot3, ui.Dot4, ui.Dot5, ui.Dot6, ui.Dot7, ui.Dot8};
}

// The orbital box diagram's boxes: the s box, then the three p boxes.
std::array<QLineEdit *, OrbitalBoxCount> orbitalBoxes(const Ui::TEInfo2 &ui)
{
    return {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4};
}

QFont pixelFont(const QString &family, int pixelSize, QFont::StyleHint hint = QFont::AnyStyle)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(hint);
    return font;
}

void prepareElectronViews(Ui::TEInfo2 &ui)
{
    // Counts and labels line up only in a fixed-pitch font; the longest lines
    // (61 characters) fit the memo's width there, and nothing may wrap.
    QFont courier = pixelFont(QStringLiteral("Courier"), 11, QFont::TypeWriter);
    courier.setFixedPitch(true);
    ui.Memo1->setFont(courier);
    ui.Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui.Memo1->setWordWrapMode(QTextOption::NoWrap);
    // The memo is two rows high; the default margin would push the lower row
    // out of sight.
    ui.Memo1->document()->setDocumentMargin(1);
    // Read-only, with a caret the arrow keys move, so its two rows can be
    // read character by character.
    ui.Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // The valence figures and the dot diagram are labels; they take the focus
    // by Tab like the other views, each figure named by its caption.
    const std::pair<QLabel *, QLabel *> figures[] = {
        {ui.Label1, ui.VELev}, {ui.Label2, ui.VOrb}, {ui.Label3, ui.VENo}};
    for (const auto &[caption, figure] : figures)
        caption->setBuddy(figure);
    for (QLabel *label : {ui.VELev, ui.VOrb, ui.VENo, ui.LSymbol}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus);
    }
    // A label shows no focus of its own: a ring around each figure, and
    // around the whole dot diagram, symbol and dot places, says where it is.
    for (QLabel *figure : {ui.VELev, ui.VOrb, ui.VENo})
        showFocusRingAround(figure, [figure] { return figure->geometry(); });
    showFocusRingAround(ui.LSymbol, [&ui] {
        QRect diagram = ui.LSymbol->geometry();
        for (const QLabel *dot : dotLabels(ui))
            diagram |= dot->geometry();
        return diagram;
    });
    // Views in the order they are read: the list, the configuration, the
    // valence figures, the boxes, the dot diagram; then OK.
    QWidget *const order[] = {ui.StringGrid1, ui.Memo1, ui.VELev, ui.VOrb, ui.VENo, ui.Edit1,
                              ui.Edit2, ui.Edit3, ui.Edit4, ui.LSymbol, ui.OKButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // The arrows are Unicode characters, in a font that draws them as high
    // as the dialog's capitals.
    for (QLineEdit *box : orbitalBoxes(ui))
        box->setFont(arrowFont(box));

    QFont symbol = pixelFont(QStringLiteral("Courier New"), SymbolPixelSize, QFont::TypeWriter);
    symbol.setBold(true);
    ui.LSymbol->setFont(symbol);
    // The symbol's name says how many dots there are; each dot alone says nothing.
    for (QLabel *dot : dotLabels(ui))
        markAsDecoration(dot);
}

void showLabel(QLabel *label, const QString &text)
{
    // A later activation shows the same text: measuring it again is wasted.
    if (label->property("shownText") == text)
        return;
    label->setProperty("shownText", text);
    label->setText(text);
    // The layout's labels size themselves to their text.
    label->resize(label->sizeHint());
}

// Every later activation sets the same texts; Qt would tell a screen reader of
// each as a change, so only a new one is set.
void setTextIfNew(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void setTextIfNew(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void setReaderTexts(QWidget *widget, const QString &name, const QString &description)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void showConfiguration(Ui::TEInfo2 &ui, const TConfigurationLine &line)
{
    const QString text = line.counts + QLatin1Char('\n') + line.labels;
    // A later activation shows the same lines; setting them again would
    // lay the document out anew and put the caret back at the start.
    if (ui.Memo1->toPlainText() != text)
        ui.Memo1->setPlainText(text);
}

void showValenceViews(Ui::TEInfo2 &ui, const TValenceView &view, const QString &symbol)
{
    showLabel(ui.VOrb, view.orbital);
    showLabel(ui.VELev, view.level);
    showLabel(ui.VENo, view.electrons);

    setTextIfNew(ui.LOrb1, view.sLabel);
    if (view.singleBox) {
        for (QWidget *unused : std::initializer_list<QWidget *>{ui.LOrb2, ui.Edit2, ui.Edit3, ui.Edit4})
            unused->hide();
    } else {
        setTextIfNew(ui.LOrb2, view.pLabel);
    }
    const std::array<QLineEdit *, OrbitalBoxCount> boxes = orbitalBoxes(ui);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        setTextIfNew(boxes[i], view.boxes[i]);
    buildForReaders(ui.GroupBox4, [&ui, view, boxes] {
        // The boxes have no label of their own to be named by; each says what
        // it holds, and the diagram sums them up.
        setReaderTexts(ui.Edit1, TEInfo2::tr("%1 box").arg(view.sLabel), orbitalBoxDescription(view.boxes[0]));
        // Hydrogen and helium have no p boxes to name: those stay hidden, unnamed.
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            setReaderTexts(boxes[i],
                           view.singleBox ? QString() : TEInfo2::tr("%1 box %2").arg(view.pLabel, QString::number(i)),
                           orbitalBoxDescription(view.boxes[i]));
        }
        // The summary goes into the box's name as well: a screen reader speaks
        // the name of the group the focus enters, not its description.
        const QString summary = orbitalDiagramSummary(view);
        setReaderTexts(ui.GroupBox4, ui.GroupBox4->title() + QLatin1Char(' ') + summary, summary);
    });

    setTextIfNew(ui.LSymbol, symbol);
    // Centred in its layout width however long the symbol is.
    ui.LSymbol->resize(33, ui.LSymbol->height());
    ui.LSymbol->setAlignment(Qt::AlignCenter);
    const QList<QLabel *> dots = dotLabels(ui);
    fitSymbolBetweenDots(ui.LSymbol, dots);

    // Dots only ever appear: one dialog shows one element, so every run shows
    // the same ones.
    for (int i = 0; i < view.dots && i < int(dots.size()); ++i)
        dots[i]->show();
    // The dots are pictures; a screen reader hears what they show.
    // Its group box already says it is the electron dot diagram.
    buildForReaders(ui.LSymbol, [label = ui.LSymbol, dots = view.dots, symbol] {
        const QString dotted = (dots == 1 ? TEInfo2::tr("%1 with %2 dot") : TEInfo2::tr("%1 with %2 dots"))
                                   .arg(symbol, QString::number(dots));
        setReaderTexts(label, dotted, dotted);
    });
}

} // namespace

TEInfo2::TEInfo2(QWidget *parent)
    : QDialog(parent)
{
    installConfigurationAccessible();
    ui.setupUi(this);
    prepareDialog(this);
    // A title bar without system menu or close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fitLabelsToText(ui.GroupBox3);
    setFixedSize(565, 371);
    centreOnScreenWhenShown(this);
    preparePropertyGrid(ui.StringGrid1);
    prepareElectronViews(ui);
    prepareConfigurationCopy(this, ui.Memo1);
    // Named for assistive technology after their group boxes, and each box,
    // which holds nothing else, by the same name: a screen reader then takes
    // the box for layout and names the view once, not box and view in turn.
    const std::pair<QGroupBox *, QWidget *> named[] = {{ui.GroupBox1, ui.StringGrid1}, {ui.GroupBox2, ui.Memo1}};
    ui.StringGrid1->setAccessibleName(tr("List of properties"));
    ui.Memo1->setAccessibleName(tr("Electron configuration"));
    for (const auto &[box, view] : named)
        box->setAccessibleName(view->accessibleName());
    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TEInfo2::nameElement(const QString &label)
{
    setAccessibleName(windowTitle() + QLatin1Char(' ') + label);
    ui.StringGrid1->setAccessibleDescription(label);
}

void TEInfo2::FormActivate()
{
    for (int i = 1; i <= PropertyGridRows; ++i) {
        // The reads already keep the order in range; a stray number set from
        // elsewhere shows as the default would, by the same rule.
        const int property = propertyForRow(Order[propertyIndex(i)], i);
        showPropertyRow(ui.StringGrid1, i - 1, property, shownPropertyText(property, Props[propertyIndex(property)]));
    }

    const TConfigurationLine line = configurationLine(Occupancy);
    showConfiguration(ui, line);
    // A row with no electron in the written subshells has no valence shell;
    // the built-in table has none.
    if (line.valenceSubshell >= 1)
        showValenceViews(ui, valenceView(Occupancy, line.valenceSubshell),
                         Props[propertyIndex(Property::Symbol)]);
}

void TEInfo2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Filled before the first paint too, in case the window manager never
    // activates the dialog; a later activation rebuilds the same content.
    runHandler([this] { FormActivate(); });
}

void TEInfo2::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runHandler([this] { FormActivate(); });
}
