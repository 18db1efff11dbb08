// SPDX-License-Identifier: MIT
//
// Checks every stored element text against the forms the dialogs rely on:
// widths, padding, missing-value marks, capacities and the fixed rows; and
// every text, digit by digit, against the reviewed table in
// tests/data/element-texts.tsv.
#include "data/ElementData.h"
#include "CoreTestSupport.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

using Field = std::string_view TElementRecord::*;

// Describes one text field of an element record, so that the tests can loop over fields instead of
// naming them one by one.
struct TFieldInfo
{
    // Key for fieldIndex and part of the test row names.
    const char *name;
    // A pointer to member: applied to a record, it selects this field.
    Field member;
    // Greatest length a stored text may have. It can exceed the width: Year is padded to 12 but
    // may hold 13 characters.
    int capacity;
    int width; // 0: stored unpadded and without blanks
};

// Record order; property k is entry k - 2.
constexpr std::array<TFieldInfo, 15> Fields = {{
    {"Symbol", &TElementRecord::Symbol, 3, 0},
    {"Name", &TElementRecord::Name, 13, 0},
    {"Mass", &TElementRecord::Mass, 10, 0},
    {"Electronegativity", &TElementRecord::Electronegativity, 3, 3},
    {"IonizationEnergy", &TElementRecord::IonizationEnergy, 4, 4},
    {"Density", &TElementRecord::Density, 10, 10},
    {"IsotopeMass", &TElementRecord::IsotopeMass, 10, 3},
    {"StableIsotopes", &TElementRecord::StableIsotopes, 2, 0},
    {"Isotopes", &TElementRecord::Isotopes, 2, 2},
    {"Discoverer", &TElementRecord::Discoverer, 50, 50},
    {"HalfLife", &TElementRecord::HalfLife, 25, 25},
    {"Year", &TElementRecord::Year, 13, 12},
    {"MeltingPoint", &TElementRecord::MeltingPoint, 7, 7},
    {"BoilingPoint", &TElementRecord::BoilingPoint, 8, 8},
    {"CrustContent", &TElementRecord::CrustContent, 26, 26},
}};

// The expected symbol and name of one element, kept apart from the stored records so that the two
// can be compared.
struct TNamePair
{
    const char *symbol;
    const char *name;
};

