// SPDX-License-Identifier: MIT
//
// The electron dot diagram's symbol (LSymbol), sized between its dots by the
// pixels its letters ink.
#pragma once

#include <QList>

class QLabel;

// The symbol's size in the layout, in pixels.
inline constexpr int SymbolPixelSize = 27;

// The symbol at the layout's size, unless its letters would then leave the
// label or touch a dot place: a three-letter symbol runs past the label's 33
// pixels and under the side dots. Then the largest size that keeps them
// clear. The label keeps its place and centre.
void fitSymbolBetweenDots(QLabel *label, const QList<QLabel *> &dots);
