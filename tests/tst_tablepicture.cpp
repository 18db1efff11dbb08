// SPDX-License-Identifier: MIT
#include <QTest>

class Placeholder : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { }
};

QTEST_MAIN(Placeholder)
#include "tst_tablepicture.moc"
