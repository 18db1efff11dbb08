// SPDX-License-Identifier: MIT
#include "dialogs/forms/UInfo2.h"

#include "data/ShownData.h"
#include "dialogs/core/ClipboardTexts.h"
#include "dialogs/core/ElectronViews.h"
#include "formsupport/ContextMenus.h"
#include "formsupport/CopyCommands.h"
#include "formsupport/Decoration.h"
#include "formsupport/FittedText.h"
#include "formsupport/FocusRing.h"
#include "formsupport/FormLook.h"
#include "formsupport/ItemFocus.h"
#include "formsupport/ReaderTexts.h"
#include "formsupport/RunHandler.h"
#include "formsupport/ScreenFit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

TEInfo2 *EInfo2 = nullptr;

namespace {
constexpr int GridRows = 16;
constexpr int GridRowHeight = 14;
constexpr int SymbolPixelSize = 27;

// A value cell: its tooltip adds the property's unit to the text, and a
// screen reader hears the value with its unit as the cell's name, without
// the stored text's trailing blanks ("7.87 g/cm³"), once: no description
// repeats it. Worked out when asked rather than at every activation.
class TValueItem : public QTableWidgetItem
{
public:
    int property = 0;

    QVariant data(int role) const override
    {
        if (role == Qt::ToolTipRole && property > 0)
            return valueWithUnit(property, text());
        if (role == Qt::AccessibleTextRole && property > 0)
            return spokenValue(property, text());
        return QTableWidgetItem::data(role);
    }
};

void prepareGrid(QTableWidget *grid)
{
    grid->setColumnCount(2);
    grid->setRowCount(GridRows);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setColumnWidth(0, 150);
    grid->setColumnWidth(1, 156);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next view; the arrow keys move within it.
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    // Stored texts carry trailing blanks; eliding would count them as text.
    grid->setTextElideMode(Qt::ElideNone);
    for (int row = 0; row < GridRows; ++row) {
        grid->setItem(row, 0, new QTableWidgetItem);
        grid->setItem(row, 1, new TValueItem);
        // Unseen too: a screen reader's table navigation and where-am-I name
        // a row by its header, which is the row's caption, not its number.
        grid->setVerticalHeaderItem(row, new QTableWidgetItem);
    }
    // Unseen, but a screen reader names the columns by them.
    grid->setHorizontalHeaderLabels({TEInfo2::tr("Property"), TEInfo2::tr("Value")});
    // A current row from the start, unselected, so the focus arriving at the
    // grid lands on a row a screen reader reads.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0), QItemSelectionModel::NoUpdate);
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
        for (const QLabel *dot : {ui.Dot1, ui.Dot2, ui.Dot3, ui.Dot4, ui.Dot5, ui.Dot6, ui.Dot7, ui.Dot8})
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
    for (QLineEdit *box : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4})
        box->setFont(arrowFont(box));

    QFont symbol = pixelFont(QStringLiteral("Courier New"), SymbolPixelSize, QFont::TypeWriter);
    symbol.setBold(true);
    ui.LSymbol->setFont(symbol);
    // The symbol's name says how many dots there are; each dot alone says nothing.
    for (QLabel *dot : {ui.Dot1, ui.Dot2, ui.Dot3, ui.Dot4, ui.Dot5, ui.Dot6, ui.Dot7, ui.Dot8})
        markAsDecoration(dot);
}

// The device pixels where the labels ink, drawn by themselves as the window
// draws them on its ground, on one sheet covering area (in their parent's
// coordinates) at ratio: 255 where a pixel shows their text colour, on a dark
// ground as on a light one, 0 elsewhere.
QImage inkSheet(const QRect &area, qreal ratio, const QList<QLabel *> &labels)
{
    QImage sheet((area.size() * ratio).grownBy({0, 0, 1, 1}), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    const QColor ground = labels.front()->parentWidget()->palette().color(QPalette::Window);
    sheet.fill(ground);
    {
        QPainter painter(&sheet);
        for (QLabel *label : labels) {
            painter.save();
            painter.translate(label->pos() - area.topLeft());
            label->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.restore();
        }
    }
    const QLabel *first = labels.front();
    // A pixel a little under half covered already joins a letter to a dot.
    return inkMask(sheet, ground.rgb(), first->palette().color(first->foregroundRole()).rgb(), 0.45);
}

// Whether a pixel inked in one sheet is, or touches, one inked in the other.
bool inksTouch(const QImage &one, const QImage &other)
{
    const int width = one.width(), height = one.height();
    const int otherWidth = other.width(), otherHeight = other.height();
    for (int y = 0; y < height; ++y) {
        const uchar *line = one.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (line[x] < 128)
                continue;
            for (int dy = std::max(0, y - 1); dy <= std::min(otherHeight - 1, y + 1); ++dy) {
                const uchar *near = other.constScanLine(dy);
                for (int dx = std::max(0, x - 1); dx <= std::min(otherWidth - 1, x + 1); ++dx) {
                    if (near[dx] >= 128)
                        return true;
                }
            }
        }
    }
    return false;
}

