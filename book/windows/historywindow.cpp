#include "book/windows/historywindow.h"

#include "book/closedmonths.h"
#include "book/history.h"
#include "book/historychain.h"
#include "book/windows/izvcommon.h"
#include "book/windows/izvpodenovi.h"
#include "gridtoolbar/listwindow.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/waitwindow.h"
#include "registers/daysdatebox.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include <memory>

using shell::T;

namespace book {

namespace {

const QString kWindow = QStringLiteral("frmIstorijaKniga");

// The controls the loader reads, found once when the window is made.
struct HistoryControls {
    registers::DaysDateBox* from = nullptr;
    registers::DaysDateBox* to = nullptr;
    QComboBox* employee = nullptr;
};

QList<gridtoolbar::ListColumn> columns()
{
    QList<gridtoolbar::ListColumn> list;
    for (int i = 0; i < T.AHEADERSISTORIJAKNIGA.size(); ++i) {
        gridtoolbar::ListColumn c;
        c.header = T.AHEADERSISTORIJAKNIGA.at(i);
        c.width = T.AWIDTHSISTORIJAKNIGA.value(i);
        if (i == 0 || i == 4) {
            c.kind = gridtoolbar::ColumnKind::Number;
            c.alignment = Qt::AlignRight;
        } else if (i == 5) {
            c.kind = gridtoolbar::ColumnKind::Date;
        }
        list.append(c);
    }
    return list;
}

HistoryFilter chosenFilter(const HistoryControls& controls)
{
    HistoryFilter filter{controls.from->value(), controls.to->value(), std::nullopt};
    if (controls.employee->currentIndex() > 0)
        filter.employeeId = controls.employee->currentData().toLongLong();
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

void addControls(gridtoolbar::ListWindow& window, const std::shared_ptr<HistoryControls>& controls)
{
    addPeriodPickers(window, {QStringLiteral("lblIstorijaKnigaDatum1"), QStringLiteral("txtIstorijaKnigaDatum1"),
                              QStringLiteral("lblIstorijaKnigaDatum2"), QStringLiteral("txtIstorijaKnigaDatum2")});
    controls->from = window.control<registers::DaysDateBox>(QStringLiteral("txtIstorijaKnigaDatum1"));
    controls->to = window.control<registers::DaysDateBox>(QStringLiteral("txtIstorijaKnigaDatum2"));
    {
        // The month under way, whose changes a clerk looks at first; set before the window loads.
        const QSignalBlocker quietFrom(controls->from), quietTo(controls->to);
        const QDate today = QDate::currentDate();
        controls->from->setValue(QDate(today.year(), today.month(), 1));
        controls->to->setValue(QDate(today.year(), today.month(), today.daysInMonth()));
    }
    platform::addLabel(&window, QStringLiteral("lblIstorijaKnigaVraboteni"), T.CVALUELBLVRABOTENI,
                       {600, 10, 200, 20});
    controls->employee = platform::addComboBox(&window, QStringLiteral("cbIstorijaKnigaVraboteni"),
                                               {800, 10, 300, 20}, T.CTOOLTIPVRABOTENI, T.CVALUELBLVRABOTENI);
    controls->employee->addItem(QString());
    for (const EmployeeChoice& choice : employeeChoices())
        controls->employee->addItem(choice.item, choice.id);
    controls->employee->setCurrentIndex(-1);
    addRowCount(window, T.CVALUEVKUPNOSTAVKIKNIGA);
    QPushButton* check = addReportButton(window, QStringLiteral("btnProveri"), T.CCAPTIONPROVERI,
                                         QStringLiteral("img24OK"), 140, T.CTOOLTIPPROVERI);
    QObject::connect(check, &QPushButton::clicked, &window, [] { PROVERI(); });
    addCancelButton(window);
    QPointer<gridtoolbar::ListWindow> self(&window);
    QObject::connect(controls->employee, &QComboBox::currentIndexChanged, &window,
                     [self] { if (self) self->reload(); });
}

void placeControls(gridtoolbar::ListWindow& window, int, int h)
{
    placeRowCount(window, h);
    placeButton(window, QStringLiteral("btnProveri"), 660, h);
    placeButton(window, QStringLiteral("btnCancel"), 870, h);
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
    auto controls = std::make_shared<HistoryControls>();
    gridtoolbar::ListWindowDef def;
    def.window = kWindow;
    def.grid = QStringLiteral("grdIstorijaKniga");
    def.title = T.CTITISTORIJAKNIGA;
    def.size = {1500, 600};
    def.columns = columns();
    def.loadRows = [controls](gridtoolbar::ListWindow&, const gridtoolbar::RowSink& sink) {
        shell::Db* db = shell::app().DB();
        // A database without the history has none to show.
        if (!controls->from || !hasTable(db, QStringLiteral("IstorijaKniga")))
            return true;
        const HistoryQuery query = historyQuery(chosenFilter(*controls));
        return shell::forEachRow(db, query.text, query.values,
                                 [&sink](const QStringList& row) { sink(historyRow(row)); });
    };
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    def.addControls = [controls](gridtoolbar::ListWindow& w) { addControls(w, controls); };
    def.resize = placeControls;
    return def;
}

void ISTORIJAKNIGA()
{
    gridtoolbar::openListWindow(historyWindow(), shell::frmMain());
}

} // namespace book
