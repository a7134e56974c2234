#include "startup.h"
#include "windows.h"

#include "forms/welcome/accueil.h"
#include "ui/builder.h"

#include <QApplication>
#include <QIcon>

namespace app {

void identifyApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("tendrelia"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TENDRELIA_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("tendrelia"));
}

void prepareApplication()
{
    identifyApplication();
    // Closing a message box while every window is hidden must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tendrelia.ico")));
    ui::initialise();
}

void start(Run& run)
{
    Run::checkDefinitions();
    run.show(run.create<AccueilForm>());
}

} // namespace app
