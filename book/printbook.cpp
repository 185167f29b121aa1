#include "book/printbook.h"

#include "book/bookcolumns.h"
#include "book/bookgrid.h"
#include "platform/messages.h"
#include "platform/seam.h"
#include "shell/texts.h"

#include <QPrinter>

#include <memory>

namespace book {

using registers::HoursMinutes;
using shell::T;

namespace {

const QString kHeadingBook = QStringLiteral("КНИГА НА РАБОТНОТО ВРЕМЕ");
const QString kHeadingRekap = QStringLiteral("РЕКАПИТУЛАР ЗА РАБОТНОТО ВРЕМЕ");
constexpr double kHeaderSize = 12;
constexpr double kTitleSize = 10;
constexpr double kHeadingSize = 15;
constexpr double kHeadingCentre = 80;
constexpr double kColonSize = 10;

// The first n characters (not UTF-16 units) of a text.
QString firstChars(const QString& text, int n)
{
    qsizetype units = 0;
    for (int chars = 0; chars < n && units < text.size(); ++chars)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return text.left(units);
}

// A layout of the book: column 1 as the variant has it, the rest as both variants share them.
PrintLayout bookLayout(const QList<int>& widths, const QList<QStringList>& titles, bool byEmployee)
{
    PrintLayout layout;
    layout.heading = kHeadingBook;
    layout.employeeLine = byEmployee;
    layout.titleRows = titles;
    // The report cell of each printed column. The shift is not printed; the remark's cell,
    // which the report fills with a line to write on, stands in the three columns to be
    // written in by hand. The first column is the running number ("BR") or the name ("SR").
    constexpr int kPrinted = 20, kFirstPair = 7, kLastPair = 18;
    static const int cells[kPrinted] = {
        -1, kColDatum, kColPocetok, kColKomentar, kColPauza, kColKraj, kColKomentar,
        kColRedovnaCasovi, kColRedovnaMinuti, kColPrekuvremenaCasovi, kColPrekuvremenaMinuti,
        kColPraznikCasovi, kColPraznikMinuti, kColNokjnaCasovi, kColNokjnaMinuti, kColNedelaCasovi,
        kColNedelaMinuti, kColVkCasovi, kColVkMinuti, kColKomentar};
    const int count = titles.isEmpty() ? 0 : int(titles.first().size());
    for (int i = 0; i < count && i < kPrinted; ++i) {
        PrintColumn column;
        column.width = i < widths.size() ? widths.at(i) : 0;
        column.cell = cells[i];
        if (i == 0 && !byEmployee)
            column.cell = kColVraboten;
        if (i == 0 && byEmployee)
            column.shows = ColumnShows::RunningNumber;
        else if (i >= kFirstPair && i <= kLastPair)
            column.shows = (i - kFirstPair) % 2 == 0 ? ColumnShows::Hours : ColumnShows::Minutes;
        layout.columns.append(column);
    }
    layout.rowPair = {{0, 1}, 2, false, {4, 0}, {5, 0}};
    layout.footerPair = {{-2, 2}, 4, true, {5, 0}, {6, 0}};
    return layout;
}

// The pairs printed from a row: each hours column with its minutes, as whole numbers.
struct RowPair {
    long long hours = 0;
    long long minutes = 0;
};

RowPair rowPair(const PrintJob& job, int row, int column)
{
    const QList<PrintColumn>& columns = job.layout.columns;
    RowPair pair{storedNumber(job.rows.cell(row, columns.at(column).cell)), 0};
    if (column + 1 < columns.size())
        pair.minutes = storedNumber(job.rows.cell(row, columns.at(column + 1).cell));
    return pair;
}

// Digits take the same room in the print's face; measured once, since a year's book places
// millions of numbers.
double digitWidth()
{
    static const double width =
        platform::PrintDocument::textWidth(QStringLiteral("0"), CFONTNAME, NFONTSIZE, false);
    return width;
}

// A number right-aligned in its places from x: the digits end where the last place ends.
// Blanks are narrower than digits in a proportional face, so the picture's padding is turned
// into room rather than printed.
void placeNumber(platform::PrintDocument& document, double x, double y, long long value,
                 int places, bool grow)
{
    const QString digits = numberPicture(value, places, grow).trimmed();
    document.text(x + (places - int(digits.size())) * digitWidth(), y, digits, CFONTNAME, NFONTSIZE);
}

void placePair(platform::PrintDocument& document, const PairPlaces& places, double start,
               double y, long long hours, long long minutes)
{
    placeNumber(document, places.hours.at(start), y, hours, places.hoursPlaces, places.hoursGrow);
    if (minutes <= 0)
        return;
    document.text(places.colon.at(start), y, QStringLiteral(":"), kHeaderFace, kColonSize);
    placeNumber(document, places.minutes.at(start), y, minutes, 2, places.hoursGrow);
}

} // namespace

QString numberPicture(long long value, int places, bool growLeft)
{
    const QString digits = QString::number(value);
    if (digits.size() > places)
        return growLeft ? digits : QString(places, QLatin1Char('*'));
    return digits.rightJustified(places, QLatin1Char(' '));
}

PrintLayout bookLayoutBR()
{
    return bookLayout(T.AKOLSIRINABR, T.ATITKNIGABR, true);
}

PrintLayout bookLayoutSR()
{
    return bookLayout(T.AKOLSIRINASR, T.ATITKNIGASR, false);
}

PrintLayout rekapLayout()
{
    PrintLayout layout;
    layout.heading = kHeadingRekap;
    layout.titleRows = T.ATITREKAP;
    const int count = T.ATITREKAP.isEmpty() ? 0 : int(T.ATITREKAP.first().size());
    for (int i = 0; i < count; ++i) {
        PrintColumn column;
        column.width = i < T.AKOLSIRINARK.size() ? T.AKOLSIRINARK.at(i) : 0;
        column.cell = i;
        if (i > 0)
            column.shows = i % 2 == 1 ? ColumnShows::Hours : ColumnShows::Minutes;
        layout.columns.append(column);
    }
    layout.rowPair = {{0, 0}, 6, true, {7, 0}, {8, 0}};
    // The footer's hours field reaches 7 character widths right of the column's start; the
    // colon and the minutes follow it where the rows have theirs.
    layout.footerPair = {{-2, 0}, 9, true, {7, 0}, {8, 0}};
    layout.normaliseRowPairs = true;
    return layout;
}

QList<double> columnStarts(const PrintLayout& layout)
{
    QList<double> starts;
    double x = NPOCKOL;
    for (const PrintColumn& column : layout.columns) {
        starts.append(x);
        x += (column.width + 1) * NCHARLENGTH;
    }
    return starts;
}

double tableWidth(const PrintLayout& layout)
{
    double width = 0;
    for (const PrintColumn& column : layout.columns)
        width += (column.width + 1) * NCHARLENGTH;
    return width;
}

QList<int> hoursColumns(const PrintLayout& layout)
{
    QList<int> columns;
    for (int i = 0; i < layout.columns.size(); ++i)
        if (layout.columns.at(i).shows == ColumnShows::Hours)
            columns.append(i);
    return columns;
}

PrintPlan planPrint(const PrintLayout& layout, const PrintRows& rows)
{
    const QList<int> pairs = hoursColumns(layout);
    PrintJob reader{layout, {}, rows, {}};
    // The totals run over the whole print; normalising at each footer keeps every minute, so
    // each footer is the carried sum of all rows up to it.
    QList<long long> hours(pairs.size(), 0), minutes(pairs.size(), 0);
    PrintPlan plan;
    PlannedPage page;
    const auto closePage = [&] {
        page.totals.clear();
        for (qsizetype p = 0; p < pairs.size(); ++p) {
            const long long carried = hours.at(p) + minutes.at(p) / 60;
            page.totals.append({int(carried), int(minutes.at(p) % 60)});
        }
        plan.pages.append(page);
    };
    for (int row = 0; row < rows.count; ++row) {
        for (qsizetype p = 0; p < pairs.size(); ++p) {
            const RowPair pair = rowPair(reader, row, pairs.at(p));
            hours[p] += pair.hours;
            minutes[p] += pair.minutes;
        }
        ++page.rowCount;
        if (page.rowCount > NLINSPERPAG && row + 1 < rows.count) {
            closePage();
            page = PlannedPage{row + 1, 0, {}};
        }
    }
    closePage();
    return plan;
}

double periodTop(const PrintLayout& layout)
{
    return NVMARGIN + (layout.employeeLine ? 11 : 8) * NLINEHEIGTH;
}

double ruleTop(const PrintLayout& layout)
{
    return periodTop(layout) + (3 + 1.5 * double(layout.titleRows.size())) * NLINEHEIGTH;
}

double firstRowTop(const PrintLayout& layout)
{
    return ruleTop(layout) + 1.5 * NLINEHEIGTH;
}

void drawPageHeader(platform::PrintDocument& document, const PrintJob& job)
{
    const PrintLayout& layout = job.layout;
    const double top = NVMARGIN, h = NLINEHEIGTH;
    document.text(NHMARGIN, top, job.header.company, kHeaderFace, kHeaderSize, true);
    document.text(NHMARGIN, top + 2 * h, job.header.seat, kHeaderFace, kHeaderSize, true);
    document.text(kHeadingCentre, top + 6 * h, layout.heading, CFONTNAME, kHeadingSize, true,
                  platform::Anchor::Centre);
    if (layout.employeeLine) {
        // A name longer than the line is cut to the whole characters that end before the
        // page's right margin, as the rows cut theirs to their columns.
        const QString employee = platform::PrintDocument::fitText(
            T.CVALUELBLVRABOTENI + job.header.employee, kHeaderFace, kHeaderSize, true,
            kPageRight - NPOCKOL);
        document.text(NPOCKOL, top + 8 * h, employee, kHeaderFace, kHeaderSize, true);
    }
    const double period = periodTop(layout);
    document.text(NPOCKOL, period,
                  T.CVALUELBLDATUMOD + job.header.dateFrom + QStringLiteral("    ") + T.CVALUELBLDO
                      + job.header.dateTo,
                  kHeaderFace, kHeaderSize, true);
    const QList<double> starts = columnStarts(layout);
    for (qsizetype r = 0; r < layout.titleRows.size(); ++r) {
        const QStringList& cells = layout.titleRows.at(r);
        const double y = period + (3 + 1.5 * double(r)) * h;
        for (qsizetype c = 0; c < layout.columns.size() && c < cells.size(); ++c) {
            const QString title = firstChars(cells.at(c), layout.columns.at(c).width);
            if (!title.trimmed().isEmpty())
                document.text(starts.at(c), y, title, kHeaderFace, kTitleSize, true);
        }
    }
    const double rule = ruleTop(layout);
    document.line(NPOCKOL, rule, NPOCKOL + tableWidth(layout), rule, kRuleWidth);
}

void drawRow(platform::PrintDocument& document, const PrintJob& job, int row, int number, double y)
{
    const PrintLayout& layout = job.layout;
    const QList<double> starts = columnStarts(layout);
    for (qsizetype c = 0; c < layout.columns.size(); ++c) {
        const PrintColumn& column = layout.columns.at(c);
        switch (column.shows) {
        case ColumnShows::RunningNumber:
            placeNumber(document, starts.at(c), y, number, column.width, false);
            break;
        case ColumnShows::Text: {
            const QString text = firstChars(job.rows.cell(row, column.cell), column.width);
            if (!text.isEmpty())
                document.text(starts.at(c), y, text, CFONTNAME, NFONTSIZE);
            break;
        }
        case ColumnShows::Hours: {
            RowPair pair = rowPair(job, row, int(c));
            if (layout.normaliseRowPairs && pair.minutes >= 0) {
                pair.hours += pair.minutes / 60;
                pair.minutes %= 60;
            }
            placePair(document, layout.rowPair, starts.at(c), y, pair.hours, pair.minutes);
            break;
        }
        case ColumnShows::Minutes:
            break;
        }
    }
}

void drawPageFooter(platform::PrintDocument& document, const PrintJob& job, const PlannedPage& page)
{
    const PrintLayout& layout = job.layout;
    const double h = NLINEHEIGTH;
    // 1.5 line heights below the page's last row: on a page without rows, half a line height
    // below where the first would have stood.
    const double rule = firstRowTop(layout) + page.rowCount * h + 0.5 * h;
    document.line(NPOCKOL, rule, NPOCKOL + tableWidth(layout), rule, kRuleWidth);
    const QList<double> starts = columnStarts(layout);
    const QList<int> pairs = hoursColumns(layout);
    for (qsizetype p = 0; p < pairs.size() && p < page.totals.size(); ++p) {
        const HoursMinutes& total = page.totals.at(p);
        placePair(document, layout.footerPair, starts.at(pairs.at(p)), rule + 1.5 * h, total.hours,
                  total.minutes);
    }
}

void drawPrintPage(platform::PrintDocument& document, const PrintJob& job, int index)
{
    if (index < 0 || index >= job.plan.pages.size())
        return;
    const PlannedPage& page = job.plan.pages.at(index);
    drawPageHeader(document, job);
    const double top = firstRowTop(job.layout);
    for (int i = 0; i < page.rowCount; ++i)
        drawRow(document, job, page.firstRow + i, page.firstRow + i + 1, top + i * NLINEHEIGTH);
    drawPageFooter(document, job, page);
}

platform::PrintDocument makeDocument(const PrintJob& job)
{
    // A year's book runs to thousands of pages: each is drawn from the plan when it is painted,
    // and the job (layout, header, plan and the reader of the rows) is all the document keeps.
    auto shared = std::make_shared<const PrintJob>(job);
    platform::PrintDocument document = platform::PrintDocument::madeOnDemand(
        int(job.plan.pages.size()),
        [shared](platform::PrintDocument& page, int index) { drawPrintPage(page, *shared, index); });
    document.setTitle(job.layout.heading);
    return document;
}

void runPrint(QWidget* parent, PrintJob job)
{
    QPrinter printer(QPrinter::HighResolution);
    platform::presetA4(printer, QPageLayout::Landscape);
    if (!platform::seam().choosePrinter(parent, printer)) {
        platform::MsgStop(T.CPORNEMAPECATAR, T.CPORGRESKA);
        return;
    }
    job.plan = planPrint(job.layout, job.rows);
    const platform::PrintDocument document = makeDocument(job);
    platform::seam().preview(parent, document, printer);
}

} // namespace book
