/*
 * Binds each item of the main menu, named by its CMENU key, to the function that opens its window.
 * The registers' windows come from registers, the book's own from book, and each is passed as a
 * function taking no arguments. The restore item alone is wrapped in a lambda, because the backups
 * window needs the book's restore plan passed to it.
 */
#include "book/windows/menuactions.h"

#include "book/restorerecord.h"
#include "book/windows/closedmonthswindow.h"
#include "book/windows/genkniga.h"
#include "book/windows/historywindow.h"
#include "book/windows/izvpodenovi.h"
#include "book/windows/izvrekap.h"
#include "book/windows/kniga.h"
#include "book/windows/lawcheckwindow.h"
#include "book/windows/otsustva.h"
#include "book/windows/payrollwindow.h"
#include "registers/backups.h"
#include "registers/datedays.h"
#include "registers/korisnici.h"
#include "registers/simpleforms.h"
#include "registers/vraboteni.h"
#include "shell/mainwindow.h"

namespace book {

void setMenuActions()
{
    // Keys and functions are paired one to one; an item whose key is not set here gets no action
    // from this function.
    shell::setMenuAction(QStringLiteral("CMENUKORISNICI"), registers::KORISNICI);
    shell::setMenuAction(QStringLiteral("CMENUDRZAVNIPRAZNICI"), registers::DRZAVNIPRAZNICI);
    shell::setMenuAction(QStringLiteral("CMENUNERABOTNIDENOVI"), registers::NERABOTNIDENOVI);
    shell::setMenuAction(QStringLiteral("CMENURELIGII"), registers::RELIGIIZAEDNICI);
    shell::setMenuAction(QStringLiteral("CMENUVRABOTENI"), registers::VRABOTENI);
    shell::setMenuAction(QStringLiteral("CMENUOTSUSTVA"), OTSUSTVA);
    shell::setMenuAction(QStringLiteral("CMENUVIDOVIOTSUSTVA"), registers::VIDOVIOTSUSTVA);
    shell::setMenuAction(QStringLiteral("CMENUKNIGA"), KNIGA);
    shell::setMenuAction(QStringLiteral("CMENUGENKNIGA"), GENKNIGA);
    shell::setMenuAction(QStringLiteral("CMENUIZVPODENOVI"), IZVPODENOVI);
    shell::setMenuAction(QStringLiteral("CMENUIZVREKAP"), IZVREKAP);
    shell::setMenuAction(QStringLiteral("CMENUZBIRPLATA"), ZBIRPLATA);
    shell::setMenuAction(QStringLiteral("CMENUPROVERKAKNIGA"), PROVERKAKNIGA);
    shell::setMenuAction(QStringLiteral("CMENUZATVORENIMESECI"), ZATVORENIMESECI);
    shell::setMenuAction(QStringLiteral("CMENUISTORIJAKNIGA"), ISTORIJAKNIGA);
    // A restore is made by the book's plan: its rules, its upgrade and its history row.
    shell::setMenuAction(QStringLiteral("CMENUVRAKJANJEKOPIJA"), [] { registers::REZERVNIKOPII(book::restorePlan()); });
}

} // namespace book
