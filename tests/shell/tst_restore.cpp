// Taking a copy back: each bad copy refused with the database unchanged; a good one brings back
// exactly its rows, keeps the replaced data as a copy, closes the windows and logs in anew.
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/restore.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"
#include "tests/shell/backupfixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using orvtest::ScriptedSeam;
using shell::BackupKind;
using shell::T;

namespace {

// The time the test copies are stamped with. The restore's question quotes it, and the facts
// passed to the record carry it back.
const QDateTime kMade(QDate(2027, 3, 15), QTime(9, 30));

// The rules every copy is checked against. The first value pairs with the "newer" case, where a
// copy with user_version 2 is refused. Next come the tables a copy must hold and the columns two
// of them must have. A missing table is named in the refusal, and a missing column is named as
// table.column.
const shell::RestoreRules kRules{1,
                                 {"Parametri", "Korisnici", "ReligiiZaednici", "Vraboteni", "VraboteniReligiiZaednici",
                                  "DrzavniPraznici", "NerabotniDenovi", "Kniga"},
                                 {{"Kniga", {"Datum", "Pocetok", "Kraj", "VraboteniID"}}, {"Korisnici", {"UserName", "Password"}}}};

// What a plan's record saw: the facts, and the tables of the restored and of the replaced data
// as it found them.
struct Recorded {
    // Stays 0 when the restore stopped before the record ran, as on a refusal or a decline.
    int calls = 0;
    shell::RestoreFacts facts;
    // Tables by name, each as its list of rows.
    QMap<QString, QList<QStringList>> restored, replaced;
};

// A plan of the rules above whose record keeps what it saw and answers as told.
shell::RestorePlan planOf(Recorded* seen, bool recorded = true)
{
    // The plan has no upgrade step. Its record snapshots both databases and returns `recorded`,
    // and false makes the whole restore fail. `seen` must outlive every use of the plan.
    return {kRules, {}, [seen, recorded](shell::Db* restored, shell::Db* replaced, const shell::RestoreFacts& facts) {
                ++seen->calls;
                seen->facts = facts;
                seen->restored = orvtest::tablesOf(restored);
                seen->replaced = orvtest::tablesOf(replaced);
                return recorded;
            }};
}

QStringList filesIn(const QString& folder)
{
    // Hidden and system files are listed too, so no leftover can escape the comparisons. Sorting
    // by name keeps the lists comparable.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Replaces a file's bytes from `at` on with `bytes` (or cuts the file there when empty).
void spoil(const QString& file, qint64 at, const QByteArray& bytes = {})
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // An empty `bytes` truncates the file at `at`. Otherwise the file is overwritten in place from
    // `at` on.
    if (bytes.isEmpty()) {
        QVERIFY(f.resize(at));
        return;
    }
    QVERIFY(f.seek(at));
    f.write(bytes);
}

// A statement run on a copy, outside the program's connection.
void onCopy(const QString& file, const QString& statement)
{
    // The copy gets its own connection, so the program's database and connection stay untouched.
    auto copy = shell::openDatabase(file);
    QVERIFY(copy);
    QVERIFY(shell::MISCSQL1(copy.get(), statement));
}

void answerLogin(const QString& user, const QString& password)
{
    // Queues an answer for the login window that a successful restore opens. Tests queue it only
    // where the restore is meant to succeed.
    ScriptedSeam::current().dialogs.enqueue([=](QDialog& d) {
        d.findChild<QLineEdit*>("txtLogonUserName")->setText(user);
        d.findChild<QLineEdit*>("txtLogonPassword")->setText(password);
        d.findChild<QPushButton*>("btnOK")->click();
    });
}

} // namespace

class RestoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void badCopyRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // The refusal only has to start with the message, since the table and column cases append
        // a name.
        QTest::newRow("not a database") << "text" << T.CPORKOPIJANEEBAZA;
        QTest::newRow("an empty file") << "empty" << T.CPORKOPIJANEEBAZA;
        QTest::newRow("a folder") << "folder" << T.CPORKOPIJANEEBAZA;
        QTest::newRow("cut inside the header") << "header" << T.CPORKOPIJAOSTETENA;
        QTest::newRow("cut in half") << "half" << T.CPORKOPIJAOSTETENA;
        QTest::newRow("cut at a page") << "page" << T.CPORKOPIJAOSTETENA;
        QTest::newRow("pages overwritten") << "damaged" << T.CPORKOPIJAOSTETENA;
        QTest::newRow("book table missing") << "tables" << T.CPORKOPIJABEZTABELI + QStringLiteral("Kniga");
        QTest::newRow("book without its start time") << "column" << T.CPORKOPIJABEZKOLONI + QStringLiteral("Kniga.Pocetok");
        QTest::newRow("made by a newer program") << "newer" << T.CPORKOPIJAPONOVA;
        // A link pointing to a good copy is refused as if it were not a database at all.
        QTest::newRow("a link to a good copy") << "link" << T.CPORKOPIJANEEBAZA;
    }
    void badCopyRefused()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        orvtest::TempDatabase db;
        // 1500 book rows make the copy big enough for the half and page cuts to land in its data.
        orvtest::fillBook(db, 1500);
        const shell::BackupOutcome good = shell::makeBackup(db.db(), BackupKind::ByHand, kMade);
        QVERIFY(good.made());
        // The bad file sits beside the good copy, with a name that has the same form.
        const QString bad = QFileInfo(good.file).absoluteDir().filePath(QStringLiteral("Orvitane-2027-03-16-0800.db"));
        const qint64 size = QFileInfo(good.file).size();
        if (how == QLatin1String("text")) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Ова не е база.\n");
        } else if (how == QLatin1String("empty")) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (how == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(bad));
        } else if (how == QLatin1String("link")) {
            QVERIFY(QFile::link(good.file, bad));
        } else {
            QVERIFY(QFile::copy(good.file, bad));
            if (how == QLatin1String("header"))
                spoil(bad, 50);
            else if (how == QLatin1String("half"))
                spoil(bad, size / 2 + 100);
            else if (how == QLatin1String("page"))
                spoil(bad, size - 4096);
            else if (how == QLatin1String("damaged"))
                spoil(bad, size / 2, QByteArray(3 * 4096, '\x5a'));
            else if (how == QLatin1String("tables"))
                onCopy(bad, QStringLiteral("DROP TABLE Kniga"));
            else if (how == QLatin1String("column"))
                onCopy(bad, QStringLiteral("ALTER TABLE Kniga DROP COLUMN Pocetok"));
            else if (how == QLatin1String("newer"))
                onCopy(bad, QStringLiteral("PRAGMA user_version = 2"));
        }
        // checkCopy returns an empty string for a good copy and the refusal text otherwise.
        const QString refusal = shell::checkCopy(bad, kRules);
        QVERIFY2(refusal.startsWith(message), qPrintable(refusal));
        QVERIFY(shell::checkCopy(good.file, kRules).isEmpty());

        // The live file's hash and the folder listing are taken first, so the refusal can be shown
        // to have written nothing.
        const QByteArray before = orvtest::hashOf(db.path());
        const QStringList copies = filesIn(QFileInfo(good.file).absolutePath());
        Recorded seen;
        // The refusal comes before the record runs, so calls stays 0.
        QCOMPARE(shell::restoreBackup(bad, planOf(&seen)), shell::RestoreOutcome::Refused);
        QCOMPARE(seen.calls, 0);
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, platform::MessageKind::Stop);
        // The same refusal text is shown to the user as the one Stop message.
        QCOMPARE(shown.first().text, refusal);
        QCOMPARE(orvtest::hashOf(db.path()), before);
        QCOMPARE(filesIn(QFileInfo(good.file).absolutePath()), copies);   // not even the copy before
    }

    // The copy is the database again, row for row; what it replaced is a copy by hand; every
    // other window is gone and the login ran on the restored users.
    void restoreBringsBackTheCopy()
    {
        orvtest::TempDatabase db;
        orvtest::fillBook(db, 900);
        const shell::BackupOutcome copy = shell::makeBackup(db.db(), BackupKind::Automatic, kMade);
        QVERIFY(copy.made());
        const auto copied = orvtest::tablesOf(db.db());
        // These three changes make the live data differ from the copy in Kniga, Parametri and
        // Korisnici.
        db.exec(QStringLiteral("DELETE FROM Kniga WHERE ID > 300"));
        db.exec(QStringLiteral("UPDATE Parametri SET Naziv = 'Друга фирма'"));
        db.exec(QStringLiteral("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('нов', ?, '', 1)"),
                {shell::hashPassword(QStringLiteral("x"))});
        const auto replaced = orvtest::tablesOf(db.db());
        QVERIFY(replaced != copied);

        shell::defineMainWindow();
        // A further top-level window. The QPointer turns null once the restore has had it deleted.
        auto* open = new QWidget(shell::frmMain(), Qt::Window);
        open->setObjectName(QStringLiteral("frmProba"));
        open->show();
        const QPointer<QWidget> watch(open);
        // This user exists only in the replaced data, so after the restore CUSER must come from
        // the new login.
        shell::app().CUSER = QStringLiteral("нов");
        // Answers yes to the restore's question.
        ScriptedSeam::current().answers.enqueue(true);
        answerLogin(QStringLiteral("a"), QStringLiteral("b"));
        Recorded seen;
        QCOMPARE(shell::restoreBackup(copy.file, planOf(&seen)), shell::RestoreOutcome::Restored);
        const QStringList texts = ScriptedSeam::current().takeTexts();
        // Two texts appear: the question quoting the copy's time, then the notice that the copy is
        // back.
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.first().startsWith(T.CPORVRATIKOPIJA + QStringLiteral("15.03.2027 09:30.")), qPrintable(texts.first()));
        QCOMPARE(texts.last(), T.CPORKOPIJAVRATENA);
        QCOMPARE(ScriptedSeam::current().dialogNames, QStringList{"frmLogon"});
        // The windows are deleted through posted deferred deletes, so these must run before the
        // pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);

        // The copy's tables, and the restore's mark beside them.
        auto restored = orvtest::tablesOf(shell::app().DB());
        // The mark is taken out first, so the remaining tables compare equal to the copy.
        QCOMPARE(restored.take(QStringLiteral("Vrakjanja")).size(), 1);
        QCOMPARE(restored, copied);
        // The connection still points at the same database file.
        QCOMPARE(shell::databaseFile(shell::app().DB()), QFileInfo(db.path()).canonicalFilePath());
        QCOMPARE(shell::app().CUSER, QStringLiteral("a"));
        QCOMPARE(shell::app().MNAZIV, QStringLiteral("Фирма"));
        const QList<shell::BackupFile> copies = shell::listBackups(QFileInfo(copy.file).absolutePath());
        QCOMPARE(copies.size(), 2);
        // Of the two backups, the one that is not the restored copy is the kept one.
        const shell::BackupFile& before = copies.first().path == copy.file ? copies.last() : copies.first();
        QCOMPARE(before.name.kind, BackupKind::ByHand);
        QCOMPARE(orvtest::tablesOfFile(before.path), replaced);
        // The record ran once on the copy as it was put in place, and read the replaced data
        // from their kept copy.
        QCOMPARE(seen.calls, 1);
        QCOMPARE(seen.facts.copy, copy.file);
        QCOMPARE(seen.facts.copyMade, kMade);
        QCOMPARE(seen.facts.kept, before.path);
        QCOMPARE(seen.restored, copied);
        QCOMPARE(seen.replaced, replaced);
        // No leftovers of the replacement beside the database.
        QCOMPARE(filesIn(db.folder()), QStringList{"Orvitane.db"});
    }

    // The upgrade of an older copy runs on the copy as it is staged beside the database, before
    // anything is put in place: the copy in Backup stays as it was, and an upgrade or a record
    // that fails leaves the data in use as they were, with no kept copy and no staged file.
    void stepsBeforeThePlace_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("both done") << true << true;
        QTest::newRow("the upgrade fails") << false << true;
        QTest::newRow("the record fails") << true << false;
    }
    void stepsBeforeThePlace()
    {
        QFETCH(bool, upgraded);
        QFETCH(bool, recorded);
        orvtest::TempDatabase db;
        orvtest::fillBook(db, 90);
        const shell::BackupOutcome copy = shell::makeBackup(db.db(), BackupKind::Automatic, kMade);
        const QByteArray copyBytes = orvtest::hashOf(copy.file);
        db.exec(QStringLiteral("DELETE FROM Kniga WHERE ID > 30"));
        const QByteArray before = orvtest::hashOf(db.path());
        Recorded seen;
        const shell::RestorePlan recording = planOf(&seen, recorded);
        // The upgrade writes a table into the staged file before returning `upgraded`. So even a
        // failed upgrade has changed the staged file, and the test can show that file is
        // discarded.
        const shell::RestorePlan plan(kRules,
                                      [upgraded](shell::Db* staged) {
                                          return shell::MISCSQL1(staged, QStringLiteral("CREATE TABLE Nadgradena (ID INTEGER)"))
                                                 && upgraded;
                                      },
                                      [&](shell::Db* restored, shell::Db* replaced, const shell::RestoreFacts& facts) {
                                          return recording.record(restored, replaced, facts);
                                      });
        shell::defineMainWindow();
        ScriptedSeam::current().answers.enqueue(true);
        // The login is queued only in the case that completes the restore.
        if (upgraded && recorded)
            answerLogin(QStringLiteral("a"), QStringLiteral("b"));
        const shell::RestoreOutcome outcome = shell::restoreBackup(copy.file, plan);
        // Drops the messages, whichever the case showed, so none carries over.
        ScriptedSeam::current().takeMessages();
        // The copy in Backup is byte for byte as made, since only its staged version was upgraded.
        QCOMPARE(orvtest::hashOf(copy.file), copyBytes);
        QCOMPARE(seen.calls, upgraded ? 1 : 0);
        // The record saw the staged copy after the upgrade had run.
        if (upgraded)
            QVERIFY(seen.restored.contains(QStringLiteral("Nadgradena")));
        QCOMPARE(filesIn(db.folder()), QStringList{"Orvitane.db"});
        if (upgraded && recorded) {
            QCOMPARE(outcome, shell::RestoreOutcome::Restored);
            // The live database now has the copy's 90 book rows, and Nadgradena holds none.
            QCOMPARE(db.count(QStringLiteral("Kniga")), 90);
            QCOMPARE(db.count(QStringLiteral("Nadgradena")), 0);
            return;
        }
        QCOMPARE(outcome, shell::RestoreOutcome::Failed);
        // A failure leaves the live file unchanged and keeps no copy of it; the backup count stays
        // at one.
        QCOMPARE(orvtest::hashOf(db.path()), before);
        QCOMPARE(shell::listBackups(QFileInfo(copy.file).absolutePath()).size(), 1);
    }

    // No: nothing happens, not even the copy before.
    void declined()
    {
        orvtest::TempDatabase db;
        orvtest::fillBook(db, 30);
        const shell::BackupOutcome copy = shell::makeBackup(db.db(), BackupKind::Automatic, kMade);
        db.exec(QStringLiteral("DELETE FROM Kniga"));
        shell::Db* connection = db.db();
        // Answers no to the restore's question.
        ScriptedSeam::current().answers.enqueue(false);
        Recorded seen;
        QCOMPARE(shell::restoreBackup(copy.file, planOf(&seen)), shell::RestoreOutcome::Declined);
        QCOMPARE(seen.calls, 0);
        // Same connection object: nothing was closed or reopened.
        QCOMPARE(db.db(), connection);
        // The deleted rows stay deleted, and no kept copy was made.
        QCOMPARE(db.count(QStringLiteral("Kniga")), 0);
        QCOMPARE(shell::listBackups(QFileInfo(copy.file).absolutePath()).size(), 1);
    }
};

ORV_TEST(RestoreTest)

#include "tst_restore.moc"
