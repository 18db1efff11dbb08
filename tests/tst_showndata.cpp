// SPDX-License-Identifier: MIT
#include "app/core/ElementSearch.h"
#include "data/ElementData.h"
#include "data/ShownData.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {
// The compiled catalogue of language installed for one test, "en" none.
class TCatalogue
{
public:
    // Installs the compiled catalogue for as long as the object lives. For "en" no translator is
    // made, so the texts stay as the source has them. For another language, say "de", the file
    // looked up in CATALOGUE_DIR is "orvantis-table_de". A failure is not reported here, so the
    // test has to ask loaded() before it compares anything.
    explicit TCatalogue(const QString &language)
    {
        if (language == QLatin1String("en"))
            return;
        m_translator = std::make_unique<QTranslator>();
        // The && installs the translator only after a successful load, and m_loaded ends up true
        // only when both steps worked.
        m_loaded = m_translator->load(QStringLiteral("orvantis-table_") + language, QStringLiteral(CATALOGUE_DIR))
            && QCoreApplication::installTranslator(m_translator.get());
    }
    // Runs on every way out of a test function, including the early return that a failed QVERIFY
    // or QCOMPARE makes, so the next data row starts without this language. The body runs before
    // m_translator is destroyed, so the application is told to let go while the translator still
    // exists.
    ~TCatalogue()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    // One object stands for one installation; a copy would make two destructors answer for the
    // same translator.
    TCatalogue(const TCatalogue &) = delete;
    TCatalogue &operator=(const TCatalogue &) = delete;

    // True for English, where there is nothing to load. Without this check a catalogue that failed
    // to load would show up as a long list of English texts compared with translated ones, instead
    // of as one clear failure.
    [[nodiscard]] bool loaded() const { return !m_translator || m_loaded; }

private:
    // Null means English. The application keeps just the pointer it is given, so the translator
    // must stay at one address until the destructor removes it.
    std::unique_ptr<QTranslator> m_translator;
    bool m_loaded = false;
};

// English and every language of the build.
QStringList languages()
{
    // ORVANTIS_LANGUAGES is a list separated by semicolons: "de;fr" would give en, de, fr. English
    // is put in front here because it has no catalogue.
    return QStringList{QStringLiteral("en")} + QStringLiteral(ORVANTIS_LANGUAGES).split(QLatin1Char(';'));
}

// A spelling as typed without its accents: Ł has no decomposition, and is
// typed as L all the same.
QString withoutAccents(const QString &spelling)
{
    // Form D splits an accented letter into its base and a combining mark, which the next line
    // then removes: Ż becomes Z and a dot, then Z. The order matters, since a composed Ż holds no
    // separate mark to remove. Letters without a decomposition pass through both steps, so Æ in
    // CÆSIUM stays as it is.
    QString plain = spelling.normalized(QString::NormalizationForm_D);
    plain.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    // Only the capital Ł is replaced, which is enough because the spellings passed in are
    // capitals. ZŁOTO becomes ZLOTO here, after the two steps above have left it unchanged.
    return plain.replace(QChar(0x0141), QLatin1Char('L'));
}

// Shared by the data functions of the tests that walk through all the elements themselves: one row
// for each language, with the language code as its tag. It must be called from a _data slot, since
// the column and the rows go into the table of the test being prepared.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Drops the blanks that fill a field on the right: "7,87      " becomes "7,87", and a text of
// blanks alone becomes empty. Only the ordinary space counts, so leading blanks stay, and so does
// a no-break space, which trimmed() would also take from the ends.
QString visible(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}
} // namespace

// The element data as each language shows it: a mapping of the stored texts
// that leaves them unchanged in English, and the searches that find what the
// reader reads.
class TestShownData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: it calls shownTexts_data() first and then shownTexts() once
    // for each row that it added. Renaming one slot of a pair without the other breaks the link,
    // and the test then finds no data to fetch.
    void shownTexts_data();
    void shownTexts();
    // Has no _data slot, so it runs once.
    void englishShowsEveryTextAsStored();
    void everyNamePresentAndDistinct_data();
    void everyNamePresentAndDistinct();
    void nameSearchFindsEveryShownName_data();
    void nameSearchFindsEveryShownName();
    void spellingsAreCapitalsOfOneElementEach_data();
    void spellingsAreCapitalsOfOneElementEach();
    void searchesInEveryLanguage_data();
    void searchesInEveryLanguage();
    void chartLabels_data();
    void chartLabels();
    void valuesWithUnits_data();
    void valuesWithUnits();
};

