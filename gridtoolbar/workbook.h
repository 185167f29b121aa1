#pragma once
// The spreadsheet form of an exported table, as one worksheet of an .xlsx workbook: every
// cell text ("@") in Arial 12; the bold title in A1; row 2 empty; the header row in row 3,
// bold, its cells filled rose and underlined by a thin continuous border; the rows from row 4;
// the panes frozen below row 1; the columns fitted to their contents; A1 selected.
// The worksheet is streamed row by row (libxlsxwriter's constant-memory mode), so a long list
// costs no more memory than a short one.
#include "gridtoolbar/gridread.h"
#include "gridtoolbar/listgrid.h"

#include <QList>
#include <optional>

#include <QString>
#include <QStringList>

namespace gridtoolbar {

// Colour index 38 of the spreadsheet program's standard 56-colour palette (rose), as RGB.
inline constexpr unsigned kHeaderFill = 0xFF99CC;

// Writes the workbook to path, replacing what is there; false when it cannot be written whole.
// A column whose kind is Number holds its numbers as numbers ("8,50" as 8.5, shown with two
// decimals); its other texts, and every column without a kind, stay text.
bool writeWorkbook(const QString& title, const QStringList& headers, const ExportRows& rows,
                   const QString& path, const QList<ExportKind>& kinds = {});

// The number a cell of a Number column holds: a decimal comma or point, a sign, blanks around;
// none for any other text, which the sheet keeps as text.
std::optional<double> sheetNumber(const QString& text);

// The column width, in the spreadsheet's character units, that shows the text whole in
// Arial 12 (bold or not). The spreadsheet format stores no fitted widths, so they are
// computed from the advance widths of Arial's characters.
double fittedColumnWidth(const QString& text, bool bold);

} // namespace gridtoolbar
