// SPDX-License-Identifier: MIT
#include "app/core/ChartFont.h"
#include "app/core/HitTest.h"
#include "app/core/TablePicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The expectations below are rebuilt from the chart's rules on their own (the
// element placement, classes and symbols are written out here again), so a slip
// in the picture's geometry tables shows up as a difference.

namespace {

// Compares the drawn chart pixel by pixel with a second description of it kept here, and checks
// hit testing and the font alongside. The atomic number leads through boxOf() to the fill and its
// text runs, and TextRun and inkOf() turn the font's bits into the ink expected at a point. The
// English picture is drawn once in initTestCase() and shared by the later tests. The translation
// tests draw another picture while a translator is installed and compare it with the shared one.
// Since expected ink is read from the same font the chart uses, separate tests check the glyphs
// themselves.
constexpr std::array<std::string_view, 112> Symbols = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si",
    "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni",
    "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo",
    "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba",
    "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb",
    "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po",
    "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf",
    "Es", "Fm", "Md", "No", "Lr", "Unq", "Unp", "Unh", "Uns", "Uno", "Une", "Uun", "Uuu", "Uub",
};

// The table starts at hydrogen in slot 0, so an atomic number from 1 to 112 is required: 26 reads
// slot 25, "Fe". The range is not checked here.
std::string_view symbolOf(int atomicNumber) { return Symbols[std::size_t(atomicNumber - 1)]; }

QString tagOf(int atomicNumber)
{
    // The symbol is a view, so its length is passed along with the pointer instead of relying on a
    // terminating null. Element 26 becomes "Fe(26)".
    return QStringLiteral("%1(%2)")
        .arg(QLatin1String(symbolOf(atomicNumber).data(), qsizetype(symbolOf(atomicNumber).size())))
        .arg(atomicNumber);
}

bool isSeries(int atomicNumber)
{
    // La (57) and Ac (89) are left out because boxOf() places them in the main grid, in the third
    // column of periods 6 and 7.
    return (atomicNumber >= 58 && atomicNumber <= 71) || (atomicNumber >= 90 && atomicNumber <= 103);
}

// Top-left corner of the 32 x 40 box of an element.
QPoint boxOf(int a)
{
    // Columns count from 0 and periods from 1. The 16 pixels on the left are the margin that holds
    // the period numbers. Fe (26) is grid(7, 4), which gives (240, 120).
    const auto grid = [](int column, int period) { return QPoint(16 + 32 * column, 40 * (period - 1)); };
    // The ranges are tested in ascending order and each line relies on the ones above having
    // returned: a <= 10 means 5 to 10 here. A new range has to go in at its place in that order.
    if (a == 1) return grid(0, 1);
    if (a == 2) return grid(17, 1);
    if (a <= 4) return grid(a - 3, 2);
    if (a <= 10) return grid(12 + a - 5, 2);
    if (a <= 12) return grid(a - 11, 3);
    if (a <= 18) return grid(12 + a - 13, 3);
    if (a <= 36) return grid(a - 19, 4);
    if (a <= 54) return grid(a - 37, 5);
    if (a <= 57) return grid(a - 55, 6);
    // The two series rows stand below the grid, start at x 144 and have their own heights. Lu (71)
    // lands at 144 + 32 * 13 = 560, the same x as the grid's last column, so both end at the
    // picture's width of 592.
    if (a <= 71) return QPoint(144 + 32 * (a - 58), 296);
    // Hf (72) continues in column 3, right after La in column 2, as the fourteen elements between
    // them were taken by the line above.
    if (a <= 86) return grid(3 + a - 72, 6);
    if (a <= 89) return grid(a - 87, 7);
    if (a <= 103) return QPoint(144 + 32 * (a - 90), 352);
    return grid(3 + a - 104, 7);
}

// The box's first column and first row stay out of the fill. They form the black gap between
// neighbours, leaving 31 x 39 of the 32 x 40 pixels.
QRect fillOf(int a) { return QRect(boxOf(a) + QPoint(1, 1), QSize(31, 39)); }

