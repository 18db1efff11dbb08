// SPDX-License-Identifier: MIT
//
// Test support for suites that drive the real windows.
#pragma once

#include "CoreTestSupport.h"
#include "app/forms/UMain.h"

#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <utility>
#include <functional>
#include <initializer_list>
#include <memory>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class TOptions;
class QTimer;

// Acts on modal windows from the event loop while the code under test sits in
// exec(). Steps run in order, each on the next modal window that inherits its
// class name; whatever a step leaves open is closed, so a failed check cannot
// hang the run. A modal window that no step expects is closed and recorded.
class TModalScript
{
public:
    using Step = std::function<void(QWidget *)>;
    TModalScript();
    ~TModalScript();
    TModalScript(const TModalScript &) = delete;
    TModalScript &operator=(const TModalScript &) = delete;

    TModalScript &then(const char *className, Step step);
    [[nodiscard]] bool finished() const { return m_steps.empty(); }
    [[nodiscard]] int unexpected() const { return m_unexpected; }
    [[nodiscard]] QStringList seen() const { return m_seen; }

private:
    void poll();
    struct Pending { QByteArray className; Step step; };
    std::deque<Pending> m_steps;
    QPointer<QWidget> m_last;
    QTimer *m_timer = nullptr;
    TModalScript *m_previous = nullptr;
    int m_unexpected = 0;
    int m_idleTicks = 0;
    QStringList m_seen;
};

// A control of a window by the object name its layout gives it, as Qt's
// findChild finds it: how the suites reach a form's controls, by the names
// the windows are specified with. Stops the run, naming it, where the window
// has no such control of class T.
template <class T = QWidget>
[[nodiscard]] T *control(const QObject *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no %s named %s in the window", T::staticMetaObject.className(), name);
    return found;
}
template <class T = QWidget, class W>
[[nodiscard]] T *control(const std::unique_ptr<W> &window, const char *name)
{
    return control<T>(window.get(), name);
}
// The normal dialog's eight dot places, Dot1 to Dot8, and its orbital boxes,
// the s box and the three p boxes, Edit1 to Edit4.
[[nodiscard]] QList<QLabel *> dotLabels(const QWidget *dialog);
[[nodiscard]] QList<QLineEdit *> orbitalBoxes(const QWidget *dialog);

// The text of a message box, or an empty string for any other widget.
[[nodiscard]] QString messageText(QWidget *box);
// The title and icon kind of a message box, for checks of its look.
[[nodiscard]] QString messageTitle(QWidget *box);
[[nodiscard]] int messageIcon(QWidget *box);
// Presses the message box button of that standard kind.
void pressMessageButton(QWidget *box, int standardButton);
// Clicks the push button with that object name inside the window.
void clickButton(QWidget *window, const char *objectName);

// The fixed places of the windows' widgets, one Qt Test data row per widget,
// named "window/widget": columns "window" and "widget" (object names),
// "parent" (the object name of the widget it stands in) and "bounds" (its
// geometry there). A label fitted to its text has its position alone: an
// empty size.
struct TPlace
{
    const char *widget;
    const char *parent;
    QRect bounds;
};
void addPlaceColumns();
void addPlaces(const char *window, std::initializer_list<TPlace> places);
// Checks the current row's widget in window, the row's window.
void verifyPlace(const QWidget &window);

// Shows an element through the main window, as a release on its cell does,
// runs check on the dialog that opens and closes that with OK. Fails the test
// when no dialog or another window appears, or the dialog outlives the call.
void withElementDialog(TMain &main, int atomicNumber, const std::function<void(QDialog *)> &check);

// Data rows for a test of the chart's frame moves: columns "keys" (key names,
// or a single character typed) and "framed" (the element framed after each).
void addFrameMoveRows();

// Presses one key of such a row on the chart.
void pressFrameMoveKey(QWidget *chart, const QString &key);

// The moves of an options test, each with what the dialog then tells of the
// selected property ("Atomic number, 16 of 16"), starting from the catalogue
// order with the first row selected.
[[nodiscard]] QList<std::pair<QPushButton *, QString>> optionsMoveSteps(TOptions &options);

// The palettes every window must stay readable on, set in the test rather
// than by a theme: "light" (the style's own), "dark" (a dark desktop's
// colours) and "high contrast" (white on black, every shade role black as
// well, as high-contrast schemes set them).
[[nodiscard]] QPalette testPalette(const QString &name);
[[nodiscard]] QStringList testPaletteNames();

// The application's palette set to one of those while it lives, the one
// before again afterwards.
class TTestPalette
{
public:
    explicit TTestPalette(const QString &name);
    ~TTestPalette();
    TTestPalette(const TTestPalette &) = delete;
    TTestPalette &operator=(const TTestPalette &) = delete;

private:
    QPalette m_before;
};

// The base of suites that work through the main window: each test gets an
// empty settings folder and a fresh main window, kept in Main, as at start-up.
// A suite that needs the window shown overrides prepareMain().
class TMainWindowTestCase : public QObject
{
    Q_OBJECT

protected:
    virtual void prepareMain(TMain &) {}

    std::unique_ptr<TTemporarySettings> m_settings;
    std::unique_ptr<TMain> m_main;

private slots:
    void init();
    void cleanup();
};
