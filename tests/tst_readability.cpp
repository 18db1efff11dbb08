// SPDX-License-Identifier: MIT
// What must be readable in the windows, judged by their pixels: grid cells
// too wide for their column, the electron dot symbol between its dots, the
// orbital boxes' arrows, the dots, and the chart's focus frame. Registered at
// scale 1, 1.5 and 2.
#include "app/core/FocusFrame.h"
#include "app/core/TablePicture.h"
#include "app/forms/PictureControl.h"
#include "app/forms/UMain.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "data/ShownData.h"
#include "dialogs/forms/UAbout.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"
#include "dialogs/forms/USrchNumber.h"
#include "formsupport/ErrorBox.h"
#include "formsupport/FittedText.h"
#include "formsupport/FormFonts.h"
#include "FormTestSupport.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QTableWidget>
#include <QStyleOptionViewItem>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

class TestReadability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fittedText_data();
    void fittedText();
    void cellsTooWideOfferTheirWholeText_data();
    void cellsTooWideOfferTheirWholeText();
    void captionsAreNotSqueezedPastNinetyPercent();
    void captionFittingOnlyAtNinetyPercentIsCondensed();
    void symbolWholeBetweenTheDots_data();
    void symbolWholeBetweenTheDots();
    void arrowsAsHighAsCapitals_data();
    void arrowsAsHighAsCapitals();
    void dotsAreVisible();
    void focusFrameStandsOut_data();
    void focusFrameStandsOut();
    void everyFocusStopShowsItsFocus_data();
    void everyFocusStopShowsItsFocus();
    void messageBoxButtonsShowTheirFocus_data();
    void messageBoxButtonsShowTheirFocus();
    void framesStandOut_data();
    void framesStandOut();
    void toolTipsAreReadable_data();
    void toolTipsAreReadable();
    // Last: it changes the application's style.
    void selectedPropertyStandsOut_data();
    void selectedPropertyStandsOut();

private:
    std::unique_ptr<TTemporarySettings> m_settings;
};

namespace {
// How wide text is in the form font condensed to stretch per cent.
qreal widthAtStretch(const QString &text, int stretch, QFont font = formFont())
{
    font.setStretch(stretch);
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The narrowest stretch, in per cent, at which text fits room in font.
int neededStretch(const QString &text, const QFont &font, qreal room)
{
    int stretch = 100;
    while (stretch > 50 && widthAtStretch(text, stretch, font) > room)
        --stretch;
    return stretch;
}

// Whether a letter of text reaches below the line, towards the lower dots.
bool hasDescender(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return QStringLiteral("gjpqy").contains(c); });
}

// A normal dialog for element a, shown and filled.
std::unique_ptr<TEInfo2> shownNormalDialog(int atomicNumber)
{
    auto dialog = std::make_unique<TEInfo2>();
    dialog->Props = propertyTexts(atomicNumber);
    dialog->Occupancy = ElectronTable[std::size_t(atomicNumber - 1)];
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return dialog;
}

// The device pixels of a grab that hold ink: at least half covered and on
// the ink's side of mid-grey (darker on a light ground, lighter on a dark
// one), on whatever ground (a child without a background of its own grabs as
// transparent).
struct TInk
{
    QImage image;
    qreal ratio = 1;
    bool lightInk = false;

    [[nodiscard]] bool at(int x, int y) const
    {
        const QRgb pixel = image.pixel(x, y);
        return qAlpha(pixel) >= 128 && (lightInk ? qGray(pixel) >= 128 : qGray(pixel) < 128);
    }

    // The ink's bounding box in device pixels, inside limits.
    [[nodiscard]] std::optional<QRect> box(const QRect &limits) const
    {
        QRect found;
        for (int y = limits.top(); y <= limits.bottom(); ++y) {
            for (int x = limits.left(); x <= limits.right(); ++x) {
                if (at(x, y))
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found.isNull() ? std::nullopt : std::optional<QRect>(found);
    }
};

// The widget's ink in its own text colour on its own ground.
TInk grabInk(QWidget *widget)
{
    const QPixmap pixmap = widget->grab();
    const QPalette &palette = widget->palette();
    const bool lightInk = qGray(palette.color(widget->foregroundRole()).rgb())
                        > qGray(palette.color(widget->backgroundRole()).rgb());
    return {pixmap.toImage().convertToFormat(QImage::Format_ARGB32), pixmap.devicePixelRatio(), lightInk};
}

// How high the capitals of the dialog's own font stand, in device pixels.
int capitalHeight(QWidget *dialog)
{
    QLabel capitals(QStringLiteral("HEH"));
    capitals.setFont(dialog->font());
    capitals.adjustSize();
    const TInk ink = grabInk(&capitals);
    const auto box = ink.box(ink.image.rect());
    return box ? box->height() : 0;
}
} // namespace

void TestReadability::initTestCase()
{
    m_settings = std::make_unique<TTemporarySettings>();
    QAccessible::setActive(true);
}

void TestReadability::fittedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("room");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("condensed");

