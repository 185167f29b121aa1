/*
 * Drives the employee edit dialog and its membership sub-dialog through orvtest::ScriptedSeam. The
 * dialog tests queue handlers on the seam, and these run in queue order against the dialogs that
 * registers::openEmployeeDialog opens. Each test then checks what the call returned and what
 * reached a temporary database. The handlers work controls by object name and send focus-out
 * events by hand so that totals and birth dates recompute. They also read back the messages and
 * question answers the seam recorded. EmployeeDefaults goes into each call by reference, so a test
 * can see the schedule one save leaves for the next add; two tests call
 * registers::removeMemberships and shell::DateBox directly, with no dialog.
 */
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "shell/datebox.h"
#include "registers/vraboteni.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using registers::EmployeeDefaults;
using shell::T;

namespace {

// Looks a control up by object name. A missing one ends the whole run through qFatal rather than
// failing a single check, because callers dereference the pointer straight away.
template <typename W = QLineEdit>
W* find(QWidget& dialog, const char* name)
{
    W* w = dialog.findChild<W*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QString text(QWidget& dialog, const char* name)
{
    // Reads displayText, so a masked box shows its blanks and separators, e.g. '  :00' for a start
    // whose hour was deleted.
    return find(dialog, name)->displayText();
}

// What leaving a box does, without a window system that moves the focus.
void leave(QWidget* box)
{
    // Tab is the reason, as when a user tabs out; the box's focus-out handling is what the totals
    // and birth-date tests below rely on.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

void click(QWidget& dialog, const char* name)
{
    find<QPushButton>(dialog, name)->click();
}

QString weekly(QWidget& dialog, const QString& suffix = {})
{
    // Joins the hours and minutes boxes as they stand, so the minutes are not padded: 40 hours and
    // no minutes read '40:0'. An empty suffix reads the first shift's weekly total, and '2' reads
    // the second shift's.
    return find(dialog, qPrintable(QStringLiteral("txtVkupnoCasovi") + suffix))->text() + QLatin1Char(':')
        + find(dialog, qPrintable(QStringLiteral("txtVkupnoMinuti") + suffix))->text();
}

// The 23 cells of a list row: key, personal data, tick, twelve schedule texts, photo.
QStringList listRow(const QString& id, const QString& tick)
{
    // Cells 10 to 15 give Monday to Friday 07:00, pause 30, 15:00 and a Saturday 08:00 to 12:00,
    // which is why editShowsTheRow expects 44:0. The second-shift cells hold 00:00 with blank
    // pauses, and the last cell is the empty photo.
    return {id, "Ана", "Горан", "Илиева", "0202992450022", "02.02.1992", "Битола", "ул. Прва 1", "ana@example.mk",
            tick, "07:00", "30", "15:00", "08:00", "", "12:00", "00:00", "", "00:00", "00:00", "", "00:00", ""};
}

void seed(const orvtest::TempDatabase& db)
{
    // Employee 12 is the row the edit tests open through listRow("12", ...). The two communities
    // get keys 1 and 2, and the sub-dialog's combo shows each as code-Opis, e.g. '02-Исламска'.
    db.exec(QStringLiteral("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES (12, 'Ана', 'Илиева', '0202992450022', 0)"));
    db.exec(QStringLiteral("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (1, '01', 'Православна', 1)"));
    db.exec(QStringLiteral("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (2, '02', 'Исламска', 1)"));
}

QStringList memberKeys(const orvtest::TempDatabase& db, const QString& employee)
{
    QStringList keys;
    // Keys come back as text, sorted by the query, so the comparisons do not depend on insert
    // order.
    for (const QStringList& row : shell::SQL(db.db(),
                                             QStringLiteral("SELECT ReligiiZaedniciID FROM VraboteniReligiiZaednici "
                                                            "WHERE VraboteniID = ? ORDER BY 1"),
                                             {employee})
                                      .rows)
        keys.append(row.value(0));
    return keys;
}

// The sub-dialog's answer: choose the community of that key and confirm.
std::function<void(QDialog&)> chooseCommunity(const QString& opis)
{
    // Captures the Opis by value because the handler runs later, when the seam reaches this
    // sub-dialog.
    return [opis](QDialog& sub) {
        auto* combo = find<QComboBox>(sub, "CbVraboteni2ReligiiZaednici");
        // Matches on the end of the item text, since items read as code-Opis.
        const int at = combo->findText(opis, Qt::MatchEndsWith);
        // On failure, QVERIFY2 returns from this lambda only, and the test is already marked
        // failed.
        QVERIFY2(at >= 0, qPrintable(opis));
        combo->setCurrentIndex(at);
        click(sub, "cmdConfirm");
        if (sub.result() != QDialog::Accepted)   // refused: the sub-dialog stays open
            click(sub, "cmdCancel");
    };
}

} // namespace

// QTest runs each private slot as a test function. init clears the seam's queues and records
// before every one, so handlers or answers left over by a failed test cannot reach the next.
class VraboteniChangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { orvtest::ScriptedSeam::current().clear(); }
    void layout_data();
    void layout();
    void addingStartsFromDefaults();
    void editShowsTheRow();
    void totalsFollowTheStartBox();
    void blankPartIsRefusedBySave();
    void birthDateFromNumberOnlyWhenChanged();
    void savedScheduleBecomesDefault();
    void membershipsThroughSubDialog();
    void removedMembershipStaysUntilSaved_data();
    void removedMembershipStaysUntilSaved();
    void removeMemberships_data();
    void removeMemberships();
    void photoCopiedButLinkOnlyOnSave();
    void dateBoxEmptyState();
};

void VraboteniChangeTest::layout_data()
{
    // The fixed pixel geometry of a sample of controls: the photo, personal fields, both shifts,
    // totals, the membership grid and buttons. Each geometry is relative to the control's parent,
    // as QWidget::geometry is.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("photo") << "ImagePhoto" << QRect(10, 10, 80, 150);
    QTest::newRow("number") << "txtVraboteniMaticenBroj" << QRect(200, 260, 120, 20);
    QTest::newRow("birth date") << "txtVraboteniDatumNaRadjanje" << QRect(200, 290, 120, 20);
    QTest::newRow("e-mail") << "txtVraboteniEMail" << QRect(200, 380, 280, 20);
    QTest::newRow("first start") << "txtVraboteniPocetokPonPet" << QRect(670, 120, 50, 20);
    QTest::newRow("second pause") << "txtVraboteniPauzaSab2" << QRect(870, 350, 150, 20);
    QTest::newRow("second Saturday minutes") << "txtVkupnoMinutiPocKrajSab2" << QRect(940, 420, 30, 20);
    QTest::newRow("weekly hours") << "txtVkupnoCasovi" << QRect(670, 470, 30, 20);
    QTest::newRow("memberships") << "grdVraboteni2" << QRect(355, 560, 350, 90);
    QTest::newRow("remove membership") << "btnIzbrisi" << QRect(715, 620, 95, 25);
    QTest::newRow("cancel") << "cmdCancel" << QRect(1000, 605, 100, 28);
}

void VraboteniChangeTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    orvtest::TempDatabase db;
    auto& seam = orvtest::ScriptedSeam::current();
    // Captures by reference so the handler can read this row's name and geometry; it runs inside
    // openEmployeeDialog, before this function returns.
    seam.dialogs.enqueue([&](QDialog& d) {
        QCOMPARE(d.size(), QSize(1150, 700));
        QCOMPARE(d.windowTitle(), T.CTITDODAJNOVZAPIS);
        auto* w = d.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        click(d, "cmdCancel");
    });
    EmployeeDefaults defaults;
    // Adding (true) with no list row; cancelling makes the call return an empty value, which the
    // negation checks.
    QVERIFY(!registers::openEmployeeDialog(nullptr, true, {}, defaults));
    QCOMPARE(seam.dialogNames, QStringList{"frmVraboteniChange"});
}

