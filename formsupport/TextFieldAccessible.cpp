// SPDX-License-Identifier: MIT
#include "formsupport/TextFieldAccessible.h"

#include "data/ShownData.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace {
// Answers assistive technology's questions about line edits and spin boxes. textFieldFactory()
// picks the interface by class name: a line edit gets one that reads the widget afresh on each
// call and keeps no copy of the text; a spin box gets one that answers as a number and hands its
// text calls to a line edit interface of its own, made over the edit inside it. Lengths and text
// come from readText(), which may be shorter than what the edit holds, so caret and selection are
// cut to fit it.
class TLineEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit TLineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Each cast names its base because the bases lie at different addresses in the object, and
        // the caller gets only a void pointer; a plain this would reach the wrong virtual table.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        QString str;
        if (t == QAccessible::Value)
            str = shownText();
        // Where there is no value to show, and for the other kinds of text, the base class
        // answers.
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        // The placeholder serves as description only when the base class has none, so a
        // description set on the widget wins.
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // QLineEdit::setText() also works on a read-only edit, which bars only the user's typing,
        // so the refusal has to be made here.
        if (edit()->isReadOnly())
            return;
        QString newText = text;
        int position = 0;
        // Only Acceptable passes: with an integer validator for 10 to 99, "5" is Intermediate and
        // leaves the field as it was. validate() takes newText by reference and may alter it, so
        // newText is what gets stored, not text.
        if (edit()->validator() && edit()->validator()->validate(newText, position) != QValidator::Acceptable)
            return;
        edit()->setText(newText);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        // Any echo mode but Normal counts as a password, in step with the methods below that
        // withhold the text.
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The one place Qt's answer differs: the text has no attributes, over
    // its whole length.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    int characterCount() const override { return int(readText().size()); }
    // The caret may stand among trailing blanks that readText() drops: in a read-only "IRON"
    // padded to 8 characters, a caret at 8 is told as 4.
    int cursorPosition() const override { return std::min(edit()->cursorPosition(), characterCount()); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // Reversed offsets must leave here: text(3, 2) would ask for mid(3, -1), and a length of
        // -1 means all the rest.
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal)
            return {};
        return readText().mid(startOffset, endOffset - startOffset);
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        // Both ends are held to the text as read: with all 8 characters of a padded "IRON"
        // selected, the answer is 0 to 4.
        const int count = characterCount();
        *startOffset = std::min(edit()->selectionStart(), count);
        *endOffset = std::min(edit()->selectionStart() + int(edit()->selectedText().size()), count);
    }

    // A line edit has a single selection, so adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit wants a start and a length, not two offsets: 2 and 5 become start 2, length 3.
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        // Words or characters of a hidden text would give it away; offsets of -1 tell the caller
        // that there is no answer.
        if (edit()->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // The base class splits what text() and characterCount() of this object give, so a
        // read-only field's trailing blanks stay out here as well.
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (edit()->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (edit()->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset, endOffset);
    }

    // Found from the edit's own hit test, so alignment, margins and scrolling
    // count as the edit draws them: a point left of a character's middle
    // puts the cursor before it, one right of it after.
    QRect characterRect(int offset) const override
    {
        // The text as drawn is measured, so a masked field is placed by its mask characters, and
        // one that shows nothing has no rectangles.
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        const int y = edit()->height() / 2;
        // Halves the range down to the first x whose cursor position lies past offset, which is
        // the character's middle. high keeps an x that qualifies, low skips one that does not, so
        // the range shrinks on each turn.
        int low = 0;
        int high = edit()->width();
        while (low < high) {
            const int x = (low + high) / 2;
            if (edit()->cursorPositionAt(QPoint(x, y)) > offset)
                high = x;
            else
                low = x + 1;
        }
        // Half the width back from the middle is the left edge: for a character 10 wide drawn from
        // 20, the search ends at about 25, and 25 - 5 gives 20.
        const QRect local(low - width / 2, (edit()->height() - metrics.height()) / 2, width, metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates, the same that characterRect() answers in.
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The edit scrolls to keep its caret in view. Going to the end first and the start last
        // shows the start even when the range is wider than the field, and leaves the caret there.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // An editable field's text is read untrimmed, so the offsets fit the stored text as they
        // are: 1 to 3 in "IRON" removes two characters and leaves "IN".
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString &text) override
    {
        // An offset past the end is padded with spaces by QString::insert(): "X" at 6 in "IRON"
        // gives "IRON", two spaces and "X".
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    // An offset of -2 stands for the caret; other values pass through unchanged.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // A read-only field shows a stored text padded with blanks to its stored
    // length; a reader would speak the blanks. What the user can type into
    // stays as it is.
    QString readText() const
    {
        const QString text = edit()->text();
        return edit()->isReadOnly() ? withoutTrailingBlanks(text) : text;
    }

    QString shownText() const
    {
        // The masked modes give one star for each character, so a reader can tell the length but
        // not the text.
        switch (edit()->echoMode()) {
        case QLineEdit::Normal: return readText();
        case QLineEdit::NoEcho: return {};
        default: return QString(edit()->text().size(), QLatin1Char('*'));
        }
    }
};

// A spin box reads as its number, stepped by its actions; its text is the
// text of the edit inside it.
class TSpinBoxAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface
{
public:
    explicit TSpinBoxAccessible(QSpinBox *spin)
        : QAccessibleWidget(spin, QAccessible::SpinBox)
    {
        // Without an inner edit m_edit stays null, and interface_cast() then offers no text
        // interface.
        if (auto *edit = spin->findChild<QLineEdit *>())
            m_edit = std::make_unique<TLineEditAccessible>(edit);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (t == QAccessible::TextInterface && m_edit)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        // The text carries the spin box's prefix and suffix, while currentValue() gives the bare
        // number: with the suffix " %", "5 %" against 5.
        if (t == QAccessible::Value)
            return spin()->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return spin()->value(); }
    // QSpinBox holds the value to its range, so 120 with a maximum of 99 sets 99.
    void setCurrentValue(const QVariant &value) override { spin()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return spin()->singleStep(); }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString &actionName) override
    {
        // stepUp() and stepDown() go through the virtual stepBy(), so a subclass such as
        // TStepSpinBox keeps its own way of stepping.
        if (actionName == increaseAction())
            spin()->stepUp();
        else if (actionName == decreaseAction())
            spin()->stepDown();
        else
            QAccessibleWidget::doAction(actionName);
    }

    // This and the text methods below use m_edit unchecked: they are reached through the text
    // interface, which interface_cast() hands out only when m_edit is set.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return m_edit->attributes(offset, startOffset, endOffset);
    }
    int characterCount() const override { return m_edit->characterCount(); }
    int cursorPosition() const override { return m_edit->cursorPosition(); }
    void setCursorPosition(int position) override { m_edit->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override { return m_edit->text(startOffset, endOffset); }
    int selectionCount() const override { return m_edit->selectionCount(); }
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        m_edit->selection(index, startOffset, endOffset);
    }
    void addSelection(int startOffset, int endOffset) override { m_edit->addSelection(startOffset, endOffset); }
    void removeSelection(int index) override { m_edit->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        m_edit->setSelection(index, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return m_edit->textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return m_edit->textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return m_edit->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    QRect characterRect(int offset) const override { return m_edit->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override { return m_edit->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override { m_edit->scrollToSubstring(startIndex, endIndex); }

private:
    QSpinBox *spin() const { return static_cast<QSpinBox *>(widget()); }

    // Owned here and made directly, not through the factory, which refuses a spin box's inner
    // edit.
    std::unique_ptr<TLineEditAccessible> m_edit;
};

// Qt asks with the object's own class name first and then with those of its base classes, so a
// subclass arrives here under "QLineEdit" or "QSpinBox" too. A nullptr leaves the object to the
// other factories and to Qt's own interfaces; an interface returned belongs to Qt.
QAccessibleInterface *textFieldFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QLineEdit")) {
        // A spin box's own edit is read through the spin box, as Qt has it.
        if (object->objectName() == QLatin1String("qt_spinbox_lineedit"))
            return nullptr;
        return new TLineEditAccessible(static_cast<QLineEdit *>(object));
    }
    if (className == QLatin1String("QSpinBox"))
        return new TSpinBoxAccessible(static_cast<QSpinBox *>(object));
    return nullptr;
}
} // namespace

void installTextFieldAccessibility()
{
    // The initialiser of a local static runs once, on the first call, so further calls install
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(textFieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
