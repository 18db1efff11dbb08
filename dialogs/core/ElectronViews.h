// SPDX-License-Identifier: MIT
#pragma once

#include "data/ElectronData.h"

#include <QList>
#include <QString>

#include <array>

// What the normal dialog shows of an element's electrons, worked out from its
// occupancy row alone so the dialog only copies texts into its controls.

// One occupied subshell of the configuration: its label and electron count.
struct TConfigurationTerm
{
    int subshell = 0; // 1 to SubshellCount
    QString label;    // "3d"
    int count = 0;    // at least 1
};

// The subshells a configuration shows, in writing order (FillOrder), each with
// at least one electron. Both forms below are built from this one list, so
// they always name the same subshells in the same order.
[[nodiscard]] QList<TConfigurationTerm> configurationTerms(const TOccupancy &occupancy);

// The configuration in one line: each label with its count behind it, the
// terms separated by one blank ("1s2 2s2 2p6 3s2 3p6 4s2 3d6" for iron).
[[nodiscard]] QString configurationText(const TOccupancy &occupancy);

// The configuration in two rows of a fixed-pitch memo: each count stands
// raised just behind its subshell label. Both lines have the same length.
struct TConfigurationLine
{
    QString counts; // upper line
    QString labels; // lower line
    // The highest subshell number shown (not the last one written), where the
    // valence views start; 0 when nothing is occupied.
    int valenceSubshell = 0;
};

[[nodiscard]] TConfigurationLine configurationLine(const TOccupancy &occupancy);

inline constexpr QChar UpArrow = QChar(u'\u2191');
inline constexpr QChar DownArrow = QChar(u'\u2193');
inline constexpr int OrbitalBoxCount = 4;

// The valence shell's level, orbital and electron count, its orbital box
// diagram (the s box, then three p boxes) and the number of dots around the
// symbol.
struct TValenceView
{
    QString level;
    QString orbital;
    QString electrons;
    QString sLabel;
    QString pLabel;
    // Shell 1 has no p subshell: one box, and no p label.
    bool singleBox = false;
    std::array<QString, OrbitalBoxCount> boxes;
    int dots = 0;
};

// valenceSubshell is the one configurationLine found, 1 to SubshellCount.
[[nodiscard]] TValenceView valenceView(const TOccupancy &occupancy, int valenceSubshell);

// The orbital box diagram in words, for readers who cannot see the arrows.
// One box: "2 electrons, paired", "1 electron" or "empty".
[[nodiscard]] QString orbitalBoxDescription(const QString &box);
// The whole diagram, each subshell's electrons out of what it holds, as the
// boxes show them: "4s: 2 of 2; 4p: 0 of 6"; shell 1 has its s box alone.
[[nodiscard]] QString orbitalDiagramSummary(const TValenceView &view);
