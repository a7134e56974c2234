#pragma once

#include "desktop.h"
#include "session.h"

#include <QFile>
#include <QObject>
#include <QtTest>

#include <memory>

/*
 * What every end-to-end suite shares: one desktop for the suite, a fresh run of the program
 * for each test, and on a failure a screenshot (screenshots/failed-<test>.png) and whatever
 * the program wrote, so that a failure in CI can be understood afterwards.
 */
namespace e2e {

class Suite : public QObject
{
protected:
    void setUpDesktop()
    {
        QString error;
        QVERIFY2(m_desktop.start(&error), qPrintable(error));
    }

    void startProgram(const QStringList& arguments = {})
    {
        QFile::remove(screenshotsDirectory() + QLatin1Char('/') + failureName() + QStringLiteral(".png"));
        run = std::make_unique<Session>(m_desktop);
        run->start(arguments);
    }

    void stopProgram()
    {
        if (run && QTest::currentTestFailed()) {
            run->saveScreen(failureName());
            qInfo().noquote() << run->describeScreen();
            qInfo().noquote() << "the program wrote:" << run->output();
        }
        run.reset();
    }

    QString display() const { return m_desktop.display(); }

    std::unique_ptr<Session> run;

private:
    static QString failureName()
    {
        QString name = QStringLiteral("failed-") + QString::fromLatin1(QTest::currentTestFunction());
        if (const char* tag = QTest::currentDataTag())
            name += QLatin1Char('-') + QString::fromUtf8(tag);
        return name;
    }

    Desktop m_desktop;
};

} // namespace e2e

// The test process itself needs no display: it looks at the test desktop through the tools.
#define E2E_MAIN(TestClass) QTEST_GUILESS_MAIN(TestClass)
