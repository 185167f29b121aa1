// The generation of a year for 1,000 employees (365,000 rows) on a real database file: the
// preview through frmGenkniga, the save through its one transaction, each beside its floor,
// and the naive forms (a day-kind query per employee and day, a statement prepared per row).
// Every figure runs in a process of its own.
#include "bench/benchregistry.h"

#include "book/bookentry.h"
#include "book/daykind.h"
#include "book/genkniga.h"
#include "gridtoolbar/listwindow.h"
#include "installer/dbscript.h"
#include "platform/seam.h"
#include "platform/uisettings.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kEmployees = 1000;
const QDate kFirst(2026, 1, 1), kLast(2026, 12, 31);

// Answers every box at once (Yes to the question), so that a save runs to its end unattended.
class QuietSeam final : public platform::Seam {
public:
    bool message(platform::MessageKind, const QString&, const QString&) override { return true; }
    int runModal(QDialog&) override { return 0; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void preview(QWidget*, const platform::PrintDocument&, QPrinter&) override {}
    bool openUrl(const QUrl&) override { return false; }
    void endProgram() override {}
};

// A database file as the installer leaves it, with 1,000 employees who go to work, the state
// holidays of the year, three communities with their non-working days, and two employees in
// three belonging to one of them.
class BenchDatabase {
public:
    BenchDatabase()
    {
        shell::fillTexts(QStringLiteral("MK"), QStringLiteral("1.1"));
        platform::setSeam(&seam_);
        path_ = dir_.filePath(QStringLiteral("Orvitane.db"));
        installer::createDatabase(path_);
        auto db = shell::openDatabase(path_);
        shell::Transaction tx(db.get());
        {
            shell::PreparedStatement employee(db.get(), QStringLiteral(
                "INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
                "KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES (?, ?, ?, ?, 1, ?, '30', ?, '08:00', '', '12:00')"));
            const QStringList names{"Ана", "Борис", "Весна", "Горан", "Драган", "Ѓорѓи", "Елена", "Жаклина", "Зоран", "Ѕвездан"};
            const QStringList surnames{"Петровски", "Јованова", "Николовски", "Трајковска", "Стојанов",
                                       "Илиевска", "Ристески", "Марковиќ", "Џафери", "Љубенова"};
            for (int e = 1; e <= kEmployees; ++e)
                employee.run({e, names.at(e % 10), QString(surnames.at((e / 10) % 10) + QString::number(e / 100)),
                              QStringLiteral("%1").arg(e, 13, 10, QLatin1Char('0')),
                              e % 2 ? QStringLiteral("07:30") : QStringLiteral("08:00"),
                              e % 2 ? QStringLiteral("15:30") : QStringLiteral("16:15")});
            for (const char* d : {"01.01.2026", "02.01.2026", "07.01.2026", "20.04.2026", "01.05.2026",
                                  "24.05.2026", "02.08.2026", "08.09.2026", "11.10.2026", "23.10.2026",
                                  "08.12.2026"})
                shell::MISCSQL1(db.get(), QStringLiteral("INSERT INTO DrzavniPraznici (Datum, Opis) VALUES (?, 'Празник')"),
                                {QString::fromLatin1(d)});
            shell::MISCSQL1(db.get(), QStringLiteral("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES "
                                                     "(1, '01', 'Православна', 1), (2, '02', 'Исламска', 1), "
                                                     "(3, '03', 'Католичка', 1)"));
            const QList<QPair<int, const char*>> days{{1, "06.01.2026"}, {1, "19.01.2026"}, {1, "10.04.2026"},
                                                      {2, "20.03.2026"}, {2, "27.05.2026"}, {3, "03.04.2026"},
                                                      {3, "25.12.2026"}, {3, "01.11.2026"}};
            for (const auto& [community, d] : days)
                shell::MISCSQL1(db.get(), QStringLiteral("INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) "
                                                         "VALUES (?, ?, 'Ден')"),
                                {QString::fromLatin1(d), community});
            shell::PreparedStatement member(db.get(), QStringLiteral(
                "INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (?, ?)"));
            for (int e = 1; e <= kEmployees; ++e)
                if (e % 3)
                    member.run({e, 1 + e % 3});
        }
        tx.commit();
    }
    ~BenchDatabase()
    {
        shell::app().db.reset();
        platform::setSeam(nullptr);
    }
    // A fresh copy of the file as made, for one writer.
    QString copy(const QString& name) const
    {
        const QString target = dir_.filePath(name);
        QFile::copy(path_, target);
        return target;
    }
    const QString& path() const { return path_; }

private:
    QuietSeam seam_;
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
        "BETWEEN '20251231' AND '20261231'",
        "SELECT vrz.VraboteniID, nd.Datum FROM NerabotniDenovi nd JOIN VraboteniReligiiZaednici vrz "
        "ON vrz.ReligiiZaedniciID = nd.ReligiiZaedniciID WHERE substr(nd.Datum, 7, 4) || substr(nd.Datum, 4, 2) "
        "|| substr(nd.Datum, 1, 2) BETWEEN '20260101' AND '20261231'",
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
    shell::app().db = shell::openDatabase(data.path());
    const double floor = queriesAlone(data.path());
    const double rowsAlone = orvbench::timeMs([&] {
        int rows = 0;
        book::readPreview(shell::app().DB(), {kFirst, kLast, std::nullopt}, [&](const QStringList&) { ++rows; });
    });

