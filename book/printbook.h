#pragma once
// The print engine of the printed book (one employee, "BR"; several employees, "SR") and of the
// recapitulation. The three prints differ only in their layout: title rows and column widths
// from the text table, which report cell each column shows, the heading and the places of the
// numbers. The pagination and the running totals are a plain function (planPrint) that tests
// read; a page is drawn from the plan alone (drawPrintPage), so a document can make its pages
// when they are painted.
//
// Positions are in millimetres from the sheet's top-left corner, on A4 landscape.
#include "platform/printdocument.h"
#include "registers/timefunc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace book {

// The page constants, the same for every print of the book and of the recapitulation.
inline constexpr double NHMARGIN = 10;
inline constexpr double NVMARGIN = 20;
inline constexpr double NPAGEHEIGTH = 210 - 4 * NVMARGIN;          // 130 mm
inline constexpr double NPAGELENGTH = 297 - 2 * NHMARGIN;          // 277 mm
inline constexpr double kPixelsPerMm = 96 / 25.4;
inline constexpr double NFONTSIZE = 8;
inline constexpr double NLINEHEIGTH = NPAGEHEIGTH / (kPixelsPerMm * NFONTSIZE) * 0.7;
inline constexpr double NCHARLENGTH = NPAGELENGTH / (kPixelsPerMm * NFONTSIZE) * 0.21;
// Used with its fraction: a page takes rows while their count is not above it, so 38.
inline constexpr double NLINSPERPAG = NPAGEHEIGTH / NLINEHEIGTH - 6;
inline constexpr double NPOCKOL = NHMARGIN + 2;
inline constexpr double kPageRight = NHMARGIN + NPAGELENGTH;      // the right margin, 287 mm
inline constexpr double kRuleWidth = 0.01;                         // the printer's thinnest line

inline const QString CFONTNAME = QStringLiteral("Verdana");
inline const QString kHeaderFace = QStringLiteral("Arial");

// A number right-aligned in n places: its digits filled on the left with blanks to n
// characters, or n asterisks when it has more digits than places. With growLeft a number
// that does not fit keeps all its digits instead, reaching further to the left.
QString numberPicture(long long value, int places, bool growLeft = false);

// Where the numbers of an hours-and-minutes pair stand, as offsets from the hours column's
// start: character widths plus millimetres.
struct Offset {
    double chars = 0;
    double mm = 0;
    double at(double start) const { return start + chars * NCHARLENGTH + mm; }
};
struct PairPlaces {
    Offset hours;
    int hoursPlaces = 2;
    bool hoursGrow = false;     // too many digits reach left instead of printing asterisks
    Offset colon;
    Offset minutes;
};

// What a printed column shows.
enum class ColumnShows {
    Text,           // the first as many characters of its cell as the column is wide
    RunningNumber,  // the number of the printed row ("BR")
    Hours,          // an hours-and-minutes pair: its minutes are the next column's cell
    Minutes,        // the minutes half of a pair, printed by the hours column on its left
};

struct PrintColumn {
    int width = 0;          // in characters; 0 for a minutes half
    int cell = -1;          // the row cell it shows (0-based), -1 for the running number
    ColumnShows shows = ColumnShows::Text;
};

struct PrintLayout {
    QString heading;                 // the title in the page header
    bool employeeLine = false;       // "BR": the chosen employee under the heading
    QList<QStringList> titleRows;    // each row: one title cell per column
    QList<PrintColumn> columns;
    PairPlaces rowPair;              // in a row
    PairPlaces footerPair;           // in the page footer
    bool normaliseRowPairs = false;  // the recapitulation's sums print carried into hours
};

// The three layouts, from the title rows and width tables of the text table in force.
PrintLayout bookLayoutBR();
PrintLayout bookLayoutSR();
PrintLayout rekapLayout();

// Each column's start: the first at the table's left edge, every next one its width plus one
// character width further, a width of 0 included.
QList<double> columnStarts(const PrintLayout& layout);
// The sum over all columns of (width + 1) character widths.
double tableWidth(const PrintLayout& layout);
// The columns that begin an hours-and-minutes pair, in order.
QList<int> hoursColumns(const PrintLayout& layout);

// The rows a print reads, in the order it prints them (the grid's current order).
struct PrintRows {
    int count = 0;
    std::function<QString(int row, int cell)> cell;
};

// One printed page: its rows and the running totals its footer shows (one normalised pair per
// hours column: the sum of every row printed up to the end of the page).
struct PlannedPage {
    int firstRow = 0;
    int rowCount = 0;
    QList<registers::HoursMinutes> totals;
};

// The pagination of a print: at most 38 rows a page, a new page only when a further row
// follows, so no rows still give one page.
struct PrintPlan {
    QList<PlannedPage> pages;
};

PrintPlan planPrint(const PrintLayout& layout, const PrintRows& rows);

// What the page header tells besides the layout.
struct PrintHeader {
    QString company;    // MNAZIV
    QString seat;       // MSEDISTE
    QString employee;   // "BR": the chosen employee, surname first
    QString dateFrom;   // dotted dates, empty when the picker held none
    QString dateTo;
};

// A whole print: everything a page needs to be drawn at any time.
struct PrintJob {
    PrintLayout layout;
    PrintHeader header;
    PrintRows rows;
    PrintPlan plan;
};

// The vertical places of a page, in mm.
double periodTop(const PrintLayout& layout);
double ruleTop(const PrintLayout& layout);
double firstRowTop(const PrintLayout& layout);

// Records page index of the job onto document's current page: the header, the rows and the
// footer. It never starts a page of its own.
void drawPrintPage(platform::PrintDocument& document, const PrintJob& job, int index);
// The header, a row and the footer, as drawPrintPage places them.
void drawPageHeader(platform::PrintDocument& document, const PrintJob& job);
void drawRow(platform::PrintDocument& document, const PrintJob& job, int row, int number,
             double y);
void drawPageFooter(platform::PrintDocument& document, const PrintJob& job,
                    const PlannedPage& page);

// The document of a job: one page per planned page, each drawn when it is painted or read.
// The rows the job reads must stay as they are while the document lives.
platform::PrintDocument makeDocument(const PrintJob& job);

// The print run: the printer dialog (set up for A4 landscape; the user may change it), the
// error box when it gives no printer, then the preview of the job's pages, from which the user
// prints. The plan is made only once a printer was chosen.
void runPrint(QWidget* parent, PrintJob job);

} // namespace book