QRgb classColour(int a)
{
    // Whatever is in neither set counts as a metal, including 104 to 112. The sets are static so
    // that they are built once and not for each element.
    static const QSet<int> nonMetals = {1, 2, 6, 7, 8, 9, 10, 15, 16, 17, 18, 34, 35, 36, 53, 54, 85, 86};
    static const QSet<int> semiMetals = {5, 14, 32, 33, 51, 52};
    if (nonMetals.contains(a)) return ChartColor::NonMetal;
    if (semiMetals.contains(a)) return ChartColor::SemiMetal;
    return ChartColor::Metal;
}

// A run of text in the picture: where its first 8 x 8 cell starts.
struct TextRun
{
    QPoint at;
    std::string text;

    // Cells follow each other without a gap, 8 pixels apart. The index is not checked against the
    // length of the text.
    [[nodiscard]] QRect cell(int i) const { return QRect(at + QPoint(8 * i, 0), QSize(8, 8)); }
    [[nodiscard]] QRect bounds() const { return QRect(at, QSize(8 * int(text.size()), 8)); }

    // Whether the font puts ink at picture point p.
    [[nodiscard]] bool inkAt(QPoint p) const
    {
        // This has to come first: it keeps the character index and the glyph row below within
        // range. A point left of the text would otherwise give a negative column.
        if (!bounds().contains(p)) return false;
        const int column = p.x() - at.x();
        const ChartGlyph &glyph = chartGlyph(text[std::size_t(column / 8)]);
        // A glyph is eight rows of one byte, with the highest bit as the leftmost pixel. Column 10
        // of a run is character 1, bit 0x80 >> 2 = 0x20.
        return (glyph[std::size_t(p.y() - at.y())] & (0x80u >> (column % 8))) != 0;
    }
};

std::vector<TextRun> cellTexts(int a)
{
    const QPoint fill = fillOf(a).topLeft();
    const std::string_view symbol = symbolOf(a);
    // The number sits one pixel in from the fill's corner. The symbol is centred by moving left 4
    // pixels, half a cell, for each letter: one letter starts at 12, two at 8 and three at 4. For
    // H the fill starts at (17, 1), so its symbol starts at (29, 24).
    return {
        {fill + QPoint(1, 1), std::to_string(a)},
        {fill + QPoint(16 - 4 * int(symbol.size()), 23), std::string(symbol)},
    };
}

struct Label
{
    // The tag becomes the name of the test's data row, so it should stay unique within the list.
    const char *tag;
    TextRun run;
};

const std::vector<Label> &allLabels()
{
    // The period numbers lie in the left margin, 16 rows below the top of their period: 16 + 40 *
    // (period - 1). The texts are the English ones, so this list describes the picture drawn
    // without a translator. Its characters add up to the 57 used in
    // unnamedPixelsAndEmptyPositionsAreBlack().
    static const std::vector<Label> all = {
        {"period 1", {{4, 16}, "1"}},
        {"period 2", {{4, 56}, "2"}},
        {"period 3", {{4, 96}, "3"}},
        {"period 4", {{4, 136}, "4"}},
        {"period 5", {{4, 176}, "5"}},
        {"period 6", {{4, 216}, "6"}},
        {"period 7", {{4, 256}, "7"}},
        {"Lanthanides", {{145, 286}, "Lanthanides"}},
        {"Actinides", {{145, 342}, "Actinides"}},
        {"metal legend", {{18, 300}, "- Metal"}},
        {"non-metal legend", {{18, 320}, "- Non-metal"}},
        {"semi-metal legend", {{18, 340}, "- Semi-metal"}},
    };
    return all;
}

struct Swatch
{
    const char *tag;
    QRect rect;
    QRgb colour;
};

// A swatch covers x 0 to 16 and its legend text starts at 18, which leaves column 17 black between
// them. legendSwatches() checks that column as part of the ring.
const std::array<Swatch, 3> Swatches = {{
    {"metal", QRect(0, 300, 17, 9), ChartColor::Metal},
    {"non-metal", QRect(0, 320, 17, 9), ChartColor::NonMetal},
    {"semi-metal", QRect(0, 340, 17, 9), ChartColor::SemiMetal},
}};

// The places of the chart's five words: where each starts and where its ink
// must end, the English text and the message it comes from.
struct WordPlace
{
    // The untranslated text is also the key under which the catalogue is asked for the word, so it
    // must match the chart's message exactly.
    const char *source;
    QRect rect;
};

