// SPDX-License-Identifier: MIT
#include "app/core/TablePicture.h"

#include "app/core/ChartCells.h"
#include "app/core/ChartFont.h"
#include "data/ElementData.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace {

using namespace ChartGeometry;

// A cell box's first column and first row stay black as the gap, the
// remaining 31 x 39 pixels are the fill.
constexpr int FillWidth = BoxWidth - 1;
constexpr int FillHeight = BoxHeight - 1;

// A run of consecutive elements in neighbouring boxes of one row. The whole
// chart is these runs; every box outside them stays black.
struct CellRun
{
    int boxLeft; // of the run's first box
    int boxTop;
    int count;
    int firstElement;
};

constexpr int column(int c) { return GridLeft + BoxWidth * c; }
constexpr int period(int p) { return BoxHeight * (p - 1); }

constexpr CellRun Runs[] = {
    {column(0), period(1), 1, 1},
    {column(17), period(1), 1, 2},
    {column(0), period(2), 2, 3},
    {column(12), period(2), 6, 5},
    {column(0), period(3), 2, 11},
    {column(12), period(3), 6, 13},
    {column(0), period(4), 18, 19},
    {column(0), period(5), 18, 37},
    {column(0), period(6), 3, 55},
    {column(3), period(6), 15, 72},
    {column(0), period(7), 3, 87},
    {column(3), period(7), 9, 104},
    {SeriesLeft, LanthanideTop, 14, 58},
    {SeriesLeft, ActinideTop, 14, 90},
};

QRgb fillColour(int atomicNumber)
{
    switch (elementClass(atomicNumber)) {
    case TElementClass::NonMetal: return ChartColor::NonMetal;
    case TElementClass::SemiMetal: return ChartColor::SemiMetal;
    case TElementClass::Metal: break;
    }
    return ChartColor::Metal;
}

void fillRect(QImage &image, int left, int top, int width, int height, QRgb colour)
{
    for (int y = top; y < top + height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line + left, line + left + width, colour);
    }
}

void drawCell(QImage &image, int boxLeft, int boxTop, int atomicNumber)
{
    const int fillLeft = boxLeft + 1;
    const int fillTop = boxTop + 1;
    fillRect(image, fillLeft, fillTop, FillWidth, FillHeight, fillColour(atomicNumber));

    std::array<char, 4> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), atomicNumber).ptr;
    drawChartText(image, fillLeft + 1, fillTop + 1,
                  std::string_view(digits.data(), std::size_t(end - digits.data())), ChartColor::Black);

    // Starting 4 pixels left of centre per character centres the symbol on the fill.
    const std::string_view symbol = elementRecord(atomicNumber).Symbol;
    drawChartText(image, fillLeft + 16 - 4 * int(symbol.size()), fillTop + 23, symbol,
                  ChartColor::Black);
}

// A translated word drawn from x, y into a place ending at right: at the
// font's own pitch where it fits, else with the characters closer together
// (down to one blank column between their strokes); a character that would
// still pass the place's end is left out rather than drawn over a cell.
void drawWord(QImage &image, int x, int y, int right, const QString &word, QRgb colour)
{
    constexpr int InkWidth = 6; // a glyph's columns up to its last stroke
    constexpr int NarrowestAdvance = 6;
    const std::u32string characters = word.toStdU32String();
    const auto count = int(characters.size());
    if (count == 0)
        return;
    const int room = right - x;
    int advance = ChartFontCell;
    if (count > 1 && ChartFontCell * (count - 1) + InkWidth > room)
        advance = std::max(NarrowestAdvance, (room - InkWidth) / (count - 1));
    const int fitting = std::min(count, (room - InkWidth) / advance + 1);
    drawChartText(image, x, y, QString::fromStdU32String(characters.substr(0, std::size_t(fitting))), advance,
                  colour);
}

void drawLabels(QImage &image)
{
    for (int p = 1; p <= 7; ++p) {
        const char digit = char('0' + p);
        drawChartText(image, 4, period(p) + 16, std::string_view(&digit, 1), ChartColor::White);
    }
    // Flush with the left edge of the fill of the row below.
    drawWord(image, SeriesLeft + 1, LanthanideTop - 10, TablePictureWidth, chartWord(ChartWord::Lanthanides),
             ChartColor::White);
    drawWord(image, SeriesLeft + 1, ActinideTop - 10, TablePictureWidth, chartWord(ChartWord::Actinides),
             ChartColor::White);

    struct LegendEntry
    {
        int top;
        QRgb colour;
        ChartWord word;
    };
    constexpr LegendEntry Legend[] = {
        {300, ChartColor::Metal, ChartWord::Metal},
        {320, ChartColor::NonMetal, ChartWord::NonMetal},
        {340, ChartColor::SemiMetal, ChartWord::SemiMetal},
    };
    // The legend's words end where the lanthanide row's first box begins.
    for (const LegendEntry &entry : Legend) {
        fillRect(image, 0, entry.top, 17, 9, entry.colour);
        drawWord(image, 18, entry.top, SeriesLeft, chartWord(entry.word), ChartColor::White);
    }
}

} // namespace

QString chartWord(ChartWord word)
{
    switch (word) {
    case ChartWord::Lanthanides:
        //: Drawn above the lanthanide row of the chart in its 8 x 8 pixel font
        return QCoreApplication::translate("TablePicture", "Lanthanides");
    case ChartWord::Actinides:
        //: Drawn above the actinide row of the chart in its 8 x 8 pixel font
        return QCoreApplication::translate("TablePicture", "Actinides");
    case ChartWord::Metal:
        //: The chart's legend beside the metals' colour, in its 8 x 8 pixel font: 16 characters at most at full width
        return QCoreApplication::translate("TablePicture", "- Metal");
    case ChartWord::NonMetal:
        //: The chart's legend beside the non-metals' colour, in its 8 x 8 pixel font: 16 characters at most at full width
        return QCoreApplication::translate("TablePicture", "- Non-metal");
    case ChartWord::SemiMetal:
        //: The chart's legend beside the semi-metals' colour, in its 8 x 8 pixel font: 16 characters at most at full width
        return QCoreApplication::translate("TablePicture", "- Semi-metal");
    }
    return {};
}

QRect cellBox(int atomicNumber)
{
    for (const CellRun &run : Runs) {
        const int i = atomicNumber - run.firstElement;
        if (i >= 0 && i < run.count)
            return QRect(run.boxLeft + BoxWidth * i, run.boxTop, BoxWidth, BoxHeight);
    }
    return {};
}

QImage drawTablePicture()
{
    QImage image(TablePictureWidth, TablePictureHeight, QImage::Format_RGB32);
    image.fill(ChartColor::Black);
    for (const CellRun &run : Runs) {
        for (int i = 0; i < run.count; ++i)
            drawCell(image, run.boxLeft + BoxWidth * i, run.boxTop, run.firstElement + i);
    }
    drawLabels(image);
    return image;
}
