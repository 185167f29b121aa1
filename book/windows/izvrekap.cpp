/*
 * Declares the recapitulation window on the list-window component: its columns, controls, query
 * and row shaping. Each load builds rekapStatement from the two period pickers and runs it in one
 * call. rekapRow then reshapes every result row before the grid receives the list. The print
 * button sends the grid's rows, with a header for the pickers' period, to the recapitulation
 * layout.
 */
#include "book/windows/izvrekap.h"

#include "book/windows/izvcommon.h"
#include "book/bookgrid.h"
#include "book/printbook.h"
#include "registers/timefunc.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QPointer>
#include <QPushButton>

namespace book {

using shell::T;

namespace {

QList<gridtoolbar::ListColumn> columns()
{
    // The name cell at index 0 stays text. Every cell from the first sum on, the effective hours
    // and the key included, is a number column.
    return tableColumns(T.AHEADERSREKAP, T.AWIDTHSREKAP, [](int i, gridtoolbar::ListColumn& c) {
        if (i >= kRekapFirstSum)
            c.kind = gridtoolbar::ColumnKind::Number;
    });
}

ReportControls makeControls(gridtoolbar::ListWindow& window)
{
    ReportControls c;
    c.period = addPeriodPickers(window, {QStringLiteral("lblIzvRekapDatum1"), QStringLiteral("txtIzvRekapDatum1"),
                                         QStringLiteral("lblIzvRekapDatum2"), QStringLiteral("txtIzvRekapDatum2")});
    c.count = addRowCount(window, T.CVALUEVKUPNOSTAVKIREKAP);
    QPushButton* print = addReportButton(window, QStringLiteral("btnPecatiRekap"),
                                         T.CCAPTIONPECATI, QStringLiteral("img24Print"), 180,
                                         T.CTOOLTIPPECATI);
    c.buttons = {{print, 590}, {addCancelButton(window), 800}};
    QPointer<gridtoolbar::ListWindow> self(&window);
    QObject::connect(print, &QPushButton::clicked, &window,
                     [self, c] { if (self) PRINTREKAP(*self, c); });
    return c;
}

} // namespace

BoundStatement rekapStatement(const QDate& from, const QDate& to)
{
    // The statement starts as the bare select with no bound values, so each condition added below
    // must push its own value.
    BoundStatement statement{T.STRREKAP, {}};
    QStringList conditions;
    // An invalid date adds "1 = 1" and no value, so the WHERE is never empty and the placeholders
    // match the values. For example, with only the end valid the clause reads "WHERE 1 = 1 AND
    // k.Datum <= ?" with one value.
    if (from.isValid()) {
        conditions << QStringLiteral("k.Datum >= ?");
        // The date is bound in the compact form that reportRow's dottedFromCompact reads back from
        // Datum.
        statement.values << compactDate(from);
    } else {
        conditions << QStringLiteral("1 = 1");
    }
    if (to.isValid()) {
        conditions << QStringLiteral("k.Datum <= ?");
        statement.values << compactDate(to);
    } else {
        conditions << QStringLiteral("1 = 1");
    }
    // Grouping gives one row per employee with at least one entry in the period. Employees without
    // entries do not appear.
    statement.text += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "))
                      + QStringLiteral(" GROUP BY k.VraboteniID ORDER BY k.VraboteniID");
    return statement;
}

QStringList rekapRow(const QStringList& stored)
{
    QStringList row = stored;
    // Padding keeps the indexes below in range when the result has fewer cells than kRekapColumns.
    while (row.size() < kRekapColumns)
        row.append(QString());
    long long hours = 0, minutes = 0;
    // Cells 1 to 10 alternate hours and minutes by category. For example, sums 150, 90 and 3, 20
    // add to 153 hours and 110 minutes, and only the total is passed through KONVERTHHMM.
    for (int i = kRekapFirstSum; i < kRekapVkCasovi; ++i) {
        // A sum over values that are no whole numbers is SQLite's real: its whole part counts.
        const long long value = storedNumber(row.at(i));
        row[i] = QString::number(value);
        ((i - kRekapFirstSum) % 2 == 0 ? hours : minutes) += value;
    }
    const registers::HoursMinutes total = registers::KONVERTHHMM(int(hours), int(minutes));
    row[kRekapVkCasovi] = QString::number(total.hours);
    row[kRekapVkMinuti] = QString::number(total.minutes);
    return row;
}

gridtoolbar::ListWindowDef izvRekapWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmIzvRekap");
    def.grid = QStringLiteral("grdIzvRekap");
    def.title = T.CTITIZVREKAP;
    def.size = {1080, 600};
    def.columns = columns();
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    gridtoolbar::WindowControls<ReportControls> controls;
    controls.make = makeControls;
    controls.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&, const ReportControls& c) {
        const BoundStatement statement = rekapStatement(c.period.first(), c.period.last());
        // The whole result is read at once; there is no slice reader as in the book window.
        QList<QStringList> rows = shell::SQL(shell::app().DB(), statement.text, statement.values).rows;
        for (QStringList& row : rows)
            row = rekapRow(row);
        return rows;
    });
    controls.resize = IZVREKAPFORMRESIZE;
    gridtoolbar::declareControls(def, std::move(controls));
    return def;
}

void IZVREKAP()
{
    gridtoolbar::openListWindow(izvRekapWindow(), shell::frmMain());
}

void IZVREKAPGETDATA(gridtoolbar::ListWindow& window)
{
    window.reload();
}

// The width is ignored; only the height places the controls.
void IZVREKAPFORMRESIZE(gridtoolbar::ListWindow& window, const ReportControls& controls, int, int H)
{
    placeReportControls(window, controls, H);
}

void PRINTREKAP(gridtoolbar::ListWindow& window, const ReportControls& controls)
{
    PrintJob job;
    job.layout = rekapLayout();
    job.header = periodHeader(controls.period.first(), controls.period.last());
    job.rows = gridRows(window);
    runPrint(&window, std::move(job));
}

} // namespace book
