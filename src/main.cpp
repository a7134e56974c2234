#include "app/startup.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    app::prepareApplication();
    app::start();
    const int status = QApplication::exec();
    // The windows go before the application object that they need.
    app::Registry::instance().reset();
    return status;
}