// Each row gives one property of one element and the exact text shown for it, trailing blanks
// included. Those blanks are part of the expectation: a translated text is filled up again to the
// width of the stored field, and a text longer than the field is kept whole rather than cut.
void TestShownData::shownTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("shown");

    // The tag is the language and a short description, such as "de: umlaut", so a failing row can
    // be found and run by itself. The expected text is taken as a QString because many rows hold
    // letters and spaces outside Latin-1.
    const auto row = [](const char *language, const char *what, int atomicNumber, int property, const QString &shown) {
        QTest::addRow("%s: %s", language, what) << QString::fromLatin1(language) << atomicNumber << property << shown;
    };
    row("en", "name", 26, Property::Name, QStringLiteral("IRON"));
    row("en", "misspelt name as stored", 21, Property::Name, QStringLiteral("SKANDIUM"));
    row("en", "year phrase", 6, Property::Year, QStringLiteral("ancient times"));
    row("en", "half-life", 1, Property::HalfLife, QStringLiteral("12.32 years              "));
    // With no catalogue even the abbreviation "yrs" and the ungrouped row of digits stay. The
    // German, French-style grouping and the written-out unit belong to the translated rows; the
    // German row for this same element shows both changes.
    row("en", "whole years keep the stored word", 34, Property::HalfLife, QStringLiteral("140000000000000000000 yrs"));
    row("en", "mass", 26, Property::Mass, QStringLiteral("55.847"));
    row("en", "teams", 104, Property::Discoverer,
        QStringLiteral("Teams from Berkeley and Dubna                     "));
    row("en", "connector", 96, Property::Discoverer,
        QStringLiteral("G.T. Seaborg, R.A. James, A. Ghiorso and others   "));

    row("de", "Na is Natrium", 11, Property::Name, QStringLiteral("NATRIUM"));
    row("de", "K is Kalium", 19, Property::Name, QStringLiteral("KALIUM"));
    row("de", "W is Wolfram", 74, Property::Name, QStringLiteral("WOLFRAM"));
    // The stored name is SKANDIUM, as the English row for element 21 shows. A catalogue takes that
    // misspelt text as its key and gives the right spelling, so the stored name cannot be
    // corrected without changing the catalogues along with it.
    row("de", "misspelt name mended", 21, Property::Name, QStringLiteral("SCANDIUM"));
    row("de", "umlaut", 42, Property::Name, QStringLiteral("MOLYBDÄN"));
    row("de", "systematic name", 104, Property::Name, QStringLiteral("UNNILQUADIUM"));
    // The field for this phrase is 13 characters wide, the length of "ancient times". "Altertum"
    // has 8 letters and so gets 5 blanks, while the Polish "Starożytność" has 12 and gets 1.
    row("de", "year phrase", 26, Property::Year, QStringLiteral("Altertum     "));
    row("de", "century", 33, Property::Year, QStringLiteral("13. Jahrhundert"));
    row("de", "century BC", 50, Property::Year, QStringLiteral("18. Jh. v. Chr."));
    // The figure and its unit are joined by a no-break space, U+00A0, so that a line cannot end
    // between them. The blanks that fill the field after the unit are ordinary ones; the two kinds
    // must not be exchanged in the expected texts.
    row("de", "half-life in years", 1, Property::HalfLife, QStringLiteral("12,32\u00a0Jahre              "));
    // "yrs" is written out as "years" is; the shown text outgrows the field.
    row("de", "half-life in yrs", 34, Property::HalfLife,
        QStringLiteral("140\u202f000\u202f000\u202f000\u202f000\u202f000\u202f000\u00a0Jahre"));
    // Digits in threes beyond four, from the decimal comma out, in the field's padding.
    row("de", "ten digits grouped", 92, Property::HalfLife, QStringLiteral("4\u202f468\u202f000\u202f000\u00a0Jahre      "));
    row("de", "four digits stay together", 6, Property::HalfLife, QStringLiteral("5715\u00a0Jahre               "));
    // Groups of three are counted away from the comma on both sides. The eight decimals 00008987
    // therefore give 000, 089 and a last group of two, 87. The separator is the narrow no-break
    // space, U+202F.
    row("de", "fraction grouped from the comma", 1, Property::Density, QStringLiteral("0,000\u202f089\u202f87"));
    row("de", "four decimals stay together", 72, Property::CrustContent, QStringLiteral("0,0003                    "));
    row("de", "below two years", 73, Property::HalfLife, QStringLiteral("1,82\u00a0Jahre               "));
    row("de", "half-life's symbol stays", 85, Property::HalfLife, QStringLiteral("8,3\u00a0h                    "));
    row("de", "decimal comma", 26, Property::Mass, QStringLiteral("55,847"));
    // A leading hyphen before a figure becomes the true minus sign, U+2212.
    row("de", "negative temperature", 1, Property::MeltingPoint, QStringLiteral("\u2212259,14"));
    row("de", "stored comma stays", 14, Property::Electronegativity, QStringLiteral("1,8"));
    // A hyphen by itself marks a value that is not known. It has no figure after it, so it stays a
    // hyphen and keeps its blanks instead of turning into a minus sign.
    row("de", "missing value", 2, Property::Electronegativity, QStringLiteral("-  "));
    row("de", "and others", 100, Property::Discoverer,
        QStringLiteral("A. Ghiorso und andere                             "));
    row("de", "half-life in days", 15, Property::HalfLife, QStringLiteral("25,3\u00a0Tage                "));
    // A unit that has no translation is kept as stored, but the figure before it is still
    // converted: the decimal comma and the no-break space appear all the same.
    row("de", "half-life's unknown word stays", 101, Property::HalfLife, QStringLiteral("51,5\u00a0d                   "));
    row("de", "teams", 104, Property::Discoverer,
        QStringLiteral("Teams aus Berkeley und Dubna                      "));
    // A point becomes a comma only in a figure. The points after initials, as in this name, must
    // come through untouched.
    row("de", "initials keep their points", 1, Property::Discoverer,
        QStringLiteral("H. Cavendish                                      "));

    row("fr", "Na is sodium", 11, Property::Name, QStringLiteral("SODIUM"));
    row("fr", "W is tungstène", 74, Property::Name, QStringLiteral("TUNGSTÈNE"));
    row("fr", "capital with its accent", 50, Property::Name, QStringLiteral("ÉTAIN"));
    row("fr", "misspelt name mended", 97, Property::Name, QStringLiteral("BERKÉLIUM"));
    row("fr", "year phrase", 79, Property::Year, QStringLiteral("Antiquité    "));
    row("fr", "century", 83, Property::Year, QStringLiteral("XVe siècle  "));
    row("fr", "half-life in days", 15, Property::HalfLife, QStringLiteral("25,3\u00a0jours               "));
    row("fr", "half-life in years", 6, Property::HalfLife, QStringLiteral("5715\u00a0ans                 "));
    row("fr", "decimal comma", 26, Property::Density, QStringLiteral("7,87      "));
    // French uses the singular for a quantity below 2, so 1,82 takes "an" and the next row, at 2
    // and far above, takes "ans". German and Spanish have rows for the same 1,82 with their
    // plural, so the choice has to come from each catalogue's own plural rules.
    row("fr", "below two years singular", 73, Property::HalfLife, QStringLiteral("1,82\u00a0an                  "));
    row("fr", "two years and more plural", 72, Property::HalfLife,
        QStringLiteral("2\u202f000\u202f000\u202f000\u202f000\u202f000\u00a0ans"));
    // 24 decimals make eight groups of three. The result is longer than the field, so no blanks
    // follow it.
    row("fr", "fraction grouped", 85, Property::CrustContent,
        QStringLiteral("0,000\u202f000\u202f000\u202f000\u202f000\u202f000\u202f000\u202f001"));
    row("fr", "negative temperature", 1, Property::BoilingPoint, QStringLiteral("\u2212252,87 "));
    row("fr", "and others", 101, Property::Discoverer,
        QStringLiteral("A. Ghiorso, B.G. Harvey, G.R. Choppin et al.      "));
    row("fr", "teams", 105, Property::Discoverer,
        QStringLiteral("Équipes de Berkeley et de Dubna                   "));

    row("es", "Na is sodio", 11, Property::Name, QStringLiteral("SODIO"));
    row("es", "K is potasio", 19, Property::Name, QStringLiteral("POTASIO"));
    row("es", "W is wolframio", 74, Property::Name, QStringLiteral("WOLFRAMIO"));
    row("es", "misspelt name mended", 102, Property::Name, QStringLiteral("NOBELIO"));
    row("es", "systematic name", 112, Property::Name, QStringLiteral("UNUNBIO"));
    row("es", "year phrase", 30, Property::Year, QStringLiteral("Antigüedad   "));
    row("es", "century BC", 50, Property::Year, QStringLiteral("siglo XVIII a. C."));
    // "años" is one letter shorter than "years", so the text ends in 15 blanks where the English
    // row for the same value has 14. The total width stays 25.
    row("es", "half-life in years", 1, Property::HalfLife, QStringLiteral("12,32\u00a0años               "));
    row("es", "decimal comma", 34, Property::BoilingPoint, QStringLiteral("684,9   "));
    row("es", "crust content", 1, Property::CrustContent, QStringLiteral("0,9                       "));
    row("es", "negative temperature", 8, Property::MeltingPoint, QStringLiteral("\u2212218,4 "));
    row("es", "below two years", 73, Property::HalfLife, QStringLiteral("1,82\u00a0años                "));
    row("es", "and others", 96, Property::Discoverer,
        QStringLiteral("G.T. Seaborg, R.A. James, A. Ghiorso y otros      "));
    row("es", "half-life in days", 15, Property::HalfLife, QStringLiteral("25,3\u00a0días                "));
    row("es", "teams", 108, Property::Discoverer,
        QStringLiteral("Equipos de Darmstadt                              "));

    row("it", "Na is sodio", 11, Property::Name, QStringLiteral("SODIO"));
    row("it", "K is potassio", 19, Property::Name, QStringLiteral("POTASSIO"));
    row("it", "W is tungsteno", 74, Property::Name, QStringLiteral("TUNGSTENO"));
    row("it", "misspelt name mended", 97, Property::Name, QStringLiteral("BERKELIO"));
    row("it", "systematic name", 106, Property::Name, QStringLiteral("UNNILHEXIO"));
    row("it", "year phrase", 26, Property::Year, QStringLiteral("Antichità    "));
    row("it", "century", 33, Property::Year, QStringLiteral("XIII secolo "));
    row("it", "century BC", 50, Property::Year, QStringLiteral("XVIII sec. a.C."));
    row("it", "half-life in years", 1, Property::HalfLife, QStringLiteral("12,32\u00a0anni               "));
    row("it", "half-life in days", 15, Property::HalfLife, QStringLiteral("25,3\u00a0giorni              "));
    row("it", "decimal comma", 26, Property::Mass, QStringLiteral("55,847"));
    row("it", "and others", 100, Property::Discoverer,
        QStringLiteral("A. Ghiorso e altri                                "));
    row("it", "teams", 104, Property::Discoverer,
        QStringLiteral("Gruppi di ricerca di Berkeley e di Dubna          "));
    row("it", "team", 108, Property::Discoverer,
        QStringLiteral("Gruppi di ricerca di Darmstadt                    "));

    row("pl", "Fe is żelazo", 26, Property::Name, QStringLiteral("ŻELAZO"));
    row("pl", "Na is sód", 11, Property::Name, QStringLiteral("SÓD"));
    row("pl", "Al is glin", 13, Property::Name, QStringLiteral("GLIN"));
    row("pl", "Pb is ołów", 82, Property::Name, QStringLiteral("OŁÓW"));
    row("pl", "misspelt name mended", 102, Property::Name, QStringLiteral("NOBEL"));
    row("pl", "systematic name stays", 104, Property::Name, QStringLiteral("UNNILQUADIUM"));
    row("pl", "year phrase", 6, Property::Year, QStringLiteral("Starożytność "));
    row("pl", "century", 83, Property::Year, QStringLiteral("XV wiek     "));
    row("pl", "century BC", 50, Property::Year, QStringLiteral("XVIII w. p.n.e."));
    row("pl", "half-life in years", 6, Property::HalfLife, QStringLiteral("5715\u00a0lat                 "));
    row("pl", "half-life in days", 30, Property::HalfLife, QStringLiteral("244\u00a0dni                  "));
    // The unit word declined by the count: 2 to 4 (but 12 to 14) "lata", a figure with decimals "roku", "dnia".
    row("pl", "whole years ending in 2", 84, Property::HalfLife, QStringLiteral("102\u00a0lata                 "));
    row("pl", "years with decimals", 1, Property::HalfLife, QStringLiteral("12,32\u00a0roku               "));
    row("pl", "days with decimals", 15, Property::HalfLife, QStringLiteral("25,3\u00a0dnia                "));
    // A whole count ending in 0 takes "lat", like the 5715 above, which ends in 5. The stored
    // "yrs" goes through the same declension as "years" rather than having a fixed word of its
    // own.
    row("pl", "yrs declined as years", 34, Property::HalfLife,
        QStringLiteral("140\u202f000\u202f000\u202f000\u202f000\u202f000\u202f000\u00a0lat"));
    row("pl", "decimal comma", 26, Property::Density, QStringLiteral("7,87      "));
    row("pl", "and others", 102, Property::Discoverer,
        QStringLiteral("A. Ghiorso, T. Sikkeland i inni                   "));
    // The places follow a colon, so their names can stand in their basic form and need no Polish
    // case endings.
    row("pl", "teams", 105, Property::Discoverer,
        QStringLiteral("Zespoły badawcze: Berkeley i Dubna                "));
    row("pl", "team", 108, Property::Discoverer,
        QStringLiteral("Zespoły badawcze: Darmstadt                       "));

    row("pt_BR", "Na is sódio", 11, Property::Name, QStringLiteral("SÓDIO"));
    row("pt_BR", "N is nitrogênio", 7, Property::Name, QStringLiteral("NITROGÊNIO"));
    row("pt_BR", "W is tungstênio", 74, Property::Name, QStringLiteral("TUNGSTÊNIO"));
    row("pt_BR", "misspelt name mended", 97, Property::Name, QStringLiteral("BERQUÉLIO"));
    row("pt_BR", "systematic name", 106, Property::Name, QStringLiteral("UNNILHÉXIO"));
    row("pt_BR", "year phrase", 26, Property::Year, QStringLiteral("Antiguidade  "));
    row("pt_BR", "century", 33, Property::Year, QStringLiteral("século XIII "));
    row("pt_BR", "century BC", 50, Property::Year, QStringLiteral("século XVIII a.C."));
    row("pt_BR", "half-life in years", 1, Property::HalfLife, QStringLiteral("12,32\u00a0anos               "));
    row("pt_BR", "half-life in days", 15, Property::HalfLife, QStringLiteral("25,3\u00a0dias                "));
    row("pt_BR", "decimal comma", 26, Property::Mass, QStringLiteral("55,847"));
    row("pt_BR", "and others", 100, Property::Discoverer,
        QStringLiteral("A. Ghiorso e outros                               "));
    row("pt_BR", "teams", 104, Property::Discoverer,
        QStringLiteral("Equipes de Berkeley e de Dubna                    "));
}

