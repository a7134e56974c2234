#pragma once

#include "scripted_msgbox.h"

#include "app/startup.h"
#include "app/windows.h"

#include <QApplication>
#include <QObject>
#include <QStringList>

#include <memory>

// The base of every suite that plays a run: before each test (and each data row) a fresh run
// with no window yet and nothing ended, its hand-overs recorded in log as "create Taille",
// "show Taille", "hide accueil", "end", and message boxes answered by a script.
class RunTest : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<app::Run> run;
    std::unique_ptr<ScriptedMsgBox> boxes;
    QStringList log;
    int ends = 0; // how many times the run asked the program to end

protected slots:
    virtual void init()
    {
        log.clear();
        ends = 0;
        boxes = std::make_unique<ScriptedMsgBox>();
        run = std::make_unique<app::Run>();
        run->observer = [this](app::Operation op, const QString& window) {
            static const char* const names[] = {"create", "show", "hide", "end"};
            QString entry = QString::fromLatin1(names[static_cast<int>(op)]);
            if (!window.isEmpty())
                entry += QLatin1Char(' ') + window;
            log.append(entry);
        };
        run->endAction = [this] { ++ends; };
    }

    virtual void cleanup()
    {
        run.reset();
        boxes.reset();
    }
};

// Every suite's main: the offscreen platform unless told otherwise, and the program's own
// application settings.
#define TENDRELIA_TEST_MAIN(TestClass)                                                                                 \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication application(argc, argv);                                                                          \
        app::prepareApplication();                                                                                     \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
