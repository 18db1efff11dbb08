// SPDX-License-Identifier: MIT
#include "app/core/ChartNavigation.h"

#include "app/core/TablePicture.h"
#include "data/ElementData.h"

#include <cstdlib>
#include <limits>

// Finds the cell a keyboard move lands on by scanning the elements' boxes from cellBox, so gaps
// need no special case. neighbourCell keeps the lowest-ranked cell on the wanted side, jumpCell
// the farthest one in the row or column. Both begin with the current element as the answer, so a
// move without a target returns it.
int neighbourCell(int atomicNumber, TChartDirection direction)
{
    const QRect from = cellBox(atomicNumber);
    if (from.isEmpty())
        return atomicNumber;

    const bool horizontal = direction == TChartDirection::Left || direction == TChartDirection::Right;
    const int sign = direction == TChartDirection::Right || direction == TChartDirection::Down ? 1 : -1;

    int best = atomicNumber;
    long bestRank = std::numeric_limits<long>::max();
    for (int a = 1; a <= ElementCount; ++a) {
        const QRect to = cellBox(a);
        if (a == atomicNumber || to.isEmpty())
            continue;
        long rank = 0;
        if (horizontal) {
            const int step = (to.left() - from.left()) * sign;
            if (to.top() != from.top() || step <= 0)
                continue;
            rank = step;
        } else {
            const int rows = (to.top() - from.top()) * sign;
            if (rows <= 0)
                continue;
            // Straight up or down first, however far (the series rows line up
            // with the columns of the grid); otherwise the nearest row, and in
            // it the nearest cell, the left one on a tie.
            const int dx = to.left() - from.left();
            const long offColumn = dx == 0 ? 0 : 1;
            // The weights keep the criteria apart: twice the x distance stays below 10000, and the
            // row distance in pixels times 10000 below 100000000. Up from 5 has no cell straight
            // above, so 2 (dx 160, rank 100400321) beats 1 (dx -384, rank 100400768).
            rank = offColumn * 100000000L + long(rows) * 10000 + long(std::abs(dx)) * 2 + (dx > 0 ? 1 : 0);
        }
        if (rank < bestRank) {
            bestRank = rank;
            best = a;
        }
    }
    return best;
}

int jumpCell(int atomicNumber, TChartJump jump)
{
    // First and Last ignore the starting cell, so they also work from a number without one.
    if (jump == TChartJump::First)
        return 1;
    if (jump == TChartJump::Last)
        return ElementCount;
    const QRect from = cellBox(atomicNumber);
    if (from.isEmpty())
        return atomicNumber;
    const bool inRow = jump == TChartJump::RowStart || jump == TChartJump::RowEnd;
    const bool towardsStart = jump == TChartJump::RowStart || jump == TChartJump::ColumnTop;
    int best = atomicNumber;
    QRect bestBox = from;
    for (int a = 1; a <= ElementCount; ++a) {
        const QRect to = cellBox(a);
        if (inRow ? to.top() != from.top() : to.left() != from.left())
            continue;
        // Measured from the best cell so far, since numbers do not follow position: ColumnBottom
        // from 23 goes through 41 and 58, skips the higher 73 and ends at 90.
        const int along = inRow ? to.left() - bestBox.left() : to.top() - bestBox.top();
        if (towardsStart ? along < 0 : along > 0) {
            best = a;
            bestBox = to;
        }
    }
    return best;
}

