// SPDX-License-Identifier: MIT
#include "data/ElementData.h"

#include <QtGlobal>

namespace {
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
} // namespace

const std::array<std::string_view, PropertyCount> PropertyCaptions = {
    "Atomic number",
    "Symbol",
    "Name",
    "Avg. atomic mass",
    "Electronegativity",
    "Ionization energy",
    "Density",
    "Mass of most stable isotope",
    "No. of stable isotopes",
    "No. of isotopes",
    "Discoverer",
    "Half-life of most stable isotope",
    "Year of discovery",
    "Melting point",
    "Boiling point",
    "Earth crust content",
};

// ELEMENT_TABLE_BEGIN (filled in by the data work)
const std::array<TElementRecord, ElementCount> ElementTable = {};
// ELEMENT_TABLE_END

const TElementRecord &elementRecord(int atomicNumber)
{
    Q_ASSERT(atomicNumber >= 1 && atomicNumber <= ElementCount);
    return ElementTable[std::size_t(atomicNumber - 1)];
}

QString propertyText(int atomicNumber, int property)
{
    Q_ASSERT(property >= 1 && property <= PropertyCount);
    const TElementRecord &r = elementRecord(atomicNumber);
    switch (property) {
    case 1: return QString::number(atomicNumber);
    case 2: return latin1(r.Symbol);
    case 3: return latin1(r.Name);
    case 4: return latin1(r.Mass);
    case 5: return latin1(r.Electronegativity);
    case 6: return latin1(r.IonizationEnergy);
    case 7: return latin1(r.Density);
    case 8: return latin1(r.IsotopeMass);
    case 9: return latin1(r.StableIsotopes);
    case 10: return latin1(r.Isotopes);
    case 11: return latin1(r.Discoverer);
    case 12: return latin1(r.HalfLife);
    case 13: return latin1(r.Year);
    case 14: return latin1(r.MeltingPoint);
    case 15: return latin1(r.BoilingPoint);
    case 16: return latin1(r.CrustContent);
    }
    return {};
}

std::array<QString, PropertyCount> propertyTexts(int atomicNumber)
{
    std::array<QString, PropertyCount> texts;
    for (int k = 1; k <= PropertyCount; ++k)
        texts[std::size_t(k - 1)] = propertyText(atomicNumber, k);
    return texts;
}

QString propertyCaption(int property)
{
    Q_ASSERT(property >= 1 && property <= PropertyCount);
    return latin1(PropertyCaptions[std::size_t(property - 1)]);
}
