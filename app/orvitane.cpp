// The program: the menu items get their windows, then start-up and the main loop.
#include "book/bookupgrade.h"
#include "book/restorerecord.h"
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
    // A restore is made by the book's plan: its rules, its upgrade and its history row.
    shell::setMenuAction(QStringLiteral("CMENUVRAKJANJEKOPIJA"), [] { registers::REZERVNIKOPII(book::restorePlan()); });
    return shell::MAIN(argc, argv);
}
