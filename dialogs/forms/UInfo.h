// SPDX-License-Identifier: MIT
#pragma once

#include "data/ElementData.h"
#include "ui_UInfo.h"

#include <QDialog>

// The simplified element dialog: every property in a fixed, labelled field.
class TEInfo : public QDialog
{
    Q_OBJECT

public:
    explicit TEInfo(QWidget *parent = nullptr);

    // Puts property k's text (entry k - 1) into its field, blanks and all.
    void showProperties(const TByProperty<QString> &texts);


private:
    Ui::TEInfo ui;
};

// The simplified dialog while it is open.
extern TEInfo *EInfo;