    const QFontMetricsF metrics(formFont());
    const QString caption = QStringLiteral("Half-life of most stable isotope");
    const qreal width = metrics.horizontalAdvance(caption);
    QTest::newRow("fits") << caption << width + 1 << true << false;
    QTest::newRow("trailing blanks do not count") << caption + QStringLiteral("      ") << width + 1 << true << false;
    QTest::newRow("a few pixels over: condensed") << caption << width - 4 << true << true;
    QTest::newRow("far too wide: cut short") << caption << width / 2 << false << false;
    // Condensing stops at 90 %: what fits at 91 % is condensed, what needs
    // 86 % is cut short rather than squeezed further.
    QTest::newRow("fits at 91 %: condensed") << caption << widthAtStretch(caption, 91) << true << true;
    QTest::newRow("needs 86 %: cut short") << caption << widthAtStretch(caption, 86) << false << false;
    // The boundary: what fits only at exactly 90 % is still condensed, what
    // is a fraction of a pixel wider there is cut short.
    QTest::newRow("fits only at exactly 90 %: condensed") << caption << widthAtStretch(caption, 90) << true << true;
    QTest::newRow("just over at 90 %: cut short") << caption << widthAtStretch(caption, 90) - 0.25 << false << false;
}

void TestReadability::fittedText()
{
    QFETCH(QString, text);
    QFETCH(qreal, room);
    QFETCH(bool, whole);
    QFETCH(bool, condensed);

    const TFittedText fitted = ::fittedText(text, formFont(), room);
    QCOMPARE(fitted.whole, whole);
    QCOMPARE(fitted.condensed, condensed);
    if (whole) {
        // Shown as stored, blanks and all.
        QCOMPARE(fitted.shown, text);
    } else {
        QVERIFY(fitted.shown.endsWith(QChar(0x2026)));
        QVERIFY(text.startsWith(fitted.shown.chopped(1)));
    }
    const qreal drawn = QFontMetricsF(fitted.font).horizontalAdvance(fitted.shown.trimmed());
    QVERIFY2(drawn <= room, qPrintable(QStringLiteral("%1 in %2").arg(drawn).arg(room)));
    if (condensed) {
        QVERIFY2(fitted.font.stretch() >= 90, qPrintable(QString::number(fitted.font.stretch())));
        // Condensed no more than it needs.
        QVERIFY(widthAtStretch(text.trimmed(), fitted.font.stretch() + 1) > room);
    }
}

void TestReadability::cellsTooWideOfferTheirWholeText_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("tooWide");

    // Catalogue order: row 10 is the discoverer, row 11 the half-life.
    QTest::newRow("103's discoverer, 50 characters") << 103 << 10 << 1 << true;
    QTest::newRow("the half-life caption") << 1 << 11 << 0 << true;
    QTest::newRow("astatine's crust content, 26 characters") << 85 << 15 << 1 << true;
    QTest::newRow("selenium's 25-character half-life fits") << 34 << 11 << 1 << false;
    QTest::newRow("hydrogen's discoverer fits") << 1 << 10 << 1 << false;
    QTest::newRow("the name caption fits") << 1 << 2 << 0 << false;
}

void TestReadability::cellsTooWideOfferTheirWholeText()
{
    QFETCH(int, atomicNumber);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, tooWide);

    auto dialog = shownNormalDialog(atomicNumber);
    QVERIFY(dialog);
    QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");
    const QTableWidgetItem *item = grid->item(row, column);
    const QString stored = column == 0 ? propertyCaption(row + 1) : propertyText(atomicNumber, row + 1);
    // The grid keeps the text as stored, trailing blanks included.
    QCOMPARE(item->text(), stored);

    const QRect cell = grid->visualItemRect(item);
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(grid->viewport(), &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    // A value's tooltip adds its unit after the whole text.
    const QString unit = column == 1 ? valueWithUnit(row + 1, stored) : QString();
    QCOMPARE(tip, tooWide ? (unit.isEmpty() ? stored : unit) : QString());
    if (tooWide && !unit.isEmpty())
        QVERIFY(tip.startsWith(stored.trimmed()));

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface *reader = table->tableInterface()->cellAt(row, column);
    QVERIFY(reader);
    // A reader hears the whole value, with its unit, and no trailing blank.
    QString whole = stored;
    while (whole.endsWith(QLatin1Char(' ')))
        whole.chop(1);
    QCOMPARE(reader->text(QAccessible::Name), unit.isEmpty() ? whole : unit);
}

