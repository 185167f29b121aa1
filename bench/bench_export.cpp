// The exports of a year's book of a thousand employees: 365,000 rows of 21 columns in a list
// grid, held as the book window holds them (each column's values once), exported through the
// toolbar's two actions; beside them the floor of the spreadsheet, the same cells written by
// libxlsxwriter alone.
#include "bench/benchregistry.h"

#include "gridtoolbar/listgrid.h"
#include "gridtoolbar/toolbaractions.h"
#include "platform/seam.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int kRows = 365000;
constexpr int kColumns = 21;

// Wall and processor time of one call, in ms: on a machine busy with other work the second
// tells this process's own cost.
struct Times {
    double wall = 0;
    double cpu = 0;
};

Times timed(const std::function<void()>& work)
{
    const auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double cpu = cpuNow();
    Times t;
    t.wall = orvbench::timeMs(work);
    t.cpu = cpuNow() - cpu;
    return t;
}

// The texts of row i, as the grid shows them.
QStringList bookRow(int i)
{
    const int employee = i % 1000;
    const QDate day = QDate(2024, 1, 1).addDays(i / 1000);
    QStringList row;
    row.reserve(kColumns);
    row << QString::number(i + 1) << day.toString(QStringLiteral("dd.MM.yyyy"))
        << QStringLiteral("Петровски-%1 Ана").arg(employee) << QString::number(1 + employee % 2)
        << QStringLiteral("07:30") << QStringLiteral("15:30") << QStringLiteral("30");
    for (int c = 0; c < 12; ++c)
        row << (c % 2 ? QStringLiteral("0") : QStringLiteral(" 8"));
    row << QStringLiteral(" 8") << QStringLiteral("Забелешка, \"редовно\"");
    return row;
}

// The list grid of the book window's columns, the key hidden, sorted by the date.
QTableView* bookGrid(QWidget& window)
{
    QList<gridtoolbar::ListColumn> columns;
    for (int c = 0; c < kColumns; ++c) {
        gridtoolbar::ListColumn column{c == 1 ? QStringLiteral("Датум") : QStringLiteral("Колона %1").arg(c),
                                       c == 0 ? 0 : 60};
        column.kind = c == 1 ? gridtoolbar::ColumnKind::Date : gridtoolbar::ColumnKind::Text;
        columns.append(column);
    }
    QTableView* grid = gridtoolbar::addListGrid(&window, QStringLiteral("grdKniga"), columns);
    gridtoolbar::ListModel* model = gridtoolbar::listModel(grid);
    model->beginLoad();
    for (int i = 0; i < kRows; ++i)
        model->appendRow(bookRow(i));
    model->endLoad();
    gridtoolbar::MA_SORTCOLUMN(grid, 1);   // the dates stand ascending already; the header says so
    return grid;
}

// Answers the export's dialogs without a window: the file name is given, messages are printed.
class BenchSeam final : public platform::Seam {
public:
    QString file;
    QUrl opened;
    bool message(platform::MessageKind, const QString&, const QString& text) override
    {
        std::printf("   message: %s\n", qPrintable(text));
        return true;
    }
    int runModal(QDialog&) override { return 0; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return file;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void preview(QWidget*, const platform::PrintDocument&, QPrinter&) override {}
    std::unique_ptr<platform::PrintProgress> printProgress(QWidget*, const QString&, int) override
    {
        return nullptr;
    }
    bool openUrl(const QUrl& url) override
    {
        opened = url;
        return true;
    }
    void endProgram() override {}
};

// The floor of the spreadsheet export: the same cells as text in one format, streamed by
// libxlsxwriter as the export streams them, the texts made beforehand.
void benchExportFloor()
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("floor.xlsx")));
    // Every row of a year has the texts of one of its first 1,000 rows but the key and the
    // date: those are made per row, the others kept once.
    std::vector<std::vector<QByteArray>> pattern(1000);
    for (int e = 0; e < 1000; ++e)
        for (const QString& text : bookRow(e))
            pattern[size_t(e)].push_back(text.toUtf8());
    std::vector<QByteArray> dates;
    for (int d = 0; d <= kRows / 1000; ++d)
        dates.push_back(bookRow(d * 1000).at(1).toUtf8());
    const Times t = timed([&] {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(file.constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* text = workbook_add_format(book);
        format_set_num_format_index(text, 49);
        format_set_font_name(text, "Arial");
        format_set_font_size(text, 12);
        char key[16];
        for (int i = 0; i < kRows; ++i) {
            const std::vector<QByteArray>& cells = pattern[size_t(i % 1000)];
            *std::to_chars(key, key + sizeof key - 1, i + 1).ptr = 0;
            worksheet_write_string(sheet, lxw_row_t(3 + i), 0, key, text);
            worksheet_write_string(sheet, lxw_row_t(3 + i), 1, dates[size_t(i / 1000)].constData(), text);
            for (int c = 2; c < kColumns; ++c)
                worksheet_write_string(sheet, lxw_row_t(3 + i), lxw_col_t(c), cells[size_t(c)].constData(), text);
        }
        workbook_close(book);
    });
    std::printf("   floor: the same cells written as text by libxlsxwriter alone: %.0f ms (processor %.0f ms), "
                "%.1f MB file\n",
                t.wall, t.cpu, double(QFileInfo(QFile::decodeName(file)).size()) / (1024.0 * 1024.0));
}

void benchExport()
{
    BenchSeam seam;
    platform::setSeam(&seam);
    QTemporaryDir dir;

    const double startMb = orvbench::residentMb();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Книга на работното време"));
    QTableView* grid = bookGrid(window);
    const double listMb = orvbench::residentMb();
    std::printf("   list of %d rows x %d columns in a list grid: %.0f MB resident, %.0f MB for the list\n",
                kRows, kColumns, listMb, listMb - startMb);

    seam.file = dir.filePath(QStringLiteral("kniga.csv"));
    const Times csv = timed([&] { gridtoolbar::GRID2CSV(&window, grid); });
    std::printf("   CSV export: %.0f ms (processor %.0f ms), %.1f MB file, peak %.0f MB\n", csv.wall, csv.cpu,
                double(QFileInfo(seam.file).size()) / (1024.0 * 1024.0),
                orvbench::peakMemoryMb());

    const double beforeMb = orvbench::residentMb();
    const Times xls = timed([&] { gridtoolbar::GRID2XLS(&window, grid); });
    const QString workbook = seam.opened.toLocalFile();
    std::printf("   spreadsheet export: %.0f ms (processor %.0f ms), %.1f MB file, resident before %.0f MB, "
                "peak %.0f MB\n",
                xls.wall, xls.cpu, double(QFileInfo(workbook).size()) / (1024.0 * 1024.0), beforeMb,
                orvbench::peakMemoryMb());
    QFile::remove(workbook);
    platform::setSeam(nullptr);
}

} // namespace

// The floor first, so that the figure after it reads beside it.
ORV_BENCH("export-floor", benchExportFloor)
ORV_BENCH("export", benchExport)