// Entry a - 1 belongs to atomic number a, so the order matters. The spellings must equal the
// stored texts letter for letter, SKANDIUM and BERKELLUM included.
constexpr std::array<TNamePair, ElementCount> ExpectedNames = {{
    {"H", "HYDROGEN"}, {"He", "HELIUM"}, {"Li", "LITHIUM"}, {"Be", "BERYLLIUM"},
    {"B", "BORON"}, {"C", "CARBON"}, {"N", "NITROGEN"}, {"O", "OXYGEN"},
    {"F", "FLUORINE"}, {"Ne", "NEON"}, {"Na", "SODIUM"}, {"Mg", "MAGNESIUM"},
    {"Al", "ALUMINUM"}, {"Si", "SILICON"}, {"P", "PHOSPHORUS"}, {"S", "SULFUR"},
    {"Cl", "CHLORINE"}, {"Ar", "ARGON"}, {"K", "POTASSIUM"}, {"Ca", "CALCIUM"},
    {"Sc", "SKANDIUM"}, {"Ti", "TITANIUM"}, {"V", "VANADIUM"}, {"Cr", "CHROMIUM"},
    {"Mn", "MANGANESE"}, {"Fe", "IRON"}, {"Co", "COBALT"}, {"Ni", "NICKEL"},
    {"Cu", "COPPER"}, {"Zn", "ZINC"}, {"Ga", "GALLIUM"}, {"Ge", "GERMANIUM"},
    {"As", "ARSENIC"}, {"Se", "SELENIUM"}, {"Br", "BROMINE"}, {"Kr", "KRYPTON"},
    {"Rb", "RUBIDIUM"}, {"Sr", "STRONTIUM"}, {"Y", "YTTRIUM"}, {"Zr", "ZIRCONIUM"},
    {"Nb", "NIOBIUM"}, {"Mo", "MOLYBDENUM"}, {"Tc", "TECHNETIUM"},
    {"Ru", "RUTHENIUM"}, {"Rh", "RHODIUM"}, {"Pd", "PALLADIUM"}, {"Ag", "SILVER"},
    {"Cd", "CADMIUM"}, {"In", "INDIUM"}, {"Sn", "TIN"}, {"Sb", "ANTIMONY"},
    {"Te", "TELLURIUM"}, {"I", "IODINE"}, {"Xe", "XENON"}, {"Cs", "CESIUM"},
    {"Ba", "BARIUM"}, {"La", "LANTHANUM"}, {"Ce", "CERIUM"}, {"Pr", "PRASEODYMIUM"},
    {"Nd", "NEODYMIUM"}, {"Pm", "PROMETHIUM"}, {"Sm", "SAMARIUM"},
    {"Eu", "EUROPIUM"}, {"Gd", "GADOLINIUM"}, {"Tb", "TERBIUM"},
    {"Dy", "DYSPROSIUM"}, {"Ho", "HOLMIUM"}, {"Er", "ERBIUM"}, {"Tm", "THULIUM"},
    {"Yb", "YTTERBIUM"}, {"Lu", "LUTETIUM"}, {"Hf", "HAFNIUM"}, {"Ta", "TANTALUM"},
    {"W", "TUNGSTEN"}, {"Re", "RHENIUM"}, {"Os", "OSMIUM"}, {"Ir", "IRIDIUM"},
    {"Pt", "PLATINUM"}, {"Au", "GOLD"}, {"Hg", "MERCURY"}, {"Tl", "THALLIUM"},
    {"Pb", "LEAD"}, {"Bi", "BISMUTH"}, {"Po", "POLONIUM"}, {"At", "ASTATINE"},
    {"Rn", "RADON"}, {"Fr", "FRANCIUM"}, {"Ra", "RADIUM"}, {"Ac", "ACTINIUM"},
    {"Th", "THORIUM"}, {"Pa", "PROTACTINIUM"}, {"U", "URANIUM"},
    {"Np", "NEPTUNIUM"}, {"Pu", "PLUTONIUM"}, {"Am", "AMERICIUM"}, {"Cm", "CURIUM"},
    {"Bk", "BERKELLUM"}, {"Cf", "CALIFORNIUM"}, {"Es", "EINSTEINIUM"},
    {"Fm", "FERMIUM"}, {"Md", "MENDELEVIUM"}, {"No", "NOBELLUM"},
    {"Lr", "LAWRENCIUM"}, {"Unq", "UNNILQUADIUM"}, {"Unp", "UNNILPENTIUM"},
    {"Unh", "UNNILHEXIUM"}, {"Uns", "UNNILSEPTIUM"}, {"Uno", "UNNILOCTIUM"},
    {"Une", "UNNILENNIUM"}, {"Uun", "UNUNNILIUM"}, {"Uuu", "UNUNUNIUM"},
    {"Uub", "UNUNBIUM"},
}};

// The one Year text allowed to exceed the field's display width.
constexpr std::string_view AncientTimes = "ancient times";

// Reads the stored field directly, padding included, without going through propertyText. The field
// index counts from 0 in the order of Fields. The length is passed along because a string_view
// need not end with a null character.
QString text(int atomicNumber, int field)
{
    const std::string_view s = elementRecord(atomicNumber).*Fields[std::size_t(field)].member;
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Removes blanks at the end and nothing else. QString::trimmed would also drop leading blanks and
// other white space, and so hide faults the tests look for. A text of blanks becomes empty.
QString trimmedRight(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// Both ends are included: rows(110, 112) gives 110, 111, 112. The list is empty when from is
// greater than to.
QList<int> rows(int from, int to)
{
    QList<int> list;
    for (int a = from; a <= to; ++a)
        list << a;
    return list;
}

// The anchoring wraps the whole pattern in a group, so that in a form such as "13th century|15th
// century" each alternative has to cover the entire text. The assertion catches a malformed
// pattern in debug builds.
bool fullMatch(const QString &pattern, const QString &s)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    Q_ASSERT(re.isValid());
    return re.match(s).hasMatch();
}

// Takes the symbol from the expected names, so a message still identifies the element when the
// stored symbol is wrong. Symbol and text are filled in by one arg call, so a percent sign in the
// text is not taken for a place marker.
QString where(int atomicNumber, const QString &s)
{
    return QStringLiteral("%1 %2: \"%3\"")
        .arg(atomicNumber)
        .arg(QLatin1String(ExpectedNames[std::size_t(atomicNumber - 1)].symbol), s);
}

// A person: initials with points, a blank, the surname (possibly with
// particles, hyphens or several words).
const QString Person = QStringLiteral(
    "(?:[A-Z]\\.)+ (?:(?:de|von) )?(?:Mc|Mac)?[A-Z][a-z]+"
    "(?:[- ](?:(?:de|von) )?[A-Z][a-z]+)*");
// Accepts no sign and no comma, and a point needs digits on both sides. Forms that allow a minus
// sign put it in front.
const QString Number = QStringLiteral("\\d+(?:\\.\\d+)?");
// The group keeps the alternatives together when this text is joined to other pattern parts.
const QString HalfLifeUnits = QStringLiteral("(?:years|days|s|min|h)");

// Turns a field name into its position in Fields; "Discoverer" gives 9, which is property 11. An
// unknown name is a mistake in the test itself, so it is met with an assertion and not with a
// return value.
int fieldIndex(const char *name)
{
    const auto it = std::find_if(Fields.begin(), Fields.end(), [name](const TFieldInfo &f) {
        return qstrcmp(f.name, name) == 0;
    });
    Q_ASSERT(it != Fields.end());
    return int(it - Fields.begin());
}

} // namespace