// The two-point QRect includes both corners, so a legend place is 126 pixels wide and a series
// heading 447, each 8 high. The legend ends at x 143, just before the series rows begin at 144.
// longWordsDrawnNarrower() takes the last entry by its index, so the order matters.
const std::array<WordPlace, 5> WordPlaces = {{
    {"Lanthanides", QRect(QPoint(145, 286), QPoint(591, 293))},
    {"Actinides", QRect(QPoint(145, 342), QPoint(591, 349))},
    {"- Metal", QRect(QPoint(18, 300), QPoint(143, 307))},
    {"- Non-metal", QRect(QPoint(18, 320), QPoint(143, 327))},
    {"- Semi-metal", QRect(QPoint(18, 340), QPoint(143, 347))},
}};

bool inAWordPlace(QPoint p)
{
    return std::ranges::any_of(WordPlaces, [p](const WordPlace &place) { return place.rect.contains(p); });
}

// Whether text set from origin at advance pixels a character puts ink at p.
bool inkOf(const QString &text, QPoint origin, int advance, QPoint p)
{
    // Counting whole code points gives each character one cell, whatever its length in UTF-16.
    const std::u32string characters = text.toStdU32String();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // With an advance below 8 the cells overlap, so one point can belong to two characters. At
        // an advance of 6, column 6 of the first character is column 0 of the second. A blank bit
        // in one therefore does not end the search.
        const int column = p.x() - origin.x() - advance * int(i);
        const int row = p.y() - origin.y();
        if (column < 0 || column >= 8 || row < 0 || row >= 8)
            continue;
        if ((chartGlyph(characters[i])[std::size_t(row)] & (0x80u >> column)) != 0)
            return true;
    }
    return false;
}

// The catalogue of one language for one test, straight from the build.
class TCatalogue
{
public:
    explicit TCatalogue(const QString &language)
    {
        // The catalogue is installed only when its file was loaded, and the flag is true only when
        // both steps worked. The test has to ask loaded() before it trusts the words.
        m_loaded = m_translator.load(QStringLiteral("orvantis-table_") + language, QStringLiteral(CATALOGUE_DIR))
            && QCoreApplication::installTranslator(&m_translator);
    }
    // Removing the translator here also covers a test that returns early on a failed check, so the
    // next language starts without this one.
    ~TCatalogue() { QCoreApplication::removeTranslator(&m_translator); }
    // The application keeps the address of the installed translator, so the object must stay where
    // it was built.
    TCatalogue(const TCatalogue &) = delete;
    TCatalogue &operator=(const TCatalogue &) = delete;
    [[nodiscard]] bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// A translator that gives the chart's last legend entry one text.
class TOneWord : public QTranslator
{
public:
    explicit TOneWord(QString word) : m_word(std::move(word)) {}
    // A QTranslator without loaded data calls itself empty, and installTranslator() then returns
    // false. Overriding this lets the test's check of that result pass.
    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means no translation, so the other messages fall back to their English
        // source text and that part of the picture stays unchanged.
        return qstrcmp(context, "TablePicture") == 0 && qstrcmp(source, "- Semi-metal") == 0 ? m_word : QString();
    }

private:
    QString m_word;
};

QString at(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }
// The alpha byte is masked off, so comparisons made through this text look at red, green and blue
// alone.
QString hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffffu, 6, 16, QLatin1Char('0')); }

} // namespace

// Qt Test runs initTestCase() before the others and calls a test once for each row that its _data
// function adds.
class TestTablePicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeAndFormat();
    void onlyTheFiveColours();
    void cells_data();
    void cells();
    void unnamedPixelsAndEmptyPositionsAreBlack();
    void cellTextPositions_data();
    void cellTextPositions();
    void labels_data();
    void labels();
    void whiteOnlyInLabels();
    void legendSwatches_data();
    void legendSwatches();
    void glyphRows_data();
    void glyphRows();
    void glyphsAreDistinct();
    void unknownCharactersAreBlank();
    void textAdvancesAndClips();
    void translatedWords_data();
    void translatedWords();
    void longWordsDrawnNarrower_data();
    void longWordsDrawnNarrower();

