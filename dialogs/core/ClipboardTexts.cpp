// SPDX-License-Identifier: MIT
#include "dialogs/core/ClipboardTexts.h"

#include "data/ShownData.h"

#include <algorithm>

namespace {
QString copiedText(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return withoutTrailingBlanks(text);
}
} // namespace

QString selectedRowsText(const QList<TCaptionedText> &rows, QList<int> selected)
{
    // std::unique drops only neighbouring duplicates, hence the sort first: 3, 1, 3 becomes 1, 3.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    QString text;
    for (const int row : selected) {
        if (row < 0 || row >= rows.size())
            continue;
        text += rows[row].caption + QLatin1Char('\t') + copiedText(rows[row].text) + QLatin1Char('\n');
    }
    return text;
}

QString captionedLines(const QList<TCaptionedText> &fields)
{
    QString text;
    for (const TCaptionedText &field : fields)
        text += field.caption + QStringLiteral(": ") + copiedText(field.text) + QLatin1Char('\n');
    return text;
}
