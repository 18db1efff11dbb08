// SPDX-License-Identifier: MIT
#include "app/forms/MenuKeys.h"

#include <QKeyEvent>

#include <utility>

bool TAltPressCopies::isSpentCopy(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() != Qt::Key_Alt)
            return false;
        if (event->spontaneous()) {
            m_press = TPress::Held;
            return false;
        }
        // The first copy after the press is its own; any other goes on.
        if (key->timestamp() != 0 || m_press == TPress::None)
            return false;
        return std::exchange(m_press, TPress::None) == TPress::Spent;
    }
    case QEvent::KeyRelease:
        if (event->spontaneous() && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Alt
            && m_press == TPress::Held)
            m_press = TPress::Spent;
        return false;
    case QEvent::Shortcut:
        if (m_press == TPress::Held)
            m_press = TPress::Spent;
        return false;
    default:
        return false;
    }
}
