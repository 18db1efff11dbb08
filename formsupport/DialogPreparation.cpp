// SPDX-License-Identifier: MIT
#include "formsupport/DialogPreparation.h"

#include "formsupport/FocusRing.h"
#include "formsupport/FormFonts.h"
#include "formsupport/GroupBoxLook.h"
#include "formsupport/ReadableColours.h"
#include "formsupport/ReaderEvents.h"
#include "formsupport/ScreenFit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// QDialog rejects on Escape by itself; these dialogs have no button for it.
class TEscapeSwallower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Tab into a line edit or spin box selects its whole text, which a screen
// reader speaks as a selection before the field's label, and again as
// unselected when the focus leaves. Nothing in a read-only text is typed
// over, so such a field is entered as a click enters it, selecting nothing;
// Shift with the arrow keys selects.
bool hasReadOnlyText(QObject *field)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(field)) {
        const auto *edit = spin->findChild<QLineEdit *>();
        return spin->isReadOnly() || (edit && edit->isReadOnly());
    }
    const auto *edit = qobject_cast<QLineEdit *>(field);
    return edit && edit->isReadOnly();
}

class TPlainTabEntry : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && hasReadOnlyText(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                || reason == Qt::ShortcutFocusReason) {
                // Sent again, so every other watcher of the focus sees it.
                QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(watched, &plain);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void prepareDialog(QDialog *dialog, bool escapeCloses)
{
    tellReadersOfShownWindowsOnly();
    keepToolTipsReadable();
    dialog->setFont(formFont());
    keepOnScreenWhenShown(dialog);
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>())
        box->setStyle(classicGroupBoxStyle());
    // The default button's frame hides the focus most styles draw, and the
    // fields' own is one faint pixel: every stop shows the same ring.
    showFocusRingsOnButtons(dialog);
    for (QWidget *field : dialog->findChildren<QWidget *>()) {
        const bool isField = qobject_cast<QLineEdit *>(field) || qobject_cast<QPlainTextEdit *>(field)
                          || qobject_cast<QAbstractSpinBox *>(field) || qobject_cast<QComboBox *>(field)
                          || qobject_cast<QAbstractItemView *>(field);
        // The edit inside a spin box or drop-down shows its focus as its owner.
        QWidget *owner = field->parentWidget();
        if (isField && !qobject_cast<QAbstractSpinBox *>(owner) && !qobject_cast<QComboBox *>(owner)
            && field->focusPolicy() != Qt::NoFocus)
            showFocusRingAround(field, [field] { return field->geometry(); });
        // Text fields with a frame of their own, so an empty one still shows.
        const auto *edit = qobject_cast<QLineEdit *>(field);
        const auto *memo = qobject_cast<QPlainTextEdit *>(field);
        if ((edit && edit->hasFrame() && !qobject_cast<QAbstractSpinBox *>(owner) && !qobject_cast<QComboBox *>(owner))
            || (memo && memo->frameShape() != QFrame::NoFrame))
            outlineField(field);
    }
    auto *plainEntry = new TPlainTabEntry(dialog);
    for (QWidget *field : dialog->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(field) || qobject_cast<QAbstractSpinBox *>(field))
            field->installEventFilter(plainEntry);
    }
    // A close request that arrives all the same (Alt+F4, a task bar's menu)
    // reaches QDialog, which answers it with reject(), its Cancel; the title
    // bar offers no more than the dialog asks for.
    if (!escapeCloses)
        dialog->installEventFilter(new TEscapeSwallower(dialog));
}
