// SPDX-License-Identifier: MIT
#include "dialogs/forms/USrchName.h"

#include "formsupport/DialogPreparation.h"
#include "formsupport/LabelFit.h"
#include "formsupport/RunHandler.h"
#include "formsupport/ScreenFit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QValidator>

TSrchName *SrchName = nullptr;

namespace {
// Letter by letter, so the text keeps its length and the cursor its place.
QString upperCased(QString text)
{
    for (QChar &c : text)
        c = c.toUpper();
    return text;
}

// Catches whatever reaches the text without a keystroke: paste, drop, input methods.
class TUpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        input = upperCased(input);
        return Acceptable;
    }
};

// Keystrokes arrive already in upper case, so the validator has nothing to
// change and the field keeps its undo history.
class TUpperCaseKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool replaced = false;
        runHandler([watched, event, &replaced] {
            if (event->type() != QEvent::KeyPress)
                return;
            auto *key = static_cast<QKeyEvent *>(event);
            const QString upper = upperCased(key->text());
            if (upper == key->text())
                return;
            QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                            key->nativeVirtualKey(), key->nativeModifiers(), upper,
                            key->isAutoRepeat(), ushort(key->count()));
            QCoreApplication::sendEvent(watched, &typed);
            key->setAccepted(typed.isAccepted());
            replaced = true;
        });
        return replaced || QObject::eventFilter(watched, event);
    }
};
} // namespace

TSrchName::TSrchName(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    prepareDialog(this);
    // A dialog frame whose title bar carries the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    fitLabelsToText(this);
    setFixedSize(274, 126);
    centreOnScreenWhenShown(this);

    ui.Edit1->setValidator(new TUpperCaseValidator(ui.Edit1));
    ui.Edit1->installEventFilter(new TUpperCaseKeys(ui.Edit1));

    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}
