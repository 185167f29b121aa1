#pragma once
// The recapitulation (frmIzvRekap): per employee with entries in a period, the sums of the five
// categories and the effective hours, in a read-only grid, and their print.
#include "book/windows/layer.h"
#include "book/windows/izvpodenovi.h"
#include "gridtoolbar/listwindow.h"

#include <QDate>
#include <QStringList>

namespace book {

// The recapitulation's cells: the name, the ten sums (hours, then minutes, in category order),
// the effective hours, the employee's key.
inline constexpr int kRekapColumns = 14;
inline constexpr int kRekapFirstSum = 1;
inline constexpr int kRekapVkCasovi = 11;
inline constexpr int kRekapVkMinuti = 12;

// The sums of the period per employee, in the order of the employees' keys.
BoundStatement rekapStatement(const QDate& from, const QDate& to);
// A result row as the grid shows it: the sums as whole numbers (minutes as summed, not carried)
// and the normalised effective hours.
QStringList rekapRow(const QStringList& stored);

gridtoolbar::ListWindowDef izvRekapWindow();

// Opens the recapitulation from the menu; an open one is left as it is.
void IZVREKAP();
void IZVREKAPGETDATA(gridtoolbar::ListWindow& window);
void IZVREKAPFORMRESIZE(gridtoolbar::ListWindow& window, const ReportControls& controls, int W, int H);
// Prints the rows in the grid's order, for the period the controls name.
void PRINTREKAP(gridtoolbar::ListWindow& window, const ReportControls& controls);

} // namespace book
