// SPDX-License-Identifier: MIT
#include "app/forms/UMain.h"
#include "ui_UMain.h"

#include "app/core/ElementSearch.h"
#include "app/core/HitTest.h"
#include "app/core/TablePicture.h"
#include "app/forms/MenuKeys.h"
#include "app/forms/PictureControl.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "data/ShownData.h"
#include "dialogs/forms/UAbout.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"
#include "dialogs/forms/USrchName.h"
#include "dialogs/forms/USrchNumber.h"
#include "dialogs/forms/USrchSymbol.h"
#include "formsupport/EditCommands.h"
#include "formsupport/ErrorBox.h"
#include "formsupport/FocusRing.h"
#include "formsupport/FormFonts.h"
#include "formsupport/ReaderTexts.h"
#include "formsupport/Resources.h"
#include "formsupport/RunHandler.h"
#include "formsupport/ScreenFit.h"
#include "settings/DisplaySettings.h"
#include "settings/SettingsStore.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextEdit>

#include <memory>
#include <utility>

// Builds the main window around the element chart and leads mouse, keyboard and menu input to
// modal dialogs. A release on a cell, a key choice on the chart and a successful search all end in
// DisplayElement(), which picks one of two information dialogs by the stored settings. Those
// dialogs, like the search, options and about ones, run through runModal(), which publishes each
// in its global pointer only while it is open. The handlers wrap their work in runHandler(), so
// that an error is dealt with before it can unwind through Qt's frames.
TMain *Main = nullptr;

namespace {
constexpr int PictureMargin = 8;

// Runs a modal dialog that lives only for the call, kept in its global while it is open.
template <typename Dialog>
int runModal(Dialog *&global, const std::unique_ptr<Dialog> &dialog)
{
    global = dialog.get();
    // The guard clears the global even if exec() throws. The caller still owns the dialog
    // afterwards and can read its input, but must not look for it through the global.
    const auto clear = qScopeGuard([&global] { global = nullptr; });
    return dialog->exec();
}

// The status bar always shows the last press point: the hints of the menu
// entries under the pointer (Cut, Copy, Paste) never replace it.
class TStatusTipSwallower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true ends delivery before QMainWindow turns the event into a temporary status
        // bar message, which would hide the coordinate label. Other events pass through.
        return event->type() == QEvent::StatusTip || QObject::eventFilter(watched, event);
    }
};
} // namespace

TMain::TMain(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TMain>())
{
    ensureResources();
    ui->setupUi(this);
    // The menu keeps the platform's own font.
    ui->StatusBar1->setFont(formFont());
    installEventFilter(new TStatusTipSwallower(this));

    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);

    ClientArea = new QScrollArea(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFrameShape(QFrame::NoFrame);
    ClientArea->setPalette(black);
    ClientArea->setBackgroundRole(QPalette::Window);
    ClientArea->setAutoFillBackground(true);
    // The chart is the window's one stop for the keyboard; when the window
    // is too small for it, the view follows the focus frame (below), so
    // the scroll area needs no stop of its own, which would show nothing
    // and say nothing.
    ClientArea->setFocusPolicy(Qt::NoFocus);

    auto *canvas = new QWidget;
    canvas->setPalette(black);
    canvas->setAutoFillBackground(true);
    Image1 = new TPictureControl(canvas);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPicture(drawTablePicture());
    Image1->move(PictureMargin, PictureMargin);
    // Scroll bars appear exactly when the picture at 8,8 does not fit.
    canvas->setFixedSize(Image1->width() + PictureMargin, Image1->height() + PictureMargin);
    ClientArea->setWidget(canvas);
    setCentralWidget(ClientArea);

    ui->StatusBar1->setFixedHeight(19);
    StatusPanel = new QLabel(ui->StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel->setFixedWidth(50);
    ui->StatusBar1->addWidget(StatusPanel);

    connectMenu();
    keepMenuBarKeys(ui->MainMenu1, Image1);

    connect(Image1, &TPictureControl::mousePressed, this, &TMain::Image1MouseDown);
    connect(Image1, &TPictureControl::mouseReleased, this, &TMain::Image1MouseUp);
    connect(Image1, &TPictureControl::frameMoved, this, [this](const QRect &cell) {
        const QPoint centre = cell.center() + QPoint(PictureMargin, PictureMargin);
        ClientArea->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + PictureMargin,
                                  cell.height() / 2 + PictureMargin);
    });
    connect(Image1, &TPictureControl::elementChosen, this, [this](int atomicNumber) {
        runHandler([this, atomicNumber] { DisplayElement(atomicNumber); });
    });
    Image1->setFocus();

    // The restored size: 598 x 455 outside, centred. The frame is the window
    // manager's, so its usual width is taken off for the client area.
    const QSize restored(598 - 8, 455 - 31);
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
    resize(restored);
    if (screen.isValid())
        move(screen.center() - QPoint(598 / 2, 455 / 2));
}

