// SPDX-License-Identifier: MIT
#include "app/core/HitTest.h"

#include <cstdint>

namespace {

// Quotient by the 32-pixel column pitch, truncated toward zero. The difference
// is formed in 64 bits so that no int the toolkit can deliver overflows, and the
// quotient of any such difference fits an int again with room for the offset.
constexpr int columnOf(int coordinate, int origin)
{
    return int((std::int64_t(coordinate) - origin) / 32);
}

struct Band
{
    int yFrom, yTo;
    std::int64_t xFrom, xTo; // inclusive; wide enough for "no bound"
    int base;                // atomic number at the origin column
    int origin;              // x origin of the quotient; unused when fixed
    bool computed;
};

constexpr std::int64_t Unbounded = std::int64_t(1) << 40;

constexpr Band Bands[] = {
    {0, 40, 16, 48, 1, 0, false},
    {0, 40, 560, 591, 2, 0, false},
    {41, 80, 16, 48, 3, 0, false},
    {41, 80, 49, 80, 4, 0, false},
    {41, 80, 400, 592, 5, 400, true},
    {81, 120, 16, 48, 11, 0, false},
    {81, 120, 49, 80, 12, 0, false},
    {81, 120, 400, 592, 13, 400, true},
    {121, 160, -Unbounded, Unbounded, 19, 16, true},
    {161, 200, -Unbounded, Unbounded, 37, 16, true},
    {201, 240, 16, 112, 55, 16, true},
    {201, 240, 113, 592, 72, 112, true},
    {241, 280, 16, 112, 87, 16, true},
    {241, 280, 113, 399, 104, 112, true},
    {295, 334, 145, 592, 58, 145, true},
    {351, 390, 145, 592, 90, 145, true},
};

} // namespace

std::optional<int> hitTest(int x, int y)
{
    for (const Band &band : Bands) {
        if (y < band.yFrom || y > band.yTo || x < band.xFrom || x > band.xTo)
            continue;
        return band.computed ? band.base + columnOf(x, band.origin) : band.base;
    }
    return std::nullopt;
}