void TestReadability::captionsAreNotSqueezedPastNinetyPercent()
{
    auto dialog = shownNormalDialog(1);
    QVERIFY(dialog);
    QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");
    auto *delegate = qobject_cast<TFittedTextDelegate *>(grid->itemDelegate());
    QVERIFY(delegate);
    QTableWidgetItem *item = grid->item(0, 0);

    // The room the style leaves for the caption column's text, with the
    // options a view gives its items.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.widget = grid;
    option.font = grid->font();
    option.rect = grid->visualItemRect(item);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    const int icon = grid->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, grid);
    option.decorationSize = QSize(icon, icon);
    option.features = QStyleOptionViewItem::HasDisplay;
    // The style sizes the text's place to the text, up to the cell: a text
    // longer than any gives the whole room.
    option.text = QString(200, QLatin1Char('x'));
    const QRect place = grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, grid);
    const qreal room = place.width() - 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);

    // A caption that would fit only at 86 %: the longest caption, lengthened
    // letter by letter until it needs that.
    QString caption = propertyCaption(Property::HalfLife);
    const QString more = QStringLiteral(" of the element in years iiiiiiiiiiiiiiii");
    for (qsizetype i = 0; i < more.size() && neededStretch(caption, grid->font(), room) > 86; ++i)
        caption += more[i];
    QCOMPARE(neededStretch(caption, grid->font(), room), 86);

    item->setText(caption);
    const QModelIndex index = grid->model()->index(0, 0);
    const TFittedText fitted = delegate->cellText(option, index);
    QVERIFY2(!fitted.whole, qPrintable(QStringLiteral("drawn whole at %1 %").arg(fitted.font.stretch())));
    QVERIFY(fitted.shown.endsWith(QChar(0x2026)));

    // Its whole text as tooltip, and to a screen reader.
    const QRect cell = grid->visualItemRect(item);
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(grid->viewport(), &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    QCOMPARE(tip, caption);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    QAccessibleInterface *reader = table->tableInterface()->cellAt(0, 0);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), caption);
}

// A caption that fits its column only at exactly 90 %, drawn by the grid:
// condensed to 90 % and whole, no tooltip needed beyond its own text.
void TestReadability::captionFittingOnlyAtNinetyPercentIsCondensed()
{
    auto dialog = shownNormalDialog(1);
    QVERIFY(dialog);
    QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");
    auto *delegate = qobject_cast<TFittedTextDelegate *>(grid->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex index = grid->model()->index(0, 0);
    const auto optionFor = [&] {
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.widget = grid;
        option.font = grid->font();
        option.rect = grid->visualItemRect(grid->item(0, 0));
        return option;
    };
    // The room the column leaves, less than its width by a fixed margin.
    const auto roomOf = [&](const QStyleOptionViewItem &option) {
        QStyleOptionViewItem text = option;
        text.features = QStyleOptionViewItem::HasDisplay;
        text.text = QString(200, QLatin1Char('x'));
        const QRect place = grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &text, grid);
        return place.width() - 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    };
    const int margin = grid->columnWidth(0) - roomOf(optionFor());

    // A caption with a whole number of pixels between its widths at 90 and
    // 91 %, and the column set to leave exactly that room.
    QString caption;
    int room = 0;
    const QString longest = propertyCaption(Property::HalfLife) + QStringLiteral(" of the element in years");
    for (qsizetype length = longest.size() - 24; length <= longest.size() && caption.isEmpty(); ++length) {
        const QString candidate = longest.left(length);
        room = int(std::ceil(widthAtStretch(candidate, 90, grid->font())));
        if (widthAtStretch(candidate, 91, grid->font()) > room)
            caption = candidate;
    }
    // Where the font engine draws 90 and 91 % alike (whole-pixel widths, as
    // Windows fonts have), no caption fits at 90 % alone.
    if (caption.isEmpty())
        QSKIP("this font's widths at 90 and 91 % are the same");
    grid->setColumnWidth(0, room + margin);
    QCOMPARE(roomOf(optionFor()), room);
    grid->item(0, 0)->setText(caption);

    const TFittedText fitted = delegate->cellText(optionFor(), index);
    QVERIFY2(fitted.whole, qPrintable(QStringLiteral("cut short as \"%1\"").arg(fitted.shown)));
    QVERIFY(fitted.condensed);
    QCOMPARE(fitted.font.stretch(), 90);
    QCOMPARE(fitted.shown, caption);
}

void TestReadability::symbolWholeBetweenTheDots_data()
{
    QTest::addColumn<int>("atomicNumber");
    // The layout's 27 pixels, which every symbol of one or two letters keeps
    // unless a letter would touch a dot: a fault that drew them all smaller
    // would still leave them clear of the dots.
    QTest::addColumn<bool>("fullSize");
    QTest::addColumn<QString>("palette");
    const auto row = [](int a, const QString &palette) {
        const QString symbol = propertyText(a, Property::Symbol);
        QTest::addRow("%d %s%s", a, qPrintable(symbol),
                      qPrintable(palette == QLatin1String("light") ? QString() : QStringLiteral(", ") + palette))
            << a << (symbol.size() < 3 && !hasDescender(symbol)) << palette;
    };
    for (int a = 1; a <= ElementCount; ++a)
        row(a, QStringLiteral("light"));
    // On a dark ground the symbol keeps the size it has on a light one.
    for (const QString &palette : {QStringLiteral("dark"), QStringLiteral("high contrast")}) {
        for (int a : {26, 12, 111})
            row(a, palette);
    }
}

