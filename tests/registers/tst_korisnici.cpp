// The users window over a temporary users table: the list, the dialog, the guarded delete and
// the administrator level.
#include "gridtoolbar/listwindow.h"
#include "registers/korisnici.h"
#include "shell/appcontext.h"
#include "shell/logon.h"
#include "shell/passwords.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using orvtest::ScriptedSeam;

namespace {

// Looks the users window up by its object name; a null result is how these tests tell that the
// window is not open, as when a level-one user is refused.
gridtoolbar::ListWindow* usersWindow()
{
    return gridtoolbar::findListWindow("frmKorisnici");
}

// Fills the user dialog and confirms it; reports the dialog's title and whether it closed.
void answerDialog(QString name, QString password, QString description, QString level, QString* title = nullptr,
                  bool* closed = nullptr, QString* shownPassword = nullptr)
{
    // The handler runs when the code under test shows its next dialog, so it must be queued before
    // addRow or editRow. The pointers are captured by value, so the variables they point to must
    // still exist when the dialog opens.
    ScriptedSeam::current().dialogs.enqueue([=](QDialog& d) {
        if (title)
            *title = d.windowTitle();
        auto box = [&](const char* n) { return d.findChild<QLineEdit*>(n); };
        // The password box is read before anything is typed, so it holds what the dialog opened
        // with. An edit is expected to show it empty.
        if (shownPassword)
            *shownPassword = box("txtKorisniciPassword")->text();
        box("txtKorisniciUserName")->setText(name);
        box("txtKorisniciPassword")->setText(password);
        box("txtKorisniciOpis")->setText(description);
        box("txtKorisniciNivo")->setText(level);
        // The result is read right after the click. Closed is true only when the confirm was
        // accepted.
        d.findChild<QPushButton*>("cmdConfirm")->click();
        if (closed)
            *closed = d.result() == QDialog::Accepted;
    });
}

// Reads every cell row by row, left to right, including the key column. One user over four columns
// gives four strings, such as {"1", "ana", "Ана", "0"}.
QStringList allCells(QTableView* grid)
{
    QStringList cells;
    auto* model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
    return cells;
}

} // namespace

class KorisniciTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts with empty seam queues and as a level "0" user. Only levelOneIsKeptOut
    // switches to level "1".
    void init()
    {
        ScriptedSeam::current().clear();
        shell::app().CUSERNIVO = "0";
    }
    void cleanup()
    {
        // The window is closed and deleted here so the next test's lookup cannot find one left
        // over from this test.
        if (auto* w = usersWindow()) {
            w->close();
            delete w;
        }
    }

    void listShowsNoPassword()
    {
        orvtest::TempDatabase db;
        // The row is stored with a hashed password, as a real login would find it.
        const QString hash = shell::hashPassword("tajna");
        db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', ?, 'Ана', 0)", {hash});
        registers::KORISNICI();
        auto* w = usersWindow();
        QVERIFY(w);
        QCOMPARE(w->grid()->objectName(), QString("grdKorisnici"));
        QCOMPARE(allCells(w->grid()), (QStringList{"1", "ana", "Ана", "0"}));
        // A second check beside the exact four cells: the joined cell text must not contain
        // "argon".
        QVERIFY(!allCells(w->grid()).join(' ').contains("argon"));
        QCOMPARE(w->windowTitle(), shell::T.CTITKORISNICI);
    }

    void addedUserLogsIn()
    {
        orvtest::TempDatabase db;
        registers::KORISNICI();
        QString title;
        bool closed = false;
        // The first user of an empty table is its administrator.
        answerDialog("vesna", "lozinka", "Весна", "0", &title, &closed);
        // addRow takes the handler queued just above. An empty table gives this first user level
        // "0".
        usersWindow()->addRow();
        QCOMPARE(title, shell::T.CTITDODAJNOVZAPIS);
        QVERIFY(closed);
        QCOMPARE(usersWindow()->grid()->model()->rowCount(), 1);
        // findLogin is given the typed password, so a single match shows the stored row matches
        // what was entered in the dialog.
        const shell::LoginLookup found = shell::findLogin("vesna", "lozinka");
        QCOMPARE(found.matches, 1);
        QCOMPARE(found.user, (QStringList{"vesna", "Весна", "0"}));
    }

    void editStartsWithTheRowAndAnEmptyPassword()
    {
        orvtest::TempDatabase db;
        db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', ?, 'Ана', 0)",
                {shell::hashPassword("tajna")});
        registers::KORISNICI();
        auto* w = usersWindow();
        // The edit dialog starts from the selected row, so the row must be selected before
        // editRow.
        w->selectRow(0);
        // Shown starts as "x", so the isEmpty check proves the dialog wrote an empty password, not
        // that the handler never ran.
        QString title, shown = "x";
        bool closed = false;
        // Only the description changes; no password typed keeps the stored one.
        answerDialog("ana", "", "Ана Петрова", "0", &title, &closed, &shown);
        w->editRow();
        QCOMPARE(title, shell::T.CTITEDITIRAJZAPIS);
        QVERIFY(shown.isEmpty());
        QVERIFY(closed);
        QCOMPARE(w->row(0).value(2), QString("Ана Петрова"));
        // The old password still logs in, so the empty box left the stored hash as it was.
        QCOMPARE(shell::findLogin("ana", "tajna").matches, 1);
    }

    // The window's edit goes through the list component: its selection check first, and after
    // a save the saved user is the selected row.
    void editPathOfTheComponent()
    {
        orvtest::TempDatabase db;
        db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', 'x', '', 0)");
        db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('boris', 'x', '', 1)");
        registers::KORISNICI();
        auto* w = usersWindow();
        auto& seam = ScriptedSeam::current();

        // With no selection, editRow only shows the CPORNITUEDENREDSELEKTIRAN text. The empty
        // dialogNames shows no dialog opened, so no handler is needed.
        w->grid()->clearSelection();
        w->editRow();
        QCOMPARE(seam.takeTexts(), QStringList{shell::T.CPORNITUEDENREDSELEKTIRAN});
        QVERIFY(seam.dialogNames.isEmpty());

        answerDialog("vesna", "lozinka", "Весна", "1");
        w->addRow();
        // After the add, "vesna" is the third row (index 2), after "ana" and "boris", and is the
        // selected row.
        QCOMPARE(w->selectedRows(), QList<int>{2});
        QCOMPARE(w->row(2).value(1), QString("vesna"));

        answerDialog("boris", "", "Борис", "1");
        w->selectRow(1);
        w->editRow();
        QCOMPARE(w->selectedRows(), QList<int>{1});
        QCOMPARE(w->row(1).value(2), QString("Борис"));
        // Each shown dialog adds its name. The refused edit added none, so only the add and the
        // edit appear.
        QCOMPARE(seam.dialogNames, (QStringList{"frmKorisniciChange", "frmKorisniciChange"}));
        QVERIFY(seam.messages.isEmpty());
    }

    void refusedSaveKeepsTheDialogOpen()
    {
        orvtest::TempDatabase db;
        // The database refuses every new row.
        db.exec("CREATE TRIGGER nema BEFORE INSERT ON Korisnici BEGIN SELECT RAISE(ABORT, 'locked'); END");
        registers::KORISNICI();
        bool closed = true;
        QString kept;
        ScriptedSeam::current().dialogs.enqueue([&](QDialog& d) {
            d.findChild<QLineEdit*>("txtKorisniciUserName")->setText("vesna");
            d.findChild<QLineEdit*>("txtKorisniciPassword")->setText("v");
            d.findChild<QPushButton*>("cmdConfirm")->click();
            // The dialog counts as closed if it was accepted or hidden. A false result means it is
            // still shown after the refused confirm.
            closed = d.result() == QDialog::Accepted || !d.isVisible();
            kept = d.findChild<QLineEdit*>("txtKorisniciUserName")->text()
                   + "|" + d.findChild<QLineEdit*>("txtKorisniciPassword")->text();
        });
        usersWindow()->addRow();
        QVERIFY(!closed);
        // "vesna|" means the user name survives the refusal and the password box has been emptied.
        QCOMPARE(kept, QString("vesna|"));
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith("locked"));
    }

    void deleteOneAndSeveral()
    {
        orvtest::TempDatabase db;
        for (const char* name : {"ana", "boris", "vesna", "goran"})
            db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES (?, 'x', '', ?)",
                    {name, name == QByteArrayView("ana") ? 0 : 1});
        registers::KORISNICI();
        auto* w = usersWindow();
        auto& seam = ScriptedSeam::current();
        w->selectRow(1);
        // One yes answers the delete question. The question text is checked below.
        seam.answers.enqueue(true);
        w->deleteRows();
        QCOMPARE(db.count("Korisnici"), 3);
        // The question is the prompt text, then the user name, then " ?". Here it reads "…boris
        // ?".
        QCOMPARE(seam.messages.last().text, shell::T.CPORDALIBRISEZAPIS + "boris" + " ?");

        // All three remaining rows are selected, "ana" included. One yes empties the table.
        w->grid()->selectAll();
        seam.answers.enqueue(true);
        w->deleteRows();
        QCOMPARE(db.count("Korisnici"), 0);
    }

    // The dialog offers the administrator's level to the first user and says beside the box
    // what the levels mean; the window keeps the last administrator, asking nothing first.
    void administratorStays()
    {
        orvtest::TempDatabase db;
        registers::KORISNICI();
        auto* w = usersWindow();
        QStringList offered, meaning;
        // look queues a handler that records the level box and the text beside it, then rejects so
        // nothing is written, and opens the add dialog.
        const auto look = [&] {
            ScriptedSeam::current().dialogs.enqueue([&](QDialog& d) {
                offered << d.findChild<QLineEdit*>("txtKorisniciNivo")->text();
                const QLabel* beside = d.findChild<QLabel*>("lblKorisniciNivoZnacenje");
                meaning << (beside ? beside->text() : QString());
                d.reject();
            });
            w->addRow();
        };
        // The first look, on an empty table, should offer "0". The second look, after an
        // administrator exists, should offer "1".
        look();
        db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', 'x', '', 0)");
        db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('boris', 'x', '', 1)");
        // The rows were inserted straight into the database, so the list is reloaded to show them.
        w->reload();
        look();
        QCOMPARE(offered, (QStringList{"0", "1"}));
        QCOMPARE(meaning, QStringList(2, shell::T.CVALUELBLZNACENJENIVO));
        QVERIFY(shell::T.CVALUELBLZNACENJENIVO.startsWith("0 = "));

        // Row 0 is "ana", the only level-0 user. No answer is queued because the refusal asks
        // nothing, and both rows remain.
        w->selectRow(0);
        w->deleteRows();
        QCOMPARE(db.count("Korisnici"), 2);
        QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList{shell::T.CPORPOSLEDENADMINISTRATOR});
    }

    void levelOneIsKeptOut()
    {
        orvtest::TempDatabase db;
        db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ana', 'x', '', 1)");
        // At level "1", opening the register shows one message and makes no window.
        shell::app().CUSERNIVO = "1";
        registers::KORISNICI();
        QVERIFY(!usersWindow());
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(shown.size(), 1);

        // A window left open from an administrator's session still refuses the delete.
        shell::app().CUSERNIVO = "0";
        // The window is opened as an administrator and the level is then lowered. The delete is
        // refused with the same text the open refusal showed.
        registers::KORISNICI();
        shell::app().CUSERNIVO = "1";
        usersWindow()->selectRow(0);
        usersWindow()->deleteRows();
        QCOMPARE(db.count("Korisnici"), 1);
        QCOMPARE(ScriptedSeam::current().takeTexts(), orvtest::textsOf(shown));
    }
};

ORV_TEST(KorisniciTest)
#include "tst_korisnici.moc"