// Some tests read the records through text and others use propertyText and its relatives.
// propertiesAreFieldsUnchanged ties the two together by requiring equal texts, so a finding about
// a stored field also holds for the property.
class TestElementData : public QObject
{
    Q_OBJECT
private slots:
    void symbolsAndNames_data();
    void symbolsAndNames();
    void symbolsAndNamesAreUnique();
    void tellingRows_data();
    void tellingRows();
    void everyStoredText_data();
    void everyStoredText();
    void fieldForms_data();
    void fieldForms();
    void halfLifeUnitsAndDigits();
    void yearPhrases_data();
    void yearPhrases();
    void discovererMarks_data();
    void discovererMarks();
    void discovererLengths();
    void captions_data();
    void captions();
    void atomicNumberProperty_data();
    void atomicNumberProperty();
    void propertiesAreFieldsUnchanged();
    void edgeCases_data();
    void edgeCases();
    void namesCompareWhole_data();
    void namesCompareWhole();
};

void TestElementData::symbolsAndNames_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    for (int a = 1; a <= ElementCount; ++a) {
        const TNamePair &p = ExpectedNames[std::size_t(a - 1)];
        // addRow builds the row name from a printf-style format; the number keeps the names
        // distinct even if a symbol were repeated.
        QTest::addRow("%d %s", a, p.symbol)
            << a << QString::fromLatin1(p.symbol) << QString::fromLatin1(p.name);
    }
}

void TestElementData::symbolsAndNames()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, symbol);
    QFETCH(QString, name);
    // Bare numbers on purpose: the catalogue's numbering itself is under test.
    QCOMPARE(propertyText(atomicNumber, 2), symbol);
    QCOMPARE(propertyText(atomicNumber, 3), name);
}

void TestElementData::symbolsAndNamesAreUnique()
{
    // A set keeps one copy of equal texts, so a repeated symbol or name leaves it smaller than the
    // number of elements.
    QSet<QString> symbols;
    QSet<QString> names;
    for (int a = 1; a <= ElementCount; ++a) {
        symbols.insert(text(a, 0));
        names.insert(text(a, 1));
    }
    QCOMPARE(symbols.size(), ElementCount);
    QCOMPARE(names.size(), ElementCount);
}

