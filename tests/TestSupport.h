// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>
#include <functional>

class QTimer;

// Points every QSettings of this process at a fresh temporary folder, so no
// test reads or writes the user's own settings. Call before anything opens one.
class TTemporarySettings
{
public:
    TTemporarySettings();
    // The file the program's settings land in.
    [[nodiscard]] QString filePath() const;
    // Replaces the file with raw text (removes it for an empty string).
    void writeRaw(const QByteArray &text) const;
    [[nodiscard]] QByteArray readRaw() const;
    void clear() const;
    [[nodiscard]] QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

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

// The property numbers of the catalogue order, row by row (1 to 16).
[[nodiscard]] QList<int> catalogueList();

// Makes a file or folder unwritable even for root (tests run as root in CI):
// chmod for an ordinary user, the immutable attribute for root. Returns false
// when neither is possible here; the caller then skips.
[[nodiscard]] bool makeUnwritable(const QString &path);
void makeWritable(const QString &path);
