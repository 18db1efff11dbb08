// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "dialogs/forms/UAbout.h"
#include "FormTestSupport.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// The About box: its layout, its two memory figures in the user's locale, and
// the keys that close it, shown through the Help command.
class TestAbout : public TMainWindowTestCase
{
    Q_OBJECT

protected:
    void prepareMain(TMain &) override
    {
        // The default locale is process-wide, and showsThisMachinesFiguresInTheLocale replaces it
        // without putting it back.
        QLocale::setDefault(QLocale::system());
    }

private slots:
    void layout();
    void places_data();
    void places();
    void emblemIsTransparentWhereWhite();
    void showsThisMachinesFiguresInTheLocale_data();
    void showsThisMachinesFiguresInTheLocale();
    void keysClose_data();
    void keysClose();

};

void TestAbout::layout()
{
    TAboutBox box;
    QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.pos(), QPoint(192, 107));
    QVERIFY(box.windowFlags() & Qt::WindowMinMaxButtonsHint);
    QVERIFY(box.minimumSize() != box.maximumSize());

    // Each label is as large as its text.
    for (const char *name : {"Label1", "Label2", "Label3", "PhysMem", "Label4", "FreeRes"}) {
        auto *label = box.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        QCOMPARE(label->size(), label->sizeHint());
    }
    QCOMPARE(control<QLabel>(&box, "Label1")->text(), QStringLiteral("Orvantis table of elements"));
    QVERIFY(!control<QLabel>(&box, "Label2")->text().isEmpty());
    // Windows is named on Windows only; elsewhere the system the box runs on.
#if defined(Q_OS_WIN)
    QCOMPARE(control<QLabel>(&box, "Label3")->text(), QStringLiteral("Physical Memory Available to Windows:"));
#elif defined(Q_OS_LINUX)
    QCOMPARE(control<QLabel>(&box, "Label3")->text(), QStringLiteral("Physical Memory Available to Linux:"));
#endif
    QCOMPARE(control<QLabel>(&box, "Label4")->text(), QStringLiteral("Memory in Use:"));

    QCOMPARE(control<QFrame>(&box, "Bevel1")->frameShape(), QFrame::HLine);
    QCOMPARE(control<QFrame>(&box, "Bevel1")->frameShadow(), QFrame::Sunken);

    QCOMPARE(control<QPushButton>(&box, "OKButton")->text(), QStringLiteral("OK"));
    QVERIFY(control<QPushButton>(&box, "OKButton")->isDefault());
}

void TestAbout::places_data()
{
    addPlaceColumns();
    addPlaces("AboutBox", {
        {"ProgramIcon", "dialog", {8, 12, 47, 41}},
        {"Label1", "dialog", {81, 22, 0, 0}},
        {"Label2", "dialog", {81, 45, 0, 0}},
        {"Bevel1", "dialog", {81, 134, 260, 2}},
        {"Label3", "dialog", {81, 145, 0, 0}},
        {"PhysMem", "dialog", {275, 145, 0, 0}},
        {"Label4", "dialog", {81, 167, 0, 0}},
        {"FreeRes", "dialog", {276, 167, 0, 0}},
        {"OKButton", "dialog", {269, 208, 75, 25}},
    });
}

void TestAbout::places()
{
    TAboutBox box;
    verifyPlace(box);
}

void TestAbout::emblemIsTransparentWhereWhite()
{
    TAboutBox box;
    const QImage shown = control<QLabel>(&box, "ProgramIcon")->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(47, 41));
    const QImage source(QStringLiteral(":/images/emblem.xpm"));
    QCOMPARE(source.size(), shown.size());
    int white = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb original = source.pixel(x, y);
            const QRgb drawn = shown.pixel(x, y);
            if (original == qRgb(255, 255, 255)) {
                ++white;
                QCOMPARE(qAlpha(drawn), 0);
            } else {
                QCOMPARE(qAlpha(drawn), 255);
                QCOMPARE(drawn, original);
            }
        }
    }
    QVERIFY(white > 0);
}

void TestAbout::showsThisMachinesFiguresInTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator"); // between groups of three digits
    QTest::addRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << ".";
    // French groups digits with the narrow no-break space, written as an escape because it cannot
    // be told from a plain space in the source.
    QTest::addRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "\u202F";
    QTest::addRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << ",";
}

void TestAbout::showsThisMachinesFiguresInTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QLocale::setDefault(locale);
    const TSystemMemory system = systemMemory();
    if (system.totalBytes < 1024 * 1024)
        QSKIP("this machine reports no memory figures");
    // The system's total in whole kilobytes, rounded, its digits grouped by hand.
    QString kilobytes = QString::number((system.totalBytes + 512) / 1024);
    for (qsizetype at = kilobytes.size() - 3; at > 0; at -= 3)
        kilobytes.insert(at, separator);

    // Twice in a row: each opening computes its own figures.
    for (int opening = 0; opening < 2; ++opening) {
        QString physMem, freeRes;
        TModalScript script;
        script.then("TAboutBox", [&](QWidget *window) {
            auto *box = qobject_cast<TAboutBox *>(window);
            QVERIFY(box && box == AboutBox);
            physMem = control<QLabel>(box, "PhysMem")->text();
            freeRes = control<QLabel>(box, "FreeRes")->text();
            clickButton(box, "OKButton");
        });
        const TSystemMemory before = systemMemory();
        m_main->About1Click();
        const TSystemMemory after = systemMemory();
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected(), 0);
        QVERIFY(!AboutBox);

        QCOMPARE(physMem, kilobytes + QStringLiteral(" KB"));
        const QRegularExpression load(QStringLiteral("^(\\d{1,3}) %$"));
        const auto match = load.match(freeRes);
        QVERIFY2(match.hasMatch(), qPrintable(freeRes));
        QVERIFY2(loadBetween(match.captured(1).toInt(), before, after), qPrintable(freeRes));
    }
}

void TestAbout::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestAbout::keysClose()
{
    QFETCH(int, key);
    bool closed = false;
    // Neither Rejected (0) nor Accepted (1), so a finished signal that never came fails the last
    // comparison.
    int result = -1;
    TModalScript script;
    script.then("TAboutBox", [&](QWidget *window) {
        auto *box = qobject_cast<TAboutBox *>(window);
        connect(box, &QDialog::finished, box, [&result](int r) { result = r; });
        // The key goes where real typing would, to the focused control, or to the box itself if
        // none has the focus.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
        // Read inside the step, while the pointer to the box is still good.
        closed = !box->isVisible();
    });
    m_main->About1Click();
    QVERIFY(script.finished());
    QVERIFY2(closed, "the key did not close the box");
    // Enter gives the same result as Escape, so closing the box never counts as accepting it.
    QCOMPARE(result, int(QDialog::Rejected));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
