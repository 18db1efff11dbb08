// SPDX-License-Identifier: MIT
#include "dialogs/forms/UAbout.h"

#include "dialogs/core/MemoryCaptions.h"
#include "formsupport/Decoration.h"
#include "formsupport/DialogPreparation.h"
#include "formsupport/LabelFit.h"
#include "formsupport/Resources.h"
#include "formsupport/RunHandler.h"
#include "platform/MemoryStatus.h"

#include <QImage>
#include <QPixmap>

TAboutBox *AboutBox = nullptr;

namespace {
// The emblem on the window's own colour: its white background drawn transparent.
QPixmap emblemPicture()
{
    QImage image = QImage(QStringLiteral(":/images/emblem.xpm")).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == qRgb(255, 255, 255))
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}
} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    ensureResources();
    ui.setupUi(this);
    // OK is both the default and the cancel button: Enter and Escape close the box.
    prepareDialog(this, true);
    // An ordinary resizable window; the layout's size is the client area of
    // its 365 x 270 outside, less the classic sizeable frame.
    setWindowFlags(Qt::Window);
    move(192, 107);

    const QPixmap emblem = emblemPicture();
    ui.ProgramIcon->setPixmap(emblem);
    ui.ProgramIcon->resize(emblem.size());
    // The layout's caption names Windows; elsewhere the system it runs on.
    ui.Label3->setText(physicalMemoryLabel());
    // Each caption carries its figure for a screen reader (FormCreate); the
    // figure beside it would be read again, in a review of the window and
    // wherever a reader counts its grouped digits as words of a label of its
    // own ("24 678 064 Ko" in French).
    markAsDecoration(ui.PhysMem);
    markAsDecoration(ui.FreeRes);

    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TAboutBox::FormCreate()
{
    runHandler([this] {
        const TMemoryStatus status = queryMemoryStatus();
        ui.PhysMem->setText(physicalMemoryCaption(status.totalPhysicalBytes));
        ui.FreeRes->setText(memoryLoadCaption(status.memoryLoadPercent));
        // A screen reader reads the captions, not the figures beside them:
        // each caption carries its figure.
        ui.Label3->setAccessibleName(ui.Label3->text() + QLatin1Char(' ') + ui.PhysMem->text());
        ui.Label4->setAccessibleName(ui.Label4->text() + QLatin1Char(' ') + ui.FreeRes->text());
        fitLabelsToText(this, ui.ProgramIcon);
    });
}
