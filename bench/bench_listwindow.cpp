// The list window over a book of five years for 1,000 employees: 1,826,000 rows of the book's
// 21 columns, in a real database file that SQLite makes once under the bench's build folder
// (bench-data/kniga-5y.db). Each figure runs in a process of its own (./build.sh bench):
//   listwindow-floor   the book's SELECT stepped by SQLite alone, every value read, nothing kept
//   listwindow-reader  the same through the database access and the loader, nothing kept
//   listwindow-load    the five years loaded into a list window read whole at once, as bytes
//   listwindow-texts   the same load with a string made per value (the text sink), to compare
//   listwindow-sort    header clicks on a year (the first 365 days) and on the five years
//   listwindow-search  search keystrokes on the five years sorted by name
#include "bench/benchdata.h"
#include "bench/benchregistry.h"

#include "gridtoolbar/listwindow.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTableView>

#include <sqlite3.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The file's book: 1,000 employees, every day from 2020-01-01 to 2024-12-31 (1,826 days).
constexpr int kYearDays = 366;     // 2020 is a leap year
const char* const kFirstDayOfSecondYear = "20210101";

// Wall and processor time of one call, in ms: on a machine busy with other work the second
// tells this process's own cost.
struct Times {
    double wall = 0;
    double cpu = 0;
};

double cpuNowMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Times timed(const std::function<void()>& work)
{
    const double cpu = cpuNowMs();
    Times t;
    t.wall = orvbench::timeMs(work);
    t.cpu = cpuNowMs() - cpu;
    return t;
}

// The employees and five years of their days, every day of every employee: shifts, times and
// hours as a firm's book holds them, a remark now and then.
const char* const kMakeBook = R"sql(
CREATE TABLE Vraboteni (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Ime TEXT, Prezime TEXT);
CREATE TABLE Kniga (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Datum CHAR(8), Pocetok TEXT,
  Pauza TEXT, Kraj TEXT, Smena INTEGER, RedovnaRabotaCasovi INTEGER, RedovnaRabotaMinuti INTEGER,
  PrekuvremenaRabotaCasovi INTEGER, PrekuvremenaRabotaMinuti INTEGER, RabotaNaPraznikCasovi INTEGER,
  RabotaNaPraznikMinuti INTEGER, NokjnaRabotaCasovi INTEGER, NokjnaRabotaMinuti INTEGER,
  RabotaVoNedelaCasovi INTEGER, RabotaVoNedelaMinuti INTEGER, Komentar TEXT,
  VraboteniID INTEGER NOT NULL, FOREIGN KEY(VraboteniID) REFERENCES Vraboteni(ID));
CREATE TEMP TABLE FirstNames (n INTEGER, t TEXT);
INSERT INTO FirstNames VALUES (0,'Ана'),(1,'Борис'),(2,'Весна'),(3,'Горан'),(4,'Драган'),
  (5,'Ѓорѓи'),(6,'Елена'),(7,'Жаклина'),(8,'Зоран'),(9,'Ѕвездан');
CREATE TEMP TABLE LastNames (n INTEGER, t TEXT);
INSERT INTO LastNames VALUES (0,'Петровски'),(1,'Јованова'),(2,'Николовски'),(3,'Трајковска'),
  (4,'Стојанов'),(5,'Илиевска'),(6,'Ристески'),(7,'Марковиќ'),(8,'Џафери'),(9,'Љубенова');
WITH RECURSIVE e(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM e WHERE id < 1000)
INSERT INTO Vraboteni (ID, Ime, Prezime)
  SELECT id, f.t, l.t || (id / 100) FROM e JOIN FirstNames f ON f.n = id % 10
  JOIN LastNames l ON l.n = (id / 10) % 10;
WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 1825),
  e(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM e WHERE id < 1000),
  x AS (SELECT n, id, strftime('%Y%m%d', '2020-01-01', '+' || n || ' days') AS day,
               CAST(strftime('%w', '2020-01-01', '+' || n || ' days') AS INTEGER) AS wd,
               (n * 7 + id * 13) % 10 AS v FROM d, e)
