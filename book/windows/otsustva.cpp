/*
 * The absences list (frmOtsustva) and the dialog that adds or edits one absence. The list reads
 * the absences of a period, for every employee or the one chosen, through loadAbsences. Its change
 * action calls editAbsence, which reads the employees and kinds to offer, refuses with a message
 * when either is empty, and then runs AbsenceDialog. The dialog turns its combos' indexes back
 * into keys, hands an Absence to saveAbsence and stays open on any fault, with focus on the box at
 * fault. After a save, showSaved adjusts the filter so that the reloaded list includes the saved
 * absence; deletions go through deleteAbsences.
 */
#include "book/windows/otsustva.h"

#include "gridtoolbar/windowcontrols.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "platform/uisettings.h"
#include "shell/datebox.h"
#include "registers/employeefilter.h"
#include "book/otsustvadata.h"
#include "registers/periodpickers.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/schema.h"
#include "shell/texts.h"
#include "shell/udfs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace book {

using shell::DateBox;
using registers::PeriodPickers;
using shell::T;

namespace {

const QString kWindow = QStringLiteral("frmOtsustva");

// ID, Prezime and Ime, MaticenBroj: the employees a combo offers, by name.
QList<QStringList> employeeRows(bool onlyAtWork)
{
    return registers::readEmployees(shell::app().DB(), onlyAtWork).rows;
}

// The kinds a new absence may take, the active ones in the order they were made, and the
// edited absence's own kind even when it is no longer active.
QList<QStringList> kindRows(const QString& keep)
{
    // The edited absence's kind key is bound to the ?, so its row is offered even when its Status
    // is 2.
    return shell::SQL(shell::app().DB(),
                      QStringLiteral("SELECT ID, Sifra, Opis FROM VidoviOtsustva "
                                     "WHERE Status <> 2 OR ID = ? ORDER BY ID"),
                      {keep})
        .rows;
}

// The key in column 0 of the row behind a combo index. It is none for -1 (nothing chosen), for an
// index past the rows, or for text that is not a number. It relies on the combo's items standing
// in the same order as rows.
std::optional<qint64> keyAt(const QList<QStringList>& rows, int index)
{
    if (index < 0 || index >= rows.size())
        return std::nullopt;
    bool ok = false;
    const qint64 key = rows.at(index).value(0).toLongLong(&ok);
    return ok ? std::optional<qint64>(key) : std::nullopt;
}

// The modal dialog for one absence. saved_ stays empty until saveAbsence reports no fault; then it
// holds the saved key, which is what editAbsence returns.
class AbsenceDialog final : public QDialog {
public:
    AbsenceDialog(QWidget* parent, const QStringList& row, const QString& employee,
                  const QList<QStringList>& employees, const QList<QStringList>& kinds);
    std::optional<QString> saved() const { return saved_; }

private:
    void buildControls();
    void fill(const QStringList& row, const QString& employee);
    void confirm();
    QWidget* boxAtFault(AbsenceFault fault) const;

    bool isNew_;
    // Empty for a new absence; for an edit, the row's key, passed unchanged to the save.
    QString id_;
    // The rows behind the two combos, read by index in confirm through keyAt.
    QList<QStringList> employees_, kinds_;
    std::optional<QString> saved_;

