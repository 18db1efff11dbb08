// SPDX-License-Identifier: MIT
#include "app/forms/Application.h"
#include "app/forms/UMain.h"

// The application object comes before any widget; Main is set before events run.
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);

    TMain main;
    Main = &main;
    main.showMaximized();
    return application.exec();
}
