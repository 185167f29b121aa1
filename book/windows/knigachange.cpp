// The entry dialog frmKnigaChange: 700 by 680, its controls at the places the book's users
// know, in the order the focus moves. Confirm reads the boxes into an EntryForm and hands it to
// KNIGASAVE; a refusal leaves everything typed and puts the focus on the box at fault.
#include "book/windows/knigachange.h"

#include "book/bookgrid.h"
#include "book/windows/kniga.h"
#include "book/knigasave.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "platform/uisettings.h"
#include "shell/datebox.h"
#include "registers/employeefilter.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "shell/udfs.h"

#include <QButtonGroup>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

using platform::Box;
using shell::T;

namespace book {

namespace {

// Qt's "9" mask digit must be typed, so a box could never hold a blank part; "0" lets a place
// stay blank, and the blanks show as spaces in the displayed text that the time check reads.
const QString kTimeMask = QStringLiteral("00:00");
const QString kNumberMask = QStringLiteral("00");

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

// A two-digit box read as a number; untyped places count for nothing.
int numberIn(const QLineEdit* box)
{
    return int(storedNumber(box->text()));
}

struct Offered {
    QList<QStringList> rows;   // ID, surname and first name, personal number
    bool ran = false;
};

Offered offeredEmployees(bool adding)
{
    // Only those who go to work are offered for a new entry; an old entry may name anybody.
    const shell::SqlResult r = registers::readEmployees(shell::app().DB(), adding);
    return {registers::inItemOrder(r.rows), r.ran};
}

class EntryDialog final : public QDialog {
public:
    EntryDialog(QWidget* parent, const QStringList& row, const QList<QStringList>& employees);
    std::optional<QString> saved() const { return saved_; }

    void INICKNIGA();
    void IZRVKCASOVIMINUTIPOCKRAJ();
    void IZRVKCASOVIMINUTI();
    void KNIGASAVE();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(const char* name, const QString& text, int col, int row, int width = 300);
    QLineEdit* numberBox(const QString& name, int col, int row, const QString& toolTip, const QString& label);
    QLineEdit* displayBox(const char* name, int col, int row);
    void line(int row);
    // The three steps of the constructor: the controls, their starting values, the signals.
    void build();
    void addDateAndEmployee();
    void addShifts();
    void addTimes();
    void addCategories();
    void addRemark();
    void fill(const QStringList& row);
    void showEntry(const BookEntry& entry);
    // What each box of an edited entry shows before the user touches it.
    void rememberShown();
    void connectSignals();
    // Fills the times, the pause and the ten category boxes (from a proposal or a stored
    // entry), or empties them.
    void showProposal(const Proposal& p);
    void clearProposal();
    EntryForm read() const;
    std::optional<qint64> chosenEmployee() const;
    int chosenShift() const;

    bool adding_;
    QString editedId_;
    // The edited row as the book holds it, and what each of its boxes showed when the dialog
    // opened: a box still showing that gives the stored text back.
    BookEntry loaded_;
    QHash<const QObject*, QString> shownAtLoad_;
    QList<QStringList> employees_;
    std::optional<QString> saved_;