INSERT INTO Kniga (Datum, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, RedovnaRabotaMinuti,
  PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti,
  NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, Komentar,
  VraboteniID)
SELECT day,
  CASE WHEN id % 5 = 0 THEN '22:00' WHEN v < 3 THEN '07:30' ELSE '08:00' END, '30',
  CASE WHEN id % 5 = 0 THEN '06:00' WHEN v < 3 THEN '16:15' ELSE '16:00' END,
  CASE WHEN id % 5 = 0 THEN 2 ELSE 1 END,
  CASE WHEN wd = 0 THEN 0 WHEN id % 5 = 0 THEN 6 ELSE 8 END,
  CASE WHEN v < 3 AND id % 5 <> 0 THEN 45 ELSE 0 END,
  CASE WHEN v = 9 THEN 1 ELSE 0 END, CASE WHEN v = 9 THEN 30 ELSE 0 END,
  0, 0,
  CASE WHEN id % 5 = 0 AND wd <> 0 THEN 2 ELSE 0 END, 0,
  CASE WHEN wd = 0 THEN 8 ELSE 0 END, 0,
  CASE WHEN (n + id) % 97 = 0 THEN 'боледување' WHEN (n + id) % 89 = 0 THEN 'службен пат'
       ELSE NULL END,
  id
FROM x ORDER BY n, id;
CREATE UNIQUE INDEX Kniga1 ON Kniga (Datum, VraboteniID);
)sql";

// The book's file, made by SQLite once and kept for the next runs.
QString bookFile()
{
    return orvbench::databaseMadeOnce(QStringLiteral("kniga-5y.db"), {QString::fromUtf8(kMakeBook)});
}

QString bookSelect()
{
    return shell::macedonianTexts(QString()).STRKNIGA;
}

// The book's loader: the compact date shown dotted, the ten category numbers as digits ("0"
// for none), and the effective hours (the five pairs summed, every 60 minutes an hour). Every
// cell goes on as bytes: only a value the list state has not seen becomes a string.
class BookLoader {
public:
    void operator()(std::span<const QByteArrayView> row, const gridtoolbar::RowSink& sink)
    {
        std::array<QByteArrayView, 21> cells{};
        for (size_t c = 0; c < cells.size() && c < row.size(); ++c)
            cells[c] = row[c];
        const QByteArrayView datum = row[1];
        if (datum.size() == 8) {
            const char dotted[10] = {datum[6], datum[7], '.', datum[4], datum[5], '.',
                                     datum[0], datum[1], datum[2], datum[3]};
            std::copy(dotted, dotted + 10, date_.begin());
            cells[1] = QByteArrayView(date_.data(), 10);
        }
        int hours = 0, minutes = 0;
        for (size_t c = 7; c <= 16; ++c) {
            int value = 0;
            std::from_chars(row[c].data(), row[c].data() + row[c].size(), value);
            (c % 2 ? hours : minutes) += value;
            if (row[c].isEmpty())
                cells[c] = "0";
        }
        hours += minutes / 60;
        minutes %= 60;
        cells[17] = digits(hours, hours_);
        cells[18] = digits(minutes, minutes_);
        sink.utf8(cells);
    }

private:
    static QByteArrayView digits(int value, std::array<char, 12>& buffer)
    {
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        return QByteArrayView(buffer.data(), end - buffer.data());
    }
    std::array<char, 10> date_{};
    std::array<char, 12> hours_{}, minutes_{};
};

