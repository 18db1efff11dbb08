// SPDX-License-Identifier: MIT
#include "formsupport/FittedText.h"

#include "data/ShownData.h"
#include "formsupport/FormFonts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace {
// The width a view's style leaves for an item's text, as QStyledItemDelegate draws it.
qreal textRoom(const QStyleOptionViewItem &option)
{
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return place.width() - 2 * margin;
}
// What a cell's fitted text depends on.
struct TFittedKey
{
    QString text;
    QFont font;
    int width = 0;
    int features = 0;
    int decorationWidth = 0;
    QString style;

    bool operator==(const TFittedKey &other) const
    {
        return width == other.width && features == other.features && decorationWidth == other.decorationWidth
            && style == other.style && text == other.text && font == other.font;
    }
};

size_t qHash(const TFittedKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.width, key.features, key.decorationWidth, key.style);
}
} // namespace

TFittedText fittedText(const QString &text, const QFont &font, qreal width)
{
    const QString visible = withoutTrailingBlanks(text);
    if (QFontMetricsF(font).horizontalAdvance(visible) <= width)
        return {font, text, true, false};
    QFont narrower = font;
    for (int stretch = 99; stretch >= NarrowestStretch; --stretch) {
        narrower.setStretch(stretch);
        if (QFontMetricsF(narrower).horizontalAdvance(visible) <= width)
            return {narrower, text, true, true};
    }
    return {font, QFontMetricsF(font).elidedText(visible, Qt::ElideRight, width), false, false};
}

TFittedText TFittedTextDelegate::cellText(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain = option;
    // Calls the base version by name. The override would return text already fitted, and fitting
    // that again would report it as whole and not condensed.
    QStyledItemDelegate::initStyleOption(&plain, index);
    return fittedText(plain.text, plain.font, textRoom(plain));
}

void TFittedTextDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Measuring a text is most of what drawing a cell costs, and the same
    // captions and values come back in every dialog: each text is fitted once
    // to a place of the same width, style and font.
    static QHash<TFittedKey, TFittedText> fittedTexts;
    const QWidget *widget = option->widget;
    const TFittedKey key{option->text, option->font, option->rect.width(), int(option->features),
                         option->decorationSize.width(), (widget ? widget->style() : QApplication::style())->name()};
    auto known = fittedTexts.constFind(key);
    if (known == fittedTexts.cend()) {
        // Bounded: a long session meets a few hundred texts.
        if (fittedTexts.size() >= 4096)
            fittedTexts.clear();
        known = fittedTexts.insert(key, fittedText(option->text, option->font, textRoom(*option)));
    }
    const TFittedText fitted = *known;
    option->font = fitted.font;
    option->fontMetrics = QFontMetrics(fitted.font);
    option->text = fitted.shown;
}

bool TFittedTextDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip) {
        const TFittedText fitted = cellText(option, index);
        if (!fitted.whole || fitted.condensed) {
            const QString whole = index.data(Qt::DisplayRole).toString();
            // An item's own tooltip (a value with its unit) stands in where
            // it holds the whole text; otherwise the whole text alone.
            const QString own = index.data(Qt::ToolTipRole).toString();
            const QString trimmed = whole.trimmed();
            // An item text "12.5" with the tooltip "12.5 g" shows the latter. The empty test
            // matters because every string starts with an empty one.
            const QString text = !trimmed.isEmpty() && own.startsWith(trimmed) ? own : whole;
            // Shown as stored, never read as markup.
            const QString tip = Qt::mightBeRichText(text)
                ? QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped())
                : text;
            QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
