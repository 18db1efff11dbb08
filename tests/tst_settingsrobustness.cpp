// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "data/ElementData.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"
#include "FormTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
constexpr int Iron = 26;

QStringList captionsOf(const QList<int> &order)
{
    QStringList captions;
    for (const int property : order)
        captions << propertyCaption(property);
    return captions;
}

// What a rewrite would change even when it wrote the same bytes back.
struct TFileState
{
    QByteArray bytes;
    QDateTime modified;
    friend bool operator==(const TFileState &, const TFileState &) = default;
};

TFileState fileState(const QString &path)
{
    QFile file(path);
    return {file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
            QFileInfo(path).lastModified()};
}

// Gives the file a time long past, so that any later write shows; files
// written one after the other take successive days.
void backdate(const QString &path)
{
    static int day = 0;
    setFileTime(path, QDateTime::fromSecsSinceEpoch(978307200).addDays(++day));
}

// The order the open normal dialog shows in its grid, checked against its Order.
QList<int> shownOrder(TEInfo2 *dialog)
{
    QList<int> order(dialog->Order.begin(), dialog->Order.end());
    for (int row = 0; row < PropertyCount; ++row) {
        const int property = order[row];
        if (control<QTableWidget>(dialog, "StringGrid1")->item(row, 0)->text() != propertyCaption(property)
            || control<QTableWidget>(dialog, "StringGrid1")->item(row, 1)->text() != propertyText(Iron, property))
            return {};
    }
    return order;
}
} // namespace

// The program facing a settings file it cannot trust: garbage around the
// values it reads, and a file it cannot write. It goes on, reads what can be
// read, and never loses or rewrites what is stored.
class TestSettingsRobustness : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void garbageAroundValidValues_data();
    void garbageAroundValidValues();
    void unwritableFileLosesNothing_data();
    void unwritableFileLosesNothing();

private:
    // Shows iron through the main window; returns the dialog's class, and the
    // order the normal dialog shows (empty for the simplified one).
    QString showIron(QList<int> &order);
    // Opens the options dialog and reports what it loaded; closes it with Cancel.
    void loadOptions(int &entry, QStringList &rows);

};

QString TestSettingsRobustness::showIron(QList<int> &order)
{
    QString shownClass;
    order.clear();
    TModalScript script;
    script.then("QDialog", [&](QWidget *window) {
        const auto close = qScopeGuard([window] { clickButton(window, "OKButton"); });
        shownClass = QString::fromLatin1(window->metaObject()->className());
        if (auto *normal = qobject_cast<TEInfo2 *>(window))
            order = shownOrder(normal);
        const auto *simple = qobject_cast<TEInfo *>(window);
        if (simple && control<QLineEdit>(simple, "AnumEdit")->text() != QString::number(Iron))
            shownClass = QStringLiteral("another element");
    });
    m_main->DisplayElement(Iron);
    if (script.unexpected() != 0)
        return QStringLiteral("unexpected window: ") + script.seen().join(QLatin1Char(' '));
    return shownClass;
}

void TestSettingsRobustness::loadOptions(int &entry, QStringList &rows)
{
    entry = -2;
    rows.clear();
    TModalScript script;
    script.then("TOptions", [&](QWidget *window) {
        auto *options = qobject_cast<TOptions *>(window);
        const auto close = qScopeGuard([window] { clickButton(window, "CancelButton"); });
        entry = control<QComboBox>(options, "ComboBox1")->currentIndex();
        for (int row = 0; row < control<QListWidget>(options, "ListBox1")->count(); ++row)
            rows << control<QListWidget>(options, "ListBox1")->item(row)->text();
    });
    m_main->Options2Click();
    QVERIFY(script.finished());
    QCOMPARE(script.unexpected(), 0);
}

void TestSettingsRobustness::garbageAroundValidValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QList<int>>("order");       // shown by the normal dialog, and loaded by the options dialog
    QTest::addColumn<int>("chooserEntry");       // the options dialog's kind: its own default is 1

    const QString simplified = QStringLiteral("TEInfo");
    const QString normal = QStringLiteral("TEInfo2");

    QTest::newRow("binary junk around the simplified kind")
        << settingsFile("junk-around-dialog-1.conf") << simplified << QList<int>() << 0;
    // Its junk is no UTF-8 (Prop5=\xff\xfe): the file is left alone, every
    // value at its default.
    QTest::newRow("junk among the order values, not UTF-8: all defaults")
        << settingsFile("junk-among-order-values.conf") << normal << catalogueList() << 0;
    QTest::newRow("values of other types where nothing reads them")
        << settingsFile("other-types-where-nothing-reads.conf") << normal << orderWith({{1, 3}, {3, 1}}) << 1;
#ifndef Q_OS_WIN
    // Windows compares key names without case, as its registry does.
    QTest::newRow("the same names outside the section")
        << settingsFile("same-names-outside-the-section.conf") << normal << catalogueList() << 0;
#endif
    QTest::newRow("the same names in other sections")
        << settingsFile("same-names-in-other-sections.conf") << normal << catalogueList() << 0;
    QTest::newRow("a byte-order mark and CR LF line ends")
        << settingsFile("bom-and-crlf.conf") << simplified << orderWith({{1, 16}}) << 0;
    // The text ends at its first NUL, as a registry string does.
    QTest::newRow("a NUL ends the kind's text")
        << settingsFile("nul-ends-dialog.conf") << simplified << catalogueList() << 0;
    QTest::newRow("a NUL ends a row's text")
        << settingsFile("nul-ends-row.conf") << normal << orderWith({{2, 5}}) << 1;
}