// Follows the path of a displayed value: propertyText() gives the stored text, and
// shownPropertyText() maps it for the installed language. The catalogue must be installed before
// the mapping, as the language is not passed to it. Reading the stored text again at the end shows
// that the mapping works on a copy.
void TestShownData::shownTexts()
{
    QFETCH(QString, language);
    QFETCH(int, atomicNumber);
    QFETCH(int, property);
    QFETCH(QString, shown);
    const TCatalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    const QString stored = propertyText(atomicNumber, property);
    QCOMPARE(shownPropertyText(property, stored), shown);
    // The stored text itself never changes.
    QCOMPARE(propertyText(atomicNumber, property), stored);
}

// Depends on no catalogue being installed, and so on every TCatalogue of an earlier test having
// removed its own. The comparison covers whole tables, padding included. The name is checked a
// second time because shownElementName() is a separate way to it.
void TestShownData::englishShowsEveryTextAsStored()
{
    for (int a = 1; a <= ElementCount; ++a) {
        const TByProperty<QString> stored = propertyTexts(a);
        QCOMPARE(shownPropertyTexts(stored), stored);
        QCOMPARE(shownElementName(a), stored[propertyIndex(Property::Name)]);
    }
}

void TestShownData::everyNamePresentAndDistinct_data()
{
    addLanguageRows();
}

