// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QWidget;

// Labels that size themselves to their text, as the layouts expect; a picture
// label whose size is set by its picture is passed as keep. A label whose text
// would run into the control to its right (closer than a blank to another
// text, or two pixels to a frame) gets its font condensed until it fits; one
// whose accents would ink above it grows above and below, its text in place.
void fitLabelsToText(QWidget *root, const QLabel *keep = nullptr);
