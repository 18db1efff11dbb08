// SPDX-License-Identifier: MIT
#include "dialogs/forms/UOptions.h"

#include "dialogs/core/OptionOrder.h"
#include "formsupport/Announcement.h"
#include "formsupport/ChooserKeys.h"
#include "formsupport/ErrorBox.h"
#include "formsupport/DialogPreparation.h"
#include "formsupport/ItemFocus.h"
#include "formsupport/RunHandler.h"
#include "settings/SettingsStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

TOptions *Options = nullptr;

namespace {
// The selected property in the palette's own highlight, whatever has the
// focus and whatever the style: Windows' theme draws it a pale blue (1.4:1
// against the other rows), paler still while the focus is on Move Up or Move
// Down, exactly while the user moves it. Without the style's mark of the
// current row over it, which Fusion lays as a pale wash that takes the
// highlight under 3:1 on Wine's colours: the highlight marks the row, the
// list's ring the focus.
class TSelectionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!(option.state & QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem row(option);
        painter->fillRect(row.rect, option.palette.color(QPalette::Active, QPalette::Highlight));
        row.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        row.palette.setColor(QPalette::Text, option.palette.color(QPalette::Active, QPalette::HighlightedText));
        QStyledItemDelegate::paint(painter, row, index);
    }
};
} // namespace

TOptions::TOptions(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    prepareDialog(this);
    // An ordinary resizable window; the layout's size is the client area of
    // its 357 x 332 outside, less the classic sizeable frame.
    setWindowFlags(Qt::Window);
    move(192, 107);
    // Named by what it chooses, not by the entry it shows. On Linux Qt names
    // a combo box by its text and leaves its name to a label's relation, so
    // an unseen label gives it one there too.
    ui.ComboBox1->setAccessibleName(tr("Dialog kind"));
    auto *chooserCaption = new QLabel(ui.ComboBox1->accessibleName(), ui.GroupBox1);
    chooserCaption->setObjectName(QStringLiteral("ComboBox1Caption"));
    chooserCaption->setBuddy(ui.ComboBox1);
    chooserCaption->hide();
    // The drop-down's own edit is a field of its own to a reader.
    if (ui.ComboBox1->lineEdit())
        ui.ComboBox1->lineEdit()->setAccessibleName(ui.ComboBox1->accessibleName());
    // OK is the default button: one Enter takes a completed entry and OK.
    enterTakesCompletionAndGoesOn(ui.ComboBox1);
    m_announcement = new TAnnouncement(this);
    ui.ListBox1->setItemDelegate(new TSelectionDelegate(ui.ListBox1));
    // The focus is in one place: the list's row is current only while the
    // list has the focus, and entering the list names it.
    keepCurrentRowWithFocus(ui.ListBox1);
    tellCurrentItemOnFocus(ui.ListBox1);

    connect(ui.MoveUpButton, &QPushButton::clicked, this, &TOptions::MoveUpButtonClick);
    connect(ui.MoveDownButton, &QPushButton::clicked, this, &TOptions::MoveDownButtonClick);
    connect(ui.DefaultButton, &QPushButton::clicked, this, &TOptions::DefaultButtonClick);
    connect(ui.UndoButton, &QPushButton::clicked, this, &TOptions::UndoButtonClick);
    // The settings are stored first; the dialog closes with OK whatever the outcome.
    connect(ui.OKButton, &QPushButton::clicked, this, &TOptions::OKButtonClick);
    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
}

void TOptions::FormCreate()
{
    runHandler([this] {
        TOptionsLoad load;
        {
            TSettingsStore store;
            load = loadOptions(store);
        } // released before anything is shown
        ui.ComboBox1->setCurrentIndex(load.dialogKind == SimplifiedDialogKind ? 0 : 1);
        Order = load.order;
        showOrder();
        // One box for the whole load; each unreadable value shows its default.
        if (!load.failure.isEmpty())
            showErrorMessage(load.failure);
    });
}

bool TOptions::TestSelect()
{
    if (selectedRow() >= 0)
        return false;
    showErrorMessage(tr("Nothing has been selected to move!"));
    return true;
}

void TOptions::MoveUpButtonClick()
{
    runHandler([this] {
        if (TestSelect())
            return;
        const int row = selectedRow();
        exchangeRows(row, moveUp(Order, row));
        announceSelection();
    });
}

void TOptions::MoveDownButtonClick()
{
    runHandler([this] {
        if (TestSelect())
            return;
        const int row = selectedRow();
        exchangeRows(row, moveDown(Order, row));
        announceSelection();
    });
}

void TOptions::DefaultButtonClick()
{
    runHandler([this] {
        Order = catalogueOrder();
        showOrder();
        announceSelection();
    });
}

void TOptions::UndoButtonClick()
{
    runHandler([this] {
        TOptionsLoad load;
        {
            TSettingsStore store;
            load = loadPropertyOrder(store);
        }
        Order = load.order;
        showOrder();
        announceSelection();
        if (!load.failure.isEmpty())
            showErrorMessage(load.failure);
    });
}

void TOptions::OKButtonClick()
{
    // A failed save leaves the store as it was; runHandler shows the store's message.
    runHandler([this] {
        TSettingsStore store;
        saveOptions(store, dialogKindOfEntry(selectedEntry()), Order);
    });
}

void TOptions::showOrder()
{
    ui.ListBox1->clear();
    for (const int property : Order)
        ui.ListBox1->addItem(propertyCaption(property));
    selectListRow(ui.ListBox1, 0);
}

void TOptions::exchangeRows(int row, int to)
{
    QListWidgetItem *moved = ui.ListBox1->item(row);
    QListWidgetItem *other = ui.ListBox1->item(to);
    const QString caption = moved->text();
    moved->setText(other->text());
    other->setText(caption);
    selectListRow(ui.ListBox1, to);
}

// The focus stays on the button that was pressed, so the list's change is
// told: "Name, 5 of 16".
void TOptions::announceSelection()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_announcement->announce(tr("%1, %2 of %3")
                                 .arg(ui.ListBox1->item(row)->text())
                                 .arg(row + 1)
                                 .arg(ui.ListBox1->count()));
}

int TOptions::selectedRow() const
{
    const QList<QListWidgetItem *> selected = ui.ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ui.ListBox1->row(selected.front());
}

int TOptions::selectedEntry() const
{
    // The entry the field names, as the drop-down's own Enter matches it; typed
    // text that names no entry selects none.
    return ui.ComboBox1->findText(ui.ComboBox1->currentText(), Qt::MatchFixedString);
}
