// SPDX-License-Identifier: MIT
#include "formsupport/FormLook.h"

#include "formsupport/ScreenFit.h"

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
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

namespace {
// Where the classic fonts are missing, prefer the closest metric relatives
// over fontconfig's first guess (a much wider sans), so captions fit their
// designed places.
void preferCloseRelatives()
{
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        QFont::insertSubstitutions(QStringLiteral("Courier"),
                                   {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
        return true;
    }();
    Q_UNUSED(done);
}
} // namespace

QFont formFont()
{
    preferCloseRelatives();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

void prepareDialog(QDialog *dialog, bool escapeCloses)
{
    dialog->setFont(formFont());
    keepOnScreenWhenShown(dialog);
    if (!escapeCloses)
        dialog->installEventFilter(new TEscapeSwallower(dialog));
}

void fitLabelsToText(QWidget *root, const QLabel *keep)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label != keep)
            label->resize(label->sizeHint());
    }
}
