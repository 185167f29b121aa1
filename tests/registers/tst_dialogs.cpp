// What every dialog does alike: Escape is Cancel; a refused save shows its message, puts the
// focus on the box at fault and keeps what was typed. And the employee dialog's own boxes: the
// birth date takes a date or stays empty and lets the focus go on; a time that is not valid
// shows no total.
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "gridtoolbar/listwindow.h"
#include "registers/datedays.h"
#include "shell/db.h"
#include "shell/datebox.h"
#include "registers/korisnici.h"
#include "registers/simpleforms.h"
#include "registers/timefunc.h"
#include "registers/vraboteni.h"
#include "shell/appcontext.h"
#include "shell/parametri.h"
#include "shell/texts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using orvtest::ScriptedSeam;
using shell::DateBox;
using shell::T;

namespace {

using Boxes = QList<std::pair<QString, QString>>;   // box name, text to put in it

// Puts texts into boxes as whatever reaches a box does: past its mask and its validator. A
// date box takes a dotted date, or empty text for no date.
void fill(QDialog& d, const Boxes& boxes)
{
    for (const auto& [name, text] : boxes) {
        if (auto* date = d.findChild<DateBox*>(name)) {
            // An empty or unparsable text yields an invalid QDate, which the cases use for a box
            // with no date. Date boxes are looked up first, so they are set through setValue and
            // never as a line edit.
            date->setValue(QDate::fromString(text, "dd.MM.yyyy"));
            continue;
        }
        auto* box = d.findChild<QLineEdit*>(name);
        // QVERIFY2 inside this helper returns only from fill, with the box name as the failure
        // message. The failure is still recorded for the running test.
        QVERIFY2(box, qPrintable(name));
        box->setText(text);
    }
}

QPushButton* button(QDialog& d, const char* name)
{
    // A missing button aborts the whole run with qFatal instead of handing a null pointer to the
    // click that follows every call.
    auto* b = d.findChild<QPushButton*>(name);
    if (!b)
        qFatal("no button %s", name);
    return b;
}

// The dialogs of the program, each opened as its window opens it. The scripted handler is
// queued before.
enum class Dialog { Employee, Membership, Users, CodeTable, Holidays, NonWorkingDays, Company };

void seed(const orvtest::TempDatabase& db)
{
    // The seeded data feeds the refusal cases. Employee 12's personal number is the one the
    // "number of another employee" case types again. Its membership in community 1 is what
    // "already a member" hits once the combo is set to its first entry.
    db.exec("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (1, '01', 'Православна', 1), "
            "(2, '02', 'Исламска', 1)");
    db.exec("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) "
            "VALUES (12, 'Ана', 'Илиева', '0202992450022', 1)");
    db.exec("INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (12, 1)");
}

// The 23 cells of the seeded employee's list row.
QStringList employeeRow()
{
    // The first cell is the ID 12 of the seeded employee. birthDateBox overwrites the cell at
    // registers::kVraDatumNaRadjanje before opening the dialog on this row.
    return {"12", "Ана", "", "Илиева", "0202992450022", "", "", "", "", "v", "08:00", "", "16:00",
            "00:00", "", "00:00", "00:00", "", "00:00", "00:00", "", "00:00", ""};
}

// Runs the dialog; handler answers it (for the membership dialog, the inner one).
void open(Dialog which, const std::function<void(QDialog&)>& handler)
{
    auto& seam = ScriptedSeam::current();
    // Default-constructed defaults are passed to both employee dialog calls. The new-employee
    // dialog then starts with the weekday shift 08:00 to 16:00, as the totals expected in
    // invalidTimesShowNoTotals show.
    registers::EmployeeDefaults defaults;
    switch (which) {
    case Dialog::Employee:
        seam.dialogs.enqueue(handler);
        registers::openEmployeeDialog(nullptr, true, {}, defaults);
        return;
    case Dialog::Membership:
        // The membership dialog over the employee's: its add button opens it.
        seam.dialogs.enqueue([handler](QDialog& outer) {
            ScriptedSeam::current().dialogs.enqueue(handler);
            button(outer, "btnDodaj")->click();
            button(outer, "cmdCancel")->click();
        });
        // The employee dialog is opened on the seeded row, so the membership dialog belongs to
        // employee 12.
        registers::openEmployeeDialog(nullptr, false, employeeRow(), defaults);
        return;
    case Dialog::Users: {
        // This is set before the users window opens and is cleared again in cleanup, so it does
        // not carry over into other cases.
        shell::app().CUSERNIVO = "0";
        registers::KORISNICI();
        // The window that KORISNICI opened is found by its object name. Its add action runs the
        // dialog, and the window is deleted afterwards so it does not outlive the case.
        auto* window = gridtoolbar::findListWindow("frmKorisnici");
        seam.dialogs.enqueue(handler);
        window->addRow();
        delete window;
        return;
    }
    case Dialog::CodeTable:
        seam.dialogs.enqueue(handler);
        // Opened on the ReligiiZaednici table, which seed has already filled with codes 01 and 02.
        registers::editCodeRecord("ReligiiZaednici", registers::CodeRecord{});
        return;
    case Dialog::Holidays:
        seam.dialogs.enqueue(handler);
        registers::editDateDay(registers::stateHolidays(), true, {}, nullptr);
        return;
    case Dialog::NonWorkingDays:
        seam.dialogs.enqueue(handler);
        registers::editDateDay(registers::nonWorkingDays(), true, {}, nullptr);
        return;
    case Dialog::Company:
        seam.dialogs.enqueue(handler);
        // escapeIsCancel also checks shell::app().MNAZIV, because this dialog's data is held in
        // the application context as well as in Parametri.
        shell::PARAMETRI();
        return;
    }
}

// The rows of every table a dialog writes, to see that nothing was.
int writtenRows(const orvtest::TempDatabase& db)
{
    // The total is only compared before and after a dialog ran, so any row inserted into one of
    // these tables or into Parametri raises it.
    int rows = 0;
    for (const char* table : {"Vraboteni", "VraboteniReligiiZaednici", "Korisnici", "ReligiiZaednici",
                              "DrzavniPraznici", "NerabotniDenovi"})
        rows += db.count(table);
    return rows + db.count("Parametri");
}

} // namespace

