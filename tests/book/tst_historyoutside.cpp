// What the history's check finds of edits made with SQLite beside the program: the history or
// the closed months missing or emptied, the chain cut after a copy in Backup, closed months and
// absences changed outside, a copy put back by hand; and what a database whose history is gone
// refuses to write.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/bookrecord.h"
#include "book/bookupgrade.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "book/historychain.h"
#include "book/otsustvadata.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/texts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

namespace {

// Checks what the history check reports after the database is edited with the sqlite3 program
// outside the application, and that writes are refused once the history or the closed months are
// gone. prepare builds one fixed database through the book functions, with two copies made by
// hand. Each data row then runs statements through outside and may rerun the upgrade, put the
// first copy back, or overwrite the second copy. The test then requires every expected line in
// checkReport's text. init and cleanup set and clear shell::app().CUSER, and some tests replace
// shell::app().db, so the order of these steps within a test matters.
const QDateTime kFirstCopy(QDate(2027, 3, 15), QTime(9, 30));
// The copies' file names and the report's lines about them come from these two times, so the
// expected texts below name 15.03.2027 09:30 and 16.03.2027 10:00.
const QDateTime kSecondCopy(QDate(2027, 3, 16), QTime(10, 0));

// Builds one 08:00–16:00 entry for orvtest::kAna, with only the first category set, to the given
// hours and 0 minutes. prepare passes 8, or 7 for the change, so the changed entry really differs
// from the stored one.
book::BookEntry entry(const QString& datum, int regular)
{
    book::BookEntry e;
    e.datum = datum;
    e.vraboteniId = orvtest::kAna;
    e.pocetok = u"08:00"_s;
    e.kraj = u"16:00"_s;
    e.categories[0] = {regular, 0};
    return e;
}

// Runs statements through the sqlite3 program, as someone beside the program would.
void outside(const QString& file, const QString& statements)
{
    // Passes the file and the statements as separate arguments, so sqlite3 runs them as one batch
    // on that file and exits. The helper waits up to ten seconds for it and requires exit code 0.
    QProcess sqlite;
    sqlite.start(u"sqlite3"_s, {file, statements});
    QVERIFY(sqlite.waitForFinished(10000));
    QCOMPARE(sqlite.exitCode(), 0);
}

// An upgraded database written through the program: two entries and a change, an absence, the
// first copy; a third entry, March closed, the second copy.
void prepare(const TempDatabase& db)
{
    orvtest::addBookPeople(db);
    // The upgrade must run before any write, so that every write below leaves a history row.
    QVERIFY(book::upgradeDatabase(db.db()));
    // Inserts absence kind 51 directly, so that saveAbsence below, and later the absence rows
    // written outside, have a kind to refer to.
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (51, 'ОБ', 'Обука', 1)"_s);
    // The keys 1, 2 and 3 returned here are the keys that the data rows' statements and expected
    // lines refer to.
    QCOMPARE(book::addEntry(db.db(), entry(u"20240311"_s, 8)).key, 1);
    QCOMPARE(book::addEntry(db.db(), entry(u"20240312"_s, 8)).key, 2);
    // Changes entry 2 from 8 to 7 regular hours, which adds one more history row.
    book::BookEntry changed = entry(u"20240312"_s, 7);
    changed.id = u"2"_s;
    QCOMPARE(book::changeEntry(db.db(), changed).fault, book::WriteFault::None);
    book::Absence absence;
    absence.vraboteniId = orvtest::kAna;
    absence.vidId = 51;
    absence.datumOd = QDate(2024, 3, 18);
    absence.datumDo = QDate(2024, 3, 19);
    absence.komentar = u"море"_s;
    QCOMPARE(book::saveAbsence(db.db(), absence).fault, book::AbsenceFault::None);
    // The first copy holds four history rows: two additions, the change and the absence.
    // Everything written after it exists only in the database and in the second copy.
    QVERIFY(shell::makeBackup(db.db(), shell::BackupKind::ByHand, kFirstCopy).made());
    QCOMPARE(book::addEntry(db.db(), entry(u"20240410"_s, 8)).key, 3);
    // Closes March 2024, which writes the closing row whose hash gives March's seal.
    QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s, QDate(2024, 4, 20)).fault, book::CloseFault::None);
    QVERIFY(shell::makeBackup(db.db(), shell::BackupKind::ByHand, kSecondCopy).made());
    // Six records: entries 1 and 2 added, entry 2 changed, the absence, entry 3 added, and March
    // closed. The copies add no rows to the count.
    QCOMPARE(book::checkReport(book::checkHistory(db.db())), u"Историјата е неизменета (6 записи)."_s);
}

