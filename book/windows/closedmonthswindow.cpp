/*
 * Builds the closed-months list window: a grid of the months closed so far, a label naming the
 * month the next closing takes, and buttons that close that month or reopen the first listed
 * closed month. Both actions ask for a reason in a small dialog that runs the closing or reopening
 * rule itself and stays open while the rule reports a fault. The window is reloaded only when the
 * dialog is accepted. The rows reader also refreshes the label, so the grid and the label always
 * change together.
 */
#include "book/windows/closedmonthswindow.h"

#include "book/windows/izvcommon.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "shell/appcontext.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using shell::T;

namespace book {

namespace {

const QString kWindow = QStringLiteral("frmZatvoreniMeseci");

QList<gridtoolbar::ListColumn> columns()
{
    // Only the first column, the closing's key, is marked as a number; the rest keep the kinds
    // tableColumns gives them.
    return tableColumns(T.AHEADERSZATVORENIMESECI, T.AWIDTHSZATVORENIMESECI, [](int i, gridtoolbar::ListColumn& c) {
        if (i == 0)
            c.kind = gridtoolbar::ColumnKind::Number;
    });
}

// Closes the month nextMonthToClose names. A failed query gives no value, and an empty value means
// no month is left to close; each case ends before any dialog opens.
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
    // A month under way is refused before its dialog asks why.
    if (const QString notEnded = monthNotEnded(month, platform::today()); !notEnded.isEmpty()) {
        platform::MsgInfo(notEnded, T.CPORGRESKA);
        return;
    }
    if (askReason(&window, T.CTITZATVORIMESEC.arg(monthText(month)),
                  [db, month](const QString& reason) { return closeMonth(db, month, reason); }))
        window.reload();
}

// Reopens only the first month closedMonths returns, again stopping quietly on a failed read and
// with a message when none is closed.
void reopenLatest(gridtoolbar::ListWindow& window)
{
    shell::Db* db = shell::app().DB();
    const std::optional<QList<ClosedMonth>> read = closedMonths(db);
    if (!read)
        return;   // the query's message was shown
    const QList<ClosedMonth>& closed = *read;
    if (closed.isEmpty()) {
        platform::MsgInfo(T.CPORNEMAZATVORENMESEC, T.CPORGRESKA);
        return;
    }
    const QString month = closed.first().month;
    if (askReason(&window, T.CTITOTVORIMESEC.arg(monthText(month)),
                  [db, month](const QString& reason) { return reopenMonth(db, month, reason); }))
        window.reload();
}

// The window has no period, employee or count: the month the next closing takes, over the
// grid, and its three buttons under it.
struct ClosedMonthsControls {
    ReportControls report;
    QLabel* next = nullptr;     // lblSledenMesec
};

ClosedMonthsControls makeControls(gridtoolbar::ListWindow& window)
{
    // The guarded pointer makes a click that arrives after the window is gone do nothing instead
    // of touching a destroyed window.
    QPointer<gridtoolbar::ListWindow> self(&window);
    QPushButton* close = addReportButton(window, QStringLiteral("btnZatvoriMesec"), T.CCAPTIONZATVORIMESEC,
                                         QStringLiteral("img24Save"), 160, T.CTOOLTIPZATVORIMESEC);
    QObject::connect(close, &QPushButton::clicked, &window, [self] { if (self) closeNext(*self); });
    QPushButton* reopen = addReportButton(window, QStringLiteral("btnOtvoriMesec"), T.CCAPTIONOTVORIMESEC,
                                          QStringLiteral("img24Edit"), 160, T.CTOOLTIPOTVORIMESEC);
    QObject::connect(reopen, &QPushButton::clicked, &window, [self] { if (self) reopenLatest(*self); });
    ClosedMonthsControls c;
    // With buttons 160 wide, the left edges 30, 210 and 390 leave a gap of 20 between neighbours.
    c.report.buttons = {{close, 30}, {reopen, 210}, {addCancelButton(window), 390}};
    c.next = platform::addLabel(&window, QStringLiteral("lblSledenMesec"), {}, {10, 10, 800, 24});
    // The label shows month text and messages literally, never as rich text.
    c.next->setTextFormat(Qt::PlainText);
    return c;
}

// Which month "Затвори месец" closes, read again with the list, so that a closing or a
// reopening shows the next one at once.
void showNextMonth(const ClosedMonthsControls& c)
{
    // A failed query empties the label instead of leaving a stale month in it.
    const std::optional<QString> next = nextMonthToClose(shell::app().DB());
    if (!next)
        c.next->clear();
    else if (next->isEmpty())
        c.next->setText(T.CPORNEMAMESECZAZATVORANJE);
    else
        c.next->setText(T.CVALUESLEDENMESEC.arg(monthText(*next)));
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
    gridtoolbar::WindowControls<ClosedMonthsControls> controls;
    controls.make = makeControls;
    // The label is refreshed first, then the grid; a failed read of the closed months gives an
    // empty grid, not an error.
    controls.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&, const ClosedMonthsControls& c) {
        showNextMonth(c);
        QList<QStringList> rows;
        // The seal is a column of the grid, so the grid's print carries it.
        for (const ClosedMonth& m : closedMonths(shell::app().DB()).value_or(QList<ClosedMonth>()))
            rows.append({m.id, monthText(m.month), m.korisnik, m.vreme, m.pricina, m.seal});
        return rows;
    });
    controls.resize = [](gridtoolbar::ListWindow& window, const ClosedMonthsControls& c, int, int H) {
        placeReportControls(window, c.report, H);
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

// The rule runs on every confirm click with the text as typed, so after a refusal the user can
// correct the reason and try again without reopening the dialog. A fault with an empty message
// shows no box, only moves focus back to the reason. The result is what runDialog reports, and the
// callers reload their window only when it is true.
bool askReason(QWidget* parent, const QString& title, const std::function<CloseOutcome(const QString&)>& rule)
{
    QDialog dialog(parent);
    platform::frameEditDialog(dialog, QStringLiteral("frmPricina"), true, {520, 170});
    dialog.setWindowTitle(title);
    QLineEdit* reason = platform::addLabelledBox(
        &dialog, {QStringLiteral("lblPricina"), T.CVALUELBLPRICINA, {30, 30, 100, 24}},
        QStringLiteral("txtPricina"), {130, 30, 360, 24}, T.CTOOLTIPPRICINA);
    // The reason is cut off at 200 characters as it is typed.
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