// Needed so Dialog can be a QTest data column for addColumn and QFETCH.
Q_DECLARE_METATYPE(Dialog)

class DialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tables of cases name the texts, which must be filled before them.
    void initTestCase() { orvtest::prepareContext(); }
    // A handler or message left queued by a failed case would otherwise be taken by the next
    // case's dialog.
    void init() { ScriptedSeam::current().clear(); }
    // Both the Users cases and savedRowIsSelected set CUSERNIVO, so it is reset after every test
    // function.
    void cleanup() { shell::app().CUSERNIVO.clear(); }

    void escapeIsCancel_data();
    void escapeIsCancel();
    void refusalFocusesTheBoxAtFault_data();
    void refusalFocusesTheBoxAtFault();
    void savedRowIsSelected_data();
    void savedRowIsSelected();
    void birthDateBox_data();
    void birthDateBox();
    void invalidTimesShowNoTotals_data();
    void invalidTimesShowNoTotals();
    void shownTotalsNeedValidTimes_data();
    void shownTotalsNeedValidTimes();
};

void DialogsTest::escapeIsCancel_data()
{
    // Each row names the object name the opened dialog must have and some texts typed before
    // Escape, so Cancel is tried on a dialog that holds changes.
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Boxes>("typed");
    QTest::newRow("employee") << Dialog::Employee << "frmVraboteniChange"
                              << Boxes{{"txtVraboteniIme", "Ана"}, {"txtVraboteniPrezime", "Илиева"},
                                       {"txtVraboteniMaticenBroj", "0101990450001"}};
    // No boxes are typed in the membership dialog; only its Escape handling is checked.
    QTest::newRow("membership") << Dialog::Membership << "frmVraboteni2Change" << Boxes{};
    QTest::newRow("users") << Dialog::Users << "frmKorisniciChange"
                           << Boxes{{"txtKorisniciUserName", "vesna"}, {"txtKorisniciPassword", "v"}};
    QTest::newRow("code table") << Dialog::CodeTable << "frmSimpleFormsChange"
                                << Boxes{{"txtSimpleFormsSifra", "09"}, {"txtSimpleFormsOpis", "Евангелска"}};
    QTest::newRow("state holidays") << Dialog::Holidays << "frmDrzavniPrazniciChange"
                                    << Boxes{{"txtDrzavniPrazniciOpis", "Нова година"}};
    QTest::newRow("non-working days") << Dialog::NonWorkingDays << "frmNerabotniDenoviChange"
                                      << Boxes{{"txtNerabotniDenoviOpis", "Бадник"}};
    // Typing a new company name lets the test see that shell::app().MNAZIV stays as it was.
    QTest::newRow("company data") << Dialog::Company << "frmParametri" << Boxes{{"txtParametriNaziv", "Нова фирма"}};
}

