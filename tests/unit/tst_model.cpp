#include "fixture.h"

#include "ui/window.h"

#include <QtTest>

class TestModel : public QObject
{
    Q_OBJECT
private slots:
    void smoke();
};

void TestModel::smoke()
{
    QVERIFY(true);
}

TENDRELIA_TEST_MAIN(TestModel)
#include "tst_model.moc"