void TestReadability::symbolWholeBetweenTheDots()
{
    QFETCH(int, atomicNumber);
    QFETCH(bool, fullSize);
    QFETCH(QString, palette);
    int lightSize = 0;
    if (palette != QLatin1String("light")) {
        auto light = shownNormalDialog(atomicNumber);
        QVERIFY(light);
        lightSize = QFontInfo(control<QLabel>(light, "LSymbol")->font()).pixelSize();
    }
    const TTestPalette shownOn(palette);
    auto dialog = shownNormalDialog(atomicNumber);
    QVERIFY(dialog);
    const QString symbol = propertyText(atomicNumber, Property::Symbol);
    QCOMPARE(control<QLabel>(dialog, "LSymbol")->text(), symbol);
    // The label keeps its place, so its centre stays where the dots expect it.
    QCOMPARE(control<QLabel>(dialog, "LSymbol")->geometry(), QRect(72, 32, 33, 31));
    QVERIFY(QFontMetricsF(control<QLabel>(dialog, "LSymbol")->font()).horizontalAdvance(symbol)
            <= control<QLabel>(dialog, "LSymbol")->width());
    // Shrunk only as far as it must be, and never to a size too small to read.
    const int size = QFontInfo(control<QLabel>(dialog, "LSymbol")->font()).pixelSize();
    qInfo("%s at %d px", qPrintable(symbol), size);
    if (fullSize)
        QCOMPARE(size, 27);
    QVERIFY2(size >= 16, qPrintable(QStringLiteral("%1 at %2 px").arg(symbol).arg(size)));
    if (lightSize != 0)
        QCOMPARE(size, lightSize);

    // Every dot place at once, so no element's count can hide a collision:
    // the box with the letters alone, with the dots alone and with neither.
    const QList<QLabel *> dots = dotLabels(dialog.get());
    auto grabWith = [&](bool letters, bool marks) {
        control<QLabel>(dialog, "LSymbol")->setVisible(letters);
        for (QLabel *dot : dots)
            dot->setVisible(marks);
        return grabInk(control<QGroupBox>(dialog, "GroupBox5"));
    };
    // The letters from a label grown on every side about the same centre, so
    // that whatever would leave the label shows.
    control<QLabel>(dialog, "LSymbol")
        ->setGeometry(control<QLabel>(dialog, "LSymbol")->geometry().adjusted(-10, -10, 10, 10));
    const TInk letters = grabWith(true, false);
    control<QLabel>(dialog, "LSymbol")->setGeometry(72, 32, 33, 31);
    const TInk marks = grabWith(false, true);
    const TInk ground = grabWith(false, false);
    auto letterAt = [&](int x, int y) { return letters.at(x, y) && !ground.at(x, y); };
    auto dotAt = [&](int x, int y) { return marks.at(x, y) && !ground.at(x, y); };

    // The letters lie whole inside the label, which would cut off the rest.
    const qreal ratio = letters.ratio;
    const QRect label(QPoint(int(std::ceil(72 * ratio)), int(std::ceil(32 * ratio))),
                      QPoint(int(105 * ratio) - 1, int(63 * ratio) - 1));
    QRect letterBox;
    const QRect image = letters.image.rect();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (letterAt(x, y))
                letterBox |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!letterBox.isNull());
    QVERIFY2(label.contains(letterBox),
             qPrintable(QStringLiteral("letters at %1..%2, label %3..%4").arg(letterBox.left())
                            .arg(letterBox.right()).arg(label.left()).arg(label.right())));

    // No dot touches a letter: no letter pixel on or beside a dot pixel.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!dotAt(x, y))
                continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (image.contains(x + dx, y + dy) && letterAt(x + dx, y + dy))
                        QFAIL(qPrintable(QStringLiteral("a dot touches a letter at device pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
    }
}

void TestReadability::arrowsAsHighAsCapitals_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::newRow("neon: up and down in every box") << 10;
    QTest::newRow("hydrogen: one up arrow") << 1;
}

void TestReadability::arrowsAsHighAsCapitals()
{
    QFETCH(int, atomicNumber);
    auto dialog = shownNormalDialog(atomicNumber);
    QVERIFY(dialog);
    const int capitals = capitalHeight(dialog.get());
    QVERIFY(capitals > 0);
    for (QLineEdit *box : orbitalBoxes(dialog.get())) {
        if (!box->isVisible())
            continue;
        const int arrows = int(box->text().size());
        const TInk ink = grabInk(box);
        // Inside the frame only.
        const int frame = int(std::ceil(2 * ink.ratio));
        const QRect inside = ink.image.rect().adjusted(frame, frame, -frame, -frame);
        const auto drawn = ink.box(inside);
        QVERIFY2(drawn, qPrintable(box->objectName()));
        QVERIFY2(drawn->height() >= capitals,
                 qPrintable(QStringLiteral("%1: arrows %2 device pixels high, capitals %3")
                                .arg(box->objectName()).arg(drawn->height()).arg(capitals)));
        // Each arrow whole: as many separate columns of ink as arrows, none cut
        // at the box's edge.
        int runs = 0;
        bool inRun = false;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            bool column = false;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                column = column || ink.at(x, y);
            runs += column && !inRun ? 1 : 0;
            inRun = column;
        }
        QCOMPARE(runs, arrows);
        QVERIFY(drawn->left() > inside.left() && drawn->right() < inside.right());
        QVERIFY(QFontMetricsF(box->font()).horizontalAdvance(box->text()) <= box->width());
    }
}