void DialogsTest::escapeIsCancel()
{
    QFETCH(Dialog, dialog);
    QFETCH(QString, name);
    QFETCH(Boxes, typed);
    orvtest::TempDatabase db;
    seed(db);
    // Counted after seed, so only rows the dialog itself would write change the total.
    const int before = writtenRows(db);
    const QString company = shell::app().MNAZIV;
    bool closed = false;
    QString seen;
    open(dialog, [&](QDialog& d) {
        // The object name is recorded to prove the dialog that ran is the one the row names.
        seen = d.objectName();
        fill(d, typed);
        // Escape reaches the box that has the focus first, as a key press does.
        QWidget* focus = d.focusWidget() ? d.focusWidget() : &d;
        QTest::keyClick(focus, Qt::Key_Escape);
        // Read at once after the key press: the dialog must already be hidden and rejected, not
        // merely about to close.
        closed = !d.isVisible() && d.result() == QDialog::Rejected;
        // If Escape did not close it, Cancel is clicked so that open returns and the failure is
        // reported rather than the test hanging.
        if (!closed)
            button(d, "cmdCancel")->click();
    });
    QCOMPARE(seen, name);
    QVERIFY(closed);
    // Escape must not have saved anything, even with all required boxes filled.
    QCOMPARE(writtenRows(db), before);
    QCOMPARE(shell::app().MNAZIV, company);
}