// Whether any pixel inked in sheet lies outside place (device pixels).
bool inkOutside(const QImage &sheet, const QRect &place)
{
    const int width = sheet.width(), height = sheet.height();
    for (int y = 0; y < height; ++y) {
        const uchar *line = sheet.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (line[x] >= 128 && !place.contains(x, y))
                return true;
        }
    }
    return false;
}

// The symbol at the layout's size, unless its letters would then leave the
// label or touch a dot place: a three-letter symbol runs past the label's 33
// pixels and under the side dots. Then the largest size that keeps them
// clear. The label keeps its place and centre.
void fitSymbolBetweenDots(Ui::TEInfo2 &ui)
{
    QLabel *label = ui.LSymbol;
    const QString symbol = label->text();
    // The dialog shows one element: later activations find it fitted.
    if (label->property("fittedSymbol").toString() == symbol)
        return;
    // The letters are drawn as the label draws them, but on the label grown
    // about its centre, so that whatever it would cut off shows; the dots as
    // they stand. At the screen's pixel ratio: font metrics round a glyph as
    // small as the bullet out to whole pixels on every side.
    const QRect place = label->geometry();
    const QRect grown = place.adjusted(-SymbolPixelSize, -SymbolPixelSize, SymbolPixelSize, SymbolPixelSize);
    const QList<QLabel *> dotLabels = {ui.Dot1, ui.Dot2, ui.Dot3, ui.Dot4, ui.Dot5, ui.Dot6, ui.Dot7, ui.Dot8};
    // In the parent's coordinates, where the window places every label.
    QRect area = grown | QRect(QPoint(0, 0), label->parentWidget()->size());
    for (const QLabel *dot : dotLabels)
        area |= dot->geometry();
    // The sheet starts where the window's device pixels do, modulo four
    // logical pixels (whole device pixels at every scale), so the glyphs
    // round on it as they do on the screen.
    const QPoint inWindow = label->parentWidget()->mapTo(label->window(), QPoint(0, 0));
    const auto offPhase = [](int at) { return ((at % 4) + 4) % 4; };
    area.setTopLeft(area.topLeft()
                    - QPoint(offPhase(area.left() + inWindow.x()), offPhase(area.top() + inWindow.y())));
    const qreal ratio = label->devicePixelRatioF();
    QFont font = label->font();
    // Every dialog showing the symbol at this scale, in this font and on this
    // ground, finds the same size: it is worked out once.
    static QHash<QString, int> fittedSizes;
    const QString key = symbol + QLatin1Char('\n') + font.key() + QLatin1Char('\n') + QString::number(ratio)
        + QLatin1Char(' ') + QString::number(area.x()) + QLatin1Char(' ') + QString::number(area.y())
        + QLatin1Char(' ') + QString::number(inWindow.x() % 4) + QLatin1Char(' ') + QString::number(inWindow.y() % 4)
        + QLatin1Char(' ') + QString::number(place.x()) + QLatin1Char(' ') + QString::number(place.y())
        + QLatin1Char(' ') + label->parentWidget()->palette().color(QPalette::Window).name()
        + QLatin1Char(' ') + label->palette().color(label->foregroundRole()).name()
        + QLatin1Char(' ') + label->style()->name();
    if (const auto known = fittedSizes.constFind(key); known != fittedSizes.cend()) {
        font.setPixelSize(*known);
        label->setFont(font);
        label->setProperty("fittedSymbol", symbol);
        return;
    }
    const QImage dots = inkSheet(area, ratio, dotLabels);
    const QPointF from = QPointF(place.topLeft() - area.topLeft()) * ratio;
    const QPointF to = QPointF(place.topLeft() + QPoint(place.width(), place.height()) - area.topLeft()) * ratio;
    const QRect inside(QPoint(int(std::ceil(from.x())), int(std::ceil(from.y()))),
                       QPoint(int(std::floor(to.x())) - 1, int(std::floor(to.y())) - 1));

    label->setGeometry(grown);
    for (int size = SymbolPixelSize; size > 8; --size) {
        font.setPixelSize(size);
        label->setFont(font);
        if (QFontMetricsF(font).horizontalAdvance(symbol) > place.width())
            continue;
        const QImage letters = inkSheet(area, ratio, {label});
        if (!inkOutside(letters, inside) && !inksTouch(letters, dots))
            break;
    }
    label->setGeometry(place);
    label->setProperty("fittedSymbol", symbol);
    fittedSizes.insert(key, font.pixelSize());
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
    const std::array<QLineEdit *, OrbitalBoxCount> boxes = {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4};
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
    fitSymbolBetweenDots(ui);

    // Dots only ever appear: one dialog shows one element, so every run shows
    // the same ones.
    const std::array<QLabel *, 8> dots = {ui.Dot1, ui.Dot2, ui.Dot3, ui.Dot4,
                                          ui.Dot5, ui.Dot6, ui.Dot7, ui.Dot8};
    for (int i = 0; i < view.dots && i < int(dots.size()); ++i)
        dots[std::size_t(i)]->show();
    // The dots are pictures; a screen reader hears what they show.
    // Its group box already says it is the electron dot diagram.
    buildForReaders(ui.LSymbol, [label = ui.LSymbol, dots = view.dots, symbol] {
        const QString dotted = (dots == 1 ? TEInfo2::tr("%1 with %2 dot") : TEInfo2::tr("%1 with %2 dots"))
                                   .arg(symbol, QString::number(dots));
        setReaderTexts(label, dotted, dotted);
    });
}

