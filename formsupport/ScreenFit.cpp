// SPDX-License-Identifier: MIT
#include "formsupport/ScreenFit.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// One axis: start and length of the frame, of the part that must show, and
// of the area.
int placeOnAxis(int start, int length, int mustStart, int mustLength, int areaStart, int areaLength)
{
    if (length <= areaLength)
        return std::clamp(start, areaStart, areaStart + areaLength - length);
    // Too long: the frame's near edge at the area's, unless the part that
    // must show would then end beyond the area and can fit in it.
    if (mustLength > 0 && mustLength <= areaLength && mustStart + mustLength > areaLength)
        return areaStart + areaLength - (mustStart + mustLength);
    return areaStart;
}

// The scroll area a window's content moves into when it is taller than the
// screen, found again by this name.
const QString ScrollName = QStringLiteral("ScreenFitScroll");

// Shows the part of the sheet that holds the focus: the control with its
// group box and caption where they fit, else the control itself.
void followFocus(QScrollArea *scroll, QWidget *focused)
{
    QWidget *sheet = scroll->widget();
    if (!focused || !sheet || !sheet->isAncestorOf(focused))
        return;
    QWidget *outermost = focused;
    while (outermost->parentWidget() != sheet)
        outermost = outermost->parentWidget();
    if (outermost != focused && outermost->height() <= scroll->viewport()->height())
        scroll->ensureWidgetVisible(outermost, 0, 0);
    // Room for the focus ring drawn around a field.
    constexpr int RingRoom = 4;
    scroll->ensureWidgetVisible(focused, RingRoom, RingRoom);
}

// A window without a layout of its own (the dialogs, laid out in pixels)
// whose client area is taller than room keeps its content at its designed
// size on a sheet in a scroll area, and takes room's height and a scroll bar's
// width more. Scaling the content down instead would shrink the very text a
// user raised the scale to read. Once folded, the window follows room again
// should it change (the frame known late, another screen). Windows that fit
// are left as they are.
void scrollWhenTaller(QWidget *window, int room)
{
    auto *scroll = window->findChild<QScrollArea *>(ScrollName, Qt::FindDirectChildrenOnly);
    if (!scroll) {
        if (room <= 0 || window->height() <= room || window->layout())
            return;
        // Moving the content keeps its focus chain (the window is the same),
        // not the focus the window would open with.
        QPointer<QWidget> focused = window->focusWidget();
        auto *sheet = new QWidget;
        sheet->resize(window->size());
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            const QRect place = child->geometry();
            child->setParent(sheet);
            child->setGeometry(place);
        }
        scroll = new QScrollArea(window);
        scroll->setObjectName(ScrollName);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(sheet);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
        scroll->show();
        if (focused)
            focused->setFocus();
        // Tab already scrolls to the next field; an access key or a click
        // into a half hidden one does too.
        QObject::connect(qApp, &QApplication::focusChanged, scroll,
                         [scroll](QWidget *, QWidget *now) { followFocus(scroll, now); });
    }
    const QSize designed = scroll->widget()->size();
    const int height = std::min(designed.height(), std::max(room, 1));
    const int bar = height < designed.height() ? scroll->verticalScrollBar()->sizeHint().width() : 0;
    const QSize size(designed.width() + bar, height);
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
}

class TScreenKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            keepOnScreen(window);
            // Once more when the window system has framed it: the frame's
            // size may be known only then.
            QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
                if (window && window->isVisible())
                    keepOnScreen(window);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The screen a window without owner opens on, as QDialog picks it: that of
// the active window, else the one under the pointer.
QScreen *openingScreen(const QWidget *window)
{
    if (const QWidget *active = QApplication::activeWindow(); active && active != window && active->screen())
        return active->screen();
    if (QScreen *pointed = QGuiApplication::screenAt(QCursor::pos()))
        return pointed;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame the window system gives window: its own once known, else that
// of another window it has framed, the active one first.
QMargins expectedFrame(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    QList<const QWindow *> framed;
    if (const QWidget *active = QApplication::activeWindow(); active && active != window && active->windowHandle())
        framed << active->windowHandle();
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        if (other->isVisible() && other != window->windowHandle())
            framed << other;
    }
    for (const QWindow *other : framed) {
        if (!other->frameMargins().isNull())
            return other->frameMargins();
    }
    return {};
}

