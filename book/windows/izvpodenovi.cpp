/*
 * Declares the report-by-days window on the list-window component and supplies its query, row
 * shaping and print. makeControls adds the period pickers, the employee combo, the row count and
 * three buttons, and wires the two print buttons to PRINTKNIGA with "BR" or "SR". Each load builds
 * reportStatement from the controls and reads its rows through readBookRows, with a writing line
 * in place of the remark. PRINTKNIGA takes its header from the pickers and the combo, but its rows
 * from the grid as they were last loaded.
 */
#include "book/windows/izvpodenovi.h"

#include "book/windows/izvcommon.h"
#include "book/bookgrid.h"
#include "book/printbook.h"
#include "book/bookrows.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "registers/timefunc.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

namespace book {

using shell::T;

namespace {

const QString kWindow = QStringLiteral("frmIzvPoDenovi");

ReportFilter chosenFilter(const ReportControls& controls)
{
    return {controls.period.first(), controls.period.last(), controls.employeeId()};
}

ReportControls makeControls(gridtoolbar::ListWindow& window)
{
    ReportControls c = addReportFilter(
        window,
        {QStringLiteral("lblIzvPoDenoviKnigaDatum1"), QStringLiteral("txtIzvPoDenoviDatum1"),
         QStringLiteral("lblIzvPoDenoviDatum2"), QStringLiteral("txtIzvPoDenoviDatum2")},
        {QStringLiteral("lblIzvPoDenoviVraboteniOpis"), QStringLiteral("cbIzvPoDenoviVraboteniOpis")},
        T.CVALUEVKUPNOSTAVKIKNIGA);
    QPushButton* br = addReportButton(window, QStringLiteral("btnPecatiKnigaBR"),
                                      T.CCAPTIONPECATIKNIGABR, QStringLiteral("img24Print"), 180,
                                      T.CTOOLTIPPECATIKNIGABR);
    QPushButton* sr = addReportButton(window, QStringLiteral("btnPecatiKnigaSR"),
                                      T.CCAPTIONPECATIKNIGASR, QStringLiteral("img24Print"), 105,
                                      T.CTOOLTIPPECATIKNIGASR);
    c.buttons = {{br, 660}, {sr, 870}, {addCancelButton(window), 1010}};
    // The lambdas hold a copy of the controls and check the guarded pointer, so a click never
    // reaches a window that is already gone.
    QPointer<gridtoolbar::ListWindow> self(&window);
    QObject::connect(br, &QPushButton::clicked, &window,
                     [self, c] { if (self) PRINTKNIGA(*self, c, QStringLiteral("BR")); });
    QObject::connect(sr, &QPushButton::clicked, &window,
                     [self, c] { if (self) PRINTKNIGA(*self, c, QStringLiteral("SR")); });
    return c;
}

} // namespace

BoundStatement reportStatement(const ReportFilter& filter)
{
    BoundStatement statement = filterClause(filter);
    // The filter's clause sits between the select and the order. Ties on a date fall back to k.ID,
    // so the same rows always come in the same order.
    statement.text = T.STRKNIGA + statement.text + QStringLiteral(" ORDER BY k.Datum, k.ID");
    return statement;
}

QStringList reportRow(const QStringList& stored)
{
    QStringList row = stored;
    // Padding keeps every index below in range for a short row; the padded cells read as empty
    // text.
    while (row.size() < kBookColumns)
        row.append(QString());
    row[kColDatum] = dottedFromCompact(row.at(kColDatum));
    long long hours = 0, minutes = 0;
    // The cells from kColFirstCategory up to kColVkCasovi alternate hours and minutes, an even
    // offset being hours. For example, cells 8, 30, 2, 45 sum to 10 hours and 75 minutes before
    // KONVERTHHMM.
    for (int i = kColFirstCategory; i < kColVkCasovi; ++i) {
        // Each category cell is rewritten as the whole number storedNumber reads from it.
        const long long value = storedNumber(row.at(i));
        row[i] = QString::number(value);
        ((i - kColFirstCategory) % 2 == 0 ? hours : minutes) += value;
    }
    const registers::HoursMinutes total = registers::KONVERTHHMM(int(hours), int(minutes));
    row[kColVkCasovi] = QString::number(total.hours);
    row[kColVkMinuti] = QString::number(total.minutes);
    // The stored remark is neither shown nor printed: a line to write on stands in its place.
    row[kColKomentar] = QString(20, QLatin1Char('_'));
    return row;
}

QList<registers::EmployeeItem> employeeChoices()
{
    return registers::employeeItems(shell::app().DB());
}

gridtoolbar::ListWindowDef izvPoDenoviWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = kWindow;
    def.grid = QStringLiteral("grdIzvPoDenovi");
    def.title = T.CTITIZVPODENOVI;
    def.size = {1450, 600};
    // No alignment table: every column left-aligned.
    def.columns = bookGridColumns(GridAlignment::AllLeft);
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    gridtoolbar::WindowControls<ReportControls> controls;
    controls.make = makeControls;
    // The statement is built from the controls at each load, so a reload uses the period and
    // employee chosen at that moment.
    controls.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&, const ReportControls& c, const gridtoolbar::RowSink& sink) {
        const BoundStatement statement = reportStatement(chosenFilter(c));
        // As the book reads its rows: bytes into the list, no string made for a value it holds.
        return readBookRows(shell::app().DB(), statement.text, statement.values, RemarkCell::Line, sink);
    });
    // Only the height reaches placeReportControls; the width is ignored.
    controls.resize = IZVPODENOVIFORMRESIZE;
    gridtoolbar::declareControls(def, std::move(controls));
    return def;
}

void IZVPODENOVI()
{
    gridtoolbar::openListWindow(izvPoDenoviWindow(), shell::frmMain());
}

void IZVPODENOVIGETDATA(gridtoolbar::ListWindow& window)
{
    // Reloading runs the window's row function again with the current controls.
    window.reload();
}

void IZVPODENOVIFORMRESIZE(gridtoolbar::ListWindow& window, const ReportControls& controls, int, int H)
{
    placeReportControls(window, controls, H);
}

void PRINTKNIGA(gridtoolbar::ListWindow& window, const ReportControls& controls, const QString& variant)
{
    // Any variant other than "BR" prints the several-employee layout.
    const bool byEmployee = variant == QLatin1String("BR");
    const bool chosen = !controls.employeeId().isEmpty();
    // The one-employee book needs an employee: told by the key, since a name may be empty.
    if (byEmployee && !chosen) {
        platform::MsgBox(T.CPORNEEIZBRANVRABOTEN);
        return;
    }
    PrintJob job;
    job.layout = byEmployee ? bookLayoutBR() : bookLayoutSR();
    job.header = periodHeader(controls.period.first(), controls.period.last());
    // Without a chosen employee, the header's employee stays as periodHeader left it.
    if (chosen)
        job.header.employee = controls.employee->currentData(registers::kEmployeeNameRole).toString();
    // The rows are the grid's cells, already shaped by reportRow, in the grid's current order.
    job.rows = gridRows(window);
    runPrint(&window, std::move(job));
}

} // namespace book
