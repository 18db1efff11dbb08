// SPDX-License-Identifier: MIT
//
// The fonts of the forms: the controls' font the layouts were drawn for, how
// far a caption may be condensed, and the orbital boxes' arrow font.
#pragma once

#include <QFont>

class QLineEdit;

// The font of every window's controls, at 11 pixels: Liberation Sans, or
// Arial, its metric twin, on Windows. The layouts were drawn for "MS Sans
// Serif"; of the fonts at hand, these fit them best at 100, 150 and 200 %.
// Menus and message boxes keep the platform's own font.
[[nodiscard]] QFont formFont();

// How far a caption may be condensed to fit its place (QFont::setStretch);
// further, it would look squeezed.
inline constexpr int NarrowestStretch = 90;

// A font for a box of arrows (U+2191, U+2193): its arrows stand at least as
// high as the form font's capitals, and two of them fit the box. The first
// installed font that draws them so, its letter spacing narrowed where its
// arrows have wide margins; or else the form font made larger.
[[nodiscard]] QFont arrowFont(const QLineEdit *box);
