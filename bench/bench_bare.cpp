// SPDX-License-Identifier: MIT
// The bare Qt program the benchmarks compare the program with. Modes:
//   start PICTURE SETTINGS   show the window, report its first painted frame
//   start-bars PICTURE SETTINGS  the same with a menu bar and a status bar
//   memory PICTURE SETTINGS  show the window and the dialog, report VmHWM
//   phases PICTURE SETTINGS SPAWN-NS  where the time of start-up goes
//   reader PICTURE SETTINGS  for a screen reader beside the program
//                            (tools/orca-check.py): Enter on the window opens
//                            the bare dialog with iron's texts, its OK Enter
#include "BareForms.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Enter on the picture opens the dialog, as Enter on the program's chart does.
class TOpenOnEnter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                TBareDialog dialog;
                dialog.fill(sampleContent());
                dialog.exec();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s start|start-bars|memory|phases|reader PICTURE SETTINGS-FOLDER\n", argv[0]);
        return 2;
    }
    const char *mode = argv[1];
    const QString picture = QString::fromLocal8Bit(argv[2]);
    redirectSettings(QString::fromLocal8Bit(argv[3]));

    if (std::strcmp(mode, "phases") == 0) {
        std::int64_t lap = argc > 4 ? std::atoll(argv[4]) : monotonicNs();
        std::printf("start-up of the bare program\n");
        printLap("spawn, load libraries, reach main()", lap);
        QApplication application(argc, argv);
        printLap("QApplication constructed", lap);
        TBareWindow window(picture);
        printLap("window constructed (picture read)", lap);
        TPaintProfile profile;
        profile.watch(&window);
        window.showMaximized();
        printLap("showMaximized()", lap);
        waitForFirstPaint(window.picture());
        printLap("first frame painted, of which paint events:", lap);
        profile.print();
        // Whether the bare start-up ever needed the font database: if not,
        // populating it now costs what the program pays for its texts.
        (void)QFontDatabase::families();
        printLap("afterwards: font database populated", lap);
        return 0;
    }

    QApplication application(argc, argv);
    TBareWindow window(picture, std::strcmp(mode, "start-bars") == 0);

    if (std::strcmp(mode, "start") == 0 || std::strcmp(mode, "start-bars") == 0) {
        reportFirstPaint(window.picture());
        window.showMaximized();
        return application.exec();
    }
    if (std::strcmp(mode, "reader") == 0) {
        window.picture()->setFocusPolicy(Qt::StrongFocus);
        window.picture()->setAccessibleName(QStringLiteral("Picture"));
        TOpenOnEnter opener;
        window.picture()->installEventFilter(&opener);
        window.show();
        window.picture()->setFocus();
        return application.exec();
    }
    if (std::strcmp(mode, "memory") == 0) {
        window.showMaximized();
        waitForFirstPaint(window.picture());
        TModalCloser closer;
        const TBareContent content = sampleContent();
        for (int i = 0; i < 10; ++i) {
            TBareDialog dialog;
            dialog.fill(content);
            dialog.exec();
        }
        std::printf("opened %d\nhwm %ld\n", closer.painted(), procStatusKb("VmHWM"));
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode);
    return 2;
}