// Checks the names of a whole language at once: they have the right form, they come from the
// catalogue, and no two are alike. Today's names go into the same set, so one of them may not
// equal a name from the table either.
void TestShownData::everyNamePresentAndDistinct()
{
    QFETCH(QString, language);
    const TCatalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    QSet<QString> names;
    // Capitals of the Latin alphabet, Polish Ł and Ż among them.
    static const QRegularExpression capitals(QStringLiteral("^(?:(?=\\p{Lu})\\p{Latin}){2,}$"));
    // Any of the stored misspellings found in a shown name fails it. This is asked of the
    // translated languages alone, since English keeps the stored forms. ELLUM$ also catches a
    // half-corrected ending.
    static const QRegularExpression misspelt(QStringLiteral("SKANDIUM|BERKELLUM|NOBELLUM|ELLUM$"));
    for (int a = 1; a <= ElementCount; ++a) {
        const QString name = shownElementName(a);
        // The pattern asks two things of the same character through its lookahead, a capital and a
        // Latin letter, and wants at least two of them from start to end. MOLYBDÄN passes; "Iron",
        // "IRON " or a name with a digit does not.
        QVERIFY2(capitals.match(name).hasMatch(), qPrintable(QString::number(a) + QLatin1Char(' ') + name));
        // Every name is the catalogue's own, not the English left in place.
        if (language != QLatin1String("en")) {
            // Comparing the shown name with the stored one would not prove a translation, because
            // some are rightly the same: UNNILQUADIUM is the German and the Polish name too. The
            // application also falls back to the source text when it finds no entry. So the
            // catalogue is loaded separately, without being installed, and asked directly; an
            // empty answer means it has no entry for this name.
            const QByteArray stored = propertyText(a, Property::Name).toLatin1();
            QTranslator own;
            QVERIFY(own.load(QStringLiteral("orvantis-table_") + language, QStringLiteral(CATALOGUE_DIR)));
            QVERIFY2(!own.translate("ElementNames", stored.constData()).isEmpty(), stored.constData());
            QVERIFY2(!misspelt.match(name).hasMatch(), qPrintable(name));
        }
        names.insert(name);
        // An empty text means the element has no newer name, so nothing is added for it.
        if (const QString today = shownTodaysName(a); !today.isEmpty()) {
            // In running text: German writes nouns with a capital.
            QCOMPARE(today.at(0).isUpper(), language == QLatin1String("de"));
            // Beyond the first letter there may be no capital, in German as in the other
            // languages.
            QCOMPARE(today.mid(1), today.mid(1).toLower());
            // Put in capitals like the table's names; otherwise "rutherfordium" and
            // "RUTHERFORDIUM" would count as two different names and a clash would go unseen.
            names.insert(today.toUpper());
        }
    }
    // A set keeps equal names once, so a single clash makes the count fall short. The 9 are
    // today's names, for elements 104 to 112.
    QCOMPARE(names.size(), ElementCount + 9);
}

void TestShownData::nameSearchFindsEveryShownName_data()
{
    addLanguageRows();
}

