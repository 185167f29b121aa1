// Two programs on one data file: a restore in one writes the copy over the file that the other
// holds open, under SQLite's locks, so that the other's write is neither lost nor written into a
// file no longer in use, and the other reads the restored data at its next statement.
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/restore.h"
#include "shell/startup.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/sleeplessvfs.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"
#include "tests/shell/backupfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

using orvtest::ScriptedSeam;
using shell::BackupKind;
using shell::T;

namespace {

const QDateTime kMade(QDate(2027, 3, 15), QTime(9, 30));
constexpr int kOtherRows = 300;

shell::RestorePlan plan()
{
    return {{1, {"Parametri", "Korisnici", "Vraboteni", "Kniga"}, {}}, {},
            [](shell::Db*, shell::Db*, const shell::RestoreFacts&) { return true; }};
}

void answerLogin()
{
    ScriptedSeam::current().dialogs.enqueue([](QDialog& d) {
        d.findChild<QLineEdit*>("txtLogonUserName")->setText("a");
        d.findChild<QLineEdit*>("txtLogonPassword")->setText("b");
        d.findChild<QPushButton*>("btnOK")->click();
    });
}

int countOf(shell::Db* db, const QString& where = {})
{
    return shell::quietSQL(db, QStringLiteral("SELECT count(*) FROM Kniga") + where).rows.value(0).value(0).toInt();
}

// A book of 900 entries with its copy, and then 300 of them deleted: the copy differs from the
// data in use.
shell::BackupOutcome bookWithCopy(const orvtest::TempDatabase& db)
{
    orvtest::fillBook(db, 900);
    const shell::BackupOutcome copy = shell::makeBackup(db.db(), BackupKind::Automatic, kMade);
    db.exec(QStringLiteral("DELETE FROM Kniga WHERE ID > 600"));
    shell::defineMainWindow();
    return copy;
}

// The copy by hand that the restore kept of the data it replaced.
QString keptCopy(const QString& folder)
{
    for (const shell::BackupFile& copy : shell::listBackups(folder))
        if (copy.name.kind == BackupKind::ByHand)
            return copy.path;
    return {};
}

} // namespace

// A busy wait that gives the other process its time, as SQLite's own sleep would.
void sleepForReal()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

class TwoProgramsRestoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Another program's write is open while the restore begins: the restore waits for its
    // commit, keeps the data with that write in them, and puts the copy in place whole.
    void restoreWaitsForAnotherWrite()
    {
        // Two processes wait for each other's locks here: their busy waits take real time.
        orvtest::onSleep(sleepForReal);
        orvtest::TempDatabase db;
        const shell::BackupOutcome copy = bookWithCopy(db);
        QProcess other;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORV_OTHER_DATABASE"), db.path());
        other.setProcessEnvironment(env);
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-class"), QStringLiteral("OtherWriterProbe")});
        QVERIFY(other.waitForStarted());
        // The test framework's own lines come first.
        QByteArray line;
        while (line != "holding") {
            while (!other.canReadLine())
                QVERIFY2(other.waitForReadyRead(60000), "the other program never held its write");
            line = other.readLine().trimmed();
        }

        ScriptedSeam::current().answers.enqueue(true);
        answerLogin();
        const shell::RestoreOutcome outcome = shell::restoreBackup(copy.file, plan());
        orvtest::onSleep({});
        QCOMPARE(outcome, shell::RestoreOutcome::Restored);
        ScriptedSeam::current().takeMessages();
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitStatus(), QProcess::NormalExit);
        QCOMPARE(other.exitCode(), 0);   // its commit went through

        // The other program's rows are in the data the restore replaced, and nowhere else.
        const auto kept = shell::openReadOnly(keptCopy(QFileInfo(copy.file).absolutePath()));
        QVERIFY(kept);
        QCOMPARE(countOf(kept.get()), 600 + kOtherRows);
        QCOMPARE(countOf(kept.get(), QStringLiteral(" WHERE Komentar = 'друга програма'")), kOtherRows);
        auto restored = orvtest::tablesOf(shell::app().DB());
        restored.remove(QStringLiteral("Vrakjanja"));
        QCOMPARE(restored, orvtest::tablesOfFile(copy.file));
        QCOMPARE(shell::quietSQL(shell::app().DB(), QStringLiteral("PRAGMA integrity_check")).rows,
                 QList<QStringList>{{"ok"}});
    }

    // A connection open on the file before the restore notices at its next statement that the
    // data were written over, runs none of it on them, and once opened again reads and writes
    // the restored data.
    void otherConnectionNoticesTheRestore()
    {
        orvtest::TempDatabase db;
        const shell::BackupOutcome copy = bookWithCopy(db);
        const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
        QVERIFY(other);
        QCOMPARE(countOf(other.get()), 600);
        ScriptedSeam::current().answers.enqueue(true);
        answerLogin();
        QCOMPARE(shell::restoreBackup(copy.file, plan()), shell::RestoreOutcome::Restored);
        ScriptedSeam::current().takeMessages();
        QVERIFY(!shell::SQL(other.get(), QStringLiteral("SELECT count(*) FROM Kniga")).ran);
        QVERIFY(!shell::MISCSQL1(other.get(), QStringLiteral("INSERT INTO Kniga (Datum, VraboteniID) VALUES ('20300101', 1)")));
        QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList{T.CPORBAZAZAMENETA});
        // The restoring program's own connection goes on.
        QCOMPARE(countOf(shell::app().DB()), 900);
        QVERIFY(shell::SQL(shell::app().DB(), QStringLiteral("SELECT count(*) FROM Kniga")).ran);
        QVERIFY(other->reopen());
        QVERIFY(shell::MISCSQL1(other.get(), QStringLiteral("INSERT INTO Kniga (Datum, VraboteniID) VALUES ('20300101', 1)")));
        QCOMPARE(countOf(shell::app().DB()), 901);
    }

    // The data file replaced by another under the program's name (a restore by hand): the next
    // read and write are refused, one message says why, and the login is asked for on the new
    // file, whose data the program then shows.
    void fileReplacedUnderTheProgram()
    {
        orvtest::TempDatabase db;
        orvtest::fillBook(db, 30);
        shell::defineMainWindow();
        shell::followReplacement(db.db());
        const QString other = db.folder() + QStringLiteral("/other.db");
        QVERIFY(QFile::copy(db.path(), other));
        {
            const std::unique_ptr<shell::Db> o = shell::openDatabase(other);
            QVERIFY(shell::MISCSQL1(o.get(), QStringLiteral("DELETE FROM Kniga WHERE ID > 10")));
            QVERIFY(shell::MISCSQL1(o.get(), QStringLiteral("UPDATE Parametri SET Naziv = 'Заменета'")));
        }
        QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(db.path()).constData()), 0);

        QVERIFY(!shell::SQL(db.db(), QStringLiteral("SELECT count(*) FROM Kniga")).ran);
        QVERIFY(!shell::MISCSQL1(db.db(), QStringLiteral("DELETE FROM Kniga")));
        QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList{T.CPORBAZAZAMENETA});
        answerLogin();
        QCoreApplication::processEvents();
        QCOMPARE(ScriptedSeam::current().dialogNames, QStringList{"frmLogon"});
        QCOMPARE(shell::app().CUSER, QStringLiteral("a"));
        QCOMPARE(shell::app().MNAZIV, QStringLiteral("Заменета"));
        QCOMPARE(countOf(db.db()), 10);
    }

    // Another program holds the file for longer than the wait: the restore says so, not that the
    // disk is full, and nothing changed.
    void anotherWriterNamed()
    {
        orvtest::TempDatabase db;
        const shell::BackupOutcome copy = bookWithCopy(db);
        const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
        QVERIFY(shell::MISCSQL1(other.get(), QStringLiteral("BEGIN EXCLUSIVE")));
        ScriptedSeam::current().answers.enqueue(true);
        QCOMPARE(shell::restoreBackup(copy.file, plan()), shell::RestoreOutcome::Failed);
        const QStringList texts = ScriptedSeam::current().takeTexts();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.last(), T.CPORVRAKJANJENEUSPESNO + T.CPORDRUGAPROGRAMAPISUVA);
        QVERIFY(shell::MISCSQL1(other.get(), QStringLiteral("ROLLBACK")));
        QCOMPARE(countOf(db.db()), 600);
        QCOMPARE(shell::listBackups(QFileInfo(copy.file).absolutePath()).size(), 1);
        QCOMPARE(QDir(db.folder()).entryList(QDir::Files), QStringList{"Orvitane.db"});
    }
};

ORV_TEST(TwoProgramsRestoreTest)

// Run by restoreWaitsForAnotherWrite in a process of its own: another program that holds a
// write of 300 rows open until the restore comes for the file, and then commits it.
class OtherWriterProbe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void holdWriteUntilTheRestoreWaits()
    {
        orvtest::onSleep(sleepForReal);
        orvtest::prepareContext();
        const QString path = qEnvironmentVariable("ORV_OTHER_DATABASE");
        const std::unique_ptr<shell::Db> db = shell::openDatabase(path);
        QVERIFY(db);
        QVERIFY(shell::MISCSQL1(db.get(), QStringLiteral("PRAGMA busy_timeout = 30000")));
        QVERIFY(shell::MISCSQL1(db.get(), QStringLiteral("BEGIN IMMEDIATE")));
        for (int i = 0; i < kOtherRows; ++i)
            QVERIFY(shell::MISCSQL1(db.get(), QStringLiteral("INSERT INTO Kniga (Datum, VraboteniID, Komentar) VALUES (?, 1, 'друга програма')"),
                                    {QDate(2030, 1, 1).addDays(i).toString(QStringLiteral("yyyyMMdd"))}));
        std::printf("holding\n");
        std::fflush(stdout);
        // The restore's connection takes a read lock of the file as it tries for the write lock:
        // seen from here as another process's lock on SQLite's range of read locks. The
        // descriptor stays open to the end: closing one would drop this process's own locks.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        bool seen = false;
        for (long tries = 0; tries < 400'000'000L && !seen; ++tries) {
            struct flock probe{};
            probe.l_type = F_WRLCK;
            probe.l_whence = SEEK_SET;
            probe.l_start = 0x40000000 + 2;   // SQLite's read-lock range, after its pending byte
            probe.l_len = 510;
            QVERIFY(::fcntl(fd, F_GETLK, &probe) == 0);
            seen = probe.l_type != F_UNLCK;
        }
        QVERIFY2(seen, "the restore never came for the file");
        QVERIFY(shell::MISCSQL1(db.get(), QStringLiteral("COMMIT")));
    }
};

ORV_PROBE(OtherWriterProbe)

#include "tst_twoprogramsrestore.moc"
