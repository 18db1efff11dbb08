// SPDX-License-Identifier: MIT
#include "data/ElectronData.h"

const std::array<std::string_view, SubshellCount> OrbitalNames = {};
const std::array<int, FillOrderLength> FillOrder = {};
const std::array<TOccupancy, 112> ElectronTable = {};

int subshellCapacity(int)
{
    return 0;
}
