// SPDX-License-Identifier: MIT
#include "app/forms/MenuKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcutEvent>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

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

namespace {
// Styles that show the current item only while its menu is open (Fusion)
// show it so while the menu bar holds the keys too.
class TMenuBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem held = *item;
            held.state |= State_Sunken;
            QProxyStyle::drawControl(element, &held, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

class TMenuBarKeys : public QObject
{
public:
    TMenuBarKeys(QMenuBar *bar, QWidget *home)
        : QObject(bar), m_bar(bar), m_home(home)
    {
        bar->installEventFilter(this);
        for (QAction *entry : bar->actions()) {
            if (QMenu *menu = entry->menu())
                menu->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_bar && event->type() == QEvent::Shortcut && QApplication::focusWidget() == m_bar
            && !QApplication::activePopupWidget())
            return openFromMenuBar(static_cast<QShortcutEvent *>(event)->key());
        if (watched != m_bar && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel) && m_home) {
            static_cast<QMenu *>(watched)->close();
            m_home->setFocus(Qt::MenuBarFocusReason);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Qt opens a menu by its Alt shortcut as if from the widget that has the
    // keys, so with the menu bar holding them the keys would stay with the
    // menu bar, out of its keyboard mode, once the menu closed: with nothing
    // shown, no key but Tab would reach home again. Its letter alone opens
    // the menu as the menu bar's own keyboard mode does, and leaves the
    // return to home that the mode began with.
    bool openFromMenuBar(const QKeySequence &shortcut)
    {
        if (shortcut.isEmpty())
            return false;
        const Qt::Key key = shortcut[0].key();
        const auto code = char32_t(key);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUcs4(&code, 1).toLower());
        QCoreApplication::sendEvent(m_bar, &press);
        return true;
    }

    QMenuBar *m_bar;
    QPointer<QWidget> m_home;
};
} // namespace

void keepMenuBarKeys(QMenuBar *bar, QWidget *home)
{
    // The Windows styles outline it already, as Windows programs do.
    const QString styleName = QApplication::style()->name();
    if (!styleName.startsWith(QLatin1String("windows"))) {
        auto *style = new TMenuBarStyle(QStyleFactory::create(styleName));
        style->setParent(bar);
        bar->setStyle(style);
    }
    new TMenuBarKeys(bar, home);
}
