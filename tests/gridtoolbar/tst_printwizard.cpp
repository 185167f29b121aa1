/*
 * Each print test builds a job of title, headers, rows, font size and paper size in millimetres.
 * gridPrintMetrics measures the job and paginateGrid cuts it into pages of print operations. The
 * tests read the pages back as text operations, sorting them into title, heading, header row,
 * cells and page number by their position against the metrics' tableTop, firstRowTop, margin and
 * column lefts. Layouts are kept per window/grid section in reports.cfg in the current folder,
 * which init points at a fresh temporary folder for each test. The wizard tests call PRINTGRID
 * with the seam scripting the dialog, the preview and the printer choice, then check what was
 * previewed, shown and kept.
 */
#include "gridtoolbar/gridprint.h"
#include "gridtoolbar/listgrid.h"
#include "gridtoolbar/toolbaractions.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using gridtoolbar::GridPrintColumn;
using gridtoolbar::GridPrintJob;
using gridtoolbar::GridPrintLayout;
using platform::PrintDocument;
using platform::PrintOp;

// This lets GridPrintJob be a data column, filled by addColumn and read by QFETCH in
// columnsHoldTheirTexts.
Q_DECLARE_METATYPE(GridPrintJob)

namespace {

// Texts beginning with this are page numbers, and the helpers below leave them out of the cells.
const QString pagePrefix = QStringLiteral("Страна ");

// The default paper, 297 by 210, is A4 landscape in millimetres. Each row r holds "Презиме r",
// "Име r" and a fixed date. A job of 0 rows is used to ask the metrics how many rows fit on a
// page.
GridPrintJob jobOf(int rows, int fontSize = 10, QSizeF paper = {297, 210})
{
    GridPrintJob job;
    job.title = QStringLiteral("Вработени");
    job.headers = {QStringLiteral("Презиме"), QStringLiteral("Име"), QStringLiteral("Датум")};
    job.fontSize = fontSize;
    job.paper = paper;
    for (int r = 1; r <= rows; ++r)
        job.rows.append({QStringLiteral("Презиме %1").arg(r), QStringLiteral("Име %1").arg(r),
                         QStringLiteral("01.02.2024")});
    return job;
}

QList<PrintOp> texts(const platform::PrintPage& page)
{
    // Only the text operations are kept, in the order the page holds them. The title is the first
    // of these.
    QList<PrintOp> list;
    for (const PrintOp& op : page.ops)
        if (op.kind == PrintOp::Kind::Text)
            list.append(op);
    return list;
}

// The cells of the first column on a page, below the header row: the rows as printed.
QStringList firstColumn(const platform::PrintPage& page, double left, double headerTop)
{
    // Cells are told apart by x position alone. Callers pass margin + 1, where the first column's
    // text starts. Header texts are bold, so they are skipped, and the y test keeps only texts
    // below the header row.
    QStringList cells;
    for (const PrintOp& op : texts(page))
        if (!op.bold && op.at.y() > headerTop + 1 && qAbs(op.at.x() - left) < 0.01
            && !op.text.startsWith(pagePrefix))
            cells << op.text;
    return cells;
}

// The bold texts of a page's header row, left to right.
QStringList headerRow(const platform::PrintPage& page, double headerTop)
{
    // The header row is the bold texts whose top lies within 3 mm below tableTop.
    QStringList cells;
    for (const PrintOp& op : texts(page))
        if (op.bold && op.at.y() > headerTop && op.at.y() < headerTop + 3)
            cells << op.text;
    return cells;
}

// Returns the first text that starts with the page prefix, or an empty string when the page has
// none.
QString pageNumber(const platform::PrintPage& page)
{
    for (const PrintOp& op : texts(page))
        if (op.text.startsWith(pagePrefix))
            return op.text;
    return {};
}

// A window with a grid of the program's shape: a hidden key column and three shown ones.
struct TestWindow {
    // The window is declared first, so it exists when the grid is created as its child. The window
    // then owns and deletes the grid.
    QWidget window;
    QStandardItemModel model{0, 4};
    QTableView* grid = new QTableView(&window);

    // Column 0 holds keys 101 and up at width 0, which the wizard treats as hidden. Worked example
    // of the date: day is r % 28 + 1 in two digits, so row 1 gives 02.03.2024 and row 28 gives
    // 01.03.2024.
    explicit TestWindow(int rows)
    {
        window.setObjectName(QStringLiteral("frmTest"));
        window.setWindowTitle(QStringLiteral("Проба на печатењето"));
        grid->setObjectName(QStringLiteral("grdTest"));
        model.setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Презиме"),
                                         QStringLiteral("Име"), QStringLiteral("Датум")});
        for (int r = 1; r <= rows; ++r)
            model.appendRow({new QStandardItem(QString::number(100 + r)),
                             new QStandardItem(QStringLiteral("Презиме %1").arg(r)),
                             new QStandardItem(QStringLiteral("Име %1").arg(r)),
                             new QStandardItem(QStringLiteral("%1.03.2024").arg(r % 28 + 1, 2, 10,
                                                                               QLatin1Char('0')))});
        grid->setModel(&model);
        grid->setColumnWidth(0, 0);
        grid->setColumnWidth(1, 150);
        grid->setColumnWidth(2, 120);
        grid->setColumnWidth(3, 90);
    }
};

QStringList listed(QDialog& dialog)
{
    // Each item reads "+" or "-" for checked or unchecked, followed by its text, in list order.
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstPrintKoloni"));
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << (list->item(i)->checkState() == Qt::Checked ? QStringLiteral("+") : QStringLiteral("-"))
                     + list->item(i)->text();
    return items;
}

void click(QDialog& dialog, const QString& name)
{
    auto* button = dialog.findChild<QPushButton*>(name);
    // On failure QVERIFY2 returns from this helper only. The failure is still recorded for the
    // running test.
    QVERIFY2(button, qPrintable(name));
    button->click();
}

} // namespace

class PrintWizardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void paginates_data();
    void paginates();
    void headingAndClosingRow_data();
    void headingAndClosingRow();
    void rowsStayAboveThePageNumber_data();
    void rowsStayAboveThePageNumber();
    void columnsHoldTheirTexts_data();
    void columnsHoldTheirTexts();
    void longCellsWidenTheirColumn();
    void wrapsAtSpacesAndBreaksLongWords_data();
    void wrapsAtSpacesAndBreaksLongWords();

    void layoutRoundTrip();
    void layoutKeepsOtherSections();
    void layoutReadsWhatAUserMightWrite();
    void layoutFileInTheCurrentFolder();

    void wizardPrintsTheGridInItsOrder();
    void wizardOffersTheKeptLayout();
    void wizardKeepsColumnsThroughASort();
    void layoutKeepsRepeatedHeadersApart();
    void wizardKeepsRepeatedHeadersByTheirPlace();
    void wizardReadsAFileWrittenBeforePlaces();
    void previewLaysTheGridOutForAnotherSheet();
    void employeePdfHoldsTheWholeNumberAndEmail();
    void wizardWithoutAPrinterShowsNoPreview();
    void wizardRefusesAPrintWithoutColumns();

private:
    // Each test gets its own temporary folder as the current folder, so reports.cfg starts absent.
    // previousFolder_ keeps the folder to return to.
    std::unique_ptr<QTemporaryDir> dir_;
    QString previousFolder_;
};

void PrintWizardTest::initTestCase() { orvtest::prepareContext(); }

void PrintWizardTest::init()
{
    orvtest::ScriptedSeam::current().clear();
    dir_ = std::make_unique<QTemporaryDir>();
    previousFolder_ = QDir::currentPath();
    // layoutFileName and the wizard write reports.cfg in the current folder, so the switch keeps
    // every layout a test saves inside its temporary folder.
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void PrintWizardTest::cleanup()
{
    // The old folder is restored before the temporary one is removed, so the folder being removed
    // is never the current one.
    QDir::setCurrent(previousFolder_);
    dir_.reset();
}

void PrintWizardTest::paginates_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QSizeF>("paper");
    const QSizeF landscape(297, 210), portrait(210, 297);
    // The values -1 and -2 stand for rowsPerPage and rowsPerPage + 1. The test resolves them,
    // because that count depends on the font and the paper.
    QTest::newRow("no rows: one page") << 0 << 10 << landscape;
    QTest::newRow("one row") << 1 << 10 << landscape;
    QTest::newRow("a full page") << -1 << 10 << landscape;     // -1: exactly one page
    QTest::newRow("one over a page") << -2 << 10 << landscape;  // -2: one row more
    QTest::newRow("three pages, portrait") << 70 << 10 << portrait;
    QTest::newRow("large letters") << 60 << 20 << landscape;
}

void PrintWizardTest::paginates()
{
    QFETCH(int, rows);
    QFETCH(int, fontSize);
    QFETCH(QSizeF, paper);
    // A job with no rows but the same font and paper gives the number of rows a page can hold.
    const int perPage = gridtoolbar::gridPrintMetrics(jobOf(0, fontSize, paper)).rowsPerPage;
    if (rows == -1)
        rows = perPage;
    else if (rows == -2)
        rows = perPage + 1;
    const GridPrintJob job = jobOf(rows, fontSize, paper);
    const auto m = gridtoolbar::gridPrintMetrics(job);
    const PrintDocument doc = gridtoolbar::paginateGrid(job);

    // This is rounding-up division with at least one page. Worked example: 31 rows at 30 per page
    // give 2 pages, and 0 rows give 1.
    const int pages = std::max(1, (rows + perPage - 1) / perPage);
    QCOMPARE(doc.pageCount(), pages);
    QStringList printed;
    for (int p = 0; p < pages; ++p) {
        const auto& page = doc.pages().at(p);
        // Every page repeats the header row and carries "Страна p од n".
        QCOMPARE(headerRow(page, m.tableTop), job.headers);
        QCOMPARE(pageNumber(page), QStringLiteral("Страна %1 од %2").arg(p + 1).arg(pages));
        const QStringList onPage = firstColumn(page, m.margin + 1, m.tableTop);
        // Every page but the last is full.
        if (p < pages - 1)
            QCOMPARE(onPage.size(), perPage);
        printed << onPage;
        // The title heads every page, centred over the table.
        const PrintOp title = texts(page).first();
        QCOMPARE(title.text, job.title);
        QCOMPARE(title.anchor, platform::Anchor::Centre);
        // A narrow table spreads across the sheet: the title stands over the sheet's middle.
        QCOMPARE(title.at.x(), paper.width() / 2);
    }
    // The first column starts at the left margin, and the last one ends at the right margin,
    // within 1e-6 mm.
    QCOMPARE(m.columnLeft.first(), m.margin);
    QVERIFY(qAbs(m.columnLeft.last() + m.columnWidth.last() - (paper.width() - m.margin)) < 1e-6);
    QStringList expected;
    for (const QStringList& row : job.rows)
        expected << row.first();
    // The first-column cells, read page after page, give every row once and in job order.
    QCOMPARE(printed, expected);
}

void PrintWizardTest::headingAndClosingRow_data()
{
    // A full page pushes the closing row onto a second page of its own.
    QTest::addColumn<int>("rows");   // -1: a full page, so that the closing row opens the next
    QTest::addColumn<int>("pages");
    QTest::newRow("no rows: the closing row alone") << 0 << 1;
    QTest::newRow("three rows") << 3 << 1;
    QTest::newRow("a full page: the closing row on a page of its own") << -1 << 2;
}

