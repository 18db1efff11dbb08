// SPDX-License-Identifier: MIT
// Renders the README's screenshots offscreen: the main window, the two
// element dialogs, the normal dialog in German and the simplified one in
// Brazilian Portuguese, opened through the
// program's own paths. Settings go to a temporary folder, never the user's.
//
//   orvantis-screenshots [FOLDER]          writes the pictures into FOLDER (docs)
//   orvantis-screenshots --check FOLDER    renders them afresh and fails unless
//                                          FOLDER's pictures show the same pixels
#include "app/forms/UMain.h"
#include "formsupport/Translations.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
const char *const Pictures[] = {"main-window.png", "normal-dialog.png", "simplified-dialog.png",
                                "normal-dialog-de.png", "simplified-dialog-pt_BR.png"};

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

void setDialogKind(const QString &kind)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                       QStringLiteral("OrvantisTable"));
    settings.setValue(QStringLiteral("ElementInfo/Dialog"), kind);
}

bool render(const QString &out)
{
    QDir().mkpath(out);
    TMain main;
    Main = &main;
    main.resize(616, 460);
    main.show();
    QApplication::processEvents();

    bool ok = save(&main, out + QStringLiteral("/main-window.png"));

    grabNextModal(out + QStringLiteral("/normal-dialog.png"), &ok);
    main.DisplayElement(26);

    setDialogKind(QStringLiteral("1"));
    grabNextModal(out + QStringLiteral("/simplified-dialog.png"), &ok);
    main.DisplayElement(26);

    // A translated window, as a German desktop shows it.
    setDialogKind(QStringLiteral("2"));
    ok = useLanguage(QStringLiteral("de")) && ok;
    grabNextModal(out + QStringLiteral("/normal-dialog-de.png"), &ok);
    main.DisplayElement(26);

    // And the fixed fields, as a Brazilian desktop shows them.
    setDialogKind(QStringLiteral("1"));
    ok = useLanguage(QStringLiteral("pt_BR")) && ok;
    grabNextModal(out + QStringLiteral("/simplified-dialog-pt_BR.png"), &ok);
    main.DisplayElement(26);
    useLanguage(QStringLiteral("en"));
    return ok;
}

// Whether each committed picture shows what the program renders now.
bool check(const QString &committed, const QString &rendered)
{
    bool same = true;
    for (const char *name : Pictures) {
        const QString path = committed + QLatin1Char('/') + QLatin1String(name);
        const QImage was(path);
        const QImage now(rendered + QLatin1Char('/') + QLatin1String(name));
        if (was.isNull() || now.isNull()
            || was.convertToFormat(QImage::Format_ARGB32) != now.convertToFormat(QImage::Format_ARGB32)) {
            std::fprintf(stderr, "%s differs from what the program renders now (%s)\n", qPrintable(path),
                         was.isNull() ? "missing" : now.isNull() ? "not rendered" : "other pixels");
            same = false;
        }
    }
    if (!same)
        std::fprintf(stderr, "Render them again with tools/make-screenshots.sh and commit docs/*.png.\n");
    return same;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool checking = argc > 2 && QByteArray(argv[1]) == "--check";
    const QString folder = QString::fromLocal8Bit(argc > 1 ? argv[checking ? 2 : 1] : "docs");

    QTemporaryDir settingsDir;
    // The program's store takes its folder from the environment.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir.path());

    if (!checking)
        return render(folder) ? 0 : 1;
    QTemporaryDir rendered;
    if (!render(rendered.path()))
        return 1;
    return check(folder, rendered.path()) ? 0 : 1;
}
