// The reports over the book of a year for 1,000 employees (366,000 entries, about 9,600 pages
// of the several-employee book): the first page of the preview, the whole PDF with the peak
// memory, and the recapitulation's load beside the same GROUP BY query stepped alone by SQLite.
// Each figure is its own benchmark, so each runs in a process of its own.
#include "bench/benchdata.h"
#include "bench/benchregistry.h"

#include "book/windows/izvpodenovi.h"
#include "book/windows/izvrekap.h"
#include "platform/printdocument.h"
#include "platform/printprogress.h"
#include "platform/seam.h"
#include "shell/datebox.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// The first year of the bench's book, 1,000 employees with an entry every day.
const QDate kFirstDay(2020, 1, 1);
const QDate kLastDay(2020, 12, 31);

// The desktop as the benchmark answers it: a printer is chosen, and the preview runs the
// figure's work on the document.
class BenchSeam final : public platform::Seam {
public:
    std::function<void(const platform::PrintDocument&)> onPreview;
    bool message(platform::MessageKind, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return true;
    }
    int runModal(QDialog&) override { return 0; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return true; }
    void preview(QWidget*, const platform::PrintDocument& document, QPrinter&) override
    {
        if (onPreview)
            onPreview(document);
    }
    // The progress window as the desktop shows it, so that its cost is in the figure.
    std::unique_ptr<platform::PrintProgress> printProgress(QWidget* parent, const QString& title,
                                                           int pageCount) override
    {
        return platform::progressWindow(parent, title, pageCount);
    }
    bool openUrl(const QUrl&) override { return false; }
    void endProgram() override {}
};

BenchSeam& benchSeam()
{
    static BenchSeam seam;
    return seam;
}

// The processor time of the process so far (user and system), in ms: the machine may be
// shared, and this is the part of the wall time that is the work's own.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void openYear()
{
    shell::fillTexts(QStringLiteral("MK"), QStringLiteral("1.1"));
    shell::app().db = shell::openDatabase(orvbench::bookDatabase(1));
    shell::app().MNAZIV = QStringLiteral("Орвитане ДООЕЛ");
    shell::app().MSEDISTE = QStringLiteral("Скопје");
    platform::setSeam(&benchSeam());
}

// Sets the window's period to the year; each picker's change loads the rows once more.
void pickYear(gridtoolbar::ListWindow* window, const QString& stem)
{
    window->control<shell::DateBox>(stem + QStringLiteral("Datum2"))->setValue(kLastDay);
    window->control<shell::DateBox>(stem + QStringLiteral("Datum1"))->setValue(kFirstDay);
}

gridtoolbar::ListWindow* reportOfTheYear(double* loadMs)
{
    openYear();
    book::IZVPODENOVI();
    gridtoolbar::ListWindow* window = gridtoolbar::findListWindow(QStringLiteral("frmIzvPoDenovi"));
    window->control<shell::DateBox>(QStringLiteral("txtIzvPoDenoviDatum2"))->setValue(kLastDay);
    *loadMs = orvbench::timeMs([&] {
        window->control<shell::DateBox>(QStringLiteral("txtIzvPoDenoviDatum1"))->setValue(kFirstDay);
    });
    return window;
}

