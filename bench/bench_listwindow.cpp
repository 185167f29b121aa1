// A list window holding the book of a year for 1,000 employees: 365,000 rows of 21 columns.
// Loads it into the list state and the grid, sorts it by one header click, searches one
// keystroke, and prints the time of each and the memory the process needed.
#include "bench/benchregistry.h"

#include "gridtoolbar/listwindow.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTableView>

#include <cstdio>

namespace {

constexpr int kEmployees = 1000;
constexpr int kDays = 365;

// The resident memory of the process now, in MB.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// Every value a fresh string, as the database access gives them: nothing shared between rows.
QString fresh(const QString& text)
{
    return QString::fromUtf8(text.toUtf8());
}

// Row i of the book: the days run date-major, 1,000 employees a day.
class BookRows {
public:
    int count() const { return kEmployees * kDays; }
    QStringList row(int i) const
    {
        const int d = i / kEmployees, e = i % kEmployees;
        const QString date = QDate(2016, 1, 1).addDays(d).toString(QStringLiteral("dd.MM.yyyy"));
        const QString name = firstNames_.at(e % 10) + QLatin1Char(' ') + lastNames_.at((e / 10) % 10)
                             + QString::number(e / 100);
        const int hours = 6 + (e + d) % 3;
        return {fresh(QString::number(i + 1)), fresh(date), fresh(name), fresh("1"), fresh("08:00"),
                fresh(""), fresh("16:00"), fresh(QString::number(hours)), fresh("0"),
                fresh(QString::number(8 - hours)), fresh("0"), fresh("0"), fresh("0"), fresh("0"),
                fresh("0"), fresh("0"), fresh("0"), fresh("8"), fresh("0"), fresh(""),
                fresh(QString::number(e + 1))};
    }

private:
    const QStringList firstNames_{"Ана", "Борис", "Весна", "Горан", "Драган", "Ѓорѓи", "Елена", "Жаклина",
                                  "Зоран", "Ѕвездан"};
    const QStringList lastNames_{"Петровски", "Јованова", "Николовски", "Трајковска", "Стојанов",
                                 "Илиевска", "Ристески", "Марковиќ", "Џафери", "Љубенова"};
};

gridtoolbar::ListWindowDef bookWindow()
{
    using gridtoolbar::ColumnKind;
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmBench");
    def.grid = QStringLiteral("grdBench");
    def.size = {1380, 600};
    const QStringList headers{"ID", "Датум", "Вработен", "Смена", "Почеток", "Пауза", "Крај",
                              "Ред ч", "Ред м", "Прек ч", "Прек м", "Праз ч", "Праз м", "Ноќ ч",
                              "Ноќ м", "Нед ч", "Нед м", "Вк ч", "Вк м", "Коментар", "VraboteniID"};
    for (qsizetype c = 0; c < headers.size(); ++c) {
        gridtoolbar::ListColumn column{headers.at(c), c == 0 || c == 20 ? 0 : 60};
        column.kind = c == 1 ? ColumnKind::Date : (c >= 7 && c <= 18) ? ColumnKind::Number : ColumnKind::Text;
        def.columns.append(column);
    }
    def.change = [](gridtoolbar::ListWindow&, std::optional<int>) { return std::optional<QString>(); };
    def.deleteFrom = QStringLiteral("Kniga");
    return def;
}

void sortAndSearch(QTableView* grid)
{
    gridtoolbar::selectRow(grid, 200000);
    struct Click { const char* what; int column; };
    for (const Click click : {Click{"by name (text)", 2}, Click{"by date", 1}, Click{"by hours (number)", 7},
                              Click{"by name again (descending)", 2}}) {
        const double ms = orvbench::timeMs([&] {
            gridtoolbar::MA_SORTCOLUMN(grid, click.column);
            QApplication::processEvents();
        });
        std::printf("  header click %s: %.0f ms (goal < 300)\n", click.what, ms);
    }
    gridtoolbar::MA_SORTCOLUMN(grid, 2);   // none, then ascending by name
    gridtoolbar::MA_SORTCOLUMN(grid, 2);
    for (const char* text : {"Ѕ", "Ѕв", "Џафери", "zzz"}) {
        const double ms = orvbench::timeMs([&] {
            gridtoolbar::MA_SEARCH(grid, QString::fromUtf8(text));
            QApplication::processEvents();
        });
        std::printf("  search keystroke \"%s\": %.1f ms (goal < 50)\n", text, ms);
    }
}

void benchListWindow()
{
    const BookRows book;
    const double start = residentMb();
    const double reading = orvbench::timeMs([&] {
        for (int i = 0; i < book.count(); ++i)
            book.row(i);
    });
    std::printf("reading %d rows x 21 alone (a fresh string per value): %.0f ms\n", book.count(), reading);

    // The rows handed over one by one, as the book's loader does.
    gridtoolbar::ListWindowDef def = bookWindow();
    def.loadRows = [&book](gridtoolbar::ListWindow&, const gridtoolbar::RowSink& sink) {
        for (int i = 0; i < book.count(); ++i)
            sink(book.row(i));
    };
    gridtoolbar::ListWindow* window = nullptr;
    const double load = orvbench::timeMs([&] {
        window = gridtoolbar::openListWindow(def, nullptr);
        QApplication::processEvents();
    });
    std::printf("rows one by one:\n");
    std::printf("  load into list state and grid: %.0f ms with the reading, %.0f ms without (goal < 1000)\n",
                load, load - reading);
    std::printf("  memory held after the load: %.0f MB\n", residentMb() - start);
    sortAndSearch(window->grid());
    std::printf("  peak memory of the process: %.0f MB (goal < 300)\n", orvbench::peakMemoryMb());
    delete window;
    QApplication::processEvents();

    // The rows as one list, as the database access gives a query's result.
    QList<QStringList> rows;
    rows.reserve(book.count());
    for (int i = 0; i < book.count(); ++i)
        rows.append(book.row(i));
    std::printf("rows as one list:\n");
    std::printf("  the list alone: %.0f MB\n", residentMb() - start);
    def = bookWindow();
    def.load = [&rows](gridtoolbar::ListWindow&) { return std::move(rows); };
    const double listLoad = orvbench::timeMs([&] {
        window = gridtoolbar::openListWindow(def, nullptr);
        QApplication::processEvents();
    });
    std::printf("  load into list state and grid: %.0f ms (goal < 1000)\n", listLoad);
    std::printf("  peak memory of the process: %.0f MB (goal < 300)\n", orvbench::peakMemoryMb());
    delete window;
}

} // namespace

ORV_BENCH("listwindow", benchListWindow)
