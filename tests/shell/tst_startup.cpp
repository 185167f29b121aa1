// Start-up paths in a temporary current folder: the settings file, the database file, and a
// start that reaches the login over the maximised main window.
#include "installer/dbscript.h"
#include "shell/appcontext.h"
#include "shell/mainwindow.h"
#include "shell/settingsfile.h"
#include "shell/startup.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using orvtest::ScriptedSeam;

namespace {

// Writes the settings file into the current folder, so init must already have moved into the work
// folder. A failed QVERIFY here returns from this helper only.
void writeSettings(const QString& folder)
{
    QFile mem("Orvitane.mem");
    QVERIFY(mem.open(QIODevice::WriteOnly | QIODevice::Truncate));
    mem.write(shell::settingsFile({"MK", "1.1", folder}));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Clears what the seam has recorded and closes any database left open by an earlier test.
        ScriptedSeam::current().clear();
        shell::app().db.reset();
        QVERIFY(work_.isValid());
        // Entering the folder first lets the relative remove work. The folder is then deleted and
        // made again, so it must be entered once more.
        QDir::setCurrent(work_.path());
        QFile::remove("Orvitane.mem");
        QDir(work_.path()).removeRecursively();
        QDir().mkpath(work_.path());
        QDir::setCurrent(work_.path());
    }
    // Releases the database so the next init can delete its file.
    void cleanup() { shell::app().db.reset(); }

    void missingSettingsFile()
    {
        QVERIFY(!shell::startUp());
        const QList<orvtest::Message> m = ScriptedSeam::current().takeMessages();
        // startUp returns false and shows exactly one plain message, without a title.
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, QString("The file Orvitane.mem is missing!!!"));
        QCOMPARE(m[0].kind, platform::MessageKind::Plain);
        QVERIFY(m[0].title.isEmpty());
    }

    void databaseFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("database");
        // A slash is added only when missing, and an empty folder means the current folder,
        // written as "./".
        QTest::newRow("with slash") << "db/" << "db/Orvitane.db";
        QTest::newRow("without slash") << "db" << "db/Orvitane.db";
        QTest::newRow("empty: the current folder") << "" << "./Orvitane.db";
    }

    void databaseFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, database);
        QDir().mkpath("db");
        writeSettings(folder);
        // The database is made at the expected path first, because start-up does not create one
        // (see missingDatabaseIsNotCreated).
        QVERIFY(installer::createDatabase(database));
        QVERIFY(shell::startUp());
        QCOMPARE(shell::app().BAZA, database);
        QVERIFY(shell::app().DB());
        QVERIFY(ScriptedSeam::current().messages.isEmpty());
        // The version from the settings file reaches CVERZIJA and the end of the program line's
        // text.
        QCOMPARE(shell::app().CVERZIJA, QString("1.1"));
        QVERIFY(shell::T.CVALUELBLPROGRAMA.endsWith(": 1.1"));
        // Foreign keys are on for the run.
        QCOMPARE(shell::SQL(shell::app().DB(), "PRAGMA foreign_keys").rows.value(0).value(0), QString("1"));
    }

    void missingDatabaseIsNotCreated()
    {
        QDir().mkpath("db");
        writeSettings("db");
        // The folder exists but holds no database, so start-up fails with one message and leaves
        // no file behind.
        QVERIFY(!shell::startUp());
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(orvtest::textsOf(shown), QStringList{shell::T.CPORNEMOZEOTVORIBAZA});
        QVERIFY(!QFile::exists("db/Orvitane.db"));
    }

    void fileThatIsNoDatabase()
    {
        writeSettings("");
        QFile junk("Orvitane.db");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are not an SQLite file, so opening it fails even though the file is
        // found.
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QVERIFY(!shell::startUp());
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(orvtest::textsOf(shown),
                 (QStringList{"Database Connection Error!", shell::T.CPORNEMOZEOTVORIBAZA}));
        // The connection error comes first, as a Stop message, followed by the general open
        // failure.
        QCOMPARE(shown[0].kind, platform::MessageKind::Stop);
    }

    void damagedSettingsFile()
    {
        QFile mem("Orvitane.mem");
        QVERIFY(mem.open(QIODevice::WriteOnly));
        // A lone ZVAR6 record, with no folder record and no end byte.
        mem.write(shell::textRecord("ZVAR6", "MK"));   // no database folder
        mem.close();
        QVERIFY(!shell::startUp());
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(orvtest::textsOf(shown), QStringList{"The file Orvitane.mem has no record ZVAR16!!!"});
    }

    void startReachesTheLogin()
    {
        writeSettings("");
        QVERIFY(installer::createDatabase("Orvitane.db"));
        QVERIFY(shell::startUp());
        bool maximised = false;
        // The handler runs when the login dialog opens, so it captures the main window's state at
        // that moment. A failing QCOMPARE inside it returns from the handler only.
        ScriptedSeam::current().dialogs.enqueue([&](QDialog& d) {
            maximised = shell::frmMain() && shell::frmMain()->isMaximized() && shell::frmMain()->isVisible();
            QCOMPARE(d.objectName(), QString("frmLogon"));
            d.findChild<QPushButton*>("btnOK")->click();   // no users yet: enters without one
        });
        shell::openMainWindow();
        QVERIFY(maximised);
        // No ending is counted while the window is still open.
        QCOMPARE(ScriptedSeam::current().endings, 0);
        QCOMPARE(shell::frmMain()->windowTitle(), shell::T.CTITMAIN);
        QCOMPARE(shell::frmMain()->statusText(), shell::T.CMAINSTATUSITEM);
        QVERIFY(shell::frmMain()->menuBar()->findChild<QMenu*>("CMENUPODATOCI"));
        shell::frmMain()->close();
        QCOMPARE(ScriptedSeam::current().endings, 1);   // the close box asks nothing
    }

private:
    QTemporaryDir work_;
};

ORV_TEST(StartupTest)
#include "tst_startup.moc"
