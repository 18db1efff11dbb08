// SPDX-License-Identifier: MIT
// What the benchmark children share: the clock both sides of a spawn read,
// the memory figures, the settings redirect and the closer of modal dialogs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>
#include <string>

class QWidget;

// CLOCK_MONOTONIC in nanoseconds: one clock for the whole machine, so a child's
// reading and its parent's can be subtracted.
[[nodiscard]] std::int64_t monotonicNs();
// The processor time this process has used so far, all threads, from exec on:
// what start-up costs, whatever else the machine is busy with.
[[nodiscard]] std::int64_t processCpuNs();

// A "Vm...:" figure of /proc/self/status in kB (VmHWM, VmRSS), or -1.
[[nodiscard]] long procStatusKb(const char *field);

// Points every QSettings of this process at folder, so nothing here reads or
// writes the user's own settings. Call before anything opens one.
void redirectSettings(const QString &folder);

// Closes every modal window once its first frame has been painted: the paint
// of the window itself comes first in a frame, so a queued close runs after
// the whole frame, children and flush included. Counts what it saw, so a run
// can prove that each dialog really was shown and activated.
class TModalCloser : public QObject
{
public:
    TModalCloser();
    ~TModalCloser() override;

    [[nodiscard]] int painted() const { return m_painted; }
    [[nodiscard]] int activated() const { return m_activated; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_closing;
    int m_painted = 0;
    int m_activated = 0;
};

// Runs the event loop until the widget has finished its first paint.
void waitForFirstPaint(QWidget *widget);

// Start-up runs: once the frame holding the widget's first paint is finished,
// prints "painted <monotonicNs>" and "cpu <processCpuNs>" on standard output
// and quits the event loop.
void reportFirstPaint(QWidget *widget);

// Diagnostics: the time each watched widget spends in its own paint events
// (children paint separately, so the figures add up), keyed by object name
// or, without one, by class name.
class TPaintProfile : public QObject
{
public:
    void watch(QWidget *root);
    void print() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::map<std::string, std::int64_t> m_ns;
};

// Prints "  <what> <ms> ms" for the time since *lap and moves *lap on.
void printLap(const char *what, std::int64_t &lap);