void TestReadability::dotsAreVisible()
{
    auto dialog = shownNormalDialog(10);
    QVERIFY(dialog);
    for (QLabel *dot : {control<QLabel>(dialog, "Dot1"), control<QLabel>(dialog, "Dot4")}) {
        const TInk ink = grabInk(dot);
        const auto drawn = ink.box(ink.image.rect());
        QVERIFY(drawn);
        // At least three pixels either way, at every scale.
        QVERIFY2(drawn->width() >= 3 * ink.ratio - 0.5 && drawn->height() >= 3 * ink.ratio - 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(drawn->width()).arg(drawn->height())));
    }
}

void TestReadability::focusFrameStandsOut_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("framed");
    QTest::newRow("hydrogen, non-metal") << QList<int>{} << 1;
    QTest::newRow("helium, at the picture's right edge") << QList<int>{Qt::Key_Right} << 2;
    QTest::newRow("lithium, metal") << QList<int>{Qt::Key_Down} << 3;
    QTest::newRow("boron, semi-metal") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right} << 5;
}

void TestReadability::focusFrameStandsOut()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, framed);

    TMain main;
    Main = &main;
    main.resize(700, 500);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TPictureControl *chart = main.image1();
    chart->setFocus();
    QTRY_VERIFY(chart->hasFocus());
    QTest::keyClick(chart, Qt::Key_Down); // the first arrow puts the frame on hydrogen
    QTest::keyClick(chart, Qt::Key_Up);
    for (int key : keys)
        QTest::keyClick(chart, Qt::Key(key));
    QCOMPARE(chart->framedElement(), framed);

    const QPixmap grabbed = chart->grab();
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = grabbed.devicePixelRatio();
    // The device pixel at the middle of picture pixel p.
    auto at = [&](QPoint p) {
        return shown.pixel(std::min(shown.width() - 1, int(std::floor((p.x() + 0.5) * ratio))),
                           std::min(shown.height() - 1, int(std::floor((p.y() + 0.5) * ratio))));
    };
    const QImage &picture = chart->picture();
    const QRect box = cellBox(framed);
    const QRgb fill = picture.pixel(box.center() + QPoint(0, 2));

    // Two solid rings in the box's outermost pixels, one white, one black.
    auto ringTone = [&](const QRect &ring) -> std::optional<QRgb> {
        std::optional<QRgb> tone;
        for (int x = ring.left(); x <= ring.right(); ++x) {
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                if (x != ring.left() && x != ring.right() && y != ring.top() && y != ring.bottom())
                    continue;
                const QRgb pixel = at(QPoint(x, y)) | 0xff000000;
                if (tone && *tone != pixel)
                    return std::nullopt;
                tone = pixel;
            }
        }
        return tone;
    };
    const auto outer = ringTone(box);
    const auto inner = ringTone(box.adjusted(1, 1, -1, -1));
    QVERIFY2(outer && inner, "the frame is not two solid rings");
    QVERIFY((*outer == ChartColor::White && *inner == ChartColor::Black)
            || (*outer == ChartColor::Black && *inner == ChartColor::White));
    // The ring on the fill stands out from it; the white ring from the gaps.
    QVERIFY2(contrastRatio(*inner, fill) >= 3, qPrintable(QString::number(contrastRatio(*inner, fill))));
    QCOMPARE(contrastRatio(ChartColor::White, ChartColor::Black), 21.0);

    // Everything else shows the picture as drawn, the cell's text included.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p(x, y);
            if (box.contains(p) && !box.adjusted(2, 2, -2, -2).contains(p))
                continue;
            if ((at(p) | 0xff000000) != (picture.pixel(p) | 0xff000000))
                QFAIL(qPrintable(QStringLiteral("picture pixel %1,%2 changed").arg(x).arg(y)));
        }
    }
    Main = nullptr;
}

using WindowFactory = std::function<QWidget *()>;
Q_DECLARE_METATYPE(WindowFactory)

namespace {
// The contrast ratio of two colours, as the accessibility guidelines count it.
qreal contrast(QRgb one, QRgb other)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const qreal s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const qreal a = luminance(one) + 0.05;
    const qreal b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}
} // namespace

