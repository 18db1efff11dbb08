// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>

// The chart's keyboard focus frame: two one-pixel rings in the outermost
// pixels of the framed cell's box, one white and one black. The inner ring
// lies on the fill, so it takes whichever of the two contrasts more with the
// fill (always at least 4.5:1); the outer one, on the black gap line, is the
// other, so a white ring always stands next to black.
struct TFocusFrameTones
{
    QRgb outer;
    QRgb inner;
};
[[nodiscard]] TFocusFrameTones focusFrameTones(QRgb fill);

// The contrast ratio of two colours by their relative luminance, as the
// accessibility guidelines define it: 1 (none) to 21 (black on white).
[[nodiscard]] double contrastRatio(QRgb a, QRgb b);
