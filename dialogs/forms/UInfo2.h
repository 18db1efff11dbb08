// SPDX-License-Identifier: MIT
#pragma once

#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "settings/DisplaySettings.h"
#include "ui_UInfo2.h"

#include <QDialog>

#include <array>

// The normal element dialog: the properties in the user's order, the electron
// configuration and the valence views, all rebuilt on every activation.
class TEInfo2 : public QDialog
{
    Q_OBJECT

public:
    explicit TEInfo2(QWidget *parent = nullptr);

    // Filled before the dialog is shown; nothing changes them afterwards.
    TByProperty<QString> Props;              // entry k - 1: property k
    TPropertyOrder Order = catalogueOrder();  // entry i - 1: property of row i
    TOccupancy Occupancy{};                   // entry s - 1: electrons in subshell s

    // The element as the chart names it ("26 Fe IRON"), for screen readers:
    // after the title in the dialog's name, and as the property list's
    // description.
    void nameElement(const QString &label);

public slots:
    void FormActivate();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Ui::TEInfo2 ui;
};

// The normal dialog while it is open.
extern TEInfo2 *EInfo2;
