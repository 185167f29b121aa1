// The copy of a five-year book (1.8 million entries) through the program's backup, beside the
// floor of SQLite's online backup alone, and the start-up with and without the day's copy.
// Each figure in a process of its own; the copies go into a temporary folder.
#include "bench/benchdata.h"
#include "bench/benchregistry.h"

#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/settingsfile.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kRounds = 3;

// SQLite's online backup alone, all pages in one step, into a new file.
double floorOnce(const QString& source, const QString& target)
{
    QFile::remove(target);
    return orvbench::timeMs([&] {
        sqlite3* from = nullptr;
        sqlite3* to = nullptr;
        sqlite3_open_v2(source.toUtf8().constData(), &from, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(target.toUtf8().constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_exec(to, "PRAGMA journal_mode = OFF;", nullptr, nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close(to);
        sqlite3_close(from);
    });
}

double floorBest(const QString& source, const QString& folder)
{
    double best = 1e18;
    for (int i = 0; i < kRounds; ++i)
        best = std::min(best, floorOnce(source, QDir(folder).filePath(QStringLiteral("floor.db"))));
    QFile::remove(QDir(folder).filePath(QStringLiteral("floor.db")));
    return best;
}

void benchFloor()
{
    const QString file = orvbench::bookDatabase(5);
    QTemporaryDir dir;
    std::printf("  floor: the five-year book (%.0f MB) copied by SQLite's online backup alone: %.0f ms\n",
                double(QFileInfo(file).size()) / 1e6, floorBest(file, dir.path()));
}

void benchCopy()
{
    orvbench::PrintingSeam seam;
    const QString file = orvbench::bookDatabase(5);
    QTemporaryDir dir;
    const double floor = floorBest(file, dir.path());
    // The copies go beside the database: a hard link to the shared file in a folder of this
    // process (SQLite would follow a symbolic one back to the shared folder), else a copy.
    const QString database = QDir(dir.path()).filePath(QStringLiteral("Orvitane.db"));
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(database).constData()) != 0)
        QFile::copy(file, database);
    orvbench::openAsProgram(database);
    double best = 1e18;
    shell::BackupOutcome outcome;
    for (int i = 0; i < kRounds; ++i) {
        best = std::min(best, orvbench::timeMs([&] { outcome = shell::makeBackup(shell::app().DB(), shell::BackupKind::ByHand); }));
        if (!outcome.made()) {
            std::printf("  the copy failed: %s\n", qPrintable(outcome.error));
            return;
        }
        QFile::remove(outcome.file);
    }
    std::printf("  copy of the five-year book by the program: %.0f ms (goal < 2000), %.2f x the floor of %.0f ms "
                "(goal <= 1.2)\n", best, best / floor, floor);
    shell::app().db.reset();
}

// startUp as the program runs it, in a folder with its settings file and its database.
double startUpMs()
{
    shell::app().db.reset();
    const double ms = orvbench::timeMs([] {
        if (!shell::startUp())
            std::printf("  the start failed\n");
    });
    return ms;
}

void benchStartUp()
{
    orvbench::PrintingSeam seam;
    const QString file = orvbench::bookDatabase(5);
    QTemporaryDir dir;
    // Start-up writes the company row when none is there: a copy of its own, not the shared file.
    const QString database = QDir(dir.path()).filePath(QStringLiteral("Orvitane.db"));
    QFile::copy(file, database);
    QFile(database).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    shell::Settings settings{QStringLiteral("MK"), QStringLiteral("1.1"), dir.path() + QLatin1Char('/')};
    QFile mem(QDir(dir.path()).filePath(QStringLiteral("Orvitane.mem")));
    mem.open(QIODevice::WriteOnly);
    mem.write(shell::settingsFile(settings));
    mem.close();
    const QString home = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const double first = startUpMs();
    const int copies = int(shell::listBackups(shell::backupFolder(database)).size());
    double again = 1e18;
    for (int i = 0; i < kRounds; ++i)
        again = std::min(again, startUpMs());
    std::printf("  start-up on the five-year book, the day's first (%d copy made): %.0f ms; a later start of the "
                "day (no copy): %.1f ms\n", copies, first, again);
    shell::app().db.reset();
    QDir::setCurrent(home);
}

} // namespace

ORV_BENCH("backup-floor", benchFloor)
ORV_BENCH("backup-copy", benchCopy)
ORV_BENCH("backup-startup", benchStartUp)
