// SPDX-License-Identifier: MIT
#pragma once

#include "settings/DisplaySettings.h"
#include "ui_UOptions.h"

#include <QDialog>

class TAnnouncement;

// The options dialog: the dialog kind and the order of the properties, loaded
// on creation and stored by OK. Row r of ListBox1 shows property Order[r].
class TOptions : public QDialog
{
    Q_OBJECT

public:
    explicit TOptions(QWidget *parent = nullptr);

    // Entry k - 1 is the property number at position k.
    TPropertyOrder Order = catalogueOrder();

    // True, after telling the user, when no row is selected.
    [[nodiscard]] bool TestSelect();

public slots:
    void FormCreate();
    void MoveUpButtonClick();
    void MoveDownButtonClick();
    void DefaultButtonClick();
    void UndoButtonClick();
    void OKButtonClick();

private:
    Ui::TOptions ui;

    void showOrder();
    void exchangeRows(int row, int to);
    [[nodiscard]] int selectedRow() const;
    [[nodiscard]] int selectedEntry() const;
    void announceSelection();

    TAnnouncement *m_announcement = nullptr;
};

// The options dialog while it is open.
extern TOptions *Options;
