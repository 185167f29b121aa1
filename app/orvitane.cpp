// The program: start-up and the main window's loop.
#include "shell/startup.h"

int main(int argc, char** argv)
{
    return shell::MAIN(argc, argv);
}
