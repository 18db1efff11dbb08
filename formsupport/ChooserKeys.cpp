// SPDX-License-Identifier: MIT
#include "formsupport/ChooserKeys.h"

#include "formsupport/RunHandler.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
class TCompletionEnter : public QObject
{
public:
    explicit TCompletionEnter(QComboBox *chooser)
        : QObject(chooser)
        , m_chooser(chooser)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                runHandler([this] { takeCompletion(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The completion is the selected rest of the field's text; taken as
    // Qt takes it, the field then has nothing left to keep Enter for.
    void takeCompletion()
    {
        QLineEdit *field = m_chooser->lineEdit();
        QCompleter *completer = field ? field->completer() : nullptr;
        if (!completer || completer->completionMode() != QCompleter::InlineCompletion || !field->hasSelectedText())
            return;
        if (field->selectionStart() + field->selectedText().size() != field->text().size())
            return;
        if (!completer->currentCompletion().isEmpty())
            field->setText(completer->currentCompletion());
    }

    QComboBox *m_chooser;
};
} // namespace

void enterTakesCompletionAndGoesOn(QComboBox *chooser)
{
    auto *filter = new TCompletionEnter(chooser);
    // The chooser has the focus and hands its keys to its field directly.
    chooser->installEventFilter(filter);
    if (chooser->lineEdit())
        chooser->lineEdit()->installEventFilter(filter);
}
