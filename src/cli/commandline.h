// Orvanta: drafting and export without a window (orvanta models | keys | export | --help).
#pragma once

#include <QStringList>

namespace commandline {

// True when the arguments ask for the command line rather than the window: any first
// argument that is not one of the toolkit's own options (an unknown word or option is a
// usage error of the command line). No arguments, or the toolkit's options, start the window.
bool isCommand(int argc, char **argv);

// Runs the command with no window and no display; returns the process exit code.
int run(int argc, char **argv);

} // namespace commandline
