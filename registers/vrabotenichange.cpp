// The employee dialog frmVraboteniChange: the personal data, the photo, both weekly shift
// schedules with their totals, and the community memberships with their own small dialog.
// It writes nothing itself; its confirm button hands what it shows to the employee save.
#include "registers/vraboteni.h"

#include "gridtoolbar/guardeddelete.h"
#include "gridtoolbar/listgrid.h"
#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "platform/seam.h"
#include "platform/uisettings.h"
#include "shell/datebox.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "shell/udfs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using platform::Box;
using shell::T;

namespace registers {

namespace {

// The dialog's size; defineBottom places the memberships grid and the buttons from it.
constexpr int kWidth = 1150;
constexpr int kHeight = 700;

// Qt's "9" mask digit must be typed, so a box could never hold a blank part. "0" lets a place
// stay blank; the blanks then show as spaces in the displayed text, which is what the time
// check and the personal-number rules read.
const QString kTimeMask = QStringLiteral("00:00");
const QString kNumberMask = QStringLiteral("0000000000000");

// A masked box is read as it is shown: the blanks of untyped places included.
QString shown(const QLineEdit* box)
{
    return box->displayText();
}

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

// The boxes of one shift; names carry the shift's suffix ("" or "2").
struct ShiftBoxes {
    // The three boxes that form a shift's Monday to Friday times; the Saturday ones follow.
    QLineEdit *pocetokPonPet = nullptr, *pauzaPonPet = nullptr, *krajPonPet = nullptr;
    QLineEdit *pocetokSab = nullptr, *pauzaSab = nullptr, *krajSab = nullptr;
    // Read-only totals, filled only by the recalculation: each half of the week, then the whole
    // week.
    QLineEdit *casoviPonPet = nullptr, *minutiPonPet = nullptr;
    QLineEdit *casoviSab = nullptr, *minutiSab = nullptr;
    QLineEdit *casovi = nullptr, *minuti = nullptr;

