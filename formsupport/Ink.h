// SPDX-License-Identifier: MIT
//
// Where text inks, measured in pixels rather than font metrics, which round
// small glyphs out to whole pixels: the label fitting, the arrow font and the
// electron dot symbol's size are worked out from these.
#pragma once

#include <QImage>
#include <QList>

class QFont;
class QLabel;
class QRect;
class QString;

// Where a sheet shows ink: 255 at each pixel at least that share of the way
// from the ground to the ink colour, where text covering that share of a
// pixel leaves it, on a dark ground as on a light one; 0 elsewhere. All four
// channels count, so a sheet of coverage alone (transparent ground, opaque
// ink) measures the same.
[[nodiscard]] QImage inkMask(const QImage &sheet, QRgb ground, QRgb ink, qreal share = 0.5);

// The height of the pixels text covers at least half, drawn at 1:1.
[[nodiscard]] int inkHeight(const QFont &font, const QString &text);

// The device pixels where the labels ink, drawn by themselves as the window
// draws them on its ground, on one sheet covering area (in their parent's
// coordinates) at ratio: 255 where a pixel shows their text colour, on a dark
// ground as on a light one, 0 elsewhere.
[[nodiscard]] QImage inkSheet(const QRect &area, qreal ratio, const QList<QLabel *> &labels);

// Whether a pixel inked in one sheet is, or touches, one inked in the other.
[[nodiscard]] bool inksTouch(const QImage &one, const QImage &other);

// Whether any pixel inked in sheet lies outside place (device pixels).
[[nodiscard]] bool inkOutside(const QImage &sheet, const QRect &place);
