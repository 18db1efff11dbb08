// SPDX-License-Identifier: MIT
#include "dialogs/USrchName.h"

// Defines the global dialog pointer, null at first, and a constructor that passes on its parent.
TSrchName *SrchName = nullptr;

TSrchName::TSrchName(QWidget *parent)
    : QDialog(parent)
{
}
