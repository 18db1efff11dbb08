// SPDX-License-Identifier: MIT
#pragma once

#include <QSpinBox>

// A spin box whose steps reach a screen reader as the new value and text
// alone: the caret moves and selections Qt makes as it rewrites the text
// stay untold, so a held key does not flood the reader.
class TStepSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    void stepBy(int steps) override;
};
