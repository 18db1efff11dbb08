// SPDX-License-Identifier: MIT
#pragma once

#include "app/forms/MenuKeys.h"

#include <QApplication>

// The application object. Its notify() is only the last net for an error that
// escaped a handler: each handler already catches its own (runHandler), since
// an exception that has unwound through Qt's frames has left Qt's state broken.
// Seeing every event first, it also drops the late copies of Alt that a
// screen reader's key listener leaves (TAltPressCopies).
class TApplication : public QApplication
{
    Q_OBJECT

public:
    // argv is the program's command line. Qt is given its first entry, the
    // program's name, alone: the program examines no arguments, so Qt's own
    // (-title, -qwindowtitle, -reverse, ...) change nothing either; tests
    // choose Qt's platform through the environment.
    TApplication(int argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    TAltPressCopies m_altPresses;
};