// The lines a window hands the print stand under the title of every page, a long one wrapped,
// and the closing row follows the grid's last row once, on the last page.
void PrintWizardTest::headingAndClosingRow()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    const QStringList heading{QStringLiteral("Фирма ДООЕЛ, Скопје"),
                              QStringLiteral("Период: 01.03.2024 - 31.03.2024 "
                                             "и забелешка што е подолга од листот ").repeated(4)};
    GridPrintJob job = jobOf(0);
    job.heading = heading;
    job.closing = {QStringLiteral("Вкупно"), QString(), QStringLiteral("3")};
    // The heading lines take room on the page, so rowsPerPage is asked with the heading and
    // closing row already set.
    if (rows < 0)
        rows = gridtoolbar::gridPrintMetrics(job).rowsPerPage;
    // This job repeats the heading and closing row over the chosen number of rows.
    const GridPrintJob filled = [&] {
        GridPrintJob j = jobOf(rows);
        j.heading = job.heading;
        j.closing = job.closing;
        return j;
    }();
    const auto m = gridtoolbar::gridPrintMetrics(filled);
    // Repeated four times, the second line is wider than the sheet, so the metrics break it into
    // more lines. The first, short line stays as it is.
    QVERIFY(m.headingLines.size() > heading.size());   // the long line wraps
    QCOMPARE(m.headingLines.first(), heading.first());
    const PrintDocument doc = gridtoolbar::paginateGrid(filled);
    QCOMPARE(doc.pageCount(), pages);
    QStringList printed;
    for (int p = 0; p < pages; ++p) {
        const auto& page = doc.pages().at(p);
        QStringList over;   // the plain texts between the title and the table
        for (const PrintOp& op : texts(page))
            if (!op.bold && op.at.y() < m.tableTop)
                over << op.text;
        QCOMPARE(over, m.headingLines);
        printed << firstColumn(page, m.margin + 1, m.tableTop);
    }
    QStringList expected;
    for (const QStringList& row : filled.rows)
        expected << row.first();
    // The closing row's first cell follows the last grid row exactly once.
    expected << QStringLiteral("Вкупно");
    QCOMPARE(printed, expected);
}

void PrintWizardTest::rowsStayAboveThePageNumber_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QSizeF>("paper");
    // 200 rows fill several pages at every size, so the check covers full pages, the last page and
    // the page number at each size.
    for (int size : {6, 10, 14, 24}) {
        QTest::addRow("%d pt landscape", size) << size << QSizeF(297, 210);
        QTest::addRow("%d pt portrait", size) << size << QSizeF(210, 297);
    }
}

void PrintWizardTest::rowsStayAboveThePageNumber()
{
    QFETCH(int, fontSize);
    QFETCH(QSizeF, paper);
    const GridPrintJob job = jobOf(200, fontSize, paper);
    const auto m = gridtoolbar::gridPrintMetrics(job);
    const PrintDocument doc = gridtoolbar::paginateGrid(job);
    const double textHeight = PrintDocument::textHeight(gridtoolbar::gridPrintFace, fontSize, false);
    for (const auto& page : doc.pages()) {
        for (const PrintOp& op : texts(page)) {
            // No text starts above the top margin.
            QVERIFY(op.at.y() >= m.margin);
            if (op.text.startsWith(pagePrefix))
                QVERIFY(op.at.y() + textHeight <= paper.height() - m.margin + 0.01);
            else
                QVERIFY2(op.at.y() + textHeight < m.footerTop, qPrintable(op.text));
        }
    }
}

