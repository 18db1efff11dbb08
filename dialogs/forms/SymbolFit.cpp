// SPDX-License-Identifier: MIT
#include "dialogs/forms/SymbolFit.h"

#include "formsupport/Ink.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QStyle>

#include <cmath>

void fitSymbolBetweenDots(QLabel *label, const QList<QLabel *> &dots)
{
    const QString symbol = label->text();
    // The dialog shows one element: later activations find it fitted.
    if (label->property("fittedSymbol").toString() == symbol)
        return;
    // The letters are drawn as the label draws them, but on the label grown
    // about its centre, so that whatever it would cut off shows; the dots as
    // they stand. At the screen's pixel ratio: font metrics round a glyph as
    // small as the bullet out to whole pixels on every side.
    const QRect place = label->geometry();
    const QRect grown = place.adjusted(-SymbolPixelSize, -SymbolPixelSize, SymbolPixelSize, SymbolPixelSize);
    // In the parent's coordinates, where the window places every label.
    QRect area = grown | QRect(QPoint(0, 0), label->parentWidget()->size());
    for (const QLabel *dot : dots)
        area |= dot->geometry();
    // The sheet starts where the window's device pixels do, modulo four
    // logical pixels (whole device pixels at every scale), so the glyphs
    // round on it as they do on the screen.
    const QPoint inWindow = label->parentWidget()->mapTo(label->window(), QPoint(0, 0));
    const auto offPhase = [](int at) { return ((at % 4) + 4) % 4; };
    area.setTopLeft(area.topLeft()
                    - QPoint(offPhase(area.left() + inWindow.x()), offPhase(area.top() + inWindow.y())));
    const qreal ratio = label->devicePixelRatioF();
    QFont font = label->font();
    // Every dialog showing the symbol at this scale, in this font and on this
    // ground, finds the same size: it is worked out once.
    static QHash<QString, int> fittedSizes;
    const QString key = symbol + QLatin1Char('\n') + font.key() + QLatin1Char('\n') + QString::number(ratio)
        + QLatin1Char(' ') + QString::number(area.x()) + QLatin1Char(' ') + QString::number(area.y())
        + QLatin1Char(' ') + QString::number(inWindow.x() % 4) + QLatin1Char(' ') + QString::number(inWindow.y() % 4)
        + QLatin1Char(' ') + QString::number(place.x()) + QLatin1Char(' ') + QString::number(place.y())
        + QLatin1Char(' ') + label->parentWidget()->palette().color(QPalette::Window).name()
        + QLatin1Char(' ') + label->palette().color(label->foregroundRole()).name()
        + QLatin1Char(' ') + label->style()->name();
    if (const auto known = fittedSizes.constFind(key); known != fittedSizes.cend()) {
        font.setPixelSize(*known);
        label->setFont(font);
        label->setProperty("fittedSymbol", symbol);
        return;
    }
    const QImage dotInk = inkSheet(area, ratio, dots);
    const QPointF from = QPointF(place.topLeft() - area.topLeft()) * ratio;
    const QPointF to = QPointF(place.topLeft() + QPoint(place.width(), place.height()) - area.topLeft()) * ratio;
    const QRect inside(QPoint(int(std::ceil(from.x())), int(std::ceil(from.y()))),
                       QPoint(int(std::floor(to.x())) - 1, int(std::floor(to.y())) - 1));

    label->setGeometry(grown);
    for (int size = SymbolPixelSize; size > 8; --size) {
        font.setPixelSize(size);
        label->setFont(font);
        if (QFontMetricsF(font).horizontalAdvance(symbol) > place.width())
            continue;
        const QImage letters = inkSheet(area, ratio, {label});
        if (!inkOutside(letters, inside) && !inksTouch(letters, dotInk))
            break;
    }
    label->setGeometry(place);
    label->setProperty("fittedSymbol", symbol);
    fittedSizes.insert(key, font.pixelSize());
}
