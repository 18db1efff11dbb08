// SPDX-License-Identifier: MIT
#include "FormTestSupport.h"

#include "app/forms/UMain.h"
#include "dialogs/forms/UInfo.h"
#include "dialogs/forms/UInfo2.h"
#include "dialogs/forms/UOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {
// Only the newest script acts, so one left alive by a test cannot swallow
// the windows meant for the next.
TModalScript *currentScript = nullptr;
} // namespace

// Takes over as the current script and remembers the one before it, so scripts nest like a stack.
// The class is no QObject, so a heap QTimer drives it, polling every 10 ms, also inside the event
// loop that exec() runs.
TModalScript::TModalScript()
    : m_timer(new QTimer), m_previous(currentScript)
{
    currentScript = this;
    m_timer->setInterval(10);
    // The timer is its own context object: deleting it in the destructor ends the connection, so
    // poll() cannot run on a script that is gone.
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { poll(); });
    m_timer->start();
}

TModalScript::~TModalScript()
{
    // An older script, silent while this one lived, acts again from here on.
    if (currentScript == this)
        currentScript = m_previous;
    delete m_timer;
}

// Returns the script itself so that steps can be chained; they run in the order they were added.
TModalScript &TModalScript::then(const char *className, Step step)
{
    m_steps.push_back({QByteArray(className), std::move(step)});
    return *this;
}

namespace {
// Ignores a null or already hidden window, so the delayed calls from poll() may come too late
// without harm. For a dialog, done() ends its exec() with Rejected as the result.
void closeWindow(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}
} // namespace

// One tick: looks at the active modal window and acts once on each new one. A new window either
// uses up the front step or is counted as unexpected and closed, which leaves the queue as it was,
// so the step still waits for its own window.
void TModalScript::poll()
{
    if (currentScript != this)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    // m_last keeps a step from running again on the window it has just handled. As a QPointer it
    // turns null when that window is destroyed, so a later window at the same address still counts
    // as new. The grace period is 300 ticks of 10 ms, about 3 seconds.
    if (!modal || !modal->isVisible() || modal == m_last) {
        // A window left open by a step is closed after a grace period.
        if (modal && modal == m_last && ++m_idleTicks > 300)
            closeWindow(modal);
        return;
    }
    m_idleTicks = 0;
    m_last = modal;
    m_seen << QString::fromLatin1(modal->metaObject()->className());
    // inherits() accepts subclasses too: a step for "QDialog" also takes a QMessageBox.
    if (m_steps.empty() || !modal->inherits(m_steps.front().className.constData())) {
        ++m_unexpected;
        closeWindow(modal);
        return;
    }
    // The step leaves the queue before it runs, so finished() is already true while the last one
    // works.
    Pending step = std::move(m_steps.front());
    m_steps.pop_front();
    // The step may destroy the window; the guard is then null and closeWindow() does nothing.
    QPointer<QWidget> guard(modal);
    step.step(modal);
    // Let the step's clicks take effect before deciding the window was left open.
    QTimer::singleShot(200, modal, [guard] { closeWindow(guard); });
}

QString messageText(QWidget *box)
{
    auto *message = qobject_cast<QMessageBox *>(box);
    return message ? message->text() : QString();
}

QString messageTitle(QWidget *box)
{
    return box ? box->windowTitle() : QString();
}

// Gives -1 for any other widget, since 0 already means a message box without an icon.
int messageIcon(QWidget *box)
{
    auto *message = qobject_cast<QMessageBox *>(box);
    return message ? int(message->icon()) : -1;
}

// Takes the button as an int, so the header needs no QMessageBox. Does nothing when the box lacks
// that button; a script then closes the box later.
void pressMessageButton(QWidget *box, int standardButton)
{
    auto *message = qobject_cast<QMessageBox *>(box);
    if (!message)
        return;
    if (QAbstractButton *button = message->button(QMessageBox::StandardButton(standardButton)))
        button->click();
}

