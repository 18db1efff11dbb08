// SPDX-License-Identifier: MIT
//
// The store's own INI reader against Qt 6.4's on the same bytes: lines,
// sections, keys and values as Qt reads them, and no value ever decoded.
#include "settings/IniText.h"
#include "CoreTestSupport.h"
#include "IniDifferential.h"

#include <QTemporaryDir>
#include <QTest>

// Feeds small INI files, as raw bytes, to TIniText and checks what comes out. Fixed rows and then
// seeded random files go through differenceFromQt, where an empty string means that both readers
// agree; further tables pin the kind given to a single value and the verdict on a section's
// encoding. Qt Test runs each slot once per row of the slot with the same name plus "_data", so
// column names and types must match the QFETCH lines. TKind is itself a column type, hence the
// declaration here.
Q_DECLARE_METATYPE(TIniValue::TKind)

class TestSettingsReader : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQt_data();
    void agreesWithQt();
    void randomFilesAgreeWithQt();
    void valuesAreNeverDecoded_data();
    void valuesAreNeverDecoded();
    void whoseLinesAreUtf8_data();
    void whoseLinesAreUtf8();

private:
    // One folder shared by all comparisons with Qt; it is deleted together with the test object.
    QTemporaryDir m_scratch;
};

void TestSettingsReader::agreesWithQt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");    // a key both must find
    QTest::addColumn<QString>("text");   // as text, or empty for no check

    const QString dialog = QStringLiteral("ElementInfo/Dialog");
    QTest::newRow("plain") << QByteArray("[ElementInfo]\nDialog=1\n") << dialog << QStringLiteral("1");
    QTest::newRow("the later of two lines") << QByteArray("[ElementInfo]\nDialog=1\nDialog=2\n") << dialog
                                            << QStringLiteral("2");
    QTest::newRow("the section twice") << QByteArray("[ElementInfo]\nDialog=1\n[X]\nA=1\n[ElementInfo]\nDialog=2\n")
                                       << dialog << QStringLiteral("2");
    QTest::newRow("a key above the first header") << QByteArray("ElementInfo/Dialog=1\n") << dialog
                                                  << QStringLiteral("1");
    // Keys under [General] get no prefix, so its "ElementInfo/Dialog" is the same key as Dialog in
    // [ElementInfo]. The expected text is 1 although the line with 2 comes later in the file.
    QTest::newRow("under [General], a section wins")
        << QByteArray("[ElementInfo]\nDialog=1\n[General]\nElementInfo/Dialog=2\n") << dialog << QStringLiteral("1");
    QTest::newRow("the section that sorts last wins")
        << QByteArray("[ElementInfo]\nDialog=1\n[Element]\nInfo/Dialog=2\n[ElementInfo%2FX]\nA=1\n") << dialog
        << QStringLiteral("1");
    QTest::newRow("a backslash for a slash") << QByteArray("ElementInfo\\Dialog=3\n") << dialog << QStringLiteral("3");
    // Hex 44 is "D", so the key is Dialog. The next row does the same for a section with four
    // digits: 0045 is "E".
    QTest::newRow("%XX in a key") << QByteArray("[ElementInfo]\n%44ialog=4\n") << dialog << QStringLiteral("4");
    QTest::newRow("%UXXXX in a section") << QByteArray("[%U0045lementInfo]\nDialog=5\n") << dialog
                                         << QStringLiteral("5");
    // With the percent sign this is a section really named General, and the key keeps its prefix;
    // plain [General] would give just "Dialog".
    QTest::newRow("[%General]") << QByteArray("[%General]\nDialog=6\n") << QStringLiteral("General/Dialog")
                                << QStringLiteral("6");
    QTest::newRow("quoted, with blanks") << QByteArray("[ElementInfo]\nDialog=\" 1 \"\n") << dialog
                                         << QStringLiteral(" 1 ");
    // Prop1 follows so that the scan has to find the next line again after a value that held a
    // line end.
    QTest::newRow("quoted over a line end") << QByteArray("[ElementInfo]\nDialog=\"1\n2\"\nProp1=3\n") << dialog
                                            << QStringLiteral("1\n2");
    QTest::newRow("continued line") << QByteArray("[ElementInfo]\nDialog=1\\\n2\n") << dialog << QStringLiteral("12");
    // The backslash has to swallow CR and LF as one line end. If it took just the CR, the LF would
    // end the line and the 7 would be lost.
    QTest::newRow("continued over CR LF") << QByteArray("[ElementInfo]\r\nDialog=\\\r\n7\r\n") << dialog
                                          << QStringLiteral("7");
    QTest::newRow("CR line ends") << QByteArray("[ElementInfo]\rDialog=8\rProp1=2\r") << dialog << QStringLiteral("8");
    // In the file this is \x31\062\t\?\'\\\"\q. Hex 31 is "1" and octal 062 is "2"; the unknown \q
    // at the end disappears, letter included.
    QTest::newRow("escapes") << QByteArray("[ElementInfo]\nDialog=\\x31\\062\\t\\?\\'\\\\\\\"\\q\n") << dialog
                             << QStringLiteral("12\t?'\\\"");
    // \18 is byte 1 and then "8", \79 is byte 7 and then "9", \0628 is "2" and then "8". The
    // expected literal is split because C++ would read "\x018" as one hex escape.
    QTest::newRow("octal escapes end before 8 and 9") << QByteArray("[ElementInfo]\nDialog=\\18\\79\\0628\n")
                                                      << dialog << QString::fromLatin1("\x01" "8" "\x07" "9" "28");
    QTest::newRow("a comment after the value") << QByteArray("[ElementInfo]\nDialog=1 ; one\n") << dialog
                                               << QStringLiteral("1");
    QTest::newRow("a comment line") << QByteArray("[ElementInfo]\n;Dialog=1\nDialog=2\n") << dialog
                                    << QStringLiteral("2");
    QTest::newRow("a byte-order mark and a blank") << QByteArray("\xef\xbb\xbf ElementInfo/Dialog=1\nA=2\n")
                                                   << QStringLiteral("A") << QStringLiteral("2");
    // Qt takes one mark away: a second one starts the first key.
    QTest::newRow("two byte-order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "ElementInfo\\Dialog=5\nA=2\n")
                                          << QString(QChar(0xfeff)) + dialog << QStringLiteral("5");
    // The mark vanishes at the start of a value, whereas the second mark in the row above stays
    // part of the key.
    QTest::newRow("a byte-order mark starting a value") << QByteArray("[ElementInfo]\nDialog=\xef\xbb\xbf" "5\n")
                                                        << dialog << QStringLiteral("5");
    // The bytes C2 A0 are a no-break space, which must survive at the start of the value where a
    // plain blank would be trimmed.
    QTest::newRow("UTF-8 beyond ASCII") << QByteArray("[ElementInfo]\nDialog=\xc2\xa0" "1\xc3\xa9\n") << dialog
                                        << QString::fromUtf8("\xc2\xa0" "1\xc3\xa9");
    // The length is given because a QByteArray made from a bare literal stops at the first NUL,
    // here after 22 of the 26 bytes. Recount it when the text changes.
    QTest::newRow("a NUL in the text") << QByteArray("[ElementInfo]\nDialog=1\0 x\n", 26) << dialog
                                       << QString::fromLatin1("1\0 x", 4);
    QTest::newRow("@@ for @") << QByteArray("[ElementInfo]\nDialog=@@1\n") << dialog << QStringLiteral("@1");
    // A comma outside quotes makes this a list, which has no single text to compare. The empty
    // column leaves the agreement with Qt and the presence of the key.
    QTest::newRow("a list") << QByteArray("[ElementInfo]\nDialog=1, \"2\" , @@3\n") << dialog << QString();
    QTest::newRow("Qt's forms") << QByteArray("[ElementInfo]\nDialog=@ByteArray(1)\nProp1=@Rect(1 2 3 4)\n"
                                              "Prop2=@Invalid()\nProp3=1, @x\nProp4=@Size(1 2)\n")
                                << dialog << QString();
    QTest::newRow("a fixture of junk") << settingsFile("junk-around-dialog-1.conf") << dialog << QStringLiteral("1");
}

