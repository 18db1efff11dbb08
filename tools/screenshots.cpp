// SPDX-License-Identifier: MIT
// Renders the README's screenshots offscreen: the main window and the two
// element dialogs, opened through the program's own paths. Settings go to a
// temporary folder, never the user's.
#include "app/forms/UMain.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
bool save(QWidget *widget, const QString &path)
{
    const bool ok = widget->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Grabs the next modal dialog once it has been laid out and painted, then closes it.
void grabNextModal(const QString &path, bool *ok)
{
    QTimer::singleShot(300, [path, ok] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            *ok = save(modal, path) && *ok;
            modal->close();
        } else {
            *ok = false;
        }
    });
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(out);

    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir.path());

    TMain main;
    Main = &main;
    main.resize(616, 460);
    main.show();
    application.processEvents();

    bool ok = save(&main, out + QStringLiteral("/main-window.png"));

    grabNextModal(out + QStringLiteral("/normal-dialog.png"), &ok);
    main.DisplayElement(26);

    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                           QStringLiteral("OrvantisTable"));
        settings.setValue(QStringLiteral("ElementInfo/Dialog"), QStringLiteral("1"));
    }
    grabNextModal(out + QStringLiteral("/simplified-dialog.png"), &ok);
    main.DisplayElement(26);

    return ok ? 0 : 1;
}
