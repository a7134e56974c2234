#pragma once

namespace app {

class Run;

// The program's name and version, which the command line also shows.
void identifyApplication();

// Settings every run shares, whether started by main() or by a test: style, fonts, icon,
// names, and a program that ends only where it is meant to.
void prepareApplication();

// Start of the program: every window's definition checked, then the welcome window created
// and shown, and nothing else.
void start(Run& run);

} // namespace app
