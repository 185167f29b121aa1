// The generation of a year for 1,000 employees (about 360,000 rows) on a real database file: the
// preview through frmGenkniga, the save through its one transaction, each beside its floor,
// and the naive forms (a day-kind query per employee and day, a statement prepared per row).
// Every figure runs in a process of its own.
#include "bench/benchdata.h"
#include "bench/benchregistry.h"

#include "book/bookentry.h"
#include "book/daykind.h"
#include "book/windows/genkniga.h"
#include "gridtoolbar/listwindow.h"
#include "platform/uisettings.h"
#include "shell/appcontext.h"
#include "shell/datebox.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QApplication>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

const QDate kFirst(2020, 1, 1), kLast(2020, 12, 31);

// The bench data of one year with its book taken out, so that the whole year can be generated
// and saved: 1,000 employees (980 of them go to work), the year's holidays and community days.
class BenchDatabase {
public:
    BenchDatabase()
    {
        path_ = dir_.filePath(QStringLiteral("Orvitane.db"));
        QFile::copy(orvbench::bookDatabase(1), path_);
        QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto db = shell::openDatabase(path_);
        shell::MISCSQL1(db.get(), QStringLiteral("DELETE FROM Kniga"));
        shell::MISCSQL1(db.get(), QStringLiteral("VACUUM"));
    }
    ~BenchDatabase() { shell::app().db.reset(); }
    // A fresh copy of the file, for one writer.
    QString copy(const QString& name) const
    {
        const QString target = dir_.filePath(name);
        QFile::copy(path_, target);
        return target;
    }
    const QString& path() const { return path_; }

private:
    orvbench::PrintingSeam seam_;
    QTemporaryDir dir_;
    QString path_;
};

gridtoolbar::ListState previewState(shell::Db* db)
{
    gridtoolbar::ListState state(shell::T.AHEADERSKNIGA);
    state.beginRows();
    book::readPreview(db, {kFirst, kLast, std::nullopt}, [&](const QStringList& row) { state.appendRow(row); });
    state.endRows();
    return state;
}

// The floor of the three reads: the same queries stepped by SQLite alone, every value read.
double queriesAlone(const QString& path)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray queries[] = {
        shell::T.STRSELECTVRA.toUtf8(),
        "SELECT Datum FROM DrzavniPraznici WHERE substr(Datum, 7, 4) || substr(Datum, 4, 2) || substr(Datum, 1, 2) "
        "BETWEEN '20191231' AND '20201231'",
        "SELECT vrz.VraboteniID, nd.Datum FROM NerabotniDenovi nd JOIN VraboteniReligiiZaednici vrz "
        "ON vrz.ReligiiZaedniciID = nd.ReligiiZaedniciID WHERE substr(nd.Datum, 7, 4) || substr(nd.Datum, 4, 2) "
        "|| substr(nd.Datum, 1, 2) BETWEEN '20200101' AND '20201231'",
    };
    const double ms = orvbench::timeMs([&] {
        for (const QByteArray& q : queries) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(handle, q.constData(), -1, &stmt, nullptr);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                    sqlite3_column_text(stmt, c);
            sqlite3_finalize(stmt);
        }
    });
    sqlite3_close_v2(handle);
    return ms;
}

void benchPreview()
{
    BenchDatabase data;
    orvbench::openAsProgram(data.path());
    const double floor = queriesAlone(data.path());
    const double rowsAlone = orvbench::timeMs([&] {
        int rows = 0;
        book::readPreview(shell::app().DB(), {kFirst, kLast, std::nullopt}, [&](const QStringList&) { ++rows; });
    });

    book::GENKNIGA();
    auto* window = gridtoolbar::findListWindow(QStringLiteral("frmGenkniga"));
    auto* first = window->control<shell::DateBox>(QStringLiteral("txtGenknigaDatum1"));
    auto* last = window->control<shell::DateBox>(QStringLiteral("txtGenknigaDatum2"));
    {
        const QSignalBlocker quiet(first);
        first->setValue(kFirst);
    }
    QApplication::processEvents();
    const double preview = orvbench::timeMs([&] {
        last->setValue(kLast);   // one rebuild of the whole year
        QApplication::processEvents();
    });
    std::printf("preview of %d rows through frmGenkniga (3 queries, rows, list state, grid): %.0f ms (goal < 1000)\n",
                window->state().rowCount(), preview);
    std::printf("  of which the 3 queries and the rows, without the grid: %.0f ms\n", rowsAlone);
    std::printf("  floor, the 3 queries stepped by SQLite alone: %.1f ms\n", floor);
    std::printf("  peak memory of the process: %.0f MB (goal < 300)\n", orvbench::peakMemoryMb());
    window->close();
    QApplication::processEvents();
}