// Ties the search to what is displayed: for each element the stored name, the shown name and every
// accepted spelling must lead back to its own atomic number. Since each spelling has to return its
// own element, a spelling shared by two elements would fail for one of them.
void TestShownData::nameSearchFindsEveryShownName()
{
    QFETCH(QString, language);
    const TCatalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    const bool english = language == QLatin1String("en");
    QCOMPARE(elementNamesTranslated(), !english);
    for (int a = 1; a <= ElementCount; ++a) {
        const QString stored = propertyText(a, Property::Name);
        const QString name = shownElementName(a);
        const QStringList spellings = nameSpellings(a);
        // The stored name comes first in each language, so a reader can still search for it when
        // the table shows a translated one.
        QCOMPARE(spellings.first(), stored);
        if (english)
            QCOMPARE(spellings, QStringList{stored});
        QVERIFY2(spellings.contains(name.toUpper()), qPrintable(name));
        QCOMPARE(findElementByName(stored), a);
        QCOMPARE(findElementByName(name.toUpper()), a);
        // English accepts the stored name alone and takes it literally, so the looser checks below
        // do not apply to it.
        if (english)
            continue;
        // Going to small letters and back must not change which element is found, as with ŻELAZO,
        // żelazo and ŻELAZO again.
        QCOMPARE(findElementByName(name.toLower().toUpper()), a);
        for (const QString &spelling : spellings) {
            QCOMPARE(findElementByName(spelling), a);
            // As typed without the accents, each still finds its own element.
            QCOMPARE(findElementByName(withoutAccents(spelling)), a);
            // Whole names only.
            QCOMPARE(findElementByName(spelling + QLatin1Char(' ')), 0);
            QCOMPARE(findElementByName(QLatin1Char(' ') + spelling), 0);
        }
    }
}

void TestShownData::spellingsAreCapitalsOfOneElementEach_data()
{
    addLanguageRows();
}

// Looks at the lists of spellings themselves, without searching. A clash is thus reported with the
// spelling that causes it, where a search could only return one of the two elements.
void TestShownData::spellingsAreCapitalsOfOneElementEach()
{
    QFETCH(QString, language);
    const TCatalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    // Capitals of the Latin alphabet, Polish Ł and Ż among them.
    static const QRegularExpression capitals(QStringLiteral("^(?:(?=\\p{Lu})\\p{Latin}){2,}$"));
    // Maps a spelling without its accents to the atomic number that claimed it first. Accents are
    // removed because the search accepts names typed without them, so two names that differ by
    // accents alone would be impossible to tell apart.
    QHash<QString, int> owner;
    for (int a = 1; a <= ElementCount; ++a) {
        for (const QString &spelling : nameSpellings(a)) {
            QVERIFY2(capitals.match(spelling).hasMatch(), qPrintable(spelling));
            // No spelling is another element's, however it is typed.
            const QString plain = withoutAccents(spelling);
            // One element may claim the same plain form several times, for instance through
            // KRIPTÓN and KRIPTON. Only a claim by a different element is an error.
            QVERIFY2(!owner.contains(plain) || owner.value(plain) == a, qPrintable(spelling));
            owner.insert(plain, a);
            // Today's names are told, not searched.
            for (int today = 104; today <= ElementCount; ++today) {
                // Each spelling is compared with the newer names of all these elements, both the
                // untranslated and the shown ones, not just with those of its own element.
                QVERIFY2(spelling != todaysName(today).toUpper(), qPrintable(spelling));
                QVERIFY2(spelling != shownTodaysName(today).toUpper(), qPrintable(spelling));
            }
            // A German umlaut may be typed as its two letters.
            if (language == QLatin1String("de")) {
                QString written = spelling;
                written.replace(QStringLiteral("Ä"), QStringLiteral("AE"))
                    .replace(QStringLiteral("Ö"), QStringLiteral("OE"))
                    .replace(QStringLiteral("Ü"), QStringLiteral("UE"));
                // MOLYBDÄN requires MOLYBDAEN to be in the same list. A spelling without umlauts
                // is unchanged by the replacement and finds itself, so no special case is needed.
                QVERIFY2(nameSpellings(a).contains(written), qPrintable(written));
            }
        }
    }
}

