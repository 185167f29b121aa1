// The grid print of a year's book for 1,000 employees: 365,000 rows of 21 columns in a list
// grid, printed through the toolbar's wizard as a user does it: Preview, the printer chosen once,
// the preview's first page painted; or, in a process of its own, the preview's Print to a PDF.
#include "bench/benchregistry.h"

#include "gridtoolbar/listgrid.h"
#include "gridtoolbar/toolbaractions.h"
#include "platform/printpreview.h"
#include "platform/printprogress.h"
#include "platform/seam.h"

#include "shell/texts.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kEmployees = 1000;
constexpr int kDays = 365;

// The book window's grid with a year in it, held as the book window holds it: each row handed
// to the list state as it is made, each column's values kept once.
QTableView* bookGrid(QWidget& window)
{
    window.setObjectName(QStringLiteral("frmKniga"));
    window.setWindowTitle(QStringLiteral("Книга на работното време"));
    const QStringList headers{"ID", "Датум", "Вработен", "С", "Почеток", "Пауза", "Крај",
                              "РР ч", "РР м", "ПР ч", "ПР м", "РП ч", "РП м", "НР ч", "НР м",
                              "РН ч", "РН м", "Вк ч", "Вк м", "Забелешка", "VraboteniID"};
    QList<gridtoolbar::ListColumn> columns;
    for (qsizetype c = 0; c < headers.size(); ++c)
        columns.append({headers.at(c), c == 0 || c == 20 ? 0 : c == 2 ? 250 : 60});
    QTableView* grid = gridtoolbar::addListGrid(&window, QStringLiteral("grdKniga"), columns);
    const QStringList first{"Ана", "Борис", "Весна", "Горан", "Драган", "Ѓорѓи", "Елена", "Жаклина",
                            "Зоран", "Ѕвездан"};
    const QStringList last{"Петровски", "Јованова", "Николовски", "Трајковска", "Стојанов",
                           "Илиевска", "Ристески", "Марковиќ", "Џафери", "Љубенова"};
    gridtoolbar::ListModel* model = gridtoolbar::listModel(grid);
    model->beginLoad();
    for (int i = 0; i < kEmployees * kDays; ++i) {
        const int d = i / kEmployees, e = i % kEmployees;
        const int hours = 6 + (e + d) % 3;
        QStringList row{QString::number(i + 1),
                        QDate(2024, 1, 1).addDays(d).toString(QStringLiteral("dd.MM.yyyy")),
                        first.at(e % 10) + QLatin1Char(' ') + last.at((e / 10) % 10)
                            + QString::number(e / 100),
                        QStringLiteral("1"), QStringLiteral("08:00"), QStringLiteral("30"),
                        QStringLiteral("16:00"), QString::number(hours), QStringLiteral("0"),
                        QString::number(8 - hours)};
        for (int c = 0; c < 7; ++c)
            row << QString::number(c % 2 ? 0 : c);
        row << QStringLiteral("8") << QStringLiteral("0")
            << (i % 7 ? QString() : QStringLiteral("Службен пат, редовно")) << QString::number(e + 1);
        model->appendRow(row);
    }
    model->endLoad();
    return grid;
}

// Answers the wizard as a user does: Preview; the printer once; then the preview's own work.
class BenchSeam final : public platform::Seam {
public:
    QElapsedTimer clock;
    QString pdf;                 // when set, the printer chosen prints to this PDF file
    std::function<void(platform::PrintPreview&)> inPreview;

    bool message(platform::MessageKind, const QString&, const QString& text) override
    {
        std::printf("   message: %s\n", qPrintable(text));
        return true;
    }
    int runModal(QDialog& dialog) override
    {
        clock.start();
        if (auto* preview = dialog.findChild<QPushButton*>(QStringLiteral("btnPrintPregled")))
            preview->click();
        return dialog.result();
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        if (!pdf.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        }
        return true;
    }
    void preview(QWidget* parent, const platform::PrintDocument& document, QPrinter& printer) override
    {
        platform::PrintPreview preview(document, printer, parent);
        preview.resize(1200, 900);
        preview.show();
        inPreview(preview);
    }
    // The progress window as the desktop shows it, so that its cost is in the figure.
    std::unique_ptr<platform::PrintProgress> printProgress(QWidget* parent, const QString& title,
                                                           int pageCount) override
    {
        return platform::progressWindow(parent, title, pageCount);
    }
    bool openUrl(const QUrl&) override { return true; }
    void endProgram() override {}
};

void benchFirstPage()
{
    // The wizard, the preview and the page footer read their texts from the program's table.
    shell::fillTexts(QStringLiteral("MK"), QStringLiteral("1.1"));
    // The wizard keeps its layout in the current folder: a folder of the bench's own.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QWidget window;
    QTableView* grid = bookGrid(window);
    const double listMb = orvbench::residentMb();
    std::printf("  the list of %d rows x 21 in the grid: %.0f MB resident\n", kEmployees * kDays,
                listMb);
    BenchSeam seam;
    platform::setSeam(&seam);
    double ms = 0;
    int pages = 0;
    seam.inPreview = [&](platform::PrintPreview& preview) {
        preview.view()->viewport()->grab();
        ms = double(seam.clock.nsecsElapsed()) / 1e6;
        pages = preview.view()->pageCount();
    };
    gridtoolbar::PRINTGRID(&window, grid);
    platform::setSeam(nullptr);
    std::printf("  grid print, Preview to the first page painted: %.0f ms of %d pages (goal < 1000)\n",
                ms, pages);
    // The list is the grid's own; what the print holds is the peak above it.
    std::printf("  peak memory of the process: %.0f MB, %.0f MB above the list (goal < 500)\n",
                orvbench::peakMemoryMb(), orvbench::peakMemoryMb() - listMb);
}

void benchPdf()
{
    shell::fillTexts(QStringLiteral("MK"), QStringLiteral("1.1"));
    QWidget window;
    QTableView* grid = bookGrid(window);
    const double listMb = orvbench::residentMb();
    std::printf("  the list of %d rows x 21 in the grid: %.0f MB resident\n", kEmployees * kDays,
                listMb);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    BenchSeam seam;
    seam.pdf = dir.filePath(QStringLiteral("kniga.pdf"));
    platform::setSeam(&seam);
    double ms = 0;
    int pages = 0;
    seam.inPreview = [&](platform::PrintPreview& preview) {
        pages = preview.view()->pageCount();
        preview.printPages();
        ms = double(seam.clock.nsecsElapsed()) / 1e6;
    };
    gridtoolbar::PRINTGRID(&window, grid);
    platform::setSeam(nullptr);
    std::printf("  grid print, Preview and Print to a PDF: %.1f s for %d pages, %.0f MB file "
                "(goal < 60 s)\n",
                ms / 1000, pages, double(QFileInfo(seam.pdf).size()) / (1024.0 * 1024.0));
    // The list is the grid's own; what the print holds is the peak above it.
    std::printf("  peak memory of the process: %.0f MB, %.0f MB above the list (goal < 500)\n",
                orvbench::peakMemoryMb(), orvbench::peakMemoryMb() - listMb);
}

} // namespace

ORV_BENCH("gridprint-first-page", benchFirstPage)
ORV_BENCH("gridprint-pdf", benchPdf)
