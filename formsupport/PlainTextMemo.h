// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

// A memo whose copy, cut and drag carry plain text alone: Qt's own would add
// HTML, Markdown and an office-document form of the same few characters, and
// the program puts nothing but plain text on the clipboard.
class TPlainTextMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    [[nodiscard]] QMimeData *createMimeDataFromSelection() const override;
};