// A found value of 0 means that no element matches; atomic numbers start at 1, so it cannot be
// mistaken for one.
void TestShownData::searchesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<int>("found");

    // The same in every language: the stored names and symbols, whole, the
    // symbols with their case; today's names and symbols of 104 to 112 are
    // told by the chart, never searched.
    for (const QString &language : languages()) {
        // Captures the language of the loop, so the block of rows below is repeated for each one.
        // byName chooses between the search by name and the search by symbol, and appears in the
        // tag because both kinds have a row with an empty text.
        const auto row = [&](const char *text, bool byName, int found) {
            QTest::addRow("%s: %s %s", qPrintable(language), byName ? "name" : "symbol", text)
                << language << QString::fromUtf8(text) << byName << found;
        };
        // The misspelt stored names must be found even where the table shows a corrected one, such
        // as SCANDIUM in German.
        row("SKANDIUM", true, 21);
        row("BERKELLUM", true, 97);
        row("NOBELLUM", true, 102);
        row("UNNILQUADIUM", true, 104);
        row("UNUNBIUM", true, 112);
        row("IRON", true, 26);
        row("RUTHERFORDIUM", true, 0);
        row("DUBNIUM", true, 0);
        row("SEABORGIUM", true, 0);
        row("BOHRIUM", true, 0);
        row("HASSIUM", true, 0);
        row("MEITNERIUM", true, 0);
        row("DARMSTADTIUM", true, 0);
        row("ROENTGENIUM", true, 0);
        row("COPERNICIUM", true, 0);
        // The beginning of a name is not enough, and blanks at either end are not trimmed away. An
        // empty text finds nothing instead of the first element.
        row("IRO", true, 0);
        row("IRON ", true, 0);
        row(" IRON", true, 0);
        row("", true, 0);
        row("Fe", false, 26);
        row("Unq", false, 104);
        row("Uub", false, 112);
        // Case is part of a symbol, so "fe" and "FE" both miss iron. Name searches are looser in
        // the translated languages, where "Eisen" and "żelazo" are found.
        row("fe", false, 0);
        row("FE", false, 0);
        row("UNQ", false, 0);
        row("Rf", false, 0);
        row("Db", false, 0);
        row("Sg", false, 0);
        row("Bh", false, 0);
        row("Hs", false, 0);
        row("Mt", false, 0);
        row("Ds", false, 0);
        row("Rg", false, 0);
        row("Cn", false, 0);
        row("", false, 0);
    }

    const auto row = [](const char *language, const char *text, int found) {
        QTest::addRow("%s: %s", language, text) << QString::fromLatin1(language) << QString::fromUtf8(text) << true
                                                << found;
    };
    // English: the stored names only, as the field gives them.
    row("en", "SCANDIUM", 0);
    row("en", "BERKELIUM", 0);
    row("en", "NOBELIUM", 0);
    row("en", "EISEN", 0);
    row("en", "WISMUT", 0);
    // Leaving out accents works one way: a plain text may match an accented spelling, but an added
    // accent does not match the plain stored name.
    row("en", "ÍRON", 0);
    row("en", "iron", 0);

    // German: the shown name, its everyday and older spellings, umlauts as
    // letters or typed out, accents optional.
    row("de", "EISEN", 26);
    row("de", "Eisen", 26);
    row("de", "SCANDIUM", 21);
    row("de", "BERKELIUM", 97);
    row("de", "NOBELIUM", 102);
    row("de", "WISMUT", 83);
    row("de", "BISMUT", 83);
    row("de", "JOD", 53);
    row("de", "IOD", 53);
    row("de", "CÄSIUM", 55);
    row("de", "CAESIUM", 55);
    row("de", "KALZIUM", 20);
    row("de", "KOBALT", 27);
    row("de", "SILIZIUM", 14);
    row("de", "ZIRKONIUM", 40);
    row("de", "ZER", 58);
    row("de", "AKTINIUM", 89);
    row("de", "KADMIUM", 48);
    row("de", "VANADIN", 23);
    row("de", "PROTAKTINIUM", 91);
    row("de", "ASTATIN", 85);
    row("de", "MOLYBDÄN", 42);
    row("de", "MOLYBDAEN", 42);
    row("de", "MOLYBDAN", 42);
    row("de", "molybdän", 42);
    // Near misses.
    row("de", "WISMUTH", 0);
    row("de", "JODE", 0);
    row("de", "KALZIUM ", 0);
    row("de", "KALZ", 0);
    row("de", "ZERIUM", 0);
    row("de", "KOBOLD", 0);
    row("de", "ZAESIUM", 0);
    // OE stands for Ö, not for Ä, so this differs from the accepted MOLYBDAEN.
    row("de", "MOLYBDOEN", 0);
    row("de", "RUTHERFORDIUM", 0);
    // The Spanish name of scandium. Each language searches its own spellings and the stored names,
    // not those of the other languages.
    row("de", "ESCANDIO", 0);
    row("de", "VANADINIUM", 0);

    // French: the shown name with or without its accents, older spellings.
    row("fr", "TUNGSTÈNE", 74);
    row("fr", "TUNGSTENE", 74);
    row("fr", "ÉTAIN", 50);
    row("fr", "ETAIN", 50);
    row("fr", "LUTÉCIUM", 71);
    row("fr", "LUTÉTIUM", 71);
    row("fr", "LUTETIUM", 71);
    row("fr", "CÉSIUM", 55);
    // Æ cannot be split into a letter and an accent, so this form and CAESIUM each need to be
    // accepted in their own right.
    row("fr", "CÆSIUM", 55);
    row("fr", "CAESIUM", 55);
    row("fr", "MENDELEVIUM", 101);
    row("fr", "SCANDIUM", 21);
    row("fr", "WOLFRAM", 74);
    row("fr", "NITROGÈNE", 7);
    row("fr", "NITROGENE", 7);
    // Near misses.
    row("fr", "WOLFRAME", 0);
    row("fr", "ETAINS", 0);
    row("fr", "LUTECE", 0);
    row("fr", "CESIUME", 0);
    // The chart shows this name, in small letters, as today's name of element 109, yet the search
    // must not find it.
    row("fr", "MEITNÉRIUM", 0);
    row("fr", "BARIUM ", 0);

    // Spanish: the shown name, the variants the language's dictionary and
    // IUPAC's Spanish forms give, accents optional.
    row("es", "WOLFRAMIO", 74);
    row("es", "TUNGSTENO", 74);
    row("es", "CRIPTÓN", 36);
    row("es", "KRIPTÓN", 36);
    row("es", "KRIPTON", 36);
    row("es", "TÁNTALO", 73);
    row("es", "TANTALIO", 73);
    row("es", "LAURENCIO", 103);
    row("es", "LAWRENCIO", 103);
    row("es", "EINSTENIO", 99);
    row("es", "EINSTEINIO", 99);
    row("es", "CINC", 30);
    row("es", "ZINC", 30);
    row("es", "CIRCONIO", 40);
    row("es", "ZIRCONIO", 40);
    row("es", "YODO", 53);
    row("es", "IODO", 53);
    row("es", "TELURO", 52);
    // Ñ typed as N still finds tin. The Brazilian rows expect 0 for the same text, because ESTANHO
    // is a different word there.
    row("es", "ESTANO", 50);
    row("es", "UNNILQUADIO", 104);
    row("es", "VOLFRAMIO", 74);
    row("es", "WÓLFRAM", 74);
    row("es", "WOLFRAM", 74);
    row("es", "PROTOACTINIO", 91);
    // Near misses.
    row("es", "TUNGSTENIO", 0);
    row("es", "KRIPTONIO", 0);
    row("es", "VOLFRAM", 0);
    row("es", "ZINK", 0);
    row("es", "TANTAL", 0);
    row("es", "RUTHERFORDIO", 0);
    // Not the Spanish name, and not the stored one either, which is SKANDIUM. A correct English
    // spelling gets no special treatment.
    row("es", "SCANDIUM", 0);

    // Italian: the shown name, the variants the Italian dictionaries list
    // beside it (IODIO or JODIO, TUNGSTENO or WOLFRAMIO).
    row("it", "FERRO", 26);
    row("it", "ferro", 26);
    row("it", "IODIO", 53);
    row("it", "JODIO", 53);
    row("it", "TUNGSTENO", 74);
    row("it", "WOLFRAMIO", 74);
    row("it", "VOLFRAMIO", 74);
    row("it", "KRIPTON", 36);
    row("it", "CRIPTON", 36);
    row("it", "CRIPTO", 36);
    row("it", "XENO", 54);
    row("it", "ARGO", 18);
    row("it", "NICHELIO", 28);
    row("it", "TANTALO", 73);
    row("it", "ASTATINIO", 85);
    row("it", "PROTATTINIO", 91);
    row("it", "LAURENZIO", 103);
    row("it", "LAWRENZIO", 103);
    row("it", "SCANDIO", 21);
    row("it", "NOBELIO", 102);
    row("it", "UNNILQUADIO", 104);
    // Near misses.
    row("it", "JODO", 0);
    // Accepted in Spanish but not in Italian, where the forms are IODIO and JODIO.
    row("it", "IODO", 0);
    row("it", "TUNGSTENIO", 0);
    row("it", "CRIPTONE", 0);
    row("it", "STAGNIO", 0);
    row("it", "HIERRO", 0);
    row("it", "FERRO ", 0);
    row("it", "RUTHERFORDIO", 0);
    row("it", "DARMSTADTIO", 0);
    row("it", "COPERNICIO", 0);

    // Polish: the shown name with or without its letters, GLIN or ALUMINIUM.
    row("pl", "ŻELAZO", 26);
    row("pl", "żelazo", 26);
    row("pl", "ZŁOTO", 79);
    row("pl", "OŁÓW", 82);
    row("pl", "OLOW", 82);
    row("pl", "RTĘĆ", 80);
    row("pl", "RTEC", 80);
    row("pl", "WĘGIEL", 6);
    row("pl", "WEGIEL", 6);
    row("pl", "WODÓR", 1);
    row("pl", "WODOR", 1);
    row("pl", "SÓD", 11);
    row("pl", "SOD", 11);
    row("pl", "WAPŃ", 20);
    row("pl", "WAPN", 20);
    row("pl", "MIEDŹ", 29);
    row("pl", "MIEDZ", 29);
    row("pl", "GLIN", 13);
    row("pl", "ALUMINIUM", 13);
    row("pl", "ALUMINUM", 13);
    row("pl", "JOD", 53);
    row("pl", "CEZ", 55);
    row("pl", "SKAND", 21);
    row("pl", "LORENS", 103);
    // Near misses: declined forms, today's names.
    row("pl", "ZELAZA", 0);
    row("pl", "ZELAZ", 0);
    row("pl", "SODU", 0);
    row("pl", "IOD", 0);
    row("pl", "ZŁOTO ", 0);
    // This and the next two are names that the Polish chart labels give as today's; they are
    // matched by neither the spellings nor the stored names.
    row("pl", "RUTHERFORD", 0);
    row("pl", "DARMSZTADT", 0);
    row("pl", "KOPERNIK", 0);
    row("pl", "HAS", 0);
    // Brazilian Portuguese: the Brazilian chemical society's names, with or
    // without their accents, the older and the Portuguese forms pupils meet,
    // and the English stored names.
    row("pt_BR", "FÓSFORO", 15);
    row("pt_BR", "FOSFORO", 15);
    row("pt_BR", "NITROGÊNIO", 7);
    row("pt_BR", "AZOTO", 7);
    row("pt_BR", "TUNGSTÊNIO", 74);
    row("pt_BR", "TUNGSTENIO", 74);
    row("pt_BR", "VOLFRÂMIO", 74);
    row("pt_BR", "ARSÊNICO", 33);
    row("pt_BR", "ARSENIO", 33);
    row("pt_BR", "CRIPTÔNIO", 36);
    row("pt_BR", "CRÍPTON", 36);
    row("pt_BR", "KRIPTONIO", 36);
    row("pt_BR", "CROMO", 24);
    row("pt_BR", "CRÔMIO", 24);
    row("pt_BR", "NETÚNIO", 93);
    row("pt_BR", "NEPTUNIO", 93);
    row("pt_BR", "PROTOACTÍNIO", 91);
    row("pt_BR", "COLÚMBIO", 41);
    row("pt_BR", "HIDROGÉNIO", 1);
    row("pt_BR", "berquélio", 97);
    row("pt_BR", "UNUNBIO", 112);
    row("pt_BR", "NEON", 10);
    // Near misses.
    row("pt_BR", "FOSFORUS", 0);
    row("pt_BR", "AZOTE", 0);
    // Spanish and Italian accept this form. Brazilian Portuguese has VOLFRÂMIO and TUNGSTÊNIO
    // instead.
    row("pt_BR", "WOLFRAMIO", 0);
    row("pt_BR", "TUNGSTENO", 0);
    row("pt_BR", "CROMIUM", 0);
    row("pt_BR", "RUTHERFÓRDIO", 0);
    row("pt_BR", "COPERNÍCIO", 0);
    row("pt_BR", "CÉSIO ", 0);
    row("pt_BR", "ESTANO", 0);

    // Polish typed without its letters: Ł as L, as Ż as Z.
    row("pl", "ZLOTO", 79);
    row("pl", "ZELAZO", 26);
}

