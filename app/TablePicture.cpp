// SPDX-License-Identifier: MIT
#include "app/TablePicture.h"

// Builds the picture in memory; the fill is needed because a new QImage starts with uninitialised
// pixels.
QImage drawTablePicture()
{
    QImage image(TablePictureWidth, TablePictureHeight, QImage::Format_RGB32);
    image.fill(ChartColor::Black);
    return image;
}
