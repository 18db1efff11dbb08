// SPDX-License-Identifier: MIT
#include "BenchSupport.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>

std::int64_t processCpuNs()
{
    timespec used{};
    // Sums the time of all threads of the process; time spent asleep does not count.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    // Widened before the multiplication, so the product is 64-bit whatever the width of time_t: 2
    // s and 5 ns give 2000000005.
    return std::int64_t(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
}

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

long procStatusKb(const char *field)
{
    // Plain stdio: a QFile read would itself allocate and show up in the figure.
    std::FILE *status = std::fopen("/proc/self/status", "r");
    // Without a readable /proc the caller gets the same -1 as for a field that is not found.
    if (!status)
        return -1;
    const std::size_t length = std::strlen(field);
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status)) {
        // The colon makes the match exact: "Vm" does not match "VmRSS:". After a match,
        // line[length] is at worst the terminator, so the read stays in bounds. strtol then skips
        // the padding and stops before "kB".
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kb = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

void redirectSettings(const QString &folder)
{
    // The program's store takes its folder from the environment.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    // setPath affects only QSettings objects created afterwards, hence the call before any is
    // opened.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, folder);
}

TModalCloser::TModalCloser()
{
    // Filtering on the application shows this object the events of all widgets, so a QApplication
    // must already exist.
    qApp->installEventFilter(this);
}

TModalCloser::~TModalCloser()
{
    qApp->removeEventFilter(this);
}

bool TModalCloser::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Paint && type != QEvent::WindowActivate)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    // Child widgets and the main window paint too; only the active modal window itself counts.
    if (!window || !window->isWindow() || window != QApplication::activeModalWidget())
        return false;
    if (type == QEvent::WindowActivate) {
        ++m_activated;
        return false;
    }
    // A window may paint again before its queued close runs, and must be counted and closed once.
    // The QPointer turns null when the window is destroyed, so a later dialog at the same address
    // still counts as new.
    if (m_closing == window)
        return false;
    m_closing = window;
    ++m_painted;
    // With the window as context, the call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (auto *dialog = qobject_cast<QDialog *>(window))
                dialog->reject();
            else
                window->close();
        },
        Qt::QueuedConnection);
    return false;
}

namespace {
class TPaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter runs before the widget handles the event, so the flag is set while the
        // painting is still to come.
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};
} // namespace

void waitForFirstPaint(QWidget *widget)
{
    TPaintWatch watch;
    widget->installEventFilter(&watch);
    // Sleeps between events and returns only after a paint, so the widget must be shown before the
    // call or this loop does not end.
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    widget->removeEventFilter(&watch);
    QApplication::processEvents();
}

namespace {
class TFirstPaintReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_reported)
            return false;
        // Later paints may arrive before the loop quits; the flag keeps the report to one.
        m_reported = true;
        // Queued, so the reading is taken after the rest of the frame has
        // been painted and flushed.
        QMetaObject::invokeMethod(
            watched,
            [] {
                std::printf("painted %lld\ncpu %lld\n", static_cast<long long>(monotonicNs()),
                            static_cast<long long>(processCpuNs()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool m_reported = false;
};
} // namespace

void reportFirstPaint(QWidget *widget)
{
    // The widget owns the reporter as its parent and deletes it.
    widget->installEventFilter(new TFirstPaintReporter(widget));
}

void TPaintProfile::watch(QWidget *root)
{
    root->installEventFilter(this);
    // Covers descendants at every depth, but not widgets added after this call.
    for (QWidget *child : root->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool TPaintProfile::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    // Delivered here instead of after the filter, to time the handler alone.
    const std::int64_t start = monotonicNs();
    watched->event(event);
    const QByteArray name = watched->objectName().isEmpty() ? QByteArray(watched->metaObject()->className())
                                                            : watched->objectName().toLatin1();
    m_ns[name.toStdString()] += monotonicNs() - start;
    // The widget has already handled the event above; true stops Qt from delivering it a second
    // time.
    return true;
}

void TPaintProfile::print() const
{
    for (const auto &[name, ns] : m_ns)
        std::printf("      %-40s %8.2f ms\n", name.c_str(), double(ns) / 1e6);
}

void printLap(const char *what, std::int64_t &lap)
{
    const std::int64_t now = monotonicNs();
    std::printf("  %-44s %8.2f ms\n", what, double(now - lap) / 1e6);
    // One reading ends this lap and starts the next, so no time is lost between laps; the printing
    // itself falls into the next one.
    lap = now;
}