TMain::~TMain()
{
    // Another window may have taken over the global; only a pointer to this one is cleared.
    if (Main == this)
        Main = nullptr;
}

void TMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The scroll area shows or hides its bars through a queued call; making it
    // now keeps the first maximised frame from painting the bars of the
    // smaller restored size, and saves the repaint that would follow.
    runHandler([this] { QCoreApplication::sendPostedEvents(ClientArea, QEvent::MetaCall); });
}

void TMain::connectMenu()
{
    // The layout leaves the separator unnamed.
    for (QAction *entry : ui->Options1->actions()) {
        if (entry->isSeparator())
            entry->setObjectName(QStringLiteral("N1"));
    }

    const std::pair<QAction *, TEditCommand> editActions[] = {
        {ui->Cut1, TEditCommand::Cut}, {ui->Copy1, TEditCommand::Copy}, {ui->Paste1, TEditCommand::Paste}};
    for (const auto &[action, command] : editActions) {
        connect(action, &QAction::triggered, this, [command = command] {
            runHandler([command] { applyEditCommand(command); });
        });
    }
    // Each Edit menu entry takes caption, hint, image and shortcut from its action.
    const std::pair<QAction *, QAction *> editEntries[] = {
        {ui->Cut2, ui->Cut1}, {ui->Copy2, ui->Copy1}, {ui->Paste2, ui->Paste1}};
    for (const auto &[entry, action] : editEntries) {
        entry->setText(action->text());
        entry->setIcon(action->icon());
        entry->setShortcut(action->shortcut());
        entry->setStatusTip(action->statusTip());
        entry->setToolTip(action->toolTip());
        connect(entry, &QAction::triggered, action, &QAction::trigger);
    }

    connect(ui->Exit1, &QAction::triggered, this, &TMain::Exit1Click);
    connect(ui->SearchbyAtomicNumber1, &QAction::triggered, this, &TMain::SearchbyAtomicNumber1Click);
    connect(ui->Searchby1, &QAction::triggered, this, &TMain::Searchby1Click);
    connect(ui->SearchbySymbol1, &QAction::triggered, this, &TMain::SearchbySymbol1Click);
    connect(ui->Options2, &QAction::triggered, this, &TMain::Options2Click);
    connect(ui->About1, &QAction::triggered, this, &TMain::About1Click);
}

void TMain::Exit1Click()
{
    runHandler([this] {
        QMessageBox question(QMessageBox::Question, tr("Confirm"),
                             tr("Are you sure you want to quit the program?"),
                             QMessageBox::Yes | QMessageBox::No);
        question.setObjectName(QStringLiteral("ExitQuestion"));
        question.setDefaultButton(QMessageBox::Yes);
        question.setEscapeButton(QMessageBox::No);
        showFocusRingsOnButtons(&question);
        centreOnScreenWhenShown(&question);
        if (question.exec() == QMessageBox::Yes)
            close();
    });
}

void TMain::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    runHandler([this, x, y] {
        const QString point = QString::number(x) + QLatin1Char(' ') + QString::number(y);
        StatusPanel->setText(point);
        // Named by what it shows, as a label beside it would.
        StatusPanel->setAccessibleName(tr("Press point %1").arg(point));
    });
}

