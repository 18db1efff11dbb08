// SPDX-License-Identifier: MIT
#include "dialogs/forms/PropertyGrid.h"

#include "data/ElementData.h"
#include "data/ShownData.h"
#include "dialogs/core/ClipboardTexts.h"
#include "dialogs/forms/UInfo2.h"
#include "formsupport/ContextMenus.h"
#include "formsupport/CopyCommands.h"
#include "formsupport/FittedText.h"
#include "formsupport/ItemFocus.h"
#include "formsupport/RunHandler.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QTableWidget>

namespace {
constexpr int GridRowHeight = 14;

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

void layOutGrid(QTableWidget *grid)
{
    grid->setColumnCount(2);
    grid->setRowCount(PropertyGridRows);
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
    for (int row = 0; row < PropertyGridRows; ++row) {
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
} // namespace

void preparePropertyGrid(QTableWidget *grid)
{
    layOutGrid(grid);
    // A caption or text too wide for its column is fitted to it and offers
    // its whole text as tooltip.
    grid->setItemDelegate(new TFittedTextDelegate(grid));
    prepareRowCopy(grid);
    // Qt reports the grid itself as focused after its current cell; the
    // cell's report has to come last to be the one a screen reader speaks.
    tellCurrentItemOnFocus(grid);
}

void showPropertyRow(QTableWidget *grid, int row, int property, const QString &text)
{
    const QString caption = propertyCaption(property);
    grid->item(row, 0)->setText(caption);
    grid->verticalHeaderItem(row)->setText(caption);
    auto *value = static_cast<TValueItem *>(grid->item(row, 1));
    // The captions carry no unit; the value's tooltip and spoken form do.
    value->property = property;
    value->setText(text);
}
