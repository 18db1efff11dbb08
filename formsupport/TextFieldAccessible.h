// SPDX-License-Identifier: MIT
#pragma once

// The text of line edits and spin boxes as assistive technology reads it.
// Qt's own interfaces for them answer every question about text attributes
// with an empty run, and a reader that splits the text at attribute runs
// then leaves out the last character ("IRO" for IRON). These give the same
// answers otherwise, and one run over the whole text, so every field is read
// whole, read-only or not. A read-only field's text reaches the reader
// without the trailing blanks of the stored text it shows.
//
// Installs the interface factory; safe to call again. Fields whose interface
// was asked for before keep Qt's.
void installTextFieldAccessibility();
