// Runs a command on a desktop of its own, the one the end-to-end tests start (tests/e2e/
// desktop.cpp): a virtual X server on a display nobody else holds, and openbox managing it.
// The command gets its DISPLAY; everything started here stops when the command ends.
//
// Usage: bench_desktop COMMAND [ARGUMENT]...   (exits with the command's status)
#include "desktop.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList command = QCoreApplication::arguments().mid(1);
    if (command.isEmpty()) {
        std::fprintf(stderr, "usage: bench_desktop COMMAND [ARGUMENT]...\n");
        return 2;
    }
    e2e::Desktop desktop;
    QString error;
    if (!desktop.start(&error)) {
        std::fprintf(stderr, "no desktop of our own: %s\n", qPrintable(error));
        return 1;
    }
    QProcess child;
    child.setProcessEnvironment(desktop.environment());
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    e2e::dieWithParent(child);
    const QString program = command.takeFirst();
    child.start(program, command);
    if (!child.waitForStarted(-1)) {
        std::fprintf(stderr, "%s does not start: %s\n", qPrintable(program), qPrintable(child.errorString()));
        return 1;
    }
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}
