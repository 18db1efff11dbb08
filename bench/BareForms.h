// SPDX-License-Identifier: MIT
// The yardstick: a main window and an element dialog written with nothing but
// Qt, showing the same picture and the same kinds and numbers of widgets as the
// program's, with texts handed to them ready-made.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// A main window whose only content is a 592 x 400 picture read from a file;
// with bars, also a menu bar with the program's four menus and a status bar,
// for telling what the texts alone cost.
class TBareWindow : public QMainWindow
{
public:
    explicit TBareWindow(const QString &picturePath, bool withBars = false);
    [[nodiscard]] QLabel *picture() const { return m_picture; }

private:
    QLabel *m_picture = nullptr;
};

// Everything the dialog shows for one element.
struct TBareContent
{
    std::array<QString, 16> captions;
    std::array<QString, 16> values;
    QString configuration; // two lines
    QString level;
    QString orbital;
    QString electrons;
    std::array<QString, 4> boxes;
    QString sLabel;
    QString pLabel;
    QString symbol;
    int dots = 0;
};

// Texts of the size an element dialog shows (iron's), for a run without the
// program's tables.
[[nodiscard]] TBareContent sampleContent();

// A QDialog with the normal element dialog's widgets at their places: a 2 x 16
// table, a read-only memo, five group boxes, labels, four boxes and a button.
class TBareDialog : public QDialog
{
public:
    TBareDialog();
    void fill(const TBareContent &content);

private:
    QTableWidget *m_grid = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QLabel *m_level = nullptr;
    QLabel *m_orbital = nullptr;
    QLabel *m_electrons = nullptr;
    std::array<QLineEdit *, 4> m_boxes{};
    QLabel *m_sLabel = nullptr;
    QLabel *m_pLabel = nullptr;
    QLabel *m_symbol = nullptr;
    std::array<QLabel *, 8> m_dots{};
};