void TestSettingsRobustness::garbageAroundValidValues()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, dialogClass);
    QFETCH(QList<int>, order);
    QFETCH(int, chooserEntry);

    m_settings->writeRaw(file);
    backdate(m_settings->filePath());
    const TFileState stored = fileState(m_settings->filePath());
    QCOMPARE(stored.bytes, file);

    QList<int> shown;
    QCOMPARE(showIron(shown), dialogClass);
    if (dialogClass == QStringLiteral("TEInfo2"))
        QCOMPARE(shown, order);

    int entry = -2;
    QStringList rows;
    loadOptions(entry, rows);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entry, chooserEntry);
    QCOMPARE(rows, captionsOf(order.isEmpty() ? catalogueList() : order));

    // Neither the display nor the options dialog closed with Cancel writes.
    QVERIFY(fileState(m_settings->filePath()) == stored);
}

void TestSettingsRobustness::unwritableFileLosesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("folderToo");

    const QByteArray clean = settingsFile("stored-with-other-values.conf");
    // The same with junk lines, and a section header left open at the end.
    const QByteArray broken = settingsFile("stored-with-other-values-broken.conf");
    QTest::newRow("clean file, file unwritable") << clean << false;
    QTest::newRow("clean file, file and folder unwritable") << clean << true;
    // A file Qt could not parse whole leaves its format error set, which must
    // not hide the failed write.
    QTest::newRow("broken file, file unwritable") << broken << false;
    QTest::newRow("broken file, file and folder unwritable") << broken << true;
}

void TestSettingsRobustness::unwritableFileLosesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, folderToo);

    const QString path = m_settings->filePath();
    const QString folder = QFileInfo(path).absolutePath();
    m_settings->writeRaw(file);
    backdate(path);
    const TFileState stored = fileState(path);
    const QList<int> storedOrder = orderWith({{1, 3}, {2, 1}});

    if (!makeUnwritable(path) || (folderToo && !makeUnwritable(folder)))
        QSKIP("cannot make a file unwritable on this machine");
    const auto restore = qScopeGuard([&] {
        makeWritable(path);
        makeWritable(folder);
    });

    // The user picks the simplified dialog and moves a row, then presses OK.
    QString text, title;
    int icon = -1;
    {
        TModalScript script;
        script.then("TOptions", [&](QWidget *window) {
            auto *options = qobject_cast<TOptions *>(window);
            control<QComboBox>(options, "ComboBox1")->setCurrentIndex(0);
            control<QListWidget>(options, "ListBox1")->setCurrentRow(0);
            clickButton(window, "MoveDownButton");
            // From the dialog's own loop, so the error box can be answered.
            QTimer::singleShot(0, window, [window] { clickButton(window, "OKButton"); });
        });
        script.then("QMessageBox", [&](QWidget *box) {
            text = messageText(box);
            title = messageTitle(box);
            icon = messageIcon(box);
            pressMessageButton(box, QMessageBox::Ok);
        });
        m_main->Options2Click();
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected(), 0);
    }
    QCOMPARE(text, QStringLiteral("Failed to set data for 'Dialog'"));
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(icon, int(QMessageBox::Critical));
    QVERIFY(!Options);

    // Nothing reached the disk, and nothing was left beside the file.
    QVERIFY(fileState(path) == stored);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("OrvantisTable.conf")});

    // The program goes on with what is stored, not with what failed to be.
    QList<int> shown;
    QCOMPARE(showIron(shown), QStringLiteral("TEInfo2"));
    QCOMPARE(shown, storedOrder);
    int entry = -2;
    QStringList rows;
    loadOptions(entry, rows);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(entry, 1);
    QCOMPARE(rows, captionsOf(storedOrder));

    // Once the file can be written again, reading still does not write it.
    makeWritable(path);
    makeWritable(folder);
    QCOMPARE(showIron(shown), QStringLiteral("TEInfo2"));
    QVERIFY(fileState(path) == stored);

    // Another instance of the program saves meanwhile: this one shows its
    // choice and leaves its file alone.
    const QByteArray other =
        elementInfoFile({"Dialog=1", "Prop1=1", "Prop2=2", "Prop3=16"}, "[Other]\nKeep=yes\n");
    m_settings->writeRaw(other);
    backdate(path);
    const TFileState saved = fileState(path);
    QCOMPARE(showIron(shown), QStringLiteral("TEInfo"));
    QVERIFY(fileState(path) == saved);
    m_settings->writeRaw(file);

    // And the next save stores the choice and keeps every other value.
    {
        TModalScript script;
        script.then("TOptions", [&](QWidget *window) {
            control<QComboBox>(window, "ComboBox1")->setCurrentIndex(0);
            clickButton(window, "OKButton");
        });
        m_main->Options2Click();
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected(), 0);
    }
    const QMap<QString, QVariant> values = qtParsedValues(fileState(path).bytes, m_settings->folder());
    QCOMPARE(values.value(QStringLiteral("ElementInfo/Dialog")), QVariant(QStringLiteral("1")));
    for (int k = 1; k <= PropertyCount; ++k) {
        QCOMPARE(values.value(QStringLiteral("ElementInfo/Prop%1").arg(k)),
                 QVariant(QString::number(storedOrder[k - 1])));
    }
    QCOMPARE(values.value(QStringLiteral("Other/Keep")), QVariant(QStringLiteral("yes")));
    QCOMPARE(values.value(QStringLiteral("Other/Blob")), QVariant(QByteArray("\x1\x2")));
    QCOMPARE(values.value(QStringLiteral("Other/Pair")), QVariant(QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(values.size(), PropertyCount + 1 + 3);
    QCOMPARE(showIron(shown), QStringLiteral("TEInfo"));
}

QTEST_MAIN(TestSettingsRobustness)
#include "tst_settingsrobustness.moc"
