// SPDX-License-Identifier: MIT
#include "dialogs/forms/USrchSymbol.h"

#include "formsupport/DialogPreparation.h"
#include "formsupport/LabelFit.h"

TSrchSymbol *SrchSymbol = nullptr;

TSrchSymbol::TSrchSymbol(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    prepareDialog(this);
    // An ordinary resizable window; the layout's size is the client area of
    // its 282 x 153 outside, less the classic sizeable frame.
    setWindowFlags(Qt::Window);
    fitLabelsToText(this);
    move(192, 107);

    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}
