// SPDX-License-Identifier: MIT
#include "app/forms/PictureControl.h"

#include "app/core/ChartNavigation.h"
#include "app/forms/ChartAccessible.h"
#include "app/core/FocusFrame.h"
#include "app/core/HitTest.h"
#include "app/core/TablePicture.h"
#include "data/ElementData.h"
#include "data/ShownData.h"
#include "formsupport/Announcement.h"
#include "formsupport/ReadableColours.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

// The element a release at this point would open, or 0.
int elementAt(QPointF position)
{
    const auto hit = hitTest(pixelOf(position.x()), pixelOf(position.y()));
    return hit && *hit >= 1 && *hit <= ElementCount ? *hit : 0;
}

// Drawn in the outermost pixels of the cell's box, so it stays inside the
// box and never covers the cell's text, which starts two pixels in.
void drawFocusFrame(QPainter &painter, const QRect &box, const TFocusFrameTones &tones)
{
    const std::pair<QRect, QRgb> rings[] = {{box, tones.outer}, {box.adjusted(1, 1, -1, -1), tones.inner}};
    for (const auto &[ring, tone] : rings) {
        const QColor colour = QColor::fromRgb(tone);
        painter.fillRect(QRect(ring.topLeft(), QSize(ring.width(), 1)), colour);
        painter.fillRect(QRect(ring.bottomLeft(), QSize(ring.width(), 1)), colour);
        painter.fillRect(QRect(ring.topLeft(), QSize(1, ring.height())), colour);
        painter.fillRect(QRect(ring.topRight(), QSize(1, ring.height())), colour);
    }
}
} // namespace

namespace {
std::optional<TChartJump> chartJumpOf(const QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Home: return control ? TChartJump::First : TChartJump::RowStart;
    case Qt::Key_End: return control ? TChartJump::Last : TChartJump::RowEnd;
    case Qt::Key_PageUp: return TChartJump::ColumnTop;
    case Qt::Key_PageDown: return TChartJump::ColumnBottom;
    default: return std::nullopt;
    }
}
} // namespace

TPictureControl::TPictureControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    installChartAccessibility();
    keepToolTipsReadable();
    setAccessibleName(tr("Element chart"));
    setAccessibleDescription(
        tr("Arrow keys, or typing a number or symbol, move between the elements; Enter shows one."));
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

void TPictureControl::describe(int atomicNumber)
{
    if (atomicNumber == m_described || atomicNumber == 0)
        return;
    m_described = atomicNumber;
    setAccessibleDescription(elementLabel(atomicNumber));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

bool TPictureControl::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int atomicNumber = elementAt(help->pos());
        if (atomicNumber) {
            QToolTip::showText(help->globalPos(), elementLabel(atomicNumber), this,
                               cellBox(atomicNumber));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void TPictureControl::paintEvent(QPaintEvent *)
{
    // Drawn without smoothing, so a scaled screen shows sharp pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_picture);
    if (m_framed && hasFocus()) {
        // The box's last pixel is always fill.
        const QRect box = cellBox(m_framed);
        drawFocusFrame(painter, box, focusFrameTones(m_picture.pixel(box.bottomRight())));
    }
}

void TPictureControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Qt reports the chart itself as focused once this returns; the framed
    // cell's report has to come after it to be the one a reader speaks.
    if (m_framed)
        QMetaObject::invokeMethod(this, &TPictureControl::announceFramedCell, Qt::QueuedConnection);
}

// The cell under the frame takes the focus as far as assistive technology
// knows: a screen reader speaks its name and description.
void TPictureControl::announceFramedCell()
{
    if (!m_framed || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_framed - 1);
    QAccessible::updateAccessibility(&focus);
}

void TPictureControl::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    emit mousePressed(event->button(), event->modifiers(), pixelOf(p.x()), pixelOf(p.y()));
}

void TPictureControl::mouseMoveEvent(QMouseEvent *event)
{
    describe(elementAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void TPictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    emit mouseReleased(event->button(), event->modifiers(), pixelOf(p.x()), pixelOf(p.y()));
}

void TPictureControl::keyPressEvent(QKeyEvent *event)
{
    if (typeToJump(event))
        return;
    if (const std::optional<TChartJump> jump = chartJumpOf(event)) {
        // Before any arrow, from hydrogen, where the first arrow shows the frame.
        moveFrame(jumpCell(m_framed ? m_framed : 1, *jump));
        return;
    }
    std::optional<TChartDirection> direction;
    switch (event->key()) {
    case Qt::Key_Left: direction = TChartDirection::Left; break;
    case Qt::Key_Right: direction = TChartDirection::Right; break;
    case Qt::Key_Up: direction = TChartDirection::Up; break;
    case Qt::Key_Down: direction = TChartDirection::Down; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_framed) {
            emit elementChosen(m_framed);
            return;
        }
        // Nothing framed yet: what to do, as the chart's description says.
        if (!m_announcement)
            m_announcement = new TAnnouncement(this);
        m_announcement->announce(accessibleDescription());
        return;
    default:
        break;
    }
    if (!direction) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The first arrow key shows the frame on hydrogen; later ones move it.
    moveFrame(m_framed ? neighbourCell(m_framed, *direction) : 1);
}

void TPictureControl::moveFrame(int atomicNumber)
{
    const int previous = m_framed;
    m_framed = atomicNumber;
    if (previous)
        update(cellBox(previous));
    update(cellBox(m_framed));
    describe(m_framed);
    announceFramedCell();
    // The name stands beside the frame as it would beside the pointer; the
    // next key press or a pointer move away from the cell hides it.
    const QRect cell = cellBox(m_framed);
    emit frameMoved(cell);
    QToolTip::showText(mapToGlobal(cell.center()), elementLabel(m_framed), this, cell);
}

// Typing that can no longer name an element is told, briefly, where the frame
// stays and nothing shows it: "no element 113". Text that a further key may
// still complete ("Uu" before "Uub") is not.
void TPictureControl::tellNothingNamed(const QString &typed)
{
    if (!m_announcement)
        m_announcement = new TAnnouncement(this);
    m_announcement->announce(tr("no element %1").arg(typed));
}

// Digits and letters typed with no modifier but Shift (or the keypad's) build
// the text that names the element; any other key starts that text afresh.
// Text that names nothing leaves the frame alone.
bool TPictureControl::typeToJump(const QKeyEvent *event)
{
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain || typed.size() != 1 || !TTypeToJump::takes(typed.front())) {
        m_typing.clear();
        return false;
    }
    const int pause = QGuiApplication::styleHints()->keyboardInputInterval();
    if (const int atomicNumber = m_typing.type(typed.front(), keyTime(event), pause))
        moveFrame(atomicNumber);
    else if (!startsElementName(m_typing.text()))
        tellNothingNamed(m_typing.text());
    return true;
}

// While a screen reader listens for keys, Qt holds each key until the reader
// has seen it and then delivers a copy whose timestamp is 0, so every key
// would seem to come at once and no pause would ever start a new number.
// Such keys are timed as they arrive here instead: they all take that way,
// so the pauses between them stay the ones the user made. A switch between
// the two clocks looks like a clock going back or a long pause, which starts
// a new text, as the user's own pause did.
quint64 TPictureControl::keyTime(const QKeyEvent *event)
{
    if (event->timestamp() != 0)
        return event->timestamp();
    if (!m_keyClock.isValid())
        m_keyClock.start();
    return quint64(m_keyClock.elapsed());
}
