#include "app/commandline.h"
#include "app/startup.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = app::answerCommandLine(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> application = app::openDisplay(argc, argv);
    if (const std::optional<int> status = app::refuseLeftOverArguments())
        return *status;
    app::prepareApplication();
    app::start();
    const int status = QApplication::exec();
    // The windows go before the application object that they need.
    app::Registry::instance().reset();
    return status;
}
