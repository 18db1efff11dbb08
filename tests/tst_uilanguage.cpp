// SPDX-License-Identifier: MIT
#include "platform/UiLanguage.h"

#include <QTest>

// Which language the interface takes from the user's languages, and when the
// environment asks for untranslated output.
class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void interfaceLanguage_data();
    void interfaceLanguage();
    void isCMessagesLocale_data();
    void isCMessagesLocale();
};

void TestUiLanguage::interfaceLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("translated");
    QTest::addColumn<QString>("language");

    const QStringList ours{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                           QStringLiteral("it"), QStringLiteral("pl"), QStringLiteral("pt_BR")};
    // As Qt reports LANGUAGE=de:fr.
    QTest::newRow("German first") << QStringList{"de", "de-Latn-DE", "de-DE", "fr", "fr-Latn-FR"} << ours << "de";
    // As Qt reports LC_ALL=es_ES.UTF-8: the region comes first.
    QTest::newRow("Spanish of Spain") << QStringList{"es-ES", "es-Latn-ES", "es"} << ours << "es";
    QTest::newRow("Swiss German takes German") << QStringList{"de-CH", "de-Latn-CH"} << ours << "de";
    QTest::newRow("Canadian French takes French") << QStringList{"fr-CA"} << ours << "fr";
    QTest::newRow("Latin American Spanish takes Spanish") << QStringList{"es-419"} << ours << "es";
    // As Qt reports LC_ALL=it_IT.UTF-8, LANG=pl_PL.UTF-8 and LANGUAGE=it_CH:de.
    QTest::newRow("Italian of Italy") << QStringList{"it-IT", "it-Latn-IT", "it"} << ours << "it";
    QTest::newRow("Polish of Poland") << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << ours << "pl";
    QTest::newRow("Swiss Italian takes Italian") << QStringList{"it-CH", "it-Latn-CH", "de"} << ours << "it";
    // As Qt reports LANG=pt_BR.UTF-8 and LANGUAGE=pt: Qt adds the bare
    // language's likely region, Brazil, by itself.
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << ours << "pt_BR";
    QTest::newRow("plain Portuguese takes Brazil's") << QStringList{"pt", "pt-Latn-BR", "pt-BR"} << ours << "pt_BR";
    // As Qt reports LANG=pt_PT.UTF-8: Brazil's catalogue is not taken.
    QTest::newRow("Portuguese of Portugal is untranslated") << QStringList{"pt-PT", "pt-Latn-PT"} << ours << "en";
    QTest::newRow("untranslated first, translated second")
        << QStringList{"ja-JP", "ja", "fr-FR", "fr"} << ours << "fr";
    QTest::newRow("nothing translated is English") << QStringList{"nl-NL", "sv-SE", "ja"} << ours << "en";
    // English is the source: a user who puts it first gets it.
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << ours << "en";
    QTest::newRow("American English") << QStringList{"en-US", "en-Latn-US", "en"} << ours << "en";
    QTest::newRow("the C locale") << QStringList{"C"} << ours << "en";
    QTest::newRow("no languages at all") << QStringList{} << ours << "en";
    QTest::newRow("no catalogues at all") << QStringList{"de-DE", "de"} << QStringList{} << "en";
    // A catalogue for one region is taken for that region only.
    const QStringList regional{QStringLiteral("pt_BR"), QStringLiteral("de")};
    QTest::newRow("region catalogue for its region") << QStringList{"pt-BR", "pt"} << regional << "pt_BR";
    QTest::newRow("region catalogue not for another") << QStringList{"pt-PT", "pt", "de"} << regional << "de";
    QTest::newRow("case and separators do not matter") << QStringList{"DE_de"} << ours << "de";
    QTest::newRow("POSIX form with codeset") << QStringList{"fr_FR.UTF-8"} << ours << "fr";
}

void TestUiLanguage::interfaceLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, translated);
    QFETCH(QString, language);
    // The :: reaches the free function; the slot of the same name would hide it.
    QCOMPARE(::interfaceLanguage(uiLanguages, translated), language);
}

// The columns stand in order of precedence: the first of the three that is not empty decides, and
// an empty string stands for a variable that is not set.
void TestUiLanguage::isCMessagesLocale_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("c");

    // LC_ALL decides alone here; the German LANG beside it is not looked at.
    QTest::newRow("LC_ALL=C") << "C" << "" << "de_DE.UTF-8" << true;
    // As for gettext, only C and POSIX themselves: C.UTF-8 is a locale of its own.
    QTest::newRow("LC_ALL=C.UTF-8") << "C.UTF-8" << "" << "" << false;
    QTest::newRow("LANG=C.utf8") << "" << "" << "C.utf8" << false;
    QTest::newRow("LC_MESSAGES=POSIX.UTF-8") << "" << "POSIX.UTF-8" << "" << false;
    QTest::newRow("LC_ALL=POSIX") << "POSIX" << "" << "" << true;
    // The C in second place must not count once LC_ALL names a real locale. Two rows on, the same
    // holds for LANG under LC_MESSAGES.
    QTest::newRow("LC_ALL wins over LC_MESSAGES") << "de_DE.UTF-8" << "C" << "" << false;
    QTest::newRow("LC_MESSAGES=C under a German LANG") << "" << "C" << "de_DE.UTF-8" << true;
    QTest::newRow("LC_MESSAGES wins over LANG") << "" << "fr_FR.UTF-8" << "C" << false;
    QTest::newRow("LANG=C") << "" << "" << "C" << true;
    QTest::newRow("a desktop's LANG") << "" << "" << "en_US.UTF-8" << false;
    // With all three empty there is no locale to follow, which counts as C.
    QTest::newRow("nothing set is C") << "" << "" << "" << true;
    // With the next row this rules out a comparison by first letter or prefix: "ca_ES.UTF-8" and
    // "C@euro" both begin like C, but only the whole name counts.
    QTest::newRow("a locale that starts with C") << "ca_ES.UTF-8" << "" << "" << false;
    QTest::newRow("C with a modifier") << "C@euro" << "" << "" << false;
}

void TestUiLanguage::isCMessagesLocale()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(bool, c);
    QCOMPARE(::isCMessagesLocale(lcAll, lcMessages, lang), c);
}

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
