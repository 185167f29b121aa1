// The program: the menu items get their windows, then start-up and the main loop.
#include "book/bookupgrade.h"
#include "book/windows/menuactions.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    book::setMenuActions();
    shell::setDatabaseUpgrade(book::upgradeDatabase);
    return shell::MAIN(argc, argv);
}