private:
    // The English picture, drawn before any translator is installed. The tests only read it, and
    // the translation tests use it as the reference for what must not change.
    QImage m_picture;
};

void TestTablePicture::initTestCase()
{
    m_picture = drawTablePicture();
}

void TestTablePicture::sizeAndFormat()
{
    QCOMPARE(m_picture.size(), QSize(592, 400));
    // For this format pixel() returns an alpha of 0xff, which the direct comparisons with the
    // chart's colours depend on.
    QCOMPARE(m_picture.format(), QImage::Format_RGB32);
}

void TestTablePicture::onlyTheFiveColours()
{
    const QSet<QRgb> allowed = {ChartColor::Black, ChartColor::White, ChartColor::Metal,
                                ChartColor::NonMetal, ChartColor::SemiMetal};
    for (int y = 0; y < m_picture.height(); ++y) {
        for (int x = 0; x < m_picture.width(); ++x) {
            // Stray shades, such as those from smoothed text, would be caught here even where no
            // other test names the pixel.
            if (!allowed.contains(m_picture.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("colour %1 at %2").arg(hex(m_picture.pixel(x, y)), at({x, y}))));
        }
    }
}

void TestTablePicture::cells_data()
{
    QTest::addColumn<int>("atomicNumber");
    for (int a = 1; a <= 112; ++a)
        QTest::newRow(qPrintable(tagOf(a))) << a;
}

// Gap row and column black; the fill in the class colour except exactly the
// font's ink of the number and the symbol, which is black; and every filled
// pixel selects this element (in the two series rows except their last row,
// where the release bands end one row higher).
void TestTablePicture::cells()
{
    QFETCH(int, atomicNumber);
    const QPoint box = boxOf(atomicNumber);
    // Just the top row and left column are checked, since these are the box's own gap. The lines
    // to the right and below belong to the next box or to the unnamed pixels tested further down.
    for (int i = 0; i < 32; ++i)
        QCOMPARE(hex(m_picture.pixel(box + QPoint(i, 0))), hex(ChartColor::Black));
    for (int i = 0; i < 40; ++i)
        QCOMPARE(hex(m_picture.pixel(box + QPoint(0, i))), hex(ChartColor::Black));

    const QRect fill = fillOf(atomicNumber);
    const std::vector<TextRun> texts = cellTexts(atomicNumber);
    const QRgb colour = classColour(atomicNumber);
    for (int y = fill.top(); y <= fill.bottom(); ++y) {
        for (int x = fill.left(); x <= fill.right(); ++x) {
            // The expected colour is worked out from the number and the symbol together, so a
            // missing stroke and an extra one both fail.
            const bool ink = std::ranges::any_of(texts, [&](const TextRun &t) { return t.inkAt({x, y}); });
            const QRgb expected = ink ? ChartColor::Black : colour;
            if (m_picture.pixel(x, y) != expected) {
                QFAIL(qPrintable(QStringLiteral("%1 at %2, expected %3")
                                     .arg(hex(m_picture.pixel(x, y)), at({x, y}), hex(expected))));
            }
            // Just the hit test is skipped for this row, y 335 for the lanthanides and 391 for the
            // actinides; its colour has been checked above.
            if (isSeries(atomicNumber) && y == fill.bottom())
                continue;
            // An empty result compares unequal to any number, so a miss fails as well and appears
            // as -1 in the message.
            if (hitTest(x, y) != atomicNumber)
                QFAIL(qPrintable(QStringLiteral("hit test at %1 gives %2")
                                     .arg(at({x, y}), QString::number(hitTest(x, y).value_or(-1)))));
        }
    }
}

