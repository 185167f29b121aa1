// A restore by the program's plan: one chained history row in the restored data that names the
// copy, the kept copy of the replaced data, the replaced history's end and the months it
// reopened, so that the check accounts for the copies the restore left behind; an older copy
// upgraded before it is put in place.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/bookupgrade.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "book/historychain.h"
#include "book/restorerecord.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/mainwindow.h"
#include "shell/restore.h"
#include "shell/texts.h"

#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

namespace {

const QDateTime kFirstCopy(QDate(2027, 3, 15), QTime(9, 30));
const QDateTime kSecondCopy(QDate(2027, 3, 16), QTime(10, 0));

book::BookEntry entry(const QString& datum)
{
    book::BookEntry e;
    e.datum = datum;
    e.vraboteniId = orvtest::kAna;
    e.pocetok = u"08:00"_s;
    e.kraj = u"16:00"_s;
    e.categories[0] = {8, 0};
    return e;
}

// The restore's question answered Yes and its login (a database without users) confirmed.
void answerRestore()
{
    ScriptedSeam::current().answers.enqueue(true);
    ScriptedSeam::current().dialogs.enqueue([](QDialog& d) { d.findChild<QPushButton*>("btnOK")->click(); });
}

QStringList lastHistoryRow(shell::Db* db)
{
    return shell::SQL(db, u"SELECT Dejstvie, Pred, Potoa, Korisnik FROM IstorijaKniga ORDER BY ID DESC LIMIT 1"_s).rows.value(0);
}

QString keptCopy(const TempDatabase& db)
{
    for (const shell::BackupFile& copy : shell::listBackups(shell::backupFolder(db.path())))
        if (copy.name.made == QDateTime(orvtest::kNow.date(), QTime(orvtest::kNow.time().hour(), orvtest::kNow.time().minute())))
            return copy.path;
    return {};
}

} // namespace

class RestoreRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ScriptedSeam::current().clear();
        shell::app().CUSER = u"марија"_s;
        shell::defineMainWindow();
    }
    void cleanup() { shell::app().CUSER.clear(); }

    // Two entries and the first copy; a third entry, March closed, the second copy; then the
    // first copy restored: its row names all of it, the chain holds it, and the second copy and
    // the kept one, whose history the restore replaced, are accounted for by it.
    void restoreIsAHistoryRow()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        QVERIFY(book::upgradeDatabase(db.db()));
        QCOMPARE(book::addEntry(db.db(), entry(u"20240311"_s)).key, 1);
        QCOMPARE(book::addEntry(db.db(), entry(u"20240312"_s)).key, 2);
        QVERIFY(shell::makeBackup(db.db(), shell::BackupKind::ByHand, kFirstCopy).made());
        QCOMPARE(book::addEntry(db.db(), entry(u"20240410"_s)).key, 3);
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s, QDate(2024, 4, 20)).fault, book::CloseFault::None);
        QVERIFY(shell::makeBackup(db.db(), shell::BackupKind::ByHand, kSecondCopy).made());
        const QStringList replacedEnd = shell::SQL(db.db(), u"SELECT count(*), max(ID), (SELECT Hash FROM IstorijaKniga "
                                                             "ORDER BY ID DESC LIMIT 1) FROM IstorijaKniga"_s).rows.value(0);
        QCOMPARE(replacedEnd.value(0), u"4"_s);

        const QString first = shell::backupFolder(db.path()) + u"/"_s
                              + shell::backupFileName({kFirstCopy, 1, shell::BackupKind::ByHand});
        answerRestore();
        QCOMPARE(shell::restoreBackup(first, book::restorePlan()), shell::RestoreOutcome::Restored);
        ScriptedSeam::current().takeMessages();

        const QStringList row = lastHistoryRow(shell::app().DB());
        QCOMPARE(row.value(0), QString::fromLatin1(book::kActionRestored));
        QCOMPARE(row.value(3), u"марија"_s);
        const std::optional<book::RestoreRecord> record = book::readRestoreRecord(row.value(1).toUtf8(), row.value(2).toUtf8());
        QVERIFY(record);
        QCOMPARE(record->copy, QFileInfo(first).fileName());
        QCOMPARE(record->copyMade, kFirstCopy);
        QCOMPARE(record->kept, QFileInfo(keptCopy(db)).fileName());
        QCOMPARE(record->replacedRows, 4);
        QCOMPARE(record->replacedLastId, 4);
        QCOMPARE(record->replacedLastHash, replacedEnd.value(2).toUtf8());
        QCOMPARE(record->reopened, QStringList{u"202403"_s});
        QCOMPARE(shell::SQL(shell::app().DB(), u"SELECT count(*) FROM Kniga"_s).rows.value(0).value(0), u"2"_s);
        QCOMPARE(book::checkReport(book::checkHistory(shell::app().DB())), u"Историјата е неизменета (3 записи)."_s);
        QVERIFY(book::readableImage(row.value(2), row.value(0)).contains(u"03.2024"_s));
    }

    // A copy from before the history and the book's shift: upgraded in its staged file, then
    // put in place with its history started and its restore recorded; the copy stays as it was.
    void olderCopyUpgradedFirst()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        db.exec(u"DROP TABLE IstorijaKniga"_s);
        db.exec(u"DROP TABLE ZatvoreniMeseci"_s);
        db.exec(u"DROP TABLE Otsustva"_s);
        db.exec(u"DROP TABLE VidoviOtsustva"_s);
        db.exec(u"ALTER TABLE Kniga DROP COLUMN Smena"_s);
        const shell::BackupOutcome old = shell::makeBackup(db.db(), shell::BackupKind::Automatic, kFirstCopy);
        QVERIFY(old.made());
        db.exec(u"DELETE FROM Kniga"_s);

        answerRestore();
        QCOMPARE(shell::restoreBackup(old.file, book::restorePlan()), shell::RestoreOutcome::Restored);
        ScriptedSeam::current().takeMessages();
        shell::Db* restored = shell::app().DB();
        QCOMPARE(shell::SQL(restored, u"PRAGMA user_version"_s).rows.value(0).value(0), QString::number(book::kSchemaVersion));
        QVERIFY(shell::tableColumns(restored, u"Kniga"_s).contains(u"Smena"_s));
        QCOMPARE(shell::SQL(restored, u"SELECT Dejstvie FROM IstorijaKniga ORDER BY ID"_s).rows,
                 (QList<QStringList>{{book::kActionExisting}, {book::kActionExisting}, {book::kActionRestored}}));
        QCOMPARE(book::checkReport(book::checkHistory(restored)), u"Историјата е неизменета (3 записи)."_s);
        const auto copy = shell::openReadOnly(old.file);
        QCOMPARE(shell::quietSQL(copy.get(), u"PRAGMA user_version"_s).rows.value(0).value(0), u"0"_s);
        QVERIFY(!shell::quietSQL(copy.get(), u"SELECT 1 FROM pragma_table_info('Kniga') WHERE name = 'Smena'"_s)
                     .rows.size());
    }
};

ORV_TEST(RestoreRecordTest)

#include "tst_restorerecord.moc"