void VraboteniChangeTest::addingStartsFromDefaults()
{
    orvtest::TempDatabase db;
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& d) {
        // A new employee starts with thirteen zeros as the number, the box ticked, and the fixed
        // 08:00 to 16:00 Monday-to-Friday schedule with a second shift of 00:00 times.
        QCOMPARE(text(d, "txtVraboteniMaticenBroj"), QStringLiteral("0000000000000"));
        QVERIFY(find<QCheckBox>(d, "chbVraboteniOdiNaRabota")->isChecked());
        QCOMPARE(text(d, "txtVraboteniPocetokPonPet"), QStringLiteral("08:00"));
        QCOMPARE(text(d, "txtVraboteniKrajPonPet"), QStringLiteral("16:00"));
        QCOMPARE(text(d, "txtVraboteniKrajSab2"), QStringLiteral("00:00"));
        QVERIFY(find<shell::DateBox>(d, "txtVraboteniDatumNaRadjanje")->isEmpty());
        QCOMPARE(find<QTableView>(d, "grdVraboteni2")->model()->rowCount(), 0);
        // Five days of 8 hours give 40:0, and the second shift's 00:00 times add up to 0:0.
        QCOMPARE(weekly(d), QStringLiteral("40:0"));
        QCOMPARE(weekly(d, QStringLiteral("2")), QStringLiteral("0:0"));
        // Totals are shown but cannot be typed into.
        QVERIFY(!find(d, "txtVkupnoCasovi")->isEnabled());
        // Escape is Cancel, as in every dialog.
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.isVisible());
    });
    EmployeeDefaults defaults;
    QVERIFY(!registers::openEmployeeDialog(nullptr, true, {}, defaults));
    // Cancel wrote nothing.
    QCOMPARE(db.count(QStringLiteral("Vraboteni")), 0);
}

