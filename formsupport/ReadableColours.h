// SPDX-License-Identifier: MIT
//
// Colours that stay readable on light, dark and high-contrast palettes: the
// contrast of two colours, the line frames are drawn with, and tooltips.
#pragma once

#include <QColor>

class QPalette;

// The contrast of two colours as the accessibility guidelines count it.
[[nodiscard]] qreal contrast(const QColor &one, const QColor &other);

// The line a field's or group box's frame is drawn with: the window's ground
// blended towards its text colour until it stands out from the ground as far
// as the text then stands out from it, at least 3:1 where the palette allows,
// so the frame shows and a focus ring in the text colour still shows on it.
// Styles take a lighter shade (Fusion's is 2:1 on its own light ground), and
// high-contrast schemes set every shade to the ground.
[[nodiscard]] QColor outlineColour(const QPalette &palette);

// Every tooltip the application shows, the chart's, the grid's and the
// fields' own, given text that stands out 4.5:1 from its ground: Windows'
// visual theme sets a tooltip's text colour of its own, which Wine's theme
// makes a light grey on white. Watches from the first call on; safe to call
// again.
void keepToolTipsReadable();