// The configuration as a screen reader reads it: the one line ("1s2 2s2 2p6
// 3s2 3p6 4s2 3d6") is the memo's text and value, once, where the memo shows
// two rows of counts and labels that read as noise.
class TConfigurationAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TConfigurationAccessible(QWidget *memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? line() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int characterCount() const override { return int(line().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || startOffset > endOffset)
            return {};
        return line().mid(startOffset, endOffset - startOffset);
    }
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Each character of the line where the memo shows it: a subshell's label
    // on the lower row, its count raised on the upper row. A review of the
    // window by position then finds the line's text, not only its name.
    QRect characterRect(int offset) const override
    {
        const QString text = line();
        if (offset < 0 || offset >= text.size())
            return {};
        // The term the offset falls in, and where in it: "3d10" is the
        // label "3d" and the count "10"; the blank after a term is the
        // filler behind its label.
        const int term = int(text.left(offset).count(QLatin1Char(' ')));
        const qsizetype termStart = offset == 0 ? 0 : text.lastIndexOf(QLatin1Char(' '), offset - 1) + 1;
        const int within = int(offset - termStart);
        constexpr int LabelLength = 2;
        const bool blank = text[offset] == QLatin1Char(' ');
        const bool inLabel = within < LabelLength || blank;
        const int row = inLabel ? 1 : 0;
        const int column = termColumn(row, term) + (blank ? LabelLength : inLabel ? within : within - LabelLength);
        const auto *memo = static_cast<const QPlainTextEdit *>(widget());
        const QTextBlock block = memo->document()->findBlockByNumber(row);
        if (!block.isValid() || column < 0 || column > block.length() - 1)
            return {};
        QTextCursor at(block);
        at.setPosition(block.position() + column);
        const QRect caret = memo->cursorRect(at);
        const int width = QFontMetrics(memo->font()).horizontalAdvance(text[offset]);
        const QRect local(caret.left(), caret.top(), width, caret.height());
        return QRect(memo->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}

private:
    // The column where the term-th label (row 1) or count (row 0) starts in
    // the memo's rows, or -1.
    int termColumn(int row, int term) const
    {
        const auto *memo = static_cast<const QPlainTextEdit *>(widget());
        const QString shown = memo->document()->findBlockByNumber(row).text();
        int found = -1;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i] != QLatin1Char(' ') && (i == 0 || shown[i - 1] == QLatin1Char(' ')) && ++found == term)
                return int(i);
        }
        return -1;
    }

    QString line() const
    {
        const auto *dialog = qobject_cast<const TEInfo2 *>(widget()->window());
        return dialog ? configurationText(dialog->Occupancy) : QString();
    }
};

QAccessibleInterface *configurationFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("TPlainTextMemo") || !object || object->objectName() != QLatin1String("Memo1"))
        return nullptr;
    auto *memo = static_cast<QWidget *>(object);
    return qobject_cast<TEInfo2 *>(memo->window()) ? new TConfigurationAccessible(memo) : nullptr;
}

// The rows as the grid shows them, captions and texts.
QList<TCaptionedText> shownRows(const QTableWidget *grid)
{
    QList<TCaptionedText> rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows.append({grid->item(row, 0)->text(), grid->item(row, 1)->text()});
    return rows;
}

// The selected rows, or with none selected the current one, as the focus
// shows it; the copy is told to a screen reader.
void copySelectedRows(QTableWidget *grid)
{
    QList<int> selected;
    for (const QModelIndex &index : grid->selectionModel()->selectedRows())
        selected << index.row();
    if (selected.isEmpty() && grid->currentIndex().isValid())
        selected << grid->currentIndex().row();
    if (selected.isEmpty())
        return;
    copyPlainText(selectedRowsText(shownRows(grid), selected));
    confirmCopy(grid->window(), copiedProperties(int(selected.size())));
}

