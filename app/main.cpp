// SPDX-License-Identifier: MIT
#include "app/UMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("orvantis-table"));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvantis-table"));

    TMain main;
    Main = &main;
    main.showMaximized();
    return application.exec();
}
