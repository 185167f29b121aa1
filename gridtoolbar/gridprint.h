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

#include <optional>

namespace gridtoolbar {

struct GridPrintColumn {
    QString header;
    bool printed = true;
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
    QStringList headers;                                 // the printed columns, in print order
    QList<double> widths;                                // their wished widths in mm
    QList<QStringList> rows;                             // their cells, in the grid's order
    int fontSize = 10;
    QSizeF paper{297, 210};                              // the sheet in mm
};

// The measures of the printed grid, in mm.
struct GridPrintMetrics {
    double margin = 10;
    double lineHeight = 0;                               // one table row
    double tableTop = 0;                                 // top of the header row
    double firstRowTop = 0;                              // top of the first row of a page
    double footerTop = 0;                                // top of the page number
    int rowsPerPage = 1;
    QList<double> columnLeft;                            // each column's left edge
    QList<double> columnWidth;                           // each column's width, fitted to the sheet
};

inline const QString gridPrintFace = QStringLiteral("Arial");

GridPrintMetrics gridPrintMetrics(const GridPrintJob& job);
// The print: on every page the title, the header row and as many rows as fit, in the grid's
// order, and the page number "Страна n од N" at the foot. No rows still give one page.
platform::PrintDocument paginateGrid(const GridPrintJob& job);

// The wished print width of a grid column from its width on the screen.
double printWidthOf(int pixels, int fontSize);

} // namespace gridtoolbar