// A grid of the book's shape: 21 columns, narrow ones of digits and times, a name (made
// longer by repeating it) and a comment, and a personal number and an e-mail that must print whole.
GridPrintJob wideJob(int rows, int fontSize, QSizeF paper, int nameRepeats)
{
    GridPrintJob job;
    job.title = QStringLiteral("Книга");
    job.fontSize = fontSize;
    job.paper = paper;
    // The headers count 6 + 12 + 3, which makes the 21 columns.
    job.headers = {QStringLiteral("Датум"), QStringLiteral("Вработен"), QStringLiteral("С"),
                   QStringLiteral("Почеток"), QStringLiteral("Пауза"), QStringLiteral("Крај")};
    for (const char* pair : {"РР", "ПР", "РП", "НР", "РН", "Вк"})
        job.headers << QString::fromUtf8(pair) + QStringLiteral(" ч") << QString::fromUtf8(pair) + QStringLiteral(" м");
    job.headers << QStringLiteral("Матичен број") << QStringLiteral("ЕМаил") << QStringLiteral("Забелешка");
    for (int r = 0; r < rows; ++r) {
        // The name is repeated nameRepeats times and ends in the row number, so a larger repeat
        // widens the name column.
        QStringList row{QStringLiteral("%1.03.2024").arg(r % 28 + 1, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Петровски Александар ").repeated(nameRepeats).trimmed()
                            + QString::number(r),
                        QStringLiteral("1"), QStringLiteral("07:30"), QStringLiteral("30"),
                        QStringLiteral("15:30")};
        for (int c = 0; c < 12; ++c)
            row << (c % 2 ? QStringLiteral("0") : QStringLiteral("8"));
        // Worked example of the personal number: 1503985 followed by r·7919 mod 1000000 in six
        // digits, always 13 digits. Row 1 gives 1503985007919.
        row << QStringLiteral("1503985%1").arg(r * 7919 % 1000000, 6, 10, QLatin1Char('0'))
            << QStringLiteral("petar.petrovski%1@primer-firma.com.mk").arg(r)
            << QStringLiteral("Забелешка, редовно");
        job.rows.append(row);
    }
    return job;
}

// "chosen" means printed at the job's size, "smaller" means printed at a reduced size, and
// "wrapped" means lines broken within their cells.
void PrintWizardTest::columnsHoldTheirTexts_data()
{
    QTest::addColumn<GridPrintJob>("job");
    QTest::addColumn<QString>("expect");   // the size printed: chosen, smaller, or wrapped
    const QSizeF landscape(297, 210), portrait(210, 297);
    QTest::newRow("narrow grid, landscape") << jobOf(60) << "chosen";
    QTest::newRow("narrow grid, portrait") << jobOf(60, 12, portrait) << "chosen";
    QTest::newRow("wide grid, landscape") << wideJob(60, 10, landscape, 1) << "smaller";
    QTest::newRow("wide grid, large letters") << wideJob(60, 16, landscape, 1) << "smaller";
    QTest::newRow("wide grid, portrait: wraps") << wideJob(60, 10, portrait, 1) << "wrapped";
    QTest::newRow("too wide: wraps") << wideJob(60, 10, portrait, 5) << "wrapped";
    QTest::newRow("too wide at 6 pt") << wideJob(30, 6, portrait, 12) << "wrapped";
}

// Every text of the print lies within its column, and the cells of each column, read from the
// pages in order, give back the column's texts whole: nothing is cut.
void PrintWizardTest::columnsHoldTheirTexts()
{
    QFETCH(GridPrintJob, job);
    QFETCH(QString, expect);
    const auto m = gridtoolbar::gridPrintMetrics(job);
    const double chosen = job.fontSize;
    if (expect == QLatin1String("chosen")) {
        QCOMPARE(m.fontSize, chosen);
    } else {
        // The size shrinks only below a chosen size that is above minReadableSize, and it never
        // drops below the smaller of the two.
        QVERIFY2(m.fontSize < chosen || chosen <= gridtoolbar::minReadableSize,
                 qPrintable(QString::number(m.fontSize)));
        QVERIFY(m.fontSize >= std::min(chosen, gridtoolbar::minReadableSize));
    }
    QCOMPARE(m.wrapped, expect == QLatin1String("wrapped"));
    // The table spans the sheet between its margins, whatever its width.
    QCOMPARE(m.columnLeft.first(), m.margin);
    QVERIFY(qAbs(m.columnLeft.last() + m.columnWidth.last() - (job.paper.width() - m.margin)) < 1e-6);

    const PrintDocument doc = gridtoolbar::paginateGrid(job);
    const qsizetype columns = job.headers.size();
    QList<QStringList> printed(columns);
    for (int p = 0; p < doc.pageCount(); ++p) {
        for (const PrintOp& op : texts(doc.page(p))) {
            // Only table cells are checked: texts above firstRowTop (title, heading, headers) and
            // the page number are skipped.
            if (op.at.y() < m.firstRowTop || op.text.startsWith(pagePrefix))
                continue;
            qsizetype c = 0;
            // A cell belongs to the column whose left edge plus gridCellPad equals its x.
            while (c < columns && qAbs(op.at.x() - m.columnLeft.at(c) - gridtoolbar::gridCellPad) > 1e-6)
                ++c;
            QVERIFY2(c < columns, qPrintable(op.text));
            QCOMPARE(op.size, m.fontSize);
            const double width = PrintDocument::textWidth(op.text, op.face, op.size, op.bold);
            // The text's measured width must end inside its column.
            QVERIFY2(op.at.x() + width <= m.columnLeft.at(c) + m.columnWidth.at(c),
                     qPrintable(QStringLiteral("%1: %2 mm in %3 mm").arg(op.text).arg(width)
                                    .arg(m.columnWidth.at(c))));
            printed[c] << op.text;
        }
    }
    for (qsizetype c = 0; c < columns; ++c) {
        QStringList cells;
        for (const QStringList& row : job.rows)
            cells << row.at(c);
        // Wrapped lines break at spaces, and a word too long for its column within it.
        QCOMPARE(printed.at(c).join(QString()).remove(QLatin1Char(' ')),
                 cells.join(QString()).remove(QLatin1Char(' ')));
    }
}

void PrintWizardTest::longCellsWidenTheirColumn()
{
    GridPrintJob job = jobOf(0);
    const QString longName = QStringLiteral("Многу долго презиме што не собира во колоната");
    // The newline in the second cell prints as a space. The empty third cell prints no text at
    // all.
    job.rows.append({longName, QStringLiteral("Ред\nсо нов ред"), QString()});
    const auto m = gridtoolbar::gridPrintMetrics(job);
    const PrintDocument doc = gridtoolbar::paginateGrid(job);
    QStringList cells;
    for (const PrintOp& op : texts(doc.page(0)))
        if (!op.bold && op.at.y() >= m.firstRowTop && !op.text.startsWith(pagePrefix))
            cells << op.text;
    QCOMPARE(cells, (QStringList{longName, QStringLiteral("Ред со нов ред")}));
    // The long name sets column 0's width: at least the text's width plus the pad on both sides.
    QVERIFY(m.columnWidth.at(0) >= PrintDocument::textWidth(longName, gridtoolbar::gridPrintFace, 10, false)
                                       + 2 * gridtoolbar::gridCellPad);
}

void PrintWizardTest::wrapsAtSpacesAndBreaksLongWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << QStringLiteral("Ана Петрова") << 100.0 << QStringList{QStringLiteral("Ана Петрова")};
    // An empty text still gives one line, an empty one.
    QTest::newRow("empty") << QString() << 10.0 << QStringList{QString()};
    QTest::newRow("at spaces") << QStringLiteral("Ана Петрова Јанева") << 12.0
                               << QStringList{QStringLiteral("Ана"), QStringLiteral("Петрова"),
                                              QStringLiteral("Јанева")};
    // No list is given for a word wider than the width. The test then requires more than one line
    // and checks only the widths and the characters.
    QTest::newRow("a long word") << QStringLiteral("1503985412345") << 8.0 << QStringList();
}

void PrintWizardTest::wrapsAtSpacesAndBreaksLongWords()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    // wrapCell takes the text, the size in points, bold, and the width in millimetres.
    const QStringList wrapped = gridtoolbar::wrapCell(text, 8, false, width);
    if (!lines.isEmpty())
        QCOMPARE(wrapped, lines);
    else
        QVERIFY(wrapped.size() > 1);
    for (const QString& line : wrapped)
        QVERIFY(PrintDocument::textWidth(line, gridtoolbar::gridPrintFace, 8, false) <= width);
    QCOMPARE(wrapped.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
}

