// SPDX-License-Identifier: MIT
#include "app/forms/Application.h"

#include "app/forms/ChartAccessible.h"
#include "formsupport/Resources.h"
#include "formsupport/RunHandler.h"
#include "formsupport/TextFieldAccessible.h"
#include "formsupport/Translations.h"

#include <QIcon>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Velmora"));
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
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    if (m_altPresses.isSpentCopy(event))
        return true;
    bool handled = false;
    runHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