    book::GENKNIGA();
    auto* window = gridtoolbar::findListWindow(QStringLiteral("frmGenkniga"));
    auto* first = window->control<QDateEdit>(QStringLiteral("txtGenknigaDatum1"));
    auto* last = window->control<QDateEdit>(QStringLiteral("txtGenknigaDatum2"));
    {
        const QSignalBlocker quiet(first);
        first->setDate(kFirst);
    }
    QApplication::processEvents();
    const double preview = orvbench::timeMs([&] {
        last->setDate(kLast);   // one rebuild of the whole year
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
    shell::app().db = shell::openDatabase(data.path());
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

int countRows(const QString& path)
{
    auto db = shell::openDatabase(path);
    return shell::SQL(db.get(), QStringLiteral("SELECT count(*) FROM Kniga")).rows.value(0).value(0).toInt();
}

void benchSave()
{
    BenchDatabase data;
    shell::app().db = shell::openDatabase(data.path());
    const gridtoolbar::ListState state = previewState(shell::app().DB());
    shell::app().db.reset();

    const QString floorFile = data.copy(QStringLiteral("floor.db"));
    const QString programFile = data.copy(QStringLiteral("program.db"));
    const double floor = insertAlone(floorFile, state);
    auto db = shell::openDatabase(programFile);
    book::SaveOutcome outcome{};
    const double save = orvbench::timeMs([&] {
        outcome = book::saveGenerated(db.get(), state, {kFirst, kLast, std::nullopt});
    });
    db.reset();
    std::printf("save of %d rows (check, one transaction, one prepared insert): %.0f ms (goal < 1500), %s, %d rows\n",
                state.rowCount(), save, outcome == book::SaveOutcome::Saved ? "saved" : "NOT SAVED",
                countRows(programFile));
    std::printf("  floor, the same rows by SQLite alone with one prepared statement: %.0f ms (%d rows)\n", floor,
                countRows(floorFile));
    std::printf("  save / floor: %.2f (goal <= 1.5)\n", save / floor);
    std::printf("  peak memory of the process: %.0f MB (goal < 300)\n", orvbench::peakMemoryMb());
}

// The naive save: a statement prepared for every row, in one transaction.
void benchSaveNaive()
{
    BenchDatabase data;
    shell::app().db = shell::openDatabase(data.path());
    const gridtoolbar::ListState state = previewState(shell::app().DB());
    shell::app().db.reset();

    const QString floorFile = data.copy(QStringLiteral("floor.db"));
    const QString naiveFile = data.copy(QStringLiteral("naive.db"));
    const double floor = insertAlone(floorFile, state);
    auto db = shell::openDatabase(naiveFile);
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
ORV_BENCH("genkniga-save-naive", benchSaveNaive)
