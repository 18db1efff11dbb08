// SPDX-License-Identifier: MIT
//
// Test support for suites that drive the real windows.
#pragma once

#include "CoreTestSupport.h"
#include "app/forms/UMain.h"

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <utility>
#include <functional>
#include <memory>

class QDialog;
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

// The text of a message box, or an empty string for any other widget.
[[nodiscard]] QString messageText(QWidget *box);
// The title and icon kind of a message box, for checks of its look.
[[nodiscard]] QString messageTitle(QWidget *box);
[[nodiscard]] int messageIcon(QWidget *box);
// Presses the message box button of that standard kind.
void pressMessageButton(QWidget *box, int standardButton);
// Clicks the push button with that object name inside the window.
void clickButton(QWidget *window, const char *objectName);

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
