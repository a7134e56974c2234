#include "startup.h"
#include "windows.h"

#include "forms/welcome/accueil.h"
#include "ui/builder.h"

#include <QApplication>
#include <QIcon>
#ifdef Q_OS_WASM
#include "webpage.h"

#include <QSurfaceFormat>
#endif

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
#ifdef Q_OS_WASM
    // The page draws through WebGL 2, where what Qt draws with is all built in: with WebGL 1
    // the page would first have to turn on every extension the browser has, one by one.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setVersion(3, 0);
    QSurfaceFormat::setDefaultFormat(format);
#endif
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tendrelia.ico")));
    ui::initialise();
#ifdef Q_OS_WASM
    web::followPage();
#endif
}

void start(Run& run)
{
    Run::checkDefinitions();
    run.show(run.create<AccueilForm>());
}

} // namespace app