void VraboteniChangeTest::editShowsTheRow()
{
    orvtest::TempDatabase db;
    seed(db);
    // Employee 12 already belongs to community 2, so the grid opens with one row.
    db.exec(QStringLiteral("INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (12, 2)"));
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& d) {
        QCOMPARE(d.windowTitle(), T.CTITEDITIRAJZAPIS);
        QCOMPARE(text(d, "txtVraboteniIme"), QStringLiteral("Ана"));
        QCOMPARE(text(d, "txtVraboteniMaticenBroj"), QStringLiteral("0202992450022"));
        QCOMPARE(find<shell::DateBox>(d, "txtVraboteniDatumNaRadjanje")->value(), QDate(1992, 2, 2));
        QVERIFY(!find<QCheckBox>(d, "chbVraboteniOdiNaRabota")->isChecked());
        QCOMPARE(text(d, "txtVraboteniPauzaPonPet"), QStringLiteral("30"));
        QCOMPARE(weekly(d), QStringLiteral("44:0"));    // 5 x 8:00 and 4:00
        auto* grid = find<QTableView>(d, "grdVraboteni2");
        QCOMPARE(grid->model()->rowCount(), 1);
        // Grid column 1 shows the community's Opis and column 2 its key.
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Исламска"));
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("2"));
        click(d, "cmdConfirm");
    });
    EmployeeDefaults defaults;
    // The fields come from the list row. After confirm, the stored PocetokSab is listRow's 08:00
    // and the birth date its 02.02.1992, though seed stored neither, and the tick ' ' saves as
    // OdiNaRabota 0.
    QVERIFY(registers::openEmployeeDialog(nullptr, false, listRow("12", " "), defaults));
    const auto r = shell::SQL(db.db(), QStringLiteral("SELECT OdiNaRabota, PocetokSab, DatumNaRadjanje FROM Vraboteni WHERE ID = 12"));
    QCOMPARE(r.rows.value(0), (QStringList{"0", "08:00", "02.02.1992"}));
    // The untouched grid leaves exactly key 2.
    QCOMPARE(memberKeys(db, QStringLiteral("12")), QStringList{"2"});
}