void TestTablePicture::unnamedPixelsAndEmptyPositionsAreBlack()
{
    // A one-bit mask of the picture's size records which pixels belong to something named: 1 for
    // named, 0 for the rest.
    QImage named(m_picture.size(), QImage::Format_Mono);
    named.fill(0);
    const auto mark = [&](const QRect &r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                named.setPixel(x, y, 1);
    };
    for (int a = 1; a <= 112; ++a)
        mark(fillOf(a));
    // The whole character cells are marked, not just their ink; labels() checks what is inside
    // them.
    for (const Label &label : allLabels())
        mark(label.run.bounds());
    for (const Swatch &swatch : Swatches)
        mark(swatch.rect);

    int namedCount = 0;
    for (int y = 0; y < m_picture.height(); ++y) {
        for (int x = 0; x < m_picture.width(); ++x) {
            if (named.pixelIndex(x, y) == 1) {
                ++namedCount;
                continue;
            }
            if (m_picture.pixel(x, y) != ChartColor::Black)
                QFAIL(qPrintable(QStringLiteral("%1 at unnamed %2").arg(hex(m_picture.pixel(x, y)), at({x, y}))));
        }
    }
    // 112 fills, 57 label characters and 3 swatches, none overlapping.
    QCOMPARE(namedCount, 112 * 31 * 39 + 57 * 64 + 3 * 17 * 9);
}

void TestTablePicture::cellTextPositions_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QPoint>("numberAt");
    QTest::addColumn<QPoint>("symbolAt");

    // These points are written out as plain numbers, so they also check the arithmetic of boxOf()
    // and cellTexts(). Mg (12) has its box at (48, 80) and its fill at (49, 81), which puts the
    // number at (50, 82) and the symbol at (57, 104).
    QTest::newRow("H(1)") << 1 << QPoint(18, 2) << QPoint(29, 24);
    QTest::newRow("Mg(12)") << 12 << QPoint(50, 82) << QPoint(57, 104);
    QTest::newRow("La(57) three columns in") << 57 << QPoint(82, 202) << QPoint(89, 224);
    QTest::newRow("Uub(112) three letters") << 112 << QPoint(370, 242) << QPoint(373, 264);
    QTest::newRow("U(92) in the actinide row") << 92 << QPoint(210, 354) << QPoint(221, 376);
    QTest::newRow("Lu(71) last lanthanide") << 71 << QPoint(562, 298) << QPoint(569, 320);
    QTest::newRow("Lr(103) last actinide") << 103 << QPoint(562, 354) << QPoint(569, 376);
}

// Ink lies in every character cell of the number and the symbol at the given
// points, and nowhere else in the cell's fill.
void TestTablePicture::cellTextPositions()
{
    QFETCH(int, atomicNumber);
    QFETCH(QPoint, numberAt);
    QFETCH(QPoint, symbolAt);
    const std::vector<TextRun> texts = {{numberAt, std::to_string(atomicNumber)},
                                        {symbolAt, std::string(symbolOf(atomicNumber))}};

    std::vector<int> inkPerCell;
    const QRect fill = fillOf(atomicNumber);
    for (int y = fill.top(); y <= fill.bottom(); ++y) {
        for (int x = fill.left(); x <= fill.right(); ++x) {
            if (m_picture.pixel(x, y) != ChartColor::Black)
                continue;
            const bool inACell = std::ranges::any_of(texts, [&](const TextRun &t) {
                return t.bounds().contains(x, y);
            });
            if (!inACell)
                QFAIL(qPrintable(QStringLiteral("ink outside the text cells at %1").arg(at({x, y}))));
        }
    }
    // The loop above would accept a fill with no text at all. Counting the ink of each character
    // cell makes a missing digit or letter fail.
    for (const TextRun &text : texts) {
        for (int i = 0; i < int(text.text.size()); ++i) {
            const QRect cell = text.cell(i);
            int ink = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    ink += m_picture.pixel(x, y) == ChartColor::Black ? 1 : 0;
            if (ink == 0)
                QFAIL(qPrintable(QStringLiteral("no ink for '%1' in the cell at %2")
                                     .arg(QChar(text.text[std::size_t(i)]))
                                     .arg(at(cell.topLeft()))));
        }
    }
}

void TestTablePicture::labels_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(allLabels().size()); ++i)
        QTest::newRow(allLabels()[std::size_t(i)].tag) << i;
}

// Exactly the font's ink in white, everything else in the label cells black.
void TestTablePicture::labels()
{
    QFETCH(int, index);
    const TextRun &run = allLabels()[std::size_t(index)].run;
    const QRect bounds = run.bounds();
    int ink = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const QRgb expected = run.inkAt({x, y}) ? ChartColor::White : ChartColor::Black;
            ink += expected == ChartColor::White ? 1 : 0;
            if (m_picture.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 at %2, expected %3")
                                     .arg(hex(m_picture.pixel(x, y)), at({x, y}), hex(expected))));
        }
    }
    // The count comes from the expected ink, not from the picture. If the font had no strokes for
    // this label, a black area would match throughout and the test would prove nothing.
    QVERIFY(ink > 0);
}

