#pragma once
// The report by days (frmIzvPoDenovi): the book entries of a period, of one employee or of all,
// in a read-only grid with their effective hours, printed as the book of working time for one
// employee ("BR", with a running number) or for several ("SR", with a name column).
#include "book/windows/layer.h"
#include "book/bookcolumns.h"
#include "book/bookentry.h"
#include "book/reportfilter.h"
#include "gridtoolbar/listwindow.h"
#include "registers/employeefilter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace book {


// The book entries of the filter, in date order and within a date by key, so that a print and
// its running numbers never vary.
BoundStatement reportStatement(const ReportFilter& filter);
// A result row of reportStatement as the report shows it: the dotted date, the categories as
// whole numbers, the effective hours, underscores in place of the remark.
QStringList reportRow(const QStringList& stored);

// The employee combo's items after its empty first one: "name-personal number" per employee.
QList<registers::EmployeeItem> employeeChoices();

gridtoolbar::ListWindowDef izvPoDenoviWindow();

// Opens the report window from the menu; an open one is left as it is.
void IZVPODENOVI();
// Reloads the rows from the pickers and the combo.
void IZVPODENOVIGETDATA(gridtoolbar::ListWindow& window);
struct ReportControls;
// Places the controls for the window's size.
void IZVPODENOVIFORMRESIZE(gridtoolbar::ListWindow& window, const ReportControls& controls, int W, int H);
// Prints the book from the rows in the grid's order, variant "BR" or "SR", for the period and
// the employee the controls name.
void PRINTKNIGA(gridtoolbar::ListWindow& window, const ReportControls& controls, const QString& variant);

} // namespace book