// The naive preview: a day-kind query (or three) per employee and day.
void benchPreviewNaive()
{
    BenchDatabase data;
    orvbench::openAsProgram(data.path());
    shell::Db* db = shell::app().DB();
    int rows = 0;
    const double naive = orvbench::timeMs([&] {
        const QList<QStringList> employees = shell::SQL(db, shell::T.STRSELECTVRA).rows;
        for (QDate d = kFirst; d <= kLast; d = d.addDays(1))
            for (const QStringList& e : employees) {
                const book::GenEmployee one = book::genEmployeeFromRow(e);
                if (!one.goesToWork)
                    continue;
                const std::optional<book::DayKind> kind = book::dayKindOf(db, d, one.id);
                rows += kind.has_value();
            }
    });
    const double program = orvbench::timeMs([&] {
        book::readPreview(db, {kFirst, kLast, std::nullopt}, [](const QStringList&) {});
    });
    std::printf("naive preview, a day-kind query per employee and day, %d rows: %.0f ms "
                "(the program's 3 queries and rows in the same process: %.0f ms)\n",
                rows, naive, program);
}

// The floor of the save: the same rows, already in their stored form, inserted by SQLite alone
// with one prepared statement in one transaction.
double insertAlone(const QString& path, const gridtoolbar::ListState& state)
{
    struct Stored { QByteArray datum, smena, pocetok, pauza, kraj, komentar; qint64 id; int numbers[10]; bool hasShift; };
    std::vector<Stored> rows;
    rows.reserve(size_t(state.rowCount()));
    for (int r = 0; r < state.rowCount(); ++r) {
        const book::BookEntry e = book::previewEntry(state, r);
        Stored s{e.datum.toUtf8(), {}, e.pocetok.toUtf8(), e.pauza.toUtf8(), e.kraj.toUtf8(), e.komentar.toUtf8(),
                 e.vraboteniId, {}, e.smena.has_value()};
        for (int c = 0; c < 5; ++c) {
            s.numbers[2 * c] = e.categories[size_t(c)].hours;
            s.numbers[2 * c + 1] = e.categories[size_t(c)].minutes;
        }
        rows.push_back(s);
    }
    sqlite3* handle = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // The same database work as the program's: its connection enforces the foreign keys.
    sqlite3_exec(handle, "PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    const QByteArray insert = book::insertStatement().toUtf8();
    const double ms = orvbench::timeMs([&] {
        sqlite3_exec(handle, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, insert.constData(), -1, &stmt, nullptr);
        for (const Stored& s : rows) {
            sqlite3_bind_text(stmt, 1, s.datum.constData(), int(s.datum.size()), SQLITE_STATIC);
            sqlite3_bind_int64(stmt, 2, s.id);
            if (s.hasShift)
                sqlite3_bind_int64(stmt, 3, 1);
            else
                sqlite3_bind_text(stmt, 3, "", 0, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 4, s.pocetok.constData(), int(s.pocetok.size()), SQLITE_STATIC);
            sqlite3_bind_text(stmt, 5, s.pauza.constData(), int(s.pauza.size()), SQLITE_STATIC);
            sqlite3_bind_text(stmt, 6, s.kraj.constData(), int(s.kraj.size()), SQLITE_STATIC);
            for (int c = 0; c < 10; ++c)
                sqlite3_bind_int64(stmt, 7 + c, s.numbers[c]);
            sqlite3_bind_text(stmt, 17, s.komentar.constData(), int(s.komentar.size()), SQLITE_STATIC);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_close_v2(handle);
    return ms;
}

int countRows(const QString& path, const QString& table = QStringLiteral("Kniga"))
{
    auto db = shell::openDatabase(path);
    return shell::SQL(db.get(), QStringLiteral("SELECT count(*) FROM ") + table).rows.value(0).value(0).toInt();
}

// The save through its one transaction, beside the plain INSERT of the same rows by SQLite
// alone; withHistory: the database keeps the book's history, so every row writes its history
// row, chained, in the same transaction (the installer's database does).
void runSave(bool withHistory)
{
    BenchDatabase data;
    orvbench::openAsProgram(data.path());
    const gridtoolbar::ListState state = previewState(shell::app().DB());
    shell::app().db.reset();

    const QString floorFile = data.copy(QStringLiteral("floor.db"));
    const QString programFile = data.copy(QStringLiteral("program.db"));
    const double floor = insertAlone(floorFile, state);
    auto db = shell::openDatabase(programFile);
    shell::MISCSQL1(db.get(), QStringLiteral("PRAGMA foreign_keys = ON;"));
    if (!withHistory)
        shell::MISCSQL1(db.get(), QStringLiteral("DROP TABLE IstorijaKniga"));
    book::GenerationOutcome outcome{};
    const double save = orvbench::timeMs([&] {
        // As the window saves: the grid's rows as entries, built again and compared, then
        // written; the question is answered Yes.
        outcome = book::saveGenerated(db.get(), book::previewEntries(state), {kFirst, kLast, std::nullopt},
                                      {[](const QStringList&) { return true; }, {}})
                      .fault;
    });
    db.reset();
    std::printf("save of %d rows %s (check, one transaction, one prepared insert): %.0f ms (goal < 1500), %s, "
                "%d rows\n",
                state.rowCount(), withHistory ? "with its history" : "without a history", save,
                outcome == book::GenerationOutcome::Saved ? "saved" : "NOT SAVED", countRows(programFile));
    if (withHistory)
        std::printf("  history rows written in the same transaction: %d\n",
                    countRows(programFile, QStringLiteral("IstorijaKniga")));
    std::printf("  floor, the same rows by SQLite alone with one prepared statement: %.0f ms (%d rows)\n", floor,
                countRows(floorFile));
    std::printf("  save / floor: %.2f (goal <= %s)\n", save / floor, withHistory ? "2" : "1.5");
    std::printf("  peak memory of the process: %.0f MB (goal < 300)\n", orvbench::peakMemoryMb());
}

void benchSave()
{
    runSave(true);
}

void benchSaveWithoutHistory()
{
    runSave(false);
}

// The naive save: a statement prepared for every row, in one transaction.
void benchSaveNaive()
{
    BenchDatabase data;
    orvbench::openAsProgram(data.path());
    const gridtoolbar::ListState state = previewState(shell::app().DB());
    shell::app().db.reset();

    const QString floorFile = data.copy(QStringLiteral("floor.db"));
    const QString naiveFile = data.copy(QStringLiteral("naive.db"));
    const double floor = insertAlone(floorFile, state);
    auto db = shell::openDatabase(naiveFile);
    shell::MISCSQL1(db.get(), QStringLiteral("PRAGMA foreign_keys = ON;"));
    const QString insert = book::insertStatement();
    const double naive = orvbench::timeMs([&] {
        shell::Transaction tx(db.get());
        for (int r = 0; r < state.rowCount(); ++r)
            shell::MISCSQL1(db.get(), insert, book::entryValues(book::previewEntry(state, r)));
        tx.commit();
    });
    db.reset();
    std::printf("naive save, a statement prepared per row, %d rows: %.0f ms (floor in the same process: %.0f ms)\n",
                countRows(naiveFile), naive, floor);
}

} // namespace

ORV_BENCH("genkniga-preview", benchPreview)
ORV_BENCH("genkniga-preview-naive", benchPreviewNaive)
ORV_BENCH("genkniga-save", benchSave)
ORV_BENCH("genkniga-save-without-history", benchSaveWithoutHistory)
ORV_BENCH("genkniga-save-naive", benchSaveNaive)
