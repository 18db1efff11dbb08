// SPDX-License-Identifier: MIT
//
// The layout check: whatever a reader of a shown window would call clipped,
// colliding or out of place, measured with each control's own font and style.
#pragma once

#include <QList>
#include <QString>

class QWidget;

struct TLayoutProblem
{
    QString control; // the control's object names from the window down, "GroupBox3/Label3"
    QString problem; // what is wrong, with the figures
};

// Every problem in a shown window:
// - a caption (label, button, group box title, list or grid entry, memo line)
//   wider or taller than the place its control gives it; a grid cell whose text
//   is not drawn whole must offer the whole text as tooltip (a value may add
//   its unit after it) and to assistive technology;
// - two controls whose painted areas overlap: a text's ink must keep a blank's
//   width from another text and two pixels from a framed control;
// - a control outside its window or parent, or outside the frame of its group
//   box or above that box's caption line;
// - a group box whose drawn frame does not run through its caption's middle.
[[nodiscard]] QList<TLayoutProblem> layoutProblems(QWidget *window);

// One line per problem, for a failure message.
[[nodiscard]] QString describeProblems(const QList<TLayoutProblem> &problems);
