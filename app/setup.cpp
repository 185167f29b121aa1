// The installer: its dialog, until it closes.
#include "installer/setup.h"

int main(int argc, char** argv)
{
    return installer::MAIN(argc, argv);
}