void DialogsTest::refusalFocusesTheBoxAtFault_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<Boxes>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("atFault");
    // A set of the three employee boxes that passes the name and number checks. Each case below
    // changes one of them through with.
    const Boxes names{{"txtVraboteniIme", "Ана"}, {"txtVraboteniPrezime", "Петрова"},
                      {"txtVraboteniMaticenBroj", "0101990450001"}};
    // The names with some boxes typed otherwise.
    auto with = [](Boxes boxes, const Boxes& other) {
        // A box already in the list gets the new text in place, keeping its order; any other box
        // is appended. For example, with(names, {{"txtVraboteniIme", "  "}}) keeps three entries
        // with a blank first name.
        for (const auto& [name, text] : other) {
            auto it = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.first == name; });
            if (it != boxes.end())
                it->second = text;
            else
                boxes.append({name, text});
        }
        return boxes;
    };
    // The number box is not typed at all, so it keeps whatever the new dialog starts with, and
    // that value must be refused.
    QTest::newRow("employee, number left at zeros")
        << Dialog::Employee << Boxes{{"txtVraboteniIme", "Ана"}, {"txtVraboteniPrezime", "Петрова"}}
        << T.CPORPRAZNOMATICENBROJ << "txtVraboteniMaticenBroj";
    QTest::newRow("employee, number of another employee")
        << Dialog::Employee << with(names, {{"txtVraboteniMaticenBroj", "0202992450022"}})
        << T.CPORMATICENBROJVEKJEPOSTOI << "txtVraboteniMaticenBroj";
    QTest::newRow("employee, first name blank")
        << Dialog::Employee << with(names, {{"txtVraboteniIme", "  "}}) << T.CPORPRAZNIIMEPREZIME
        << "txtVraboteniIme";
    QTest::newRow("employee, surname blank")
        << Dialog::Employee << with(names, {{"txtVraboteniPrezime", ""}}) << T.CPORPRAZNIIMEPREZIME
        << "txtVraboteniPrezime";
    QTest::newRow("employee, first shift's weekday start")
        << Dialog::Employee << with(names, {{"txtVraboteniPocetokPonPet", "25:99"}}) << T.CPORNEVALIDENPOCETOKPONPET
        << "txtVraboteniPocetokPonPet";
    QTest::newRow("employee, second shift's weekday end")
        << Dialog::Employee << with(names, {{"txtVraboteniKrajPonPet2", "24:00"}}) << T.CPORNEVALIDENKRAJPONPET
        << "txtVraboteniKrajPonPet2";
    QTest::newRow("employee, second shift's Saturday start")
        << Dialog::Employee << with(names, {{"txtVraboteniPocetokSab2", "  :00"}}) << T.CPORNEVALIDENPOCETOKSAB
        << "txtVraboteniPocetokSab2";
    // Both Saturday ends are blank, but the message and focus name the first shift's box, so the
    // first shift is checked before the second.
    QTest::newRow("employee, both shifts wrong: the first")
        << Dialog::Employee << with(names, {{"txtVraboteniKrajSab", "  :  "}, {"txtVraboteniKrajSab2", "  :  "}})
        << T.CPORNEVALIDENKRAJSAB << "txtVraboteniKrajSab";
    // Nothing is typed; the handler selects the combo's first entry, community 1, which employee
    // 12 already belongs to.
    QTest::newRow("membership, already a member")
        << Dialog::Membership << Boxes{} << T.CPORVEKJECLEN << "CbVraboteni2ReligiiZaednici";
    QTest::newRow("users, name blank")
        << Dialog::Users << Boxes{{"txtKorisniciPassword", "v"}} << T.CPORPRAZNOKORISNICKOIME << "txtKorisniciUserName";
    QTest::newRow("users, no password")
        << Dialog::Users << Boxes{{"txtKorisniciUserName", "vesna"}} << T.CPORPRAZNALOZINKA << "txtKorisniciPassword";
    QTest::newRow("users, level blank")
        << Dialog::Users << Boxes{{"txtKorisniciUserName", "vesna"}, {"txtKorisniciPassword", "v"}, {"txtKorisniciNivo", ""}}
        << T.CPORPRAZENNIVO << "txtKorisniciNivo";
    QTest::newRow("users, level no digit")
        << Dialog::Users << Boxes{{"txtKorisniciUserName", "vesna"}, {"txtKorisniciPassword", "v"}, {"txtKorisniciNivo", "<"}}
        << "Нивото на корисникот е една цифра, од 0 до 9!" << "txtKorisniciNivo";
    QTest::newRow("code table, code blank")
        << Dialog::CodeTable << Boxes{{"txtSimpleFormsOpis", "Евангелска"}} << T.CPORPRAZNASIFRA << "txtSimpleFormsSifra";
    QTest::newRow("code table, description blank")
        << Dialog::CodeTable << Boxes{{"txtSimpleFormsSifra", "09"}} << T.CPORPRAZENOPIS << "txtSimpleFormsOpis";
    // The empty text clears the date box through an invalid QDate, so the refusal is for a missing
    // date.
    QTest::newRow("state holidays, no date")
        << Dialog::Holidays << Boxes{{"txtDrzavniPrazniciDatum", ""}, {"txtDrzavniPrazniciOpis", "Нова година"}}
        << T.CPORPRAZENDATUM << "txtDrzavniPrazniciDatum";
    QTest::newRow("non-working days, no date")
        << Dialog::NonWorkingDays << Boxes{{"txtNerabotniDenoviDatum", ""}, {"txtNerabotniDenoviOpis", "Бадник"}}
        << T.CPORPRAZENDATUM << "txtNerabotniDenoviDatum";
    // A name of one space counts as blank even with the seat filled.
    QTest::newRow("company data, name blank")
        << Dialog::Company << Boxes{{"txtParametriNaziv", " "}, {"txtParametriSediste", "Скопје"}}
        << T.CPORPRAZENOPISILISEDISTE << "txtParametriNaziv";
}

void DialogsTest::refusalFocusesTheBoxAtFault()
{
    QFETCH(Dialog, dialog);
    QFETCH(Boxes, typed);
    QFETCH(QString, message);
    QFETCH(QString, atFault);
    orvtest::TempDatabase db;
    seed(db);
    const int before = writtenRows(db);
    QString focused;
    bool stayedOpen = false;
    Boxes kept;
    open(dialog, [&](QDialog& d) {
        fill(d, typed);
        if (dialog == Dialog::Membership)
            d.findChild<QComboBox*>("CbVraboteni2ReligiiZaednici")->setCurrentIndex(0);   // Православна
        QPushButton* confirm = button(d, "cmdConfirm");
        // The focus is put on the confirm button first, so finding the box at fault focused
        // afterwards proves the refusal moved it there.
        confirm->setFocus();
        confirm->click();
        // The dialog must still be visible and not accepted after the click, so the refusal kept
        // it open.
        stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
        focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        // Each typed box is read back the same way fill wrote it, so kept can be compared with
        // typed entry by entry in the same order.
        for (const auto& [name, text] : typed) {
            // A date box reads back as a dotted date; an invalid or cleared date reads as empty
            // text, matching the empty text typed.
            if (auto* date = d.findChild<DateBox*>(name))
                kept.append({name, date->value().toString("dd.MM.yyyy")});
            else if (auto* box = d.findChild<QLineEdit*>(name); !box->inputMask().isEmpty())
                kept.append({name, box->displayText()});   // a mask's blanks are what was typed
            else
                kept.append({name, box->text()});
        }
        // Cancel ends the dialog so open returns; nothing may be saved by it either.
        button(d, "cmdCancel")->click();
    });
    QVERIFY(stayedOpen);
    // Exactly one message was shown, and it is the expected one.
    QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList{message});
    QCOMPARE(focused, atFault);
    // Everything typed is still there, the box at fault too.
    QCOMPARE(kept, typed);
    QCOMPARE(writtenRows(db), before);
}

