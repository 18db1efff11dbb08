// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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
// screen it is placed on, its OK button found by the name "OKButton". A
// window laid out in pixels that is taller than the screen's area first
// takes the area's height, its content at the designed size in a scroll area
// that follows the focus.
void keepOnScreen(QWidget *window);

// The sheet that holds window's content while it scrolls so, or nullptr.
[[nodiscard]] QWidget *scrolledContent(const QWidget *window);

// Makes every show of window keep it on screen, after Qt has placed it.
void keepOnScreenWhenShown(QWidget *window);

// Where a frame of that size goes to stand centred on the available screen
// area; one larger than the area is kept on it by framePositionOnScreen().
[[nodiscard]] QPoint centredFramePosition(const QSize &frame, const QRect &okButton, const QRect &available);

// Centres window on the available area of the screen it opens on, frame
// included, every time it is shown; one taller than the area scrolls its
// content as keepOnScreen() says. Where the window system frames it only
// once it is shown (X11), the frame is taken to be that of the windows
// already framed, and the window is centred once more should its own turn
// out otherwise.
void centreOnScreenWhenShown(QWidget *window);