gridtoolbar::ListWindowDef bookWindow(const QString& condition)
{
    using gridtoolbar::ColumnKind;
    const shell::Texts texts = shell::macedonianTexts(QString());
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmKniga");
    def.grid = QStringLiteral("grdKniga");
    def.size = {1380, 600};
    for (qsizetype c = 0; c < texts.AHEADERSKNIGA.size(); ++c) {
        gridtoolbar::ListColumn column{texts.AHEADERSKNIGA.at(c), texts.AWIDTHSKNIGA.value(c)};
        column.alignment = texts.AJUSTKNIGA.value(c) ? Qt::AlignRight : Qt::AlignLeft;
        const bool number = c == 0 || (c >= 7 && c <= 18) || c == 20;   // the keys and the hours
        column.kind = c == 1 ? ColumnKind::Date : number ? ColumnKind::Number : ColumnKind::Text;
        def.columns.append(column);
    }
    def.change = [](gridtoolbar::ListWindow&, std::optional<int>) { return std::optional<QString>(); };
    def.deleteFrom = QStringLiteral("Kniga");
    const QString select = bookSelect() + condition;
    def.rows = gridtoolbar::readWhole([select](gridtoolbar::ListWindow&, const gridtoolbar::RowSink& sink) {
        auto db = shell::openDatabase(bookFile());
        BookLoader loader;
        return shell::forEachRowUtf8(db.get(), select, {},
                                     [&](std::span<const QByteArrayView> row) { loader(row, sink); });
    });
    return def;
}

struct Opened {
    gridtoolbar::ListWindow* window = nullptr;
    Times time;
    double heldMb = 0;
};

Opened openBook(const gridtoolbar::ListWindowDef& def)
{
    Opened opened;
    const double before = orvbench::residentMb();
    opened.time = timed([&] {
        opened.window = gridtoolbar::openListWindow(def, nullptr);
        QApplication::processEvents();
    });
    opened.heldMb = orvbench::residentMb() - before;
    return opened;
}

void printLoad(const char* what, const Opened& opened)
{
    const gridtoolbar::ListState& state = opened.window->state();
    double perRow = 0;
    for (int c = 0; c < state.columnCount(); ++c)
        perRow += state.bytesPerCell(c);
    std::printf("  %s: %d rows in %.0f ms (goal < 3000; processor %.0f ms), held %.0f MB, cells "
                "%.1f bytes a row, peak of the process %.0f MB (goal < 300)\n",
                what, state.rowCount(), opened.time.wall, opened.time.cpu, opened.heldMb, perRow + 4,
                orvbench::peakMemoryMb());
}

void benchFloor()
{
    const QString file = bookFile();
    const double before = orvbench::residentMb();
    long long rows = 0, bytes = 0;
    const Times t = timed([&] {
        sqlite3* db = nullptr;
        // Opened as the program opens its database, one thread and no locking per call.
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = bookSelect().toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                sqlite3_column_text(stmt, c);
                bytes += sqlite3_column_bytes(stmt, c);
            }
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    });
    std::printf("  floor: the book's SELECT stepped by SQLite alone, every value read: %lld rows "
                "(%.0f MB of text) in %.0f ms (processor %.0f ms), held %.0f MB, peak %.0f MB\n",
                rows, double(bytes) / (1024.0 * 1024.0), t.wall, t.cpu, orvbench::residentMb() - before,
                orvbench::peakMemoryMb());
}

// Between the floor and the load: the database access and the book's loader, into a sink
// that keeps nothing, so that the load's own cost reads apart from the reading's.
void benchReader()
{
    orvbench::PrintingSeam seam;
    auto db = shell::openDatabase(bookFile());
    long long rows = 0;
    const gridtoolbar::RowSink sink(gridtoolbar::RowSink::TextRow(),
                                    [&rows](gridtoolbar::Utf8Cells) { ++rows; });
    BookLoader loader;
    const Times t = timed([&] {
        shell::forEachRowUtf8(db.get(), bookSelect(), {},
                              [&](std::span<const QByteArrayView> row) { loader(row, sink); });
    });
    std::printf("  reader: the same SELECT through the database access and the book's loader, "
                "nothing kept: %lld rows in %.0f ms (processor %.0f ms), peak %.0f MB\n",
                rows, t.wall, t.cpu, orvbench::peakMemoryMb());
}

void benchLoad()
{
    orvbench::PrintingSeam seam;
    bookFile();
    const Opened opened = openBook(bookWindow(QString()));
    printLoad("five years into the list window, bytes to the sink", opened);
    const Times reload = timed([&] { opened.window->reload(); });
    std::printf("  its reload: %.0f ms (processor %.0f ms), peak %.0f MB\n", reload.wall, reload.cpu,
                orvbench::peakMemoryMb());
    delete opened.window;
}