void VraboteniChangeTest::totalsFollowTheStartBox()
{
    orvtest::TempDatabase db;
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& d) {
        QCOMPARE(text(d, "txtVkupnoCasoviPocKrajPonPet"), QStringLiteral("8"));
        auto* start = find(d, "txtVraboteniPocetokPonPet");
        // The box is masked, so typing from position 0 overwrites the digits and skips the colon:
        // '0730' becomes 07:30.
        start->setCursorPosition(0);
        QTest::keyClicks(start, QStringLiteral("0730"));
        QCOMPARE(start->displayText(), QStringLiteral("07:30"));
        QCOMPARE(weekly(d), QStringLiteral("40:0"));             // nothing until the box is left
        leave(start);
        // 07:30 to 16:00 is 8 hours 30, and five such days make 42:30.
        QCOMPARE(text(d, "txtVkupnoCasoviPocKrajPonPet"), QStringLiteral("8"));
        QCOMPARE(text(d, "txtVkupnoMinutiPocKrajPonPet"), QStringLiteral("30"));
        QCOMPARE(weekly(d), QStringLiteral("42:30"));
        // A pause is free text and takes no part.
        auto* pause = find(d, "txtVraboteniPauzaPonPet");
        pause->setText(QStringLiteral("30 минути"));
        leave(pause);
        // Leaving the end box triggers another recount, which still finds 42:30, so the pause text
        // was ignored.
        leave(find(d, "txtVraboteniKrajPonPet"));
        QCOMPARE(weekly(d), QStringLiteral("42:30"));
        // The second shift has totals of its own.
        auto* sab2 = find(d, "txtVraboteniKrajSab2");
        sab2->setCursorPosition(0);
        // 00:00 to 04:45 on the second Saturday gives 4:45 for the second shift and leaves the
        // first shift's 42:30 alone.
        QTest::keyClicks(sab2, QStringLiteral("0445"));
        leave(sab2);
        QCOMPARE(weekly(d, QStringLiteral("2")), QStringLiteral("4:45"));
        QCOMPARE(weekly(d), QStringLiteral("42:30"));
        click(d, "cmdCancel");
    });
    EmployeeDefaults defaults;
    registers::openEmployeeDialog(nullptr, true, {}, defaults);
}

// Qt's required mask digit would never let a part stay blank; the save's time check refuses it.
void VraboteniChangeTest::blankPartIsRefusedBySave()
{
    orvtest::TempDatabase db;
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& d) {
        // Name, surname and a full number are filled so that the start box is the only thing left
        // to refuse.
        find(d, "txtVraboteniIme")->setText(QStringLiteral("Марко"));
        find(d, "txtVraboteniPrezime")->setText(QStringLiteral("Марковски"));
        auto* number = find(d, "txtVraboteniMaticenBroj");
        number->setCursorPosition(0);
        QTest::keyClicks(number, QStringLiteral("1503985450001"));
        auto* start = find(d, "txtVraboteniPocetokPonPet");
        start->setSelection(0, 2);                                  // the hour, then Delete
        QTest::keyClick(start, Qt::Key_Delete);
        // Delete on a selected masked part leaves blanks in place of the digits, and the mask
        // still shows the colon.
        QCOMPARE(start->displayText(), QStringLiteral("  :00"));
        click(d, "cmdConfirm");
        const QList<orvtest::Message> shown = seam.takeMessages();
        // Exactly one message, CPORNEVALIDENPOCETOKPONPET, and the dialog stays open.
        QCOMPARE(orvtest::textsOf(shown), QStringList{T.CPORNEVALIDENPOCETOKPONPET});
        QVERIFY(d.isVisible());
        QCOMPARE(start->displayText(), QStringLiteral("  :00"));    // everything as typed
        start->setCursorPosition(0);
        QTest::keyClicks(start, QStringLiteral("7"));
        QCOMPARE(start->displayText(), QStringLiteral("7 :00"));    // hour 7
        click(d, "cmdConfirm");
    });
    EmployeeDefaults defaults;
    QVERIFY(registers::openEmployeeDialog(nullptr, true, {}, defaults));
    const auto r = shell::SQL(db.db(), QStringLiteral("SELECT PocetokPonPet, MaticenBroj FROM Vraboteni"));
    // One filled hour digit passes the save's check and is stored exactly as displayed, blank
    // included.
    QCOMPARE(r.rows.value(0), (QStringList{"7 :00", "1503985450001"}));
}

