// SPDX-License-Identifier: MIT
#include "app/forms/Application.h"

#include "app/forms/ChartAccessible.h"
#include "formsupport/ReaderEvents.h"
#include "formsupport/Resources.h"
#include "formsupport/RunHandler.h"
#include "formsupport/TextFieldAccessible.h"
#include "formsupport/Translations.h"
#include "settings/SettingsStore.h"

#include <QIcon>

namespace {
// Qt keeps the count and the list for the application's lifetime.
int qtArgumentCount = 0;
char *qtArguments[2] = {nullptr, nullptr};

int &programNameOnly(int argc, char **argv)
{
    qtArguments[0] = argc > 0 && argv ? argv[0] : nullptr;
    qtArgumentCount = qtArguments[0] ? 1 : 0;
    return qtArgumentCount;
}
} // namespace

TApplication::TApplication(int argc, char **argv)
    : QApplication(programNameOnly(argc, argv), qtArguments)
{
    setOrganizationName(QString::fromLatin1(SettingsOrganization));
    // The task-bar entry and window class; the title itself comes from the
    // desktop entry, since a display name would be appended to every window title.
    setApplicationName(QStringLiteral("orvantis-table"));
    setDesktopFileName(QStringLiteral("com.velmora.OrvantisTable"));
    ensureResources();
    // Before any window exists: every text is translated as it is set.
    useSystemLanguage();
    setWindowIcon(QIcon(QStringLiteral(":/images/orvantis-table.xpm")));
    // Before any widget is asked for its interface: an interface, once made, stays.
    installTextFieldAccessibility();
    installChartAccessibility();
    // Before any window fills itself: what it sets before it is on the
    // screen is not told to a reader one event at a time.
    tellReadersOfShownWindowsOnly();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    if (m_altPresses.isSpentCopy(event))
        return true;
    bool handled = false;
    runHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