void TestSettingsReader::agreesWithQt()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, text);

    // Compared with an empty string instead of tested for emptiness, so that a failure prints the
    // difference itself.
    QCOMPARE(differenceFromQt(file, m_scratch.path()), QString());
    const TIniValue value = TIniText(file, Qt::CaseSensitive).value(key);
    // Two readers that both miss the key would agree as well; this makes sure that the row
    // exercises the key it names.
    QVERIFY(value.kind != TIniValue::TKind::Missing);
    if (!text.isEmpty()) {
        QCOMPARE(value.kind, TIniValue::TKind::Text);
        QCOMPARE(value.text, text);
    }
}

// Stops at the first file on which the readers differ.
void TestSettingsReader::randomFilesAgreeWithQt()
{
#ifdef Q_OS_WIN
    QSKIP("Qt compares keys without case there; the store's file is a Linux one");
#endif
    // tools/robustness.sh runs many more.
    const int files = qEnvironmentVariableIsSet("ORVANTIS_READER_FILES")
        ? qEnvironmentVariableIntValue("ORVANTIS_READER_FILES")
        : 3000;
    for (int seed = 1; seed <= files; ++seed) {
        const QByteArray file = randomIniFile(quint32(seed));
        const QString difference = differenceFromQt(file, m_scratch.path());
        // The message carries the seed and the whole file, percent-encoded to plain ASCII. The
        // last two arguments go into one arg() call because encoded text contains place markers of
        // its own: "=" becomes %3D, and a separate call would put the difference in at that %3.
        if (!difference.isEmpty())
            QFAIL(qPrintable(QStringLiteral("file %1 (%2): %3")
                                 .arg(seed)
                                 .arg(QString::fromLatin1(file.toPercentEncoding()), difference)));
    }
}

