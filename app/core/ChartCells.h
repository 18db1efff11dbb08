// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What each cell of the chart shows besides its number and symbol, in words:
// the class its colour stands for and its place by period and group, for the
// readers who cannot see the picture.
enum class TElementClass { Metal, NonMetal, SemiMetal };

// The class the picture colours element a with; every element the picture
// does not mark as a non-metal or semi-metal is a metal.
[[nodiscard]] TElementClass elementClass(int atomicNumber);

// "metal, period 4, group 8"; the two series rows below the chart, which
// stand outside the groups, say "metal, period 6, lanthanides". Empty for a
// number that has no cell.
[[nodiscard]] QString cellDescription(int atomicNumber);
