// SPDX-License-Identifier: MIT
#include "formsupport/ReadableColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

qreal contrast(const QColor &one, const QColor &other)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal a = luminance(one) + 0.05, b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QColor outlineColour(const QPalette &palette)
{
    const QColor ground = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const qreal wanted = std::max(3.0, std::sqrt(contrast(text, ground)));
    for (int step = 1; step < 64; ++step) {
        const qreal t = step / 64.0;
        const QColor line = QColor::fromRgbF(float(ground.redF() + (text.redF() - ground.redF()) * t),
                                             float(ground.greenF() + (text.greenF() - ground.greenF()) * t),
                                             float(ground.blueF() + (text.blueF() - ground.blueF()) * t));
        if (contrast(line, ground) >= wanted)
            return line;
    }
    return text;
}

void keepToolTipReadable()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->inherits("QTipLabel"))
            continue;
        const QPalette palette = window->palette();
        const QColor ground = palette.color(window->backgroundRole());
        if (contrast(palette.color(window->foregroundRole()), ground) >= 4.5)
            continue;
        QPalette readable = palette;
        const QColor text = contrast(Qt::black, ground) >= contrast(Qt::white, ground) ? Qt::black : Qt::white;
        readable.setColor(window->foregroundRole(), text);
        window->setPalette(readable);
    }
}
