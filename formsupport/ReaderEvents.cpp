// SPDX-License-Identifier: MIT
#include "formsupport/ReaderEvents.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QWidget>
#include <QWindow>

namespace {
TReaderEventRule keeping = nullptr;
QAccessible::UpdateHandler outer = nullptr;

// Hands event on to next, or with none to the platform's bridge, which Qt
// calls when no handler is installed. Qt has already applied a table's model
// change to its interface before any handler saw it; sent through again, it
// would be applied twice. Neither bridge passes it on to a reader.
void handOn(QAccessibleEvent *event, QAccessible::UpdateHandler next)
{
    if (next) {
        next(event);
        return;
    }
    if (event->type() == QAccessible::TableModelChanged)
        return;
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

void passKept(QAccessibleEvent *event)
{
    if (keeping(*event))
        handOn(event, outer);
}

QAccessible::UpdateHandler beforeShownOnly = nullptr;

bool isContentChange(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TableModelChanged:
        return true;
    default:
        return false;
    }
}

void passShownOnly(QAccessibleEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    if (widget && isContentChange(event->type())) {
        // Shown is not enough: a dialog fills itself as it is shown, before
        // its window is on the screen.
        const QWindow *window = widget->window()->windowHandle();
        if (!window || !window->isExposed())
            return;
    }
    handOn(event, beforeShownOnly);
}
} // namespace

void tellReadersOfShownWindowsOnly()
{
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(passShownOnly);
    if (current == passKept) {
        // Inside a change that tellReadersOnly sorts: its handler stays in
        // front, and puts the one it stands before back when the change ends.
        QAccessible::installUpdateHandler(passKept);
        return;
    }
    // A handler installed in front of ours since goes behind it.
    if (current != passShownOnly)
        beforeShownOnly = current;
}

void tellReadersOnly(TReaderEventRule keep, const std::function<void()> &change)
{
    if (keeping || !QAccessible::isActive()) {
        change();
        return;
    }
    keeping = keep;
    outer = QAccessible::installUpdateHandler(passKept);
    const auto restore = qScopeGuard([] {
        QAccessible::installUpdateHandler(outer);
        keeping = nullptr;
        outer = nullptr;
    });
    change();
}

bool isTextOrValueChange(const QAccessibleEvent &event)
{
    switch (event.type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::ValueChanged:
        return true;
    default:
        return false;
    }
}