void DialogsTest::savedRowIsSelected_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("table");
    QTest::addColumn<Boxes>("typed");
    // Column 0 of the list row is the ID, checked against the table's largest ID.
    QTest::addColumn<QString>("shown");   // the saved row's text in column 1
    QTest::newRow("state holidays") << "frmDrzavniPraznici" << "DrzavniPraznici"
                                    << Boxes{{"txtDrzavniPrazniciDatum", "01.01.2001"}, {"txtDrzavniPrazniciOpis", "Нова"}}
                                    << "01.01.2001";
    QTest::newRow("non-working days") << "frmNerabotniDenovi" << "NerabotniDenovi"
                                      << Boxes{{"txtNerabotniDenoviDatum", "06.01.2001"}} << "06.01.2001";
    QTest::newRow("code table") << "frmSimpleForms" << "ReligiiZaednici"
                                << Boxes{{"txtSimpleFormsSifra", "00"}, {"txtSimpleFormsOpis", "Евангелска"}} << "00";
    QTest::newRow("employees") << "frmVraboteni" << "Vraboteni"
                               << Boxes{{"txtVraboteniIme", "Бојан"}, {"txtVraboteniPrezime", "Ристов"},
                                        {"txtVraboteniMaticenBroj", "0101990450001"}}
                               << "Бојан";
    QTest::newRow("users") << "frmKorisnici" << "Korisnici"
                           << Boxes{{"txtKorisniciUserName", "vesna"}, {"txtKorisniciPassword", "v"}} << "vesna";
}

// A row added through a list window's dialog is the selected row after the reload.
void DialogsTest::savedRowIsSelected()
{
    QFETCH(QString, window);
    QFETCH(QString, table);
    QFETCH(Boxes, typed);
    QFETCH(QString, shown);
    orvtest::TempDatabase db;
    seed(db);
    // Rows that sort both before and after the new one.
    db.exec("INSERT INTO DrzavniPraznici (Datum, Opis) VALUES ('01.05.2000', ''), ('01.05.2002', '')");
    db.exec("INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES ('01.05.2000', 1, ''), "
            "('01.05.2002', 1, '')");
    // The existing user "ana" sorts before "vesna", so the new user is not the only row in the
    // list.
    db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', 'x', '', 0)");
    // The users window is opened with this level set, as in open.
    shell::app().CUSERNIVO = "0";
    const QMap<QString, void (*)()> opens{{"frmDrzavniPraznici", registers::DRZAVNIPRAZNICI},
                                          {"frmNerabotniDenovi", registers::NERABOTNIDENOVI},
                                          {"frmSimpleForms", registers::RELIGIIZAEDNICI},
                                          {"frmVraboteni", registers::VRABOTENI},
                                          {"frmKorisnici", registers::KORISNICI}};
    // Each entry is a function that opens the list window with that object name, which
    // findListWindow then finds.
    opens.value(window)();
    // The window is owned here and deleted when the test returns.
    std::unique_ptr<gridtoolbar::ListWindow> list(gridtoolbar::findListWindow(window));
    QVERIFY(list);
    ScriptedSeam::current().dialogs.enqueue([&](QDialog& d) {
        fill(d, typed);
        button(d, "cmdConfirm")->click();
    });
    list->addRow();
    // The newly saved row is taken to be the one with the largest ID in its table.
    const QString key = shell::SQL(db.db(), "SELECT max(ID) FROM " + table).rows.value(0).value(0);
    // Exactly one row is selected after the reload, and it is the new one.
    QCOMPARE(list->selectedRows().size(), 1);
    const QStringList row = list->row(list->selectedRows().first());
    QCOMPARE(row.value(0), key);
    QCOMPARE(row.value(1), shown);
}

