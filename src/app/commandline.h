#pragma once

#include <QApplication>

#include <memory>
#include <optional>

/*
 * The program's command line: --help and --version, answered without a display; Qt's own
 * -platform and -display, which choose where the windows go; Qt's options that would change
 * what the windows show, refused; anything else, refused.
 */
namespace app {

// Reads the whole command line before any display is opened: answers --help and --version,
// and refuses what the program does not take, with one line on stderr. The status to exit
// with, or nothing when the program is to run.
std::optional<int> readCommandLine(int argc, char* argv[]);

// The application object on its display. Without a display to open, one line on stderr and
// the process ends with status 1.
std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[]);

} // namespace app