// Sends a real mouse click, so a disabled button does not react. A missing button is passed over
// in silence, unlike in control(), which stops the run.
void clickButton(QWidget *window, const char *objectName)
{
    if (auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(objectName)))
        QTest::mouseClick(button, Qt::LeftButton);
}

// The list follows the numbering, so index 0 is Dot1 and index 7 is Dot8. It holds no null,
// because control() stops the run on a missing label.
QList<QLabel *> dotLabels(const QWidget *dialog)
{
    QList<QLabel *> dots;
    for (const char *name : {"Dot1", "Dot2", "Dot3", "Dot4", "Dot5", "Dot6", "Dot7", "Dot8"})
        dots << control<QLabel>(dialog, name);
    return dots;
}

QList<QLineEdit *> orbitalBoxes(const QWidget *dialog)
{
    QList<QLineEdit *> boxes;
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"})
        boxes << control<QLineEdit>(dialog, name);
    return boxes;
}

// Must run before addPlaces(), whose rows stream their values in exactly this column order.
void addPlaceColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
}

void addPlaces(const char *window, std::initializer_list<TPlace> places)
{
    for (const TPlace &place : places) {
        QTest::addRow("%s/%s", window, place.widget)
            << QString::fromLatin1(window) << QString::fromLatin1(place.widget) << QString::fromLatin1(place.parent)
            << place.bounds;
    }
}

// A failed check returns from this function only, so the calling test goes on unless it asks
// whether it has failed. The "window" column is left to the caller, who picks the window by it.
void verifyPlace(const QWidget &window)
{
    QFETCH(QString, widget);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    const auto *shown = window.findChild<QWidget *>(widget);
    QVERIFY2(shown, qPrintable(widget));
    QVERIFY(shown->parentWidget());
    // A widget directly in the window has "dialog" as its parent in the row, whatever the window's
    // own object name is.
    QCOMPARE(shown->parentWidget() == &window ? QStringLiteral("dialog") : shown->parentWidget()->objectName(),
             parent);
    // QRect(10, 20, 0, 0), for example, checks only that the widget stands at (10, 20).
    if (bounds.size().isEmpty())
        QCOMPARE(shown->pos(), bounds.topLeft());
    else
        QCOMPARE(shown->geometry(), bounds);
}

void withElementDialog(TMain &main, int atomicNumber, const std::function<void(QDialog *)> &check)
{
    bool ran = false;
    TModalScript script;
    script.then("QDialog", [&](QWidget *window) {
        ran = true;
        auto *dialog = qobject_cast<QDialog *>(window);
        // Clicks OK when the step ends, even if check leaves by an exception.
        const auto close = qScopeGuard([dialog] { clickButton(dialog, "OKButton"); });
        check(dialog);
    });
    // The script has to act within this call: ran is read as soon as it returns.
    main.DisplayElement(atomicNumber);
    QVERIFY2(ran, "no element dialog appeared");
    QCOMPARE(script.unexpected(), 0);
    QVERIFY(!EInfo && !EInfo2);
}

void TMainWindowTestCase::init()
{
    // The settings come first, so that the window already finds the temporary place when it is
    // built. Main is set before prepareMain(), which may run code that uses it.
    m_settings = std::make_unique<TTemporarySettings>();
    m_main = std::make_unique<TMain>();
    Main = m_main.get();
    prepareMain(*m_main);
}

void TMainWindowTestCase::cleanup()
{
    // The reverse order of init(): the window goes while its temporary settings still exist.
    m_main.reset();
    m_settings.reset();
}

// Each key has one entry in "framed". Typed characters build on each other: "2" frames 2, then "6"
// makes it 26; "F" frames 9, then "e" makes it Fe, 26.
void addFrameMoveRows()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("framed");
    QTest::newRow("arrows") << QStringList{"Down", "Right", "Down", "Left", "Up"} << QList<int>{1, 2, 10, 9, 2};
    QTest::newRow("typed number") << QStringList{"2", "6"} << QList<int>{2, 26};
    QTest::newRow("typed symbol") << QStringList{"F", "e"} << QList<int>{9, 26};
    QTest::newRow("typed 112") << QStringList{"1", "1", "2"} << QList<int>{1, 11, 112};
}

