// SPDX-License-Identifier: MIT
#include "dialogs/UOptions.h"

// Defines the global dialog pointer, null at first, and a constructor that passes on its parent.
TOptions *Options = nullptr;

TOptions::TOptions(QWidget *parent)
    : QDialog(parent)
{
}