void PrintWizardTest::layoutRoundTrip()
{
    GridPrintLayout layout;
    // The title holds ":", "=" and "[" to show that they survive writing and reading back.
    layout.title = QStringLiteral("Список: вработени = сите [2024]");
    layout.fontSize = 12;
    layout.orientation = QPageLayout::Portrait;
    layout.columns = {{QStringLiteral("Датум"), true}, {QStringLiteral("Име"), false},
                      {QStringLiteral("Презиме"), true}};
    // The section name is the window name and the grid name joined by "/".
    const QString section = gridtoolbar::layoutSection(QStringLiteral("frmVraboteni"),
                                                       QStringLiteral("grdVraboteni"));
    QCOMPARE(section, QStringLiteral("frmVraboteni/grdVraboteni"));
    const QString text = gridtoolbar::replaceLayout(QString(), section, layout);
    QVERIFY(text.contains(QStringLiteral("[frmVraboteni/grdVraboteni]\n")));
    QCOMPARE(gridtoolbar::parseLayout(text, section), std::optional(layout));
    // Another section's name finds nothing in this text.
    QCOMPARE(gridtoolbar::parseLayout(text, QStringLiteral("frmKniga/grdKniga")), std::nullopt);
}

void PrintWizardTest::layoutKeepsOtherSections()
{
    GridPrintLayout a;
    a.title = QStringLiteral("А");
    a.columns = {{QStringLiteral("Шифра"), true}};
    GridPrintLayout b;
    b.title = QStringLiteral("Б");
    b.fontSize = 8;
    QString text = gridtoolbar::replaceLayout(QString(), QStringLiteral("frmA/grdA"), a);
    text = gridtoolbar::replaceLayout(text, QStringLiteral("frmB/grdB"), b);
    GridPrintLayout a2 = a;
    a2.title = QStringLiteral("А нов");
    a2.columns.append({QStringLiteral("Назив"), false});
    text = gridtoolbar::replaceLayout(text, QStringLiteral("frmA/grdA"), a2);
    // Replacing a section rewrites it in place, so its header appears once. The other section
    // reads back unchanged.
    QCOMPARE(text.count(QStringLiteral("[frmA/grdA]")), 1);
    QCOMPARE(gridtoolbar::parseLayout(text, QStringLiteral("frmA/grdA")), std::optional(a2));
    QCOMPARE(gridtoolbar::parseLayout(text, QStringLiteral("frmB/grdB")), std::optional(b));
}

void PrintWizardTest::layoutReadsWhatAUserMightWrite()
{
    // Edited by hand: comments, blanks, spaces around "=", Windows line ends, odd values.
    const QString text = QStringLiteral(
        "# мој распоред\r\n\r\n[frmX/grdX]\r\n title = Наслов со = знак \r\nfontsize=99\r\n"
        "orientation=PORTRAIT\r\nunknown=1\r\ncolumn=Име\r\nskipped = Датум\r\n"
        "[frmY/grdY]\r\ntitle=друг\r\n");
    const auto layout = gridtoolbar::parseLayout(text, QStringLiteral("frmX/grdX"));
    QVERIFY(layout);
    // Only the first "=" splits key from value. The value is trimmed but keeps its inner "=".
    QCOMPARE(layout->title, QStringLiteral("Наслов со = знак"));
    // An out-of-range size is clamped to maxFontSize, and the orientation is read ignoring case.
    QCOMPARE(layout->fontSize, gridtoolbar::maxFontSize);
    QCOMPARE(layout->orientation, QPageLayout::Portrait);
    // Unknown keys are skipped. column= marks a printed column and skipped= an unprinted one. The
    // section ends at the next header, so the other section's title is not read.
    QCOMPARE(layout->columns, (QList<GridPrintColumn>{{QStringLiteral("Име"), true},
                                                      {QStringLiteral("Датум"), false}}));
    GridPrintLayout bad;
    // A size that is not a number leaves the default size of a new GridPrintLayout.
    QCOMPARE(gridtoolbar::parseLayout(QStringLiteral("[frmZ/grdZ]\nfontsize=abc\n"),
                                      QStringLiteral("frmZ/grdZ"))->fontSize, bad.fontSize);
}

void PrintWizardTest::layoutFileInTheCurrentFolder()
{
    QCOMPARE(gridtoolbar::layoutFileName(), QDir(dir_->path()).filePath(QStringLiteral("reports.cfg")));
    const QString section = QStringLiteral("frmX/grdX");
    // With no file yet, loading gives nullopt.
    QCOMPARE(gridtoolbar::loadLayout(gridtoolbar::layoutFileName(), section), std::nullopt);
    GridPrintLayout layout;
    layout.title = QStringLiteral("Празници");
    layout.columns = {{QStringLiteral("Датум"), true}};
    QVERIFY(gridtoolbar::saveLayout(gridtoolbar::layoutFileName(), section, layout));
    QVERIFY(QFile::exists(QStringLiteral("reports.cfg")));
    // The relative name resolves against the current folder, so it reads the same file.
    QCOMPARE(gridtoolbar::loadLayout(QStringLiteral("reports.cfg"), section), std::optional(layout));
    // A folder in the file's place cannot be written: false, and nothing else is harmed.
    QVERIFY(QDir().mkdir(QStringLiteral("sub")));
    QVERIFY(QDir().mkdir(QStringLiteral("sub/reports.cfg")));
    QVERIFY(!gridtoolbar::saveLayout(QStringLiteral("sub/reports.cfg"), section, layout));
}

