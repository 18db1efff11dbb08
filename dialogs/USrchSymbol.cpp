// SPDX-License-Identifier: MIT
#include "dialogs/USrchSymbol.h"

// Defines the global dialog pointer, null at first, and a constructor that passes on its parent.
TSrchSymbol *SrchSymbol = nullptr;

TSrchSymbol::TSrchSymbol(QWidget *parent)
    : QDialog(parent)
{
}
