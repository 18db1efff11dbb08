// SPDX-License-Identifier: MIT
#include "formsupport/ReadableColours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Measures colour contrast and uses it to pick a frame line colour and to correct tooltips as they
// appear. The ratio runs from 1 for equal colours to 21 for black on white, whichever is passed
// first. Tooltips are caught by a filter on the application, which replaces the text colour only
// where the ratio falls short.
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
    // Ratios multiply along the blend, so the square root puts the line equally far from both:
    // black on white gives 21, wanted is about 4.58, and step 35 is the first to reach it.
    const qreal wanted = std::max(3.0, std::sqrt(contrast(text, ground)));
    for (int step = 1; step < 64; ++step) {
        const qreal t = step / 64.0;
        const QColor line = QColor::fromRgbF(float(ground.redF() + (text.redF() - ground.redF()) * t),
                                             float(ground.greenF() + (text.greenF() - ground.greenF()) * t),
                                             float(ground.blueF() + (text.blueF() - ground.blueF()) * t));
        if (contrast(line, ground) >= wanted)
            return line;
    }
    // Reached when no blend gets to the wanted ratio, as with text under 3:1 itself.
    return text;
}

namespace {
// Qt makes a tooltip's label anew whenever one appears and the style gives it
// its colours as it is shown, so each is looked at once, on its way out.
class TToolTipColours : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->inherits("QTipLabel"))
            makeReadable(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static void makeReadable(QWidget *tip)
    {
        const QPalette palette = tip->palette();
        const QColor ground = palette.color(tip->backgroundRole());
        if (contrast(palette.color(tip->foregroundRole()), ground) >= 4.5)
            return;
        QPalette readable = palette;
        // The two ratios multiply to 21, so the larger is at least about 4.58 and passes the 4.5
        // test on any opaque ground.
        const QColor text = contrast(Qt::black, ground) >= contrast(Qt::white, ground) ? Qt::black : Qt::white;
        readable.setColor(tip->foregroundRole(), text);
        tip->setPalette(readable);
    }
};
} // namespace

void keepToolTipsReadable()
{
    // Becomes null when the application deletes the filter, so a later call can install a new one.
    static QPointer<TToolTipColours> watching;
    if (watching || !qApp)
        return;
    watching = new TToolTipColours(qApp);
    qApp->installEventFilter(watching);
}