void PrintWizardTest::wizardPrintsTheGridInItsOrder()
{
    TestWindow w(80);
    // This is a text sort of "Презиме r", descending, so the print must follow the model's rows as
    // they stand now.
    w.model.sort(1, Qt::DescendingOrder);   // the grid's current order, not the load order
    auto& seam = orvtest::ScriptedSeam::current();
    QStringList shown;
    // The queued script runs when the wizard's dialog opens, and clicking Pregled in it leads to
    // the preview.
    seam.dialogs.enqueue([&](QDialog& dialog) {
        shown = listed(dialog);
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("txtPrintNaslov"))->text(),
                 QStringLiteral("Проба на печатењето"));
        dialog.findChild<QLineEdit*>(QStringLiteral("txtPrintNaslov"))->setText(QStringLiteral("Список"));
        dialog.findChild<QSpinBox*>(QStringLiteral("spnPrintGolemina"))->setValue(9);
        dialog.findChild<QRadioButton*>(QStringLiteral("optPrintPortret"))->click();
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstPrintKoloni"));
        list->item(1)->setCheckState(Qt::Unchecked);      // "Име" is not printed
        // Датум is at position 2. Two clicks move it to the top, and the third click leaves it
        // there.
        list->setCurrentRow(2);                             // "Датум" goes first
        click(dialog, QStringLiteral("btnPrintNagore"));
        click(dialog, QStringLiteral("btnPrintNagore"));
        click(dialog, QStringLiteral("btnPrintNagore"));    // already first: stays
        click(dialog, QStringLiteral("btnPrintPregled"));
    });
    std::optional<PrintDocument> previewed;
    seam.onPreview = [&](const PrintDocument& doc) { previewed = doc; };

    gridtoolbar::PRINTGRID(&w.window, w.grid);

    QCOMPARE(seam.dialogNames, QStringList{QStringLiteral("frmPrintGrid")});
    // The hidden key column is not offered. The columns appear in grid order, all checked.
    QCOMPARE(shown, (QStringList{QStringLiteral("+Презиме"), QStringLiteral("+Име"),
                                 QStringLiteral("+Датум")}));
    QCOMPARE(seam.previews, 1);
    QVERIFY(seam.messages.isEmpty());
    QVERIFY(previewed);
    QCOMPARE(previewed->title(), QStringLiteral("Список"));
    QCOMPARE(previewed->pageLayout().orientation(), QPageLayout::Portrait);

    // The rows as the grid shows them now, over the pages, under a repeated header.
    GridPrintJob probe;
    probe.fontSize = 9;
    probe.paper = QSizeF(210, 297);
    const auto m = gridtoolbar::gridPrintMetrics(probe);
    QVERIFY(previewed->pageCount() > 1);
    QStringList printedNames, printedDates;
    for (const auto& page : previewed->pages()) {
        QCOMPARE(headerRow(page, m.tableTop), (QStringList{QStringLiteral("Датум"), QStringLiteral("Презиме")}));
        for (const PrintOp& op : texts(page)) {
            if (op.bold || op.at.y() <= m.tableTop + 1 || op.text.startsWith(pagePrefix))
                continue;
            (op.text.startsWith(QStringLiteral("Презиме")) ? printedNames : printedDates) << op.text;
        }
    }
    QStringList names, dates;
    for (int r = 0; r < w.model.rowCount(); ++r) {
        names << w.model.item(r, 1)->text();
        dates << w.model.item(r, 3)->text();
    }
    QCOMPARE(printedNames, names);
    QCOMPARE(printedDates, dates);
    // The unchecked Име column prints nothing.
    QVERIFY(!printedNames.join(QString()).contains(QStringLiteral("Име ")));

    // The layout is kept for this grid of this window.
    const auto kept = gridtoolbar::loadLayout(QStringLiteral("reports.cfg"),
                                              QStringLiteral("frmTest/grdTest"));
    QVERIFY(kept);
    QCOMPARE(kept->title, QStringLiteral("Список"));
    QCOMPARE(kept->fontSize, 9);
    QCOMPARE(kept->orientation, QPageLayout::Portrait);
    // The kept columns follow the dialog's final order, the unchecked one included.
    QCOMPARE(kept->columns, (QList<GridPrintColumn>{{QStringLiteral("Датум"), true},
                                                    {QStringLiteral("Презиме"), true},
                                                    {QStringLiteral("Име"), false}}));
}

void PrintWizardTest::wizardOffersTheKeptLayout()
{
    GridPrintLayout kept;
    kept.title = QStringLiteral("Стар наслов");
    kept.fontSize = 14;
    kept.orientation = QPageLayout::Portrait;
    // A column the grid no longer has is dropped; a new one of the grid follows, printed.
    kept.columns = {{QStringLiteral("Датум"), true}, {QStringLiteral("Стара"), true},
                    {QStringLiteral("Презиме"), false}};
    QVERIFY(gridtoolbar::saveLayout(QStringLiteral("reports.cfg"), QStringLiteral("frmTest/grdTest"), kept));

    TestWindow w(3);
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& dialog) {
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("txtPrintNaslov"))->text(), kept.title);
        QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spnPrintGolemina"))->value(), 14);
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("optPrintPortret"))->isChecked());
        QCOMPARE(listed(dialog), (QStringList{QStringLiteral("+Датум"), QStringLiteral("-Презиме"),
                                              QStringLiteral("+Име")}));
        click(dialog, QStringLiteral("btnCancel"));
    });
    gridtoolbar::PRINTGRID(&w.window, w.grid);
    QVERIFY(seam.dialogs.isEmpty());
    QCOMPARE(seam.previews, 0);
    // Cancel keeps nothing new.
    QCOMPARE(gridtoolbar::loadLayout(QStringLiteral("reports.cfg"), QStringLiteral("frmTest/grdTest")),
             std::optional(kept));
}

void PrintWizardTest::wizardKeepsColumnsThroughASort()
{
    // A list grid shows its sort indicator on the sorted header; the layout knows the column by
    // the header its window defined.
    GridPrintLayout kept;
    // Име is kept unprinted and placed before Презиме. The dialog must show it that way after the
    // sort.
    kept.columns = {{QStringLiteral("Име"), false}, {QStringLiteral("Презиме"), true}};
    QVERIFY(gridtoolbar::saveLayout(QStringLiteral("reports.cfg"), QStringLiteral("frmTest/grdList"), kept));
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    QTableView* grid = gridtoolbar::addListGrid(&window, QStringLiteral("grdList"),
                                                {{QStringLiteral("ID"), 0}, {QStringLiteral("Презиме"), 150},
                                                 {QStringLiteral("Име"), 120}});
    gridtoolbar::listModel(grid)->setRows({{"1", "Петрова", "Ана"}, {"2", "Јанев", "Борис"}});
    // The sort changes column 2's header text, yet the wizard still matches the column to the
    // layout's Име.
    gridtoolbar::MA_SORTCOLUMN(grid, 2);
    QVERIFY(grid->model()->headerData(2, Qt::Horizontal).toString() != QStringLiteral("Име"));
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& dialog) {
        QCOMPARE(listed(dialog), (QStringList{QStringLiteral("-Име"), QStringLiteral("+Презиме")}));
        click(dialog, QStringLiteral("btnCancel"));
    });
    gridtoolbar::PRINTGRID(&window, grid);
    QVERIFY(seam.dialogs.isEmpty());
}

