// Login outcomes over a temporary users table, and the menu that follows the level.
#include "shell/appcontext.h"
#include "shell/logon.h"
#include "shell/mainwindow.h"
#include "shell/passwords.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using orvtest::ScriptedSeam;

namespace {

// One user name and password pair, typed into the login window as a single try.
struct Attempt {
    QString user, password;
};

// Answers the login window with the attempts in turn, each confirmed with btnOK.
void answerLogin(const QList<Attempt>& attempts, QString* title = nullptr, bool* boxesEnabled = nullptr)
{
    // The handler is queued on the seam and runs when LOGON shows its dialog; it captures by
    // value, so the title and boxesEnabled pointers must stay valid until then.
    ScriptedSeam::current().dialogs.enqueue([=](QDialog& d) {
        if (title)
            *title = d.windowTitle();
        auto* user = d.findChild<QLineEdit*>("txtLogonUserName");
        auto* password = d.findChild<QLineEdit*>("txtLogonPassword");
        // Read before any typing, so it shows the window's state as LOGON opened it.
        if (boxesEnabled)
            *boxesEnabled = user->isEnabled() && password->isEnabled();
        for (const Attempt& a : attempts) {
            user->setText(a.user);
            password->setText(a.password);
            d.findChild<QPushButton*>("btnOK")->click();
            // A failed try leaves the dialog open, so the next pair is typed into the same window;
            // the loop stops at the first accepted try.
            if (d.result() == QDialog::Accepted)
                break;
        }
    });
}

// The level is passed as a QVariant so a row can store a NULL or text level as well as a number.
void addUser(orvtest::TempDatabase& db, const QString& name, const QString& stored, const QVariant& level,
             const QString& opis = {})
{
    db.exec("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES (?, ?, ?, ?)", {name, stored, opis, level});
}

// Gives the objectNames of the non-separator actions in the named popup of the main window's menu
// bar, or an empty list when that menu does not exist, as before any login builds it.
QStringList menuItems(const char* popup)
{
    QStringList keys;
    auto* menu = shell::frmMain()->menuBar()->findChild<QMenu*>(popup);
    if (!menu)
        return keys;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            keys << a->objectName();
    return keys;
}

} // namespace