void TMain::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    runHandler([this, x, y] {
        // The point tested is that of the release, so dragging from one cell to another opens the
        // second. When hitTest() finds nothing, nothing happens.
        if (const auto atomicNumber = hitTest(x, y))
            DisplayElement(*atomicNumber);
    });
}

void TMain::DisplayElement(int atomicNumber)
{
    if (atomicNumber < 1 || atomicNumber > ElementCount) {
        showErrorMessage(tr("Such an element does not exist!"));
        return;
    }

    auto store = std::make_unique<TSettingsStore>();
    if (readDisplayDialogKind(*store) == SimplifiedDialogKind) {
        auto dialog = std::make_unique<TEInfo>();
        dialog->showProperties(propertyTexts(atomicNumber));
        // Heard as the dialog opens, as the chart names the element; in the
        // name, which is all some readers take of a window.
        buildForReaders(dialog.get(), [dialog = dialog.get(), atomicNumber] {
            dialog->setAccessibleName(dialog->windowTitle() + QLatin1Char(' ') + elementLabel(atomicNumber));
        });
        store.reset();
        runModal(EInfo, dialog);
        return;
    }

    auto dialog = std::make_unique<TEInfo2>();
    dialog->Props = propertyTexts(atomicNumber);
    dialog->Order = readPropertyOrder(*store);
    dialog->Occupancy = ElectronTable[std::size_t(atomicNumber - 1)];
    buildForReaders(dialog.get(),
                    [dialog = dialog.get(), atomicNumber] { dialog->nameElement(elementLabel(atomicNumber)); });
    store.reset();
    runModal(EInfo2, dialog);
}

void TMain::SearchbyAtomicNumber1Click()
{
    runHandler([this] {
        auto dialog = std::make_unique<TSrchNumber>();
        for (int n = 1; n <= ElementCount; ++n) {
            // Both lists are filled before the dialog opens, with element n at index n - 1.
            dialog->Symbols[std::size_t(n - 1)] = propertyText(n, Property::Symbol);
            dialog->Names[std::size_t(n - 1)] = propertyText(n, Property::Name);
        }
        const int result = runModal(SrchNumber, dialog);
        // A cancelled dialog counts as 0, which ends the search without a message.
        const int v = result == QDialog::Accepted ? dialog->value() : 0;
        // The search dialog is destroyed before the information dialog opens, so the value has to
        // be taken out first.
        dialog.reset();
        if (v > 0)
            DisplayElement(v);
    });
}

namespace {
// Shared by the name and symbol searches, which differ only in their dialog and in find, whose
// result 0 means no match.
template <typename Dialog>
void searchByText(TMain *main, Dialog *&global, int (*find)(const QString &))
{
    auto dialog = std::make_unique<Dialog>();
    if (runModal(global, dialog) != QDialog::Accepted)
        return;
    // Copied out because the dialog is destroyed before the result or the error message is shown.
    const QString text = dialog->text();
    dialog.reset();
    // Being a free function, this names TMain::tr() so that the message is looked up in the
    // window's translation context.
    if (const int n = find(text))
        main->DisplayElement(n);
    else
        showErrorMessage(TMain::tr("The element could not be found!"));
}
} // namespace

void TMain::Searchby1Click()
{
    runHandler([this] { searchByText(this, SrchName, findElementByName); });
}

void TMain::SearchbySymbol1Click()
{
    runHandler([this] { searchByText(this, SrchSymbol, findElementBySymbol); });
}

void TMain::About1Click()
{
    runHandler([] {
        auto dialog = std::make_unique<TAboutBox>();
        runModal(AboutBox, dialog);
    });
}

// Nothing is passed back to the window: DisplayElement() opens a new TSettingsStore on each call
// and so works with what is stored by then.
void TMain::Options2Click()
{
    runHandler([] {
        auto dialog = std::make_unique<TOptions>();
        runModal(Options, dialog);
    });
}
