// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

#include <array>

// A QDialog reached through the global pointer below; its text() gives an empty string at every
// call.
class TSrchName : public QDialog
{
    Q_OBJECT

public:
    explicit TSrchName(QWidget *parent = nullptr);
    [[nodiscard]] QString text() const { return {}; }
};

extern TSrchName *SrchName;
