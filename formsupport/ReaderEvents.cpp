// SPDX-License-Identifier: MIT
#include "formsupport/ReaderEvents.h"

#include <QAccessible>
#include <QScopeGuard>

namespace {
TReaderEventRule keeping = nullptr;
QAccessible::UpdateHandler outer = nullptr;

void passKept(QAccessibleEvent *event)
{
    if (!keeping(*event))
        return;
    if (outer) {
        outer(event);
        return;
    }
    // With no handler installed, Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passKept);
}
} // namespace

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
