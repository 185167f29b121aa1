#include "book/windows/historywindow.h"

#include "book/closedmonths.h"
#include "book/history.h"
#include "book/historychain.h"
#include "book/windows/izvcommon.h"
#include "book/windows/izvpodenovi.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/waitwindow.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QPushButton>

using shell::T;

namespace book {

namespace {

const QString kWindow = QStringLiteral("frmIstorijaKniga");

QList<gridtoolbar::ListColumn> columns()
{
    return tableColumns(T.AHEADERSISTORIJAKNIGA, T.AWIDTHSISTORIJAKNIGA, [](int i, gridtoolbar::ListColumn& c) {
        if (i == 0 || i == 4) {
            c.kind = gridtoolbar::ColumnKind::Number;
            c.alignment = Qt::AlignRight;
        } else if (i == 5) {
            c.kind = gridtoolbar::ColumnKind::Date;
        }
    });
}

HistoryFilter chosenFilter(const ReportControls& controls)
{
    HistoryFilter filter{controls.period.first(), controls.period.last(), std::nullopt};
    if (const QString key = controls.employeeId(); !key.isEmpty())
        filter.employeeId = key.toLongLong();
    return filter;
}

void PROVERI()
{
    HistoryCheck check;
    {
        platform::WaitWindow wait(T.CPORSEPREZEMAATPODATOCITEODBAZA);
        check = checkHistory(shell::app().DB());
    }
    if (!check.ran)
        return;   // the query's message was shown
    if (!check.brokenAt && check.changes.isEmpty())
        platform::MsgInfo(checkReport(check), T.CTITISTORIJAKNIGA);
    else
        platform::MsgStop(checkReport(check), T.CTITISTORIJAKNIGA);
}

ReportControls makeControls(gridtoolbar::ListWindow& window)
{
    // The month under way, whose changes a clerk looks at first; set before the window loads.
    const QDate today = platform::today();
    ReportControls c = addReportFilter(
        window,
        {QStringLiteral("lblIstorijaKnigaDatum1"), QStringLiteral("txtIstorijaKnigaDatum1"),
         QStringLiteral("lblIstorijaKnigaDatum2"), QStringLiteral("txtIstorijaKnigaDatum2")},
        {QStringLiteral("lblIstorijaKnigaVraboteni"), QStringLiteral("cbIstorijaKnigaVraboteni")},
        T.CVALUEVKUPNOSTAVKIKNIGA, QDate(today.year(), today.month(), 1),
        QDate(today.year(), today.month(), today.daysInMonth()));
    QPushButton* check = addReportButton(window, QStringLiteral("btnProveri"), T.CCAPTIONPROVERI,
                                         QStringLiteral("img24OK"), 140, T.CTOOLTIPPROVERI);
    QObject::connect(check, &QPushButton::clicked, &window, [] { PROVERI(); });
    c.buttons = {{check, 660}, {addCancelButton(window), 870}};
    return c;
}

} // namespace

HistoryQuery historyQuery(const HistoryFilter& filter)
{
    HistoryQuery query{QStringLiteral("SELECT h.ID, h.Vreme, h.Korisnik, h.Dejstvie, h.KnigaID, h.Datum, "
                                      "COALESCE(v.Prezime || ' ' || v.Ime, h.VraboteniID), h.Pred, h.Potoa "
                                      "FROM IstorijaKniga h LEFT JOIN Vraboteni v ON v.ID = h.VraboteniID WHERE "),
                       {}};
    QStringList conditions;
    if (filter.from.isValid()) {
        conditions << QStringLiteral("h.Datum >= ?");
        query.values << compactDate(filter.from);
    }
    if (filter.to.isValid()) {
        conditions << QStringLiteral("h.Datum <= ?");
        query.values << compactDate(filter.to);
    }
    if (filter.employeeId) {
        conditions << QStringLiteral("h.VraboteniID = ?");
        query.values << *filter.employeeId;
    }
    if (conditions.isEmpty())
        conditions << QStringLiteral("1 = 1");
    query.text += conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY h.ID");
    return query;
}

QStringList historyRow(const QStringList& stored)
{
    QStringList row = stored;
    while (row.size() < 9)
        row.append(QString());
    const QString action = row.at(3);
    row[3] = actionText(action);
    row[5] = dottedFromCompact(row.at(5));
    row[7] = readableImage(row.at(7), action);
    row[8] = readableImage(row.at(8), action);
    return row;
}

gridtoolbar::ListWindowDef historyWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = kWindow;
    def.grid = QStringLiteral("grdIstorijaKniga");
    def.title = T.CTITISTORIJAKNIGA;
    def.size = {1500, 600};
    def.columns = columns();
    gridtoolbar::WindowControls<ReportControls> controls;
    controls.make = makeControls;
    controls.loadRows = [](gridtoolbar::ListWindow&, const ReportControls& c, const gridtoolbar::RowSink& sink) {
        shell::Db* db = shell::app().DB();
        // A database without the history has none to show.
        if (!hasTable(db, QStringLiteral("IstorijaKniga")))
            return true;
        const HistoryQuery query = historyQuery(chosenFilter(c));
        return shell::forEachRow(db, query.text, query.values,
                                 [&sink](const QStringList& row) { sink(historyRow(row)); });
    };
    controls.resize = [](gridtoolbar::ListWindow& window, const ReportControls& c, int, int H) {
        placeReportControls(window, c, H);
    };
    gridtoolbar::declareControls(def, std::move(controls));
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    return def;
}

void ISTORIJAKNIGA()
{
    gridtoolbar::openListWindow(historyWindow(), shell::frmMain());
}

} // namespace book