QString copyName(const QDateTime& made)
{
    // The name that Backup gives a by-hand copy made at that time, so the test can find the copy
    // or name it in an expected line.
    return shell::backupFileName({made, 1, shell::BackupKind::ByHand});
}

QString copyPath(const TempDatabase& db, const QDateTime& made)
{
    return shell::backupFolder(db.path()) + u'/' + copyName(made);
}

// Reads the first 16 characters of the closing row's hash. If no closing row exists, value(0)
// yields an empty string.
QString sealOfMarch(const TempDatabase& db)
{
    const shell::SqlResult r =
        shell::SQL(db.db(), u"SELECT substr(Hash, 1, 16) FROM IstorijaKniga WHERE Dejstvie = 'ZATVOREN'"_s);
    return r.rows.value(0).value(0);
}

// What outsideEditsFound does after the outside statements and before it runs the check.
enum class Then { Check, Restart, PutBackFirstCopy, SpoilSecondCopy };

} // namespace

// Registers Then as a metatype, which it must be before it can serve as a QTest data column.
Q_DECLARE_METATYPE(Then)

class HistoryOutsideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Clears the scripted seam, so that takeTexts and takeMessages see only what this test
        // produces.
        ScriptedSeam::current().clear();
        // The user name stays set for the whole test, and cleanup clears it so it cannot carry
        // into the next test.
        shell::app().CUSER = u"марија"_s;
    }
    void cleanup() { shell::app().CUSER.clear(); }

    // Each edit made beside the program, and what the check reports of it (lines among its
    // report; "%seal" stands for March's seal).
    void outsideEditsFound_data()
    {
        QTest::addColumn<QString>("statements");
        QTest::addColumn<Then>("then");
        QTest::addColumn<QStringList>("found");
        // The line reported when the history no longer extends what the second copy holds.
        const QString copy2 = u"Историјата по копијата од 16.03.2027 10:00 е скратена или изменета."_s;
        const QString chainWhole = u"Синџирот на историјата е цел"_s;
        // Changing the user of record 2 breaks the chain at that record. Every hash after it,
        // March's closing among them, then fails, so the seal is reported as no longer confirmed.
        QTest::newRow("row changed") << u"UPDATE IstorijaKniga SET Korisnik = 'друг' WHERE ID = 2"_s << Then::Check
                                     << QStringList{u"синџирот се прекинува кај записот бр. 2 ("_s,
                                                    u"Печатот %seal на месецот 03.2024 не се потврдува од синџирот."_s};
        // With record 2 gone, record 3 no longer links to the record before it, so the break is
        // reported at 3.
        QTest::newRow("row removed") << u"DELETE FROM IstorijaKniga WHERE ID = 2"_s << Then::Check
                                     << QStringList{u"синџирот се прекинува кај записот бр. 3 ("_s};
        // The closing and the entry before it, taken away with what they record: the chain
        // holds, the second copy does not.
        QTest::newRow("last rows removed")
            << u"DELETE FROM IstorijaKniga WHERE ID >= 5; DELETE FROM Kniga WHERE ID = 3; DELETE FROM ZatvoreniMeseci"_s
            << Then::Check << QStringList{chainWhole, copy2};
        // With the table gone, both copies are reported, as is the refusal of writes.
        QTest::newRow("history dropped") << u"DROP TABLE IstorijaKniga"_s << Then::Check
                                         << QStringList{T.CPORNEMAISTORIJA, T.CPORZAPISIODBIENI, copy2,
                                                        u"по копијата од 15.03.2027 09:30"_s};
        QTest::newRow("closed months dropped") << u"DROP TABLE ZatvoreniMeseci"_s << Then::Check
                                               << QStringList{T.CPORNEMAZATVORENIMESECITABELA, T.CPORZAPISIODBIENI};
        // With no history row left, entry 1 is reported as added outside the program, because
        // nothing records its addition.
        QTest::newRow("history emptied") << u"DELETE FROM IstorijaKniga"_s << Then::Check
                                         << QStringList{T.CPORPRAZNAISTORIJA, copy2,
                                                        u"11.03.2024, Петровска Ана, Клуч 1: додаден надвор од програмата"_s};
        // The next start would once have begun a new chain over the book as it stands.
        QTest::newRow("version reset") << u"DELETE FROM IstorijaKniga; PRAGMA user_version = 2"_s << Then::Restart
                                       << QStringList{T.CPORPRAZNAISTORIJA, copy2};
        QTest::newRow("tables dropped, version reset")
            << u"DROP TABLE IstorijaKniga; DROP TABLE ZatvoreniMeseci; PRAGMA user_version = 2"_s << Then::Restart
            << QStringList{T.CPORNEMAISTORIJA, copy2};
        QTest::newRow("month reopened") << u"DELETE FROM ZatvoreniMeseci"_s << Then::Check
                                        << QStringList{T.CPORMESECINADVOR, u"03.2024: отворен надвор од програмата"_s};
        // A month closed far in the future, with no closing row in the history.
        QTest::newRow("month planted")
            << u"INSERT INTO ZatvoreniMeseci (Mesec, Korisnik, Vreme, Pricina) VALUES ('209912', 'марија', '', 'плата')"_s
            << Then::Check << QStringList{u"12.2099: затворен надвор од програмата"_s};
        QTest::newRow("month's reason changed") << u"UPDATE ZatvoreniMeseci SET Pricina = 'друго'"_s << Then::Check
                                                << QStringList{u"03.2024: изменет надвор од програмата"_s};
        // Absence key 9 has no history row, so it is found as added outside the program.
        QTest::newRow("absence added")
            << u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo) VALUES (9, 11, 51, '20240325', '20240329')"_s
            << Then::Check
            << QStringList{T.CPOROTSUSTVANADVOR, u"25.03.2024–29.03.2024, Петровска Ана, Клуч 9: додадено надвор од програмата"_s};
        QTest::newRow("absence changed") << u"UPDATE Otsustva SET DatumDo = '20240322'"_s << Then::Check
                                         << QStringList{u"18.03.2024–22.03.2024, Петровска Ана, Клуч 1: изменето надвор од програмата"_s};
        QTest::newRow("absence removed") << u"DELETE FROM Otsustva"_s << Then::Check
                                         << QStringList{u"18.03.2024–19.03.2024, Петровска Ана, Клуч 1: избришано надвор од програмата"_s};
        // The file put back holds only rows 1–4. Its own chain is whole, but the second copy holds
        // more than it does.
        QTest::newRow("first copy put back by hand") << QString() << Then::PutBackFirstCopy << QStringList{chainWhole, copy2};
        QTest::newRow("a copy unreadable") << QString() << Then::SpoilSecondCopy
                                           << QStringList{u"Копијата %1 не може да се прочита: прескокната е."_s.arg(copyName(kSecondCopy))};
        // One entry with a key far above the others: found, its key in a hash of its own.
        QTest::newRow("odd key")
            << u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, VraboteniID) VALUES (5000000000, '20240320', '08:00', '16:00', 11)"_s
            << Then::Check << QStringList{u"20.03.2024, Петровска Ана, Клуч 5000000000: додаден надвор од програмата"_s};
    }
    void outsideEditsFound()
    {
        QFETCH(QString, statements);
        QFETCH(Then, then);
        QFETCH(QStringList, found);
        TempDatabase db;
        prepare(db);
        // A failed QVERIFY inside prepare returns only from prepare, so the test stops here on its
        // own.
        if (QTest::currentTestFailed())
            return;
        // The seal is read before the statements run, because the "row changed" row expects the
        // seal as it was first written.
        const QString seal = sealOfMarch(db);
        if (!statements.isEmpty())
            outside(db.path(), statements);
        if (then == Then::Restart) {
            // The upgrade run again must bring user_version back to kSchemaVersion.
            QVERIFY(book::upgradeDatabase(db.db()));
            QCOMPARE(shell::SQL(db.db(), u"PRAGMA user_version"_s).rows.value(0).value(0).toInt(), book::kSchemaVersion);
        } else if (then == Then::PutBackFirstCopy) {
            // Drops the program's connection first, so the file can be removed and the copy put in
            // its place, then reopens it.
            shell::app().db.reset();
            QVERIFY(QFile::remove(db.path()));
            QVERIFY(QFile::copy(copyPath(db, kFirstCopy), db.path()));
            shell::app().db = shell::openDatabase(db.path());
        } else if (then == Then::SpoilSecondCopy) {
            QFile copy(copyPath(db, kSecondCopy));
            // Overwrites the second copy with 4096 'x' bytes, so it can no longer be read as a
            // database and the check must skip it.
            QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
            copy.write(QByteArray(4096, 'x'));
        }
        const book::HistoryCheck check = book::checkHistory(db.db());
        // ran is false when the check got no answer from the database. Each row needs a check that
        // actually ran.
        QVERIFY(check.ran);
        const QString report = book::checkReport(check);
        // No edit may leave the report that says the history is unchanged.
        QVERIFY2(!report.startsWith(u"Историјата е неизменета"_s), qPrintable(report));
        for (QString line : found) {
            // %seal is replaced by the seal read before the edit.
            line.replace(u"%seal"_s, seal);
            QVERIFY2(report.contains(line), qPrintable(line + u"\n--- not in ---\n"_s + report));
        }
    }

    // An upgraded database whose history or closed months are gone writes nothing: every
    // write of an entry, an absence or a month is refused with the message naming what is
    // missing.
    void writesRefusedWhenRecordBroken_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("named");
        QTest::newRow("history dropped") << u"DROP TABLE IstorijaKniga"_s << T.CPORNEMAISTORIJA;
        QTest::newRow("closed months dropped") << u"DROP TABLE ZatvoreniMeseci"_s << T.CPORNEMAZATVORENIMESECITABELA;
        QTest::newRow("history emptied") << u"DELETE FROM IstorijaKniga"_s << T.CPORPRAZNAISTORIJA;
    }
    void writesRefusedWhenRecordBroken()
    {
        QFETCH(QString, statement);
        QFETCH(QString, named);
        TempDatabase db;
        prepare(db);
        if (QTest::currentTestFailed())
            return;
        outside(db.path(), statement);
        auto& seam = ScriptedSeam::current();
        // Discards any texts shown so far, so each takeTexts below holds only the one refusal.
        seam.takeTexts();
        // The refusal names what is missing on its first line and states on the next that writes
        // are refused.
        const QString message = named + u'\n' + T.CPORZAPISIODBIENI;
        const int entries = db.count(u"Kniga"_s);

        // An addition, a removal, an absence and a closing are each refused with the same message.
        QCOMPARE(book::addEntry(db.db(), entry(u"20240510"_s, 8)).fault, book::WriteFault::Failed);
        QCOMPARE(seam.takeTexts(), QStringList{message});
        QCOMPARE(book::removeEntries(db.db(), {u"3"_s}).fault, book::WriteFault::Failed);
        QCOMPARE(seam.takeTexts(), QStringList{message});
        book::Absence absence;
        absence.vraboteniId = orvtest::kAna;
        absence.vidId = 51;
        absence.datumOd = QDate(2024, 5, 20);
        absence.datumDo = QDate(2024, 5, 21);
        QCOMPARE(book::saveAbsence(db.db(), absence).fault, book::AbsenceFault::WriteFailed);
        QCOMPARE(seam.takeTexts(), QStringList{message});
        QCOMPARE(book::closeMonth(db.db(), u"202404"_s, u"плата"_s, QDate(2024, 5, 2)).fault, book::CloseFault::WriteFailed);
        // Closing may show more than one text, so the test only requires the message to be among
        // them.
        QVERIFY(seam.takeTexts().contains(message));
        // Nothing was written: the entry count is the same, and the only absence is the one
        // prepare saved.
        QCOMPARE(db.count(u"Kniga"_s), entries);
        QCOMPARE(db.count(u"Otsustva"_s), 1);
    }

    // The upgrade starts a history only for a database that never had one.
    void upgradeStartsOnlyANewHistory_data()
    {
        QTest::addColumn<QString>("statements");
        QTest::addColumn<bool>("copyWithHistory");
        QTest::addColumn<bool>("started");
        // With neither table present, the database is older than the history, so the upgrade
        // starts one.
        QTest::newRow("older database") << u"DROP TABLE IstorijaKniga; DROP TABLE ZatvoreniMeseci"_s << false << true;
        QTest::newRow("as installed, never used") << QString() << false << true;
        // A row inserted and then deleted leaves the history empty, yet it has been used. The
        // upgrade must not start a new chain over it.
        QTest::newRow("history emptied, its key sequence left") << u"INSERT INTO IstorijaKniga (ID, Vreme, Dejstvie, Hash) "
                                                                    "VALUES (1, '', 'x', 'x'); DELETE FROM IstorijaKniga"_s
                                                                 << false << false;
        // Closed months without a history cannot be a database that never had one.
        QTest::newRow("closed months without the history") << u"DROP TABLE IstorijaKniga"_s << false << false;
        // Both tables are gone, but a copy in the backup folder has a history, so the database did
        // have one.
        QTest::newRow("both dropped, a copy had the history")
            << u"DROP TABLE IstorijaKniga; DROP TABLE ZatvoreniMeseci"_s << true << false;
    }
    void upgradeStartsOnlyANewHistory()
    {
        QFETCH(QString, statements);
        QFETCH(bool, copyWithHistory);
        QFETCH(bool, started);
        TempDatabase db;
        orvtest::addBookPeople(db);
        if (copyWithHistory) {
            // The earlier database is upgraded and holds one entry, so its history has rows. It is
            // copied into db's backup folder under the first copy's name.
            TempDatabase earlier;
            orvtest::addBookPeople(earlier);
            QVERIFY(book::upgradeDatabase(earlier.db()));
            QCOMPARE(book::addEntry(earlier.db(), entry(u"20240311"_s, 8)).fault, book::WriteFault::None);
            QVERIFY(QDir().mkpath(shell::backupFolder(db.path())));
            QVERIFY(QFile::copy(earlier.path(), copyPath(db, kFirstCopy)));
        }
        // Each fixture is the program's connection while it lives; the later one is again.
        shell::app().db = shell::openDatabase(db.path());
        // The entries are added before the outside statements and the upgrade, so a history that
        // is started covers them.
        orvtest::addBookEntries(db);
        if (!statements.isEmpty())
            outside(db.path(), statements);
        QVERIFY(book::upgradeDatabase(db.db()));
        const std::optional<bool> history = book::hasTable(db.db(), u"IstorijaKniga"_s);
        // hasTable gives nullopt when the question got no answer, which must not happen here.
        QVERIFY(history);
        // A history that was started holds exactly two rows. When it was not started, the table is
        // absent or stays empty.
        QCOMPARE(*history && db.count(u"IstorijaKniga"_s) == 2, started);
        // The record state is free of faults only when a new history was started.
        QCOMPARE(book::bookRecordState(db.db()).fault == book::RecordFault::None, started);
    }

    // A question the locked database does not answer is no answer: the check does not run,
    // no month closes.
    void lockedDatabaseIsNoAnswer()
    {
        TempDatabase db;
        prepare(db);
        if (QTest::currentTestFailed())
            return;
        sqlite3* other = nullptr;
        // A second connection to the same file, closed by the scope guard even when a comparison
        // fails.
        QCOMPARE(sqlite3_open(db.path().toUtf8().constData(), &other), SQLITE_OK);
        const auto close = qScopeGuard([&] { sqlite3_close(other); });
        // The exclusive transaction locks the file, so the program's connection cannot read it.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        auto& seam = ScriptedSeam::current();
        // A locked database gives nullopt, not false: it is no answer, not "the table is missing".
        QCOMPARE(book::hasTable(db.db(), u"IstorijaKniga"_s), std::nullopt);
        QVERIFY(!book::checkHistory(db.db()).ran);
        // Closing April is refused with a message instead of being treated as if the tables were
        // missing.
        QCOMPARE(book::closeMonth(db.db(), u"202404"_s, u"плата"_s, QDate(2024, 5, 2)).fault, book::CloseFault::WriteFailed);
        QVERIFY(!seam.takeTexts().isEmpty());
        // Releases the lock, so the count below can read the file: only March is closed.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        QCOMPARE(db.count(u"ZatvoreniMeseci"_s), 1);
    }

    // The walk's table of the entries' last rows follows the history's length, not one key.
    void lastRowTableSize_data()
    {
        QTest::addColumn<qint64>("highestKey");
        QTest::addColumn<qint64>("lastHistoryId");
        QTest::addColumn<qint64>("atMost");
        // A highest key of 1000 bounds the table at 1001 entries, below the history's length of
        // 1200.
        QTest::newRow("a book of its history") << qint64(1000) << qint64(1200) << qint64(1001);
        // A key of 5000000000 must not size the table. It stays within the history's last ID plus
        // 1024.
        QTest::newRow("an odd key") << qint64(5'000'000'000) << qint64(1200) << qint64(1200 + 1024);
        // With no history, an odd key still allows at most 1024 entries.
        QTest::newRow("an empty history") << qint64(5'000'000'000) << qint64(0) << qint64(1024);
        // An empty book and an empty history allow at most one entry.
        QTest::newRow("an empty book") << qint64(0) << qint64(0) << qint64(1);
    }
    void lastRowTableSize()
    {
        QFETCH(qint64, highestKey);
        QFETCH(qint64, lastHistoryId);
        QFETCH(qint64, atMost);
        const qint64 size = book::lastRowTableSize(highestKey, lastHistoryId);
        QVERIFY(size >= 0);
        QVERIFY2(size <= atMost, qPrintable(QString::number(size)));
    }

    // The closed months' list shows each closing's seal: the first 16 hex digits of its
    // closing row's hash.
    void sealOfAClosing()
    {
        TempDatabase db;
        prepare(db);
        if (QTest::currentTestFailed())
            return;
        const std::optional<QList<book::ClosedMonth>> closed = book::closedMonths(db.db());
        // prepare closed only March, so the list has exactly one month.
        QVERIFY(closed && closed->size() == 1);
        QCOMPARE(closed->first().seal.size(), 16);
        // The seal shown equals the one read directly from March's closing row.
        QCOMPARE(closed->first().seal, sealOfMarch(db));
    }
};

ORV_TEST(HistoryOutsideTest)
#include "tst_historyoutside.moc"
