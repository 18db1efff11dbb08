// SPDX-License-Identifier: MIT
#pragma once

#include "ui_UAbout.h"

#include <QDialog>

// The About box: the emblem, the title and the two memory figures, read once
// when the box is created.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

public slots:
    void FormCreate();

private:
    Ui::TAboutBox ui;
};

// The About box while it is open.
extern TAboutBox *AboutBox;
