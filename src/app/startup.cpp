#include "startup.h"
#include "windows.h"

#include "forms/welcome/accueil.h"
#include "ui/builder.h"

#include <QApplication>
#include <QIcon>

namespace app {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("tendrelia"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    QApplication::setOrganizationName(QStringLiteral("tendrelia"));
    // Closing a message box while every window is hidden must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tendrelia.ico")));
    ui::initialise();
}

void start()
{
    show(create<AccueilForm>());
}

} // namespace app
