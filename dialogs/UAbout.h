// SPDX-License-Identifier: MIT
#pragma once

#include "ui_UAbout.h"

#include <QDialog>
#include <QLocale>
#include <QString>

#include <cstdint>

// The About box: the emblem, the title and the two memory figures, read once
// when the box is created.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    Ui::TAboutBox ui;

public slots:
    void FormCreate();
};

// The About box while it is open.
extern TAboutBox *AboutBox;

// The total physical memory in whole kilobytes (rounded to the nearest), with
// the locale's thousands separator, and " KB": 134217728 gives "131,072 KB".
[[nodiscard]] QString physicalMemoryCaption(std::uint64_t totalBytes,
                                            const QLocale &locale = QLocale());

// The memory load as "37 %".
[[nodiscard]] QString memoryLoadCaption(int percent);
