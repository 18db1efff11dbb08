// SPDX-License-Identifier: MIT
#include "formsupport/EditCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// The three text editors share these members without a common base.
template <typename Editor>
void applyEditCommandTo(Editor *editor, TEditCommand command)
{
    switch (command) {
    case TEditCommand::Cut: if (!editor->isReadOnly()) editor->cut(); break;
    case TEditCommand::Copy: editor->copy(); break;
    case TEditCommand::Paste: if (!editor->isReadOnly()) editor->paste(); break;
    }
}
} // namespace

void applyEditCommand(TEditCommand command)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        focus = combo->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        applyEditCommandTo(edit, command);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        applyEditCommandTo(plain, command);
    else if (auto *rich = qobject_cast<QTextEdit *>(focus))
        applyEditCommandTo(rich, command);
    // Anything else, the chart included, has no text to act on.
}
