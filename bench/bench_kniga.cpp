// The book window over a real database file (bench/benchdata): a year and five years of the
// book of 1,000 employees. Each figure runs in its own process; every one prints its floor,
// the book's SELECT stepped by SQLite alone over the same file, beside it.
//   kniga-floor        the floor alone, for a year and for five years
//   kniga-open         the book window opened on a year, every row shown; its reload after one save
//   kniga-sort         header clicks on the year's book
//   kniga-search       search keystrokes on the year's book
//   kniga-open-5y      the book window opened on five years, until its last row is read
//   kniga-first-5y     the first screen of the five-year book shown, beside SQLite stepping the
//                      same first rows alone; then the rest read while the window is shown
//   kniga-save-5y      a confirmed entry shown in the five-year book: the saved row alone read
//                      and put in its place, beside SQLite reading that one row
#include "bench/benchdata.h"
#include "bench/benchregistry.h"

#include "book/windows/kniga.h"
#include "book/knigasave.h"
#include "gridtoolbar/listwindow.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QApplication>
#include <QTableView>

#include <sqlite3.h>

#include <cstdio>

namespace {

struct Floor {
    long long rows = 0;
    double ms = 0;
};

// STRKNIGA stepped over the file by SQLite alone, every value read as text, nothing kept.
Floor floorOf(const QString& file)
{
    Floor floor;
    const QByteArray sql = shell::macedonianTexts(QString()).STRKNIGA.toUtf8();
    floor.ms = orvbench::timeMs([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++floor.rows;
            for (int c = 0; c < columns; ++c)
                sqlite3_column_text(stmt, c);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    });
    return floor;
}

void printFloor(const char* what, const Floor& floor)
{
    std::printf("  floor, %s: STRKNIGA stepped by SQLite alone: %lld rows in %.0f ms\n", what, floor.rows, floor.ms);
}

// The book window shows its first rows at once and reads the rest from the event loop: the
// figures of the whole book wait for its last row.
void waitForRead(gridtoolbar::ListWindow* window)
{
    while (window && window->reading())
        QApplication::processEvents();
    QApplication::processEvents();
}

gridtoolbar::ListWindow* openBook(double& ms)
{
    gridtoolbar::ListWindow* window = nullptr;
    ms = orvbench::timeMs([&] {
        book::KNIGA();
        window = gridtoolbar::findListWindow(QStringLiteral("frmKniga"));
        waitForRead(window);
    });
    return window;
}

void benchFloor()
{
    printFloor("a year", floorOf(orvbench::bookDatabase(1)));
    printFloor("five years", floorOf(orvbench::bookDatabase(5)));
}

void benchOpen()
{
    orvbench::PrintingSeam seam;
    const QString file = orvbench::bookDatabase(1);
    const Floor floor = floorOf(file);
    printFloor("a year", floor);
    orvbench::openAsProgram(file);
    double ms = 0;
    gridtoolbar::ListWindow* window = openBook(ms);
    std::printf("  the book window opened, every row shown: %d rows in %.0f ms (goal < 1000), %.2f x the floor "
                "(goal < 2)\n", window->state().rowCount(), ms, ms / floor.ms);

    // One entry saved as the dialog saves it, on the day after the book; the window reloads.
    book::EntryForm entry;
    entry.date = QDate::fromString(orvbench::dayAfterBook(1), QStringLiteral("yyyyMMdd"));
    entry.vraboteniId = 1;
    entry.pocetok = QStringLiteral("08:00");
    entry.kraj = QStringLiteral("16:00");
    entry.categories[0] = {8, 0};
    std::optional<QString> key;
    const double save = orvbench::timeMs([&] {
        const book::EntrySaveOutcome outcome = book::KNIGASAVE(shell::app().DB(), entry, {});
        if (outcome.fault == book::SaveFault::None)
            key = outcome.key;
    });
    const double reload = orvbench::timeMs([&] {
        window->reload();
        waitForRead(window);
    });
    std::printf("  one save: %.1f ms; the reload after it: %d rows in %.0f ms (goal < 1000), %.2f x the floor "
                "(goal < 2)\n", save, window->state().rowCount(), reload, reload / floor.ms);
    if (key)   // the file stays as it was made, for the next runs
        shell::MISCSQL1(shell::app().DB(), QStringLiteral("DELETE FROM Kniga WHERE ID = ?"), {key->toLongLong()});
    std::printf("  peak memory of the process: %.0f MB (goal < 300)\n", orvbench::peakMemoryMb());
    delete window;
    shell::app().db.reset();
}

void benchSort()
{
    orvbench::PrintingSeam seam;
    const QString file = orvbench::bookDatabase(1);
    printFloor("a year", floorOf(file));
    orvbench::openAsProgram(file);
    double ms = 0;
    gridtoolbar::ListWindow* window = openBook(ms);
    QTableView* grid = window->grid();
    gridtoolbar::selectRow(grid, 200000);
    struct Click { const char* what; int column; };
    for (const Click click : {Click{"by employee (text)", book::kColVraboten}, Click{"by date", book::kColDatum},
                              Click{"by regular hours (number)", book::kColFirstCategory},
                              Click{"by arrival (text)", book::kColPocetok},
                              Click{"by employee again (descending)", book::kColVraboten},
                              Click{"by total hours (number)", book::kColVkCasovi}}) {
        const double clickMs = orvbench::timeMs([&] {
            gridtoolbar::MA_SORTCOLUMN(grid, click.column);
            QApplication::processEvents();
        });
        std::printf("  header click %s: %.0f ms (goal < 300)\n", click.what, clickMs);
    }
    std::printf("  peak memory of the process: %.0f MB\n", orvbench::peakMemoryMb());
    delete window;
    shell::app().db.reset();
}

void benchSearch()
{
    orvbench::PrintingSeam seam;
    const QString file = orvbench::bookDatabase(1);
    printFloor("a year", floorOf(file));
    orvbench::openAsProgram(file);
    double ms = 0;
    gridtoolbar::ListWindow* window = openBook(ms);
    QTableView* grid = window->grid();
    gridtoolbar::MA_SORTCOLUMN(grid, book::kColVraboten);   // by employee, ascending
    for (const char* text : {"Ѕ", "Ѕв", "Ѕвездан Џ", "љубенова9", "ски3", "zzz"}) {
        const double keyMs = orvbench::timeMs([&] {
            gridtoolbar::MA_SEARCH(grid, QString::fromUtf8(text));
            QApplication::processEvents();
        });
        std::printf("  search keystroke \"%s\" by employee: %.1f ms (goal < 50)\n", text, keyMs);
    }
    gridtoolbar::MA_SORTCOLUMN(grid, book::kColDatum);   // by date
    for (const char* text : {"1", "15.0", "31.12.2020", "x"}) {
        const double keyMs = orvbench::timeMs([&] {
            gridtoolbar::MA_SEARCH(grid, QString::fromUtf8(text));
            QApplication::processEvents();
        });
        std::printf("  search keystroke \"%s\" by date: %.1f ms (goal < 50)\n", text, keyMs);
    }
    delete window;
    shell::app().db.reset();
}

void benchOpenFiveYears()
{
    orvbench::PrintingSeam seam;
    const QString file = orvbench::bookDatabase(5);
    const Floor floor = floorOf(file);
    printFloor("five years", floor);
    orvbench::openAsProgram(file);
    double ms = 0;
    gridtoolbar::ListWindow* window = openBook(ms);
    std::printf("  the book window opened on five years: %d rows in %.0f ms (goal < 3000), %.2f x the floor\n",
                window->state().rowCount(), ms, ms / floor.ms);
    std::printf("  peak memory of the process: %.0f MB (goal < 300)\n", orvbench::peakMemoryMb());
    delete window;
    shell::app().db.reset();
}

// The first rows of STRKNIGA stepped by SQLite alone over the file, from its opening on.
double firstRowsFloorMs(const QString& file, int rows)
{
    const QByteArray sql = shell::macedonianTexts(QString()).STRKNIGA.toUtf8();
    return orvbench::timeMs([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        for (int r = 0; r < rows && sqlite3_step(stmt) == SQLITE_ROW; ++r)
            for (int c = 0; c < columns; ++c)
                sqlite3_column_text(stmt, c);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    });
}

void benchFirstScreenFiveYears()
{
    orvbench::PrintingSeam seam;
    const QString file = orvbench::bookDatabase(5);
    const Floor whole = floorOf(file);
    printFloor("five years", whole);
    orvbench::openAsProgram(file);
    gridtoolbar::ListWindow* window = nullptr;
    // From the menu's click to the window painted with its first rows.
    const double shown = orvbench::timeMs([&] {
        book::KNIGA();
        window = gridtoolbar::findListWindow(QStringLiteral("frmKniga"));
        if (window)
            window->repaint();
    });
    if (!window) {
        std::printf("  the book window did not open\n");
        return;
    }
    const int first = window->state().rowCount();
    const double floor = firstRowsFloorMs(file, first);
    std::printf("  floor: the first %d rows of STRKNIGA stepped by SQLite alone, from the file's opening: %.1f ms\n",
                first, floor);
    std::printf("  the five-year book's window shown with its first %d rows: %.0f ms (goal < 300)%s\n", first, shown,
                window->reading() ? ", the rest still to come" : "");
    const double rest = orvbench::timeMs([&] { waitForRead(window); });
    std::printf("  the rest read while the window is shown: %d rows in all after %.0f ms, %.2f x the floor of the "
                "whole book\n", window->state().rowCount(), shown + rest, (shown + rest) / whole.ms);
    std::printf("  peak memory of the process: %.0f MB (goal < 300)\n", orvbench::peakMemoryMb());
    delete window;
    shell::app().db.reset();
}

// The book's SELECT of one key stepped by SQLite alone, on the program's connection.
double oneRowFloorMs(const QString& key)
{
    const QByteArray sql = (shell::T.STRKNIGA + QStringLiteral(" WHERE k.ID = ?")).toUtf8();
    return orvbench::timeMs([&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(shell::app().DB()->handle(), sql.constData(), int(sql.size()), &stmt, nullptr);
        sqlite3_bind_int64(stmt, 1, key.toLongLong());
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                sqlite3_column_text(stmt, c);
        sqlite3_finalize(stmt);
    });
}

void benchSaveFiveYears()
{
    orvbench::PrintingSeam seam;
    const QString file = orvbench::bookDatabase(5);
    orvbench::openAsProgram(file);
    double ms = 0;
    gridtoolbar::ListWindow* window = openBook(ms);
    QTableView* grid = window->grid();
    gridtoolbar::MA_SORTCOLUMN(grid, book::kColDatum);   // a sorted book: the row goes in its place
    gridtoolbar::selectRow(grid, 900000);
    book::EntryForm entry;
    entry.date = QDate::fromString(orvbench::dayAfterBook(5), QStringLiteral("yyyyMMdd"));
    entry.vraboteniId = 1;
    entry.pocetok = QStringLiteral("08:00");
    entry.kraj = QStringLiteral("16:00");
    entry.categories[0] = {8, 0};
    const book::EntrySaveOutcome outcome = book::KNIGASAVE(shell::app().DB(), entry, {});
    if (outcome.fault != book::SaveFault::None) {
        std::printf("  the save was refused\n");
        return;
    }
    const QString key = outcome.key;
    const double floor = oneRowFloorMs(key);
    // What the window does once the dialog saved: the saved row read and shown, then selected.
    double keysMs = 0, selectMs = 0;
    const double shown = orvbench::timeMs([&] {
        keysMs = orvbench::timeMs([&] { window->reloadKeys({key}); });
        selectMs = orvbench::timeMs([&] { window->selectKey(key); });
        QApplication::processEvents();
    });
    std::printf("  (read and put in: %.1f ms, selected: %.1f ms)\n", keysMs, selectMs);
    std::printf("  floor: the saved row read by SQLite alone: %.2f ms\n", floor);
    std::printf("  a confirmed entry shown in the five-year book (%d rows, sorted by date): %.1f ms (goal < 50)\n",
                window->state().rowCount(), shown);
    const QString edited = window->state().cell(window->selectedRows().value(0), book::kColId);
    shell::MISCSQL1(shell::app().DB(), QStringLiteral("UPDATE Kniga SET Kraj = '17:00', RedovnaRabotaCasovi = 9 "
                                                      "WHERE ID = ?"), {key.toLongLong()});
    const double changed = orvbench::timeMs([&] {
        window->reloadKeys({edited});
        window->selectKey(edited);
        QApplication::processEvents();
    });
    std::printf("  a changed entry shown: %.1f ms (goal < 50)\n", changed);
    shell::MISCSQL1(shell::app().DB(), QStringLiteral("DELETE FROM Kniga WHERE ID = ?"), {key.toLongLong()});
    const double deleted = orvbench::timeMs([&] {
        window->reloadKeys({key});
        QApplication::processEvents();
    });
    std::printf("  a deleted entry taken out: %.1f ms (goal < 50); %d rows\n", deleted, window->state().rowCount());
    delete window;
    shell::app().db.reset();
}

} // namespace

// The floor first, so that the figures after it read as ratios of it.
ORV_BENCH("kniga-floor", benchFloor)
ORV_BENCH("kniga-open", benchOpen)
ORV_BENCH("kniga-sort", benchSort)
ORV_BENCH("kniga-search", benchSearch)
ORV_BENCH("kniga-open-5y", benchOpenFiveYears)
ORV_BENCH("kniga-save-5y", benchSaveFiveYears)
ORV_BENCH("kniga-first-5y", benchFirstScreenFiveYears)
