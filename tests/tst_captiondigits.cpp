// SPDX-License-Identifier: MIT
//
// The About box's two figures use the same digits under every locale: ASCII,
// as the load's "%d %%" has them, the memory in groups of three with the
// locale's own separator.
#include "dialogs/core/MemoryCaptions.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

class TestCaptionDigits : public QObject
{
    Q_OBJECT

private slots:
    void sameDigitsForBoth_data();
    void sameDigitsForBoth();
    void theUsersLocaleByDefault();
};

namespace {
// The characters of text that are digits of any script.
QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}
} // namespace

void TestCaptionDigits::sameDigitsForBoth_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("memory");

    // U+066C, the Arabic thousands separator, is these locales' own.
    QTest::newRow("ar_EG, Arabic-Indic digits of its own") << "ar_EG" << QStringLiteral("131\u066c072 KB");
    QTest::newRow("fa_IR, Persian digits of its own") << "fa_IR" << QStringLiteral("131\u066c072 KB");
    QTest::newRow("bn_BD, Bengali digits of its own") << "bn_BD" << QStringLiteral("131,072 KB");
    QTest::newRow("my_MM, Myanmar digits of its own") << "my_MM" << QStringLiteral("131,072 KB");
    // Groups of three, as "#,###" makes them, not the locale's 2-2-3.
    QTest::newRow("hi_IN, groups of its own") << "hi_IN" << QStringLiteral("131,072 KB");
    QTest::newRow("de_CH, an apostrophe between groups") << "de_CH" << QStringLiteral("131\u2019072 KB");
    QTest::newRow("en_US") << "en_US" << QStringLiteral("131,072 KB");
}

void TestCaptionDigits::sameDigitsForBoth()
{
    QFETCH(QString, locale);
    QFETCH(QString, memory);

    const QLocale l(locale);
    const QString physical = physicalMemoryCaption(134217728, l);
    const QString load = memoryLoadCaption(37);
    QCOMPARE(physical, memory);
    QCOMPARE(load, QStringLiteral("37 %"));
    QCOMPARE(digitsOf(physical), QStringLiteral("131072"));
    QCOMPARE(digitsOf(load), QStringLiteral("37"));

    // Seven figures: two separators, still three digits apart.
    const QString large = physicalMemoryCaption(quint64(16700829696), l);
    const QStringList groups{QStringLiteral("16"), QStringLiteral("309"), QStringLiteral("404")};
    QCOMPARE(large, groups.join(l.groupSeparator()) + QStringLiteral(" KB"));
}

void TestCaptionDigits::theUsersLocaleByDefault()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    const QString physical = physicalMemoryCaption(134217728);
    QLocale::setDefault(before);
    QCOMPARE(physical, QStringLiteral("131\u066c072 KB"));
}

QTEST_GUILESS_MAIN(TestCaptionDigits)
#include "tst_captiondigits.moc"