// Paints a page as the preview shows it, at the screen's 96 dots per inch.
void paintForScreen(const platform::PrintDocument& document, int index)
{
    const double dotsPerMm = 96 / 25.4;
    QImage image(qRound(297 * dotsPerMm), qRound(210 * dotsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.paintPage(painter, index, dotsPerMm, QPointF(0, 0));
}

void firstPreviewPage()
{
    double loadMs = 0;
    gridtoolbar::ListWindow* window = reportOfTheYear(&loadMs);
    int pages = 0;
    double shownMs = 0;
    QElapsedTimer clock;
    benchSeam().onPreview = [&](const platform::PrintDocument& document) {
        pages = document.pageCount();
        paintForScreen(document, 0);
        shownMs = double(clock.nsecsElapsed()) / 1e6;
    };
    clock.start();
    window->control<QPushButton>(QStringLiteral("btnPecatiKnigaSR"))->click();
    std::printf("rows %d (loaded into the window in %.0f ms), pages %d\n",
                window->state().rowCount(), loadMs, pages);
    std::printf("first page of the preview: %.0f ms from the click (goal: under 1000 ms)\n", shownMs);
    std::printf("peak memory %.0f MB\n", orvbench::peakMemoryMb());
}

void wholePdf()
{
    double loadMs = 0;
    gridtoolbar::ListWindow* window = reportOfTheYear(&loadMs);
    const double loadedMb = orvbench::peakMemoryMb();
    const QString pdf = QDir::temp().filePath(QStringLiteral("orvitane-bench-kniga-%1.pdf").arg(getpid()));
    int pages = 0;
    double writeMs = 0, writeCpuMs = 0;
    bool written = false;
    benchSeam().onPreview = [&](const platform::PrintDocument& document) {
        pages = document.pageCount();
        const double cpuBefore = cpuMs();
        writeMs = orvbench::timeMs([&] { written = bool(document.writePdf(pdf)); });
        writeCpuMs = cpuMs() - cpuBefore;
    };
    const double clickMs = orvbench::timeMs(
        [&] { window->control<QPushButton>(QStringLiteral("btnPecatiKnigaSR"))->click(); });
    const double sizeMb = double(QFile(pdf).size()) / (1024.0 * 1024.0);
    QFile::remove(pdf);
    std::printf("rows %d, pages %d, PDF %s, %.0f MB\n", window->state().rowCount(), pages,
                written ? "written" : "NOT WRITTEN", sizeMb);
    std::printf("whole PDF: %.0f ms writing (%.0f ms of processor time), %.0f ms from the click "
                "(goal: under 60000 ms)\n",
                writeMs, writeCpuMs, clickMs);
    std::printf("peak memory %.0f MB (with the rows loaded: %.0f MB; goal: under 500 MB)\n",
                orvbench::peakMemoryMb(), loadedMb);
}

// The recapitulation's query stepped by SQLite alone: every value of every row read as text,
// as the database access reads it, but nothing kept.
double groupByFloorMs(const book::BoundStatement& statement)
{
    return orvbench::timeMs([&] {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(shell::app().DB()->handle(), statement.text.toUtf8().constData(), -1,
                           &query, nullptr);
        for (int i = 0; i < statement.values.size(); ++i) {
            const QByteArray value = statement.values.at(i).toString().toUtf8();
            sqlite3_bind_text(query, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        long long bytes = 0;
        while (sqlite3_step(query) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(query); ++c) {
                sqlite3_column_text(query, c);
                bytes += sqlite3_column_bytes(query, c);
            }
        sqlite3_finalize(query);
        if (bytes < 0)
            std::printf("?\n");
    });
}

void recapitulation()
{
    openYear();
    book::IZVREKAP();
    gridtoolbar::ListWindow* window = gridtoolbar::findListWindow(QStringLiteral("frmIzvRekap"));
    pickYear(window, QStringLiteral("txtIzvRekap"));   // also warms the file's pages
    const book::BoundStatement statement = book::rekapStatement(kFirstDay, kLastDay);
    double floor = 1e18, load = 1e18;
    for (int round = 0; round < 3; ++round) {
        floor = std::min(floor, groupByFloorMs(statement));
        load = std::min(load, orvbench::timeMs([&] { book::IZVREKAPGETDATA(*window); }));
    }
    std::printf("rows %d\n", window->state().rowCount());
    std::printf("recapitulation load: %.0f ms; floor, the GROUP BY stepped alone: %.0f ms; "
                "ratio %.2f (goal: under 1.5)\n",
                load, floor, load / floor);
}

// The report by days over the year's book, all employees, beside its own query stepped alone.
void byDays()
{
    double loadMs = 0;
    gridtoolbar::ListWindow* window = reportOfTheYear(&loadMs);   // also warms the file's pages
    const book::BoundStatement statement = book::reportStatement({kFirstDay, kLastDay, {}});
    double floor = 1e18, load = 1e18;
    for (int round = 0; round < 3; ++round) {
        floor = std::min(floor, groupByFloorMs(statement));
        load = std::min(load, orvbench::timeMs([&] { book::IZVPODENOVIGETDATA(*window); }));
    }
    std::printf("rows %d\n", window->state().rowCount());
    std::printf("report by days load: %.0f ms; floor, its query stepped alone: %.0f ms; ratio %.2f (goal: under 1.5)\n",
                load, floor, load / floor);
}

} // namespace

ORV_BENCH("reports-by-days", byDays)
ORV_BENCH("reports-first-preview-page", firstPreviewPage)
ORV_BENCH("reports-whole-pdf", wholePdf)
ORV_BENCH("reports-recapitulation", recapitulation)
