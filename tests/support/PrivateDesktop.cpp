// SPDX-License-Identifier: MIT
#include "PrivateDesktop.h"

#include "app/forms/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QList<pid_t> started;

// Starts program with arguments. A program that tells where it can be
// reached writes a line to a pipe whose number replaces "{fd}" in an
// argument: with told given, that line, trimmed, lands there (empty if none
// came within 20 s). False if the program could not be started.
bool startChild(const QString &program, const QList<QByteArray> &arguments, QByteArray *told = nullptr)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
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
    if (told) {
        told->clear();
        pollfd wait = {fds[0], POLLIN, 0};
        while (!told->endsWith('\n') && poll(&wait, 1, 20000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1)
                break;
            told->append(c);
        }
        *told = told->trimmed();
    }
    close(fds[0]);
    return true;
}
} // namespace

bool skipsUnderAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr bool sanitized = true;
#else
    constexpr bool sanitized = false;
#endif
#else
    constexpr bool sanitized = false;
#endif
    if (sanitized)
        std::printf("SKIP: the X11 libraries are not clean under the address sanitizer\n");
    return sanitized;
}

bool startPrivateDisplay(const QString &program)
{
    // Xvfb picks a free display number and writes it to the pipe.
    QByteArray number;
    if (!startChild(program, {"-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, &number)
        || number.isEmpty())
        return false;
    qputenv("DISPLAY", ":" + number);
    return true;
}

bool startAccessibilityBus(const QString &daemon, const QString &launcher)
{
    QByteArray address;
    if (!startChild(daemon, {"--session", "--nofork", "--nopidfile", "--print-address={fd}"}, &address)
        || address.isEmpty())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // At once, so Qt finds the bus when it starts; it tells Qt to speak to
    // assistive technology only once the bus is there.
    return startChild(launcher, {"--launch-immediately"});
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

int execOnPrivateDesktop(int argc, char **argv, const TPrivateDesktopNeeds &needs,
                         const std::function<int(int, char **)> &exec)
{
    if (skipsUnderAddressSanitizer())
        return 77;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    bool found = !xvfb.isEmpty();
    for (const QString &program : needs.programs)
        found = found && !QStandardPaths::findExecutable(program).isEmpty();
    QString daemon;
    QString launcher;
    if (needs.accessibilityBus) {
        daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        launcher = accessibilityBusLauncher();
        found = found && !daemon.isEmpty() && !launcher.isEmpty();
    }
    if (!found) {
        QStringList names = QStringList{QStringLiteral("Xvfb")} + needs.programs;
        if (needs.accessibilityBus)
            names << QStringLiteral("dbus-daemon") << QStringLiteral("the AT-SPI bus launcher");
        std::printf("SKIP: needs %s (Debian packages %s)\n", qPrintable(names.join(QLatin1String(", "))),
                    qPrintable(needs.packages));
        return 77;
    }
    if (!startPrivateDisplay(xvfb) || (needs.accessibilityBus && !startAccessibilityBus(daemon, launcher))) {
        stopPrivateDesktop();
        std::printf("FAIL: the private display or bus did not start\n");
        return 1;
    }
    // The X11 platform for these suites alone: what they check exists only there.
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        const std::unique_ptr<QApplication> app = needs.programApplication
                                                      ? std::make_unique<TApplication>(argc, argv)
                                                      : std::make_unique<QApplication>(argc, argv);
        result = exec(argc, argv);
    }
    stopPrivateDesktop();
    return result;
}