void benchLoadTexts()
{
    orvbench::PrintingSeam seam;
    bookFile();
    gridtoolbar::ListWindowDef def = bookWindow(QString());
    const QString select = bookSelect();
    // The same rows with a fresh string per value, as forEachRow gives them.
    def.rows = gridtoolbar::readWhole([select](gridtoolbar::ListWindow&, const gridtoolbar::RowSink& sink) {
        auto db = shell::openDatabase(bookFile());
        return shell::forEachRow(db.get(), select, {}, [&](const QStringList& row) {
            QStringList cells = row;
            cells[1] = cells[1].mid(6, 2) + u'.' + cells[1].mid(4, 2) + u'.' + cells[1].left(4);
            sink(cells);
        });
    });
    const Opened opened = openBook(def);
    printLoad("five years into the list window, a string per value", opened);
    delete opened.window;
}

void clicks(QTableView* grid, const char* book)
{
    gridtoolbar::selectRow(grid, 200000);
    struct Click { const char* what; int column; };
    for (const Click click : {Click{"by name (text)", 2}, Click{"by date", 1}, Click{"by hours (number)", 7},
                              Click{"by arrival (text)", 4}, Click{"by name again (descending)", 2},
                              Click{"by key (number, every value new)", 0}}) {
        const double ms = orvbench::timeMs([&] {
            gridtoolbar::MA_SORTCOLUMN(grid, click.column);
            QApplication::processEvents();
        });
        std::printf("  %s: header click %s: %.0f ms (goal < 300)\n", book, click.what, ms);
    }
}

void benchSort()
{
    orvbench::PrintingSeam seam;
    bookFile();
    const QString year = QStringLiteral(" WHERE k.Datum < '%1'").arg(QLatin1String(kFirstDayOfSecondYear));
    Opened opened = openBook(bookWindow(year));
    std::printf("  a year: %d rows (%d days)\n", opened.window->state().rowCount(), kYearDays);
    clicks(opened.window->grid(), "a year");
    delete opened.window;
    opened = openBook(bookWindow(QString()));
    clicks(opened.window->grid(), "five years");
    std::printf("  peak of the process %.0f MB\n", orvbench::peakMemoryMb());
    delete opened.window;
}

void benchSearch()
{
    orvbench::PrintingSeam seam;
    bookFile();
    const Opened opened = openBook(bookWindow(QString()));
    QTableView* grid = opened.window->grid();
    gridtoolbar::MA_SORTCOLUMN(grid, 2);   // by name, ascending
    for (const char* text : {"Ѕ", "Ѕв", "Ѕвездан Џ", "џафери", "ски7", "zzz"}) {
        const double ms = orvbench::timeMs([&] {
            gridtoolbar::MA_SEARCH(grid, QString::fromUtf8(text));
            QApplication::processEvents();
        });
        std::printf("  five years by name: search keystroke \"%s\": %.1f ms (goal < 50)\n", text, ms);
    }
    gridtoolbar::MA_SORTCOLUMN(grid, 0);   // by key, whose values are all new
    for (const char* text : {"18", "1825999", "x"}) {
        const double ms = orvbench::timeMs([&] {
            gridtoolbar::MA_SEARCH(grid, QString::fromUtf8(text));
            QApplication::processEvents();
        });
        std::printf("  five years by key: search keystroke \"%s\": %.1f ms (goal < 50)\n", text, ms);
    }
    delete opened.window;
}

} // namespace

// The floor first, so that the figures after it read as ratios of it.
ORV_BENCH("listwindow-floor", benchFloor)
ORV_BENCH("listwindow-reader", benchReader)
ORV_BENCH("listwindow-load", benchLoad)
ORV_BENCH("listwindow-texts", benchLoadTexts)
ORV_BENCH("listwindow-sort", benchSort)
ORV_BENCH("listwindow-search", benchSearch)
