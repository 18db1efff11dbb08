// SPDX-License-Identifier: MIT
#include "app/UMain.h"

#include "app/DisplaySettings.h"
#include "app/HandlerGuard.h"
#include "app/HitTest.h"
#include "app/PictureControl.h"
#include "app/Resources.h"
#include "app/TablePicture.h"
#include "data/ElectronData.h"
#include "data/ElementData.h"
#include "dialogs/FormStyle.h"
#include "dialogs/UAbout.h"
#include "dialogs/UInfo.h"
#include "dialogs/UInfo2.h"
#include "dialogs/UOptions.h"
#include "dialogs/USrchName.h"
#include "dialogs/USrchNumber.h"
#include "dialogs/USrchSymbol.h"
#include "platform/SettingsStore.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextEdit>

#include <memory>

// Runs the main window: a picture in a scroll area, a menu and a status bar, whose clicks and
// commands open modal dialogs. Picture clicks go through hitTest, and searches through a dialog of
// their own, to DisplayElement, which chooses between two information dialogs by the stored
// setting. The slots run their bodies through runHandler, so an error ends there and not in a Qt
// frame. While a dialog is open, runModal keeps it in a global pointer, which is null again
// afterwards.
TMain *Main = nullptr;

namespace {
// Applied on the left and top only: the picture is moved by it and the canvas is one margin
// larger, so the right and bottom edges of the picture meet the canvas edge.
constexpr int PictureMargin = 8;

// Runs a modal dialog that lives only for the call, kept in its global while it is open.
template <typename Dialog>
int runModal(Dialog *&global, const std::unique_ptr<Dialog> &dialog)
{
    global = dialog.get();
    // The guard clears the global on every way out, including an exception from exec. The caller
    // still owns the dialog, so it can read the entered values after this returns.
    const auto clear = qScopeGuard([&global] { global = nullptr; });
    return dialog->exec();
}

// The three text editors share these members without a common base.
template <typename Editor>
void applyEditCommandTo(Editor *editor, TEditCommand command)
{
    switch (command) {
    // Cut and Paste change the text and are skipped in a read-only editor; Copy works there too.
    case TEditCommand::Cut: if (!editor->isReadOnly()) editor->cut(); break;
    case TEditCommand::Copy: editor->copy(); break;
    case TEditCommand::Paste: if (!editor->isReadOnly()) editor->paste(); break;
    }
}
} // namespace

// Finds the editor that has the keyboard focus at the moment of the command and acts on it, so one
// set of actions serves every text field. With no focus widget the pointer is null, each
// qobject_cast gives null and nothing happens.
void applyEditCommand(TEditCommand command)
{
    QWidget *focus = QApplication::focusWidget();
    // An editable combo box takes the focus on behalf of its inner line edit, so the edit has to
    // be fetched from it. A combo box that is not editable has no line edit and returns null,
    // which ends in the no-op case below.
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        focus = combo->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        applyEditCommandTo(edit, command);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        applyEditCommandTo(plain, command);
    else if (auto *rich = qobject_cast<QTextEdit *>(focus))
        applyEditCommandTo(rich, command);
    // Anything else, the chart included, has no text to act on.
}

