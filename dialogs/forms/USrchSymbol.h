// SPDX-License-Identifier: MIT
#pragma once

#include "ui_USrchSymbol.h"

#include <QDialog>
#include <QString>

// Search by symbol: one field that keeps the letters as typed.
class TSrchSymbol : public QDialog
{
    Q_OBJECT

public:
    explicit TSrchSymbol(QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return ui.Edit1->text(); }


private:
    Ui::TSrchSymbol ui;
};

// The search-by-symbol dialog while it is open.
extern TSrchSymbol *SrchSymbol;
