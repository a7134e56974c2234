#pragma once

#include <QApplication>

#include <memory>
#include <optional>

/*
 * The program's command line: --help and --version, answered without a display; Qt's own
 * -platform and (on X11) -display, which choose where the windows go; Qt's options that would
 * change what the windows show, and the platforms that would serve them over the network,
 * refused; anything else, refused.
 */
namespace app {

// Reads the whole command line before any display is opened: answers --help and --version,
// and refuses what the program does not take, with one line on stderr. The status to exit
// with, or nothing when the program is to run.
std::optional<int> readCommandLine(int argc, char* argv[]);

// The application object on its display. When the platform cannot start (no display to open,
// no such plugin, no screen), one line on stderr and the process ends with status 1; Qt's
// messages until then are passed on once it has started, and later ones go straight through.
std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[]);

#ifdef Q_OS_WIN
// A Windows program with windows gets no console: started from one, its standard handles are
// invalid unless redirected. Where the text for one of them goes: the handle itself, the console
// of the process that started this one (attached then), or else a message box.
enum class Output { Stream, ParentConsole, Box };
Output outputFor(void* handle);
#endif

} // namespace app
