// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// One <message> of a Qt Linguist file.
struct TMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QStringList forms; // a numerus message's plural forms, in the language's order
    // Empty also when the <translation> carries no type attribute, which the tests below take as a
    // finished entry.
    QString type; // "", "unfinished", "obsolete" or "vanished"
    bool numerus = false;
};

QList<TMessage> readMessages(const QString &path, QString *language = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QList<TMessage> messages;
    QString context;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("TS")) {
            if (language)
                *language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            TMessage message;
            message.context = context;
            message.numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (reader.readNextStartElement()) {
                const auto part = reader.name();
                if (part == QLatin1String("source")) {
                    message.source = reader.readElementText();
                } else if (part == QLatin1String("comment")) {
                    message.comment = reader.readElementText();
                } else if (part == QLatin1String("translation")) {
                    message.type = reader.attributes().value(QLatin1String("type")).toString();
                    if (message.numerus) {
                        while (reader.readNextStartElement()) {
                            if (reader.name() == QLatin1String("numerusform"))
                                message.forms << reader.readElementText();
                            else
                                reader.skipCurrentElement();
                        }
                        message.translation = message.forms.join(QLatin1Char('|'));
                    } else {
                        message.translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                    }
                } else {
                    reader.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    if (reader.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return messages;
}

// The placeholders a text carries, sorted: %1 to %99 (with an optional L),
// %n and printf's %s and %d.
QStringList placeholders(const QString &text)
{
    // At most two digits belong to a placeholder, so "%123" gives "%12", and "%0" gives nothing.
    // The L is kept in the match, so "%L1" and "%1" count as different.
    static const QRegularExpression pattern(QStringLiteral("%(?:L?[1-9][0-9]?|n|s|d)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation change the word order: "%2 of %1" and "%1 of %2" both give %1,
    // %2. Duplicates stay in, so a placeholder used twice has to appear twice in the translation.
    found.sort();
    return found;
}

// How many access keys a text marks: an & before anything but another &.
int accessKeys(const QString &text)
{
    int keys = 0;
    // Stops one short of the end because the body looks at the next character. An & at the very
    // end therefore marks nothing, and an empty text gives 0.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            ++keys;
        // Steps over the character after the &, so that the second half of "&&" is not taken for a
        // new mark. In "&&&File" the first two form a pair and the third marks F, which gives 1.
        ++i;
    }
    return keys;
}

QString catalogue(const QString &language)
{
    return QStringLiteral(TRANSLATIONS_DIR "/orvantis-table_%1.ts").arg(language);
}

// This one list sets the expected file names and the rows of the data-driven tests, so a language
// added to the build is tested without a change here.
QStringList languages()
{
    return QStringLiteral(ORVANTIS_LANGUAGES).split(QLatin1Char(';'));
}

// How many plural forms each language has, as Qt's rules number them
// (Polish: 1 właściwość, 2-4 właściwości, 5 właściwości); 0 for a language
// not listed yet, which fails until it is.
qsizetype pluralForms(const QString &language)
{
    static const QMap<QString, qsizetype> forms{{QStringLiteral("de"), 2}, {QStringLiteral("fr"), 2},
                                                {QStringLiteral("es"), 2}, {QStringLiteral("it"), 2},
                                                {QStringLiteral("pt_BR"), 2}, {QStringLiteral("pl"), 3}};
    return forms.value(language);
}

QString describe(const TMessage &message)
{
    return message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
}
} // namespace

// The Qt Linguist sources in translations/: complete, current with the code,
// and every translation carrying what its source text carries.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of declaration and calls a _data slot for the
    // rows of the test with the same name, so the names have to stay paired.
    void everyLanguageHasItsFile();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void translationsKeepPlaceholdersAndMarks_data();
    void translationsKeepPlaceholdersAndMarks();
    void languagesTranslateTheSameTexts();
    void filesAreCurrentWithTheSources_data();
    void filesAreCurrentWithTheSources();
};

void TestTranslationFiles::everyLanguageHasItsFile()
{
    // The build compiles the listed languages; a file it does not list is never used.
    QStringList files = QDir(QStringLiteral(TRANSLATIONS_DIR))
                            .entryList({QStringLiteral("orvantis-table_*.ts")}, QDir::Files, QDir::Name);
    QStringList expected;
    for (const QString &language : languages())
        expected << QStringLiteral("orvantis-table_%1.ts").arg(language);
    // The list has the build's order while the directory listing is sorted by name. Without
    // sorting, the same files in another order would fail.
    expected.sort();
    QCOMPARE(files, expected);
    for (const QString &language : languages()) {
        QString declared;
        QVERIFY(!readMessages(catalogue(language), &declared).isEmpty());
        // The language attribute has to equal the suffix of the file name exactly: "de_DE" inside
        // the file for "de" fails.
        QCOMPARE(declared, language);
    }
}

namespace {
// A one-character mark may become a no-break space of its own, as the digit
// group separator does in French ("4 468 000 000"); an ordinary blank would
// break the figure across lines, so it never counts.
bool isSeparatorSpace(const TMessage &message)
{
    static const QString spaces = QStringLiteral("\u00a0\u2009\u202f");
    return message.source.size() == 1 && message.translation.size() == 1 && spaces.contains(message.translation[0]);
}
} // namespace

void TestTranslationFiles::everyMessageIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslationFiles::everyMessageIsTranslated()
{
    QFETCH(QString, language);
    const QList<TMessage> messages = readMessages(catalogue(language));
    QVERIFY(!messages.isEmpty());
    for (const TMessage &message : messages) {
        // Unfinished ones would show English; obsolete and vanished ones are dead weight.
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QStringLiteral(" entry ") + describe(message)));
        QVERIFY2(!message.translation.trimmed().isEmpty() || isSeparatorSpace(message),
                 qPrintable(QStringLiteral("empty ") + describe(message)));
        // A count ("Copied %n properties") has a form for each plural the
        // language has.
        if (message.numerus) {
            QVERIFY2(message.forms.size() == pluralForms(language), qPrintable(describe(message)));
            for (const QString &form : message.forms)
                QVERIFY2(!form.trimmed().isEmpty(), qPrintable(QStringLiteral("empty form of ") + describe(message)));
        }
    }
}

