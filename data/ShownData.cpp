// SPDX-License-Identifier: MIT
#include "data/ShownData.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>

namespace {
// The stored names, for the catalogue: each language writes its own (IUPAC's
// forms: Natrium, Kalium, Wolfram; sodium, potassium, tungstène; sodio,
// potasio, wolframio). Only lupdate reads the list; the suite of this unit
// requires a translation of every stored name in every catalogue.
[[maybe_unused]] constexpr const char *NameSources[ElementCount] = {
    QT_TRANSLATE_NOOP("ElementNames", "HYDROGEN"), QT_TRANSLATE_NOOP("ElementNames", "HELIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "LITHIUM"), QT_TRANSLATE_NOOP("ElementNames", "BERYLLIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "BORON"), QT_TRANSLATE_NOOP("ElementNames", "CARBON"),
    QT_TRANSLATE_NOOP("ElementNames", "NITROGEN"), QT_TRANSLATE_NOOP("ElementNames", "OXYGEN"),
    QT_TRANSLATE_NOOP("ElementNames", "FLUORINE"), QT_TRANSLATE_NOOP("ElementNames", "NEON"),
    QT_TRANSLATE_NOOP("ElementNames", "SODIUM"), QT_TRANSLATE_NOOP("ElementNames", "MAGNESIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "ALUMINUM"), QT_TRANSLATE_NOOP("ElementNames", "SILICON"),
    QT_TRANSLATE_NOOP("ElementNames", "PHOSPHORUS"), QT_TRANSLATE_NOOP("ElementNames", "SULFUR"),
    QT_TRANSLATE_NOOP("ElementNames", "CHLORINE"), QT_TRANSLATE_NOOP("ElementNames", "ARGON"),
    QT_TRANSLATE_NOOP("ElementNames", "POTASSIUM"), QT_TRANSLATE_NOOP("ElementNames", "CALCIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "SKANDIUM"), QT_TRANSLATE_NOOP("ElementNames", "TITANIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "VANADIUM"), QT_TRANSLATE_NOOP("ElementNames", "CHROMIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "MANGANESE"), QT_TRANSLATE_NOOP("ElementNames", "IRON"),
    QT_TRANSLATE_NOOP("ElementNames", "COBALT"), QT_TRANSLATE_NOOP("ElementNames", "NICKEL"),
    QT_TRANSLATE_NOOP("ElementNames", "COPPER"), QT_TRANSLATE_NOOP("ElementNames", "ZINC"),
    QT_TRANSLATE_NOOP("ElementNames", "GALLIUM"), QT_TRANSLATE_NOOP("ElementNames", "GERMANIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "ARSENIC"), QT_TRANSLATE_NOOP("ElementNames", "SELENIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "BROMINE"), QT_TRANSLATE_NOOP("ElementNames", "KRYPTON"),
    QT_TRANSLATE_NOOP("ElementNames", "RUBIDIUM"), QT_TRANSLATE_NOOP("ElementNames", "STRONTIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "YTTRIUM"), QT_TRANSLATE_NOOP("ElementNames", "ZIRCONIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "NIOBIUM"), QT_TRANSLATE_NOOP("ElementNames", "MOLYBDENUM"),
    QT_TRANSLATE_NOOP("ElementNames", "TECHNETIUM"), QT_TRANSLATE_NOOP("ElementNames", "RUTHENIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "RHODIUM"), QT_TRANSLATE_NOOP("ElementNames", "PALLADIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "SILVER"), QT_TRANSLATE_NOOP("ElementNames", "CADMIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "INDIUM"), QT_TRANSLATE_NOOP("ElementNames", "TIN"),
    QT_TRANSLATE_NOOP("ElementNames", "ANTIMONY"), QT_TRANSLATE_NOOP("ElementNames", "TELLURIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "IODINE"), QT_TRANSLATE_NOOP("ElementNames", "XENON"),
    QT_TRANSLATE_NOOP("ElementNames", "CESIUM"), QT_TRANSLATE_NOOP("ElementNames", "BARIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "LANTHANUM"), QT_TRANSLATE_NOOP("ElementNames", "CERIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "PRASEODYMIUM"), QT_TRANSLATE_NOOP("ElementNames", "NEODYMIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "PROMETHIUM"), QT_TRANSLATE_NOOP("ElementNames", "SAMARIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "EUROPIUM"), QT_TRANSLATE_NOOP("ElementNames", "GADOLINIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "TERBIUM"), QT_TRANSLATE_NOOP("ElementNames", "DYSPROSIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "HOLMIUM"), QT_TRANSLATE_NOOP("ElementNames", "ERBIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "THULIUM"), QT_TRANSLATE_NOOP("ElementNames", "YTTERBIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "LUTETIUM"), QT_TRANSLATE_NOOP("ElementNames", "HAFNIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "TANTALUM"), QT_TRANSLATE_NOOP("ElementNames", "TUNGSTEN"),
    QT_TRANSLATE_NOOP("ElementNames", "RHENIUM"), QT_TRANSLATE_NOOP("ElementNames", "OSMIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "IRIDIUM"), QT_TRANSLATE_NOOP("ElementNames", "PLATINUM"),
    QT_TRANSLATE_NOOP("ElementNames", "GOLD"), QT_TRANSLATE_NOOP("ElementNames", "MERCURY"),
    QT_TRANSLATE_NOOP("ElementNames", "THALLIUM"), QT_TRANSLATE_NOOP("ElementNames", "LEAD"),
    QT_TRANSLATE_NOOP("ElementNames", "BISMUTH"), QT_TRANSLATE_NOOP("ElementNames", "POLONIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "ASTATINE"), QT_TRANSLATE_NOOP("ElementNames", "RADON"),
    QT_TRANSLATE_NOOP("ElementNames", "FRANCIUM"), QT_TRANSLATE_NOOP("ElementNames", "RADIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "ACTINIUM"), QT_TRANSLATE_NOOP("ElementNames", "THORIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "PROTACTINIUM"), QT_TRANSLATE_NOOP("ElementNames", "URANIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "NEPTUNIUM"), QT_TRANSLATE_NOOP("ElementNames", "PLUTONIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "AMERICIUM"), QT_TRANSLATE_NOOP("ElementNames", "CURIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "BERKELLUM"), QT_TRANSLATE_NOOP("ElementNames", "CALIFORNIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "EINSTEINIUM"), QT_TRANSLATE_NOOP("ElementNames", "FERMIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "MENDELEVIUM"), QT_TRANSLATE_NOOP("ElementNames", "NOBELLUM"),
    QT_TRANSLATE_NOOP("ElementNames", "LAWRENCIUM"), QT_TRANSLATE_NOOP("ElementNames", "UNNILQUADIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "UNNILPENTIUM"), QT_TRANSLATE_NOOP("ElementNames", "UNNILHEXIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "UNNILSEPTIUM"), QT_TRANSLATE_NOOP("ElementNames", "UNNILOCTIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "UNNILENNIUM"), QT_TRANSLATE_NOOP("ElementNames", "UNUNNILIUM"),
    QT_TRANSLATE_NOOP("ElementNames", "UNUNUNIUM"), QT_TRANSLATE_NOOP("ElementNames", "UNUNBIUM"),
};

// The spellings the name search takes for each element in a translated
// interface, beside its shown name: the forms the language's readers
// commonly write (German JOD and WISMUT, Spanish TUNGSTENO), each in
// capitals as the search field writes it, '|' between them; at least the
// shown name. Only lupdate reads the list.
[[maybe_unused]] constexpr const char *SpellingSources[ElementCount] = {
    //: Every spelling of this element's name that the name search takes, in capitals, '|' between them: the shown
    //: name and the forms readers of the language commonly write (older or national spellings, umlauts written out).
    QT_TRANSLATE_NOOP("ElementSpellings", "HYDROGEN"), QT_TRANSLATE_NOOP("ElementSpellings", "HELIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "LITHIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "BERYLLIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "BORON"), QT_TRANSLATE_NOOP("ElementSpellings", "CARBON"),
    QT_TRANSLATE_NOOP("ElementSpellings", "NITROGEN"), QT_TRANSLATE_NOOP("ElementSpellings", "OXYGEN"),
    QT_TRANSLATE_NOOP("ElementSpellings", "FLUORINE"), QT_TRANSLATE_NOOP("ElementSpellings", "NEON"),
    QT_TRANSLATE_NOOP("ElementSpellings", "SODIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "MAGNESIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "ALUMINUM"), QT_TRANSLATE_NOOP("ElementSpellings", "SILICON"),
    QT_TRANSLATE_NOOP("ElementSpellings", "PHOSPHORUS"), QT_TRANSLATE_NOOP("ElementSpellings", "SULFUR"),
    QT_TRANSLATE_NOOP("ElementSpellings", "CHLORINE"), QT_TRANSLATE_NOOP("ElementSpellings", "ARGON"),
    QT_TRANSLATE_NOOP("ElementSpellings", "POTASSIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "CALCIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "SKANDIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "TITANIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "VANADIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "CHROMIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "MANGANESE"), QT_TRANSLATE_NOOP("ElementSpellings", "IRON"),
    QT_TRANSLATE_NOOP("ElementSpellings", "COBALT"), QT_TRANSLATE_NOOP("ElementSpellings", "NICKEL"),
    QT_TRANSLATE_NOOP("ElementSpellings", "COPPER"), QT_TRANSLATE_NOOP("ElementSpellings", "ZINC"),
    QT_TRANSLATE_NOOP("ElementSpellings", "GALLIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "GERMANIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "ARSENIC"), QT_TRANSLATE_NOOP("ElementSpellings", "SELENIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "BROMINE"), QT_TRANSLATE_NOOP("ElementSpellings", "KRYPTON"),
    QT_TRANSLATE_NOOP("ElementSpellings", "RUBIDIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "STRONTIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "YTTRIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "ZIRCONIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "NIOBIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "MOLYBDENUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "TECHNETIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "RUTHENIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "RHODIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "PALLADIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "SILVER"), QT_TRANSLATE_NOOP("ElementSpellings", "CADMIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "INDIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "TIN"),
    QT_TRANSLATE_NOOP("ElementSpellings", "ANTIMONY"), QT_TRANSLATE_NOOP("ElementSpellings", "TELLURIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "IODINE"), QT_TRANSLATE_NOOP("ElementSpellings", "XENON"),
    QT_TRANSLATE_NOOP("ElementSpellings", "CESIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "BARIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "LANTHANUM"), QT_TRANSLATE_NOOP("ElementSpellings", "CERIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "PRASEODYMIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "NEODYMIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "PROMETHIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "SAMARIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "EUROPIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "GADOLINIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "TERBIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "DYSPROSIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "HOLMIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "ERBIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "THULIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "YTTERBIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "LUTETIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "HAFNIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "TANTALUM"), QT_TRANSLATE_NOOP("ElementSpellings", "TUNGSTEN"),
    QT_TRANSLATE_NOOP("ElementSpellings", "RHENIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "OSMIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "IRIDIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "PLATINUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "GOLD"), QT_TRANSLATE_NOOP("ElementSpellings", "MERCURY"),
    QT_TRANSLATE_NOOP("ElementSpellings", "THALLIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "LEAD"),
    QT_TRANSLATE_NOOP("ElementSpellings", "BISMUTH"), QT_TRANSLATE_NOOP("ElementSpellings", "POLONIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "ASTATINE"), QT_TRANSLATE_NOOP("ElementSpellings", "RADON"),
    QT_TRANSLATE_NOOP("ElementSpellings", "FRANCIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "RADIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "ACTINIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "THORIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "PROTACTINIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "URANIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "NEPTUNIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "PLUTONIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "AMERICIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "CURIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "BERKELLUM"), QT_TRANSLATE_NOOP("ElementSpellings", "CALIFORNIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "EINSTEINIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "FERMIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "MENDELEVIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "NOBELLUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "LAWRENCIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "UNNILQUADIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "UNNILPENTIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "UNNILHEXIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "UNNILSEPTIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "UNNILOCTIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "UNNILENNIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "UNUNNILIUM"),
    QT_TRANSLATE_NOOP("ElementSpellings", "UNUNUNIUM"), QT_TRANSLATE_NOOP("ElementSpellings", "UNUNBIUM"),
};

// Pairs an atomic number with the name and symbol that replace its stored systematic ones. The
// name does double duty: it is the English text that todaysName returns and the source key that
// shownTodaysName looks up in the "ElementNames" context, so changing its spelling or case also
// needs the catalogue entries changed.
struct TTodaysName
{
    int atomicNumber;
    const char *name;
    // Not marked for translation, because element symbols are the same in every language;
    // todaysSymbol returns it as written.
    const char *symbol;
};

// IUPAC's names of 1997 to 2010 for the elements stored under their
// systematic names of 1978.
constexpr std::array<TTodaysName, 9> TodaysNames = {{
    {104, QT_TRANSLATE_NOOP("ElementNames", "rutherfordium"), "Rf"},
    {105, QT_TRANSLATE_NOOP("ElementNames", "dubnium"), "Db"},
    {106, QT_TRANSLATE_NOOP("ElementNames", "seaborgium"), "Sg"},
    {107, QT_TRANSLATE_NOOP("ElementNames", "bohrium"), "Bh"},
    {108, QT_TRANSLATE_NOOP("ElementNames", "hassium"), "Hs"},
    {109, QT_TRANSLATE_NOOP("ElementNames", "meitnerium"), "Mt"},
    {110, QT_TRANSLATE_NOOP("ElementNames", "darmstadtium"), "Ds"},
    {111, QT_TRANSLATE_NOOP("ElementNames", "roentgenium"), "Rg"},
    {112, QT_TRANSLATE_NOOP("ElementNames", "copernicium"), "Cn"},
}};

// Linear search by atomic number, not by position, so the entries need no particular order.
// Numbers outside the table, including those that belong to no element, give null; the callers
// rely on this and do no range check of their own. The pointer refers to the constant table and
// stays valid for the whole run.
const TTodaysName *todays(int atomicNumber)
{
    for (const TTodaysName &entry : TodaysNames) {
        if (entry.atomicNumber == atomicNumber)
            return &entry;
    }
    return nullptr;
}

// Looks up a source text that is only known at run time. The catalogue key must match exactly in
// spelling, case and blanks; where there is no translation, Qt hands the source text back, so the
// result is then the stored English form.
QString translated(const char *context, const QString &source)
{
    const QByteArray text = source.toUtf8();
    return QCoreApplication::translate(context, text.constData());
}

// The catalogue's word for a stored phrase among phrases, or the text itself.
template <std::size_t N>
QString shownPhraseOf(const char *const (&phrases)[N], const QString &text)
{
    // Only a match of the whole text counts, so callers must strip the padding first: "years" is
    // found, "years " is not. A phrase missing from the list comes back unchanged, which means a
    // new stored phrase has to be added to the caller's list before it can be translated.
    for (const char *phrase : phrases) {
        if (text == QLatin1String(phrase))
            return QCoreApplication::translate("ShownData", phrase);
    }
    return text;
}

// Fills up with blanks on the right to at least width characters and never cuts: "1,5" at width 6
// gains three blanks, while a translation longer than width is returned whole.
QString paddedTo(QString text, qsizetype width)
{
    if (text.size() < width)
        text += QString(width - text.size(), QLatin1Char(' '));
    return text;
}

// Digits in groups of three with separator between them, counted from the
// decimal separator: from the right for the whole part, from the left for the
// fraction. Four digits or fewer stay together, as the languages write them.
QString grouped(QStringView digits, const QString &separator, bool fraction)
{
    if (digits.size() <= 4)
        return digits.toString();
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype place = fraction ? i : digits.size() - i;
        if (i > 0 && place % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// The figures of a text as the language writes them: a point between two
// digits becomes its decimal separator, long figures get its digit groups and
// a hyphen before a figure its minus sign. Each untranslated mark leaves its
// part as stored, so an untranslated text comes back unchanged.
QString withDecimalSeparator(QString number)
{
    const QString decimal =
        QCoreApplication::translate("ShownData", ".", "The decimal separator of the figures in the element data");
    const QString group = QCoreApplication::translate(
        "ShownData", ",",
        "The digit group separator of the figures in the element data; English shows the figures as stored");
    const QString minus = QCoreApplication::translate("ShownData", "-", "The minus sign of negative figures");
    if (decimal == QLatin1String(".") && group == QLatin1String(",") && minus == QLatin1String("-"))
        return number;
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    QString out;
    qsizetype i = 0;
    while (i < number.size()) {
        if (!isDigit(number[i])) {
            const bool sign = number[i] == QLatin1Char('-') && i + 1 < number.size() && isDigit(number[i + 1])
                              && (i == 0 || !number[i - 1].isLetterOrNumber());
            out += sign ? minus : QString(number[i]);
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < number.size() && isDigit(number[end]))
            ++end;
        const QStringView whole = QStringView(number).mid(i, end - i);
        out += group == QLatin1String(",") ? whole.toString() : grouped(whole, group, false);
        i = end;
        if (i + 1 < number.size() && number[i] == QLatin1Char('.') && isDigit(number[i + 1])) {
            qsizetype fractionEnd = i + 1;
            while (fractionEnd < number.size() && isDigit(number[fractionEnd]))
                ++fractionEnd;
            const QStringView fraction = QStringView(number).mid(i + 1, fractionEnd - i - 1);
            out += decimal;
            out += group == QLatin1String(",") ? fraction.toString() : grouped(fraction, group, true);
            i = fractionEnd;
        }
    }
    return out;
}

// A whole number of years or days in a language that declines the unit word
// by the count (Polish 2 lata, 5 lat, 102 lata): the plural message's form for
// that count, with the figure as the language writes it. The count handed to
// Qt keeps the figure's last two digits, which is all a plural rule looks at
// beyond one hundred, so figures past an int's range count too. Empty when
// the message is untranslated, so English keeps its stored word ("yrs").
QString countedHalfLife(const QString &number, const QString &unit)
{
    const int count = number.size() <= 2 ? number.toInt() : 100 + number.right(2).toInt();
    const bool days = unit == QLatin1String("days");
    const char *const source = days ? "%n days" : "%n years";
    QString said = days ? QCoreApplication::translate(
                              "ShownData", "%n days",
                              "A half-life of a whole number of days (244 days); the program writes the figure", count)
                        : QCoreApplication::translate(
                              "ShownData", "%n years",
                              "A half-life of a whole number of years (5715 years); the program writes the figure", count);
    const QString standIn = QString::number(count);
    const qsizetype at = said.indexOf(standIn);
    if (said == QString::fromLatin1(source).replace(QLatin1String("%n"), standIn) || at < 0)
        return {};
    return said.replace(at, standIn.size(), withDecimalSeparator(number));
}

// "12.32 years": the number, a blank and a unit word; only the words are
// translated, the symbols (s, min, h, d) stay.
QString shownHalfLife(const QString &text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return withDecimalSeparator(text);
    const QString unit = text.mid(blank + 1);
    //: The unit word after a half-life with decimals (12.32 years); whole numbers take the plural message
    static constexpr const char *words[] = {
        QT_TRANSLATE_NOOP("ShownData", "years"),
        QT_TRANSLATE_NOOP("ShownData", "yrs"),
        QT_TRANSLATE_NOOP("ShownData", "days"),
    };
    const QString number = text.left(blank);
    bool isNumber = false;
    const double value = number.toDouble(&isNumber);
    const bool whole = isNumber && !number.contains(QLatin1Char('.'));
    if (whole && (unit == QLatin1String("years") || unit == QLatin1String("yrs") || unit == QLatin1String("days"))) {
        if (const QString counted = countedHalfLife(number, unit); !counted.isEmpty())
            return counted;
    }
    // Some languages write a count below two in the singular (French "1,82 an").
    const QString word = isNumber && value < 2 && unit == QLatin1String("years")
                             ? QCoreApplication::translate("ShownData", "years",
                                                           "The unit word of a half-life of less than two years (1.82 years)")
                             : shownPhraseOf(words, unit);
    //: A half-life: its number, then its unit word or symbol, kept on one line where the language wants it
    return QCoreApplication::translate("ShownData", "%1 %2").arg(withDecimalSeparator(number), word);
}

QString shownYear(const QString &text)
{
    // The phrases of the years before the records; four digits stay as they are.
    static constexpr const char *phrases[] = {
        QT_TRANSLATE_NOOP("ShownData", "ancient times"),
        QT_TRANSLATE_NOOP("ShownData", "13th century"),
        QT_TRANSLATE_NOOP("ShownData", "15th century"),
        QT_TRANSLATE_NOOP("ShownData", "18th cen. BC"),
    };
    return shownPhraseOf(phrases, text);
}

// Persons are names, left as written; the words around them are translated:
// "... and others" and the research teams by their towns.
QString shownDiscoverer(const QString &text)
{
    const QString others = QStringLiteral(" and others");
    const QString teams = QStringLiteral("Teams from ");
    const QString both = QStringLiteral(" and ");
    // Tested before the teams, so a text that has both the prefix and this ending is handled here
    // and keeps its beginning untranslated.
    if (text.endsWith(others))
        return QCoreApplication::translate("ShownData", "%1 and others").arg(text.chopped(others.size()));
    if (text.startsWith(teams)) {
        const QString towns = text.mid(teams.size());
        // Splits at the first " and ": "A and B" fills %1 with A and %2 with B, while in "A and B
        // and C" the second part is "B and C".
        const qsizetype and_ = towns.indexOf(both);
        if (and_ < 0)
            return QCoreApplication::translate("ShownData", "Teams from %1").arg(towns);
        // The two-argument arg fills both places in one pass, so a language may put them in
        // another order and nothing inside a town's name is taken for a placeholder.
        return QCoreApplication::translate("ShownData", "Teams from %1 and %2")
            .arg(towns.left(and_), towns.mid(and_ + both.size()));
    }
    return text;
}
} // namespace

// Cuts only blanks at the end; leading and inner ones stay. A text of nothing but blanks becomes
// empty, as the test for end > 0 stops the loop before it reads in front of the string.
QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The range is checked here because propertyText accepts only 1 to ElementCount; other numbers
// give a null string.
QString shownElementName(int atomicNumber)
{
    if (atomicNumber < 1 || atomicNumber > ElementCount)
        return {};
    return translated("ElementNames", propertyText(atomicNumber, Property::Name));
}

// Turns one stored text into its form in the interface language. The padding is taken off first,
// since the phrase lookups and the test for " and others" need the bare text, and is put back at
// the end up to the stored length. With a comma, "1.50" followed by two blanks becomes "1,50"
// followed by two blanks.
QString shownPropertyText(int property, const QString &stored)
{
    const QString text = withoutTrailingBlanks(stored);
    QString shown;
    switch (property) {
    // Names return directly and skip the padding step, so a translated name may be shorter or
    // longer than the stored one.
    case Property::Name:
        // Stored names carry no blanks, nor do the shown ones.
        return translated("ElementNames", stored);
    case Property::Mass:
    case Property::Electronegativity:
    case Property::Density:
    case Property::MeltingPoint:
    case Property::BoilingPoint:
    case Property::CrustContent:
        shown = withDecimalSeparator(text);
        break;
    case Property::HalfLife:
        shown = shownHalfLife(text);
        break;
    case Property::Year:
        shown = shownYear(text);
        break;
    case Property::Discoverer:
        shown = shownDiscoverer(text);
        break;
    // The remaining properties, among them the symbol, the ionization energy and the isotope
    // fields, pass through untouched with their blanks. A new property lands here too until it
    // gets a case.
    default:
        return stored;
    }
    // Unchanged texts come back as the very same string, blanks and all.
    return shown == text ? stored : paddedTo(shown, stored.size());
}

// Runs over property numbers, not array positions, because shownPropertyText chooses its treatment
// by number; propertyIndex maps number k to entry k - 1 on both sides.
TByProperty<QString> shownPropertyTexts(const TByProperty<QString> &stored)
{
    TByProperty<QString> shown;
    for (int k = 1; k <= PropertyCount; ++k)
        shown[propertyIndex(k)] = shownPropertyText(k, stored[propertyIndex(k)]);
    return shown;
}

// The English name whatever the interface language, or a null string for elements that have no
// entry in TodaysNames.
QString todaysName(int atomicNumber)
{
    const TTodaysName *entry = todays(atomicNumber);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

QString todaysSymbol(int atomicNumber)
{
    const TTodaysName *entry = todays(atomicNumber);
    return entry ? QString::fromLatin1(entry->symbol) : QString();
}

// The same entry as todaysName, but through the catalogue; without a translation both give the
// same text.
QString shownTodaysName(int atomicNumber)
{
    const TTodaysName *entry = todays(atomicNumber);
    return entry ? QCoreApplication::translate("ElementNames", entry->name) : QString();
}

QString elementLabel(int atomicNumber)
{
    if (atomicNumber < 1 || atomicNumber > ElementCount)
        return {};
    const QString label = QString::number(atomicNumber) + QLatin1Char(' ')
        + propertyText(atomicNumber, Property::Symbol).trimmed() + QLatin1Char(' ') + shownElementName(atomicNumber);
    if (todaysName(atomicNumber).isEmpty())
        return label;
    // The stored systematic name stays; today's name is what a reader knows.
    // The context is the one the catalogues have always had for it.
    return QCoreApplication::translate("ChartNavigation", "%1, today %2 (%3)")
        .arg(label, shownTodaysName(atomicNumber), todaysSymbol(atomicNumber));
}

bool elementNamesTranslated()
{
    for (int a = 1; a <= ElementCount; ++a) {
        if (shownElementName(a) != propertyText(a, Property::Name))
            return true;
    }
    return false;
}

QStringList nameSpellings(int atomicNumber)
{
    if (atomicNumber < 1 || atomicNumber > ElementCount)
        return {};
    const QString stored = propertyText(atomicNumber, Property::Name);
    QStringList names{stored, shownElementName(atomicNumber).toUpper()};
    const QString spellings = translated("ElementSpellings", stored);
    // Untranslated, the catalogue gives the stored name back: no other spelling.
    for (const QString &spelling : spellings.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        names << spelling.trimmed().toUpper();
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

// Expects the text as already shown, since the decimal separator is not touched here. The padding
// has to go first, or blanks would stand between figure and unit, and a padded "-" would not be
// recognised as a missing value.
QString valueWithUnit(int property, const QString &shown)
{
    const QString value = withoutTrailingBlanks(shown);
    if (value.isEmpty() || value == QLatin1String("-"))
        return {};
    // The macro leaves the literal as it is and only marks it for lupdate, which could not find
    // the texts from the translate call below, as that gets a variable.
    const char *pattern = nullptr;
    switch (property) {
    case Property::Mass:
    case Property::IsotopeMass:
        pattern = QT_TRANSLATE_NOOP("PropertyUnits", "%1 u");
        break;
    case Property::Electronegativity:
        pattern = QT_TRANSLATE_NOOP("PropertyUnits", "%1 on Pauling's scale");
        break;
    case Property::IonizationEnergy:
        pattern = QT_TRANSLATE_NOOP("PropertyUnits", "%1 kJ/mol");
        break;
    case Property::Density:
        pattern = QT_TRANSLATE_NOOP("PropertyUnits", "%1 g/cm³");
        break;
    case Property::MeltingPoint:
    case Property::BoilingPoint:
        pattern = QT_TRANSLATE_NOOP("PropertyUnits", "%1 °C");
        break;
    case Property::CrustContent:
        pattern = QT_TRANSLATE_NOOP("PropertyUnits", "%1 % of the earth's crust by mass");
        break;
    // Properties without a unit pattern give a null string, the half-life among them, whose text
    // already contains its unit.
    default:
        return {};
    }
    return QCoreApplication::translate("PropertyUnits", pattern).arg(value);
}

QString spokenValue(int property, const QString &shown)
{
    const QString withUnit = valueWithUnit(property, shown);
    return withUnit.isEmpty() ? withoutTrailingBlanks(shown) : withUnit;
}

QString unitOfValue(int property, const QString &shown)
{
    const QString withUnit = valueWithUnit(property, shown);
    const QString value = withoutTrailingBlanks(shown);
    // A language that puts the unit first keeps the whole phrase.
    if (withUnit.isEmpty() || !withUnit.startsWith(value))
        return withUnit;
    // trimmed() takes the no-break spaces between value and unit too.
    return withUnit.mid(value.size()).trimmed();
}
