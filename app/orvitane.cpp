// The program: the menu items get their windows, then start-up and the main loop.
#include "registers/korisnici.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    shell::setMenuAction(QStringLiteral("CMENUKORISNICI"), registers::KORISNICI);
    return shell::MAIN(argc, argv);
}