// A menu entry's text with its keys behind a tab, as Qt's own menus show them.
QString withKeys(const QString &text, QKeySequence::StandardKey keys)
{
    return text + QLatin1Char('\t') + QKeySequence(keys).toString(QKeySequence::NativeText);
}

// Whole rows are selected (a click, Shift or Ctrl with it, Ctrl+A) and copied
// by Ctrl+C or the context menu. The view's own Ctrl+C would take the current
// cell alone, so the copy keys are caught before it sees them.
void prepareRowCopy(QTableWidget *grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *keys = new TCopyKeys(grid, [](const QWidget *) { return true; }, [grid] { copySelectedRows(grid); });
    keys->watch(grid);

    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, grid, [grid](QPoint position) {
        runHandler([grid, position] {
            auto *menu = new QMenu(grid);
            menu->setObjectName(QStringLiteral("PropertyMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QAction *copy = menu->addAction(withKeys(TEInfo2::tr("&Copy"), QKeySequence::Copy), grid,
                                            [grid] { runHandler([grid] { copySelectedRows(grid); }); });
            copy->setObjectName(QStringLiteral("CopyRows"));
            copy->setEnabled(grid->selectionModel()->hasSelection() || grid->currentIndex().isValid());
            QAction *all = menu->addAction(withKeys(TEInfo2::tr("Select &all"), QKeySequence::SelectAll), grid,
                                           [grid] { runHandler([grid] { grid->selectAll(); }); });
            all->setObjectName(QStringLiteral("SelectAllRows"));
            popupContextMenu(menu, grid->viewport()->mapToGlobal(position));
        });
    });
    openContextMenuByKeys(grid);
}

// The configuration in one line, told as the other copies are.
void copyConfiguration(TEInfo2 *dialog)
{
    copyPlainText(configurationText(dialog->Occupancy));
    confirmCopy(dialog, TEInfo2::tr("Copied the electron configuration"));
}

// The memo's own menu, and below it the configuration in one line; Ctrl+C
// with nothing selected copies that line too.
void prepareConfigurationCopy(TEInfo2 *dialog, QPlainTextEdit *memo)
{
    auto *keys = new TCopyKeys(
        memo, [memo](const QWidget *) { return !memo->textCursor().hasSelection(); },
        [dialog] { copyConfiguration(dialog); });
    keys->watch(memo);
    openContextMenuByKeys(memo);
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(memo, &QWidget::customContextMenuRequested, memo, [dialog, memo](QPoint position) {
        runHandler([dialog, memo, position] {
            QMenu *menu = memo->createStandardContextMenu();
            menu->setObjectName(QStringLiteral("ConfigurationMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addSeparator();
            QAction *line = menu->addAction(TEInfo2::tr("Copy con&figuration"), memo,
                                            [dialog] { runHandler([dialog] { copyConfiguration(dialog); }); });
            line->setObjectName(QStringLiteral("CopyConfiguration"));
            popupContextMenu(menu, memo->viewport()->mapToGlobal(position));
        });
    });
}
} // namespace

TEInfo2::TEInfo2(QWidget *parent)
    : QDialog(parent)
{
    static const bool configurationRead = [] {
        QAccessible::installFactory(configurationFactory);
        return true;
    }();
    Q_UNUSED(configurationRead);
    ui.setupUi(this);
    prepareDialog(this);
    // A title bar without system menu or close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fitLabelsToText(ui.GroupBox3);
    setFixedSize(565, 371);
    centreOnScreenWhenShown(this);
    prepareGrid(ui.StringGrid1);
    // A caption or text too wide for its column is fitted to it and offers
    // its whole text as tooltip.
    ui.StringGrid1->setItemDelegate(new TFittedTextDelegate(ui.StringGrid1));
    prepareElectronViews(ui);
    prepareRowCopy(ui.StringGrid1);
    // Qt reports the grid itself as focused after its current cell; the
    // cell's report has to come last to be the one a screen reader speaks.
    tellCurrentItemOnFocus(ui.StringGrid1);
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

void TEInfo2::FormActivate()
{
    for (int i = 1; i <= GridRows; ++i) {
        // The reads already keep the order in range; a stray number set from
        // elsewhere shows as the default would, by the same rule.
        const int property = propertyForRow(Order[propertyIndex(i)], i);
        const QString caption = propertyCaption(property);
        ui.StringGrid1->item(i - 1, 0)->setText(caption);
        ui.StringGrid1->verticalHeaderItem(i - 1)->setText(caption);
        auto *value = static_cast<TValueItem *>(ui.StringGrid1->item(i - 1, 1));
        // The captions carry no unit; the value's tooltip and description do.
        value->property = property;
        value->setText(shownPropertyText(property, Props[propertyIndex(property)]));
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
