// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QImage>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

// The font of every window's controls, at 11 pixels: Liberation Sans, or
// Arial, its metric twin, on Windows. The layouts were drawn for "MS Sans
// Serif"; of the fonts at hand, these fit them best at 100, 150 and 200 %.
// Menus and message boxes keep the platform's own font.
[[nodiscard]] QFont formFont();

// Where a sheet shows ink: 255 at each pixel at least that share of the way
// from the ground to the ink colour, where text covering that share of a
// pixel leaves it, on a dark ground as on a light one; 0 elsewhere. All four
// channels count, so a sheet of coverage alone (transparent ground, opaque
// ink) measures the same.
[[nodiscard]] QImage inkMask(const QImage &sheet, QRgb ground, QRgb ink, qreal share = 0.5);

// How far a caption may be condensed to fit its place (QFont::setStretch);
// further, it would look squeezed.
inline constexpr int NarrowestStretch = 90;

// A font for a box of arrows (U+2191, U+2193): its arrows stand at least as
// high as the form font's capitals, and two of them fit the box. The first
// installed font that draws them so, its letter spacing narrowed where its
// arrows have wide margins; or else the form font made larger.
[[nodiscard]] QFont arrowFont(const QLineEdit *box);

// The tooltip on show, if any, given text that stands out 4.5:1 from its
// ground: Windows' visual theme sets a tooltip's text colour of its own,
// which Wine's theme makes a light grey on white. Called right after a
// tooltip is shown.
void keepToolTipReadable();

// The look and keys every dialog shares: the form font, group boxes drawn
// with the frame through the middle of their caption, a close request
// answered as Cancel, a place on the available screen area whenever it is
// shown (ScreenFit.h), a read-only field entered by Tab with nothing
// selected, nothing told to a screen reader of the texts it is filled with
// before it is on the screen (ReaderEvents.h), and Escape answering no
// button (only the About box
// closes on Escape, so it skips this).
void prepareDialog(QDialog *dialog, bool escapeCloses = false);

// Labels that size themselves to their text, as the layouts expect; a picture
// label whose size is set by its picture is passed as keep. A label whose text
// would run into the control to its right (closer than a blank to another
// text, or two pixels to a frame) gets its font condensed until it fits; one
// whose accents would ink above it grows above and below, its text in place.
void fitLabelsToText(QWidget *root, const QLabel *keep = nullptr);
