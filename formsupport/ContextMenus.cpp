// SPDX-License-Identifier: MIT
#include "formsupport/ContextMenus.h"

#include "formsupport/RunHandler.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {
// Set while a request from the keys is handled.
bool askedByKeys = false;

// Turns the menu key or Shift+F10 into a context menu event sent to the same widget. askedByKeys
// is set only while that event is handled, and popupContextMenu, called from within the handling,
// reads it to choose whether an entry starts active.
class TContextMenuKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        // Modifiers must match exactly, so Ctrl+Shift+F10 passes through.
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (!menuKey && !shiftF10)
            return QObject::eventFilter(watched, event);
        auto *widget = static_cast<QWidget *>(watched);
        runHandler([widget] {
            const QPoint centre = widget->rect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, widget->mapToGlobal(centre));
            askedByKeys = true;
            QApplication::sendEvent(widget, &request);
            // sendEvent returns after the widget has handled the request, so a menu popped up
            // later counts as asked for by a click.
            askedByKeys = false;
        });
        return true;
    }
};
} // namespace

void openContextMenuByKeys(QWidget *widget)
{
    widget->installEventFilter(new TContextMenuKeys(widget));
}

void popupContextMenu(QMenu *menu, const QPoint &global)
{
    // popup() returns without waiting for a choice, so the entry can be made active while the menu
    // is open.
    menu->popup(global);
    if (!askedByKeys)
        return;
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        if (entry->isEnabled() && !entry->isSeparator() && entry->isVisible()) {
            menu->setActiveAction(entry);
            return;
        }
    }
}
