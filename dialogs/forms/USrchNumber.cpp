// SPDX-License-Identifier: MIT
#include "dialogs/forms/USrchNumber.h"

#include "data/ShownData.h"
#include "formsupport/Announcement.h"
#include "formsupport/DialogPreparation.h"
#include "formsupport/LabelFit.h"
#include "formsupport/ReaderEvents.h"
#include "formsupport/RunHandler.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

TSrchNumber *SrchNumber = nullptr;

namespace {
// The number is an index into Symbols and Names, changed one step at a time:
// Page Up and Page Down (ten steps) and the wheel (ten with Ctrl) stay out.
class TSingleSteps : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool refused = false;
        runHandler([event, &refused] {
            if (event->type() == QEvent::Wheel) {
                refused = true;
            } else if (event->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(event)->key();
                refused = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
            }
        });
        return refused || QObject::eventFilter(watched, event);
    }
};
} // namespace

TSrchNumber::TSrchNumber(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    prepareDialog(this);
    // A dialog frame without any title-bar button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fitLabelsToText(this);
    setFixedSize(356, 146);
    move(192, 107);

    // The text inside the spin edit is never typed, cut, pasted or dropped:
    // its own line edit is read-only, while the spin edit itself is not, so
    // its arrows and the Up and Down keys still step it.
    if (auto *text = ui.SpinEdit1->findChild<QLineEdit *>())
        text->setReadOnly(true);
    ui.SpinEdit1->installEventFilter(new TSingleSteps(ui.SpinEdit1));

    // The layout shows hydrogen before any step, in the reader's language too.
    ui.Edit2->setText(shownPropertyText(Property::Name, ui.Edit2->text()));

    connect(ui.SpinEdit1, &QSpinBox::valueChanged, this, &TSrchNumber::SpinEdit1Change);
    connect(ui.OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSrchNumber::SpinEdit1Change()
{
    runHandler([this] {
        const int v = ui.SpinEdit1->value();
        if (v < 1 || v > ElementCount)
            return;
        const QString name = shownPropertyText(Property::Name, Names[std::size_t(v - 1)]);
        // Told as the chart names the element.
        const QString element = elementLabel(v);
        // Each field tells its new text once; the description, read when
        // asked, needs no event of its own.
        tellReadersOnly(isTextOrValueChange, [&] {
            ui.Edit2->setText(name);
            ui.Edit3->setText(Symbols[std::size_t(v - 1)]);
            ui.SpinEdit1->setAccessibleDescription(element);
        });
        // A reader hears the number step; the fields beside it change away
        // from the focus, so the element is told with it: "2 He HELIUM",
        // once the steps stop.
        if (!m_announcement)
            m_announcement = new TAnnouncement(this);
        m_announcement->announceWhenSettled(element);
    });
}