void PrintWizardTest::layoutKeepsRepeatedHeadersApart()
{
    GridPrintLayout layout;
    // The third field is the column's place among the columns that share its header. Place 1 is
    // written without a suffix, as the expected text shows.
    layout.columns = {{QStringLiteral("Пауза"), true, 3}, {QStringLiteral("Пауза"), false, 1},
                      {QStringLiteral("Крај"), true, 2}, {QStringLiteral("Име"), true, 1}};
    const QString text = gridtoolbar::replaceLayout(QString(), QStringLiteral("frmX/grdX"), layout);
    QVERIFY(text.contains(QStringLiteral("\ncolumn.3=Пауза\nskipped=Пауза\ncolumn.2=Крај\ncolumn=Име\n")));
    QCOMPARE(gridtoolbar::parseLayout(text, QStringLiteral("frmX/grdX")), std::optional(layout));
    // A place that is no number is not a column.
    const auto odd = gridtoolbar::parseLayout(
        QStringLiteral("[frmX/grdX]\ncolumn.x=Пауза\ncolumn.0=Пауза\nskipped.4=Крај\n"),
        QStringLiteral("frmX/grdX"));
    QCOMPARE(odd->columns, (QList<GridPrintColumn>{{QStringLiteral("Крај"), false, 4}}));
}

namespace {

// The employee grid as its window defines it: 23 columns, the key hidden, headers repeated.
QTableView* employeeGrid(QWidget& window)
{
    // The grid's name joined to the window's name gives the frmVraboteni/grdVraboteni section.
    window.setObjectName(QStringLiteral("frmVraboteni"));
    QList<gridtoolbar::ListColumn> columns;
    // The headers and widths come from the application's employee texts. The key column is among
    // them and is not offered, as the wizard test checks.
    for (qsizetype i = 0; i < shell::T.AHEADERSVRABOTENI.size(); ++i)
        columns.append({shell::T.AHEADERSVRABOTENI.at(i), int(shell::T.AWIDTHSVRABOTENI.value(i))});
    QTableView* grid = gridtoolbar::addListGrid(&window, QStringLiteral("grdVraboteni"), columns);
    QList<QStringList> rows;
    for (int r = 0; r < 3; ++r)
        rows.append({QString::number(r + 1), QStringLiteral("Петар"), QStringLiteral("Александар"),
                     QStringLiteral("Петровски-Македонски"), QStringLiteral("150398541234%1").arg(r),
                     QStringLiteral("15.03.1985"), QStringLiteral("Скопје"),
                     QStringLiteral("ул. Партизански одреди бр. 123/4"),
                     QStringLiteral("petar.petrovski%1@primer-firma.com.mk").arg(r), QStringLiteral("✓"),
                     QStringLiteral("07:30"), QStringLiteral("30"), QStringLiteral("15:30"),
                     QStringLiteral("08:00"), QStringLiteral("15"), QStringLiteral("13:00"),
                     QStringLiteral("14:00"), QStringLiteral("30"), QStringLiteral("22:00"),
                     QStringLiteral("09:00"), QStringLiteral("15"), QStringLiteral("14:00"),
                     QStringLiteral("Photos/petar.jpg")});
    gridtoolbar::listModel(grid)->setRows(rows);
    return grid;
}

int itemOf(QListWidget* list, const QString& text)
{
    // Returns the item's index, or -1 when no item has that text.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return i;
    return -1;
}

} // namespace

void PrintWizardTest::wizardKeepsRepeatedHeadersByTheirPlace()
{
    QWidget window;
    QTableView* grid = employeeGrid(window);
    auto& seam = orvtest::ScriptedSeam::current();
    QStringList first, second;
    QString tip;
    seam.dialogs.enqueue([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstPrintKoloni"));
        first = listed(dialog);
        // Repeated headers are listed as "header (k од n)", and their tooltip names the grid
        // column behind them.
        tip = list->item(itemOf(list, QStringLiteral("Пауза (2 од 4)")))->toolTip();
        // The third "Пауза" goes first; the second "Крај" is not printed.
        list->setCurrentRow(itemOf(list, QStringLiteral("Пауза (3 од 4)")));
        // Twenty clicks are more than enough to bring the item to the top, where further clicks
        // leave it.
        for (int i = 0; i < 20; ++i)
            click(dialog, QStringLiteral("btnPrintNagore"));
        list->item(itemOf(list, QStringLiteral("Крај (2 од 4)")))->setCheckState(Qt::Unchecked);
        click(dialog, QStringLiteral("btnPrintPregled"));
    });
    gridtoolbar::PRINTGRID(&window, grid);
    QCOMPARE(seam.previews, 1);
    QVERIFY(first.contains(QStringLiteral("+Име")));
    QVERIFY(first.contains(QStringLiteral("+Пауза (4 од 4)")));
    QVERIFY(!first.contains(QStringLiteral("+ID")));
    QCOMPARE(tip, QStringLiteral("Во табелата по колоната „Сабота поч“"));

    seam.dialogs.enqueue([&](QDialog& dialog) {
        second = listed(dialog);
        click(dialog, QStringLiteral("btnCancel"));
    });
    // The second opening offers the kept layout: the moved Пауза first, the second Крај unchecked,
    // everything else as before.
    gridtoolbar::PRINTGRID(&window, grid);
    QStringList expected = first;
    expected.removeOne(QStringLiteral("+Пауза (3 од 4)"));
    expected.prepend(QStringLiteral("+Пауза (3 од 4)"));
    expected.replace(expected.indexOf(QStringLiteral("+Крај (2 од 4)")), QStringLiteral("-Крај (2 од 4)"));
    QCOMPARE(second, expected);
}