    QComboBox* vraboten_ = nullptr;
    QComboBox* vid_ = nullptr;
    DateBox* datumOd_ = nullptr;
    DateBox* datumDo_ = nullptr;
    QLineEdit* komentar_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

AbsenceDialog::AbsenceDialog(QWidget* parent, const QStringList& row, const QString& employee,
                             const QList<QStringList>& employees, const QList<QStringList>& kinds)
    : QDialog(parent), isNew_(row.isEmpty()), employees_(employees), kinds_(kinds)
{
    // buildControls must run first, since fill writes into the boxes it creates. Confirm is wired
    // to confirm(), not to accept, so that a refused save keeps the dialog open.
    buildControls();
    fill(row, employee);
    connect(confirm_, &QPushButton::clicked, this, [this] { confirm(); });
}

void AbsenceDialog::buildControls()
{
    platform::frameEditDialog(*this, QStringLiteral("frmOtsustvaChange"), isNew_, {700, 330});
    // W and H are read after the frame has sized the dialog to 700 by 330, so the buttons sit 95
    // above its bottom edge.
    const int W = width(), H = height();
    const auto label = [](QWidget* input, const char* name, const QString& text, int top) {
        platform::addLabelFor(input, {QLatin1String(name), text, {30, top, 190, 24}})
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };

    vraboten_ = platform::addComboBox(this, QStringLiteral("cbOtsustvaVraboteni"), {230, 30, 300, 24},
                                      T.CTOOLTIPVRABOTENI, T.CVALUELBLVRABOTENI);
    // The popup list is at least as wide as the combo, so long names are not cut off.
    vraboten_->view()->setMinimumWidth(300);
    label(vraboten_, "lblOtsustvaVraboteni", T.CVALUELBLVRABOTENI, 30);

    vid_ = platform::addComboBox(this, QStringLiteral("cbOtsustvaVidoviOtsustva"), {230, 70, 300, 24},
                                 T.CTOOLTIPVIDOTSUSTVO, T.CVALUELBLVIDOTSUSTVO);
    label(vid_, "lblOtsustvaVidoviOtsustva", T.CVALUELBLVIDOTSUSTVO, 70);

    datumOd_ = new DateBox(this);
    datumOd_->setObjectName(QStringLiteral("txtOtsustvaDatumOd"));
    datumOd_->setGeometry(230, 110, 150, 24);
    datumOd_->setToolTip(T.CTOOLTIPOTSUSTVOOD);
    label(datumOd_, "lblOtsustvaDatumOd", T.CVALUELBLDATUMOD, 110);

    datumDo_ = new DateBox(this);
    datumDo_->setObjectName(QStringLiteral("txtOtsustvaDatumDo"));
    datumDo_->setGeometry(230, 150, 150, 24);
    datumDo_->setToolTip(T.CTOOLTIPOTSUSTVODO);
    label(datumDo_, "lblOtsustvaDatumDo", T.CVALUELBLDATUMDO, 150);

    komentar_ = platform::addTextBox(this, QStringLiteral("txtOtsustvaKomentar"), {230, 190, 400, 24},
                                     T.CTOOLTIPKOMENTAROTSUSTVO, T.CVALUELBLKOMENTAR);
    // Lifts QLineEdit's default limit of 32767 characters, so a long stored comment is not
    // truncated when it is loaded.
    komentar_->setMaxLength(std::numeric_limits<int>::max());
    label(komentar_, "lblOtsustvaKomentar", T.CVALUELBLKOMENTAR, 190);

    confirm_ = platform::addConfirmCancel(*this, {30, H - 95, 110, 28}, {W - 140, H - 95, 110, 28}).confirm;
}

void AbsenceDialog::fill(const QStringList& row, const QString& employee)
{
    // A new absence starts on today, for one day; an edit from the row. A stored day that is
    // not one opens empty, so that nobody saves a day he never chose.
    QString kind;
    QString person = employee;
    if (isNew_) {
        datumOd_->setValue(platform::today());
        datumDo_->setValue(platform::today());
    } else {
        id_ = row.value(kOtsId);
        person = row.value(kOtsVraboteniId);
        kind = row.value(kOtsVidId);
        datumOd_->setValue(platform::textToDate(row.value(kOtsDatumOd)));
        datumDo_->setValue(platform::textToDate(row.value(kOtsDatumDo)));
        komentar_->setText(row.value(kOtsKomentar));
        komentar_->setCursorPosition(0);
    }
    // The employee named is chosen when he is offered; otherwise the first one.
    shell::fillCombo(vraboten_, shell::NAPUNINIZIZAKOMBO(employees_, person, person.isEmpty()));
    shell::fillCombo(vid_, shell::NAPUNINIZIZAKOMBO(kinds_, kind, isNew_));
}

// Maps each fault to the box the user must correct. Faults not tied to one box (None, Unread,
// WriteFailed) give nullptr.
QWidget* AbsenceDialog::boxAtFault(AbsenceFault fault) const
{
    switch (fault) {
    case AbsenceFault::NoEmployee:
    case AbsenceFault::NotAtWork:
        return vraboten_;
    case AbsenceFault::NoKind:
        return vid_;
    case AbsenceFault::NoFrom:
    case AbsenceFault::Overlaps:
    case AbsenceFault::Closed:
        return datumOd_;
    case AbsenceFault::NoTo:
    case AbsenceFault::ToBeforeFrom:
        return datumDo_;
    case AbsenceFault::None:
    case AbsenceFault::Unread:
    case AbsenceFault::WriteFailed:
        break;
    }
    return nullptr;
}

void AbsenceDialog::confirm()
{
    Absence absence;
    absence.isNew = isNew_;
    absence.id = id_;
    // An empty combo, or a key that is not a number, reaches saveAbsence as none rather than as a
    // key.
    absence.vraboteniId = keyAt(employees_, vraboten_->currentIndex());
    absence.vidId = keyAt(kinds_, vid_->currentIndex());
    absence.datumOd = datumOd_->value();
    absence.datumDo = datumDo_->value();
    absence.komentar = komentar_->text();
    // saveAbsence may ask the user questions; each is shown as a yes/no box, and the answer is
    // returned to it.
    const AbsenceOutcome outcome = saveAbsence(shell::app().DB(), absence, [](const QStringList& question) {
        return platform::MsgYesNo(question);
    });
    // Only a save with no fault records the key and closes the dialog.
    if (outcome.fault == AbsenceFault::None) {
        saved_ = outcome.key;
        accept();
        return;
    }
    // The message may be empty. The box at fault still gets focus, and what was typed stays in the
    // dialog.
    if (!outcome.message.isEmpty())
        platform::MsgInfo(outcome.message, T.CPORGRESKA);
    platform::focusAtFault(boxAtFault(outcome.fault));
}

// The list's filter: the period and the employee.
struct AbsenceListControls {
    PeriodPickers period;
    QComboBox* employee = nullptr;
};

// None whenever the combo's key does not parse as a number; showSaved then leaves the combo as it
// is.
std::optional<qint64> chosenEmployee(const AbsenceListControls& controls)
{
    bool ok = false;
    const qint64 key = registers::chosenEmployeeKey(controls.employee).toLongLong(&ok);
    return ok ? std::optional<qint64>(key) : std::nullopt;
}

AbsenceListControls makeControls(gridtoolbar::ListWindow& window)
{
    // The list opens on the current calendar year, from 1 January to 31 December.
    const int year = platform::today().year();
    AbsenceListControls c;
    c.period = registers::addPeriodPickers(window,
                                {QStringLiteral("lblOtsustvaDatum1"), QStringLiteral("txtOtsustvaDatum1"),
                                 QStringLiteral("lblOtsustvaDatum2"), QStringLiteral("txtOtsustvaDatum2")},
                                QDate(year, 1, 1), QDate(year, 12, 31));
    c.employee = registers::addEmployeeFilter(window,
                                   {QStringLiteral("lblOtsustvaVraboteniOpis"), {520, 10, 100, 20},
                                    QStringLiteral("cbOtsustvaVraboteniOpis"), {620, 10, 300, 20}},
                                   [] { return registers::employeeItems(shell::app().DB()); }, 0);
    return c;
}

// After a save the list must show the absence saved: the period grows to take it in, and a
// combo on another employee goes back to all. Quietly, since the component reloads next.
void showSaved(const AbsenceListControls& controls, const QString& key)
{
    // Reads the saved absence back by its key; its dates are stored as yyyyMMdd text.
    const shell::SqlResult r = shell::SQL(
        shell::app().DB(), QStringLiteral("SELECT VraboteniID, DatumOd, DatumDo FROM Otsustva WHERE ID = ?"),
        {key.toLongLong()});
    const QStringList row = r.rows.value(0);
    if (row.isEmpty())
        return;
    const QDate first = QDate::fromString(row.value(1), QStringLiteral("yyyyMMdd"));
    const QDate last = QDate::fromString(row.value(2), QStringLiteral("yyyyMMdd"));
    const auto widen = [](DateBox* picker, const QDate& day, bool later) {
        // Example: with a period of 1 to 31 March and a saved absence of 25 February to 2 March,
        // from moves to 25 February and to stays at 31 March. An invalid stored date, or an empty
        // picker, is left alone.
        if (!day.isValid() || picker->isEmpty())
            return;
        if (later ? day > picker->value() : day < picker->value()) {
            const QSignalBlocker quiet(picker);
            picker->setValue(day);
        }
    };
    widen(controls.period.from, first, false);
    widen(controls.period.to, last, true);
    const std::optional<qint64> shown = chosenEmployee(controls);
    // The row's key is compared as text with the shown employee's key, rendered by
    // QString::number.
    if (shown && QString::number(*shown) != row.value(0)) {
        const QSignalBlocker quiet(controls.employee);
        controls.employee->setCurrentIndex(0);
    }
}

} // namespace

std::optional<QString> editAbsence(QWidget* parent, const QStringList& row, const QString& employee)
{
    // The same flag decides whether the dialog is for a new absence, since the dialog also tests
    // row.isEmpty().
    const bool isNew = row.isEmpty();
    // A new absence is for one who goes to work; an old one may name anybody.
    const QList<QStringList> employees = employeeRows(isNew);
    if (employees.isEmpty()) {
        platform::MsgInfo(T.CPORPRAZNAVRABOTENI, T.CPORGRESKA);
        return std::nullopt;
    }
    // For a new absence the row is empty, so value() returns an empty key.
    const QList<QStringList> kinds = kindRows(row.value(kOtsVidId));
    if (kinds.isEmpty()) {
        platform::MsgInfo(T.CPORPRAZNIVIDOVIOTSUSTVA, T.CPORGRESKA);
        return std::nullopt;
    }
    AbsenceDialog dialog(parent, row, employee, employees, kinds);
    // A cancelled dialog gives none. An accepted one gives its saved_, which is set just before
    // accept.
    if (!platform::runDialog(dialog))
        return std::nullopt;
    return dialog.saved();
}

gridtoolbar::ListWindowDef otsustvaWindow()
{
    using gridtoolbar::ColumnKind;
    gridtoolbar::ListWindowDef def;
    def.window = kWindow;
    def.grid = QStringLiteral("grdOtsustva");
    def.title = T.CTITOTSUSTVA;
    def.size = {1200, 600};
    // The three key columns are numbers and the two dates are dates; headers and widths come from
    // T's arrays at the same index.
    for (int i = 0; i < kOtsColumns; ++i) {
        const ColumnKind kind = i == kOtsId || i == kOtsVraboteniId || i == kOtsVidId ? ColumnKind::Number
                                : i == kOtsDatumOd || i == kOtsDatumDo               ? ColumnKind::Date
                                                                                     : ColumnKind::Text;
        def.columns.append({T.AHEADERSOTSUSTVA.value(i), T.AWIDTHSOTSUSTVA.value(i), Qt::AlignLeft, kind});
    }
    // The tables are the upgrade's; a database it has not reached yet gets them here.
    def.prepare = [] {
        shell::Db* db = shell::app().DB();
        shell::MISCSQL1(db, shell::schema::codeTable(QLatin1String(shell::schema::kVidoviOtsustva)));
        shell::MISCSQL1(db, QLatin1String(shell::schema::kOtsustva));
        shell::MISCSQL1(db, QLatin1String(shell::schema::kOtsustvaIndex));
    };
    gridtoolbar::WindowControls<AbsenceListControls> controls;
    controls.make = makeControls;
    // Each load reads the whole list afresh, with the filter's period and the employee it shows.
    controls.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&, const AbsenceListControls& c) {
        return loadAbsences(shell::app().DB(), c.period.first(), c.period.last(), chosenEmployee(c));
    });
    gridtoolbar::declareControls(def, std::move(controls));
    // row is none for the add action. The employee shown in the filter is passed on, so a new
    // absence starts with him chosen.
    def.change = [](gridtoolbar::ListWindow& window, std::optional<int> row) -> std::optional<QString> {
        // The component makes the controls before any action can run.
        const AbsenceListControls& c = *window.controls<AbsenceListControls>();
        const std::optional<qint64> shown = chosenEmployee(c);
        const std::optional<QString> saved =
            editAbsence(&window, row ? window.row(*row) : QStringList(),
                        shown ? QString::number(*shown) : QString());
        // The filter is adjusted before the component reloads the list with the saved key.
        if (saved)
            showSaved(c, *saved);
        return saved;
    };
    def.deleteFrom = QStringLiteral("Otsustva");
    // Through the absences' own write, so that a closed month refuses it and the history
    // records it.
    def.deleteKeys = [](const QStringList& keys) {
        const AbsenceOutcome removed = deleteAbsences(shell::app().DB(), keys);
        // Only a non-empty message is shown; the outcome's fault is not otherwise acted on here.
        if (!removed.message.isEmpty())
            platform::MsgInfo(removed.message, T.CPORGRESKA);
    };
    return def;
}

void OTSUSTVA()
{
    // The window opens over the main window.
    gridtoolbar::openListWindow(otsustvaWindow(), shell::frmMain());
}

} // namespace book