void TestReadability::everyFocusStopShowsItsFocus_data()
{
    QTest::addColumn<WindowFactory>("make");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("palette");
    const WindowFactory normal = [] {
        auto *dialog = new TEInfo2;
        dialog->Props = propertyTexts(26);
        dialog->Occupancy = ElectronTable[25];
        return dialog;
    };
    const QList<std::tuple<const char *, WindowFactory, const char *>> stops = {
        {"normal dialog, OK, the default button", normal, "OKButton"},
        {"normal dialog, valence energy level", normal, "VELev"},
        {"normal dialog, valence orbital", normal, "VOrb"},
        {"normal dialog, valence electrons", normal, "VENo"},
        {"normal dialog, dot diagram", normal, "LSymbol"},
        {"normal dialog, property list", normal, "StringGrid1"},
        {"normal dialog, configuration", normal, "Memo1"},
        {"normal dialog, an orbital box", normal, "Edit2"},
        {"simplified dialog, OK", [] { return new TEInfo; }, "OKButton"},
        {"simplified dialog, a field", [] { return new TEInfo; }, "DensityEdit"},
        {"simplified dialog, Discoverer", [] { return new TEInfo; }, "DiscovererMemo"},
        {"number search, the number", [] { return new TSrchNumber; }, "SpinEdit1"},
        {"number search, the name", [] { return new TSrchNumber; }, "Edit2"},
        {"options, the chooser", [] { return new TOptions; }, "ComboBox1"},
        {"options, the order", [] { return new TOptions; }, "ListBox1"},
        {"number search, OK", [] { return new TSrchNumber; }, "OKButton"},
        {"number search, Cancel", [] { return new TSrchNumber; }, "CancelButton"},
        {"options, OK", [] { return new TOptions; }, "OKButton"},
        {"About box, OK", [] { return new TAboutBox; }, "OKButton"},
    };
    for (const QString &palette : testPaletteNames()) {
        const QString suffix = palette == QLatin1String("light") ? QString() : QStringLiteral(", ") + palette;
        for (const auto &[tag, make, stop] : stops)
            QTest::addRow("%s%s", tag, qPrintable(suffix)) << make << QString::fromLatin1(stop) << palette;
    }
}

namespace {
// Focus shows as a closed ring at least two pixels wide (device pixels at
// scale 1, more at larger scales) whose every pixel stands out 3:1 from what
// the same place shows without the focus.
void verifyFocusRing(QWidget *window, QWidget *target)
{
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    const QPixmap focusedGrab = window->grab();
    target->clearFocus();
    QTRY_VERIFY(!target->hasFocus());
    const QImage before = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage after = focusedGrab.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after.size(), before.size());
    const qreal ratio = focusedGrab.devicePixelRatio();

    // Round the stop, near it (the dot diagram's round its dots too). The
    // other buttons are left out: the default one hands its look to a focused
    // button beside it, as styles draw it.
    const QRect place(target->mapTo(window, QPoint(0, 0)) * ratio, target->size() * ratio);
    const int near = int(12 * ratio);
    QRegion others;
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button != target)
            others += QRect(button->mapTo(window, QPoint(0, 0)) * ratio, button->size() * ratio);
    }
    QImage ring(after.size(), QImage::Format_RGB32);
    ring.fill(Qt::black);
    QRect box;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (contrast(after.pixel(x, y), before.pixel(x, y)) >= 3.0 && !others.contains(QPoint(x, y))) {
                ring.setPixel(x, y, qRgb(255, 255, 255));
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(box.isValid(), "the focus shows nowhere");
    QVERIFY(place.adjusted(-near, -near, near, near).contains(box));
    QVERIFY(box.contains(place.center()));
    const int least = int(std::ceil(2 * ratio - 0.5));
    // The longest run of the ring within the outermost pixels of each side: a
    // default button's own rim, outside its ring, may change too.
    const int depth = int(8 * ratio);
    const auto run = [&ring, depth](QPoint from, QPoint step) {
        int n = 0, longest = 0;
        for (QPoint p = from; ring.rect().contains(p) && (p - from).manhattanLength() < depth; p += step) {
            n = ring.pixel(p) == qRgb(255, 255, 255) ? n + 1 : 0;
            longest = std::max(longest, n);
        }
        return longest;
    };
    // At the middle of each side, or a quarter along it: where a button's
    // access key underline (Wine's "&No") lies under the ring, the ring's
    // pixels there were dark before.
    for (const qreal along : {0.5, 0.25, 0.75}) {
        const int x = box.left() + int(box.width() * along), y = box.top() + int(box.height() * along);
        if (run({x, box.top()}, {0, 1}) >= least && run({x, box.bottom()}, {0, -1}) >= least
            && run({box.left(), y}, {1, 0}) >= least && run({box.right(), y}, {-1, 0}) >= least)
            return;
    }
    QFAIL("the ring is not two pixels wide on every side");
}
} // namespace

void TestReadability::everyFocusStopShowsItsFocus()
{
    QFETCH(WindowFactory, make);
    QFETCH(QString, stop);
    QFETCH(QString, palette);
    const TTestPalette shownOn(palette);
    std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    auto *target = window->findChild<QWidget *>(stop);
    QVERIFY(target);
    verifyFocusRing(window.get(), target);
}

