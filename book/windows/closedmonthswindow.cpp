#include "book/windows/closedmonthswindow.h"

#include "book/windows/izvcommon.h"
#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "shell/appcontext.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using shell::T;

namespace book {

namespace {

const QString kWindow = QStringLiteral("frmZatvoreniMeseci");

QList<gridtoolbar::ListColumn> columns()
{
    return tableColumns(T.AHEADERSZATVORENIMESECI, T.AWIDTHSZATVORENIMESECI, [](int i, gridtoolbar::ListColumn& c) {
        if (i == 0)
            c.kind = gridtoolbar::ColumnKind::Number;
    });
}

void closeNext(gridtoolbar::ListWindow& window)
{
    shell::Db* db = shell::app().DB();
    const std::optional<QString> next = nextMonthToClose(db);
    if (!next)
        return;   // the query's message was shown
    if (next->isEmpty()) {
        platform::MsgInfo(T.CPORNEMAMESECZAZATVORANJE, T.CPORGRESKA);
        return;
    }
    const QString month = *next;
    if (askReason(&window, T.CTITZATVORIMESEC.arg(monthText(month)),
                  [db, month](const QString& reason) { return closeMonth(db, month, reason); }))
        window.reload();
}

void reopenLatest(gridtoolbar::ListWindow& window)
{
    shell::Db* db = shell::app().DB();
    const QList<ClosedMonth> closed = closedMonths(db);
    if (closed.isEmpty()) {
        platform::MsgInfo(T.CPORNEMAZATVORENMESEC, T.CPORGRESKA);
        return;
    }
    const QString month = closed.first().month;
    if (askReason(&window, T.CTITOTVORIMESEC.arg(monthText(month)),
                  [db, month](const QString& reason) { return reopenMonth(db, month, reason); }))
        window.reload();
}

// The window has no period, employee or count: only its three buttons under the grid.
ReportControls makeControls(gridtoolbar::ListWindow& window)
{
    QPointer<gridtoolbar::ListWindow> self(&window);
    QPushButton* close = addReportButton(window, QStringLiteral("btnZatvoriMesec"), T.CCAPTIONZATVORIMESEC,
                                         QStringLiteral("img24Save"), 160, T.CTOOLTIPZATVORIMESEC);
    QObject::connect(close, &QPushButton::clicked, &window, [self] { if (self) closeNext(*self); });
    QPushButton* reopen = addReportButton(window, QStringLiteral("btnOtvoriMesec"), T.CCAPTIONOTVORIMESEC,
                                          QStringLiteral("img24Edit"), 160, T.CTOOLTIPOTVORIMESEC);
    QObject::connect(reopen, &QPushButton::clicked, &window, [self] { if (self) reopenLatest(*self); });
    ReportControls c;
    c.buttons = {{close, 30}, {reopen, 210}, {addCancelButton(window), 390}};
    return c;
}

} // namespace

gridtoolbar::ListWindowDef closedMonthsWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = kWindow;
    def.grid = QStringLiteral("grdZatvoreniMeseci");
    def.title = T.CTITZATVORENIMESECI;
    def.size = {840, 450};
    def.columns = columns();
    def.load = [](gridtoolbar::ListWindow&) {
        QList<QStringList> rows;
        for (const ClosedMonth& m : closedMonths(shell::app().DB()))
            rows.append({m.id, monthText(m.month), m.korisnik, m.vreme, m.pricina});
        return rows;
    };
    gridtoolbar::WindowControls<ReportControls> controls;
    controls.make = makeControls;
    controls.resize = [](gridtoolbar::ListWindow& window, const ReportControls& c, int, int H) {
        placeReportControls(window, c, H);
    };
    gridtoolbar::declareControls(def, std::move(controls));
    def.statusBar = false;
    // The grid ends above the grid toolbar, which stands at H - 95.
    def.gridBottom = 140;
    return def;
}

void ZATVORENIMESECI()
{
    gridtoolbar::openListWindow(closedMonthsWindow(), shell::frmMain());
}

bool askReason(QWidget* parent, const QString& title, const std::function<CloseOutcome(const QString&)>& rule)
{
    QDialog dialog(parent);
    platform::frameEditDialog(dialog, QStringLiteral("frmPricina"), true, {520, 170});
    dialog.setWindowTitle(title);
    QLineEdit* reason = platform::addLabelledBox(
        &dialog, {QStringLiteral("lblPricina"), T.CVALUELBLPRICINA, {30, 30, 100, 24}},
        QStringLiteral("txtPricina"), {130, 30, 360, 24}, T.CTOOLTIPPRICINA);
    reason->setMaxLength(200);
    const platform::ConfirmCancel buttons = platform::addConfirmCancel(dialog, {30, 110, 100, 28}, {390, 110, 100, 28});
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
        const CloseOutcome outcome = rule(reason->text());
        if (outcome.fault == CloseFault::None) {
            dialog.accept();
            return;
        }
        if (!outcome.message.isEmpty())
            platform::MsgInfo(outcome.message, T.CPORGRESKA);
        platform::focusAtFault(reason);
    });
    return platform::runDialog(dialog);
}

} // namespace book
