// SPDX-License-Identifier: MIT
#include "dialogs/FormStyle.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {
// QDialog rejects on Escape by itself; these dialogs have no button for it.
class TEscapeSwallower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a bare Escape is swallowed: returning true ends its delivery before the dialog's
        // own key handling can reject. The filter sits on the dialog, so a focused child still
        // gets the key first.
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

QFont formFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// The filter is a child of the dialog and is deleted with it.
void prepareDialog(QDialog *dialog, bool escapeCloses)
{
    dialog->setFont(formFont());
    if (!escapeCloses)
        dialog->installEventFilter(new TEscapeSwallower(dialog));
}

void fitLabelsToText(QWidget *root)
{
    // The size hint depends on font and text, so both must be set before this runs. A label whose
    // "fixedSize" property is true keeps its size.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->property("fixedSize").toBool())
            continue;
        label->resize(label->sizeHint());
    }
}
