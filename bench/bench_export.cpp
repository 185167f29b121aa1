// The exports of a year's book of a thousand employees: 365,000 rows of 21 columns, held as
// the list windows hold them (one text per cell), exported through the toolbar's two actions.
#include "bench/benchregistry.h"

#include "gridtoolbar/toolbaractions.h"
#include "platform/seam.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kRows = 365000;
constexpr int kColumns = 21;

class BookModel final : public QAbstractTableModel {
public:
    BookModel()
    {
        rows_.reserve(kRows);
        const QDate start(2024, 1, 1);
        for (int i = 0; i < kRows; ++i) {
            const int employee = i % 1000;
            const QDate day = start.addDays(i / 1000);
            QStringList row;
            row.reserve(kColumns);
            row << QString::number(i + 1) << day.toString(QStringLiteral("dd.MM.yyyy"))
                << QStringLiteral("Петровски-%1 Ана").arg(employee)
                << QString::number(1 + employee % 2) << QStringLiteral("07:30")
                << QStringLiteral("15:30") << QStringLiteral("30");
            for (int c = 0; c < 12; ++c)
                row << (c % 2 ? QStringLiteral("0") : QStringLiteral(" 8"));
            row << QStringLiteral(" 8") << QStringLiteral("Забелешка, \"редовно\"");
            rows_.append(row);
        }
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return rows_.at(index.row()).at(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 1 ? QStringLiteral("Датум v") : QStringLiteral("Колона %1").arg(section);
    }

private:
    QList<QStringList> rows_;
};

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

void benchExport()
{
    BenchSeam seam;
    platform::setSeam(&seam);
    QTemporaryDir dir;

    BookModel model;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Книга на работното време"));
    QTableView* grid = new QTableView(&window);
    grid->setModel(&model);
    grid->setColumnHidden(0, true);
    const double listMb = orvbench::residentMb();
    std::printf("   list of %d rows x %d columns in memory: %.0f MB resident\n", kRows, kColumns,
                listMb);

    seam.file = dir.filePath(QStringLiteral("kniga.csv"));
    const double csvMs = orvbench::timeMs([&] { gridtoolbar::GRID2CSV(&window, grid); });
    std::printf("   CSV export: %.0f ms, %.1f MB file, peak %.0f MB\n", csvMs,
                double(QFileInfo(seam.file).size()) / (1024.0 * 1024.0),
                orvbench::peakMemoryMb());

    const double beforeMb = orvbench::residentMb();
    const double xlsMs = orvbench::timeMs([&] { gridtoolbar::GRID2XLS(&window, grid); });
    const QString workbook = seam.opened.toLocalFile();
    std::printf("   spreadsheet export: %.0f ms, %.1f MB file, resident before %.0f MB, "
                "peak %.0f MB\n",
                xlsMs, double(QFileInfo(workbook).size()) / (1024.0 * 1024.0), beforeMb,
                orvbench::peakMemoryMb());
    QFile::remove(workbook);
    platform::setSeam(nullptr);
}

} // namespace

ORV_BENCH("export", benchExport)
