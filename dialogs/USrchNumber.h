// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

#include <array>

// A QDialog with two public string tables and a value() that is 1 at every call.
class TSrchNumber : public QDialog
{
    Q_OBJECT

public:
    explicit TSrchNumber(QWidget *parent = nullptr);
    // Indices run from 0 to 111; the strings are empty until filled.
    std::array<QString, 112> Symbols;
    std::array<QString, 112> Names;
    [[nodiscard]] int value() const { return 1; }
};

extern TSrchNumber *SrchNumber;
