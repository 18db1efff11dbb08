// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "dialogs/core/ElectronViews.h"
#include "dialogs/forms/UInfo2.h"
#include "FormTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace {
// The s box and the three p boxes, arrows spelled "u" and "d".
QString spelledBox(const QLineEdit *box)
{
    QString text;
    for (const QChar c : box->text())
        text += c == UpArrow ? QLatin1Char('u') : c == DownArrow ? QLatin1Char('d') : QLatin1Char('?');
    return text;
}

// The bounds of what a label draws, in its parent's coordinates: rendered alone
// on a transparent image, whether shown or not, so no neighbour counts.
QRect inkOf(QLabel *label)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(label->pos());
}

// Everything the electron views put on screen, for comparing two activations.
QStringList snapshot(TEInfo2 *dialog)
{
    QStringList shown;
    shown << control<QPlainTextEdit>(dialog, "Memo1")->toPlainText();
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        shown << QStringLiteral("%1 '%2' %3 %4")
                     .arg(label->objectName(), label->text())
                     .arg(label->isHidden())
                     .arg(QString::number(label->width()));
    }
    for (QLineEdit *box : dialog->findChildren<QLineEdit *>())
        shown << QStringLiteral("%1 '%2' %3").arg(box->objectName(), box->text()).arg(box->isHidden());
    return shown;
}
} // namespace

// The normal dialog as the main window opens it: configuration line, valence
// labels, orbital boxes and dots, and the same display on every activation.
class TestNormalDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsElectronStructure_data();
    void showsElectronStructure();
    void dotsStandApart_data();
    void dotsStandApart();

private:
    TTemporarySettings m_settings; // nothing stored: the normal dialog opens
    std::unique_ptr<TMain> m_main;
};

void TestNormalDialog::initTestCase()
{
    // The boxes' names are screen-reader texts, built once a reader listens.
    QAccessible::setActive(true);
    m_main = std::make_unique<TMain>();
    Main = m_main.get();
}

void TestNormalDialog::cleanupTestCase()
{
    Main = nullptr;
    m_main.reset();
}

void TestNormalDialog::showsElectronStructure_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("valence"); // VELev, VOrb, VENo
    QTest::addColumn<QStringList>("boxLabels");
    QTest::addColumn<QStringList>("boxes"); // empty list: the p boxes are hidden
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("dots");

    QTest::newRow("1 H: one box")
        << 1 << "   1\n 1s " << QStringList{"1", "1s", "1"} << QStringList{"1s"} << QStringList{"u"} << "H" << 1;
    QTest::newRow("2 He: one box, paired")
        << 2 << "   2\n 1s " << QStringList{"1", "1s", "2"} << QStringList{"1s"} << QStringList{"ud"} << "He" << 2;
    QTest::newRow("7 N: half-filled p")
        << 7 << "   2  2  3\n 1s 2s 2p " << QStringList{"2", "2p", "5"} << QStringList{"2s", "2p"}
        << QStringList{"ud", "u", "u", "u"} << "N" << 5;
    QTest::newRow("103 Lr: 7p shown")
        << 103
        << "   2  2  6  2  6  2  10  6  2  10  6  2  14  10  6  2  14  1\n"
           " 1s 2s 2p 3s 3p 4s 3d  4p 5s 4d  5p 6s 4f  5d  6p 7s 5f  7p "
        << QStringList{"7", "7p", "3"} << QStringList{"7s", "7p"} << QStringList{"ud", "u", "", ""} << "Lr" << 3;
    QTest::newRow("112: longest line")
        << 112
        << "   2  2  6  2  6  2  10  6  2  10  6  2  14  10  6  2  14  10\n"
           " 1s 2s 2p 3s 3p 4s 3d  4p 5s 4d  5p 6s 4f  5d  6p 7s 5f  6d  "
        << QStringList{"7", "7s", "2"} << QStringList{"7s", "7p"} << QStringList{"ud", "", "", ""} << "Uub" << 2;
}

