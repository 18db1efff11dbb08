// SPDX-License-Identifier: MIT
#include "dialogs/forms/UInfo.h"

#include "formsupport/FormLook.h"

#include <utility>

TEInfo *EInfo = nullptr;

TEInfo::TEInfo(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    prepareDialog(this);
    fitLabelsToText(this);
    setFixedSize(566, 405);
    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TEInfo::showProperties(const TByProperty<QString> &texts)
{
    const std::pair<Property::Id, QLineEdit *> fields[] = {
        {Property::AtomicNumber, ui.AnumEdit},
        {Property::Symbol, ui.SymbolEdit},
        {Property::Name, ui.NameEdit},
        {Property::Mass, ui.MassEdit},
        {Property::Electronegativity, ui.ElectronegativityEdit},
        {Property::IonizationEnergy, ui.EnergyEdit},
        {Property::Density, ui.DensityEdit},
        {Property::IsotopeMass, ui.IsoMassEdit},
        {Property::StableIsotopes, ui.SIsoNoEdit},
        {Property::Isotopes, ui.IsoNoEdit},
        {Property::HalfLife, ui.IsoLifeEdit},
        {Property::Year, ui.YearEdit},
        {Property::MeltingPoint, ui.MeltingEdit},
        {Property::BoilingPoint, ui.BoilingEdit},
        {Property::CrustContent, ui.CrustEdit},
    };
    for (const auto &[property, field] : fields) {
        field->setText(texts[propertyIndex(property)]);
        field->setCursorPosition(0); // show the start, not the trailing blanks
    }
    ui.DiscovererMemo->setPlainText(texts[propertyIndex(Property::Discoverer)]);
}
