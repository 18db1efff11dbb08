// SPDX-License-Identifier: MIT
#include "dialogs/forms/UInfo.h"

#include "data/ShownData.h"
#include "dialogs/core/ClipboardTexts.h"
#include "formsupport/CopyCommands.h"
#include "formsupport/DialogPreparation.h"
#include "formsupport/LabelFit.h"
#include "formsupport/RunHandler.h"
#include "formsupport/ScreenFit.h"

#include <QMenu>

#include <utility>

TEInfo *EInfo = nullptr;

namespace {
// The sixteen fields in the dialog's own order: group box by group box
// (General information, Physical properties, Isotopes, Discovery), each from
// the top down.
QList<QWidget *> fieldsInOrder(const Ui::TEInfo &ui)
{
    return {ui.AnumEdit,    ui.SymbolEdit,  ui.NameEdit,   ui.MassEdit,
            ui.BoilingEdit, ui.MeltingEdit, ui.DensityEdit, ui.ElectronegativityEdit,
            ui.EnergyEdit,  ui.SIsoNoEdit,  ui.IsoNoEdit,  ui.IsoMassEdit,
            ui.IsoLifeEdit, ui.YearEdit,    ui.CrustEdit,  ui.DiscovererMemo};
}

QString fieldText(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->toPlainText();
    return {};
}

bool hasSelectedText(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->hasSelectedText();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->textCursor().hasSelection();
    return false;
}

// Each field's caption is its label's, without the colon.
QList<TCaptionedText> shownFields(const QDialog *dialog, const Ui::TEInfo &ui)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    QList<TCaptionedText> fields;
    for (QWidget *field : fieldsInOrder(ui)) {
        QString caption;
        for (const QLabel *label : labels) {
            if (label->buddy() == field)
                caption = label->text();
        }
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        fields.append({caption, fieldText(field)});
    }
    return fields;
}

// A field keeps its own copy of selected text; Ctrl+C anywhere else in the
// dialog, or the menu of its background, copies all sixteen fields.
void prepareCopy(TEInfo *dialog, const Ui::TEInfo &ui)
{
    // The layout lives as long as the dialog, which owns every watcher and menu.
    const auto copyAll = [dialog, &ui] {
        const QList<TCaptionedText> fields = shownFields(dialog, ui);
        copyPlainText(captionedLines(fields));
        confirmCopy(dialog, copiedProperties(int(fields.size())));
    };
    auto *keys = new TCopyKeys(dialog, [](const QWidget *watched) { return !hasSelectedText(watched); }, copyAll);
    keys->watch(dialog);
    for (QWidget *field : fieldsInOrder(ui))
        keys->watch(field);

    dialog->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dialog, &QWidget::customContextMenuRequested, dialog, [dialog, copyAll](QPoint position) {
        runHandler([dialog, copyAll, position] {
            auto *menu = new QMenu(dialog);
            menu->setObjectName(QStringLiteral("PropertiesMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QAction *copy = menu->addAction(TEInfo::tr("&Copy all properties"), dialog,
                                            [copyAll] { runHandler(copyAll); });
            copy->setObjectName(QStringLiteral("CopyProperties"));
            menu->popup(dialog->mapToGlobal(position));
        });
    });
}
} // namespace

TEInfo::TEInfo(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    prepareDialog(this);
    fitLabelsToText(this);
    setFixedSize(566, 405);
    centreOnScreenWhenShown(this);
    prepareCopy(this, ui);
    // The memo stays editable; Tab and Shift+Tab move on, as in every other field.
    ui.DiscovererMemo->setTabChangesFocus(true);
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
    const TByProperty<QString> shown = shownPropertyTexts(texts);
    for (const auto &[property, field] : fields) {
        field->setText(shown[propertyIndex(property)]);
        field->setCursorPosition(0); // show the start, not the trailing blanks
        // The labels carry no unit; the value's tooltip does, and a screen
        // reader, which reads the value from the field, hears the unit after
        // it as the description: the value once.
        field->setToolTip(valueWithUnit(property, field->text()));
        field->setAccessibleDescription(unitOfValue(property, field->text()));
    }
    ui.DiscovererMemo->setPlainText(shown[propertyIndex(Property::Discoverer)]);
}