class TScreenCentrer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            m_shown = true;
            // Not framed yet where the window system frames a window only
            // once it is shown.
            m_waitingForFrame = !window->windowHandle() || window->windowHandle()->frameMargins().isNull();
            centre(window, expectedFrame(window));
            break;
        case QEvent::Hide:
            m_shown = false;
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!m_shown)
                break;
            // Framed by now: centred once more if the frame is not the one
            // expected. A move by the user leaves the frame as it was.
            if (m_waitingForFrame && window->windowHandle() && !window->windowHandle()->frameMargins().isNull()) {
                m_waitingForFrame = false;
                if (window->windowHandle()->frameMargins() != m_frame) {
                    centre(window, window->windowHandle()->frameMargins());
                    break;
                }
            }
            // A message box takes its size as it is shown. The centred
            // windows cannot be resized by the user.
            if (window->size() != m_size)
                centre(window, m_frame);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void centre(QWidget *window, const QMargins &frame)
    {
        // Folding a tall window resizes it while it is being placed.
        if (m_placing)
            return;
        m_placing = true;
        const auto placed = qScopeGuard([this] { m_placing = false; });
        m_frame = frame;
        const QScreen *screen = openingScreen(window);
        if (screen)
            scrollWhenTaller(window, screen->availableGeometry().height() - frame.top() - frame.bottom());
        m_size = window->size();
        if (!screen)
            return;
        QRect okButton;
        if (const auto *ok = window->findChild<QWidget *>(QStringLiteral("OKButton")))
            okButton = QRect(ok->mapTo(window, QPoint(0, 0)) + QPoint(frame.left(), frame.top()), ok->size());
        const QSize outer = window->size().grownBy(frame);
        const QPoint position = centredFramePosition(outer, okButton, screen->availableGeometry());
        // The client area placed, not the frame: before the window system
        // frames the window, Qt would put the client where the frame goes.
        window->setGeometry(QRect(position + QPoint(frame.left(), frame.top()), window->size()));
    }

    QMargins m_frame;
    QSize m_size;
    bool m_shown = false;
    bool m_waitingForFrame = false;
    bool m_placing = false;
};
} // namespace

QPoint centredFramePosition(const QSize &frame, const QRect &okButton, const QRect &available)
{
    const QPoint centred = available.topLeft()
        + QPoint((available.width() - frame.width()) / 2, (available.height() - frame.height()) / 2);
    return framePositionOnScreen(QRect(centred, frame), okButton, available);
}

void centreOnScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new TScreenCentrer(window));
}

QPoint framePositionOnScreen(const QRect &frame, const QRect &okButton, const QRect &available)
{
    if (!available.isValid())
        return frame.topLeft();
    // Across, the OK button must show; down, the title bar first.
    const int x = placeOnAxis(frame.x(), frame.width(), okButton.x(), okButton.width(), available.x(),
                              available.width());
    const int y = placeOnAxis(frame.y(), frame.height(), 0, 0, available.y(), available.height());
    return {x, y};
}

void keepOnScreen(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    const QMargins margins = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    QRect frame = window->geometry().marginsAdded(margins);
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    scrollWhenTaller(window, screen->availableGeometry().height() - margins.top() - margins.bottom());
    frame = window->geometry().marginsAdded(margins);
    QRect okButton;
    if (const auto *ok = window->findChild<QWidget *>(QStringLiteral("OKButton"))) {
        const QPoint inWindow = ok->mapTo(window, QPoint(0, 0));
        okButton = QRect(inWindow + QPoint(margins.left(), margins.top()), ok->size());
    }
    const QPoint position = framePositionOnScreen(frame, okButton, screen->availableGeometry());
    if (position != frame.topLeft())
        window->move(position);
}

QWidget *scrolledContent(const QWidget *window)
{
    const auto *scroll = window->findChild<QScrollArea *>(ScrollName, Qt::FindDirectChildrenOnly);
    return scroll ? scroll->widget() : nullptr;
}

void keepOnScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new TScreenKeeper(window));
}
