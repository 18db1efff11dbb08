// SPDX-License-Identifier: MIT
#include "formsupport/FittedText.h"

#include "formsupport/FormLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace {
// Fits a text to a pixel width in up to three stages: the font as given, then condensed step by
// step, then cut with an ellipsis. The delegate does this when a cell's style option is filled and
// again when a tooltip is asked for. Trailing spaces are left out of the measuring.
qsizetype visibleLength(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return end;
}

// The width a view's style leaves for an item's text, as QStyledItemDelegate draws it.
qreal textRoom(const QStyleOptionViewItem &option)
{
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect place = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
    // Taken from both sides: with a style margin of 2, a place 60 wide leaves 60 - 2 * 3 = 54.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return place.width() - 2 * margin;
}
} // namespace

TFittedText fittedText(const QString &text, const QFont &font, qreal width)
{
    const QString visible = text.left(visibleLength(text));
    if (QFontMetricsF(font).horizontalAdvance(visible) <= width)
        return {font, text, true, false};
    QFont narrower = font;
    // Counts down from just under the normal 100, so the first stretch that fits is the widest one
    // that does.
    for (int stretch = 99; stretch >= NarrowestStretch; --stretch) {
        narrower.setStretch(stretch);
        if (QFontMetricsF(narrower).horizontalAdvance(visible) <= width)
            return {narrower, text, true, true};
    }
    // The cut text goes back to the original font, not the narrowest one tried.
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
    const TFittedText fitted = fittedText(option->text, option->font, textRoom(*option));
    option->font = fitted.font;
    // The option carries its metrics apart from its font, so both must change together.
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