    shell::DateBox* datum_ = nullptr;
    QLabel* den_ = nullptr;
    QComboBox* vraboteni_ = nullptr;
    QButtonGroup* smena_ = nullptr;
    QLineEdit *pocetok_ = nullptr, *pauza_ = nullptr, *kraj_ = nullptr;
    QLineEdit *spanHours_ = nullptr, *spanMinutes_ = nullptr;
    std::array<QLineEdit*, kCategoryCount> hours_{}, minutes_{};
    QLineEdit *totalHours_ = nullptr, *totalMinutes_ = nullptr;
    QPlainTextEdit* komentar_ = nullptr;
    QPushButton* confirm_ = nullptr;
};

QLabel* EntryDialog::label(const char* name, const QString& text, int col, int row, int width)
{
    return platform::addLabel(this, QLatin1String(name), text, {col, row, width, 20});
}

QLineEdit* EntryDialog::numberBox(const QString& name, int col, int row, const QString& toolTip,
                                  const QString& label)
{
    QLineEdit* box = platform::addTextBox(this, name, {col, row, 30, 20}, toolTip, label);
    box->setInputMask(kNumberMask);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLineEdit* EntryDialog::displayBox(const char* name, int col, int row)
{
    QLineEdit* box = platform::addTextBox(this, QLatin1String(name), {col, row, 30, 20}, {}, QLatin1String(name));
    box->setInputMask(kNumberMask);
    box->setAlignment(Qt::AlignRight);
    box->setFont(bold(box->font()));
    box->setReadOnly(true);
    box->setText(QStringLiteral("0"));
    return box;
}

void EntryDialog::line(int row)
{
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setGeometry(350, row, 100, 1);
}

EntryDialog::EntryDialog(QWidget* parent, const QStringList& row, const QList<QStringList>& employees)
    : QDialog(parent), adding_(row.isEmpty()), employees_(employees)
{
    build();
    fill(row);
    connectSignals();
    INICKNIGA();
    for (QLineEdit* box : {spanHours_, spanMinutes_, totalHours_, totalMinutes_})
        box->setEnabled(false);
}

void EntryDialog::build()
{
    // No system menu, so no close box: the dialog ends through its two buttons or Escape.
    platform::frameEditDialog(*this, QStringLiteral("frmKnigaChange"), adding_, {700, 680});
    addDateAndEmployee();
    addShifts();
    addTimes();
    addCategories();
    addRemark();
    confirm_ = platform::addConfirmCancel(*this, {100, 610, 100, 28}, {500, 610, 100, 28}).confirm;
}

void EntryDialog::addDateAndEmployee()
{
    datum_ = new shell::DateBox(this);
    datum_->setObjectName(QStringLiteral("txtKnigaDatum"));
    datum_->setGeometry(350, 30, 120, 20);
    datum_->setToolTip(T.CTOOLTIPDATUM);
    platform::addLabelFor(datum_, {QStringLiteral("lblKnigaDatum"), T.CVALUELBLDATUM, {50, 30, 300, 20}});
    den_ = label("lblKnigaDen", T.CVALUELBLRABOTENDEN, 475, 30, 220);

    vraboteni_ = platform::addComboBox(this, QStringLiteral("cbKnigaVraboteni"), {350, 65, 300, 20},
                                       T.CTOOLTIPVRABOTENI, T.CVALUELBLVRABOTENI);
    platform::addLabelFor(vraboteni_, {QStringLiteral("lblKnigaVraboteni"), T.CVALUELBLVRABOTENI, {50, 65, 300, 20}});
    vraboteni_->view()->setMinimumWidth(300);
}

void EntryDialog::addShifts()
{
    auto* shifts = new QWidget(this);
    shifts->setObjectName(QStringLiteral("rgKnigaSmena"));
    shifts->setGeometry(350, 100, 120, 45);
    shifts->setToolTip(T.CTOOLTIPSMENA);
    smena_ = new QButtonGroup(this);
    const QString options[] = {T.COPTPRVASMENA, T.COPTVTORASMENA};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(options[i], shifts);
        option->setObjectName(QStringLiteral("rgKnigaSmena%1").arg(i + 1));
        option->setGeometry(0, 25 * i, 120, 20);
        option->setToolTip(T.CTOOLTIPSMENA);
        smena_->addButton(option, i + 1);
    }
}

void EntryDialog::addTimes()
{
    pocetok_ = platform::addLabelledBox(this, {QStringLiteral("lblKnigaPocetok"), T.CVALUELBLPOCETOK, {50, 150, 300, 20}},
                                        QStringLiteral("txtKnigaPocetok"), {350, 150, 50, 20}, T.CTOOLTIPPOCETOK);
    pocetok_->setInputMask(kTimeMask);
    pauza_ = platform::addLabelledBox(this, {QStringLiteral("lblKnigaPauza"), T.CVALUELBLPAUZA, {50, 180, 300, 20}},
                                      QStringLiteral("txtKnigaPauza"), {350, 180, 200, 20}, T.CTOOLTIPPAUZA);
    pauza_->setMaxLength(std::numeric_limits<int>::max());
    kraj_ = platform::addLabelledBox(this, {QStringLiteral("lblKnigaKraj"), T.CVALUELBLKRAJ, {50, 210, 300, 20}},
                                     QStringLiteral("txtKnigaKraj"), {350, 210, 50, 20}, T.CTOOLTIPKRAJ);
    kraj_->setInputMask(kTimeMask);
    line(240);

    spanHours_ = displayBox("txtVkupnoCasoviPocKraj", 350, 250);
    spanMinutes_ = displayBox("txtVkupnoMinutiPocKraj", 420, 250);
    label("lblKnigaCas", T.CVALUELBLCAS, 350, 288, 60)->setFont(bold(font()));
    label("lblKnigaMin", T.CVALUELBLMIN, 420, 288, 60)->setFont(bold(font()));
}

void EntryDialog::addCategories()
{
    // The first label keeps the name the book's layout has always given it.
    static const char* const labelNames[] = {"lblKnigaRedovnaRabotaCasovi", "lblKnigaPrekuvremenaRabota",
                                             "lblKnigaRabotaNaPraznik", "lblKnigaNokjnaRabota",
                                             "lblKnigaRabotaVoNedela"};
    const QString hourTips[] = {T.CTOOLTIPREDOVNARABOTACASOVI, T.CTOOLTIPPREKUVREMENARABOTACASOVI,
                                T.CTOOLTIPRABOTANAPRAZNIKCASOVI, T.CTOOLTIPNOKJNARABOTACASOVI,
                                T.CTOOLTIPRABOTAVONEDELACASOVI};
    const QString minuteTips[] = {T.CTOOLTIPREDOVNARABOTAMINUTI, T.CTOOLTIPPREKUVREMENARABOTAMINUTI,
                                  T.CTOOLTIPRABOTANAPRAZNIKMINUTI, T.CTOOLTIPNOKJNARABOTAMINUTI,
                                  T.CTOOLTIPRABOTAVONEDELAMINUTI};
    for (int i = 0; i < kCategoryCount; ++i) {
        const WorkCategory c = kCategories[size_t(i)];
        const int top = 310 + 30 * i;
        const QString text = categoryLabel(c);
        const QString stem = QLatin1String("txtKniga") + QLatin1String(categoryStem(c));
        hours_[size_t(i)] = numberBox(stem + QLatin1String("Casovi"), 350, top, hourTips[i], text);
        minutes_[size_t(i)] = numberBox(stem + QLatin1String("Minuti"), 420, top, minuteTips[i], text);
        platform::addLabelFor(hours_[size_t(i)], {QLatin1String(labelNames[i]), text, {50, top, 300, 20}});
        // One label names two boxes: each says which half of the pair it holds.
        hours_[size_t(i)]->setAccessibleName(platform::accessibleFromLabel(text) + QLatin1Char(' ') + T.CVALUELBLCAS);
        minutes_[size_t(i)]->setAccessibleName(platform::accessibleFromLabel(text) + QLatin1Char(' ') + T.CVALUELBLMIN);
    }
    line(460);
    totalHours_ = displayBox("txtVkupnoCasovi", 350, 470);
    totalMinutes_ = displayBox("txtVkupnoMinuti", 420, 470);
}

void EntryDialog::addRemark()
{
    komentar_ = new QPlainTextEdit(this);
    komentar_->setObjectName(QStringLiteral("txtKnigaKomentar"));
    komentar_->setGeometry(350, 500, 300, 90);
    komentar_->setToolTip(T.CTOOLTIPKOMENTAR);
    platform::addLabelFor(komentar_, {QStringLiteral("lblKnigaKomentar"), T.CVALUELBLKOMENTAR, {50, 500, 300, 20}});
    komentar_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    komentar_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    komentar_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    komentar_->setTabChangesFocus(true);
}

void EntryDialog::fill(const QStringList& row)
{
    // The starting values: today and the first shift for a new entry; the row's cells otherwise.
    QString employeeKey;
    if (adding_) {
        datum_->setValue(platform::today());
        smena_->button(1)->setChecked(true);
    } else {
        loaded_ = gridRowEntry(row);
        editedId_ = loaded_.id;
        showEntry(loaded_);
        rememberShown();
        employeeKey = QString::number(loaded_.vraboteniId);
    }
    shell::fillCombo(vraboteni_, shell::NAPUNINIZIZAKOMBO(employees_, employeeKey, adding_));
}

void EntryDialog::showEntry(const BookEntry& entry)
{
    datum_->setValue(fromCompactDate(entry.datum));
    // A generated zero row has no shift: neither option is chosen.
    if (QAbstractButton* option = smena_->button(entry.smena.value_or(0)))
        option->setChecked(true);
    showProposal({entry.pocetok, entry.pauza, entry.kraj, entry.categories});
    komentar_->setPlainText(entry.komentar);
}

void EntryDialog::rememberShown()
{
    for (const QLineEdit* box : {pocetok_, pauza_, kraj_})
        shownAtLoad_.insert(box, box->text());
    for (int i = 0; i < kCategoryCount; ++i)
        for (const QLineEdit* box : {hours_[size_t(i)], minutes_[size_t(i)]})
            shownAtLoad_.insert(box, box->text());
    shownAtLoad_.insert(komentar_, komentar_->toPlainText());
}

void EntryDialog::connectSignals()
{
    for (QLineEdit* box : {pocetok_, kraj_})
        box->installEventFilter(this);
    for (int i = 0; i < kCategoryCount; ++i) {
        hours_[size_t(i)]->installEventFilter(this);
        minutes_[size_t(i)]->installEventFilter(this);
    }
    connect(datum_, &QDateEdit::dateChanged, this, [this] { INICKNIGA(); });
    connect(vraboteni_, &QComboBox::currentIndexChanged, this, [this] { INICKNIGA(); });
    connect(smena_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            INICKNIGA();
    });
    connect(confirm_, &QPushButton::clicked, this, [this] { KNIGASAVE(); });
}

bool EntryDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == pocetok_ || watched == kraj_)
            IZRVKCASOVIMINUTIPOCKRAJ();
        else
            IZRVKCASOVIMINUTI();
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<qint64> EntryDialog::chosenEmployee() const
{
    const int index = vraboteni_->currentIndex();
    if (index < 0 || index >= employees_.size())
        return std::nullopt;
    return employees_.at(index).value(0).toLongLong();
}

