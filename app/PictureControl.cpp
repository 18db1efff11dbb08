// SPDX-License-Identifier: MIT
#include "app/PictureControl.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
// Positions arrive as reals; the handlers take whole picture pixels, and a
// far-off pointer must not overflow the conversion.
int pixelOf(qreal coordinate)
{
    const qreal floored = std::floor(coordinate);
    constexpr qreal lo = qreal(std::numeric_limits<int>::min());
    constexpr qreal hi = qreal(std::numeric_limits<int>::max());
    return floored <= lo ? std::numeric_limits<int>::min()
         : floored >= hi ? std::numeric_limits<int>::max()
                         : int(floored);
}
} // namespace

TPictureControl::TPictureControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    setFixedSize(m_picture.size());
    update();
}

QSize TPictureControl::sizeHint() const
{
    return m_picture.size();
}

void TPictureControl::paintEvent(QPaintEvent *)
{
    // Drawn without smoothing, so a scaled screen shows sharp pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_picture);
}

void TPictureControl::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    emit mousePressed(event->button(), event->modifiers(), pixelOf(p.x()), pixelOf(p.y()));
}

void TPictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    emit mouseReleased(event->button(), event->modifiers(), pixelOf(p.x()), pixelOf(p.y()));
}
