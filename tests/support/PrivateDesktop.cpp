// SPDX-License-Identifier: MIT
#include "PrivateDesktop.h"

#include <QFileInfo>
#include <QList>

#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QList<pid_t> started;

// Runs program with arguments; a program that tells where it can be reached
// writes a line to the pipe whose number replaces "{fd}" in an argument.
// That line, trimmed, or empty if none came within 20 s.
QByteArray startAndRead(const QString &program, const QList<QByteArray> &arguments, bool readsLine)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (pid == 0) {
        close(fds[0]);
        // Never outlives the suite, even one that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const QByteArray exe = program.toLocal8Bit();
        QList<QByteArray> texts{exe};
        for (QByteArray argument : arguments)
            texts << argument.replace("{fd}", QByteArray::number(fds[1]));
        QList<char *> argv;
        for (QByteArray &text : texts)
            argv << text.data();
        argv << nullptr;
        execv(exe.constData(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    started.prepend(pid);
    QByteArray line;
    pollfd wait = {fds[0], POLLIN, 0};
    while (readsLine && !line.endsWith('\n') && poll(&wait, 1, 20000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1)
            break;
        line.append(c);
    }
    close(fds[0]);
    return readsLine ? line.trimmed() : QByteArray("started");
}
} // namespace

bool startPrivateDisplay(const QString &program)
{
    // Xvfb picks a free display number and writes it to the pipe.
    const QByteArray number = startAndRead(
        program, {"-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, true);
    if (number.isEmpty())
        return false;
    qputenv("DISPLAY", ":" + number);
    return true;
}

bool startAccessibilityBus(const QString &daemon, const QString &launcher)
{
    const QByteArray address = startAndRead(
        daemon, {"--session", "--nofork", "--nopidfile", "--print-address={fd}"}, true);
    if (address.isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // At once, so Qt finds the bus when it starts; it tells Qt to speak to
    // assistive technology only once the bus is there.
    return !startAndRead(launcher, {"--launch-immediately"}, false).isEmpty();
}

QString accessibilityBusLauncher()
{
    for (const char *path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"}) {
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            return QString::fromLatin1(path);
    }
    return {};
}

void stopPrivateDesktop()
{
    for (const pid_t pid : started) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    started.clear();
}
