// Orvanta: drafting and export without a window (orvanta models | export | --help).
#pragma once

#include <QStringList>

namespace commandline {

// True when the arguments ask for a command-line command rather than the window.
// Qt's own options alone (or no arguments) start the window as usual.
bool isCommand(int argc, char **argv);

// Runs the command with no window and no display; returns the process exit code.
int run(int argc, char **argv);

} // namespace commandline
