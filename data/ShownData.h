// SPDX-License-Identifier: MIT
#pragma once

#include "data/ElementData.h"

#include <QString>
#include <QStringList>

// The element data as the reader sees it: a display mapping from the stored
// English texts into the interface language, through the installed
// catalogue (names, the year phrases, the half-life's unit words, the
// discoverers' connectors, the decimal separator). Without a catalogue, as in
// English and every C/POSIX run, each text comes back exactly as stored. The
// stored texts themselves never change.

// A stored text without the blanks that pad it to its field's length (its
// trailing blanks; leading ones stay).
[[nodiscard]] QString withoutTrailingBlanks(const QString &text);

// The name of element a, 1 to ElementCount, in capitals as the interface
// language writes it ("EISEN" for 26 in German); the stored name in English.
[[nodiscard]] QString shownElementName(int atomicNumber);

// The stored text of property k as shown: a padded field's text padded with
// blanks to the stored length where it comes out shorter, so the field looks
// as it always did; names stay unpadded. Texts the catalogue has no word
// for are shown as stored.
[[nodiscard]] QString shownPropertyText(int property, const QString &stored);

// All sixteen, entry k - 1 for property k.
[[nodiscard]] TByProperty<QString> shownPropertyTexts(const TByProperty<QString> &stored);

// Today's name and symbol of the elements whose stored ones are the old
// systematic names (104 to 112, "rutherfordium" and "Rf" for 104, in
// English, lower case as in running text); empty for the others. The
// chart's tooltip and screen-reader name tell them; no search takes them.
[[nodiscard]] QString todaysName(int atomicNumber);
[[nodiscard]] QString todaysSymbol(int atomicNumber);
// Today's name in the interface language ("rutherfordio" in Spanish).
[[nodiscard]] QString shownTodaysName(int atomicNumber);

// "26 Fe IRON": number, symbol and name, without the stored padding, the name
// as the interface language writes it ("26 Fe EISEN"); for 104 to 112 with
// today's name ("104 Unq UNNILQUADIUM, today rutherfordium (Rf)"). The one
// source of every text that names an element by itself: the chart's tooltips
// and its names for assistive technology, the element dialogs' names and
// the number search's steps.
[[nodiscard]] QString elementLabel(int atomicNumber);

// Whether the installed catalogue writes the element names otherwise than
// stored: in English and every C/POSIX run it does not.
[[nodiscard]] bool elementNamesTranslated();

// The names the name search takes for element a: the stored one first, then
// in a translated interface the shown name and the spellings the catalogue
// lists beside it (German WISMUT and BISMUT for 83), each in capitals and
// once. Today's names of 104 to 112 are none of them.
[[nodiscard]] QStringList nameSpellings(int atomicNumber);

// A shown value with its property's unit, as a tooltip or a screen reader
// gives it ("55.847 u", "7.87 g/cm³", "27 % of the earth's crust by mass",
// electronegativity on Pauling's scale), in the interface language. Empty
// where the property has none (counts, years, names, the half-life, which
// carries its own) and for a missing value.
[[nodiscard]] QString valueWithUnit(int property, const QString &shown);

// A shown value as a screen reader hears it where it names the value once:
// with its unit where it has one, else without the stored trailing blanks
// ("7.87 g/cm³", "IRON").
[[nodiscard]] QString spokenValue(int property, const QString &shown);

// The unit alone ("g/cm³", "on Pauling's scale"), for a field whose reader
// reads the value from the text itself; empty where valueWithUnit is.
[[nodiscard]] QString unitOfValue(int property, const QString &shown);