// A one-character name is typed as that character; a longer one, such as "Down", is parsed as a
// key name, and only its key is used, without modifiers.
void pressFrameMoveKey(QWidget *chart, const QString &key)
{
    if (key.size() == 1)
        QTest::keyClick(chart, key.front().toLatin1(), Qt::NoModifier, 0);
    else
        QTest::keyClick(chart, QKeySequence::fromString(key)[0].key());
}

// The steps depend on each other and must be run in order: Up wraps from 1 to 16, then gives 15,
// Down 16, Default 1, Down 2 and Undo 1.
QList<std::pair<QPushButton *, QString>> optionsMoveSteps(TOptions &options)
{
    return {
        {control<QPushButton>(&options, "MoveUpButton"), QStringLiteral("Atomic number, 16 of 16")},
        {control<QPushButton>(&options, "MoveUpButton"), QStringLiteral("Atomic number, 15 of 16")},
        {control<QPushButton>(&options, "MoveDownButton"), QStringLiteral("Atomic number, 16 of 16")},
        {control<QPushButton>(&options, "DefaultButton"), QStringLiteral("Atomic number, 1 of 16")},
        {control<QPushButton>(&options, "MoveDownButton"), QStringLiteral("Atomic number, 2 of 16")},
        {control<QPushButton>(&options, "UndoButton"), QStringLiteral("Atomic number, 1 of 16")},
    };
}

// Any name but "dark" and "high contrast" gets the application's palette as it is at the time of
// the call.
QPalette testPalette(const QString &name)
{
    if (name == QLatin1String("dark")) {
        // A dark desktop's scheme (Breeze Dark's colours).
        QPalette dark(QColor(0xfc, 0xfc, 0xfc), QColor(0x31, 0x36, 0x3b), QColor(0x47, 0x4d, 0x54),
                      QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32), QColor(0xfc, 0xfc, 0xfc),
                      QColor(0xff, 0xff, 0xff), QColor(0x1b, 0x1e, 0x20), QColor(0x31, 0x36, 0x3b));
        dark.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
        dark.setColor(QPalette::Shadow, QColor(0x0f, 0x10, 0x11));
        dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        dark.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
        dark.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
        dark.setColor(QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc));
        dark.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
        // The constructor and setColor() without a group colour all groups alike, so disabled text
        // needs a colour of its own afterwards.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
        return dark;
    }
    if (name == QLatin1String("high contrast")) {
        const QColor black(Qt::black), white(Qt::white);
        // The arguments are, in order, window text, button, light, dark, mid, text, bright text,
        // base and window. With all shades black, an edge drawn in them alone cannot be seen.
        QPalette contrast(white, black, black, black, black, white, white, black, black);
        contrast.setColor(QPalette::Shadow, black);
        contrast.setColor(QPalette::AlternateBase, black);
        contrast.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
        contrast.setColor(QPalette::HighlightedText, black);
        contrast.setColor(QPalette::ToolTipBase, black);
        contrast.setColor(QPalette::ToolTipText, white);
        contrast.setColor(QPalette::PlaceholderText, white);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            contrast.setColor(QPalette::Disabled, role, QColor(0x3f, 0xf2, 0x3f));
        return contrast;
    }
    return QApplication::palette();
}

QStringList testPaletteNames()
{
    return {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("high contrast")};
}

// Saves the palette before changing it; nested instances therefore restore correctly when
// destroyed in reverse order.
TTestPalette::TTestPalette(const QString &name)
    : m_before(QApplication::palette())
{
    if (name != QLatin1String("light"))
        QApplication::setPalette(testPalette(name));
}

TTestPalette::~TTestPalette()
{
    QApplication::setPalette(m_before);
}