void TestReadability::messageBoxButtonsShowTheirFocus_data()
{
    QTest::addColumn<bool>("exitQuestion");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("palette");
    for (const QString &palette : testPaletteNames()) {
        QTest::addRow("Exit question, Yes, %s", qPrintable(palette)) << true << int(QMessageBox::Yes) << palette;
        QTest::addRow("Exit question, No, %s", qPrintable(palette)) << true << int(QMessageBox::No) << palette;
        QTest::addRow("error box, OK, %s", qPrintable(palette)) << false << int(QMessageBox::Ok) << palette;
    }
}

// The message boxes as the program shows them, with the dialogs' ring.
void TestReadability::messageBoxButtonsShowTheirFocus()
{
    QFETCH(bool, exitQuestion);
    QFETCH(int, button);
    QFETCH(QString, palette);
    const TTestPalette shownOn(palette);
    TMain main;
    Main = &main;
    const auto forget = qScopeGuard([] { Main = nullptr; });
    bool checked = false;
    TModalScript script;
    script.then("QMessageBox", [&](QWidget *box) {
        auto *target = static_cast<QMessageBox *>(box)->button(QMessageBox::StandardButton(button));
        QVERIFY(target);
        verifyFocusRing(box, target);
        checked = true;
        pressMessageButton(box, exitQuestion ? QMessageBox::No : QMessageBox::Ok);
    });
    if (exitQuestion)
        main.Exit1Click();
    else
        showErrorMessage(QStringLiteral("Such an element does not exist!"));
    QVERIFY(script.finished());
    QVERIFY(checked);
}

void TestReadability::framesStandOut_data()
{
    QTest::addColumn<WindowFactory>("make");
    QTest::addColumn<QString>("palette");
    // Iron's three empty 4p boxes.
    const WindowFactory normal = [] {
        auto *dialog = new TEInfo2;
        dialog->Props = propertyTexts(26);
        dialog->Occupancy = ElectronTable[25];
        return dialog;
    };
    for (const QString &palette : testPaletteNames()) {
        QTest::addRow("normal dialog, %s", qPrintable(palette)) << normal << palette;
        QTest::addRow("simplified dialog, %s", qPrintable(palette))
            << WindowFactory([] { return new TEInfo; }) << palette;
        QTest::addRow("number search, %s", qPrintable(palette))
            << WindowFactory([] { return new TSrchNumber; }) << palette;
    }
}

// Every text field's and group box's frame stands out 3:1 from the ground
// beside it, at the middle of its left, right and bottom sides (a group
// box's caption sits on its top).
void TestReadability::framesStandOut()
{
    QFETCH(WindowFactory, make);
    QFETCH(QString, palette);
    const TTestPalette shownOn(palette);
    std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // No focus ring beside a frame.
    if (auto *ok = window->findChild<QWidget *>(QStringLiteral("OKButton")))
        ok->setFocus();
    const QPixmap grabbed = window->grab();
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = grabbed.devicePixelRatio();

    QList<QWidget *> framed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const auto *edit = qobject_cast<QLineEdit *>(widget);
        const auto *memo = qobject_cast<QPlainTextEdit *>(widget);
        const bool owned = qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
                        || qobject_cast<QComboBox *>(widget->parentWidget());
        if (widget->isVisible() && ((edit && edit->hasFrame() && !owned) || memo || qobject_cast<QGroupBox *>(widget)))
            framed << widget;
    }
    QVERIFY(framed.size() >= 2);
    for (QWidget *widget : framed) {
        const QRect place(QPointF(widget->mapTo(window.get(), QPoint(0, 0))) .toPoint() * ratio,
                          widget->size() * ratio);
        const int outside = int(std::ceil(2 * ratio));
        const QPoint middle = place.center();
        // From the ground outside the side to its first two pixels inside.
        const QList<std::pair<QPoint, QPoint>> sides = {
            {{place.left() - outside, middle.y()}, {1, 0}},
            {{place.right() + outside, middle.y()}, {-1, 0}},
            {{middle.x(), place.bottom() + outside}, {0, -1}}};
        for (const auto &[ground, inward] : sides) {
            QVERIFY(shown.rect().contains(ground));
            const QPoint edge = ground + inward * outside;
            qreal best = 0;
            for (int i = 0; i < outside; ++i)
                best = std::max(best, contrast(shown.pixel(edge + inward * i), shown.pixel(ground)));
            QVERIFY2(best >= 3, qPrintable(QStringLiteral("%1 at %2,%3: %4:1").arg(widget->objectName())
                                               .arg(edge.x()).arg(edge.y()).arg(best, 0, 'f', 2)));
        }
    }
}

void TestReadability::toolTipsAreReadable_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("palette");
    const QStringList palettes = testPaletteNames() << QStringLiteral("grey on white");
    for (const QString &palette : palettes) {
        for (const char *shown : {"chart", "grid cell too narrow", "value with its unit", "field's unit"})
            QTest::addRow("%s, %s", shown, qPrintable(palette)) << QString::fromLatin1(shown) << palette;
    }
}