    ShiftWeek read() const
    {
        // The pause boxes have no mask, so they are read as plain text; the masked time boxes are
        // read with their blanks.
        return {shown(pocetokPonPet), pauzaPonPet->text(), shown(krajPonPet),
                shown(pocetokSab), pauzaSab->text(), shown(krajSab)};
    }
    void fill(const ShiftWeek& s) const
    {
        pocetokPonPet->setText(s.pocetokPonPet);
        pauzaPonPet->setText(s.pauzaPonPet);
        krajPonPet->setText(s.krajPonPet);
        pocetokSab->setText(s.pocetokSab);
        pauzaSab->setText(s.pauzaSab);
        krajSab->setText(s.krajSab);
    }
    // Only start and end boxes are watched for leaving focus, so changing a pause alone
    // recalculates nothing until a time box is left.
    QList<QLineEdit*> timeBoxes() const { return {pocetokPonPet, krajPonPet, pocetokSab, krajSab}; }
    QList<QLineEdit*> totalBoxes() const
    {
        return {casoviPonPet, minutiPonPet, casoviSab, minutiSab, casovi, minuti};
    }
};

class EmployeeDialog final : public QDialog {
public:
    EmployeeDialog(QWidget* parent, bool adding, const QStringList& row, EmployeeDefaults& defaults);
    // False when the employee's memberships could not be read (the message was shown).
    bool ready() const { return ready_; }
    // The key of the employee a confirm saved.
    const QString& savedKey() const { return id_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defineLeft();
    void defineSchedule();
    void defineBottom();
    void line(int column, int row);
    QLineEdit* timeBox(const QString& name, int column, int row, const QString& toolTip, const QString& label);
    QLineEdit* totalBox(const QString& name, int column, int row, const QString& label);

    void fill(const Employee& e);
    Employee read() const;
    void showPhoto();
    void showMemberships(std::optional<int> select);

    void IZRVKCASOVIMINUTIPOCKRAJVRABOTENI();
    void MATICENBROJLOSTFOCUS();
    void DODAJATTACH();
    void VRABOTENI2CHANGE(bool adding);
    void VRABOTENI2DELETE();
    void VRABOTENISAVE();
    QWidget* boxAtFault(SaveRefusal refusal, const Employee& e) const;

    // The dialog's state outside the boxes: defaults_ is the caller's and changes only on a
    // successful save; id_ and photoPath_ are kept here because no box shows them.
    const bool adding_;
    EmployeeDefaults& defaults_;
    QString id_;
    QString photoPath_;
    QList<Membership> memberships_;
    bool ready_ = true;
    // Built after fill, from the personal number the dialog starts with.
    std::optional<BirthDateFollower> follower_;

    QLabel* photo_ = nullptr;
    QLineEdit *ime_ = nullptr, *tatkovoIme_ = nullptr, *prezime_ = nullptr, *maticenBroj_ = nullptr;
    shell::DateBox* datumNaRadjanje_ = nullptr;
    QLineEdit *mestoNaRadjanje_ = nullptr, *adresa_ = nullptr, *email_ = nullptr;
    QCheckBox* odiNaRabota_ = nullptr;
    ShiftBoxes prva_, vtora_;
    QTableView* grid_ = nullptr;
    QStandardItemModel* model_ = nullptr;
};

EmployeeDialog::EmployeeDialog(QWidget* parent, bool adding, const QStringList& row, EmployeeDefaults& defaults)
    : QDialog(parent), adding_(adding), defaults_(defaults)
{
    // The boxes must exist before fill runs, so the layout is built first.
    platform::frameEditDialog(*this, QStringLiteral("frmVraboteniChange"), adding, {kWidth, kHeight});

    defineLeft();
    defineSchedule();
    defineBottom();
    // Each rule sits under a shift's end box and over its totals: for the week half, the end is at
    // 180 and the totals at 220, so the rule is at 210.
    line(670, 210);
    line(870, 210);
    line(670, 410);
    line(870, 410);

    Employee start;
    if (adding) {
        // Thirteen zeros fill every place of the thirteen-digit mask.
        start.maticenBroj = QString(13, QLatin1Char('0'));
        start.odiNaRabota = 1;
        // A new employee starts with the schedule last saved while the list window was open.
        start.prva = defaults.prva;
        start.vtora = defaults.vtora;
    } else {
        start = employeeFromRow(row);
    }
    fill(start);
    follower_.emplace(shown(maticenBroj_));
    // Only an existing employee has stored memberships; id_ has just been set by fill.
    if (!adding) {
        const auto stored = loadMemberships(shell::app().DB(), id_);
        ready_ = stored.has_value();
        memberships_ = stored.value_or(QList<Membership>{});
        showMemberships(std::nullopt);
    }
    // Run last, so the totals match the times fill put in.
    IZRVKCASOVIMINUTIPOCKRAJVRABOTENI();
}

void EmployeeDialog::defineLeft()
{
    photo_ = new QLabel(this);
    photo_->setObjectName(QStringLiteral("ImagePhoto"));
    photo_->setGeometry(10, 10, 80, 150);
    photo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* attach = platform::addButton(this, QStringLiteral("btnDodajAtt"), T.CCAPTIONDODAJSLIKA,
                                       QStringLiteral("img16Pin"), Box{120, 80, 120, 30}, T.CTOOLTIPDODAJSLIKA);
    connect(attach, &QPushButton::clicked, this, [this] { DODAJATTACH(); });

    // A red star at x 180 marks a required box in the given row.
    auto required = [this](const QString& name, int row) {
        QLabel* star = platform::addLabel(this, name, QStringLiteral("*"), Box{180, row, 15, 20});
        QPalette red = star->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        star->setPalette(red);
    };

    auto box = [this](const char* label, const QString& text, Box labelAt, const char* name, Box at,
                      const QString& toolTip) {
        return platform::addLabelledBox(this, {QLatin1String(label), text, labelAt}, QLatin1String(name), at,
                                        toolTip);
    };
    ime_ = box("lblVraboteniIme", T.CVALUELBLIME, Box{10, 170, 100, 20}, "txtVraboteniIme", Box{200, 170, 180, 20},
               T.CTOOLTIPIMENARABOTNIKOT);
    required(QStringLiteral("lblVraboteniImeObavezno"), 170);
    tatkovoIme_ = box("lblVraboteniTatkovoIme", T.CVALUELBLTATKOVOIME, Box{10, 200, 100, 20}, "txtVraboteniTatkovoIme",
                      Box{200, 200, 180, 20}, T.CTOOLTIPTATKOVIIMENARABOTNIKOT);
    prezime_ = box("lblVraboteniPrezime", T.CVALUELBLPREZIME, Box{10, 230, 100, 20}, "txtVraboteniPrezime",
                   Box{200, 230, 180, 20}, T.CTOOLTIPPREZIMENARABOTNIKOT);
    required(QStringLiteral("lblVraboteniPrezimeObavezno"), 230);
    maticenBroj_ = box("lblVraboteniMaticenBroj", T.CVALUELBLMATICENBROJ, Box{10, 260, 150, 20},
                       "txtVraboteniMaticenBroj", Box{200, 260, 120, 20}, T.CTOOLTIPRABOTNIKMATICENBROJ);
    required(QStringLiteral("lblVraboteniMaticenBrojObavezno"), 260);
    maticenBroj_->setInputMask(kNumberMask);
    // Leaving this box may set the birth date, through eventFilter.
    maticenBroj_->installEventFilter(this);

    datumNaRadjanje_ = new shell::DateBox(this);
    datumNaRadjanje_->setObjectName(QStringLiteral("txtVraboteniDatumNaRadjanje"));
    datumNaRadjanje_->setGeometry(200, 290, 120, 20);
    datumNaRadjanje_->setToolTip(T.CTOOLTIPRABOTNIKDATUMNARADJANJE);
    platform::addLabelFor(datumNaRadjanje_, {QStringLiteral("lblVraboteniDatumNaRadjanje"),
                                             T.CVALUELBLDATUMNARADJANJE, Box{10, 290, 120, 20}});

    mestoNaRadjanje_ = box("lblVraboteniMestoNaRadjanje", T.CVALUELBLMESTONARADJANJE, Box{10, 320, 180, 20},
                           "txtVraboteniMestoNaRadjanje", Box{200, 320, 180, 20}, T.CTOOLTIPRABOTNIKMESTONARADJANJE);
    adresa_ = box("lblVraboteniAdresa", T.CVALUELBLADRESA, Box{10, 350, 120, 20}, "txtVraboteniAdresa",
                  Box{200, 350, 180, 20}, T.CTOOLTIPRABOTNIKADRESA);
    email_ = box("lblVraboteniEMail", T.CVALUELBLEMAIL, Box{10, 380, 170, 20}, "txtVraboteniEMail",
                 Box{200, 380, 280, 20}, T.CTOOLTIPRABOTNIKEMAIL);
    odiNaRabota_ = platform::addCheckBox(this, QStringLiteral("chbVraboteniOdiNaRabota"), T.CCAPTIONODINARABOTA,
                                         Box{200, 420, 300, 24}, T.CTOOLTIPODINARABOTA);
}

QLineEdit* EmployeeDialog::timeBox(const QString& name, int column, int row, const QString& toolTip,
                                   const QString& label)
{
    QLineEdit* box = platform::addTextBox(this, name, Box{column, row, 50, 20}, toolTip, label);
    box->setInputMask(kTimeMask);
    // Leaving this box recalculates the totals, through eventFilter.
    box->installEventFilter(this);
    return box;
}

QLineEdit* EmployeeDialog::totalBox(const QString& name, int column, int row, const QString& label)
{
    QLineEdit* box = platform::addTextBox(this, name, Box{column, row, 30, 20}, QString(), label);
    box->setFont(bold(box->font()));
    box->setAlignment(Qt::AlignRight);
    // Read-only and disabled, so the user cannot type in it; only the recalculation sets its text.
    box->setReadOnly(true);
    box->setEnabled(false);
    return box;
}

void EmployeeDialog::defineSchedule()
{
    auto heading = [this](const QString& name, const QString& text, int column, int row) {
        QLabel* l = platform::addLabel(this, name, text, Box{column, row, 120, 20});
        l->setFont(bold(l->font()));
    };
    struct Shift {
        ShiftBoxes& boxes;
        int column;
        QString suffix;   // the second shift's boxes end in "2"
        QString name;
    };
    const Shift shifts[] = {{prva_, 670, QString(), T.CVALUELBLPRVASMENA},
                            {vtora_, 870, QStringLiteral("2"), T.CVALUELBLVTORASMENA}};
    // The two halves of the week: their rows start at top, their boxes are named after them.
    using Field = QLineEdit* ShiftBoxes::*;
    struct Days {
        const char* part;   // "PonPet" or "Sab", as the names of the boxes have it
        QString heading;
        int top;
        Field pocetok, pauza, kraj, casovi, minuti;
    };
    // Each half of the week starts at top: start at top, pause at top+30, end at top+60, totals at
    // top+100. For Saturday that gives 320, 350, 380 and 420, with its heading at 290.
    const Days halves[] = {
        {"PonPet", T.CCAPTIONPONPET, 120, &ShiftBoxes::pocetokPonPet, &ShiftBoxes::pauzaPonPet,
         &ShiftBoxes::krajPonPet, &ShiftBoxes::casoviPonPet, &ShiftBoxes::minutiPonPet},
        {"Sab", T.CCAPTIONSAB, 320, &ShiftBoxes::pocetokSab, &ShiftBoxes::pauzaSab, &ShiftBoxes::krajSab,
         &ShiftBoxes::casoviSab, &ShiftBoxes::minutiSab},
    };
    // A box's accessible name says what it holds, for which days and for which shift.
    auto named = [](const QString& what, const QString& days, const Shift& s) -> QString {
        // With what empty, only the days and the shift are named, as for the total boxes.
        return (what.isEmpty() ? QString() : platform::accessibleFromLabel(what) + QStringLiteral(", ")) + days
               + QStringLiteral(", ") + s.name;
    };
    auto name = [](const char* base, const char* part, const Shift& s) -> QString {
        // For example, "txtVraboteniPocetok", "Sab" and the second shift give
        // "txtVraboteniPocetokSab2".
        return QLatin1String(base) + QLatin1String(part) + s.suffix;
    };
    auto label = [this](const char* base, const char* part, const QString& text, int row) {
        platform::addLabel(this, QLatin1String(base) + QLatin1String(part), text, Box{550, row, 300, 20});
    };

    heading(QStringLiteral("lblVraboteniPrvaSmena"), T.CVALUELBLPRVASMENA, 690, 50);
    heading(QStringLiteral("lblVraboteniVtoraSmena"), T.CVALUELBLVTORASMENA, 890, 50);

    // Row by row, as the Tab key goes: the row's label, then the first shift, then the second.
    for (const Days& d : halves) {
        const QString days = platform::accessibleFromLabel(d.heading);
        heading(QLatin1String("lblVraboteni") + QLatin1String(d.part), d.heading, 570, d.top - 30);
        label("lblVraboteniPocetok", d.part, T.CVALUELBLPOCETOK, d.top);
        for (const Shift& s : shifts)
            s.boxes.*d.pocetok = timeBox(name("txtVraboteniPocetok", d.part, s), s.column, d.top, T.CTOOLTIPPOCETOK,
                                         named(T.CVALUELBLPOCETOK, days, s));
        label("lblVraboteniPauza", d.part, T.CVALUELBLPAUZA, d.top + 30);
        for (const Shift& s : shifts)
            s.boxes.*d.pauza = platform::addTextBox(this, name("txtVraboteniPauza", d.part, s),
                                                    Box{s.column, d.top + 30, 150, 20}, T.CTOOLTIPPAUZA,
                                                    named(T.CVALUELBLPAUZA, days, s));
        label("lblVraboteniKraj", d.part, T.CVALUELBLKRAJ, d.top + 60);
        for (const Shift& s : shifts)
            s.boxes.*d.kraj = timeBox(name("txtVraboteniKraj", d.part, s), s.column, d.top + 60, T.CTOOLTIPKRAJ,
                                      named(T.CVALUELBLKRAJ, days, s));
        for (const Shift& s : shifts) {
            s.boxes.*d.casovi = totalBox(name("txtVkupnoCasoviPocKraj", d.part, s), s.column, d.top + 100,
                                         named({}, days, s));
            // The minutes box sits 70 to the right of the hours box.
            s.boxes.*d.minuti = totalBox(name("txtVkupnoMinutiPocKraj", d.part, s), s.column + 70, d.top + 100,
                                         named({}, days, s));
        }
    }

    const QString weekly = platform::accessibleFromLabel(T.CVALUELBLVKUPNOCASOVINEDELNO);
    platform::addLabel(this, QStringLiteral("lblVkupnoCasovi"), T.CVALUELBLVKUPNOCASOVINEDELNO, Box{530, 470, 160, 20});
    for (const Shift& s : shifts) {
        // The part is empty, so the weekly boxes are named only by base and suffix, for example
        // "txtVkupnoCasovi2".
        s.boxes.casovi = totalBox(name("txtVkupnoCasovi", "", s), s.column, 470, named({}, weekly, s));
        s.boxes.minuti = totalBox(name("txtVkupnoMinuti", "", s), s.column + 70, 470, named({}, weekly, s));
    }
}

void EmployeeDialog::line(int column, int row)
{
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setGeometry(column, row, 100, 1);
}

void EmployeeDialog::defineBottom()
{
    // With the width 1150 the grid starts at 575 - 220 = 355 and the buttons at 355 + 350 + 10 =
    // 715.
    const int left = kWidth / 2 - 220;
    const int buttons = left + 350 + 10;
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("grdVraboteni2"));
    grid_->setGeometry(left, kHeight - 140, 350, 90);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->setSortingEnabled(false);
    model_ = new QStandardItemModel(0, 3, grid_);
    model_->setHorizontalHeaderLabels(T.AHEADERSVRABOTENI2);
    grid_->setModel(model_);
    for (int i = 0; i < 3; ++i) {
        const int width = T.AWIDTHSVRABOTENI2.value(i);
        // A column whose width in T.AWIDTHSVRABOTENI2 is zero, or missing, is hidden.
        grid_->setColumnHidden(i, width == 0);
        if (width > 0)
            grid_->setColumnWidth(i, width);
    }
    // The grid is named after its second column, the community's description.
    grid_->setAccessibleName(T.AHEADERSVRABOTENI2.value(1));
    connect(grid_, &QTableView::doubleClicked, this, [this] { VRABOTENI2CHANGE(false); });

