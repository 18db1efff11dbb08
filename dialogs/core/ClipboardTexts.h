// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

// What the element dialogs put on the clipboard: plain text, one line per
// property, each line ended by a line feed. A text loses its trailing blanks
// (the stored padding), and a tab or line break inside it becomes a blank, so
// every property stays one line of two parts.

// A caption and the text shown beside it.
struct TCaptionedText
{
    QString caption;
    QString text;
};

// The normal dialog's selected rows: caption, a tab and text per line, so a
// spreadsheet takes them as two columns. selected holds indices into rows in
// any order; each row comes once, in the order shown, and an index outside
// rows is passed over.
[[nodiscard]] QString selectedRowsText(const QList<TCaptionedText> &rows, QList<int> selected);

// The simplified dialog's fields as "caption: text" lines, in the order given.
[[nodiscard]] QString captionedLines(const QList<TCaptionedText> &fields);