// Builds the window from the inside out: picture, canvas, scroll area, status bar, menu, then the
// connections, and last the size and position. Child widgets belong to their Qt parents and need
// no delete.
TMain::TMain(QWidget *parent)
    : QMainWindow(parent)
{
    ensureResources();
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Orvantis Table of elements"));
    setFont(formFont());

    // One palette serves both the scroll area and the canvas, so the surroundings stay black when
    // the window is larger than the canvas.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);

    ClientArea = new QScrollArea(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFrameShape(QFrame::NoFrame);
    ClientArea->setPalette(black);
    ClientArea->setBackgroundRole(QPalette::Window);
    ClientArea->setAutoFillBackground(true);

    auto *canvas = new QWidget;
    canvas->setPalette(black);
    canvas->setAutoFillBackground(true);
    Image1 = new TPictureControl(canvas);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPicture(drawTablePicture());
    Image1->move(PictureMargin, PictureMargin);
    // Scroll bars appear exactly when the picture at 8,8 does not fit.
    canvas->setFixedSize(Image1->width() + PictureMargin, Image1->height() + PictureMargin);
    // The canvas was created without a parent; setWidget makes the scroll area its owner.
    ClientArea->setWidget(canvas);
    setCentralWidget(ClientArea);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(19);
    bar->setSizeGripEnabled(false);
    StatusPanel = new QLabel(bar);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel->setFixedWidth(50);
    bar->addWidget(StatusPanel);

    createMenu();

    connect(Image1, &TPictureControl::mousePressed, this, &TMain::Image1MouseDown);
    connect(Image1, &TPictureControl::mouseReleased, this, &TMain::Image1MouseUp);
    connect(Image1, &TPictureControl::elementChosen, this, [this](int atomicNumber) {
        runHandler([this, atomicNumber] { DisplayElement(atomicNumber); });
    });
    Image1->setFocus();

    // The restored size: 598 x 455 outside, centred. The frame is the window
    // manager's, so its usual width is taken off for the client area.
    const QSize restored(598 - 8, 455 - 31);
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
    // resize sets the size without the frame, here 590 x 424, while move below places the frame's
    // corner. That is why the centring uses the full 598 x 455.
    resize(restored);
    // On a screen area of 1920 x 1080 at 0,0 the centre is 959,539, so the window goes to 660,312.
    // Without a known screen the placement is left to the window system.
    if (screen.isValid())
        move(screen.center() - QPoint(598 / 2, 455 / 2));
}

TMain::~TMain()
{
    // Clears the global only if it points to this window, so destroying another instance leaves it
    // intact.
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

// The menu owns the new action; the pointer is returned so that the caller can connect it.
QAction *TMain::addEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void TMain::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // The action list: the standard clipboard actions, category "Edit".
    auto makeEditAction = [this](const char *name, const QString &caption, const QString &hint,
                                 const QString &image, QKeySequence::StandardKey key,
                                 TEditCommand command) {
        auto *action = new QAction(QIcon(image), caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        action->setStatusTip(hint);
        action->setShortcut(key);
        action->setProperty("category", QStringLiteral("Edit"));
        // The command is captured by value because the connection outlives this call and its
        // parameters.
        connect(action, &QAction::triggered, this, [command] {
            runHandler([command] { applyEditCommand(command); });
        });
        return action;
    };
    Cut1 = makeEditAction("Cut1", QStringLiteral("Cu&t"), QStringLiteral("Cut"),
                          QStringLiteral(":/images/cut.xpm"), QKeySequence::Cut, TEditCommand::Cut);
    Copy1 = makeEditAction("Copy1", QStringLiteral("&Copy"), QStringLiteral("Copy"),
                           QStringLiteral(":/images/copy.xpm"), QKeySequence::Copy,
                           TEditCommand::Copy);
    Paste1 = makeEditAction("Paste1", QStringLiteral("&Paste"), QStringLiteral("Paste"),
                            QStringLiteral(":/images/paste.xpm"), QKeySequence::Paste,
                            TEditCommand::Paste);

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    connect(addEntry(file, "Exit1", QStringLiteral("E&xit")), &QAction::triggered, this,
            &TMain::Exit1Click);

    // Each menu entry takes caption, hint, image and shortcut from its action.
    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    // The edit actions are not added to a widget here, so their shortcuts act through these
    // entries. The properties are copied once: a later change to Cut1, Copy1 or Paste1 does not
    // reach its entry.
    for (auto [action, name] : {std::pair{Cut1, "Cut2"}, std::pair{Copy1, "Copy2"},
                                std::pair{Paste1, "Paste2"}}) {
        QAction *entry = addEntry(edit, name, action->text());
        entry->setIcon(action->icon());
        entry->setShortcut(action->shortcut());
        entry->setStatusTip(action->statusTip());
        entry->setToolTip(action->toolTip());
        // The entry only forwards, so the menu and the action run the same handler.
        connect(entry, &QAction::triggered, action, &QAction::trigger);
    }

    QMenu *options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("Options1"));
    connect(addEntry(options, "SearchbyAtomicNumber1", QStringLiteral("Search by &Atomic Number")),
            &QAction::triggered, this, &TMain::SearchbyAtomicNumber1Click);
    connect(addEntry(options, "Searchby1", QStringLiteral("Search by &Name")), &QAction::triggered,
            this, &TMain::Searchby1Click);
    connect(addEntry(options, "SearchbySymbol1", QStringLiteral("Search by &Symbol")),
            &QAction::triggered, this, &TMain::SearchbySymbol1Click);
    options->addSeparator()->setObjectName(QStringLiteral("N1"));
    connect(addEntry(options, "Options2", QStringLiteral("&Options")), &QAction::triggered, this,
            &TMain::Options2Click);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    connect(addEntry(help, "About1", QStringLiteral("&About...")), &QAction::triggered, this,
            &TMain::About1Click);
}

void TMain::Exit1Click()
{
    runHandler([this] {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Confirm"),
                             QStringLiteral("Are you sure you want to quit the program?"),
                             QMessageBox::Yes | QMessageBox::No);
        question.setObjectName(QStringLiteral("ExitQuestion"));
        // Enter confirms quitting, while Escape or closing the box counts as No and keeps the
        // window open.
        question.setDefaultButton(QMessageBox::Yes);
        question.setEscapeButton(QMessageBox::No);
        if (question.exec() == QMessageBox::Yes)
            close();
    });
}