// A tooltip's text stands out 4.5:1 from its ground, whatever colours the
// tooltip palette or the style gives it: Wine's visual theme sets grey text
// (166, 166, 166) on white, the last rows' palette.
void TestReadability::toolTipsAreReadable()
{
    QFETCH(QString, shown);
    QFETCH(QString, palette);
    const QPalette before = QToolTip::palette();
    QPalette tips = testPalette(palette);
    if (palette == QLatin1String("grey on white")) {
        tips.setColor(QPalette::ToolTipBase, Qt::white);
        tips.setColor(QPalette::ToolTipText, QColor(166, 166, 166));
    }
    QToolTip::setPalette(tips);
    const auto restore = qScopeGuard([&before] {
        QToolTip::hideText();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QToolTip::setPalette(before);
    });
    QToolTip::hideText();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::unique_ptr<TMain> main;
    std::unique_ptr<TEInfo2> dialog;
    std::unique_ptr<TEInfo> simplified;
    QWidget *target = nullptr;
    QPoint at;
    if (shown == QLatin1String("field's unit")) {
        // A field's own tooltip, which Qt shows by itself: iron's "7.87 g/cm³".
        simplified = std::make_unique<TEInfo>();
        simplified->showProperties(propertyTexts(26));
        simplified->show();
        QVERIFY(QTest::qWaitForWindowExposed(simplified.get()));
        target = control<QLineEdit>(simplified, "DensityEdit");
        at = target->rect().center();
    } else if (shown == QLatin1String("chart")) {
        main = std::make_unique<TMain>();
        Main = main.get();
        main->resize(700, 500);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        target = main->image1();
        at = cellBox(26).center();
    } else {
        // Row 10 is 103's 50-character discoverer; row 6, iron's density, "7.87 g/cm³".
        const bool unit = shown == QLatin1String("value with its unit");
        dialog = shownNormalDialog(unit ? 26 : 103);
        QVERIFY(dialog);
        QTableWidget *grid = control<QTableWidget>(dialog, "StringGrid1");
        target = grid->viewport();
        at = grid->visualItemRect(grid->item(unit ? 6 : 10, 1)).center();
    }
    const auto forget = qScopeGuard([] { Main = nullptr; });
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &help);
    QVERIFY(QToolTip::isVisible());
    QWidget *tip = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("QTipLabel"))
            tip = window;
    }
    QVERIFY(tip);
    const QPixmap grabbed = tip->grab();
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the tooltip's frame: its ground and its most distinct pixel.
    const int frame = int(std::ceil(3 * grabbed.devicePixelRatio()));
    const QRgb ground = image.pixel(frame, frame);
    qreal best = 0;
    for (int y = frame; y < image.height() - frame; ++y) {
        for (int x = frame; x < image.width() - frame; ++x)
            best = std::max(best, contrast(image.pixel(x, y), ground));
    }
    QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1:1").arg(best, 0, 'f', 2)));
}

void TestReadability::selectedPropertyStandsOut_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("focus");
    // The platform's own style (Windows' on Windows and Wine), Windows' classic one and Fusion.
    QStringList styles = {QApplication::style()->name()};
    for (const QString &other : {QStringLiteral("windows"), QStringLiteral("fusion")}) {
        if (!styles.contains(other, Qt::CaseInsensitive) && QStyleFactory::keys().contains(other, Qt::CaseInsensitive))
            styles << other;
    }
    for (const QString &style : styles) {
        for (const QString &palette : testPaletteNames()) {
            for (const char *focus : {"ListBox1", "MoveUpButton"}) {
                QTest::addRow("%s, %s, focus on %s", qPrintable(style), qPrintable(palette), focus)
                    << style << palette << QString::fromLatin1(focus);
            }
        }
    }
}

// The options list's selected row stands out 3:1 from the others, while the
// list has the focus and while the buttons that move the row have it.
void TestReadability::selectedPropertyStandsOut()
{
    QFETCH(QString, style);
    QFETCH(QString, palette);
    QFETCH(QString, focus);
    const QString before = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(style));
    const auto restore = qScopeGuard([&before] { QApplication::setStyle(QStyleFactory::create(before)); });
    const TTestPalette shownOn(palette);
    TOptions options;
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    options.activateWindow();
    auto *list = options.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    auto *focused = options.findChild<QWidget *>(focus);
    QVERIFY(list && focused);
    list->setCurrentRow(2);
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    QVERIFY(list->item(2)->isSelected());

    const QPixmap grabbed = list->viewport()->grab();
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = grabbed.devicePixelRatio();
    // Right of the captions, at the middle of the row and of the rows beside it.
    const auto groundOf = [&](int row) {
        const QRect place = list->visualItemRect(list->item(row));
        return shown.pixel(QPoint(place.right() - 4, place.center().y()) * ratio);
    };
    for (int other : {1, 3}) {
        const qreal ratioFound = contrast(groundOf(2), groundOf(other));
        QVERIFY2(ratioFound >= 3, qPrintable(QStringLiteral("%1:1 against row %2").arg(ratioFound, 0, 'f', 2).arg(other)));
    }
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
