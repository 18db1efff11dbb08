// SPDX-License-Identifier: MIT
#include "formsupport/ScreenFit.h"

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
} // namespace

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
