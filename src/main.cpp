#include "app/commandline.h"
#include "app/startup.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = app::readCommandLine(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> application = app::openDisplay(argc, argv);
    app::prepareApplication();
    // Built after the application object, so that its windows go before it.
    app::Run run;
    app::start(run);
    return QApplication::exec();
}
