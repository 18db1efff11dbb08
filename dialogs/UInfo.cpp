// SPDX-License-Identifier: MIT
#include "dialogs/UInfo.h"

#include "dialogs/FormStyle.h"

// Shows an element's property texts in a form of fixed size. The constructor builds the form once,
// and showProperties overwrites each field, so it can be called again for another element.
TEInfo *EInfo = nullptr;

TEInfo::TEInfo(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    // The font must be set before the labels are fitted to it.
    prepareDialog(this);
    fitLabelsToText(this);
    setFixedSize(566, 405);
    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TEInfo::showProperties(const std::array<QString, PropertyCount> &texts)
{
    // Entry k belongs to property k + 1, so this order must match the texts. The null at index 10
    // marks the text that goes to the memo instead.
    QLineEdit *const fields[PropertyCount] = {
        ui.AnumEdit, ui.SymbolEdit, ui.NameEdit, ui.MassEdit,
        ui.ElectronegativityEdit, ui.EnergyEdit, ui.DensityEdit, ui.IsoMassEdit,
        ui.SIsoNoEdit, ui.IsoNoEdit, nullptr, ui.IsoLifeEdit,
        ui.YearEdit, ui.MeltingEdit, ui.BoilingEdit, ui.CrustEdit,
    };
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (QLineEdit *field = fields[k]) {
            field->setText(texts[k]);
            field->setCursorPosition(0); // show the start, not the trailing blanks
        }
    }
    ui.DiscovererMemo->setPlainText(texts[10]);
}
