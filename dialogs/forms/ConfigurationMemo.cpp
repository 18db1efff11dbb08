// SPDX-License-Identifier: MIT
#include "dialogs/forms/ConfigurationMemo.h"

#include "dialogs/core/ClipboardTexts.h"
#include "dialogs/core/ElectronViews.h"
#include "dialogs/forms/UInfo2.h"
#include "formsupport/ContextMenus.h"
#include "formsupport/CopyCommands.h"
#include "formsupport/RunHandler.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace {
// The configuration as a screen reader reads it: the one line ("1s2 2s2 2p6
// 3s2 3p6 4s2 3d6") is the memo's text and value, once, where the memo shows
// two rows of counts and labels that read as noise.
class TConfigurationAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TConfigurationAccessible(QWidget *memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? line() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int characterCount() const override { return int(line().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || startOffset > endOffset)
            return {};
        return line().mid(startOffset, endOffset - startOffset);
    }
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Each character of the line where the memo shows it: a subshell's label
    // on the lower row, its count raised on the upper row. A review of the
    // window by position then finds the line's text, not only its name.
    QRect characterRect(int offset) const override
    {
        const QString text = line();
        if (offset < 0 || offset >= text.size())
            return {};
        // The term the offset falls in, and where in it: "3d10" is the
        // label "3d" and the count "10"; the blank after a term is the
        // filler behind its label.
        const int term = int(text.left(offset).count(QLatin1Char(' ')));
        const qsizetype termStart = offset == 0 ? 0 : text.lastIndexOf(QLatin1Char(' '), offset - 1) + 1;
        const int within = int(offset - termStart);
        constexpr int LabelLength = 2;
        const bool blank = text[offset] == QLatin1Char(' ');
        const bool inLabel = within < LabelLength || blank;
        const int row = inLabel ? 1 : 0;
        const int column = termColumn(row, term) + (blank ? LabelLength : inLabel ? within : within - LabelLength);
        const auto *memo = static_cast<const QPlainTextEdit *>(widget());
        const QTextBlock block = memo->document()->findBlockByNumber(row);
        if (!block.isValid() || column < 0 || column > block.length() - 1)
            return {};
        QTextCursor at(block);
        at.setPosition(block.position() + column);
        const QRect caret = memo->cursorRect(at);
        const int width = QFontMetrics(memo->font()).horizontalAdvance(text[offset]);
        const QRect local(caret.left(), caret.top(), width, caret.height());
        return QRect(memo->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}

private:
    // The column where the term-th label (row 1) or count (row 0) starts in
    // the memo's rows, or -1.
    int termColumn(int row, int term) const
    {
        const auto *memo = static_cast<const QPlainTextEdit *>(widget());
        const QString shown = memo->document()->findBlockByNumber(row).text();
        int found = -1;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i] != QLatin1Char(' ') && (i == 0 || shown[i - 1] == QLatin1Char(' ')) && ++found == term)
                return int(i);
        }
        return -1;
    }

    QString line() const
    {
        const auto *dialog = qobject_cast<const TEInfo2 *>(widget()->window());
        return dialog ? configurationText(dialog->Occupancy) : QString();
    }
};

QAccessibleInterface *configurationFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("TPlainTextMemo") || !object || object->objectName() != QLatin1String("Memo1"))
        return nullptr;
    auto *memo = static_cast<QWidget *>(object);
    return qobject_cast<TEInfo2 *>(memo->window()) ? new TConfigurationAccessible(memo) : nullptr;
}

// The configuration in one line, told as the other copies are.
void copyConfiguration(TEInfo2 *dialog)
{
    copyPlainText(configurationText(dialog->Occupancy));
    confirmCopy(dialog, TEInfo2::tr("Copied the electron configuration"));
}
} // namespace

void installConfigurationAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(configurationFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void prepareConfigurationCopy(TEInfo2 *dialog, QPlainTextEdit *memo)
{
    auto *keys = new TCopyKeys(
        memo, [memo](const QWidget *) { return !memo->textCursor().hasSelection(); },
        [dialog] { copyConfiguration(dialog); });
    keys->watch(memo);
    openContextMenuByKeys(memo);
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(memo, &QWidget::customContextMenuRequested, memo, [dialog, memo](QPoint position) {
        runHandler([dialog, memo, position] {
            QMenu *menu = memo->createStandardContextMenu();
            menu->setObjectName(QStringLiteral("ConfigurationMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addSeparator();
            QAction *line = menu->addAction(TEInfo2::tr("Copy con&figuration"), memo,
                                            [dialog] { runHandler([dialog] { copyConfiguration(dialog); }); });
            line->setObjectName(QStringLiteral("CopyConfiguration"));
            popupContextMenu(menu, memo->viewport()->mapToGlobal(position));
        });
    });
}
