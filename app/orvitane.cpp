// The program: the menu items get their windows, then start-up and the main loop.
#include "book/bookupgrade.h"
#include "book/windows/menuactions.h"
#include "shell/restore.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    book::setMenuActions();
    shell::setDatabaseUpgrade(book::upgradeDatabase);
    // A copy is taken back when it is no newer than this program and holds the tables of every
    // installation; the tables the upgrade adds it adds to a restored copy too.
    shell::setRestoreRules({book::kSchemaVersion,
                            {QStringLiteral("Parametri"), QStringLiteral("Korisnici"), QStringLiteral("ReligiiZaednici"),
                             QStringLiteral("Vraboteni"), QStringLiteral("VraboteniReligiiZaednici"),
                             QStringLiteral("DrzavniPraznici"), QStringLiteral("NerabotniDenovi"),
                             QStringLiteral("Kniga")}});
    return shell::MAIN(argc, argv);
}
