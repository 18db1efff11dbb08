// SPDX-License-Identifier: MIT
#include "dialogs/USrchNumber.h"

// Defines the global dialog pointer, null at first, and a constructor that passes on its parent.
TSrchNumber *SrchNumber = nullptr;

TSrchNumber::TSrchNumber(QWidget *parent)
    : QDialog(parent)
{
}
