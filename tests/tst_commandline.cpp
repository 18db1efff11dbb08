// SPDX-License-Identifier: MIT
// The program examines no command line, and Qt's own options change nothing:
// this suite starts the application object as the program does, with Qt's
// options for a window title and a mirrored layout on its command line.
#include "app/forms/Application.h"
#include "app/forms/UMain.h"
#include "FormTestSupport.h"

#include <QTest>
#include <QWindow>

#include <vector>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void qtOptionsChangeNothing();
};

void TestCommandLine::qtOptionsChangeNothing()
{
    TTemporarySettings settings;
    TMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.windowHandle()->title(), QStringLiteral("Orvantis Table of elements"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QCoreApplication::arguments().size(), 1);
}

int main(int argc, char **argv)
{
    std::vector<char *> program{argv[0]};
    char title[] = "-title", qwindowtitle[] = "-qwindowtitle", hello[] = "Hello", reverse[] = "-reverse";
    for (char *argument : {title, hello, qwindowtitle, hello, reverse})
        program.push_back(argument);
    program.push_back(nullptr);
    int count = int(program.size() - 1);
    TApplication application(count, program.data());
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
