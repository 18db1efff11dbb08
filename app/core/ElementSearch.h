// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The whole-text search of the name and symbol searches: the first element
// whose property text (Property::Name or Property::Symbol) equals text exactly,
// blanks and case included, or 0 when none does.
[[nodiscard]] int findElement(const QString &text, int property);

// The name search. In English and every C/POSIX run the stored names alone,
// as findElement compares them (the field has already turned the letters
// into capitals): SKANDIUM finds 21, SCANDIUM nothing. In a translated
// interface every name nameSpellings() gives, compared whole in capitals and
// without accents (Ł as L), so "ETAIN" finds ÉTAIN as "WISMUT" finds BISMUT,
// and "ZLOTO" ZŁOTO. 0 when none matches; blanks and prefixes never do.
[[nodiscard]] int findElementByName(const QString &text);

// The symbol search in every language: the stored symbols, compared whole
// with their case; "fe", "FE" and today's "Rf" find nothing.
[[nodiscard]] int findElementBySymbol(const QString &text);
