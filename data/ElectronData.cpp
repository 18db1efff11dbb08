// SPDX-License-Identifier: MIT
#include "data/ElectronData.h"

#include <cstddef>

namespace {
// A subshell's number is its position here plus one. Labels must stay two characters long:
// capacityOf reads the second as the subshell's letter, and readConfiguration compares two at a
// time.
constexpr std::array<std::string_view, SubshellCount> Labels = {
    "1s",                   //
    "2s", "2p",             //
    "3s", "3p", "3d",       //
    "4s", "4p", "4d", "4f", //
    "5s", "5p", "5d", "5f", //
    "6s", "6p", "6d", "6f", //
    "7s", "7p", "7d", "7f",
};

// Increasing n + l, and increasing n where n + l ties. 7p comes last: no
// element up to 112 reaches it by the rule, but Lawrencium holds it (see below)
// and the configuration line walks this order.
constexpr std::array<int, FillOrderLength> Order = {
    1, 2, 3, 4, 5, 7, 6, 8, 11, 9, 12, 15, 10, 13, 16, 19, 14, 17, 20,
};

// Gives 0 outside 1 to 22, so readConfiguration refuses any count for a label it did not find.
constexpr int capacityOf(int subshell)
{
    if (subshell < 1 || subshell > SubshellCount)
        return 0;
    switch (Labels[std::size_t(subshell - 1)][1]) {
    case 's': return 2;
    case 'p': return 6;
    case 'd': return 10;
    case 'f': return 14;
    default: return 0;
    }
}

// Pours the electrons into the subshells in Order until none remain. For 26, the first five take
// 18, 4s takes 2 and 3d gets the last 6 of its possible 10; later subshells get 0.
constexpr TOccupancy fillingRule(int atomicNumber)
{
    TOccupancy row{};
    int remaining = atomicNumber;
    for (const int subshell : Order) {
        const int capacity = capacityOf(subshell);
        const int placed = remaining < capacity ? remaining : capacity;
        row[std::size_t(subshell - 1)] = placed;
        remaining -= placed;
    }
    return row;
}

// The rows that real atoms hold against the filling rule, written in the
// usual notation and read at compile time.
struct TExceptionRow
{
    // Picks the table row to replace and is also the sum the configuration must reach.
    int atomicNumber;
    std::string_view configuration;
};

// The size must match the number of rows. A spare row would have atomic number 0, and its index
// would stop the build.
constexpr std::array<TExceptionRow, 22> ExceptionRows = {{
    {24, "1s2 2s2 2p6 3s2 3p6 3d5 4s1"},
    {29, "1s2 2s2 2p6 3s2 3p6 3d10 4s1"},
    {41, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d4 5s1"},
    {42, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d5 5s1"},
    {43, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d6 5s1"},
    {44, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d7 5s1"},
    {45, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d8 5s1"},
    {46, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10"},
    {47, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s1"},
    {57, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 5d1 6s2"},
    {64, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f7 5s2 5p6 5d1 6s2"},
    {78, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d9 6s1"},
    {79, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 6s1"},
    {89, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 6s2 6p6 6d1 7s2"},
    {90, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 6s2 6p6 6d2 7s2"},
    {91, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 5f2 6s2 6p6 6d1 7s2"},
    {92, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 5f3 6s2 6p6 6d1 7s2"},
    {96, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 5f7 6s2 6p6 6d1 7s2"},
    {97, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 5f8 6s2 6p6 6d1 7s2"},
    {103, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 5f14 6s2 6p6 7s2 7p1"},
    {110, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 5f14 6s2 6p6 6d9 7s1"},
    {111, "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 4f14 5s2 5p6 5d10 5f14 6s2 6p6 6d10 7s1"},
}};

// Not constexpr on purpose: reaching it while the table is built at compile
// time stops the build, so a mistyped exception row cannot slip through.
void malformedExceptionRow() { }

// Reads label and count pairs, so "3d10" sets entry 5 to 10. Subshells that are not named stay 0.
constexpr TOccupancy readConfiguration(std::string_view text)
{
    TOccupancy row{};
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        int subshell = 0;
        for (std::size_t s = 0; s < Labels.size(); ++s) {
            if (text.substr(at, 2) == Labels[s])
                subshell = int(s) + 1;
        }
        // A count already present means the subshell was written twice. The test for 0 comes first
        // because it guards the index.
        if (subshell == 0 || row[std::size_t(subshell - 1)] != 0)
            malformedExceptionRow();
        at += 2;
        int count = 0;
        const std::size_t digits = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            count = count * 10 + (text[at++] - '0');
        // Refuses a label without digits, a zero count and an overfull subshell such as "2p7".
        if (at == digits || count < 1 || count > capacityOf(subshell))
            malformedExceptionRow();
        row[std::size_t(subshell - 1)] = count;
    }
    return row;
}

constexpr int electronsIn(const TOccupancy &row)
{
    int sum = 0;
    for (const int count : row)
        sum += count;
    return sum;
}

// The filling rule writes all 112 rows first, then the exceptions replace theirs whole; the other
// order would undo them.
constexpr std::array<TOccupancy, 112> buildElectronTable()
{
    std::array<TOccupancy, 112> table{};
    for (std::size_t a = 1; a <= table.size(); ++a)
        table[a - 1] = fillingRule(int(a));
    for (const TExceptionRow &exception : ExceptionRows) {
        const TOccupancy row = readConfiguration(exception.configuration);
        // A neutral atom has as many electrons as its atomic number: for 24, 2+2+6+2+6+5+1 = 24.
        // This catches a wrong count that still fits its subshell.
        if (electronsIn(row) != exception.atomicNumber)
            malformedExceptionRow();
        table[std::size_t(exception.atomicNumber - 1)] = row;
    }
    return table;
}
} // namespace

constexpr std::array<std::string_view, SubshellCount> OrbitalNames = Labels;
constexpr std::array<int, FillOrderLength> FillOrder = Order;
// Being constexpr, this forces the build-time evaluation on which the exception checks depend. The
// header's extern declaration gives it external linkage.
constexpr std::array<TOccupancy, 112> ElectronTable = buildElectronTable();

// Makes capacityOf available outside this file, including its result of 0 for a number outside 1
// to 22.
int subshellCapacity(int subshell)
{
    return capacityOf(subshell);
}