// The text goes to the search exactly as the row gives it, with no trimming or change of case,
// since the rows test how the search itself treats both.
void TestShownData::searchesInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, byName);
    QFETCH(int, found);
    const TCatalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    QCOMPARE(byName ? findElementByName(text) : findElementBySymbol(text), found);
}

// A label is the atomic number, the symbol and the shown name. For elements with a newer name, the
// language's word for "today", that name and its symbol follow. The plain literals are turned into
// QString by Qt Test, which reads them as UTF-8.
void TestShownData::chartLabels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("label");
    QTest::newRow("en: iron") << "en" << 26 << "26 Fe IRON";
    QTest::newRow("en: 104") << "en" << 104 << "104 Unq UNNILQUADIUM, today rutherfordium (Rf)";
    QTest::newRow("en: 110") << "en" << 110 << "110 Uun UNUNNILIUM, today darmstadtium (Ds)";
    QTest::newRow("de: iron") << "de" << 26 << "26 Fe EISEN";
    // The newer name has a capital here because it is a German noun in running text; the other
    // languages' rows have it in small letters.
    QTest::newRow("de: 104") << "de" << 104 << "104 Unq UNNILQUADIUM, heute Rutherfordium (Rf)";
    QTest::newRow("fr: tin") << "fr" << 50 << "50 Sn ÉTAIN";
    QTest::newRow("fr: 109") << "fr" << 109 << "109 Une UNNILENNIUM, aujourd’hui meitnérium (Mt)";
    QTest::newRow("es: tungsten") << "es" << 74 << "74 W WOLFRAMIO";
    QTest::newRow("es: 108") << "es" << 108 << "108 Uno UNNILOCTIO, hoy hasio (Hs)";
    QTest::newRow("es: 112") << "es" << 112 << "112 Uub UNUNBIO, hoy copernicio (Cn)";
    QTest::newRow("it: iron") << "it" << 26 << "26 Fe FERRO";
    QTest::newRow("it: 104") << "it" << 104 << "104 Unq UNNILQUADIO, oggi rutherfordio (Rf)";
    QTest::newRow("it: 108") << "it" << 108 << "108 Uno UNNILOCTIO, oggi hassio (Hs)";
    QTest::newRow("pl: iron") << "pl" << 26 << "26 Fe ŻELAZO";
    QTest::newRow("pl: 104") << "pl" << 104 << "104 Unq UNNILQUADIUM, obecnie rutherford (Rf)";
    QTest::newRow("pl: 110") << "pl" << 110 << "110 Uun UNUNNILIUM, obecnie darmsztadt (Ds)";
    QTest::newRow("pl: 112") << "pl" << 112 << "112 Uub UNUNBIUM, obecnie kopernik (Cn)";
    QTest::newRow("pt_BR: iron") << "pt_BR" << 26 << "26 Fe FERRO";
    QTest::newRow("pt_BR: 104") << "pt_BR" << 104 << "104 Unq UNNILQUÁDIO, hoje rutherfórdio (Rf)";
    QTest::newRow("pt_BR: 111") << "pt_BR" << 111 << "111 Uuu UNUNÚNIO, hoje roentgênio (Rg)";
}

