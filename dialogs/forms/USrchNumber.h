// SPDX-License-Identifier: MIT
#pragma once

#include "data/ElementData.h"
#include "ui_USrchNumber.h"

#include <QDialog>
#include <QString>

#include <array>

class TAnnouncement;

// Search by atomic number: a spin edit that only steps, with the name and
// symbol of the current number beside it. The command fills Symbols and Names.
class TSrchNumber : public QDialog
{
    Q_OBJECT

public:
    explicit TSrchNumber(QWidget *parent = nullptr);

    // Entry n - 1 belongs to atomic number n.
    std::array<QString, ElementCount> Symbols;
    std::array<QString, ElementCount> Names;

    [[nodiscard]] int value() const { return ui.SpinEdit1->value(); }

public slots:
    void SpinEdit1Change();

private:
    Ui::TSrchNumber ui;
    TAnnouncement *m_announcement = nullptr;
};

// The search-by-number dialog while it is open.
extern TSrchNumber *SrchNumber;