// Each test defines the main window, queues scripted answers for the login dialog, runs
// shell::LOGON and then checks the app context, the seam's messages and endings, the status text
// and the menus.
class LogonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The logged-in user's fields live in the shared app context, so they are cleared here;
    // otherwise a user from an earlier test could pass as this one's.
    void init()
    {
        ScriptedSeam::current().clear();
        auto& app = shell::app();
        app.CUSER.clear();
        app.CUSEROPIS.clear();
        app.CUSERNIVO.clear();
        app.CUSERID.clear();
    }

    // With no users, the login shows a visible plain-text notice, disables the name box, and OK
    // enters with no message, the bare status text and the users item in the menu.
    void emptyTableEntersWithoutUser()
    {
        orvtest::TempDatabase db;
        shell::defineMainWindow();
        QString title;
        bool enabled = true;
        QString emptyNotice;
        ScriptedSeam::current().dialogs.enqueue([&](QDialog& d) {
            // The title's text stands in the window too, where no window manager cuts it.
            auto* notice = d.findChild<QLabel*>("lblLogonNemaKorisnici");
            QVERIFY(notice);
            QVERIFY(notice->isVisible());
            QCOMPARE(notice->textFormat(), Qt::PlainText);
            // The notice's bottom edge must lie inside the dialog, so the label is not cut off.
            QVERIFY(notice->geometry().bottom() < d.height());
            emptyNotice = notice->text();
            title = d.windowTitle();
            enabled = d.findChild<QLineEdit*>("txtLogonUserName")->isEnabled();
            d.findChild<QPushButton*>("btnOK")->click();
        });
        shell::LOGON();
        QCOMPARE(title, shell::T.CTITNEMAKORISNICI);
        QVERIFY(!enabled);
        QCOMPARE(emptyNotice, shell::T.CTITNEMAKORISNICI);
        QVERIFY(ScriptedSeam::current().messages.isEmpty());
        QCOMPARE(shell::frmMain()->statusText(), shell::T.CMAINSTATUSITEM);
        QVERIFY(menuItems("CMENUSERVIS").contains("CMENUKORISNICI"));
    }

    // The fixture holds two "ana" rows with the same description and different passwords; messages
    // counts failed tries, endings counts program ends, and key is the logged-in row's ID as text.
    void outcomes_data()
    {
        QTest::addColumn<QList<Attempt>>("attempts");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("endings");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("key"); // the logged-in user's row: two share the name
        QTest::newRow("one match") << QList<Attempt>{{"ana", "tajna"}} << 0 << 0 << "ana"
                                   << "1";
        QTest::newRow("second attempt matches") << QList<Attempt>{{"ana", "x"}, {"ana", "tajna"}} << 1 << 0 << "ana"
                                                << "1";
        // Names are matched exactly: a trailing blank or a different letter case fails, and with
        // no further try left nobody is logged in and the program is not ended.
        QTest::newRow("trailing blank in name") << QList<Attempt>{{"ana ", "tajna"}} << 1 << 0 << ""
                                                << "";
        QTest::newRow("other letter case") << QList<Attempt>{{"Ana", "tajna"}} << 1 << 0 << ""
                                           << "";
        QTest::newRow("three failures end the program")
            << QList<Attempt>{{"ana", "1"}, {"ana", "2"}, {"ana", "3"}} << 3 << 1 << ""
            << "";
        // The password picks the row: "druga" matches only the second row, so the key is "2".
        QTest::newRow("same name, other password") << QList<Attempt>{{"ana", "druga"}} << 0 << 0 << "ana"
                                                   << "2";
    }

    // Every shown message must be the plain wrong-combination text; after a successful login, the
    // status shows the row's Opis and the users item is absent because both rows have level 1.
    void outcomes()
    {
        QFETCH(QList<Attempt>, attempts);
        QFETCH(int, messages);
        QFETCH(int, endings);
        QFETCH(QString, user);
        QFETCH(QString, key);
        orvtest::TempDatabase db;
        // The keys "1" and "2" rely on the fixture's Korisnici starting empty, so these two
        // inserts get IDs 1 and 2.
        addUser(db, "ana", shell::hashPassword("tajna"), 1, "Ана Петрова");
        addUser(db, "ana", shell::hashPassword("druga"), 1, "Ана Петрова");
        shell::defineMainWindow();
        answerLogin(attempts);
        shell::LOGON();
        auto& seam = ScriptedSeam::current();
        const QList<orvtest::Message> shown = seam.takeMessages();
        QCOMPARE(shown.size(), messages);
        for (const auto& m : shown) {
            QCOMPARE(m.text, shell::T.CPORNEVOZMOZNAKOMBINACIJA);
            QCOMPARE(m.kind, platform::MessageKind::Plain);
        }
        QCOMPARE(seam.endings, endings);
        QCOMPARE(shell::app().CUSER, user);
        QCOMPARE(shell::app().CUSERID, key);
        if (!user.isEmpty()) {
            QCOMPARE(shell::frmMain()->statusText(), shell::T.CMAINSTATUSITEM + "Ана Петрова");
            QVERIFY(!menuItems("CMENUSERVIS").contains("CMENUKORISNICI"));   // level 1
        }
    }

    // When both rows match the typed pair, the login is refused with CPORGRESKAVOKORISNICI, the
    // program ends once, and no user is set.
    void severalMatchesEndTheProgram()
    {
        orvtest::TempDatabase db;
        // Two salted hashes of one password: both match the typed pair.
        addUser(db, "ana", shell::hashPassword("tajna"), 0);
        addUser(db, "ana", shell::hashPassword("tajna"), 0);
        shell::defineMainWindow();
        answerLogin({{"ana", "tajna"}});
        shell::LOGON();
        auto& seam = ScriptedSeam::current();
        const QList<orvtest::Message> shown = seam.takeMessages();
        QCOMPARE(orvtest::textsOf(shown), QStringList{shell::T.CPORGRESKAVOKORISNICI});
        QCOMPARE(seam.endings, 1);
        QVERIFY(shell::app().CUSER.isEmpty());
    }

    // Ana's password is stored as plain text with no level; after her login her row holds a stored
    // form without the plain text, while Boris's row, which is read second through ORDER BY ID,
    // keeps its hash.
    void plainPasswordIsRehashed()
    {
        orvtest::TempDatabase db;
        addUser(db, "ana", "tajna", QVariant());
        const QString borisHash = shell::hashPassword("b");
        addUser(db, "boris", borisHash, 1);
        shell::defineMainWindow();
        answerLogin({{"ana", "tajna"}});
        shell::LOGON();
        const auto rows = shell::SQL(db.db(), "SELECT Password FROM Korisnici ORDER BY ID").rows;
        const QString stored = rows.value(0).value(0);
        QVERIFY(shell::isStoredForm(stored));
        QVERIFY(!stored.contains("tajna"));
        // A password already in the stored form keeps its hash and salt.
        QCOMPARE(rows.value(1).value(0), borisHash);
        QCOMPARE(shell::app().CUSER, QString("ana"));
        // A row without level logs in with the empty level and sees the users window.
        QVERIFY(menuItems("CMENUSERVIS").contains("CMENUKORISNICI"));
    }

    // Replaces Korisnici with a table that lacks Nivo; upkeepUsers must add that column and create
    // the index KorisniciUserNamePassword, which is looked up by name in sqlite_master.
    void levelColumnAddedToAnOldTable()
    {
        orvtest::TempDatabase db;
        db.exec("DROP TABLE Korisnici");
        db.exec("CREATE TABLE Korisnici (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, UserName NVARCHAR(50) NOT NULL, "
                "Password NVARCHAR(50) NOT NULL, Opis NVARCHAR(50))");
        db.exec("INSERT INTO Korisnici (UserName, Password) VALUES ('ana', 'tajna')");
        QVERIFY(shell::upkeepUsers());
        QVERIFY(shell::tableColumns(db.db(), "Korisnici").contains("Nivo"));
        const auto index = shell::SQL(db.db(), "SELECT name FROM sqlite_master WHERE name = 'KorisniciUserNamePassword'");
        QCOMPARE(index.rows.size(), 1);
    }

    // Only level 0, a missing level or blanks show the users item; any other level, a letter
    // included, hides it.
    void menuByLevel_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<bool>("usersItem");
        QTest::newRow("0") << QVariant(0) << true;
        QTest::newRow("none") << QVariant() << true;
        QTest::newRow("blanks") << QVariant(QStringLiteral("  ")) << true;
        QTest::newRow("1") << QVariant(1) << false;
        QTest::newRow("9") << QVariant(9) << false;
        // A letter is no level 0, though it reads as the number 0.
        QTest::newRow("A") << QVariant(QStringLiteral("A")) << false;
    }

    // Logs in Ana with the row's level and then Boris with level 1 in the same main window, so the
    // second menu must be rebuilt for Boris and not added beside the first.
    void menuByLevel()
    {
        QFETCH(QVariant, level);
        QFETCH(bool, usersItem);
        orvtest::TempDatabase db;
        addUser(db, "ana", shell::hashPassword("a"), level);
        addUser(db, "boris", shell::hashPassword("b"), 1);
        shell::defineMainWindow();
        answerLogin({{"ana", "a"}});
        shell::LOGON();
        QCOMPARE(menuItems("CMENUSERVIS").contains("CMENUKORISNICI"), usersItem);
        // Logging in again leaves one menu, built for the new user's level.
        answerLogin({{"boris", "b"}});
        shell::LOGON();
        // Counting the QMenuBar children checks that the rebuilt bar replaced the old one.
        QCOMPARE(shell::frmMain()->findChildren<QMenuBar*>().size(), 1);
        QVERIFY(!menuItems("CMENUSERVIS").contains("CMENUKORISNICI"));
        // The data menu must still end with its exit item after the rebuild.
        QCOMPARE(menuItems("CMENUPODATOCI").last(), QString("CMENUIZLEZ"));
    }

    void loginAgainClosesTheWindowsOfThePreviousUser()
    {
        orvtest::TempDatabase db;
        shell::defineMainWindow();
        // The table is empty, so the boxes are disabled and this try just presses OK to enter
        // without a user.
        answerLogin({{"", ""}});
        shell::LOGON();
        auto* list = new QWidget(shell::frmMain(), Qt::Window);
        list->setObjectName("frmProba");
        list->show();
        QPointer<QWidget> watch(list);
        // The new login is left by its close box: the previous menu stays, whole.
        ScriptedSeam::current().dialogNames.clear();
        ScriptedSeam::current().dialogs.enqueue([](QDialog& d) { d.reject(); });
        shell::frmMain()->menuBar()->findChild<QAction*>("CMENUPOVTORNOLOGIRANJE")->trigger();
        // Pending deferred deletes are run now, so a window closed through deleteLater is gone
        // before the QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
        QCOMPARE(ScriptedSeam::current().dialogNames, QStringList{"frmLogon"});
        QCOMPARE(menuItems("CMENUSERVIS").size(), 3 + 2 + 1);   // the two items of the copies, the closed months
        // The login menu keeps only the re-login item.
        QCOMPARE(menuItems("CMENULOGIN"), QStringList{"CMENUPOVTORNOLOGIRANJE"});
    }

    // Escape and the close box leave the login as Cancel does at start-up; asked for again,
    // they keep the user who is logged in. Cancel ends the program once, either way.
    void closingTheLogin_data()
    {
        QTest::addColumn<bool>("startUp");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("endings");
        QTest::newRow("start-up, Escape") << true << "Escape" << 1;
        QTest::newRow("start-up, close box") << true << "close box" << 1;
        QTest::newRow("start-up, Cancel") << true << "Cancel" << 1;
        QTest::newRow("again, Escape") << false << "Escape" << 0;
        QTest::newRow("again, close box") << false << "close box" << 0;
        QTest::newRow("again, Cancel") << false << "Cancel" << 1;
    }

    // For the Again rows Ana logs in first; the queued handler then types "ana" and leaves the
    // dialog the chosen way, and the dialog must be hidden afterwards.
    void closingTheLogin()
    {
        QFETCH(bool, startUp);
        QFETCH(QString, how);
        QFETCH(int, endings);
        orvtest::TempDatabase db;
        addUser(db, "ana", shell::hashPassword("a"), 0, "Ана");
        shell::defineMainWindow();
        auto& seam = ScriptedSeam::current();
        if (!startUp) {
            answerLogin({{"ana", "a"}});
            shell::LOGON(shell::LogonOccasion::StartUp);
            QCOMPARE(shell::app().CUSER, QString("ana"));
        }
        bool noNotice = false;
        seam.dialogs.enqueue([&](QDialog& d) {
            noNotice = !d.findChild<QLabel*>("lblLogonNemaKorisnici");
            // The typed name must not log anyone in, nor change the user who is already logged in.
            d.findChild<QLineEdit*>("txtLogonUserName")->setText("ana");
            if (how == "Escape")
                QTest::keyClick(&d, Qt::Key_Escape);
            else if (how == "close box")
                d.close();
            else
                d.findChild<QPushButton*>("btnCancel")->click();
            QVERIFY(!d.isVisible());
        });
        shell::LOGON(startUp ? shell::LogonOccasion::StartUp : shell::LogonOccasion::Again);
        QVERIFY(noNotice);   // users present: the title says "Најава" and the window nothing more
        QCOMPARE(seam.endings, endings);
        if (startUp) {
            QVERIFY(shell::app().CUSER.isEmpty());
            // After a start-up that was left, no data menu is built.
            QVERIFY(!shell::frmMain()->menuBar()->findChild<QMenu*>("CMENUPODATOCI"));
        } else if (endings == 0) {
            QCOMPARE(shell::app().CUSER, QString("ana"));
            QCOMPARE(shell::frmMain()->statusText(), shell::T.CMAINSTATUSITEM + "Ана");
            QVERIFY(menuItems("CMENUSERVIS").contains("CMENUKORISNICI"));
        }
    }

    // With an empty table, Cancel at start-up ends the program once and builds no data menu.
    void cancelEndsTheProgram()
    {
        orvtest::TempDatabase db;
        shell::defineMainWindow();
        ScriptedSeam::current().dialogs.enqueue([](QDialog& d) { d.findChild<QPushButton*>("btnCancel")->click(); });
        shell::LOGON();
        QCOMPARE(ScriptedSeam::current().endings, 1);
        QVERIFY(!shell::frmMain()->menuBar()->findChild<QMenu*>("CMENUPODATOCI"));
    }
};

ORV_TEST(LogonTest)
#include "tst_logon.moc"
