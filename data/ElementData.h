// SPDX-License-Identifier: MIT
//
// Orvantis Table's element data: constant tables built into the program.
// ElementTable holds the stored properties of the 112 elements as display texts
// (padded exactly as shown, never converted to numbers); PropertyCaptions names
// the sixteen properties the element dialogs show.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr int ElementCount = 112;
inline constexpr int PropertyCount = 16;

// The property numbers, as the dialogs list them and the settings store them.
// An int enumeration in its own namespace, since stored orders are plain
// numbers: Property::Symbol is 2 wherever a property number is expected.
namespace Property {
enum Id : int {
    AtomicNumber = 1,
    Symbol,
    Name,
    Mass,
    Electronegativity,
    IonizationEnergy,
    Density,
    IsotopeMass,
    StableIsotopes,
    Isotopes,
    Discoverer,
    HalfLife,
    Year,
    MeltingPoint,
    BoilingPoint,
    CrustContent,
};
static_assert(CrustContent == PropertyCount);
} // namespace Property

// Texts by property number: entry k - 1 holds property k.
template <typename T>
using TByProperty = std::array<T, PropertyCount>;

// The entry of property k in a TByProperty array.
[[nodiscard]] constexpr std::size_t propertyIndex(int property)
{
    return std::size_t(property - 1);
}

// Fifteen display texts, in record order. Property k (2 to 16) is field k - 1.
struct TElementRecord
{
    std::string_view Symbol;
    std::string_view Name;
    std::string_view Mass;
    std::string_view Electronegativity;
    std::string_view IonizationEnergy;
    std::string_view Density;
    std::string_view IsotopeMass;
    std::string_view StableIsotopes;
    std::string_view Isotopes;
    std::string_view Discoverer;
    std::string_view HalfLife;
    std::string_view Year;
    std::string_view MeltingPoint;
    std::string_view BoilingPoint;
    std::string_view CrustContent;
};

// Entry a - 1 belongs to atomic number a.
extern const std::array<TElementRecord, ElementCount> ElementTable;

// Entry k - 1 is the caption of property k.
extern const std::array<std::string_view, PropertyCount> PropertyCaptions;

// The record of atomic number a, 1 to ElementCount.
[[nodiscard]] const TElementRecord &elementRecord(int atomicNumber);

// Property k of element a: the atomic number in decimal for k = 1, field k - 1
// otherwise, with its blanks. a must be 1 to ElementCount and k 1 to PropertyCount.
[[nodiscard]] QString propertyText(int atomicNumber, int property);

// All sixteen property texts of element a; entry k - 1 is property k.
[[nodiscard]] TByProperty<QString> propertyTexts(int atomicNumber);

// The caption of property k, 1 to PropertyCount, in the interface language;
// PropertyCaptions holds the English source texts.
[[nodiscard]] QString propertyCaption(int property);
