// SPDX-License-Identifier: MIT
#include "app/core/FocusFrame.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. Up to 10 the straight segment
// applies (10 / 255 = 0.039), from 11 the power curve.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1; alpha is ignored.
double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}
} // namespace

double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant, and 0.05
    // keeps the divisor above zero: black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TFocusFrameTones focusFrameTones(QRgb fill)
{
    // The braces hold outer, then inner. Pure red has luminance 0.2126, so black reaches 5.25
    // against 4.0 for white and becomes the inner ring; a tie also goes to black.
    return contrastRatio(Black, fill) >= contrastRatio(White, fill) ? TFocusFrameTones{White, Black}
                                                                    : TFocusFrameTones{Black, White};
}
