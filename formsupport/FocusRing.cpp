// SPDX-License-Identifier: MIT
#include "formsupport/FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace {
constexpr int RingWidth = 2;

// Watches the focused widget's focus and paints the ring on the painted
// widget (the same one, or its parent) once that has drawn itself.
class TFocusRing : public QObject
{
public:
    TFocusRing(QWidget *focused, QWidget *painted, std::function<QRect()> ring, QPalette::ColorRole colour)
        : QObject(focused)
        , m_focused(focused)
        , m_painted(painted)
        , m_ring(std::move(ring))
        , m_colour(colour)
    {
        focused->installEventFilter(this);
        if (painted != focused)
            painted->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_focused && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            m_painted->update(m_ring().adjusted(-1, -1, 1, 1));
        if (watched != m_painted || event->type() != QEvent::Paint || !m_focused->hasFocus())
            return QObject::eventFilter(watched, event);
        // The widget draws itself first, then the ring goes over it.
        static_cast<QObject *>(m_painted)->event(event);
        QPainter painter(m_painted);
        const QRect ring = m_ring();
        const QColor colour = m_painted->palette().color(m_colour);
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), RingWidth), colour);
        painter.fillRect(QRect(ring.left(), ring.bottom() - RingWidth + 1, ring.width(), RingWidth), colour);
        painter.fillRect(QRect(ring.left(), ring.top(), RingWidth, ring.height()), colour);
        painter.fillRect(QRect(ring.right() - RingWidth + 1, ring.top(), RingWidth, ring.height()), colour);
        return true;
    }

private:
    QWidget *m_focused;
    QWidget *m_painted;
    std::function<QRect()> m_ring;
    QPalette::ColorRole m_colour;
};
} // namespace

void showFocusRingWithin(QWidget *widget)
{
    new TFocusRing(widget, widget, [widget] { return widget->rect().adjusted(3, 3, -3, -3); },
                   QPalette::ButtonText);
}

void showFocusRingsOnButtons(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        showFocusRingWithin(button);
}

void showFocusRingAround(QWidget *widget, std::function<QRect()> area)
{
    // Against the sides of the area, where a label's box leaves room before
    // its first letter; a pixel clear above and below.
    new TFocusRing(widget, widget->parentWidget(),
                   [area = std::move(area)] {
                       return area().adjusted(-RingWidth, -RingWidth - 1, RingWidth, RingWidth + 1);
                   },
                   QPalette::WindowText);
}