void TestElementData::tellingRows_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("trimmed");
    // The full length with padding. It is checked separately because the trimmed text does not
    // show how many blanks were stored.
    QTest::addColumn<int>("storedLength");

    // Every field but Discoverer, in record order, as the texts read without
    // their trailing blanks.
    const QList<std::pair<int, QStringList>> tellingRows = {
        {1, {"H", "HYDROGEN", "1.00794", "2.1", "1312", "0.00008987", "3", "2", "3",
             "12.32 years", "1766", "-259.14", "-252.87", "0.9"}},
        {2, {"He", "HELIUM", "4.002602", "-", "2372", "0.000178", "6", "2", "4",
             "0.805 s", "1868", "-272.2", "-268.93", "0.0000004"}},
        {6, {"C", "CARBON", "12.0115", "2.5", "1086", "2.27", "14", "2", "12",
             "5715 years", "ancient times", "3652", "-", "0.018"}},
        {14, {"Si", "SILICON", "28.0855", "1,8", "787", "2.33", "32", "3", "14",
              "179 years", "1823", "1410", "2355", "27"}},
        {26, {"Fe", "IRON", "55.847", "1.9", "761", "7.87", "-", "4", "15",
              "-", "ancient times", "1535", "2750", "6.14"}},
        {34, {"Se", "SELENIUM", "78.96", "2.4", "941", "4.8", "82", "6", "24",
              "140000000000000000000 yrs", "1817", "217", "684.9", "0.000005"}},
        {50, {"Sn", "TIN", "118.71", "1.8", "709", "7.28", "-", "10", "32",
              "-", "18th cen. BC", "231.9", "2270", "0.00021"}},
        {85, {"At", "ASTATINE", "209.987", "2.2", "926", "-", "210", "0", "29",
              "8.3 h", "1940", "-", "337", "0.000000000000000000000001"}},
        {112, {"Uub", "UNUNBIUM", "277", "-", "-", "-", "277", "0", "1",
               "0.00028 s", "1996", "-", "-", "0"}},
    };
    const int discoverer = fieldIndex("Discoverer");
    for (const auto &[a, texts] : tellingRows) {
        // Counts the listed texts, which have no entry for Discoverer. After field 9 is skipped
        // the two counters differ by one: field 10, the half-life, takes text 9.
        int i = 0;
        for (int field = 0; field < int(Fields.size()); ++field) {
            if (field == discoverer)
                continue;
            const QString &t = texts.at(i++);
            const TFieldInfo &info = Fields[std::size_t(field)];
            // Fields without a width keep the length of the text, and so does "ancient times",
            // whose 13 characters exceed the Year width of 12. Other texts are padded: "2.1" stays
            // at 3 and "1766" grows to 12.
            const int length = info.width == 0 || t == QLatin1String(AncientTimes.data())
                                   ? int(t.size())
                                   : info.width;
            QTest::addRow("%d %s", a, info.name) << a << field << t << length;
        }
    }
}

void TestElementData::tellingRows()
{
    QFETCH(int, atomicNumber);
    QFETCH(int, field);
    QFETCH(QString, trimmed);
    QFETCH(int, storedLength);
    const QString stored = text(atomicNumber, field);
    // Together the two comparisons fix the stored text completely: what was cut off can only be
    // blanks, and the length tells how many.
    QCOMPARE(trimmedRight(stored), trimmed);
    QCOMPARE(stored.size(), storedLength);
}

void TestElementData::everyStoredText_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QStringList>("texts"); // the fixture's line, blanks not yet restored

    // One entry for each data line of the fixture, split at tabs. Empty lines and lines starting
    // with # are passed over, so they do not shift the numbering.
    QList<QStringList> lines;
    for (const QByteArray &line : testDataFile(QStringLiteral("element-texts.tsv")).split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            lines << QString::fromLatin1(line).split(QLatin1Char('\t'));
    }
    // A short table gives rows without texts, which the test reports.
    for (int a = 1; a <= std::max(ElementCount, int(lines.size())); ++a)
        QTest::addRow("%d", a) << a << lines.value(a - 1);
}

