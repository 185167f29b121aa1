// The generation window frmGenkniga, declared on the list-window component: the read-only
// preview grid with its header sort and grid toolbar (no search bar, no status bar, no edit
// dialog), the two date pickers, the employee combo, the count, Save and Cancel.
#include "book/windows/genkniga.h"

#include "book/bookgrid.h"
#include "book/knigaschema.h"
#include "gridtoolbar/windowcontrols.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/uisettings.h"
#include "platform/waitwindow.h"
#include "registers/employeefilter.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>

using shell::T;

namespace book {

namespace {

const QString kWindow = QStringLiteral("frmGenkniga");

// What the window keeps while it is open.
struct GenState {
    // ID, surname and first name, MaticenBroj: read once, so the combo keeps the employees it
    // was built with.
    QList<QStringList> employees;
    quint64 employeesAt = 0;    // shell::employeesVersion when they were read
    // What the preview on screen was built for: the period the save checks, asks about and
    // writes, once it has taken any date still being typed into a picker.
    GenPeriod shown;
};

QDateEdit* addDatePicker(QWidget* window, const QString& name, platform::Box at,
                         const QString& toolTip, const QString& label)
{
    auto* picker = new QDateEdit(window);
    picker->setObjectName(name);
    picker->setGeometry(at.col, at.row, at.width, at.height);
    picker->setDisplayFormat(QLatin1String(platform::kDateFormat));
    picker->setCalendarPopup(true);
    // A date is taken when it is finished (Enter, leaving the box, the calendar, the arrows),
    // not at every digit typed: a half-typed year would rebuild a preview of centuries.
    picker->setKeyboardTracking(false);
    picker->setDate(platform::today());
    picker->setToolTip(toolTip);
    picker->setAccessibleName(platform::accessibleFromLabel(label));
    return picker;
}

// The controls of the window, made once with it.
struct GenControls {
    QDateEdit* from = nullptr;
    QDateEdit* to = nullptr;
    QComboBox* employee = nullptr;
    QPushButton* save = nullptr;
    QPushButton* cancel = nullptr;
    QLabel* countLabel = nullptr;
    QLineEdit* count = nullptr;
};

// The period and the employee the controls name now.
GenPeriod chosenPeriod(const GenControls& c, const GenState& state)
{
    GenPeriod period;
    period.first = c.from->date();
    period.last = c.to->date();
    // Position 0 is the empty item that stands for all, -1 no item at all.
    const int p = c.employee->currentIndex();
    if (p >= 1 && p <= state.employees.size())
        period.employeeId = state.employees.at(p - 1).value(0).trimmed().toLongLong();
    return period;
}

QString comboText(const QStringList& employee)
{
    return employee.value(1).trimmed() + QLatin1Char('-') + employee.value(2).trimmed();
}

// The combo's employees read again after the employees changed, the one chosen kept (one
// deleted leaves the empty item, all, chosen); a failed read keeps them as they were.
void refreshEmployees(const GenControls& c, GenState& state)
{
    const quint64 now = shell::employeesVersion(shell::app().DB());
    if (now == state.employeesAt)
        return;
    const shell::SqlResult read = registers::readEmployees(shell::app().DB());
    if (!read.ran)
        return;
    state.employeesAt = now;
    const int p = c.employee->currentIndex();
    const QString chosen = p >= 1 && p <= state.employees.size() ? state.employees.at(p - 1).value(0) : QString();
    state.employees = registers::inItemOrder(read.rows);
    const QSignalBlocker quiet(c.employee);
    c.employee->clear();
    c.employee->addItem(QString());
    int at = p < 0 ? -1 : 0;
    for (const QStringList& e : state.employees) {
        c.employee->addItem(comboText(e));
        if (!chosen.isEmpty() && e.value(0) == chosen)
            at = c.employee->count() - 1;
    }
    c.employee->setCurrentIndex(at);
}

GenControls addControls(gridtoolbar::ListWindow& w, const GenState& state)
{
    GenControls c;
    platform::addLabel(&w, QStringLiteral("lblGenknigaKnigaDatum1"), T.CVALUELBLDATUMOD, {30, 10, 100, 40})
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.from = addDatePicker(&w, QStringLiteral("txtGenknigaDatum1"), {230, 10, 120, 20},
                           T.CTOOLTIPDATUMOD, T.CVALUELBLDATUMOD);
    platform::addLabel(&w, QStringLiteral("lblGenknigaDatum2"), T.CVALUELBLDO, {380, 10, 40, 20});
    c.to = addDatePicker(&w, QStringLiteral("txtGenknigaDatum2"), {420, 10, 120, 20},
                         T.CTOOLTIPDATUMDO, T.CVALUELBLDO);
    platform::addLabel(&w, QStringLiteral("lblGenknigavOpis"), T.CVALUELBLVRABOTENI, {700, 10, 100, 20});
    c.employee = platform::addComboBox(&w, QStringLiteral("cbGenknigavOpis"), {800, 10, 300, 22},
                                       T.CTOOLTIPVRABOTENI, T.CVALUELBLVRABOTENI);
    c.employee->addItem(QString());
    for (const QStringList& e : state.employees)
        c.employee->addItem(comboText(e));
    c.employee->setCurrentIndex(-1);

    c.save = platform::addButton(&w, QStringLiteral("cmdSave"), T.CCAPTIONSAVE,
                                 QStringLiteral("img24Save"), {30, 0, 100, 40}, T.CTOOLTIPSAVE);
    c.cancel = platform::addButton(&w, QStringLiteral("cmdCancel"), T.CCAPTIONOTKAZI,
                                   QStringLiteral("img24Cancel"), {150, 0, 100, 40}, T.CTOOLTIPOTKAZI);
    c.countLabel = platform::addLabel(&w, QStringLiteral("lblVkupenBroj"), T.CVALUEVKUPNOSTAVKIKNIGA,
                                      {270, 0, 105, 20});
    c.count = platform::addTextBox(&w, QStringLiteral("txtVkupenBroj"), {390, 0, 100, 24}, {},
                                   T.CVALUEVKUPNOSTAVKIKNIGA);
    c.count->setReadOnly(true);
    c.count->setAlignment(Qt::AlignRight);
    QFont bold = c.count->font();
    bold.setBold(true);
    c.count->setFont(bold);
    c.count->setText(QStringLiteral("0"));
    return c;
}

void connectControls(gridtoolbar::ListWindow& w, const GenControls& c, const std::shared_ptr<GenState>& state)
{
    gridtoolbar::ListWindow* window = &w;
    QObject::connect(c.from, &QDateEdit::dateChanged, window, [window] { window->reload(); });
    QObject::connect(c.to, &QDateEdit::dateChanged, window, [window] { window->reload(); });
    QObject::connect(c.employee, &QComboBox::currentIndexChanged, window, [window] { window->reload(); });
    QObject::connect(c.cancel, &QPushButton::clicked, window, [window] { window->close(); });
    QObject::connect(c.save, &QPushButton::clicked, window, [window, state, from = c.from, to = c.to] {
        // A date typed but not finished counts now: the mnemonic presses Save while the picker
        // keeps the focus, and the question's box would take it away later and rebuild the
        // preview under the save. A changed date rebuilds the preview here, so the check, the
        // count asked about and the rows written are of one period.
        from->interpretText();
        to->interpretText();
        GenerationDialogue dialogue;
        dialogue.ask = [](const QStringList& question) { return platform::MsgYesNo(question); };
        // The rows built again stand in the grid before the question, in its sort.
        dialogue.renew = [window] {
            window->reload();
            return previewEntries(window->state());
        };
        const GenerationAnswer answer =
            saveGenerated(shell::app().DB(), previewEntries(window->state()), state->shown, dialogue);
        const GenerationOutcome outcome = answer.fault;
        showGenerationAnswer(answer);
        if (outcome == GenerationOutcome::Saved) {
            // An open book shows what was just written.
            if (gridtoolbar::ListWindow* kniga = gridtoolbar::findListWindow(QStringLiteral("frmKniga")))
                kniga->reload();
        }
        // A refusal and a failed transaction keep the preview for another try.
        if (outcome == GenerationOutcome::Saved || outcome == GenerationOutcome::Declined)
            window->close();
    });
}

// GENKNIGAFORMRESIZE: the component has placed the grid at 0, 40, W - 10, H - 140.
void placeControls(gridtoolbar::ListWindow& w, const GenControls& c, int, int h)
{
    c.save->move(30, h - 95);
    c.cancel->move(150, h - 95);
    c.countLabel->move(270, h - 90);
    // The count is the grid's: after a failed read both are empty.
    c.count->move(390, h - 95);
    c.count->setText(groupedCount(w.state().rowCount()));
}

gridtoolbar::ListWindowDef genWindow(const std::shared_ptr<GenState>& state)
{
    gridtoolbar::ListWindowDef def;
    def.window = kWindow;
    def.grid = QStringLiteral("grdGenkniga");
    def.title = T.CTITAVTKNIGA;
    def.size = {1330, 600};
    def.columns = bookGridColumns(GridAlignment::FromTable);
    def.searchBar = false;
    def.statusBar = false;
    gridtoolbar::WindowControls<GenControls> controls;
    controls.make = [state](gridtoolbar::ListWindow& w) {
        const GenControls c = addControls(w, *state);
        connectControls(w, c, state);
        return c;
    };
    controls.resize = placeControls;
    // GENKNIGAGETDATA: the preview of what the controls name now.
    controls.rows = gridtoolbar::readWhole([state](gridtoolbar::ListWindow&, const GenControls& c, const gridtoolbar::RowSink& sink) {
        refreshEmployees(c, *state);
        state->shown = chosenPeriod(c, *state);
        return readPreview(shell::app().DB(), state->shown, sink);
    });
    gridtoolbar::declareControls(def, std::move(controls));
    return def;
}

} // namespace

void showGenerationAnswer(const GenerationAnswer& answer)
{
    if (answer.message.isEmpty())
        return;
    if (answer.fault == GenerationOutcome::Refused)
        platform::MsgInfo(answer.message, T.CPORGRESKA);
    else
        platform::MsgBox(answer.message);
}

void GENKNIGA()
{
    if (gridtoolbar::findListWindow(kWindow))
        return;
    shell::Db* db = shell::app().DB();
    {
        // The book's own upkeep, so that a database whose book window never opened has Smena.
        platform::WaitWindow wait(T.CPORSEPREZEMAATPODATOCITEODBAZA);
        prepareKniga(db);
    }
    auto state = std::make_shared<GenState>();
    const shell::SqlResult employees = registers::readEmployees(db);
    // A failed query has shown why; it is not an empty table.
    if (!employees.ran)
        return;
    state->employees = registers::inItemOrder(employees.rows);
    state->employeesAt = shell::employeesVersion(db);
    if (state->employees.isEmpty()) {
        platform::MsgInfo(T.CPORPRAZNAVRABOTENI, T.CPORGRESKA);
        return;
    }
    gridtoolbar::openListWindow(genWindow(state), shell::frmMain());
}

} // namespace book
