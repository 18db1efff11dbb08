// SPDX-License-Identifier: MIT
#include "dialogs/core/OptionOrder.h"

#include <QtGlobal>

#include <utility>

namespace {
constexpr int LastRow = PropertyCount - 1;

int exchange(TPropertyOrder &order, int row, int to)
{
    std::swap(order[std::size_t(row)], order[std::size_t(to)]);
    return to;
}
} // namespace

int moveUp(TPropertyOrder &order, int row)
{
    Q_ASSERT(row >= 0 && row <= LastRow);
    return exchange(order, row, row > 0 ? row - 1 : LastRow);
}

int moveDown(TPropertyOrder &order, int row)
{
    Q_ASSERT(row >= 0 && row <= LastRow);
    return exchange(order, row, row < LastRow ? row + 1 : 0);
}
