// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window's frame goes so that it stays on the available screen area,
// its size unchanged. A frame that fits stays where it is, or is moved inside
// as little as needed. One taller than the area keeps its title bar at the
// top (its OK button, the default button, still answers Enter); one wider
// keeps its left edge at the left unless that leaves the OK button off the
// right, which then moves in. frame is in screen coordinates, okButton
// relative to the frame's top-left (empty for none).
[[nodiscard]] QPoint framePositionOnScreen(const QRect &frame, const QRect &okButton, const QRect &available);

// Moves a window that is being shown to framePositionOnScreen() on the
// screen it is placed on, its OK button found by the name "OKButton".
void keepOnScreen(QWidget *window);

// Makes every show of window keep it on screen, after Qt has placed it.
void keepOnScreenWhenShown(QWidget *window);