void TestTranslationFiles::translationsKeepPlaceholdersAndMarks_data()
{
    // The same rows, one for each language; the columns and rows go to whichever test is being
    // prepared.
    everyMessageIsTranslated_data();
}

void TestTranslationFiles::translationsKeepPlaceholdersAndMarks()
{
    QFETCH(QString, language);
    for (const TMessage &message : readMessages(catalogue(language))) {
        const QString what = describe(message) + QStringLiteral(" -> \"") + message.translation + QLatin1Char('"');
        for (const QString &form : message.numerus ? message.forms : QStringList{message.translation}) {
            QVERIFY2(placeholders(form) == placeholders(message.source),
                     qPrintable(QStringLiteral("placeholders differ: ") + what));
        }
        QVERIFY2(accessKeys(message.translation) == accessKeys(message.source),
                 qPrintable(QStringLiteral("access keys differ: ") + what));
        // A label stays a label, a command that opens a window keeps its dots.
        for (const QString &ending : {QStringLiteral(":"), QStringLiteral("..."), QStringLiteral(";")}) {
            QVERIFY2(message.source.endsWith(ending) == message.translation.endsWith(ending),
                     qPrintable(QStringLiteral("ending \"") + ending + QStringLiteral("\" differs: ") + what));
        }
        QVERIFY2(!message.translation.contains(QLatin1Char('\n')) || message.source.contains(QLatin1Char('\n')),
                 qPrintable(QStringLiteral("a line break: ") + what));
        QVERIFY2(message.translation == message.translation.trimmed() || message.source != message.source.trimmed()
                     || isSeparatorSpace(message),
                 qPrintable(QStringLiteral("blanks at an end: ") + what));
    }
}

void TestTranslationFiles::languagesTranslateTheSameTexts()
{
    QMap<QString, QStringList> texts;
    for (const QString &language : languages()) {
        QStringList keys;
        // The separator keeps the three parts apart: without it "A" with "BC" and "AB" with "C"
        // would give the same key.
        for (const TMessage &message : readMessages(catalogue(language)))
            keys << message.context + QLatin1Char('\x1f') + message.source + QLatin1Char('\x1f') + message.comment;
        // Files may list the same texts in different orders, so only the sorted lists can be
        // compared. Duplicates stay in and count.
        keys.sort();
        texts.insert(language, keys);
    }
    // Safe to call because split() yields at least one entry, so the map is not empty. The first
    // language serves as the yardstick; if it is the odd one out, the failure shows up at the next
    // language.
    const QStringList first = texts.first();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(it.value(), first);
}

void TestTranslationFiles::filesAreCurrentWithTheSources_data()
{
    everyMessageIsTranslated_data();
}

void TestTranslationFiles::filesAreCurrentWithTheSources()
{
    // lupdate over every source and layout, on a copy: a text added to the code
    // comes out unfinished, one no longer used as vanished or obsolete.
    const QString lupdate = QStringLiteral(LUPDATE_EXECUTABLE);
    if (lupdate.isEmpty())
        QSKIP("lupdate runs on the build machine only");
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // lupdate rewrites the file it is given, so it gets a copy in a directory that goes away with
    // this row, and the file in the source tree stays unchanged.
    const QString copy = dir.filePath(QFileInfo(catalogue(language)).fileName());
    QVERIFY(QFile::copy(catalogue(language), copy));
    // The copy takes over the permissions of the original, so one from a read-only source tree
    // could not be updated by lupdate.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess run;
    // Brings standard error into the same output, so that warnings are found below and failure
    // messages show all that was printed.
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Empty parts are dropped so that an empty option list does not become an empty argument.
    QStringList arguments = QStringLiteral(LUPDATE_OPTIONS).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The @ makes lupdate read the names of its sources from the file that follows.
    arguments << QStringLiteral("@" TRANSLATED_SOURCES) << QStringLiteral("-ts") << copy;
    run.start(lupdate, arguments);
    // Also false when the program could not be started, not only after the two minutes. The exit
    // status below means something only once this has succeeded.
    QVERIFY(run.waitForFinished(120000));
    // Searched below for "arning", which finds both "Warning" and "warning".
    const QString output = QString::fromLocal8Bit(run.readAll());
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
    // lupdate warns of texts it cannot place, such as tr() outside a Q_OBJECT class.
    QVERIFY2(!output.contains(QStringLiteral("arning")), qPrintable(output));

    const QList<TMessage> before = readMessages(catalogue(language));
    const QList<TMessage> after = readMessages(copy);
    for (const TMessage &message : after)
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QStringLiteral(" after lupdate: ") + describe(message)));
    // The loop cannot see an entry that lupdate removed altogether; a lower count shows it.
    QCOMPARE(after.size(), before.size());
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
