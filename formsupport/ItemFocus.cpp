// SPDX-License-Identifier: MIT
#include "formsupport/ItemFocus.h"

#include "formsupport/ReaderEvents.h"
#include "formsupport/RunHandler.h"

#include <QAccessible>
#include <QEvent>
#include <QListWidget>
#include <QPointer>

namespace {
// Keeps keyboard focus, current item and selection of item views in step for assistive technology,
// through event filters parented to the view they watch. One filter waits for the focus to arrive
// and then reports the current cell as focused. The other treats the selection as the lasting
// record: losing focus clears the current index but leaves the selection, and regaining focus
// makes the selected row current again. Because that restoring is silent, a list using both
// filters relies on the later report to name its row.
void tellCurrentItem(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    if (!view->hasFocus() || !current.isValid() || !list || !list->tableInterface())
        return;
    QAccessibleInterface *item = list->tableInterface()->cellAt(current.row(), current.column());
    const int index = item ? list->indexOfChild(item) : -1;
    if (index < 0)
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

class TCurrentItemFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            QPointer view = static_cast<QAbstractItemView *>(watched);
            // Queued, so the report follows the focus handling still in progress; tellCurrentItem
            // then checks the focus again, as it may have moved on by that turn.
            QMetaObject::invokeMethod(
                view, [view] { runHandler([view] { if (view) tellCurrentItem(view); }); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

class TCurrentRowWithFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *list = static_cast<QListWidget *>(watched);
        runHandler([list, event] {
            if (event->type() == QEvent::FocusIn) {
                // Before the list's own handling, which would make the first
                // row current and so select it. Untold: the row is told once
                // the focus has come (tellCurrentItemOnFocus).
                if (const int row = selectedRow(list); row >= 0) {
                    tellReadersOnly([](const QAccessibleEvent &) { return false; }, [list, row] {
                        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                                QItemSelectionModel::NoUpdate);
                    });
                }
            } else if (event->type() == QEvent::FocusOut) {
                // NoUpdate leaves the selection untouched, so selectedRow can find the row at the
                // next FocusIn.
                list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            }
        });
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void tellCurrentItemOnFocus(QAbstractItemView *view)
{
    view->installEventFilter(new TCurrentItemFocus(view));
}

void keepCurrentRowWithFocus(QListWidget *list)
{
    list->installEventFilter(new TCurrentRowWithFocus(list));
    // Without the focus no FocusOut will come to clear the current item, so it is cleared here.
    if (!list->hasFocus())
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void selectListRow(QListWidget *list, int row)
{
    if (list->hasFocus()) {
        list->setCurrentRow(row);
        return;
    }
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    // Selecting through the model leaves the current index invalid, whereas setCurrentRow would
    // set both.
    list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}