int EntryDialog::chosenShift() const
{
    const int id = smena_->checkedId();
    return id > 0 ? id : 0;
}

void EntryDialog::INICKNIGA()
{
    const QDate date = datum_->value();
    const std::optional<qint64> employee = chosenEmployee();
    if (date.isValid() && employee) {
        shell::Db* db = shell::app().DB();
        const std::optional<DayKindOfDate> kind = dayKindWithCommunity(db, date, *employee);
        den_->setText(kind ? dayKindText(*kind) : T.CVALUELBLDENNEPROCITAN);
        // Only a new entry is filled in; every change replaces what was typed. A query that
        // failed empties the boxes: what they held belongs to the date, employee or shift
        // chosen before, and confirmed as it stands it would be, say, regular work on a holiday.
        if (adding_) {
            const std::optional<registers::ShiftWeek> week =
                kind ? readShiftWeek(db, *employee, chosenShift()) : std::nullopt;
            if (week)
                showProposal(proposeEntry(kind->kind, date, *week));
            else
                clearProposal();
        }
    }
    IZRVKCASOVIMINUTIPOCKRAJ();
    IZRVKCASOVIMINUTI();
}

void EntryDialog::showProposal(const Proposal& p)
{
    pocetok_->setText(p.pocetok);
    pauza_->setText(p.pauza);
    pauza_->setCursorPosition(0);
    kraj_->setText(p.kraj);
    for (int i = 0; i < kCategoryCount; ++i) {
        hours_[size_t(i)]->setText(QString::number(p.categories[size_t(i)].hours));
        minutes_[size_t(i)]->setText(QString::number(p.categories[size_t(i)].minutes));
    }
}

