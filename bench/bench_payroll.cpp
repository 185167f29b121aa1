// The payroll totals and the book's check over the bench's year of 1,000 employees (366,000
// entries), each loaded through its window, beside its floor: the period's book rows read by
// SQLite alone over the same file, every value as text, nothing kept.
//   payroll-floor    the floor alone
//   payroll-totals   frmZbirPlata loaded for the year
//   payroll-check    frmProverkaKniga loaded for the year
#include "bench/benchdata.h"
#include "bench/benchregistry.h"

#include "book/windows/lawcheckwindow.h"
#include "book/windows/payrollwindow.h"
#include "gridtoolbar/listwindow.h"
#include "registers/daysdatebox.h"
#include "shell/appcontext.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

const QDate kFirstDay(2020, 1, 1);
const QDate kLastDay(2020, 12, 31);

// The year's rows of Kniga, every column the two windows read, stepped by SQLite alone.
double floorMs(const QString& file, long long* rows)
{
    return orvbench::timeMs([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        const char* sql = "SELECT VraboteniID, Datum, Pocetok, Kraj, RedovnaRabotaCasovi, "
                          "RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, "
                          "RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, NokjnaRabotaCasovi, "
                          "NokjnaRabotaMinuti, RabotaVoNedelaCasovi, RabotaVoNedelaMinuti "
                          "FROM Kniga WHERE Datum >= '20200101' AND Datum <= '20201231'";
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        *rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++*rows;
            for (int c = 0; c < columns; ++c)
                sqlite3_column_text(stmt, c);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    });
}

double bestFloor(const QString& file)
{
    long long rows = 0;
    double best = 1e18;
    for (int round = 0; round < 3; ++round)
        best = std::min(best, floorMs(file, &rows));
    std::printf("  floor: the year's %lld book rows stepped by SQLite alone: %.0f ms\n", rows, best);
    return best;
}

// Opens the window on today, sets the year (the to-date first, so the from-date's change
// loads the year once) and times the loads of the year, the best of three.
void loadTheYear(void (*open)(), const char* window, const char* stem, const char* what)
{
    const QString file = orvbench::bookDatabase(1);
    const double floor = bestFloor(file);
    orvbench::openAsProgram(file);
    open();
    gridtoolbar::ListWindow* w = gridtoolbar::findListWindow(QLatin1String(window));
    const QString prefix = QLatin1String(stem);
    w->control<registers::DaysDateBox>(prefix + QStringLiteral("Datum2"))->setValue(kLastDay);
    double best = orvbench::timeMs(
        [&] { w->control<registers::DaysDateBox>(prefix + QStringLiteral("Datum1"))->setValue(kFirstDay); });
    for (int round = 0; round < 2; ++round)
        best = std::min(best, orvbench::timeMs([&] { w->reload(); }));
    std::printf("  %s for the year: %d rows in %.0f ms, %.2f x the floor (goal: within 2)\n", what,
                w->state().rowCount(), best, best / floor);
    std::printf("  peak memory %.0f MB\n", orvbench::peakMemoryMb());
}

void payrollFloor()
{
    bestFloor(orvbench::bookDatabase(1));
}

void payrollTotals()
{
    loadTheYear(book::ZBIRPLATA, "frmZbirPlata", "txtZbirPlata", "the payroll totals");
}

void payrollCheck()
{
    loadTheYear(book::PROVERKAKNIGA, "frmProverkaKniga", "txtProverkaKniga", "the book's check");
}

} // namespace

ORV_BENCH("payroll-floor", payrollFloor)
ORV_BENCH("payroll-totals", payrollTotals)
ORV_BENCH("payroll-check", payrollCheck)