// Shows the pressed point in the status bar in picture pixels, for example "120 45". Choosing an
// element is left to the release.
void TMain::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    runHandler([this, x, y] {
        StatusPanel->setText(QString::number(x) + QLatin1Char(' ') + QString::number(y));
    });
}

// The point of release decides, whichever button was used. A release at 400,130 gives 19 + (400 -
// 16) / 32 = 31; one outside every band does nothing. A number beyond the table can come back as
// well and is refused by DisplayElement.
void TMain::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    runHandler([this, x, y] {
        if (const auto atomicNumber = hitTest(x, y))
            DisplayElement(*atomicNumber);
    });
}

// Every way to an element ends here. Errors from reading the settings are not caught here but pass
// to the runHandler around the calling slot.
void TMain::DisplayElement(int atomicNumber)
{
    // This check also protects the ElectronTable index below, which is the atomic number less one.
    if (atomicNumber < 1 || atomicNumber > ElementCount) {
        showErrorMessage(QStringLiteral("Such an element does not exist!"));
        return;
    }

    auto store = std::make_unique<TSettingsStore>();
    // Only the stored value 1 selects the simplified dialog; a missing value or any other number
    // gives the normal one.
    if (readDialogKind(*store, NormalDialogKind) == SimplifiedDialogKind) {
        auto dialog = std::make_unique<TEInfo>();
        dialog->showProperties(propertyTexts(atomicNumber));
        // The store is released before the dialog opens, so it is not held for as long as the user
        // keeps the dialog on screen.
        store.reset();
        runModal(EInfo, dialog);
        return;
    }

    auto dialog = std::make_unique<TEInfo2>();
    dialog->Props = propertyTexts(atomicNumber);
    dialog->Order = readPropertyOrder(*store);
    dialog->Occupancy = ElectronTable[std::size_t(atomicNumber - 1)];
    store.reset();
    runModal(EInfo2, dialog);
}

// Gives the dialog the symbols and names of all elements before it opens, entry n - 1 for element
// n, then displays the number chosen.
void TMain::SearchbyAtomicNumber1Click()
{
    runHandler([this] {
        auto dialog = std::make_unique<TSrchNumber>();
        for (int n = 1; n <= ElementCount; ++n) {
            dialog->Symbols[std::size_t(n - 1)] = propertyText(n, 2);
            dialog->Names[std::size_t(n - 1)] = propertyText(n, 3);
        }
        const int result = runModal(SrchNumber, dialog);
        // Cancelling gives 0, which the test below takes as nothing to display.
        const int v = result == QDialog::Accepted ? dialog->value() : 0;
        // exec only hides the dialog when it ends; it is destroyed here so that it is gone before
        // the next one opens.
        dialog.reset();
        if (v > 0)
            DisplayElement(v);
    });
}

namespace {
// The whole-text search of the name and symbol dialogs: the first row whose
// field equals the text exactly, or 0.
int findElement(const QString &text, int property)
{
    // Comparison counts case and blanks, so "iron" does not match "IRON".
    for (int n = 1; n <= ElementCount; ++n) {
        if (propertyText(n, property) == text)
            return n;
    }
    return 0;
}

// Shared by the name and symbol searches, which differ in the dialog type, its global and the
// property number. Cancelling ends quietly; a text without a match shows an error.
template <typename Dialog>
void searchByText(TMain *main, Dialog *&global, int property)
{
    auto dialog = std::make_unique<Dialog>();
    if (runModal(global, dialog) != QDialog::Accepted)
        return;
    // The text is copied out first, because the next line destroys the dialog that holds it.
    const QString text = dialog->text();
    dialog.reset();
    // 0 can stand for "not found" because atomic numbers start at 1.
    if (const int n = findElement(text, property))
        main->DisplayElement(n);
    else
        showErrorMessage(QStringLiteral("The element could not be found!"));
}
} // namespace

void TMain::Searchby1Click()
{
    runHandler([this] { searchByText(this, SrchName, 3); });
}

void TMain::SearchbySymbol1Click()
{
    runHandler([this] { searchByText(this, SrchSymbol, 2); });
}

void TMain::About1Click()
{
    runHandler([] {
        auto dialog = std::make_unique<TAboutBox>();
        runModal(AboutBox, dialog);
    });
}

// The dialog's result is not used: DisplayElement reads the settings afresh for each element, so a
// changed value counts from the next display.
void TMain::Options2Click()
{
    runHandler([] {
        auto dialog = std::make_unique<TOptions>();
        runModal(Options, dialog);
    });
}
