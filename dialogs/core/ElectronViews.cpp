// SPDX-License-Identifier: MIT
#include "dialogs/core/ElectronViews.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstddef>

namespace {
// Turns the electron counts of an atom's subshells into the texts, boxes and dots of the electron
// views. Subshells are numbered from 1, and countIn and labelOf shift that number to an array
// index. configurationTerms feeds both the plain text and the two-row line, which also finds the
// highest occupied subshell. valenceView takes such a subshell number and fills the boxes that
// orbitalDiagramSummary later puts into words.
constexpr int DotCount = 8;
constexpr int PBoxCount = OrbitalBoxCount - 1;

int countIn(const TOccupancy &occupancy, int subshell)
{
    return occupancy[std::size_t(subshell - 1)];
}

QString labelOf(int subshell)
{
    const std::string_view label = OrbitalNames[std::size_t(subshell - 1)];
    return QString::fromLatin1(label.data(), qsizetype(label.size()));
}

// The s and p subshells of each shell; shell 1 names 1s twice, which marks the
// single-box case.
struct TValencePair
{
    int s;
    int p;
};

// Entry n - 1 is for shell n. Numbers missing here, such as 6, are neither s nor p subshells.
constexpr std::array<TValencePair, 7> ValencePairs = {{
    {1, 1}, {2, 3}, {4, 5}, {7, 8}, {11, 12}, {15, 16}, {19, 20},
}};

// Up arrows first, then down arrows: a pair forms only when every box already
// holds one electron.
std::array<QString, PBoxCount> pBoxes(int electrons)
{
    std::array<QString, PBoxCount> boxes;
    // With three boxes, four electrons put an up arrow in each and then a down arrow in the first.
    // Electrons beyond two per box are dropped.
    for (int i = 0; i < std::min(electrons, 2 * PBoxCount); ++i)
        boxes[std::size_t(i % PBoxCount)] += i < PBoxCount ? UpArrow : DownArrow;
    return boxes;
}
} // namespace

QList<TConfigurationTerm> configurationTerms(const TOccupancy &occupancy)
{
    QList<TConfigurationTerm> terms;
    // Terms follow FillOrder, not the subshell numbers, and empty subshells are left out.
    for (const int subshell : FillOrder) {
        const int count = countIn(occupancy, subshell);
        if (count > 0)
            terms.append({subshell, labelOf(subshell), count});
    }
    return terms;
}

QString configurationText(const TOccupancy &occupancy)
{
    QStringList terms;
    for (const TConfigurationTerm &term : configurationTerms(occupancy))
        terms << term.label + QString::number(term.count);
    return terms.join(QLatin1Char(' '));
}

TConfigurationLine configurationLine(const TOccupancy &occupancy)
{
    // The subshell stays 0 when no subshell is occupied; valenceView needs a number of at least 1,
    // so 0 must not be passed on.
    TConfigurationLine line{QStringLiteral(" "), QStringLiteral(" "), 0};
    for (const TConfigurationTerm &term : configurationTerms(occupancy)) {
        const QString digits = QString::number(term.count);
        // Both rows grow by the same width for a two-character label: "3d" with 10 electrons adds
        // "  10" above and "3d  " below.
        line.counts += QStringLiteral("  ") + digits;
        line.labels += term.label;
        // The highest number counts, not the last term, because the fill order may end on a lower
        // subshell.
        line.valenceSubshell = std::max(line.valenceSubshell, term.subshell);
        // The count's last digit ends above the filler behind its label.
        line.labels += digits.size() < 2 ? QStringLiteral(" ") : QStringLiteral("  ");
    }
    return line;
}

TValenceView valenceView(const TOccupancy &occupancy, int valenceSubshell)
{
    TValenceView view;
    view.orbital = labelOf(valenceSubshell);
    // The shell is read from the label's first character, which must be a digit from 1 to 7: "4p"
    // gives shell 4 and the pair 7, 8.
    view.level = view.orbital.left(1);
    const int shell = view.level.toInt();
    const auto [s, p] = ValencePairs[std::size_t(shell - 1)];
    view.singleBox = s == p;

    const int sElectrons = countIn(occupancy, s);
    // In shell 1 both numbers name 1s, so adding the p count would count its electrons twice.
    const int pElectrons = view.singleBox ? 0 : countIn(occupancy, p);
    const int electrons = sElectrons + pElectrons;
    view.electrons = QString::number(electrons);
    view.sLabel = labelOf(s);
    if (!view.singleBox)
        view.pLabel = labelOf(p);

    if (view.singleBox) {
        // The first arrow is set without a look at the count, as an occupied shell 1 has at least
        // one electron.
        view.boxes[0] = UpArrow;
        if (electrons == 2)
            view.boxes[0] += DownArrow;
    } else {
        if (sElectrons >= 1)
            view.boxes[0] += UpArrow;
        if (sElectrons >= 2)
            view.boxes[0] += DownArrow;
        const auto pArrows = pBoxes(pElectrons);
        // Box 0 belongs to the s subshell and the p boxes follow; orbitalDiagramSummary relies on
        // this order.
        std::copy(pArrows.begin(), pArrows.end(), view.boxes.begin() + 1);
    }
    view.dots = std::min(electrons, DotCount);
    return view;
}

namespace {
int arrowsIn(const QString &box)
{
    return int(box.count(UpArrow) + box.count(DownArrow));
}

// The text comes in as a variable, so each caller marks its literal with QT_TRANSLATE_NOOP under
// this same context for the translation tools to find.
QString translated(const char *text)
{
    return QCoreApplication::translate("ElectronViews", text);
}
} // namespace

QString orbitalBoxDescription(const QString &box)
{
    switch (arrowsIn(box)) {
    case 0: return translated(QT_TRANSLATE_NOOP("ElectronViews", "empty"));
    case 1: return translated(QT_TRANSLATE_NOOP("ElectronViews", "1 electron"));
    default: return translated(QT_TRANSLATE_NOOP("ElectronViews", "2 electrons, paired"));
    }
}

QString orbitalDiagramSummary(const TValenceView &view)
{
    // One pattern serves both parts, so a translation covers the two. With three p boxes, a full
    // 2s and three 2p electrons give "2s: 2 of 2; 2p: 3 of 6" in English.
    const QString part = translated(QT_TRANSLATE_NOOP("ElectronViews", "%1: %2 of %3"));
    QString summary = part.arg(view.sLabel).arg(arrowsIn(view.boxes[0])).arg(2);
    if (!view.singleBox) {
        int p = 0;
        for (std::size_t i = 1; i < view.boxes.size(); ++i)
            p += arrowsIn(view.boxes[i]);
        summary += QLatin1String("; ") + part.arg(view.pLabel).arg(p).arg(2 * PBoxCount);
    }
    return summary;
}
