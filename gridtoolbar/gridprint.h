#pragma once
// What the grid print wizard prints and keeps, without a window: the layout a user chose for
// one grid of one window, the layout file that keeps them ("reports.cfg", one section per window
// and grid), and the pagination of the grid's rows into a recorded print.
#include "platform/printdocument.h"

#include <QList>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace gridtoolbar {

struct GridPrintColumn {
    QString header;
    bool printed = true;
    int place = 1;       // among the grid's columns of this header, from 1 (headers may repeat)
    bool operator==(const GridPrintColumn&) const = default;
};

struct GridPrintLayout {
    QString title;
    int fontSize = 10;                                   // points
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QList<GridPrintColumn> columns;                      // in the order the user set
    bool operator==(const GridPrintLayout&) const = default;
};

inline constexpr int minFontSize = 6;
inline constexpr int maxFontSize = 24;

// The layout file in the current folder.
QString layoutFileName();
// The section of a grid of a window: "frmX/grdX".
QString layoutSection(const QString& window, const QString& grid);

// The layout of a section in the text of a layout file; none when the section is missing.
std::optional<GridPrintLayout> parseLayout(const QString& fileText, const QString& section);
// The text of a layout file with the section set to the layout, every other section kept as it was.
QString replaceLayout(const QString& fileText, const QString& section, const GridPrintLayout& layout);

// The same on the file itself. A missing or unreadable file holds no layouts; saving gives false
// when the file cannot be written, and leaves the old file whole then.
std::optional<GridPrintLayout> loadLayout(const QString& fileName, const QString& section);
bool saveLayout(const QString& fileName, const QString& section, const GridPrintLayout& layout);

// The rows of a grid as they are to be printed.
struct GridPrintJob {
    QString title;
    QStringList heading;                                 // lines under the title on every page, each wrapped
    QStringList headers;                                 // the printed columns, in print order
    QList<QStringList> rows;                             // their cells, in the grid's order
    // A long list is not copied: when cell is set, the rowCount rows are read through it, once
    // to measure the columns and again as each page is made. rows is then not used.
    qsizetype rowCount = 0;
    std::function<QString(qsizetype row, qsizetype column)> cell;
    // A last row after the grid's rows, by printed column (a row of totals); none when empty.
    QStringList closing;
    int fontSize = 10;                                   // the size chosen, in points
    QSizeF paper{297, 210};                              // the sheet in mm
};

// The smallest size a table is made to fit at; a table still too wide wraps its cells there.
inline constexpr double minReadableSize = 6;

// The measures of the printed grid, in mm.
struct GridPrintMetrics {
    double margin = 10;
    double fontSize = 10;                                // the size printed
    bool wrapped = false;                                // cells wrap within their columns
    double lineHeight = 0;                               // one line of a table row
    QStringList headingLines;                            // the heading as it wraps to the sheet
    double headingTop = 0;                               // top of its first line
    double tableTop = 0;                                 // top of the header row
    double firstRowTop = 0;                              // top of the first row of a page
    double footerTop = 0;                                // top of the page number
    int rowsPerPage = 1;                                 // rows of one line that fit a page
    QList<double> columnLeft;                            // each column's left edge
    QList<double> columnWidth;                           // each column's width
    QList<qsizetype> pageStarts;                         // the first row of each page
};

inline const QString gridPrintFace = QStringLiteral("Arial");
// Room between a column's edge and its text, on either side (mm).
inline constexpr double gridCellPad = 1.0;

// The widest text and the widest word of each printed column, its header (bold) included, at
// the chosen size (mm): what a column needs on one line, and the least it needs when it wraps.
struct GridPrintWidths {
    QList<double> text;
    QList<double> word;
};
GridPrintWidths measureColumns(const GridPrintJob& job);
GridPrintMetrics gridPrintMetrics(const GridPrintJob& job);
GridPrintMetrics gridPrintMetrics(const GridPrintJob& job, const GridPrintWidths& widest);
// The lines a cell's text takes in a column of width mm (one when it fits or is empty).
QStringList wrapCell(const QString& text, double size, bool bold, double width);

// The print: on every page the title, the heading's lines, the header row and as many rows as
// fit, in the grid's order, the closing row after the last, and the page number "Страна n од N" at the foot. No rows still give one page. Each
// column is as wide as its widest text; a table wider than the sheet is printed smaller until
// it fits, down to minReadableSize, and then wraps its cells; a narrower one spreads across the
// sheet. Wrapped columns keep their widest word whole where the sheet has room for every
// column's. The pages are made as they are painted, and the print can be laid out again for
// another sheet.
platform::PrintDocument paginateGrid(const GridPrintJob& job);

} // namespace gridtoolbar