void VraboteniChangeTest::birthDateFromNumberOnlyWhenChanged()
{
    orvtest::TempDatabase db;
    seed(db);
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& d) {
        auto* number = find(d, "txtVraboteniMaticenBroj");
        auto* date = find<shell::DateBox>(d, "txtVraboteniDatumNaRadjanje");
        date->setValue(QDate(1992, 2, 3));                       // a corrected birth date
        // Leaving the number box while it still holds the number the row opened with keeps the
        // date the user set.
        leave(number);
        QCOMPARE(date->value(), QDate(1992, 2, 3));             // unchanged number: kept
        number->setText(QStringLiteral("2807004450002"));
        leave(number);
        // A changed number sets the date from its leading digits: 28, 07 and 004 give 28 July
        // 2004.
        QCOMPARE(date->value(), QDate(2004, 7, 28));
        date->setValue(QDate(2004, 7, 29));
        leave(number);
        // Once derived, the date is not derived again while the number stays the same, so the
        // hand-set 29th survives.
        QCOMPARE(date->value(), QDate(2004, 7, 29));
        number->setText(QStringLiteral("3102990450004"));       // 31 February
        leave(number);
        // A number with no valid date leaves the date as it was.
        QCOMPARE(date->value(), QDate(2004, 7, 29));
        click(d, "cmdCancel");
    });
    EmployeeDefaults defaults;
    registers::openEmployeeDialog(nullptr, false, listRow("12", "v"), defaults);
}

void VraboteniChangeTest::savedScheduleBecomesDefault()
{
    orvtest::TempDatabase db;
    auto& seam = orvtest::ScriptedSeam::current();
    // Saves a new employee with a 07:00 to 15:00 week and a second-shift pause text.
    seam.dialogs.enqueue([](QDialog& d) {
        find(d, "txtVraboteniIme")->setText(QStringLiteral("Марко"));
        find(d, "txtVraboteniPrezime")->setText(QStringLiteral("Марковски"));
        find(d, "txtVraboteniMaticenBroj")->setText(QStringLiteral("1503985450001"));
        find(d, "txtVraboteniPocetokPonPet")->setText(QStringLiteral("07:00"));
        find(d, "txtVraboteniKrajPonPet")->setText(QStringLiteral("15:00"));
        find(d, "txtVraboteniPauzaSab2")->setText(QStringLiteral("кратка"));
        click(d, "cmdConfirm");
    });
    seam.dialogs.enqueue([](QDialog& d) {
        // The second dialog, opened with the same defaults, shows that schedule but a fresh number
        // of zeros; only the schedule carries over.
        QCOMPARE(text(d, "txtVraboteniPocetokPonPet"), QStringLiteral("07:00"));
        QCOMPARE(text(d, "txtVraboteniKrajPonPet"), QStringLiteral("15:00"));
        QCOMPARE(text(d, "txtVraboteniPauzaSab2"), QStringLiteral("кратка"));
        QCOMPARE(text(d, "txtVraboteniMaticenBroj"), QStringLiteral("0000000000000"));
        click(d, "cmdCancel");
    });
    EmployeeDefaults defaults;
    QVERIFY(registers::openEmployeeDialog(nullptr, true, {}, defaults));
    // The save wrote the schedule into the caller's defaults.
    QCOMPARE(defaults.prva.pocetokPonPet, QStringLiteral("07:00"));
    QVERIFY(!registers::openEmployeeDialog(nullptr, true, {}, defaults));
    QCOMPARE(EmployeeDefaults().prva.pocetokPonPet, QStringLiteral("08:00"));   // a new window starts afresh
}

void VraboteniChangeTest::membershipsThroughSubDialog()
{
    orvtest::TempDatabase db;
    seed(db);
    auto& seam = orvtest::ScriptedSeam::current();
    // The main handler presses the buttons. Each press opens a sub-dialog, which the next queued
    // handler below answers, in the order queued.
    seam.dialogs.enqueue([&](QDialog& d) {
        auto* grid = find<QTableView>(d, "grdVraboteni2");
        click(d, "btnDodaj");                    // Православна
        click(d, "btnDodaj");                    // Православна again: refused
        const QList<orvtest::Message> shown = seam.takeMessages();
        // The duplicate is refused inside the sub-dialog with CPORVEKJECLEN, so chooseCommunity
        // cancels it and the grid keeps one row.
        QCOMPARE(orvtest::textsOf(shown), QStringList{T.CPORVEKJECLEN});
        QCOMPARE(grid->model()->rowCount(), 1);
        click(d, "btnDodaj");                    // Исламска
        QCOMPARE(grid->model()->rowCount(), 2);
        grid->selectRow(1);
        click(d, "btnIzmeni");                   // to the community it already names
        QCOMPARE(shown.size(), 1);
        click(d, "cmdConfirm");
    });
    seam.dialogs.enqueue(chooseCommunity(QStringLiteral("Православна")));
    seam.dialogs.enqueue(chooseCommunity(QStringLiteral("Православна")));
    seam.dialogs.enqueue(chooseCommunity(QStringLiteral("Исламска")));
    // The edit sub-dialog opens on the selected row's community and is confirmed unchanged.
    seam.dialogs.enqueue([](QDialog& sub) {
        QCOMPARE(sub.windowTitle(), T.CTITEDITIRAJZAPIS);
        QCOMPARE(find<QComboBox>(sub, "CbVraboteni2ReligiiZaednici")->currentText(), QStringLiteral("02-Исламска"));
        click(sub, "cmdConfirm");
    });
    EmployeeDefaults defaults;
    QVERIFY(registers::openEmployeeDialog(nullptr, false, listRow("12", "v"), defaults));
    QVERIFY(seam.unexpected.isEmpty());
    // Three adds and one edit, the refused add included.
    QCOMPARE(seam.dialogNames.count(QStringLiteral("frmVraboteni2Change")), 4);
    // Confirming the main dialog stores keys 1 and 2.
    QCOMPARE(memberKeys(db, QStringLiteral("12")), (QStringList{"1", "2"}));
}

