// The book's history: one row per change with the values before and after, none for a write
// that failed; its chain and the comparison with the book find what sqlite3 changed behind the
// program's back; an older database starts its history at the upgrade; a generated save killed
// in its write leaves the book and its history both absent, killed after it both whole.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/bookupgrade.h"
#include "book/closedmonths.h"
#include "book/genknigadata.h"
#include "book/history.h"
#include "book/historychain.h"
#include "book/windows/historywindow.h"
#include "gridtoolbar/liststate.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

namespace {

book::BookEntry entry(const QString& datum, int regular, const QString& komentar = {})
{
    book::BookEntry e;
    e.datum = datum;
    e.vraboteniId = orvtest::kAna;
    e.pocetok = u"08:00"_s;
    e.pauza = u"30 | мин. \\"_s;   // the separator and the escape inside a value
    e.kraj = u"16:00"_s;
    e.categories[0] = {regular, 0};
    e.komentar = komentar;
    return e;
}

QList<QStringList> history(const TempDatabase& db)
{
    return shell::SQL(db.db(), u"SELECT Dejstvie, KnigaID, Datum, VraboteniID, Pred, Potoa, Korisnik "
                               "FROM IstorijaKniga ORDER BY ID"_s).rows;
}

// Runs a statement through the sqlite3 program, as someone beside the program would.
void outside(const QString& file, const QString& statement)
{
    QProcess sqlite;
    sqlite.start(u"sqlite3"_s, {file, statement});
    QVERIFY(sqlite.waitForFinished(10000));
    QCOMPARE(sqlite.exitCode(), 0);
}

gridtoolbar::ListState preview(shell::Db* db, const book::GenPeriod& period)
{
    gridtoolbar::ListState state(T.AHEADERSKNIGA);
    state.beginRows();
    book::readPreview(db, period, [&](const QStringList& row) { state.appendRow(row); });
    state.endRows();
    return state;
}

const book::GenPeriod kYear{QDate(2024, 1, 1), QDate(2024, 12, 31), std::nullopt};

// The employees of the killed save: enough of them that a year's rows take a while to write.
void addManyPeople(const TempDatabase& db, int count)
{
    for (int i = 1; i <= count; ++i)
        db.exec(u"INSERT INTO Vraboteni (Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
                "KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES (?, ?, ?, 1, '08:00', '', '16:00', '08:00', '', '12:00')"_s,
                {u"Име"_s, u"Презиме %1"_s.arg(i), u"%1"_s.arg(i, 13, 10, QLatin1Char('0'))});
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ScriptedSeam::current().clear();
        shell::app().CUSER = u"марија"_s;
    }
    void cleanup()
    {
        shell::app().CUSER.clear();
        shell::app().CUSERID.clear();
    }

    void oneRowPerChangeWithBeforeAndAfter()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        const book::BookEntry added = entry(u"20240311"_s, 8);
        const book::EntryWrite first = book::addEntry(db.db(), added);
        QCOMPARE(first.fault, book::WriteFault::None);
        book::BookEntry changed = added;
        changed.id = QString::number(first.key);
        changed.datum = u"20240312"_s;
        changed.categories[0] = {7, 30};
        changed.categories[3] = {0, 30};
        changed.komentar = u"ноќна"_s;
        QCOMPARE(book::changeEntry(db.db(), changed).fault, book::WriteFault::None);
        // A change that changes nothing is no change.
        QCOMPARE(book::changeEntry(db.db(), changed).fault, book::WriteFault::None);
        QCOMPARE(book::removeEntries(db.db(), {changed.id}).fault, book::WriteFault::None);

