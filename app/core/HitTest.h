// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// The atomic number that a mouse release at picture point (x, y) selects, or
// nothing when the point lies in no band. Any int is accepted, including points
// outside the picture; the result may lie outside 1 to 112 and is left for the
// element display to refuse.
[[nodiscard]] std::optional<int> hitTest(int x, int y);
