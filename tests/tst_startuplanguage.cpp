// SPDX-License-Identifier: MIT
#include "app/forms/Application.h"
#include "app/forms/UMain.h"
#include "formsupport/Translations.h"
#include "platform/UiLanguage.h"
#include "CoreTestSupport.h"

#include <QMenuBar>
#include <QTest>

#include <memory>

// The language the program starts in, under the environment this suite runs
// in; ORVANTIS_EXPECTED_LANGUAGE names the language that environment must give.
class TestStartupLanguage : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheExpectedLanguage();
};

void TestStartupLanguage::startsInTheExpectedLanguage()
{
    const QString expected = qEnvironmentVariable("ORVANTIS_EXPECTED_LANGUAGE");
    QVERIFY2(!expected.isEmpty(), "ORVANTIS_EXPECTED_LANGUAGE is not set");
    struct TTexts { const char *fileMenu; const char *yes; };
    const QMap<QString, TTexts> texts = {{"en", {"&File", "&Yes"}},
                                         {"de", {"&Datei", "&Ja"}},
                                         {"fr", {"&Fichier", "&Oui"}},
                                         {"es", {"&Archivo", "&Sí"}},
                                         {"it", {"&File", "&Sì"}},
                                         {"pt_BR", {"&Arquivo", "&Sim"}},
                                         {"pl", {"&Plik", "&Tak"}}};
    QVERIFY(texts.contains(expected));

    QCOMPARE(interfaceLanguage(systemUiLanguages(), translatedLanguages()), expected);
    // What TApplication installed at start: the program's catalogue and Qt's.
    TTemporarySettings settings;
    TMain main;
    QCOMPARE(main.menuBar()->actions().constFirst()->text(), QString::fromUtf8(texts[expected].fileMenu));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(texts[expected].yes));
}

// As QTEST_MAIN, but through the program's own application object, which
// picks the language at start.
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestStartupLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startuplanguage.moc"