void PrintWizardTest::wizardReadsAFileWrittenBeforePlaces()
{
    // Written when columns were kept by their header alone: the repeated ones in grid order.
    QFile file(QStringLiteral("reports.cfg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Entries without a place are matched to repeated headers in grid order: the first Пауза
    // unprinted, the first Крај, then the second Пауза.
    file.write("[frmVraboteni/grdVraboteni]\nskipped=Пауза\ncolumn=Крај\ncolumn=Пауза\n");
    file.close();
    QWidget window;
    QTableView* grid = employeeGrid(window);
    auto& seam = orvtest::ScriptedSeam::current();
    QStringList shown;
    seam.dialogs.enqueue([&](QDialog& dialog) {
        shown = listed(dialog);
        click(dialog, QStringLiteral("btnCancel"));
    });
    gridtoolbar::PRINTGRID(&window, grid);
    // The file's entries come first. The grid's other columns follow, printed, starting with Име.
    QCOMPARE(shown.mid(0, 4), (QStringList{QStringLiteral("-Пауза (1 од 4)"), QStringLiteral("+Крај (1 од 4)"),
                                           QStringLiteral("+Пауза (2 од 4)"), QStringLiteral("+Име")}));
}

void PrintWizardTest::previewLaysTheGridOutForAnotherSheet()
{
    TestWindow w(150);
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& dialog) { click(dialog, QStringLiteral("btnPrintPregled")); });
    std::optional<PrintDocument> previewed;
    seam.onPreview = [&](const PrintDocument& doc) { previewed = doc; };
    gridtoolbar::PRINTGRID(&w.window, w.grid);
    QVERIFY(previewed);
    // The previewed document is made on demand and can be laid out again for another sheet.
    QVERIFY(previewed->isMadeOnDemand());
    QVERIFY(previewed->canRelayout());
    QCOMPARE(previewed->pageLayout().orientation(), QPageLayout::Landscape);

    QPageLayout portrait(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const PrintDocument again = previewed->relaidOut(portrait);
    QCOMPARE(again.pageLayout().orientation(), QPageLayout::Portrait);
    // The taller portrait sheet holds more rows per page, so it needs fewer pages.
    QVERIFY(again.pageCount() < previewed->pageCount());
    // Every row on the portrait sheet, and nothing past its right margin.
    QStringList names;
    for (int p = 0; p < again.pageCount(); ++p) {
        for (const PrintOp& op : texts(again.page(p))) {
            // On a 210 mm wide sheet, texts must end by x 200. Centred texts are checked only at
            // their anchor point.
            QVERIFY2(op.at.x() <= 200 && (op.anchor == platform::Anchor::Centre
                         || op.at.x() + PrintDocument::textWidth(op.text, op.face, op.size, op.bold) <= 200),
                     qPrintable(op.text));
            if (op.text.startsWith(QStringLiteral("Презиме ")))
                names << op.text;
        }
    }
    // All 150 rows are on the portrait pages.
    QCOMPARE(names.size(), 150);
    // The last text of the last page is its page number, "Страна n од n".
    QCOMPARE(texts(again.page(again.pageCount() - 1)).last().text,
             QStringLiteral("Страна %1 од %1").arg(again.pageCount()));
}

void PrintWizardTest::employeePdfHoldsTheWholeNumberAndEmail()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "poppler-utils' pdftotext is needed to read the PDF back");
    QWidget window;
    QTableView* grid = employeeGrid(window);
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& dialog) { click(dialog, QStringLiteral("btnPrintPregled")); });
    const QString pdf = QDir::current().filePath(QStringLiteral("vraboteni.pdf"));
    // The PDF is written from inside the preview hook, from the same document the preview
    // receives.
    seam.onPreview = [&](const PrintDocument& doc) { QVERIFY(doc.writePdf(pdf)); };
    gridtoolbar::PRINTGRID(&window, grid);
    QCOMPARE(seam.previews, 1);

    QProcess read;
    // The -layout option keeps each printed line together, and "-" sends the text to standard
    // output.
    read.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(read.waitForFinished(30000));
    QCOMPARE(read.exitCode(), 0);
    const QString text = QString::fromUtf8(read.readAllStandardOutput());
    for (int r = 0; r < 3; ++r) {
        // Each personal number and e-mail must appear unbroken in the PDF's text.
        QVERIFY2(text.contains(QStringLiteral("150398541234%1").arg(r)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("petar.petrovski%1@primer-firma.com.mk").arg(r)),
                 qPrintable(text));
    }
    QVERIFY(text.contains(QStringLiteral("15.03.1985")));
    QVERIFY(text.contains(QStringLiteral("Петровски-Македонски")));
}

void PrintWizardTest::wizardWithoutAPrinterShowsNoPreview()
{
    TestWindow w(3);
    auto& seam = orvtest::ScriptedSeam::current();
    // With no printer chosen, the preview click shows a Stop message and the wizard stays open for
    // another try.
    seam.printerChosen = false;
    int result = -1;
    seam.dialogs.enqueue([&](QDialog& dialog) {
        click(dialog, QStringLiteral("btnPrintPregled"));
        result = dialog.isVisible() ? 1 : 0;   // the wizard stays open for another try
        click(dialog, QStringLiteral("btnCancel"));
    });
    gridtoolbar::PRINTGRID(&w.window, w.grid);
    QCOMPARE(result, 1);
    QCOMPARE(seam.previews, 0);
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().kind, platform::MessageKind::Stop);
    // The title and text are the application's own printer-error texts.
    QCOMPARE(shown.first().title, shell::T.CPORGRESKA);
    QCOMPARE(shown.first().text, shell::T.CPORNEMAPECATAR);
}

void PrintWizardTest::wizardRefusesAPrintWithoutColumns()
{
    TestWindow w(3);
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstPrintKoloni"));
        // With every column unchecked, the print is refused with one Information message. No
        // preview opens, and no layout file is written.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
        click(dialog, QStringLiteral("btnPrintPregled"));
        click(dialog, QStringLiteral("btnCancel"));
    });
    gridtoolbar::PRINTGRID(&w.window, w.grid);
    QCOMPARE(seam.previews, 0);
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().kind, platform::MessageKind::Information);
    QVERIFY(!QFile::exists(QStringLiteral("reports.cfg")));
}

ORV_TEST(PrintWizardTest)
#include "tst_printwizard.moc"
