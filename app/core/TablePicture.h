// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

inline constexpr int TablePictureWidth = 592;
inline constexpr int TablePictureHeight = 400;

// The chart's grid, in picture coordinates: every cell box is 32 x 40 pixels,
// group g's column starts at GridLeft + 32 (g - 1) and period p's row at
// 40 (p - 1); the lanthanides' and actinides' rows below the grid start at
// SeriesLeft.
namespace ChartGeometry {
inline constexpr int BoxWidth = 32;
inline constexpr int BoxHeight = 40;
inline constexpr int GridLeft = 16;      // box left of group 1
inline constexpr int SeriesLeft = 144;   // box left of the first lanthanide and actinide
inline constexpr int LanthanideTop = 296;
inline constexpr int ActinideTop = 352;
} // namespace ChartGeometry

// The five colours of the chart picture; no other colour appears in it.
namespace ChartColor {
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Metal = 0xffadadad;     // light grey 173,173,173
inline constexpr QRgb NonMetal = 0xff5252ff;  // blue 82,82,255
inline constexpr QRgb SemiMetal = 0xff525252; // dark grey 82,82,82
} // namespace ChartColor

// The chart's drawn words, in the interface language: the captions of the two
// series rows and the legend's entries.
enum class ChartWord { Lanthanides, Actinides, Metal, NonMetal, SemiMetal };
[[nodiscard]] QString chartWord(ChartWord word);

// The 32 x 40 box of element a's cell in picture coordinates: the gap column
// and row first, then the fill. Empty for a number that has no cell.
[[nodiscard]] QRect cellBox(int atomicNumber);

// The 592 x 400 element chart, drawn from the cell geometry, the element classes
// and the stored symbols with the program's own 8 x 8 font. Drawn once per call;
// callers keep the result.
[[nodiscard]] QImage drawTablePicture();