void VraboteniChangeTest::removedMembershipStaysUntilSaved_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("cancel") << false;
    QTest::newRow("save") << true;
}

void VraboteniChangeTest::removedMembershipStaysUntilSaved()
{
    QFETCH(bool, save);
    orvtest::TempDatabase db;
    seed(db);
    db.exec(QStringLiteral("INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (12, 1)"));
    auto& seam = orvtest::ScriptedSeam::current();
    // The yes for the delete question.
    seam.answers.enqueue(true);
    seam.dialogs.enqueue([&](QDialog& d) {
        auto* grid = find<QTableView>(d, "grdVraboteni2");
        grid->selectRow(0);
        click(d, "btnIzbrisi");
        // The question ends with the community's Opis and a question mark.
        QCOMPARE(seam.texts(), QStringList{T.CPORDALIBRISEZAPIS + QStringLiteral("Православна?")});
        // The row leaves the grid at once.
        QCOMPARE(grid->model()->rowCount(), 0);
        click(d, save ? "cmdConfirm" : "cmdCancel");
    });
    EmployeeDefaults defaults;
    // The call returns the employee's key on confirm and an empty value on cancel.
    QCOMPARE(registers::openEmployeeDialog(nullptr, false, listRow("12", "v"), defaults).value_or(QString()),
             save ? QStringLiteral("12") : QString());
    // The database loses the membership only when the dialog is confirmed.
    QCOMPARE(memberKeys(db, QStringLiteral("12")), save ? QStringList() : QStringList{"1"});
}

void VraboteniChangeTest::removeMemberships_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("selected");     // from 0
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("left");        // community keys left
    QTest::addColumn<int>("next");                // -1: no row selected afterwards
    // Declining several rows leaves all of them and no selection, while declining one keeps index
    // 1 selected. Removing indexes 1 and 3 of five (keys 2 and 4) makes index 1, key 3, the next
    // row.
    QTest::newRow("several declined") << 3 << QList<int>{0, 2} << false << QStringList{"1", "2", "3"} << -1;
    QTest::newRow("rows 1 and 2 of three") << 3 << QList<int>{0, 1} << true << QStringList{"3"} << -1;
    QTest::newRow("rows 2 and 4 of five") << 5 << QList<int>{1, 3} << true << QStringList{"1", "3", "5"} << 1;
    QTest::newRow("one removed") << 3 << QList<int>{1} << true << QStringList{"1", "3"} << 1;
    QTest::newRow("one declined") << 3 << QList<int>{1} << false << QStringList{"1", "2", "3"} << 1;
    QTest::newRow("last one removed") << 2 << QList<int>{1} << true << QStringList{"1"} << 1;
}

