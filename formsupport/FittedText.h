// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

// How a text is drawn in a place width pixels wide. Its trailing blanks draw
// nothing, so only the rest must fit: whole in font when it does (blanks and
// all, as stored), else whole in the same font condensed, else cut short
// with an ellipsis.
struct TFittedText
{
    QFont font;
    QString shown;
    bool whole = true;     // shown is the text itself
    bool condensed = false;
};
[[nodiscard]] TFittedText fittedText(const QString &text, const QFont &font, qreal width);

// Draws every cell's text fitted to its column. A cell whose text does not
// fit in the view's own font shows its whole text as tooltip; the model keeps
// the whole text, which is what assistive technology reads.
class TFittedTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text of a cell as drawn in option's place.
    [[nodiscard]] TFittedText cellText(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
