#pragma once

#include "app/startup.h"
#include "app/windows.h"

#include <QApplication>
#include <QStringList>

// A fresh run for each test: no window yet, nothing ended, and every hand-over recorded as
// "create Taille", "show Taille", "hide accueil", "end".
class RunFixture
{
public:
    RunFixture()
    {
        auto& registry = app::Registry::instance();
        registry.reset();
        registry.observer = [this](app::Operation op, const QString& window) {
            static const char* const names[] = {"create", "show", "hide", "end"};
            QString entry = QString::fromLatin1(names[static_cast<int>(op)]);
            if (!window.isEmpty())
                entry += QLatin1Char(' ') + window;
            log.append(entry);
        };
        registry.endAction = [this] { ++ends; };
    }

    ~RunFixture()
    {
        auto& registry = app::Registry::instance();
        registry.observer = nullptr;
        registry.endAction = nullptr;
        registry.reset();
    }

    QStringList log;
    int ends = 0;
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
