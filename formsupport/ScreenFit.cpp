// SPDX-License-Identifier: MIT
#include "formsupport/ScreenFit.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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
        m_frame = frame;
        m_size = window->size();
        const QScreen *screen = openingScreen(window);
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
    const QRect frame = window->geometry().marginsAdded(margins);
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    QRect okButton;
    if (const auto *ok = window->findChild<QWidget *>(QStringLiteral("OKButton"))) {
        const QPoint inWindow = ok->mapTo(window, QPoint(0, 0));
        okButton = QRect(inWindow + QPoint(margins.left(), margins.top()), ok->size());
    }
    const QPoint position = framePositionOnScreen(frame, okButton, screen->availableGeometry());
    if (position != frame.topLeft())
        window->move(position);
}

void keepOnScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new TScreenKeeper(window));
}
