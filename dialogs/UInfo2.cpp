// SPDX-License-Identifier: MIT
#include "dialogs/UInfo2.h"

#include "app/HandlerGuard.h"
#include "dialogs/FormStyle.h"

#include <QEvent>
#include <QHeaderView>

TEInfo2 *EInfo2 = nullptr;

namespace {
constexpr int GridRows = 16;
constexpr int GridRowHeight = 14;

void prepareGrid(QTableWidget *grid)
{
    grid->setColumnCount(2);
    grid->setRowCount(GridRows);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setColumnWidth(0, 150);
    grid->setColumnWidth(1, 156);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    // Stored texts carry trailing blanks; eliding would count them as text.
    grid->setTextElideMode(Qt::ElideNone);
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < 2; ++column)
            grid->setItem(row, column, new QTableWidgetItem);
    }
}
} // namespace

TEInfo2::TEInfo2(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    prepareDialog(this);
    // A title bar without system menu or close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fitLabelsToText(ui.GroupBox3);
    setFixedSize(565, 371);
    prepareGrid(ui.StringGrid1);
    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TEInfo2::FormActivate()
{
    for (int i = 1; i <= GridRows; ++i) {
        // An order from anywhere but the settings reads could hold a stray
        // number; such a row shows as the default would.
        const int stored = Order[std::size_t(i - 1)];
        const int property = stored >= 1 && stored <= PropertyCount ? stored : i;
        ui.StringGrid1->item(i - 1, 0)->setText(propertyCaption(property));
        ui.StringGrid1->item(i - 1, 1)->setText(Props[std::size_t(property - 1)]);
    }
}

void TEInfo2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Filled before the first paint too, in case the window manager never
    // activates the dialog; a later activation rebuilds the same content.
    runHandler([this] { FormActivate(); });
}

void TEInfo2::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runHandler([this] { FormActivate(); });
}