void TestSettingsReader::valuesAreNeverDecoded_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<TIniValue::TKind>("kind");
    QTest::addColumn<QString>("text");

    using TKind = TIniValue::TKind;
    QTest::newRow("a number Qt wrote") << variantNumber(5) << TKind::Stored << QString();
    // About 280,000 bytes stand between the name and the last parenthesis, and the kind must still
    // come out as for a short form.
    QTest::newRow("nested 40,000 deep") << "@Variant(" + QByteArray("\\0\\0\\0)").repeated(40000) + ")"
                                        << TKind::Stored << QString();
    QTest::newRow("a byte array") << QByteArray("@ByteArray(1)") << TKind::Stored << QString();
    QTest::newRow("a date and time") << QByteArray("@DateTime(\\0)") << TKind::Stored << QString();
    QTest::newRow("a rectangle") << QByteArray("@Rect(1 2 3 4)") << TKind::Stored << QString();
    // Qt reads these two as text; no form of Qt's is text to the store.
    QTest::newRow("Qt's form for a text with a NUL") << QByteArray("@String(1)") << TKind::Stored << QString();
    QTest::newRow("a form Qt does not know") << QByteArray("@Colour(1)") << TKind::Stored << QString();
    // \x40 is "@". The check for a form therefore has to look at the text after its escapes are
    // undone, or this value would pass as Text.
    QTest::newRow("escaped into a form") << QByteArray("\\x40Variant(\\0)") << TKind::Stored << QString();
    // One "@x" among the items makes the whole list Stored, though "@x" alone is Text two rows
    // further down. Doubled, as in "1, @@x", it leaves an ordinary List.
    QTest::newRow("a list holding a form") << QByteArray("1, @x") << TKind::Stored << QString();
    // None differs from Missing: the key is there but holds no value.
    QTest::newRow("no value") << QByteArray("@Invalid()") << TKind::None << QString();
    QTest::newRow("@@ for @") << QByteArray("@@x") << TKind::Text << QStringLiteral("@x");
    QTest::newRow("a single @") << QByteArray("@x") << TKind::Text << QStringLiteral("@x");
    QTest::newRow("a form left open") << QByteArray("@ByteArray(1") << TKind::Text << QStringLiteral("@ByteArray(1");
    QTest::newRow("a list of texts") << QByteArray("1, @@x") << TKind::List << QString();
    // Qt's forms have a name; the check against Qt cannot tell, as Qt reads
    // text starting with "@" either way.
    QTest::newRow("no name before the parenthesis") << QByteArray("@(1)") << TKind::Text << QStringLiteral("@(1)");
}

void TestSettingsReader::valuesAreNeverDecoded()
{
    QFETCH(QByteArray, value);
    QFETCH(TIniValue::TKind, kind);
    QFETCH(QString, text);

    // Each value is classified twice, first on its own and then as a line of a file, so that
    // splitting the file into lines and keys cannot change the kind.
    const TIniValue read = TIniText::readValue(value);
    QCOMPARE(read.kind, kind);
    // The text column means something for Text rows alone; in the others it is an empty filler.
    if (kind == TIniValue::TKind::Text)
        QCOMPARE(read.text, text);
    QCOMPARE(TIniText("[ElementInfo]\nDialog=" + value + '\n', Qt::CaseSensitive)
                 .value(QStringLiteral("ElementInfo/Dialog")).kind,
             kind);
}

void TestSettingsReader::whoseLinesAreUtf8_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("ASCII") << QByteArray("[ElementInfo]\nDialog=1\n") << true;
    QTest::newRow("UTF-8 in a line of ours") << QByteArray("[ElementInfo]\nNote=caf\xc3\xa9\n") << true;
    // The same stray byte E9 as in the next row, but under [X]: lines of other sections do not
    // count against the one asked about.
    QTest::newRow("Latin-1 in another section") << QByteArray("[ElementInfo]\nDialog=1\n[X]\nA=caf\xe9\n") << true;
    QTest::newRow("Latin-1 in a line of ours") << QByteArray("[ElementInfo]\nNote=caf\xe9\n") << false;
    // E2 announces three bytes and the line ends after two.
    QTest::newRow("a sequence cut short in ours") << QByteArray("[ElementInfo]\nDialog=1\xe2\x82\n") << false;
    // No header is needed for a line to count; the part of the key before the slash puts it in the
    // section.
    QTest::newRow("a key of ours above the headers") << QByteArray("ElementInfo/Note=\xff\n") << false;
    // This row and the next two hold no line that reads as part of ElementInfo, yet the answer
    // must be false: the opening bytes settle it for the whole file. The explicit lengths keep the
    // NULs; without one, the UTF-32 row would be an empty array.
    QTest::newRow("UTF-16, little end first") << QByteArray("\xff\xfe[\0E\0", 6) << false;
    QTest::newRow("UTF-16, big end first") << QByteArray("\xfe\xff\0[\0E", 6) << false;
    QTest::newRow("UTF-32, big end first") << QByteArray("\0\0\xfe\xff\0\0\0[", 8) << false;
}

void TestSettingsReader::whoseLinesAreUtf8()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, utf8);
    QCOMPARE(TIniText(file, Qt::CaseSensitive).isUtf8Where(QStringLiteral("ElementInfo")), utf8);
}

// No widget is used, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestSettingsReader)
#include "tst_settingsreader.moc"
