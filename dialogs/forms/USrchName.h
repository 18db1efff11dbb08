// SPDX-License-Identifier: MIT
#pragma once

#include "ui_USrchName.h"

#include <QDialog>
#include <QString>

// Search by name: one field that turns every letter into upper case, as the
// stored names are.
class TSrchName : public QDialog
{
    Q_OBJECT

public:
    explicit TSrchName(QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return ui.Edit1->text(); }


private:
    Ui::TSrchName ui;
};

// The search-by-name dialog while it is open.
extern TSrchName *SrchName;
