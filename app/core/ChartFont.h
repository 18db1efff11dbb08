// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

// The chart picture's own fixed-pitch 8 x 8 bitmap font. It covers the digits,
// A to Z, a to z, the hyphen, the blank and the accented letters of the
// languages the chart's words are translated into; every other character
// draws as a blank. Digits and capitals use the top 7 rows; the descenders of
// g, p, q and y, cedilla and ogonek and a capital under a mark reach the 8th
// row; the rightmost column stays blank so that characters set side by side
// never touch.

inline constexpr int ChartFontCell = 8; // cell width, height and advance in pixels

// Row r of a glyph is entry r; bit 7 is the leftmost pixel, bit 0 the rightmost.
using ChartGlyph = std::array<std::uint8_t, ChartFontCell>;

// A byte: ASCII only, every other byte is blank.
[[nodiscard]] const ChartGlyph &chartGlyph(char character);
// A Unicode code point.
[[nodiscard]] const ChartGlyph &chartGlyph(char32_t character);
// Whether the font draws character (the blank counts).
[[nodiscard]] bool chartFontHas(char32_t character);

// Sets the pixels of the ink of each character of text to colour, the first
// character cell's top-left corner at (x, y) and each next one 8 pixels to the
// right. Pixels between the strokes are left as they are; ink outside the image
// is clipped. The image must have a 32-bit format (RGB32 or ARGB32).
void drawChartText(QImage &image, int x, int y, std::string_view text, QRgb colour);
// The same for any Unicode text, each next character advance pixels to the
// right (at most 8; narrower where a word must fit a smaller place).
void drawChartText(QImage &image, int x, int y, const QString &text, int advance, QRgb colour);
