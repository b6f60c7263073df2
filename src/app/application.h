// Orvanta: start-up of the graphical program.
#pragma once

#include <QString>

// Prepares the application (names of the settings store, Russian locale), builds the main
// window maximised and runs the event loop. Returns the exit code; without a display it
// says so on stderr and returns non-zero instead of letting the toolkit abort.
int runGui(int argc, char **argv);

// Organisation, its domain and the application name: they name the per-user settings store.
void setApplicationNames();

// Why no window can be opened here (X11/Wayland systems), or an empty string when one can.
// Reads the "-platform" option of argv and the environment (QT_QPA_PLATFORM, DISPLAY,
// WAYLAND_DISPLAY).
QString missingDisplayReason(int argc, char **argv);