void EntryDialog::clearProposal()
{
    // Blank rather than 0, so that nothing looks proposed and Confirm refuses the times.
    for (QLineEdit* box : {pocetok_, pauza_, kraj_})
        box->clear();
    for (int i = 0; i < kCategoryCount; ++i) {
        hours_[size_t(i)]->clear();
        minutes_[size_t(i)]->clear();
    }
}

void EntryDialog::IZRVKCASOVIMINUTIPOCKRAJ()
{
    const EntryForm form = read();
    const HoursMinutes span = registers::KRAJMINUSPOCETOK(form.pocetok, form.kraj);
    spanHours_->setText(QString::number(span.hours));
    spanMinutes_->setText(QString::number(span.minutes));
}

void EntryDialog::IZRVKCASOVIMINUTI()
{
    const HoursMinutes total = effectiveHours(read().categories);
    totalHours_->setText(QString::number(total.hours));
    totalMinutes_->setText(QString::number(total.minutes));
}

EntryForm EntryDialog::read() const
{
    // A box of an edited entry that the user did not touch gives what the book holds: the masks
    // would write "7:5" back as "7 :5 " and cut 240 minutes to 24, and the remark box would
    // turn CR LF into LF, all on a Confirm that changed nothing.
    const auto untouched = [this](const QObject* box, const QString& shown) {
        const auto at = shownAtLoad_.constFind(box);
        return at != shownAtLoad_.constEnd() && *at == shown;
    };
    const auto kept = [&](const QLineEdit* box, const QString& stored, const QString& shown) {
        return untouched(box, box->text()) ? stored : shown;
    };
    const auto number = [&](const QLineEdit* box, int stored) {
        return untouched(box, box->text()) ? stored : numberIn(box);
    };
    EntryForm form;
    form.adding = adding_;
    form.editedId = editedId_;
    form.date = datum_->value();
    form.vraboteniId = chosenEmployee();
    form.smena = chosenShift();
    form.pocetok = kept(pocetok_, loaded_.pocetok, pocetok_->displayText());
    form.pauza = kept(pauza_, loaded_.pauza, pauza_->text());
    form.kraj = kept(kraj_, loaded_.kraj, kraj_->displayText());
    for (int i = 0; i < kCategoryCount; ++i) {
        const HoursMinutes stored = loaded_.categories[size_t(i)];
        form.categories[size_t(i)] = {number(hours_[size_t(i)], stored.hours),
                                      number(minutes_[size_t(i)], stored.minutes)};
    }
    const QString remark = komentar_->toPlainText();
    form.komentar = untouched(komentar_, remark) ? loaded_.komentar : remark;
    return form;
}