void TestNormalDialog::showsElectronStructure()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, memo);
    QFETCH(QStringList, valence);
    QFETCH(QStringList, boxLabels);
    QFETCH(QStringList, boxes);
    QFETCH(QString, symbol);
    QFETCH(int, dots);

    withElementDialog(*m_main, atomicNumber, [&](QDialog *window) {
        auto *dialog = qobject_cast<TEInfo2 *>(window);
        QVERIFY(dialog);

        // Two rows, each on one line of the memo and wholly in view.
        QPlainTextEdit *text = control<QPlainTextEdit>(dialog, "Memo1");
        QCOMPARE(text->toPlainText(), memo);
        QCOMPARE(text->document()->blockCount(), 2);
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            QCOMPARE(block.layout()->lineCount(), 1);
        QVERIFY(text->document()->size().width() <= text->viewport()->width());
        QTextCursor end(text->document());
        end.movePosition(QTextCursor::End);
        QVERIFY(text->cursorRect(end).bottom() < text->viewport()->height());
        QVERIFY(QFontInfo(text->font()).fixedPitch());
        QCOMPARE(QFontInfo(text->font()).pixelSize(), 11);

        const QList<QLabel *> values
            = {control<QLabel>(dialog, "VELev"), control<QLabel>(dialog, "VOrb"), control<QLabel>(dialog, "VENo")};
        for (qsizetype i = 0; i < values.size(); ++i) {
            QCOMPARE(values[i]->text(), valence[i]);
            QVERIFY(values[i]->width() >= values[i]->sizeHint().width());
        }

        const bool single = boxLabels.size() == 1;
        QCOMPARE(control<QLabel>(dialog, "LOrb1")->text(), boxLabels[0]);
        QCOMPARE(control<QLabel>(dialog, "LOrb2")->isHidden(), single);
        if (!single)
            QCOMPARE(control<QLabel>(dialog, "LOrb2")->text(), boxLabels[1]);
        const QList<QLineEdit *> edits = orbitalBoxes(dialog);
        for (qsizetype i = 0; i < edits.size(); ++i) {
            QCOMPARE(edits[i]->isHidden(), i >= boxes.size());
            if (i < boxes.size())
                QCOMPARE(spelledBox(edits[i]), boxes[i]);
            // A box that shows is named after its subshell; a hidden one has no
            // subshell and so no name, not one that starts with a blank.
            const QString name = edits[i]->accessibleName();
            if (i < boxes.size())
                QVERIFY2(name.startsWith(boxLabels[i == 0 ? 0 : 1] + QStringLiteral(" box")), qPrintable(name));
            else
                QVERIFY2(name.isEmpty(), qPrintable(name));
        }

        QCOMPARE(control<QLabel>(dialog, "LSymbol")->text(), symbol);
        QCOMPARE(control<QLabel>(dialog, "LSymbol")->geometry(), QRect(72, 32, 33, 31));
        QCOMPARE(control<QLabel>(dialog, "LSymbol")->alignment(), Qt::AlignCenter);

        const QList<QLabel *> places = dotLabels(dialog);
        for (qsizetype i = 0; i < places.size(); ++i) {
            QCOMPARE(places[i]->isVisibleTo(dialog), i < dots);
            QCOMPARE(places[i]->text(), QStringLiteral("\u2022"));
        }

        // Coming back to the dialog rebuilds everything: nothing may change.
        const QStringList first = snapshot(dialog);
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(dialog, &activation);
        dialog->FormActivate();
        QCOMPARE(snapshot(dialog), first);
    });
}

void TestNormalDialog::dotsStandApart_data()
{
    QTest::addColumn<int>("atomicNumber");
    // Each kind of symbol that fits its label; a placeholder of three letters
    // is wider and is cut off at the label's edges, where the right-hand dots
    // begin, by design.
    QTest::newRow("1 H: one letter") << 1;
    QTest::newRow("10 Ne: all eight dots shown") << 10;
    QTest::newRow("80 Hg: a letter below the line") << 80;
    QTest::newRow("103 Lr: two letters") << 103;
}

void TestNormalDialog::dotsStandApart()
{
    QFETCH(int, atomicNumber);
    // Where each dot's label stands, Dot1 to Dot8: the first four take one
    // side of the symbol each, clockwise from the top, and the next four pair up.
    const QRect designed[] = {{92, 24, 5, 13}, {104, 44, 5, 13}, {84, 56, 5, 13}, {64, 35, 5, 14},
                              {84, 24, 5, 13}, {104, 35, 5, 13}, {92, 56, 5, 13}, {64, 44, 5, 13}};
    withElementDialog(*m_main, atomicNumber, [&](QDialog *window) {
        auto *dialog = qobject_cast<TEInfo2 *>(window);
        QVERIFY(dialog);
        const QList<QLabel *> dots = dotLabels(dialog);
        const QRect symbol = inkOf(control<QLabel>(dialog, "LSymbol"));
        QVERIFY(!symbol.isEmpty());
        QList<QRect> inks;
        for (qsizetype i = 0; i < dots.size(); ++i) {
            const QString name = dots[i]->objectName();
            QCOMPARE(dots[i]->parentWidget(), control<QLabel>(dialog, "LSymbol")->parentWidget());
            QCOMPARE(dots[i]->geometry(), designed[i]);
            const QRect ink = inkOf(dots[i]);
            QVERIFY2(!ink.isEmpty(), qPrintable(name));
            const bool onItsSide = i % 4 == 0   ? ink.bottom() < symbol.top()
                                   : i % 4 == 1 ? ink.left() > symbol.right()
                                   : i % 4 == 2 ? ink.top() > symbol.bottom()
                                                : ink.right() < symbol.left();
            QVERIFY2(onItsSide, qPrintable(name + QStringLiteral(" touches the symbol")));
            for (qsizetype j = 0; j < i; ++j) {
                QVERIFY2(!ink.intersects(inks[j]),
                         qPrintable(name + QStringLiteral(" covers ") + dots[j]->objectName()));
            }
            inks << ink;
        }
    });
}

QTEST_MAIN(TestNormalDialog)
#include "tst_normaldialog.moc"
