// The check of the book's history ("Провери") on a chain of 1,000,000 rows: the walk of the
// chain, each row's hash made again, and every entry of the book compared with its last row,
// beside the floor of SQLite reading the same rows alone; and the same check with 30 copies in
// Backup, whose last history rows it reads and looks for in the chain. Runs in a process of its
// own.
#include "bench/benchdata.h"
#include "bench/benchregistry.h"

#include "book/bookupgrade.h"
#include "book/historychain.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace {

constexpr int kHistoryRows = 1'000'000;
constexpr int kCopies = 30;

// A book of three years cut to its first 1,000,000 entries, upgraded by the program: each entry
// starts the history with one row, so the chain holds exactly that many. Made once and kept.
QString historyDatabase()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    const QString file = folder + QStringLiteral("/history-1m.db");
    if (QFile::exists(file))
        return file;
    const QString partial = file + QStringLiteral(".part");
    QFile::remove(partial);
    std::printf("   making %s once ...\n", qPrintable(QDir::cleanPath(file)));
    std::fflush(stdout);
    QFile::copy(orvbench::bookDatabase(3), partial);
    QFile(partial).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool made = false;
    {
        orvbench::openAsProgram(partial);
        shell::Db* db = shell::app().DB();
        made = shell::MISCSQL1(db, QStringLiteral("DELETE FROM Kniga WHERE ID > ?"), {kHistoryRows})
               && book::upgradeDatabase(db) && shell::MISCSQL1(db, QStringLiteral("VACUUM"));
        shell::app().db.reset();
    }
    if (!made || !QFile::rename(partial, file)) {
        std::fprintf(stderr, "bench data: could not make %s\n", qPrintable(file));
        std::exit(1);
    }
    return file;
}

// The floor: the statements the check runs, stepped by SQLite alone, every value read.
struct Floor {
    double history = 0;   // the history rows alone
    double book = 0;      // and the book's entries after them
};

Floor readAlone(const QString& path)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const auto stepAll = [&](const char* query) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, query, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                sqlite3_column_text(stmt, c);
        sqlite3_finalize(stmt);
    };
    Floor floor;
    floor.history = orvbench::timeMs([&] {
        stepAll("SELECT ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, VraboteniID, Pred, Potoa, Hash "
                "FROM IstorijaKniga ORDER BY ID");
    });
    floor.book = orvbench::timeMs([&] {
        stepAll("SELECT ID, Datum, VraboteniID, Smena, Pocetok, Pauza, Kraj, RedovnaRabotaCasovi, "
                "RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, "
                "RabotaNaPraznikMinuti, NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, "
                "RabotaVoNedelaMinuti, Komentar FROM Kniga");
    });
    sqlite3_close_v2(handle);
    return floor;
}

// Puts a hard link of file at target, else a copy.
void linkOrCopy(const QString& file, const QString& target)
{
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) != 0)
        QFile::copy(file, target);
}

// The check of the database in a folder of this process, the best of two runs.
double checkMs(const QString& database, book::HistoryCheck& check)
{
    orvbench::openAsProgram(database);
    double best = 1e18;
    for (int i = 0; i < 2; ++i)
        best = std::min(best, orvbench::timeMs([&] { check = book::checkHistory(shell::app().DB()); }));
    shell::app().db.reset();
    return best;
}

void benchCheck()
{
    orvbench::PrintingSeam seam;
    const QString file = historyDatabase();
    // Both read the file once before they are timed, so each finds it in the page cache.
    readAlone(file);
    const Floor floor = readAlone(file);
    // The database in a folder of its own, whose Backup the second check fills with 30 copies.
    QTemporaryDir dir;
    const QString database = QDir(dir.path()).filePath(QStringLiteral("Orvitane.db"));
    linkOrCopy(file, database);
    book::HistoryCheck check;
    const double ms = checkMs(database, check);
    const QString folder = shell::backupFolder(database);
    QDir().mkpath(folder);
    for (int day = 1; day <= kCopies; ++day)
        linkOrCopy(file, folder + QLatin1Char('/')
                             + shell::backupFileName({QDateTime(QDate(2027, 3, day), QTime(9, 30)), 1,
                                                      shell::BackupKind::Automatic}));
    book::HistoryCheck withCopies;
    const double copiesMs = checkMs(database, withCopies);
    std::printf("check of a history of %lld rows (chain walked, hashes made again, %s): %.0f ms (goal < 2000)\n",
                static_cast<long long>(check.rows),
                check.ran && !check.brokenAt && check.changes.isEmpty() ? "unbroken" : "NOT UNBROKEN", ms);
    std::printf("  floor, the history rows read by SQLite alone: %.0f ms; with the book's entries: %.0f ms\n",
                floor.history, floor.history + floor.book);
    std::printf("  check / floor: %.2f (goal <= 3); against both reads: %.2f\n", ms / floor.history,
                ms / (floor.history + floor.book));
    std::printf("  with %d copies in Backup (%s): %.0f ms; the copies add %.0f ms (goal < 100)\n", kCopies,
                withCopies.ran && withCopies.copies.isEmpty() && !withCopies.brokenAt ? "each held" : "NOT HELD",
                copiesMs, copiesMs - ms);
    std::printf("  peak memory of the process: %.0f MB\n", orvbench::peakMemoryMb());
}

} // namespace

ORV_BENCH("history-check", benchCheck)
