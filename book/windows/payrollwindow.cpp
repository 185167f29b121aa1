#include "book/windows/payrollwindow.h"

#include "book/payrolltotals.h"
#include "book/windows/izvcommon.h"
#include "shell/appcontext.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

namespace book {

using shell::T;

namespace {

const QString kFrom = QStringLiteral("txtZbirPlataDatum1");
const QString kTo = QStringLiteral("txtZbirPlataDatum2");
const QString kCombo = QStringLiteral("cbZbirPlataVraboteniOpis");

QList<gridtoolbar::ListColumn> listColumns(const QList<TotalsColumn>& columns)
{
    QList<gridtoolbar::ListColumn> list;
    for (const TotalsColumn& c : columns)
        list.append(c.column);
    return list;
}

void addControls(gridtoolbar::ListWindow& window)
{
    addPeriodPickers(window, {QStringLiteral("lblZbirPlataDatum1"), kFrom,
                              QStringLiteral("lblZbirPlataDatum2"), kTo});
    addEmployeeCombo(window, {QStringLiteral("lblZbirPlataVraboteniOpis"), kCombo});
    addRowCount(window, T.CVALUEVKUPNOSTAVKIREKAP);
    addCancelButton(window);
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
    def.loadRows = [](gridtoolbar::ListWindow& window, const gridtoolbar::RowSink& sink) {
        const std::optional<PayrollTotals> payroll = readPayrollTotals(
            shell::app().DB(),
            {pickedDate(window, kFrom), pickedDate(window, kTo), chosenEmployeeId(window, kCombo)});
        if (!payroll)
            return false;
        // A column of days for each kind of absence in the period; none without one.
        const QList<TotalsColumn> columns = totalsColumns(payroll->absenceKinds);
        window.setColumns(listColumns(columns));
        for (const EmployeeTotals& t : payroll->totals)
            sink(totalsRow(columns, t));
        return true;
    };
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    def.addControls = addControls;
    def.resize = ZBIRPLATAFORMRESIZE;
    return def;
}

void ZBIRPLATA()
{
    gridtoolbar::openListWindow(zbirPlataWindow(), shell::frmMain());
}

void ZBIRPLATAFORMRESIZE(gridtoolbar::ListWindow& window, int, int H)
{
    placeRowCount(window, H);
    placeButton(window, QStringLiteral("btnCancel"), 590, H);
}

} // namespace book