    auto* add = platform::addButton(this, QStringLiteral("btnDodaj"), T.CCAPTIONDODAJNOV, QStringLiteral("img16Add"),
                                    Box{buttons, kHeight - 140, 95, 25}, T.CTOOLTIPDODAJNOV);
    auto* change = platform::addButton(this, QStringLiteral("btnIzmeni"), T.CCAPTIONIZMENI, QStringLiteral("img16Edit"),
                                       Box{buttons, kHeight - 110, 95, 25}, T.CTOOLTIPIZMENI);
    auto* remove = platform::addButton(this, QStringLiteral("btnIzbrisi"), T.CCAPTIONIZBRISI,
                                       QStringLiteral("img16Delete"), Box{buttons, kHeight - 80, 95, 25},
                                       T.CTOOLTIPIZBRISI);
    connect(add, &QPushButton::clicked, this, [this] { VRABOTENI2CHANGE(true); });
    connect(change, &QPushButton::clicked, this, [this] { VRABOTENI2CHANGE(false); });
    connect(remove, &QPushButton::clicked, this, [this] { VRABOTENI2DELETE(); });

    const platform::ConfirmCancel pair =
        platform::addConfirmCancel(*this, Box{30, kHeight - 95, 100, 28}, Box{kWidth - 150, kHeight - 95, 100, 28});
    // The confirm button saves; the dialog closes only when the save succeeds.
    connect(pair.confirm, &QPushButton::clicked, this, [this] { VRABOTENISAVE(); });
}

void EmployeeDialog::fill(const Employee& e)
{
    id_ = e.id;
    photoPath_ = e.linkFoto;
    ime_->setText(e.ime);
    tatkovoIme_->setText(e.tatkovoIme);
    prezime_->setText(e.prezime);
    maticenBroj_->setText(e.maticenBroj);
    // The stored text becomes the date box's value through platform::textToDate.
    datumNaRadjanje_->setValue(platform::textToDate(e.datumNaRadjanje));
    mestoNaRadjanje_->setText(e.mestoNaRadjanje);
    adresa_->setText(e.adresa);
    email_->setText(e.email);
    // Only the value 1 ticks the box.
    odiNaRabota_->setChecked(e.odiNaRabota == 1);
    prva_.fill(e.prva);
    vtora_.fill(e.vtora);
    showPhoto();
}

Employee EmployeeDialog::read() const
{
    Employee e;
    e.id = id_;
    e.ime = ime_->text();
    e.tatkovoIme = tatkovoIme_->text();
    e.prezime = prezime_->text();
    // Read as shown, so untyped places reach the save as spaces.
    e.maticenBroj = shown(maticenBroj_);
    e.datumNaRadjanje = platform::dateToText(datumNaRadjanje_->value());
    e.mestoNaRadjanje = mestoNaRadjanje_->text();
    e.adresa = adresa_->text();
    e.email = email_->text();
    // The tick is stored as a number, the same form fill compares with 1.
    e.odiNaRabota = shell::CHKBOOLTOINT(odiNaRabota_->isChecked());
    e.prva = prva_.read();
    e.vtora = vtora_.read();
    e.linkFoto = photoPath_;
    return e;
}

void EmployeeDialog::showPhoto()
{
    // An empty path gives a null picture, so the frame is cleared.
    const QPixmap picture(photoPath_.isEmpty() ? QString() : photoFile(photoPath_));
    if (picture.isNull()) {
        photo_->clear();
        return;
    }
    // The picture keeps its proportions inside the frame; it is never stretched.
    photo_->setPixmap(picture.scaled(photo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void EmployeeDialog::showMemberships(std::optional<int> select)
{
    // The grid is rebuilt from memberships_ each time; the list, not the model, holds the
    // memberships.
    model_->removeRows(0, model_->rowCount());
    for (const Membership& m : memberships_) {
        QList<QStandardItem*> cells{new QStandardItem(m.id), new QStandardItem(m.opis),
                                    new QStandardItem(m.communityId)};
        model_->appendRow(cells);
    }
    // select may be nullopt, as when the dialog first opens.
    gridtoolbar::selectRow(grid_, select);
}

bool EmployeeDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only losing focus matters; the event is always passed on and never consumed.
    if (event->type() == QEvent::FocusOut) {
        // Anything that is not a line edit casts to null and matches none of the watched boxes.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == maticenBroj_)
            MATICENBROJLOSTFOCUS();
        else if (prva_.timeBoxes().contains(box) || vtora_.timeBoxes().contains(box))
            IZRVKCASOVIMINUTIPOCKRAJVRABOTENI();
    }
    return QDialog::eventFilter(watched, event);
}

void EmployeeDialog::IZRVKCASOVIMINUTIPOCKRAJVRABOTENI()
{
    // A total whose times are not valid stays blank until they are.
    auto put = [](QLineEdit* hours, QLineEdit* minutes, const std::optional<HoursMinutes>& total) {
        // Both boxes go blank together when the total is nullopt.
        hours->setText(total ? QString::number(total->hours) : QString());
        minutes->setText(total ? QString::number(total->minutes) : QString());
    };
    for (const ShiftBoxes* b : {&prva_, &vtora_}) {
        // The totals are computed from the boxes as they are shown, blanks included.
        const ShownTotals t = shownTotals(b->read());
        put(b->casoviPonPet, b->minutiPonPet, t.ponPet);
        put(b->casoviSab, b->minutiSab, t.sab);
        put(b->casovi, b->minuti, t.week);
    }
}

void EmployeeDialog::MATICENBROJLOSTFOCUS()
{
    // When the follower gives a date, the birth date box takes it; otherwise the box keeps its
    // value.
    if (const std::optional<QDate> date = follower_->leave(shown(maticenBroj_)))
        datumNaRadjanje_->setValue(*date);
}

void EmployeeDialog::DODAJATTACH()
{
    // The photos folder is created before the file is chosen.
    QDir().mkpath(QLatin1String(kPhotosFolder));
    const QString chosen = platform::seam().openFileName(this, QStringLiteral("Датотека за слика"), QDir::homePath(),
                                                         QStringLiteral("jpg Files (*.jpg *.JPG);;gif Files (*.gif *.GIF)"));
    // An empty name means the choice was cancelled; the photo stays as it was.
    if (chosen.isEmpty())
        return;
    const QString copied = copyPhoto(chosen);
    // An empty result from copyPhoto leaves the path and the picture unchanged.
    if (copied.isEmpty())
        return;
    // Only the path changes here; the employee save stores it with the rest.
    photoPath_ = copied;
    showPhoto();
}

void EmployeeDialog::VRABOTENI2CHANGE(bool adding)
{
    // When PROVERIGRID refuses, no dialog opens.
    if (!gridtoolbar::PROVERIGRID(adding, model_->rowCount(), grid_))
        return;
    // A change edits the first selected row; adding passes no row, so editMembership appends.
    const std::optional<int> row =
        adding ? std::nullopt : std::optional<int>(gridtoolbar::selectedRows(grid_).value(0));
    // The grid is redrawn only when a membership was placed, with that row selected.
    if (const std::optional<int> placed = editMembership(this, memberships_, row))
        showMemberships(placed);
}

void EmployeeDialog::VRABOTENI2DELETE()
{
    const QList<int> selected = gridtoolbar::selectedRows(grid_);
    const std::optional<int> next = removeMemberships(memberships_, selected);
    // With nothing selected, only the message is shown and the grid is left as it is.
    if (!selected.isEmpty())
        showMemberships(next);
}

QWidget* EmployeeDialog::boxAtFault(SaveRefusal refusal, const Employee& e) const
{
    // Of a pair of shifts the first whose time is wrong; of the names the first that is blank.
    auto timeBox = [](const QString& first, QLineEdit* inFirst, QLineEdit* inSecond) {
        // When the first shift's time is valid, the fault must be in the second shift's box.
        return VALIDTIME(first) ? inSecond : inFirst;
    };
    switch (refusal) {
    case SaveRefusal::BlankPersonalNumber:
    case SaveRefusal::PersonalNumberTaken:
        return maticenBroj_;
    case SaveRefusal::BlankName:
        // A blank first name gets the focus first; otherwise it is the surname.
        return e.ime.trimmed().isEmpty() ? ime_ : prezime_;
    case SaveRefusal::WeekdayStart:
        return timeBox(e.prva.pocetokPonPet, prva_.pocetokPonPet, vtora_.pocetokPonPet);
    case SaveRefusal::WeekdayEnd:
        return timeBox(e.prva.krajPonPet, prva_.krajPonPet, vtora_.krajPonPet);
    case SaveRefusal::SaturdayStart:
        return timeBox(e.prva.pocetokSab, prva_.pocetokSab, vtora_.pocetokSab);
    case SaveRefusal::SaturdayEnd:
        return timeBox(e.prva.krajSab, prva_.krajSab, vtora_.krajSab);
    case SaveRefusal::None:
    // These have no box to point at, so no box is given.
    case SaveRefusal::UniquenessUnread:
        break;
    }
    return nullptr;
}

void EmployeeDialog::VRABOTENISAVE()
{
    Employee e = read();
    SaveRefusal refusal = SaveRefusal::None;
    // saveEmployee may give a new employee its key in e; on a refusal the dialog stays open with
    // the focus on the box at fault.
    if (!saveEmployee(shell::app().DB(), e, memberships_, adding_, &refusal)) {
        platform::focusAtFault(boxAtFault(refusal, e));
        return;
    }
    // The defaults take the saved schedule only after a save succeeds.
    defaults_.prva = e.prva;
    defaults_.vtora = e.vtora;
    // Kept so savedKey gives the key of the employee just saved, new ones included.
    id_ = e.id;
    done(QDialog::Accepted);
}

} // namespace

Employee employeeFromRow(const QStringList& row)
{
    Employee e;
    e.id = row.value(kVraId);
    e.ime = row.value(kVraIme);
    e.tatkovoIme = row.value(kVraTatkovoIme);
    e.prezime = row.value(kVraPrezime);
    e.maticenBroj = row.value(kVraMaticenBroj);
    e.datumNaRadjanje = row.value(kVraDatumNaRadjanje);
    e.mestoNaRadjanje = row.value(kVraMestoNaRadjanje);
    e.adresa = row.value(kVraAdresa);
    e.email = row.value(kVraEMail);
    // The grid's tick text is turned into a flag, then into the 0 or 1 the dialog compares with.
    e.odiNaRabota = shell::CHKBOOLTOINT(shell::CHKCHTOBOOL(row.value(kVraOdiNaRabota)));
    // Each shift: start, pause and end of Monday to Friday, then of Saturday.
    auto shift = [&row](int first) {
        // The first shift reads cells 10 to 15 and the second reads 16 to 21.
        return ShiftWeek{row.value(first), row.value(first + 1), row.value(first + 2),
                         row.value(first + 3), row.value(first + 4), row.value(first + 5)};
    };
    e.prva = shift(kVraPrvaSmena);
    e.vtora = shift(kVraVtoraSmena);
    e.linkFoto = row.value(kVraLinkFoto);
    return e;
}

std::optional<QString> openEmployeeDialog(QWidget* parent, bool adding, const QStringList& row,
                                          EmployeeDefaults& defaults)
{
    EmployeeDialog dialog(parent, adding, row, defaults);
    // Memberships that could not be read must not be saved over as none.
    if (!dialog.ready())
        return std::nullopt;
    // A cancelled dialog gives no key.
    if (!platform::runDialog(dialog))
        return std::nullopt;
    return dialog.savedKey();
}

} // namespace registers