void TestTablePicture::whiteOnlyInLabels()
{
    for (int y = 0; y < m_picture.height(); ++y) {
        for (int x = 0; x < m_picture.width(); ++x) {
            if (m_picture.pixel(x, y) != ChartColor::White)
                continue;
            // Being inside a label's cells is enough here, because labels() compares those cells
            // exactly.
            const bool inLabel = std::ranges::any_of(allLabels(), [&](const Label &l) {
                return l.run.bounds().contains(x, y);
            });
            if (!inLabel)
                QFAIL(qPrintable(QStringLiteral("white outside the labels at %1").arg(at({x, y}))));
        }
    }
}

void TestTablePicture::legendSwatches_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRgb>("colour");
    for (const Swatch &swatch : Swatches)
        QTest::newRow(swatch.tag) << swatch.rect << swatch.colour;
}

// The swatch is solid and exactly 17 x 9: the ring of pixels around it is black.
void TestTablePicture::legendSwatches()
{
    QFETCH(QRect, rect);
    QFETCH(QRgb, colour);
    const QRect ring = rect.adjusted(-1, -1, 1, 1);
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        // Swatches start at x 0, so the ring's left side would be at -1 and is cut off at the
        // picture's edge. For the metal swatch the loop covers x 0 to 17 and y 299 to 309.
        for (int x = std::max(ring.left(), 0); x <= ring.right(); ++x) {
            const QRgb expected = rect.contains(x, y) ? colour : ChartColor::Black;
            if (m_picture.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 at %2, expected %3")
                                     .arg(hex(m_picture.pixel(x, y)), at({x, y}), hex(expected))));
        }
    }
}

void TestTablePicture::glyphRows_data()
{
    QTest::addColumn<char>("character");
    QTest::addColumn<bool>("descender");
    for (char c = '0'; c <= '9'; ++c)
        QTest::newRow(qPrintable(QStringLiteral("digit %1").arg(QChar(c)))) << c << false;
    for (char c = 'A'; c <= 'Z'; ++c)
        QTest::newRow(qPrintable(QStringLiteral("capital %1").arg(QChar(c)))) << c << false;
    for (char c = 'a'; c <= 'z'; ++c) {
        // The letter j is not in this set, so its last row is expected to be empty like that of
        // the other letters.
        const bool descender = c == 'g' || c == 'p' || c == 'q' || c == 'y';
        QTest::newRow(qPrintable(QStringLiteral("small %1").arg(QChar(c)))) << c << descender;
    }
    QTest::newRow("hyphen") << '-' << false;
}

// Each glyph has ink; only g, p, q and y reach the 8th row; the rightmost
// column is always blank so that neighbouring characters never touch.
void TestTablePicture::glyphRows()
{
    QFETCH(char, character);
    QFETCH(bool, descender);
    const ChartGlyph &glyph = chartGlyph(character);
    QVERIFY(std::ranges::any_of(glyph, [](std::uint8_t row) { return row != 0; }));
    QCOMPARE(glyph[7] != 0, descender);
    // Bit 0x01 is the rightmost pixel, by the same bit order that TextRun::inkAt() uses.
    for (const std::uint8_t row : glyph)
        QCOMPARE(row & 0x01u, 0u);
}

// The accented letters of the chart's languages (German, French, Spanish,
// Italian, Portuguese, Polish), small and capital.
const QString Accented = QStringLiteral("äöüßéèêëïîçàâôûùáíóúñãõłśżźąęćńÄÖÜÉÈÊËÏÎÇÀÂÔÛÙÁÍÓÚÑÃÕŁŚŻŹĄĘĆŃ");

