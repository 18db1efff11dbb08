// SPDX-License-Identifier: MIT
#include "dialogs/UAbout.h"

// Defines the global box pointer, null at first, and a constructor that passes on its parent.
TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
}
