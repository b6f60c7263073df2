// Orvanta: program entry point.
#include "app/application.h"
#include "cli/commandline.h"

int main(int argc, char *argv[])
{
    // "orvanta models", "orvanta export …": drafting without a window.
    if (commandline::isCommand(argc, argv))
        return commandline::run(argc, argv);
    return runGui(argc, argv);
}