void EntryDialog::KNIGASAVE()
{
    // The displays show what is compared, whichever box had the focus last.
    IZRVKCASOVIMINUTIPOCKRAJ();
    IZRVKCASOVIMINUTI();
    const EntrySaveOutcome outcome = book::KNIGASAVE(shell::app().DB(), read(), [](const QStringList& question) {
        return platform::MsgYesNo(question);
    });
    if (!outcome.message.isEmpty())
        platform::MsgInfo(outcome.message, T.CPORGRESKA);
    QWidget* fault = nullptr;
    switch (outcome.fault) {
    case SaveFault::None:
        saved_ = outcome.key;
        accept();
        return;
    case SaveFault::NoDate:
    case SaveFault::ClosedMonth:
    case SaveFault::Duplicate:
        fault = datum_;
        break;
    case SaveFault::NoEmployee:
        fault = vraboteni_;
        break;
    case SaveFault::InvalidArrival:
        fault = pocetok_;
        break;
    case SaveFault::InvalidDeparture:
        fault = kraj_;
        break;
    case SaveFault::HoursDiffer:
        fault = hours_[0];
        break;
    case SaveFault::DuplicateUnread:
    case SaveFault::AbsenceUnread:
    case SaveFault::AbsenceDeclined:
    case SaveFault::WriteFailed:
        break;   // what was typed stays, to be saved again or cancelled
    }
    platform::focusAtFault(fault);
}

} // namespace

std::optional<QString> openEntryDialog(QWidget* parent, const QStringList& row)
{
    const bool adding = row.isEmpty();
    const Offered offered = offeredEmployees(adding);
    if (!offered.ran)
        return std::nullopt;   // the query's own message was shown
    if (offered.rows.isEmpty()) {
        platform::MsgInfo(T.CPORPRAZNAVRABOTENI, T.CPORGRESKA);
        return std::nullopt;
    }
    EntryDialog dialog(parent, row, offered.rows);
    if (!platform::runDialog(dialog))
        return std::nullopt;
    return dialog.saved();
}

} // namespace book