// No two characters look the same, and each accented letter has ink with
// its rightmost column blank.
void TestTablePicture::glyphsAreDistinct()
{
    // The space takes part on purpose: its glyph is blank, so a listed character without strokes
    // would look the same as the space and fail.
    std::u32string characters = U"- ";
    for (char c = '0'; c <= '9'; ++c) characters += char32_t(c);
    for (char c = 'A'; c <= 'Z'; ++c) characters += char32_t(c);
    for (char c = 'a'; c <= 'z'; ++c) characters += char32_t(c);
    const std::u32string accented = Accented.toStdU32String();
    characters += accented;
    const auto name = [](char32_t c) { return QString::fromStdU32String(std::u32string(1, c)); };
    for (std::size_t i = 0; i < characters.size(); ++i) {
        for (std::size_t j = i + 1; j < characters.size(); ++j) {
            if (chartGlyph(characters[i]) == chartGlyph(characters[j]))
                QFAIL(qPrintable(QStringLiteral("'%1' and '%2' look the same").arg(name(characters[i]), name(characters[j]))));
        }
    }
    for (const char32_t c : accented) {
        QVERIFY2(chartFontHas(c), qPrintable(name(c)));
        for (const std::uint8_t row : chartGlyph(c))
            QCOMPARE(row & 0x01u, 0u);
    }
}

void TestTablePicture::unknownCharactersAreBlank()
{
    const ChartGlyph blank{};
    QCOMPARE(chartGlyph(' '), blank);
    QCOMPARE(chartGlyph('#'), blank);
    QCOMPARE(chartGlyph('\0'), blank);
    // A single char of 0xe9 has to stay blank although the code point U+00E9, é, is among the
    // accented letters that must have a glyph. A byte above 127 is not taken as a letter.
    QCOMPARE(chartGlyph(char(0xe9)), blank);
    QCOMPARE(chartGlyph(U'\u00e5'), blank);
    QCOMPARE(chartGlyph(U'\u2212'), blank);
    QVERIFY(!chartFontHas(U'\u00e5'));
}

// Characters advance 8 pixels, pixels between strokes keep their colour, and
// ink beyond the image's edges is dropped.
void TestTablePicture::textAdvancesAndClips()
{
    const QRgb background = 0xff102030;
    const QRgb ink = 0xffc0ffee;
    // "Ag" fits whole, x 3 to 18 and y 1 to 8 in a 20 x 9 image. "W" is cut at the left and top
    // edges, and "Mq" at the right and bottom, where it would reach x 21 and y 11.
    const struct
    {
        QPoint origin;
        std::string text;
    } cases[] = {{{3, 1}, "Ag"}, {{-4, -3}, "W"}, {{6, 4}, "Mq"}};

    for (const auto &c : cases) {
        QImage image(20, 9, QImage::Format_RGB32);
        image.fill(background);
        drawChartText(image, c.origin.x(), c.origin.y(), c.text, ink);
        const TextRun run{c.origin, c.text};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected = run.inkAt({x, y}) ? ink : background;
                if (image.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("\"%1\" from %2: %3 at %4")
                                         .arg(QString::fromStdString(c.text), at(c.origin),
                                              hex(image.pixel(x, y)), at({x, y}))));
            }
        }
    }
}

