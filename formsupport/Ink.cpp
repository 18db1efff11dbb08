// SPDX-License-Identifier: MIT
#include "formsupport/Ink.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>

// Projects each pixel's distance from the ground onto the line from ground to ink, and compares it
// with that line's squared length times share. For black on white the squared length is 3 x 255 x
// 255 = 195075, so at a share of 0.5 a grey of 127 (97920) counts as ink and one of 128 (97155)
// does not.
QImage inkMask(const QImage &sheet, QRgb ground, QRgb ink, qreal share)
{
    // This format stores each pixel as one QRgb, not premultiplied, which the cast of the scan
    // lines below relies on.
    const QImage pixels = sheet.convertToFormat(QImage::Format_ARGB32);
    const auto channels = [](QRgb c) { return std::array<int, 4>{qAlpha(c), qRed(c), qGreen(c), qBlue(c)}; };
    const std::array<int, 4> from = channels(ground), to = channels(ink);
    std::array<int, 4> toward{};
    qint64 span = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        toward[i] = to[i] - from[i];
        span += qint64(toward[i]) * toward[i];
    }
    // Made from the pixel size alone, so the mask is addressed in device pixels whatever ratio the
    // sheet has.
    QImage mask(pixels.size(), QImage::Format_Alpha8);
    mask.fill(0);
    // With ground and ink alike, the threshold would be 0 and every pixel would pass as ink.
    if (span == 0)
        return mask;
    const qint64 least = qint64(std::ceil(share * qreal(span)));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        uchar *out = mask.scanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            const std::array<int, 4> at = channels(line[x]);
            qint64 along = 0;
            for (std::size_t i = 0; i < 4; ++i)
                along += qint64(at[i] - from[i]) * toward[i];
            out[x] = along >= least ? 255 : 0;
        }
    }
    return mask;
}

int inkHeight(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    // Leaves a margin of about 4 pixels around the text, for strokes that reach past its advance
    // or line height.
    QImage image(int(metrics.horizontalAdvance(text)) + 8, int(metrics.height()) + 8, QImage::Format_Alpha8);
    image.fill(0);
    {
        // The painter must be gone before the image is read, hence the inner block.
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QPointF(4, 4 + metrics.ascent()), text);
    }
    const QImage ink = inkMask(image, qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255));
    // These starting values leave bottom below top when no row has ink, which gives 0. Ink in rows
    // 5 to 12 gives 8.
    int top = ink.height(), bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const uchar *line = ink.constScanLine(y);
        if (std::any_of(line, line + ink.width(), [](uchar inked) { return inked != 0; })) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

// labels must not be empty, and they should share a parent and a text colour: the first one
// supplies both colours for the whole sheet. area is in the parent's coordinates, like each
// label's pos().
QImage inkSheet(const QRect &area, qreal ratio, const QList<QLabel *> &labels)
{
    // One spare pixel at the right and bottom: 20 by 10 at a ratio of 1.5 makes a sheet of 31 by
    // 16.
    QImage sheet((area.size() * ratio).grownBy({0, 0, 1, 1}), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    const QColor ground = labels.front()->parentWidget()->palette().color(QPalette::Window);
    sheet.fill(ground);
    {
        QPainter painter(&sheet);
        for (QLabel *label : labels) {
            painter.save();
            painter.translate(label->pos() - area.topLeft());
            // Without DrawWindowBackground a label leaves the ground alone, so it does not wipe
            // out the ink of one drawn before it.
            label->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.restore();
        }
    }
    const QLabel *first = labels.front();
    // A pixel a little under half covered already joins a letter to a dot.
    return inkMask(sheet, ground.rgb(), first->palette().color(first->foregroundRole()).rgb(), 0.45);
}

// Whether a pixel inked in one sheet is, or touches, one inked in the other.
bool inksTouch(const QImage &one, const QImage &other)
{
    // Pixels are matched by position, so both sheets must have the same origin and ratio; their
    // sizes may differ.
    const int width = one.width(), height = one.height();
    const int otherWidth = other.width(), otherHeight = other.height();
    for (int y = 0; y < height; ++y) {
        const uchar *line = one.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (line[x] < 128)
                continue;
            // Looks at the pixel's own place and its eight neighbours, cut to the other sheet's
            // edges. Ink at (5, 5) touches ink at (6, 6) but not at (7, 5). More than one row past
            // the other sheet's end, the range is empty.
            for (int dy = std::max(0, y - 1); dy <= std::min(otherHeight - 1, y + 1); ++dy) {
                const uchar *near = other.constScanLine(dy);
                for (int dx = std::max(0, x - 1); dx <= std::min(otherWidth - 1, x + 1); ++dx) {
                    if (near[dx] >= 128)
                        return true;
                }
            }
        }
    }
    return false;
}

// Whether any pixel inked in sheet lies outside place (device pixels).
bool inkOutside(const QImage &sheet, const QRect &place)
{
    // The place includes its edge pixels: one 10 wide starting at 0 holds columns 0 to 9. A blank
    // sheet gives false.
    const int width = sheet.width(), height = sheet.height();
    for (int y = 0; y < height; ++y) {
        const uchar *line = sheet.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            if (line[x] >= 128 && !place.contains(x, y))
                return true;
        }
    }
    return false;
}