        const QString key = changed.id;
        const QString before = QString::fromUtf8(book::entryImage(added));
        const QString after = QString::fromUtf8(book::entryImage(changed));
        QCOMPARE(before, u"20240311|11|1|08:00|30 \\| мин. \\\\|16:00|8|0|0|0|0|0|0|0|0|0|"_s);
        QCOMPARE(history(db), (QList<QStringList>{
                                  {u"DODADEN"_s, key, u"20240311"_s, u"11"_s, {}, before, u"марија"_s},
                                  {u"IZMENET"_s, key, u"20240312"_s, u"11"_s, before, after, u"марија"_s},
                                  {u"IZBRISAN"_s, key, u"20240312"_s, u"11"_s, after, {}, u"марија"_s}}));
        // The image reads back as the values it was made of, and as a user reads it.
        QCOMPARE(book::imageValues(after.toUtf8()).value(4), QByteArray("30 | мин. \\"));
        QCOMPARE(book::readableImage(after),
                 u"12.03.2024; С 1; 08:00–16:00; пауза 30 | мин. \\; РР 7:30; НР 0:30; забелешка ноќна"_s);
        const auto times = shell::SQL(db.db(), u"SELECT Vreme FROM IstorijaKniga"_s).rows;
        for (const QStringList& t : times)
            QVERIFY(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s).match(t.value(0)).hasMatch());
        const book::HistoryCheck check = book::checkHistory(db.db());
        QVERIFY(check.ran);
        QCOMPARE(book::checkReport(check), u"Историјата е неизменета (3 записи)."_s);
    }

    // A write the database refuses, in the book or in the history, leaves neither.
    void failedWriteLeavesNoHistoryRow_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("generated");
        QTest::newRow("the entry refused") << u"CREATE TRIGGER refuse BEFORE INSERT ON Kniga WHEN NEW.Datum = '20240306' "
                                              "BEGIN SELECT RAISE(ABORT, 'одбиен'); END"_s << false;
        QTest::newRow("its history refused") << u"CREATE TRIGGER refuse BEFORE INSERT ON IstorijaKniga WHEN NEW.Datum = '20240306' "
                                                "BEGIN SELECT RAISE(ABORT, 'одбиен'); END"_s << false;
        QTest::newRow("a generated row refused") << u"CREATE TRIGGER refuse BEFORE INSERT ON Kniga WHEN NEW.Datum = '20240306' "
                                                    "BEGIN SELECT RAISE(ABORT, 'одбиен'); END"_s << true;
        QTest::newRow("a generated history row refused")
            << u"CREATE TRIGGER refuse BEFORE INSERT ON IstorijaKniga WHEN NEW.Datum = '20240306' "
               "BEGIN SELECT RAISE(ABORT, 'одбиен'); END"_s << true;
    }
    void failedWriteLeavesNoHistoryRow()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, generated);
        TempDatabase db;
        orvtest::addBookPeople(db);
        QCOMPARE(book::addEntry(db.db(), entry(u"20240301"_s, 8)).fault, book::WriteFault::None);
        db.exec(trigger);
        auto& seam = ScriptedSeam::current();
        if (generated) {
            const book::GenPeriod period{QDate(2024, 3, 4), QDate(2024, 3, 8), std::nullopt};
            seam.answers.enqueue(true);
            QCOMPARE(orvtest::saveShown(db.db(), preview(db.db(), period), period), book::GenerationOutcome::Failed);
            QCOMPARE(seam.takeTexts().last(), T.CPORNEUSPESNOPREFRLANJEVOBAZA);
        } else {
            QCOMPARE(book::addEntry(db.db(), entry(u"20240306"_s, 8)).fault, book::WriteFault::Failed);
            QVERIFY(seam.takeTexts().value(0).startsWith(u"одбиен"_s));
        }
        QCOMPARE(db.count(u"Kniga"_s), 1);
        QCOMPARE(db.count(u"IstorijaKniga"_s), 1);
    }

    // What sqlite3 changes beside the program, "Провери" finds at its row or its entry.
    void outsideChangesFound_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<qint64>("brokenAt");      // 0: the chain holds
        QTest::addColumn<QString>("found");        // the entry reported, or empty
        // History rows 1 and 2 are entry 1's, 3 and 4 entry 2's: a row read by the entry's key
        // in place of its own is another row. Entry 2's last change moved it to the 13th.
        QTest::newRow("a history row's value") << u"UPDATE IstorijaKniga SET Potoa = replace(Potoa, '|8|', '|9|') WHERE ID = 3"_s
                                               << qint64(3) << QString();
        QTest::newRow("a history row's user") << u"UPDATE IstorijaKniga SET Korisnik = 'друг' WHERE ID = 4"_s << qint64(4) << QString();
        QTest::newRow("a history row removed") << u"DELETE FROM IstorijaKniga WHERE ID = 3"_s << qint64(4) << QString();
        QTest::newRow("a book value") << u"UPDATE Kniga SET RedovnaRabotaCasovi = 9 WHERE ID = 2"_s << qint64(0)
                                      << u"13.03.2024, Петровска Ана, Клуч 2: изменет надвор од програмата"_s;
        QTest::newRow("a book comment") << u"UPDATE Kniga SET Komentar = 'x' WHERE ID = 1"_s << qint64(0)
                                        << u"11.03.2024, Петровска Ана, Клуч 1: изменет надвор од програмата"_s;
        QTest::newRow("an entry deleted") << u"DELETE FROM Kniga WHERE ID = 1"_s << qint64(0)
                                          << u"11.03.2024, Петровска Ана, Клуч 1: избришан надвор од програмата"_s;
        // Its key is above every key left in the book.
        QTest::newRow("the last entry deleted") << u"DELETE FROM Kniga WHERE ID = 2"_s << qint64(0)
                                                << u"13.03.2024, Петровска Ана, Клуч 2: избришан надвор од програмата"_s;
        QTest::newRow("an entry added") << u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, VraboteniID) VALUES (7, '20240320', '08:00', '16:00', 11)"_s
                                        << qint64(0) << u"20.03.2024, Петровска Ана, Клуч 7: додаден надвор од програмата"_s;
    }
    void outsideChangesFound()
    {
        QFETCH(QString, statement);
        QFETCH(qint64, brokenAt);
        QFETCH(QString, found);
        TempDatabase db;
        orvtest::addBookPeople(db);
        QCOMPARE(book::addEntry(db.db(), entry(u"20240311"_s, 8)).key, 1);
        book::BookEntry first = entry(u"20240311"_s, 8, u"прва"_s);
        first.id = u"1"_s;
        QCOMPARE(book::changeEntry(db.db(), first).fault, book::WriteFault::None);
        QCOMPARE(book::addEntry(db.db(), entry(u"20240312"_s, 8)).key, 2);
        book::BookEntry changed = entry(u"20240313"_s, 8, u"втора"_s);
        changed.id = u"2"_s;
        QCOMPARE(book::changeEntry(db.db(), changed).fault, book::WriteFault::None);
        QCOMPARE(shell::SQL(db.db(), u"SELECT group_concat(ID || ':' || KnigaID) FROM IstorijaKniga"_s).rows,
                 (QList<QStringList>{{u"1:1,2:1,3:2,4:2"_s}}));
        QCOMPARE(book::checkReport(book::checkHistory(db.db())), u"Историјата е неизменета (4 записи)."_s);

        outside(db.path(), statement);
        const book::HistoryCheck check = book::checkHistory(db.db());
        QVERIFY(check.ran);
        QCOMPARE(check.brokenAt.value_or(0), brokenAt);
        const QStringList report = book::checkReport(check).split(u'\n');
        if (brokenAt)
            QVERIFY2(report.first().contains(u"бр. %1 ("_s.arg(brokenAt)), qPrintable(report.first()));
        else
            QCOMPARE(report.first(), T.CPORISTORIJACELA.arg(check.rows));
        if (found.isEmpty())
            QCOMPARE(report.size(), 1);
        else
            QCOMPARE(report.mid(1), (QStringList{T.CPORZAPISINADVOR, found}));
    }

    // Two users named "ana", from before a name in use was refused: the month that the
    // administrator among them reopened is his in the history, by his key, and the key is in
    // the chain, while a row written before keys were kept verifies without one.
    void authorIsOneUser()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        db.exec(u"INSERT INTO Korisnici (ID, UserName, Password, Opis, Nivo) VALUES "
                "(4, 'ana', 'x', 'службеничка', 1), (7, 'ana', 'y', 'администраторка', 0)"_s);
        shell::app().CUSER = u"ana"_s;
        shell::app().CUSERID.clear();
        QCOMPARE(book::addEntry(db.db(), entry(u"20240311"_s, 8)).fault, book::WriteFault::None);
        shell::app().CUSERID = u"7"_s;
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s).fault, book::CloseFault::None);
        QCOMPARE(book::reopenMonth(db.db(), u"202403"_s, u"исправка"_s).fault, book::CloseFault::None);
        shell::app().CUSERID.clear();

        QCOMPARE(shell::SQL(db.db(), u"SELECT Korisnik, KorisnikID FROM IstorijaKniga ORDER BY ID"_s).rows,
                 (QList<QStringList>{{u"ana"_s, {}}, {u"ana"_s, u"7"_s}, {u"ana"_s, u"7"_s}}));
        QCOMPARE(book::checkReport(book::checkHistory(db.db())), u"Историјата е неизменета (3 записи)."_s);
        // The history window names the user by name and key.
        const book::HistoryQuery query = book::historyQuery({{}, {}, std::nullopt, false});
        QStringList shown;
        for (const QStringList& row : shell::SQL(db.db(), query.text, query.values).rows)
            shown << book::historyRow(row).value(2);
        QCOMPARE(shown, (QStringList{u"ana"_s, u"ana (бр. 7)"_s, u"ana (бр. 7)"_s}));

        // Another user's key put in, or the key taken out, breaks the chain at that row.
        for (const QString& change : {u"UPDATE IstorijaKniga SET KorisnikID = 4 WHERE ID = 3"_s,
                                      u"UPDATE IstorijaKniga SET KorisnikID = NULL WHERE ID = 3"_s,
                                      u"UPDATE IstorijaKniga SET KorisnikID = 7 WHERE ID = 1"_s}) {
            db.exec(change);
            const book::HistoryCheck check = book::checkHistory(db.db());
            QVERIFY(check.ran);
            QCOMPARE(check.brokenAt, std::optional<qint64>(change.endsWith(u"ID = 1"_s) ? 1 : 3));
            db.exec(u"UPDATE IstorijaKniga SET KorisnikID = CASE ID WHEN 1 THEN NULL ELSE 7 END"_s);
        }
        QVERIFY(!book::checkHistory(db.db()).brokenAt);
    }

    void longReportIsCut()
    {
        book::HistoryCheck check;
        check.ran = true;
        check.rows = 40;
        for (int i = 1; i <= 30; ++i)
            check.changes.append({book::OutsideKind::Added, i, u"20240301"_s, u"11"_s, u"Петровска Ана"_s});
        const QStringList lines = book::checkReport(check, 25).split(u'\n');
        QCOMPARE(lines.size(), 2 + 25 + 1);
        QCOMPARE(lines.last(), u"... и уште 5."_s);
    }

    // An older database gets the tables at start and its entries start the history.
    void upgradeStartsTheHistory()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        db.exec(u"DROP TABLE ZatvoreniMeseci"_s);
        db.exec(u"DROP TABLE IstorijaKniga"_s);
        // A book from before the shift column: its entries will read shift 1.
        db.exec(u"ALTER TABLE Kniga DROP COLUMN Smena"_s);
        QVERIFY(book::upgradeDatabase(db.db()));
        QCOMPARE(shell::SQL(db.db(), u"PRAGMA user_version"_s).rows.value(0).value(0).toInt(), book::kSchemaVersion);
        const QList<QStringList> rows = history(db);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.value(0).mid(0, 5), (QStringList{u"POSTOECKI"_s, u"1"_s, u"20240305"_s, u"11"_s, {}}));
        QCOMPARE(rows.value(1).value(5), u"20240306|11|1|14:00||22:00|8|0|0|0|0|0|0|0|0|0|втора"_s);
        // Once the book's window added the column, the book and its history agree.
        db.exec(u"ALTER TABLE Kniga ADD COLUMN Smena INTEGER"_s);
        db.exec(u"UPDATE Kniga SET Smena = 1"_s);
        QCOMPARE(book::checkReport(book::checkHistory(db.db())), u"Историјата е неизменета (2 записи)."_s);
        // The upgrade runs once.
        QVERIFY(book::upgradeDatabase(db.db()));
        QCOMPARE(db.count(u"IstorijaKniga"_s), 2);
    }

    // A book of more entries than one statement of the upgrade writes: every entry one row, in
    // the order of their keys, the chain whole, the last rows written with the commit.
    void upgradeOfALongBook()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addLongBook(db, 11, 3 * book::HistoryWriter::kBatchRows + 5);
        db.exec(u"DROP TABLE ZatvoreniMeseci"_s);
        db.exec(u"DROP TABLE IstorijaKniga"_s);
        QVERIFY(book::upgradeDatabase(db.db()));
        const int entries = 3 * book::HistoryWriter::kBatchRows + 5;
        QCOMPARE(db.count(u"IstorijaKniga"_s), entries);
        const shell::SqlResult keys = shell::SQL(
            db.db(), u"SELECT count(*) FROM IstorijaKniga WHERE ID = KnigaID AND Dejstvie = 'POSTOECKI'"_s);
        QCOMPARE(keys.rows.value(0).value(0).toInt(), entries);
        QCOMPARE(book::checkReport(book::checkHistory(db.db())),
                 u"Историјата е неизменета (%1 записи)."_s.arg(entries));
    }

    // A generated year killed while it is written leaves neither its rows nor their history;
    // killed after the commit, both are whole; the chain holds either way. The moment of the
    // kill is asserted, not hoped for: the child is stopped once its journal is hot, and killed
    // only if the journal is still there then, as a stopped process cannot commit.
    void killGeneratedSave_data()
    {
        QTest::addColumn<bool>("duringWrite");
        QTest::newRow("while the journal is hot") << true;
        QTest::newRow("after the commit") << false;
    }

    void killGeneratedSave()
    {
        QFETCH(bool, duringWrite);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Orvitane.db"_s);
        {
            TempDatabase db;
            addManyPeople(db, 60);
            shell::app().db.reset();
            QVERIFY(QFile::copy(db.path(), file));
        }
        const QString journal = file + u"-journal"_s;
        const QString saved = file + u".saved"_s;
        const auto journalHot = [&] { return QFileInfo(journal).size() > 0; };
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ORV_HISTORY_DB"_s, file);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {u"-class"_s, u"GeneratedSaveProbe"_s});
        QVERIFY(child.waitForStarted());
        if (duringWrite) {
            QTRY_VERIFY_WITH_TIMEOUT(journalHot() || QFileInfo::exists(saved) || child.state() == QProcess::NotRunning,
                                     120000);
            QVERIFY2(!QFileInfo::exists(saved) && child.state() == QProcess::Running,
                     "the save ended before its journal was seen");
            QCOMPARE(::kill(pid_t(child.processId()), SIGSTOP), 0);
            QVERIFY2(journalHot(), "the save committed before it was stopped");
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(saved) || child.state() == QProcess::NotRunning, 120000);
            QVERIFY2(QFileInfo::exists(saved), "the save did not end");
            QVERIFY(!QFileInfo::exists(journal));
        }
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Killed in the write, the journal is left hot for the next open to roll back.
        QCOMPARE(journalHot(), duringWrite);

        auto db = shell::openDatabase(file);
        QVERIFY(db);
        const int kniga = shell::SQL(db.get(), u"SELECT count(*) FROM Kniga"_s).rows.value(0).value(0).toInt();
        const int generated = shell::SQL(db.get(), u"SELECT count(*) FROM IstorijaKniga WHERE Dejstvie = 'GENERIRAN'"_s)
                                  .rows.value(0).value(0).toInt();
        QCOMPARE(kniga, duringWrite ? 0 : 60 * 366);
        QCOMPARE(generated, kniga);
        shell::app().db = std::move(db);
        const book::HistoryCheck check = book::checkHistory(shell::app().DB());
        QVERIFY(check.ran && !check.brokenAt && check.changes.isEmpty());
        shell::app().db.reset();
    }
};

// The child of the kill test: saves a generated year into the file it is given, leaves a mark
// beside it once the save has ended, and then waits to be killed.
class GeneratedSaveProbe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void save()
    {
        orvtest::prepareContext();
        shell::app().db = shell::openDatabase(qEnvironmentVariable("ORV_HISTORY_DB"));
        QVERIFY(shell::app().DB());
        ScriptedSeam::current().answers.enqueue(true);
        const gridtoolbar::ListState rows = preview(shell::app().DB(), kYear);
        orvtest::saveShown(shell::app().DB(), rows, kYear);
        ScriptedSeam::current().takeTexts();
        shell::app().db.reset();
        QFile marker(qEnvironmentVariable("ORV_HISTORY_DB") + u".saved"_s);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // Waits to be killed: its input stays open, and ends only with the test that started it.
        QFile input;
        QVERIFY(input.open(stdin, QIODevice::ReadOnly));
        input.readAll();
    }
};

ORV_TEST(HistoryTest)
ORV_PROBE(GeneratedSaveProbe)
#include "tst_history.moc"
