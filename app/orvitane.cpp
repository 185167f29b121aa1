// The program: the menu items get their windows, then start-up and the main loop.
#include "book/bookupgrade.h"
#include "book/windows/closedmonthswindow.h"
#include "book/windows/historywindow.h"
#include "book/windows/genkniga.h"
#include "book/windows/kniga.h"
#include "book/windows/izvpodenovi.h"
#include "book/windows/izvrekap.h"
#include "book/windows/lawcheckwindow.h"
#include "book/windows/otsustva.h"
#include "book/windows/payrollwindow.h"
#include "registers/backups.h"
#include "registers/datedays.h"
#include "registers/korisnici.h"
#include "registers/simpleforms.h"
#include "registers/vraboteni.h"
#include "shell/mainwindow.h"
#include "shell/restore.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    shell::setMenuAction(QStringLiteral("CMENUKORISNICI"), registers::KORISNICI);
    shell::setMenuAction(QStringLiteral("CMENUDRZAVNIPRAZNICI"), registers::DRZAVNIPRAZNICI);
    shell::setMenuAction(QStringLiteral("CMENUNERABOTNIDENOVI"), registers::NERABOTNIDENOVI);
    shell::setMenuAction(QStringLiteral("CMENURELIGII"), registers::RELIGIIZAEDNICI);
    shell::setMenuAction(QStringLiteral("CMENUVRABOTENI"), registers::VRABOTENI);
    shell::setMenuAction(QStringLiteral("CMENUOTSUSTVA"), book::OTSUSTVA);
    shell::setMenuAction(QStringLiteral("CMENUVIDOVIOTSUSTVA"), registers::VIDOVIOTSUSTVA);
    shell::setMenuAction(QStringLiteral("CMENUKNIGA"), book::KNIGA);
    shell::setMenuAction(QStringLiteral("CMENUGENKNIGA"), book::GENKNIGA);
    shell::setMenuAction(QStringLiteral("CMENUIZVPODENOVI"), book::IZVPODENOVI);
    shell::setMenuAction(QStringLiteral("CMENUIZVREKAP"), book::IZVREKAP);
    shell::setMenuAction(QStringLiteral("CMENUZBIRPLATA"), book::ZBIRPLATA);
    shell::setMenuAction(QStringLiteral("CMENUPROVERKAKNIGA"), book::PROVERKAKNIGA);
    shell::setMenuAction(QStringLiteral("CMENUZATVORENIMESECI"), book::ZATVORENIMESECI);
    shell::setMenuAction(QStringLiteral("CMENUISTORIJAKNIGA"), book::ISTORIJAKNIGA);
    shell::setDatabaseUpgrade(book::upgradeDatabase);
    shell::setMenuAction(QStringLiteral("CMENUVRAKJANJEKOPIJA"), registers::REZERVNIKOPII);
    // A copy is taken back when it is no newer than this program and holds the tables of every
    // installation; the tables the upgrade adds it adds to a restored copy too.
    shell::setRestoreRules({book::kSchemaVersion,
                            {QStringLiteral("Parametri"), QStringLiteral("Korisnici"), QStringLiteral("ReligiiZaednici"),
                             QStringLiteral("Vraboteni"), QStringLiteral("VraboteniReligiiZaednici"),
                             QStringLiteral("DrzavniPraznici"), QStringLiteral("NerabotniDenovi"),
                             QStringLiteral("Kniga")}});
    return shell::MAIN(argc, argv);
}
