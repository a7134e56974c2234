#pragma once

#include <QApplication>

#include <memory>
#include <optional>

/*
 * The program's command line: --help and --version, answered without a display; Qt's own
 * -platform and -display, which choose where the windows go; anything else is refused.
 */
namespace app {

// Answers --help and --version before any display is opened; the status to exit with, or
// nothing when the program is to run.
std::optional<int> answerCommandLine(int argc, char* argv[]);

// The application object on its display. Without a display to open, one line on stderr and
// the process ends with status 1.
std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[]);

// What Qt left of the command line once it took its own options: anything there is refused
// with one line on stderr; the status to exit with, or nothing when the program is to run.
std::optional<int> refuseLeftOverArguments();

} // namespace app