void DialogsTest::birthDateBox_data()
{
    QTest::addColumn<QString>("start");    // the stored birth date
    QTest::addColumn<QString>("keys");     // typed into the box
    QTest::addColumn<QString>("value");    // the date it then holds
    QTest::newRow("empty stays empty") << "" << "" << "";
    // Digits typed from the day section fill day, month and year in turn: "15031990" gives
    // 15.03.1990.
    QTest::newRow("a date typed into the empty box") << "" << "15031990" << "15.03.1990";
    QTest::newRow("free text refused") << "" << "Xy" << "";
    // Letters and signs are refused and leave the stored date as it was.
    QTest::newRow("free text over a date refused") << "02.02.1992" << "Xy!" << "02.02.1992";
    // Typing "03" over the day of 02.02.1992 changes only the day, giving 03.02.1992.
    QTest::newRow("a date corrected") << "02.02.1992" << "03" << "03.02.1992";
}

void DialogsTest::birthDateBox()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, value);
    orvtest::TempDatabase db;
    seed(db);
    QStringList row = employeeRow();
    row[registers::kVraDatumNaRadjanje] = start;
    QString held, shown, focusAfterTab, focusAfterBacktab;
    ScriptedSeam::current().dialogs.enqueue([&](QDialog& d) {
        // The dialog must be the active window, or the key clicks and the Tab moves would not
        // reach its boxes.
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* box = d.findChild<DateBox*>("txtVraboteniDatumNaRadjanje");
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        // The day is where typing starts, as it is after a Tab into the box.
        box->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(box, keys);
        held = box->value().toString("dd.MM.yyyy");
        // The text inside the date box must agree with its value, so an empty box shows no
        // leftover separators after trimming.
        shown = box->findChild<QLineEdit*>()->text().trimmed();
        // Tab moves on to the next box at once, from a filled box as from an empty one.
        QTest::keyClick(box, Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // The focus is put back on the date box, so Backtab also starts from it.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Backtab);
        focusAfterBacktab = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // Cancel keeps the stored row unchanged and lets openEmployeeDialog return.
        button(d, "cmdCancel")->click();
    });
    registers::EmployeeDefaults defaults;
    registers::openEmployeeDialog(nullptr, false, row, defaults);
    QCOMPARE(held, value);
    QCOMPARE(shown, value);
    // Tab and Backtab leave the date box for its neighbours whatever was typed into it.
    QCOMPARE(focusAfterTab, QStringLiteral("txtVraboteniMestoNaRadjanje"));
    QCOMPARE(focusAfterBacktab, QStringLiteral("txtVraboteniMaticenBroj"));
}

void DialogsTest::invalidTimesShowNoTotals_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("totals");   // weekday, Saturday and week of the first shift
    // With the weekday shift 08:00 to 16:30 the day is 8:30, and the week is five such days plus
    // the 0:0 Saturday: 5 × 8:30 = 42:30. Totals are shown without zero padding.
    QTest::newRow("valid: all shown") << "txtVraboteniKrajPonPet" << "16:30" << QStringList{"8:30", "0:0", "42:30"};
    // An invalid start empties both the hour and the minute box of the weekday total, read here as
    // ":". The week total depends on it, so it is empty too, while Saturday still shows 0:0.
    QTest::newRow("impossible start: no weekday or week total")
        << "txtVraboteniPocetokPonPet" << "25:99" << QStringList{":", "0:0", ":"};
    QTest::newRow("blank end") << "txtVraboteniKrajPonPet" << "  :  " << QStringList{":", "0:0", ":"};
    // Minute 60 is invalid, so the Saturday total and the week total are empty, while the weekday
    // total 8:0 is still shown.
    QTest::newRow("impossible Saturday end") << "txtVraboteniKrajSab" << "23:60" << QStringList{"8:0", ":", ":"};
}

