/*
 * The window's declaration on the list-window component, with its loader and the history check.
 * The controls are made once: the report filter, a check box that moves the period onto the day of
 * the change, and the buttons "Провери" and cancel. Each reload first asks whether IstorijaKniga
 * exists, then reads the absence kinds, builds the query from the controls' filter and hands each
 * stored row to the grid as historyRow shapes it. historyQuery builds the SQL text and its
 * positional values together, so every placeholder gets its value in the same order.
 */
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

#include <QCheckBox>
#include <QDateTime>
#include <QPointer>
#include <QPushButton>

using shell::T;

namespace book {

namespace {

const QString kWindow = QStringLiteral("frmIstorijaKniga");

// In the query's order, columns 0 and 4 are ID and KnigaID, shown as right-aligned numbers, and
// column 5 is Datum, shown as a date.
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

// The report's filter and, beside its pickers, whether they mean the day of the change.
struct HistoryControls {
    ReportControls report;
    QCheckBox* byChangeDay = nullptr;   // chkIstorijaKnigaPoVreme
};

HistoryFilter chosenFilter(const HistoryControls& controls)
{
    const ReportControls& c = controls.report;
    // The employee stays nullopt, meaning every employee, unless the combo gives a non-empty key.
    HistoryFilter filter{c.period.first(), c.period.last(), std::nullopt, controls.byChangeDay->isChecked()};
    if (const QString key = c.employeeId(); !key.isEmpty())
        filter.employeeId = key.toLongLong();
    return filter;
}

// The kinds of absence by key, so that an absence's row names its kind.
QHash<QString, QString> absenceKinds(shell::Db* db)
{
    QHash<QString, QString> kinds;
    // A later row with the same ID replaces the earlier one in the hash.
    shell::forEachRow(db, QStringLiteral("SELECT ID, Opis FROM VidoviOtsustva"), {},
                      [&](const QStringList& r) { kinds.insert(r.value(0), r.value(1)); });
    return kinds;
}

void PROVERI()
{
    HistoryCheck check;
    {
        platform::WaitWindow wait(T.CPORSEPREZEMAATPODATOCITEODBAZA);
        check = checkHistory(shell::app().DB());
    }
    // The information box appears only when the chain is unbroken and no change was found;
    // anything else is shown as a stop.
    if (!check.ran)
        return;   // the query's message was shown
    if (!check.brokenAt && check.changes.isEmpty())
        platform::MsgInfo(checkReport(check), T.CTITISTORIJAKNIGA);
    else
        platform::MsgStop(checkReport(check), T.CTITISTORIJAKNIGA);
}

HistoryControls makeControls(gridtoolbar::ListWindow& window)
{
    // The month under way, whose changes a clerk looks at first; set before the window loads.
    const QDate today = platform::today();
    // The defaults run from the 1st to the last day of the current month; a month of 30 days gives
    // the 1st to the 30th.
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
    // These columns are used by placeReportControls, which moves each button on every resize.
    c.buttons = {{check, 660}, {addCancelButton(window), 870}};
    QCheckBox* byChangeDay = platform::addCheckBox(&window, QStringLiteral("chkIstorijaKnigaPoVreme"), T.CVALUEPOVREME,
                                                   {130, 44, 320, 24}, T.CTOOLTIPPOVREME);
    // The reload runs only while the window still exists.
    QPointer<gridtoolbar::ListWindow> self(&window);
    QObject::connect(byChangeDay, &QCheckBox::toggled, &window, [self] { if (self) self->reload(); });
    return {c, byChangeDay};
}

} // namespace

HistoryQuery historyQuery(const HistoryFilter& filter)
{
    // COALESCE shows the surname and first name, or the stored key when the LEFT JOIN finds no
    // employee. The WHERE clause is finished below.
    HistoryQuery query{QStringLiteral("SELECT h.ID, h.Vreme, h.Korisnik, h.Dejstvie, h.KnigaID, h.Datum, "
                                      "COALESCE(v.Prezime || ' ' || v.Ime, h.VraboteniID), h.Pred, h.Potoa "
                                      "FROM IstorijaKniga h LEFT JOIN Vraboteni v ON v.ID = h.VraboteniID WHERE "),
                       {}};
    // The period over one value of the row: a side without a date is open.
    const auto within = [&](const QString& value, const QString& from, const QString& to) {
        QStringList sides;
        if (filter.from.isValid()) {
            sides << value + QStringLiteral(" >= ?");
            query.values << from;
        }
        if (filter.to.isValid()) {
            sides << value + QStringLiteral(" <= ?");
            query.values << to;
        }
        return sides.isEmpty() ? QString() : QLatin1Char('(') + sides.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    };
    QStringList conditions;
    // The first ten characters of Vreme are compared with ISO dates as text. This works because
    // "yyyy-MM-dd" sorts the same way the dates do. A date that is not valid adds neither a side
    // nor a value.
    if (filter.byChangeDay) {
        // Vreme begins with the day, "yyyy-MM-dd".
        const QString period = within(QStringLiteral("substr(h.Vreme, 1, 10)"),
                                      filter.from.toString(QStringLiteral("yyyy-MM-dd")),
                                      filter.to.toString(QStringLiteral("yyyy-MM-dd")));
        if (!period.isEmpty())
            conditions << period;
    } else {
        const QString from = compactDate(filter.from), to = compactDate(filter.to);
        // "after" is built before "before", and arg places it first, so the values pushed match
        // the placeholders in the text.
        const QString after = within(QStringLiteral("h.Datum"), from, to);
        // An entry's image before the change begins with its day then.
        const QString before = within(QStringLiteral("substr(h.Pred, 1, 8)"), from, to);
        // The day before the change applies only to rows with a KnigaID. When neither date is
        // valid, no period condition is added at all.
        if (!after.isEmpty())
            conditions << QStringLiteral("(%1 OR (h.KnigaID IS NOT NULL AND %2))").arg(after, before);
    }
    if (filter.employeeId) {
        conditions << QStringLiteral("h.VraboteniID = ?");
        query.values << *filter.employeeId;
    }
    // "1 = 1" keeps the WHERE clause well formed when no condition applies.
    if (conditions.isEmpty())
        conditions << QStringLiteral("1 = 1");
    query.text += conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY h.ID");
    return query;
}

QStringList historyRow(const QStringList& stored, const QHash<QString, QString>& kinds)
{
    QStringList row = stored;
    // Padding to nine cells keeps the indices below from going out of range on a short row. Cells
    // past the ninth are kept.
    while (row.size() < 9)
        row.append(QString());
    // The time is rewritten only when it parses; otherwise it stays as stored.
    const QDateTime when = QDateTime::fromString(row.at(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (when.isValid())
        row[1] = when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // The raw action is kept before cell 3 is overwritten, because readableImage needs the stored
    // code, not the words.
    const QString action = row.at(3);
    row[3] = actionText(action);
    row[5] = dottedFromCompact(row.at(5));
    row[7] = readableImage(row.at(7), action, kinds);
    row[8] = readableImage(row.at(8), action, kinds);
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
    gridtoolbar::WindowControls<HistoryControls> controls;
    controls.make = makeControls;
    controls.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&, const HistoryControls& c, const gridtoolbar::RowSink& sink) {
        shell::Db* db = shell::app().DB();
        // A database without the history has none to show; a failed question is a failed load.
        const std::optional<bool> table = hasTable(db, QStringLiteral("IstorijaKniga"));
        // When the question fails (nullopt), the load fails. When the table is missing, the load
        // succeeds with no rows.
        if (!table || !*table)
            return table.has_value();
        // The kinds are read again at every load, so a renamed kind shows on the next reload.
        const QHash<QString, QString> kinds = absenceKinds(db);
        const HistoryQuery query = historyQuery(chosenFilter(c));
        return shell::forEachRow(db, query.text, query.values,
                                 [&](const QStringList& row) { sink(historyRow(row, kinds)); });
    });
    controls.resize = [](gridtoolbar::ListWindow& window, const HistoryControls& c, int, int H) {
        placeReportControls(window, c.report, H);
    };
    gridtoolbar::declareControls(def, std::move(controls));
    def.statusBar = false;
    // The top of 80 leaves room below the check box, which ends at row 68.
    def.gridTop = 80;
    def.gridBottom = 180;
    return def;
}

void ISTORIJAKNIGA()
{
    gridtoolbar::openListWindow(historyWindow(), shell::frmMain());
}

} // namespace book
