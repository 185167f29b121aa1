#include "book/windows/payrollwindow.h"

#include "book/payrolltotals.h"
#include "book/windows/izvcommon.h"
#include "shell/appcontext.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

namespace book {

using shell::T;

namespace {

QList<gridtoolbar::ListColumn> listColumns(const QList<TotalsColumn>& columns)
{
    QList<gridtoolbar::ListColumn> list;
    for (const TotalsColumn& c : columns)
        list.append(c.column);
    return list;
}

ReportControls makeControls(gridtoolbar::ListWindow& window)
{
    ReportControls c = addReportFilter(
        window,
        {QStringLiteral("lblZbirPlataDatum1"), QStringLiteral("txtZbirPlataDatum1"),
         QStringLiteral("lblZbirPlataDatum2"), QStringLiteral("txtZbirPlataDatum2")},
        {QStringLiteral("lblZbirPlataVraboteniOpis"), QStringLiteral("cbZbirPlataVraboteniOpis")},
        T.CVALUEVKUPNOSTAVKIREKAP);
    c.buttons = {{addCancelButton(window), 590}};
    return c;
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
    gridtoolbar::WindowControls<ReportControls> controls;
    controls.make = makeControls;
    controls.loadRows = [](gridtoolbar::ListWindow& window, const ReportControls& c,
                           const gridtoolbar::RowSink& sink) {
        const std::optional<PayrollTotals> payroll =
            readPayrollTotals(shell::app().DB(), {c.period.first(), c.period.last(), c.employeeId()});
        if (!payroll)
            return false;
        // A column of days for each kind of absence in the period; none without one.
        const QList<TotalsColumn> columns = totalsColumns(payroll->absenceKinds);
        window.setColumns(listColumns(columns));
        for (const EmployeeTotals& t : payroll->totals)
            sink(totalsRow(columns, t));
        return true;
    };
    controls.resize = ZBIRPLATAFORMRESIZE;
    gridtoolbar::declareControls(def, std::move(controls));
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    return def;
}

void ZBIRPLATA()
{
    gridtoolbar::openListWindow(zbirPlataWindow(), shell::frmMain());
}

void ZBIRPLATAFORMRESIZE(gridtoolbar::ListWindow& window, const ReportControls& controls, int, int H)
{
    placeReportControls(window, controls, H);
}

} // namespace book