void TestElementData::everyStoredText()
{
    QFETCH(int, atomicNumber);
    QFETCH(QStringList, texts);
    // Surplus lines also become rows, so that they fail here, before the atomic number is used to
    // read a record that does not exist.
    QVERIFY2(atomicNumber <= ElementCount, "the table has more lines than elements");
    // A missing line arrives as an empty list and stops here. The check must come before the
    // accesses by position below.
    QCOMPARE(texts.size(), PropertyCount);
    // The first column repeats the atomic number, which reveals a line that was dropped, doubled
    // or moved.
    QCOMPARE(texts.first(), QString::number(atomicNumber));
    // Differences are collected and reported together, so one run shows all the faulty properties
    // of an element.
    QStringList faults;
    for (int k = 1; k <= PropertyCount; ++k) {
        // Property 1 is the atomic number and has no entry in Fields; k - 2 would be -1 for it.
        const int width = k == 1 ? 0 : Fields[std::size_t(k - 2)].width;
        // Puts back the padding that the fixture leaves out. leftJustified does not shorten a
        // longer text, so "ancient times" keeps its 13 characters at width 12.
        const QString expected = texts.at(k - 1).leftJustified(width, QLatin1Char(' '));
        const QString stored = propertyText(atomicNumber, k);
        if (stored != expected)
            faults << QStringLiteral("%1: stored \"%2\", table \"%3\"")
                          .arg(propertyCaption(k), stored, expected);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Each row states which elements hold "-", which have a special form, and which form the rest must
// have. The lists are exact in both directions: an element missing from a list and one listed
// wrongly both count as faults.
void TestElementData::fieldForms_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("form");          // every other present row
    QTest::addColumn<QList<int>>("missing");    // rows holding "-"
    QTest::addColumn<QList<int>>("specialRows"); // rows of the special form
    QTest::addColumn<QString>("specialForm");   // never matched by other rows

    // Shared by IsotopeMass and HalfLife, which must be missing for the same elements.
    const QList<int> noIsotope = {24, 25, 26, 29, 41, 44, 46, 50, 58, 63, 70, 79, 80, 81, 82, 83};
    // Elements whose Year is a phrase and not a number. The Discoverer row below lists the same
    // elements as missing.
    const QList<int> yearPhrase = {6, 16, 26, 29, 30, 33, 47, 50, 51, 79, 80, 82, 83};
    // An empty negative lookahead cannot match, so a field with this special form has no text
    // excluded by it.
    const QString none = QStringLiteral("(?!)");
    const QString signedNumber = QStringLiteral("-?") + Number;

    auto add = [](const char *name, const QString &form, const QList<int> &missing,
                  const QList<int> &specialRows, const QString &specialForm) {
        // Storing the index here lets the rows be written with readable field names.
        QTest::newRow(name) << fieldIndex(name) << form << missing << specialRows << specialForm;
    };
    add("Symbol", "[A-Z][a-z]{0,2}", {}, {}, none);
    add("Name", "[A-Z]{3,12}", {}, {}, none);
    // The lookahead limits the whole text, point included, to 5 to 10 characters; the rest demands
    // digits on both sides of the point. The last three elements have a three-digit whole number
    // such as 277.
    add("Mass", "(?=.{5,10}$)\\d+\\.\\d+", {}, {110, 111, 112}, "[1-9]\\d{2}");
    add("Electronegativity", "\\d\\.\\d", QList<int>{2, 10, 18, 36, 54, 86} + rows(93, 112),
        {14}, "1,8");
    add("IonizationEnergy", "[1-9]\\d{2,3}", rows(100, 112), {}, none);
    add("Density", "\\d+\\.\\d+", QList<int>{85, 87} + rows(100, 112), {60, 75}, "[1-9]\\d*");
    add("IsotopeMass", "[1-9]\\d{0,2}", noIsotope, {}, none);
    // One digit, 0 included, is the rule; element 50 is the exception because its count has two
    // digits.
    add("StableIsotopes", "\\d", {}, {50}, "10");
    add("Isotopes", "[1-9]\\d?", {}, {}, none);
    // One or more persons separated by commas, then optionally one person in parentheses, then
    // optionally "and others". The special rows name teams, which the person pattern would not
    // accept.
    add("Discoverer",
        Person + "(?:, " + Person + ")*(?: \\(" + Person + "\\))?(?: and others)?",
        {6, 16, 26, 29, 30, 33, 47, 50, 51, 79, 80, 82, 83}, rows(104, 112),
        "Teams from (?:Berkeley and Dubna|Dubna|Darmstadt)");
    // The special rows need a lower-case word that is not one of the usual units. The $ inside the
    // lookahead makes it reject whole units only; without it, any word beginning with s or h would
    // be refused as well. "yrs" passes.
    add("HalfLife", Number + " " + HalfLifeUnits, noIsotope, {34, 101},
        Number + " (?!" + HalfLifeUnits + "$)[a-z]+");
    add("Year", "\\d{4}", {}, yearPhrase, "ancient times|13th century|15th century|18th cen\\. BC");
    add("MeltingPoint", signedNumber, QList<int>{85, 87} + rows(100, 112), {}, none);
    // Differs from the melting point list: element 85 has a boiling point but no melting point,
    // and element 6 has it the other way round.
    add("BoilingPoint", signedNumber, QList<int>{6, 87} + rows(100, 112), {}, none);
    // Rejects needless zeros: a fraction must end in a digit from 1 to 9, and a whole part of
    // several digits may not start with 0. A plain "0" fits this form too, but as the special form
    // it is reserved for elements 95 to 112.
    add("CrustContent", "(?:0|[1-9]\\d*)(?:\\.\\d*[1-9])?", {}, rows(95, 112), "0");
}

void TestElementData::fieldForms()
{
    QFETCH(int, field);
    QFETCH(QString, form);
    QFETCH(QList<int>, missing);
    QFETCH(QList<int>, specialRows);
    QFETCH(QString, specialForm);
    const TFieldInfo &info = Fields[std::size_t(field)];
    const bool isYear = field == fieldIndex("Year");

    QStringList faults;
    for (int a = 1; a <= ElementCount; ++a) {
        const QString stored = text(a, field);
        const QString trimmed = trimmedRight(stored);
        // Compares the stored text before trimming, so the exemption from the width check covers
        // the bare phrase and not a padded copy of it.
        const bool longPhrase = isYear && stored == QLatin1String(AncientTimes.data());
        if (stored.size() > info.capacity)
            faults << where(a, stored) + " exceeds the capacity";
        // Exact length is required, so a text that is too short is as much a fault as one that is
        // too long.
        if (info.width > 0 && stored.size() != info.width && !longPhrase)
            faults << where(a, stored) + QStringLiteral(" is not %1 long").arg(info.width);
        if (info.width == 0 && stored.contains(QLatin1Char(' ')))
            faults << where(a, stored) + " contains a blank";
        // An empty text or one made of blanks also ends up here, because a missing value has to be
        // written as "-".
        if (stored.startsWith(QLatin1Char(' ')) || trimmed.isEmpty())
            faults << where(a, stored) + " begins with a blank";
        // Accepts codes 0x20 to 0x7e, which rules out tabs, line breaks and accented letters.
        if (std::any_of(stored.begin(), stored.end(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7e; }))
            faults << where(a, stored) + " is not printable ASCII";
        // Unequal truth values mean that the mark and the list disagree, either way round: "-" in
        // an unlisted row, or a value in a listed one.
        if ((trimmed == QLatin1String("-")) != missing.contains(a)) {
            faults << where(a, stored) + (missing.contains(a) ? " should be missing"
                                                              : " should not be missing");
            // Goes on to the next element, since comparing the form as well would report the same
            // fault twice.
            continue;
        }
        // A "-" that is expected has no further form to satisfy.
        if (missing.contains(a))
            continue;
        // Listed rows must match the special form. The others must match the ordinary form and
        // must not match the special one, which matters where the two overlap: "0" for element 20
        // would fit CrustContent's ordinary form but is still a fault.
        if (specialRows.contains(a)) {
            if (!fullMatch(specialForm, trimmed))
                faults << where(a, stored) + " does not match " + specialForm;
        } else if (!fullMatch(form, trimmed) || fullMatch(specialForm, trimmed)) {
            faults << where(a, stored) + " does not match " + form;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestElementData::halfLifeUnitsAndDigits()
{
    const int field = fieldIndex("HalfLife");
    // Counts how many elements use each unit, so that a changed unit shows up even where the text
    // still fits the pattern.
    QMap<QString, int> units;
    QStringList faults;
    for (int a = 1; a <= ElementCount; ++a) {
        const QString trimmed = trimmedRight(text(a, field));
        if (trimmed == QLatin1String("-"))
            continue;
        // The part before the first blank is the number and everything behind it is the unit:
        // "5715 years" gives "5715" and "years".
        const QString number = trimmed.section(QLatin1Char(' '), 0, 0);
        const QString unit = trimmed.section(QLatin1Char(' '), 1);
        // Counts digits alone, so a decimal point does not use up the limit. Element 34 reaches it
        // exactly with a 21-digit number.
        if (number.count(QRegularExpression(QStringLiteral("\\d"))) > 21)
            faults << where(a, trimmed) + " has more than 21 digits";
        // Element 101 is counted under a neutral key, so this test does not depend on the wording
        // of its unit.
        units[a == 101 ? QStringLiteral("(other)") : unit] += 1;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The counts add up to 96, which is the 112 elements less the 16 that have no half-life. A
    // change to one count normally requires a change to another or to the list of missing rows.
    const QMap<QString, int> expected = {
        {"years", 54}, {"days", 15}, {"s", 13}, {"min", 6}, {"h", 6}, {"yrs", 1}, {"(other)", 1},
    };
    QCOMPARE(units, expected);
}

void TestElementData::yearPhrases_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QList<int>>("expectedRows");
    // The four lists together hold 13 elements, the same ones that fieldForms_data treats as
    // having a phrase for the year.
    QTest::newRow("ancient times") << "ancient times"
                                   << QList<int>{6, 16, 26, 29, 30, 47, 51, 79, 80, 82};
    QTest::newRow("13th century") << "13th century" << QList<int>{33};
    QTest::newRow("15th century") << "15th century" << QList<int>{83};
    QTest::newRow("18th cen. BC") << "18th cen. BC" << QList<int>{50};
}

void TestElementData::yearPhrases()
{
    QFETCH(QString, phrase);
    QFETCH(QList<int>, expectedRows);
    const int field = fieldIndex("Year");
    // Filled in ascending order of atomic number, so the expected rows must be listed in ascending
    // order too.
    QList<int> found;
    for (int a = 1; a <= ElementCount; ++a) {
        if (trimmedRight(text(a, field)) == phrase)
            found << a;
    }
    QCOMPARE(found, expectedRows);
}

void TestElementData::discovererMarks_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<int>>("expectedRows");
    // These patterns are searched for anywhere in the text unless they contain ^ or $, so this one
    // finds an opening parenthesis at any position.
    QTest::newRow("separately credited person") << "\\(" << QList<int>{8, 12};
    QTest::newRow("ends in and others") << " and others$" << QList<int>{96, 100, 101, 102, 103};
    QTest::newRow("teams from Berkeley and Dubna") << "^Teams from Berkeley and Dubna$"
                                                   << QList<int>{104, 105, 106};
    // The anchors keep this row apart from the one before, whose text also contains "Dubna".
    QTest::newRow("teams from Dubna") << "^Teams from Dubna$" << QList<int>{107};
    QTest::newRow("teams from Darmstadt") << "^Teams from Darmstadt$" << rows(108, 112);
}

void TestElementData::discovererMarks()
{
    QFETCH(QString, pattern);
    QFETCH(QList<int>, expectedRows);
    const QRegularExpression re(pattern);
    QVERIFY(re.isValid());
    const int field = fieldIndex("Discoverer");
    QList<int> found;
    for (int a = 1; a <= ElementCount; ++a) {
        // The padding has to go first, otherwise a pattern ending in $ would meet blanks and not
        // the last word.
        if (re.match(trimmedRight(text(a, field))).hasMatch())
            found << a;
    }
    QCOMPARE(found, expectedRows);
}

void TestElementData::discovererLengths()
{
    // Row 98's text alone fills the whole field.
    const int field = fieldIndex("Discoverer");
    for (int a = 1; a <= ElementCount; ++a) {
        // For the other elements the limit is strict: below 50 characters, at least one padding
        // blank remains in the field.
        const QString trimmed = trimmedRight(text(a, field));
        if (a == 98)
            QVERIFY2(trimmed.size() == 50, qPrintable(where(a, trimmed)));
        else
            QVERIFY2(trimmed.size() < 50, qPrintable(where(a, trimmed)));
    }
}

void TestElementData::captions_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("caption");
    const QStringList captions = {
        "Atomic number", "Symbol", "Name", "Avg. atomic mass", "Electronegativity",
        "Ionization energy", "Density", "Mass of most stable isotope", "No. of stable isotopes",
        "No. of isotopes", "Discoverer", "Half-life of most stable isotope", "Year of discovery",
        "Melting point", "Boiling point", "Earth crust content",
    };
    // Guards the accesses below: with too few captions the check fails and the function returns
    // before reading past the list.
    QCOMPARE(captions.size(), PropertyCount);
    for (int k = 1; k <= PropertyCount; ++k)
        QTest::addRow("%d %s", k, qPrintable(captions.at(k - 1))) << k << captions.at(k - 1);
}

void TestElementData::captions()
{
    QFETCH(int, property);
    QFETCH(QString, caption);
    QCOMPARE(propertyCaption(property), caption);
    // Checks the stored table as well as the function. Captions include the atomic number, so
    // property k is entry k - 1 here, not k - 2 as in Fields.
    const std::string_view stored = PropertyCaptions[std::size_t(property - 1)];
    QCOMPARE(QString::fromLatin1(stored.data(), qsizetype(stored.size())), caption);
}

void TestElementData::atomicNumberProperty_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one digit, first") << 1 << "1";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("two digits") << 10 << "10";
    QTest::newRow("three digits") << 100 << "100";
    QTest::newRow("three digits, last") << 112 << "112";
}

void TestElementData::atomicNumberProperty()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, expected);
    QCOMPARE(propertyText(atomicNumber, 1), expected);
    // The array of all properties is filled by a separate function, so its first entry is checked
    // too.
    QCOMPARE(propertyTexts(atomicNumber)[0], expected);
}