void VraboteniChangeTest::removeMemberships()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, selected);
    QFETCH(bool, yes);
    QFETCH(QStringList, left);
    QFETCH(int, next);
    // No TempDatabase here; removeMemberships works on the list passed in.
    orvtest::prepareContext();
    auto& seam = orvtest::ScriptedSeam::current();
    seam.answers.enqueue(yes);
    QList<registers::Membership> list;
    for (int i = 1; i <= rows; ++i)
        list.append({QString(), QStringLiteral("Заедница %1").arg(i), QString::number(i)});
    const std::optional<int> got = registers::removeMemberships(list, selected);
    QStringList keys;
    for (const auto& m : list)
        keys.append(m.communityId);
    QCOMPARE(keys, left);
    QCOMPARE(got.value_or(-1), next);
    // One question either way; a declined answer still shows it.
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().kind, platform::MessageKind::Question);
    // Several rows get the general question. A single row gets the record question with that row's
    // name, always index 1 here, hence 'Заедница 2'.
    QCOMPARE(seam.messages.first().text, selected.size() > 1
                 ? T.CPORDALIBRISESITEREDOVI
                 : T.CPORDALIBRISEZAPIS + QStringLiteral("Заедница 2?"));
}

void VraboteniChangeTest::photoCopiedButLinkOnlyOnSave()
{
    orvtest::TempDatabase db;
    seed(db);
    QTemporaryDir work;
    const QString home = QDir::currentPath();
    // Photos are copied under the current directory, so the test moves into a temporary one. The
    // guard moves back even when a check returns early.
    QVERIFY(QDir::setCurrent(work.path()));
    auto back = qScopeGuard([&] { QDir::setCurrent(home); });
    // A small real JPEG, so the dialog can load it into the photo label.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(work.filePath(QStringLiteral("a.jpg")), "JPG"));

    auto& seam = orvtest::ScriptedSeam::current();
    // The seam's answer to the file picker.
    seam.fileNames.enqueue(work.filePath(QStringLiteral("a.jpg")));
    seam.dialogs.enqueue([](QDialog& d) {
        click(d, "btnDodajAtt");
        QVERIFY(!find<QLabel>(d, "ImagePhoto")->pixmap().isNull());
        click(d, "cmdCancel");
    });
    EmployeeDefaults defaults;
    QVERIFY(!registers::openEmployeeDialog(nullptr, false, listRow("12", "v"), defaults));
    // Cancel still left a copy in Photos, but the row's LinkFoto stayed empty.
    QCOMPARE(QDir(QStringLiteral("Photos")).entryList(QDir::Files).size(), 1);
    QCOMPARE(shell::SQL(db.db(), QStringLiteral("SELECT LinkFoto FROM Vraboteni WHERE ID = 12")).rows.value(0).value(0),
             QString());

    seam.fileNames.enqueue(work.filePath(QStringLiteral("a.jpg")));
    seam.dialogs.enqueue([](QDialog& d) {
        click(d, "btnDodajAtt");
        click(d, "cmdConfirm");
    });
    // Picking the file again makes a second copy, and this time confirm stores its path.
    QVERIFY(registers::openEmployeeDialog(nullptr, false, listRow("12", "v"), defaults));
    const QString link =
        shell::SQL(db.db(), QStringLiteral("SELECT LinkFoto FROM Vraboteni WHERE ID = 12")).rows.value(0).value(0);
    QVERIFY(link.startsWith(QLatin1String("Photos/")));
    // The link is relative, so it resolves against the working directory set above.
    QVERIFY(QFile::exists(link));
    QCOMPARE(QDir(QStringLiteral("Photos")).entryList(QDir::Files).size(), 2);
}

void VraboteniChangeTest::dateBoxEmptyState()
{
    // Used on its own, outside any dialog.
    shell::DateBox box;
    QVERIFY(box.isEmpty());
    QCOMPARE(box.value(), QDate());
    QCOMPARE(box.text().trimmed(), QString());
    box.setValue(QDate(1985, 3, 15));
    // Dates show as dd.MM.yyyy.
    QCOMPARE(box.text(), QStringLiteral("15.03.1985"));
    box.setValue(QDate());
    QVERIFY(box.isEmpty());
    // Typing into the empty box starts from a date; clearing the whole text empties it again.
    QTest::keyClicks(&box, QStringLiteral("15"));
    QVERIFY(!box.isEmpty());
    // Typing '15' gives a date whose day is 15; the month and year are not checked.
    QCOMPARE(box.value().day(), 15);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QVERIFY(box.isEmpty());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included after the
// registration.
ORV_TEST(VraboteniChangeTest)
#include "tst_vrabotenichange.moc"
