// SPDX-License-Identifier: MIT
#include "formsupport/PlainTextMemo.h"

#include <QMimeData>
#include <QTextCursor>

QMimeData *TPlainTextMemo::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    // The cursor marks line ends with the paragraph separator; the clipboard
    // gets ordinary line feeds.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    data->setText(text);
    return data;
}