void DialogsTest::invalidTimesShowNoTotals()
{
    QFETCH(QString, box);
    QFETCH(QString, time);
    QFETCH(QStringList, totals);
    // No seed is needed; the dialog opens as a new employee.
    orvtest::TempDatabase db;
    QStringList shown, second;
    ScriptedSeam::current().dialogs.enqueue([&](QDialog& d) {
        auto* edit = d.findChild<QLineEdit*>(box);
        edit->setText(time);
        // A FocusOut is sent by hand, as leaving the box with Tab would send one, before the
        // totals are read.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        // Reads one total as the hour box's text, a colon, then the minute box's text, so two
        // empty boxes read as ":".
        auto pair = [&d](const QString& hours, const QString& minutes) -> QString {
            return d.findChild<QLineEdit*>(hours)->text() + ":" + d.findChild<QLineEdit*>(minutes)->text();
        };
        shown = {pair("txtVkupnoCasoviPocKrajPonPet", "txtVkupnoMinutiPocKrajPonPet"),
                 pair("txtVkupnoCasoviPocKrajSab", "txtVkupnoMinutiPocKrajSab"),
                 pair("txtVkupnoCasovi", "txtVkupnoMinuti")};
        second = {pair("txtVkupnoCasoviPocKrajPonPet2", "txtVkupnoMinutiPocKrajPonPet2"),
                  pair("txtVkupnoCasovi2", "txtVkupnoMinuti2")};
        button(d, "cmdCancel")->click();
    });
    registers::EmployeeDefaults defaults;
    registers::openEmployeeDialog(nullptr, true, {}, defaults);
    QCOMPARE(shown, totals);
    // Only first-shift boxes are changed, so the second shift's totals must stay at 0:0 in every
    // case.
    QCOMPARE(second, (QStringList{"0:0", "0:0"}));
}

void DialogsTest::shownTotalsNeedValidTimes_data()
{
    using registers::HoursMinutes;
    using Totals = registers::ShownTotals;
    // The first and third fields bound the weekday shift, and the fourth and sixth the Saturday
    // shift, as the cases below show.
    QTest::addColumn<registers::ShiftWeek>("shift");
    QTest::addColumn<Totals>("expected");
    const HoursMinutes eight{8, 0};
    // 08:00 to 16:00 is 8:00 a weekday and 08:00 to 12:00 is 4:00 on Saturday, so the week is 5 ×
    // 8 + 4 = 44 hours.
    QTest::newRow("valid") << registers::ShiftWeek{"08:00", "", "16:00", "08:00", "", "12:00"}
                           << Totals{eight, HoursMinutes{4, 0}, HoursMinutes{44, 0}};
    // An invalid weekday time removes the weekday and week totals, while the valid Saturday total
    // of 4:00 is still given.
    QTest::newRow("hour 25") << registers::ShiftWeek{"25:00", "", "16:00", "08:00", "", "12:00"}
                             << Totals{std::nullopt, HoursMinutes{4, 0}, std::nullopt};
    QTest::newRow("minute 99 at the end") << registers::ShiftWeek{"08:00", "", "16:99", "08:00", "", "12:00"}
                                          << Totals{std::nullopt, HoursMinutes{4, 0}, std::nullopt};
    QTest::newRow("Saturday blank") << registers::ShiftWeek{"08:00", "", "16:00", "  :  ", "", "12:00"}
                                    << Totals{eight, std::nullopt, std::nullopt};
    // 22:00 to 06:00 crosses midnight and counts as 8:00, not as a negative span. The week is 5 ×
    // 8 + 0 = 40 hours.
    QTest::newRow("night shift stays positive") << registers::ShiftWeek{"22:00", "", "06:00", "00:00", "", "00:00"}
                                                << Totals{eight, HoursMinutes{0, 0}, HoursMinutes{40, 0}};
}

void DialogsTest::shownTotalsNeedValidTimes()
{
    QFETCH(registers::ShiftWeek, shift);
    QFETCH(registers::ShownTotals, expected);
    // shownTotals is called directly on the times, with no dialog and no database.
    const registers::ShownTotals t = registers::shownTotals(shift);
    QCOMPARE(t.ponPet, expected.ponPet);
    QCOMPARE(t.sab, expected.sab);
    QCOMPARE(t.week, expected.week);
    // Every total that is given must be non-negative in both hours and minutes.
    for (const auto& total : {t.ponPet, t.sab, t.week})
        if (total)
            QVERIFY(total->hours >= 0 && total->minutes >= 0);
}

ORV_TEST(DialogsTest)
#include "tst_dialogs.moc"