void TestShownData::chartLabels()
{
    QFETCH(QString, language);
    QFETCH(int, atomicNumber);
    QFETCH(QString, label);
    const TCatalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    QCOMPARE(elementLabel(atomicNumber), label);
}

// An empty expectation means that no unit is to be shown. That covers an unknown value as well as
// properties that are plain counts, years or names, and the half-life, whose unit is already
// within its text.
void TestShownData::valuesWithUnits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("withUnit");
    // The expected text is read as UTF-8, so signs such as ³ and ° and the no-break space can be
    // written directly in the literals.
    const auto row = [](const char *language, const char *what, int atomicNumber, int property, const char *withUnit) {
        QTest::addRow("%s: %s", language, what)
            << QString::fromLatin1(language) << atomicNumber << property << QString::fromUtf8(withUnit);
    };
    row("en", "mass", 26, Property::Mass, "55.847 u");
    row("en", "ionization energy", 26, Property::IonizationEnergy, "761 kJ/mol");
    row("en", "density", 26, Property::Density, "7.87 g/cm³");
    row("en", "melting point", 26, Property::MeltingPoint, "1535 °C");
    row("en", "boiling point", 1, Property::BoilingPoint, "-252.87 °C");
    row("en", "crust content", 14, Property::CrustContent, "27 % of the earth's crust by mass");
    row("en", "electronegativity", 26, Property::Electronegativity, "1.9 on Pauling's scale");
    row("en", "isotope's mass", 1, Property::IsotopeMass, "3 u");
    // Electronegativity does have a unit text, as iron's row shows, but here the value is just a
    // hyphen, so nothing is appended to it.
    row("en", "missing value", 2, Property::Electronegativity, "");
    row("en", "count", 26, Property::Isotopes, "");
    row("en", "year", 1, Property::Year, "");
    row("en", "half-life has its own", 1, Property::HalfLife, "");
    row("en", "atomic number", 26, Property::AtomicNumber, "");
    row("en", "name", 26, Property::Name, "");
    row("de", "mass", 26, Property::Mass, "55,847\u00a0u");
    // The words stand before the figure here, so a unit cannot be a fixed ending added to the
    // value; each language places the value within its own phrase.
    row("de", "crust content", 14, Property::CrustContent, "Massenanteil 27\u00a0%");
    row("de", "electronegativity", 26, Property::Electronegativity, "1,9 auf der Pauling-Skala");
    row("fr", "density", 26, Property::Density, "7,87\u00a0g/cm³");
    row("fr", "crust content", 26, Property::CrustContent, "6,14\u00a0% de la croûte terrestre, en masse");
    row("fr", "electronegativity", 26, Property::Electronegativity, "1,9 sur l’échelle de Pauling");
    row("es", "melting point", 1, Property::MeltingPoint, "\u2212259,14\u00a0°C");
    row("es", "crust content", 14, Property::CrustContent, "27\u00a0% de la corteza terrestre, en masa");
    row("es", "electronegativity", 26, Property::Electronegativity, "1,9 en la escala de Pauling");
    row("it", "mass", 26, Property::Mass, "55,847\u00a0u");
    // Italian and Polish set the percent sign directly after the figure, where the other
    // translated languages put a no-break space between them.
    row("it", "crust content", 14, Property::CrustContent, "27% in massa della crosta terrestre");
    row("it", "electronegativity", 26, Property::Electronegativity, "1,9 nella scala di Pauling");
    row("pl", "density", 26, Property::Density, "7,87\u00a0g/cm³");
    row("pl", "melting point", 26, Property::MeltingPoint, "1535\u00a0°C");
    row("pl", "crust content", 26, Property::CrustContent, "6,14% masy skorupy ziemskiej");
    row("pl", "electronegativity", 26, Property::Electronegativity, "1,9 w skali Paulinga");
    row("pt_BR", "mass", 26, Property::Mass, "55,847\u00a0u");
    row("pt_BR", "boiling point", 1, Property::BoilingPoint, "\u2212252,87\u00a0°C");
    row("pt_BR", "crust content", 26, Property::CrustContent, "6,14\u00a0% da crosta terrestre, em massa");
    row("pt_BR", "electronegativity", 26, Property::Electronegativity, "1,9 na escala de Pauling");
}

// Runs the stored value through both steps in the order the display needs: first the language's
// form of the figure, then the unit around it. valueWithUnit() is given the shown text with its
// padding, so "7,87      " must come out as "7,87 g/cm³" with the blanks gone.
void TestShownData::valuesWithUnits()
{
    QFETCH(QString, language);
    QFETCH(int, atomicNumber);
    QFETCH(int, property);
    QFETCH(QString, withUnit);
    const TCatalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    const QString shown = shownPropertyText(property, propertyText(atomicNumber, property));
    QCOMPARE(valueWithUnit(property, shown), withUnit);
    // The phrase must hold the figure exactly as the table shows it, wherever the language places
    // it. Rows without a unit are left out, since their empty text could not contain the value.
    if (!withUnit.isEmpty())
        QVERIFY(withUnit.contains(visible(shown)));
}

// Creates a QCoreApplication without a user interface, which the translators need to be installed
// in.
QTEST_GUILESS_MAIN(TestShownData)
#include "tst_showndata.moc"
