// SPDX-License-Identifier: MIT
//
// Electron structure data: the 22 subshell labels, the order in which subshells
// are written in a configuration, and every element's electron count per subshell.
#pragma once

#include <array>
#include <string_view>

inline constexpr int SubshellCount = 22;

// Entry s - 1 is the label of subshell s ("1s" to "7f"); its first character is the shell digit.
extern const std::array<std::string_view, SubshellCount> OrbitalNames;

// Subshell numbers in writing order: every subshell up to 7p (6f, 7d and 7f
// hold no electron in any element known here).
inline constexpr int FillOrderLength = 19;
extern const std::array<int, FillOrderLength> FillOrder;

// Electron counts indexed by subshell number - 1.
using TOccupancy = std::array<int, SubshellCount>;

// Row a - 1 belongs to atomic number a.
extern const std::array<TOccupancy, 112> ElectronTable;

// The most electrons subshell s can hold (2, 6, 10 or 14).
[[nodiscard]] int subshellCapacity(int subshell);