void TestElementData::propertiesAreFieldsUnchanged()
{
    for (int a = 1; a <= ElementCount; ++a) {
        // Fetched once for each element and compared with both the single-property function and
        // the record, so the three ways of reading a text must agree.
        const std::array<QString, PropertyCount> texts = propertyTexts(a);
        for (int k = 2; k <= PropertyCount; ++k) {
            // Taken with its padding, so a property function that trimmed or reformatted a text
            // would fail here.
            const QString field = text(a, k - 2);
            QCOMPARE(propertyText(a, k), field);
            QCOMPARE(texts[std::size_t(k - 1)], field);
        }
    }
}

void TestElementData::edgeCases_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("expected");
    // Four digits and eight blanks make up the width of 12.
    QTest::newRow("year padded to 12") << 1 << 13 << "1766        ";
    QTest::newRow("ancient times fills the capacity") << 6 << 13 << "ancient times";
    QTest::newRow("missing boiling point padded") << 6 << 15 << "-       ";
    QTest::newRow("negative melting point fills the field") << 1 << 14 << "-259.14";
    QTest::newRow("electronegativity with a comma") << 14 << 5 << "1,8";
    QTest::newRow("missing electronegativity padded") << 2 << 5 << "-  ";
    QTest::newRow("missing isotope mass padded to 3") << 50 << 8 << "-  ";
    // The field may hold up to 10 characters but is padded to 3, so "3" gets two blanks, not nine.
    QTest::newRow("isotope mass padded to 3, not 10") << 1 << 8 << "3  ";
    QTest::newRow("ten stable isotopes") << 50 << 9 << "10";
    QTest::newRow("half-life fills the field") << 34 << 12 << "140000000000000000000 yrs";
    QTest::newRow("crust content fills the field") << 85 << 16 << "0.000000000000000000000001";
    QTest::newRow("three-letter symbol, first") << 104 << 2 << "Unq";
    QTest::newRow("three-letter symbol, last") << 112 << 2 << "Uub";
}

