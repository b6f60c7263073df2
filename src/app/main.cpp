// Orvanta: program entry point.
#include "app/application.h"

int main(int argc, char *argv[])
{
    return runGui(argc, argv);
}
