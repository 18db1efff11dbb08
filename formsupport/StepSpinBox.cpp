// SPDX-License-Identifier: MIT
#include "formsupport/StepSpinBox.h"

#include "formsupport/ReaderEvents.h"

// Runs QSpinBox's own step inside tellReadersOnly(), with isTextOrValueChange as its filter.
void TStepSpinBox::stepBy(int steps)
{
    tellReadersOnly(isTextOrValueChange, [this, steps] { QSpinBox::stepBy(steps); });
}
