/*
 * Declares the payroll totals window: the report filter's period pickers and employee combo, a
 * cancel button, and a grid whose columns are rebuilt on each load. Each load reads the totals for
 * the chosen period and employee, sets the columns, passes one row per employee to the list, and
 * keeps those columns and totals in a shared record. The print's closing row sums that record, so
 * it matches the rows last loaded. Resizing only places the report controls by the window's
 * height.
 */
#include "book/windows/payrollwindow.h"

#include "book/payrolltotals.h"
#include "book/windows/izvcommon.h"
#include "shell/appcontext.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <memory>

namespace book {

using shell::T;

namespace {

// The grid columns alone, in the same order as the totals columns they come from.
QList<gridtoolbar::ListColumn> listColumns(const QList<TotalsColumn>& columns)
{
    QList<gridtoolbar::ListColumn> list;
    for (const TotalsColumn& c : columns)
        list.append(c.column);
    return list;
}

// The report's controls and what the last load read, so that the print's row of totals sums
// the rows shown.
struct PayrollControls {
    ReportControls report;
    struct Last {
        QList<TotalsColumn> columns;
        QList<EmployeeTotals> totals;
    };
    // Kept behind a pointer so that the rows callback, which gets the controls as const, can still
    // record each load; every copy of the controls shares this one record.
    std::shared_ptr<Last> last = std::make_shared<Last>();
};

PayrollControls makeControls(gridtoolbar::ListWindow& window)
{
    PayrollControls p;
    ReportControls& c = p.report;
    c = addReportFilter(
        window,
        {QStringLiteral("lblZbirPlataDatum1"), QStringLiteral("txtZbirPlataDatum1"),
         QStringLiteral("lblZbirPlataDatum2"), QStringLiteral("txtZbirPlataDatum2")},
        {QStringLiteral("lblZbirPlataVraboteniOpis"), QStringLiteral("cbZbirPlataVraboteniOpis")},
        T.CVALUEVKUPNOSTAVKIREKAP);
    c.buttons = {{addCancelButton(window), 590}};
    return p;
}

void resizeWindow(gridtoolbar::ListWindow& window, const PayrollControls& controls, int W, int H)
{
    ZBIRPLATAFORMRESIZE(window, controls.report, W, H);
}

} // namespace

gridtoolbar::ListWindowDef zbirPlataWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmZbirPlata");
    def.grid = QStringLiteral("grdZbirPlata");
    def.title = T.CTITZBIRPLATA;
    // As wide as the report by days: its employee combo at 800 to 1100 clears the search bar.
    def.size = {1450, 600};
    def.columns = listColumns(totalsColumns());
    gridtoolbar::WindowControls<PayrollControls> controls;
    controls.make = makeControls;
    controls.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow& window, const PayrollControls& p,
                           const gridtoolbar::RowSink& sink) {
        const ReportControls& c = p.report;
        *p.last = {};
        std::optional<PayrollTotals> payroll =
            readPayrollTotals(shell::app().DB(), {c.period.first(), c.period.last(), c.employeeId()});
        if (!payroll)
            return false;
        // A column of days for each kind of absence in the period; none without one.
        const QList<TotalsColumn> columns = totalsColumns(payroll->absenceKinds);
        // Set before any row is passed on, so each row meets the columns it was built for.
        window.setColumns(listColumns(columns));
        for (const EmployeeTotals& t : payroll->totals)
            sink(totalsRow(columns, t));
        *p.last = {columns, std::move(payroll->totals)};
        return true;
    });
    controls.resize = resizeWindow;
    gridtoolbar::declareControls(def, std::move(controls));
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    def.printHeading = [](const gridtoolbar::ListWindow& window) {
        const PayrollControls* p = window.controls<PayrollControls>();
        return p ? printHeading(p->report) : QStringList();
    };
    def.printClosingRow = [](const gridtoolbar::ListWindow& window) {
        const PayrollControls* p = window.controls<PayrollControls>();
        // No controls, or no load has succeeded yet: no closing row.
        if (!p || p->last->columns.isEmpty())
            return QStringList();
        // The totals of the last load, summed per column and laid out as one more row in the same
        // columns.
        QStringList row = totalsRow(p->last->columns, columnTotals(p->last->totals));
        row.last().clear();   // the hidden key
        return row;
    };
    return def;
}

void ZBIRPLATA()
{
    gridtoolbar::openListWindow(zbirPlataWindow(), shell::frmMain());
}

// The width is ignored; the controls are placed by the height alone.
void ZBIRPLATAFORMRESIZE(gridtoolbar::ListWindow& window, const ReportControls& controls, int, int H)
{
    placeReportControls(window, controls, H);
}

} // namespace book
