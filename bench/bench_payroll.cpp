// The payroll totals and the book's check over the bench's year of 1,000 employees (366,000
// entries), each loaded through its window, beside its floor: the period's book rows read by
// SQLite alone over the same file, every value as text, nothing kept.
//   payroll-floor    the floor alone
//   payroll-totals   frmZbirPlata loaded for the year
//   payroll-check    frmProverkaKniga loaded for the year
//   payroll-totals-absences, payroll-check-absences
//                    the same over the year with every employee's annual leave of a week and
//                    sick leave of three days (2,000 absences), beside the floor of that file
#include "bench/benchdata.h"
#include "bench/benchregistry.h"

#include "book/windows/lawcheckwindow.h"
#include "book/windows/payrollwindow.h"
#include "gridtoolbar/listwindow.h"
#include "shell/datebox.h"
#include "shell/appcontext.h"

#include <QFile>
#include <QFileInfo>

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
void loadTheYear(void (*open)(), const char* window, const char* stem, const char* what,
                 const QString& file = orvbench::bookDatabase(1))
{
    const double floor = bestFloor(file);
    orvbench::openAsProgram(file);
    open();
    gridtoolbar::ListWindow* w = gridtoolbar::findListWindow(QLatin1String(window));
    const QString prefix = QLatin1String(stem);
    w->control<shell::DateBox>(prefix + QStringLiteral("Datum2"))->setValue(kLastDay);
    double best = orvbench::timeMs(
        [&] { w->control<shell::DateBox>(prefix + QStringLiteral("Datum1"))->setValue(kFirstDay); });
    for (int round = 0; round < 2; ++round)
        best = std::min(best, orvbench::timeMs([&] { w->reload(); }));
    std::printf("  %s for the year: %d rows in %.0f ms, %.2f x the floor (goal: within 2)\n", what,
                w->state().rowCount(), best, best / floor);
    std::printf("  peak memory %.0f MB\n", orvbench::peakMemoryMb());
}

// The bench's year with two absences of every employee, made once beside it: annual leave from
// the 6th to the 12th of one month, sick leave from the 20th to the 22nd of another.
QString absenceDatabase()
{
    const QString plain = orvbench::bookDatabase(1);
    const QString file = QFileInfo(plain).absolutePath() + QStringLiteral("/book-1y-absences.db");
    if (QFile::exists(file))
        return file;
    const QString part = file + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(plain, part)) {
        std::fprintf(stderr, "bench data: %s cannot be made\n", qPrintable(file));
        std::exit(1);
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(part.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const char* sql =
        "BEGIN;"
        "INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (1, 'ГО', 'Годишен одмор', 1), "
        "(2, 'БО', 'Боледување', 1);"
        "INSERT INTO Otsustva (VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) "
        "SELECT ID, 1, '2020' || printf('%02d', 1 + ID % 12) || '06', '2020' || printf('%02d', 1 + ID % 12) || '12', '' "
        "FROM Vraboteni;"
        "INSERT INTO Otsustva (VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) "
        "SELECT ID, 2, '2020' || printf('%02d', 1 + (ID * 5) % 12) || '20', "
        "'2020' || printf('%02d', 1 + (ID * 5) % 12) || '22', '' FROM Vraboteni;"
        "COMMIT;";
    char* error = nullptr;
    const bool made = sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK;
    sqlite3_close(db);
    if (!made || !QFile::rename(part, file)) {
        std::fprintf(stderr, "bench data: %s cannot be made: %s\n", qPrintable(file), error ? error : "");
        std::exit(1);
    }
    return file;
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

void payrollTotalsAbsences()
{
    loadTheYear(book::ZBIRPLATA, "frmZbirPlata", "txtZbirPlata", "the payroll totals with absences",
                absenceDatabase());
}

void payrollCheckAbsences()
{
    loadTheYear(book::PROVERKAKNIGA, "frmProverkaKniga", "txtProverkaKniga", "the book's check with absences",
                absenceDatabase());
}

} // namespace

ORV_BENCH("payroll-floor", payrollFloor)
ORV_BENCH("payroll-totals", payrollTotals)
ORV_BENCH("payroll-check", payrollCheck)
ORV_BENCH("payroll-totals-absences", payrollTotalsAbsences)
ORV_BENCH("payroll-check-absences", payrollCheckAbsences)