void TestTablePicture::translatedWords_data()
{
    QTest::addColumn<QString>("language");
    const QStringList catalogues = QDir(QStringLiteral(CATALOGUE_DIR))
                                       .entryList({QStringLiteral("orvantis-table_*.qm")}, QDir::Files, QDir::Name);
    // An empty list fails here, so translatedWords() is not left without a language to run on.
    QVERIFY(!catalogues.isEmpty());
    for (const QString &file : catalogues) {
        // The prefix "orvantis-table_" has 15 characters and ".qm" has 3, so
        // "orvantis-table_pt_BR.qm" gives "pt_BR". TCatalogue puts the same prefix back, so a
        // change of name has to be made in both places.
        const QString language = file.mid(15).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

// In a translation the chart draws its words in the language, each in the
// font's own letters at its full pitch within its place; every other pixel
// stays as the English picture has it.
void TestTablePicture::translatedWords()
{
    QFETCH(QString, language);
    // The catalogue has to be installed before the picture is drawn and to stay so for the lookups
    // below, which must give the same words.
    const TCatalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    const QImage picture = drawTablePicture();
    QCOMPARE(picture.size(), m_picture.size());

    for (const WordPlace &place : WordPlaces) {
        const QString word = QCoreApplication::translate("TablePicture", place.source);
        const std::u32string characters = word.toStdU32String();
        QVERIFY2(!characters.empty(), place.source);
        for (const char32_t c : characters) {
            // A letter without a glyph would be blank both in the picture and in the expected ink,
            // so the pixel comparison alone would not notice it.
            QVERIFY2(chartFontHas(c), qPrintable(QStringLiteral("\"%1\": no glyph for %2")
                                                     .arg(word, QString::fromStdU32String(std::u32string(1, c)))));
        }
        // The last character counts 6 columns instead of a full cell. In a legend place 16
        // characters need 8 * 15 + 6 = 126 pixels and just fit, while 17 would need 134.
        QVERIFY2(8 * int(characters.size() - 1) + 6 <= place.rect.width(),
                 qPrintable(QStringLiteral("\"%1\" is too long for its place").arg(word)));
        for (int y = place.rect.top(); y <= place.rect.bottom(); ++y) {
            for (int x = place.rect.left(); x <= place.rect.right(); ++x) {
                const QRgb expected =
                    inkOf(word, place.rect.topLeft(), 8, {x, y}) ? ChartColor::White : ChartColor::Black;
                if (picture.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("\"%1\": %2 at %3").arg(word, hex(picture.pixel(x, y)), at({x, y}))));
            }
        }
    }
    bool changed = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == m_picture.pixel(x, y))
                continue;
            changed = true;
            if (!inAWordPlace({x, y}))
                QFAIL(qPrintable(QStringLiteral("changed outside the words at %1").arg(at({x, y}))));
        }
    }
    // If the catalogue loaded but the drawing ignored it, nothing would differ from the English
    // picture; at least one changed pixel is required.
    QVERIFY2(changed, "the chart still speaks English");
}

void TestTablePicture::longWordsDrawnNarrower_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("drawn");
    // The place is 126 pixels wide and the last character counts 6. At 7 pixels 17 characters need
    // 7 * 16 + 6 = 118, and at 6 pixels 21 need 6 * 20 + 6 = 126. The last row has 25 characters,
    // of which the first 21 are drawn.
    QTest::newRow("16 fit at full pitch") << QStringLiteral("- Halbmetallxyzw") << 8 << 16;
    QTest::newRow("17 closer") << QStringLiteral("- Halbmetallxyzwv") << 7 << 17;
    QTest::newRow("21 at the narrowest") << QStringLiteral("- Nichtmetallabcdefgh") << 6 << 21;
    QTest::newRow("beyond 21 left out") << QStringLiteral("- Nichtmetallabcdefghijkl") << 6 << 21;
}

// A word longer than its place is set closer, down to one blank column
// between strokes; what still does not fit is left out, never drawn over the
// lanthanide row beside the legend.
void TestTablePicture::longWordsDrawnNarrower()
{
    QFETCH(QString, word);
    QFETCH(int, advance);
    QFETCH(int, drawn);
    TOneWord translator(word);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QImage picture = drawTablePicture();
    // The word is needed just while the picture is drawn, so the translator goes before the
    // checks, which may return early.
    QCoreApplication::removeTranslator(&translator);

    const QRect legend = WordPlaces[4].rect;
    const QString shown = word.left(drawn);
    for (int y = legend.top() - 1; y <= legend.bottom() + 1; ++y) {
        // The window reaches one pixel beyond the place at the left, top and bottom, and 6 at the
        // right. That side takes in the first columns of the Actinides heading at x 145, where an
        // overlong word would run into it.
        for (int x = 17; x < 150; ++x) {
            const QPoint p(x, y);
            if (!legend.contains(p)) {
                if (picture.pixel(x, y) != m_picture.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("changed outside the place at %1").arg(at(p))));
                continue;
            }
            const QRgb expected = inkOf(shown, legend.topLeft(), advance, p) ? ChartColor::White : ChartColor::Black;
            if (picture.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("%1 at %2").arg(hex(picture.pixel(x, y)), at(p))));
        }
    }
}

// The tests need an application object for the translators but no window system, as they draw into
// a QImage.
QTEST_GUILESS_MAIN(TestTablePicture)
#include "tst_tablepicture.moc"