void TestElementData::edgeCases()
{
    QFETCH(int, atomicNumber);
    QFETCH(int, property);
    QFETCH(QString, expected);
    QCOMPARE(propertyText(atomicNumber, property), expected);
}

void TestElementData::namesCompareWhole_data()
{
    QTest::addColumn<QString>("name");
    // The atomic number whose stored name equals the text exactly.
    QTest::addColumn<int>("expected"); // 0: no element
    QTest::newRow("BERKELLUM as stored") << "BERKELLUM" << 97;
    QTest::newRow("NOBELLUM as stored") << "NOBELLUM" << 102;
    QTest::newRow("BERKELIUM") << "BERKELIUM" << 0;
    QTest::newRow("NOBELIUM") << "NOBELIUM" << 0;
    QTest::newRow("lower case") << "Berkellum" << 0;
    // Names are stored without padding, so even one added blank must prevent a match.
    QTest::newRow("trailing blank") << "NOBELLUM " << 0;
    QTest::newRow("prefix") << "BERKEL" << 0;
}

void TestElementData::namesCompareWhole()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    // Stays 0 when nothing matches. The loop does not stop at a match and would keep the last one;
    // symbolsAndNamesAreUnique checks that there is no second.
    int found = 0;
    for (int a = 1; a <= ElementCount; ++a) {
        if (text(a, 1) == name)
            found = a;
    }
    QCOMPARE(found, expected);
}

// No window is needed to check texts, so the main function creates the core application without a
// GUI.
QTEST_GUILESS_MAIN(TestElementData)
#include "tst_elementdata.moc"
