// SPDX-License-Identifier: MIT
#include "app/core/ChartCells.h"

#include "app/core/TablePicture.h"
#include "data/ElementData.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {
// The classification exists only in the picture.
constexpr int NonMetals[] = {1, 2, 6, 7, 8, 9, 10, 15, 16, 17, 18, 34, 35, 36, 53, 54, 85, 86};
constexpr int SemiMetals[] = {5, 14, 32, 33, 51, 52};

// The context here must equal the one in the QT_TRANSLATE_NOOP marks, or the extracted texts are
// not found.
QString translated(const char *text)
{
    return QCoreApplication::translate("ChartCells", text);
}
} // namespace

// Does no range check: 0 or 113 also comes out as Metal, so cellDescription makes sure there is a
// cell first.
TElementClass elementClass(int atomicNumber)
{
    if (std::ranges::find(NonMetals, atomicNumber) != std::end(NonMetals))
        return TElementClass::NonMetal;
    if (std::ranges::find(SemiMetals, atomicNumber) != std::end(SemiMetals))
        return TElementClass::SemiMetal;
    return TElementClass::Metal;
}

QString cellDescription(int atomicNumber)
{
    const QRect box = cellBox(atomicNumber);
    if (box.isEmpty())
        return {};
    QString kind;
    switch (elementClass(atomicNumber)) {
    case TElementClass::Metal: kind = translated(QT_TRANSLATE_NOOP("ChartCells", "metal")); break;
    case TElementClass::NonMetal: kind = translated(QT_TRANSLATE_NOOP("ChartCells", "non-metal")); break;
    case TElementClass::SemiMetal: kind = translated(QT_TRANSLATE_NOOP("ChartCells", "semi-metal")); break;
    }
    // Placed from the cell's box, as the picture places it.
    using namespace ChartGeometry;
    // The series rows must be caught before the divisions below, which would put them in periods 8
    // (296 / 40 + 1) and 9 (352 / 40 + 1); their periods are therefore fixed at 6 and 7.
    if (box.top() == LanthanideTop)
        return translated(QT_TRANSLATE_NOOP("ChartCells", "%1, period %2, lanthanides")).arg(kind).arg(6);
    if (box.top() == ActinideTop)
        return translated(QT_TRANSLATE_NOOP("ChartCells", "%1, period %2, actinides")).arg(kind).arg(7);
    // Iron, 26, has its box at left 240, top 120: 120 / 40 + 1 gives period 4, and (240 - 16) / 32
    // + 1 gives group 8.
    const int period = box.top() / BoxHeight + 1;
    const int group = (box.left() - GridLeft) / BoxWidth + 1;
    return translated(QT_TRANSLATE_NOOP("ChartCells", "%1, period %2, group %3")).arg(kind).arg(period).arg(group);
}
