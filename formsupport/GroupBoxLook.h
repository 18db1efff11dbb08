// SPDX-License-Identifier: MIT
//
// Frames as the layouts were drawn: group boxes with the classic etched
// frame through the middle of their caption, and text fields outlined so an
// empty one still shows where it stands, both in the palette's outline
// colour (ReadableColours.h).
#pragma once

class QStyle;
class QWidget;

// The style that draws group boxes so, over the application's style: one per
// application style, made when first needed.
[[nodiscard]] QStyle *classicGroupBoxStyle();

// Draws field's outermost pixels over in the outline colour once its style
// has drawn it.
void outlineField(QWidget *field);
