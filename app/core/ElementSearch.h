// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The whole-text search of the name and symbol searches: the first element
// whose property text (Property::Name or Property::Symbol) equals text exactly,
// blanks and case included, or 0 when none does.
[[nodiscard]] int findElement(const QString &text, int property);

// The name search: the stored names first, as findElement compares them;
// then the other names an element is known by (otherNames: the correct
// spelling of a misspelt stored name, today's name of 104 to 112, and in a
// translated interface the shown names), compared whole, in capitals and
// without accents, so "ETAIN" finds ÉTAIN as "EISEN" finds EISEN. 0 when none
// matches; blanks and prefixes never do.
[[nodiscard]] int findElementByName(const QString &text);

// The symbol search: the stored symbols, then today's symbols of 104 to 112
// (Rf to Cn), both compared whole with their case: "fe" and "FE" find nothing.
[[nodiscard]] int findElementBySymbol(const QString &text);
