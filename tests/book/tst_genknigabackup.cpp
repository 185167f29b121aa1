// The copy before a generation is written: made of the book as it was, and a copy that fails
// stops the generation with nothing written.
#include "book/genknigadata.h"
#include "gridtoolbar/liststate.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using orvtest::ScriptedSeam;
using shell::T;

namespace {

// Free of entries: the two of the fixture lie before it.
const book::GenPeriod kPeriod{QDate(2024, 3, 7), QDate(2024, 3, 16), std::nullopt};

// The preview is collected from readPreview one row at a time, between beginRows and endRows, into
// a state with the book's headers, as the window's grid would hold it.
gridtoolbar::ListState preview(shell::Db* db)
{
    gridtoolbar::ListState state(T.AHEADERSKNIGA);
    state.beginRows();
    book::readPreview(db, kPeriod, [&](const QStringList& row) { state.appendRow(row); });
    state.endRows();
    return state;
}

int bookRows(shell::Db* db)
{
    // If the query returns no rows, value(0) yields empty lists and the count reads as 0.
    auto rows = shell::quietSQL(db, QStringLiteral("SELECT count(*) FROM Kniga")).rows;
    return rows.value(0).value(0).toInt();
}

} // namespace

class GenKnigaBackupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyBeforeTheWrite()
    {
        orvtest::TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        const gridtoolbar::ListState rows = preview(db.db());
        // Ten preview rows: the fixture's two existing entries fall before kPeriod, so nothing
        // blocks the run.
        QCOMPARE(rows.rowCount(), 10);
        // This queued answer says Yes to the save's question, so the write goes ahead.
        ScriptedSeam::current().answers.enqueue(true);
        QCOMPARE(orvtest::saveShown(db.db(), rows, kPeriod), book::GenerationOutcome::Saved);
        // The question's own text is taken as shown; only its position before the success message
        // is checked.
        QCOMPARE(ScriptedSeam::current().takeTexts(), (QStringList{ScriptedSeam::current().messages.value(0).text,
                                                                    T.CPORUSPESNOPREFRLANJEVOBAZA}));
        // Twelve rows: the fixture's two entries plus the ten just generated.
        QCOMPARE(bookRows(db.db()), 12);
        // The copy is looked for in a "Backup" folder beside the database file.
        const QList<shell::BackupFile> copies = shell::listBackups(db.folder() + QStringLiteral("/Backup"));
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.first().name.kind, shell::BackupKind::Automatic);
        const auto copy = shell::openReadOnly(copies.first().path);
        QCOMPARE(bookRows(copy.get()), 2);   // the book before the generation
    }

    // A generation that the database refuses keeps the folder of copies as it was: its own
    // copy goes again, and no older one made room for it.
    void unwrittenGenerationTakesItsCopyAway()
    {
        orvtest::TempDatabase db;
        orvtest::addBookPeople(db);
        const QString folder = db.folder() + QStringLiteral("/Backup");
        QVERIFY(QDir().mkdir(folder));
        // Thirty older automatic-looking copies, one a day from 1 January 2024 at 08:00, so the
        // listing taken next shows whether any of them was removed.
        for (int i = 0; i < 30; ++i) {
            shell::BackupName name;
            name.made = QDateTime(QDate(2024, 1, 1).addDays(i), QTime(8, 0));
            QVERIFY(QFile::copy(db.path(), QDir(folder).filePath(shell::backupFileName(name))));
        }
        const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);
        // The trigger aborts every insert into Kniga, so the copy is made first and then the write
        // fails.
        db.exec(QStringLiteral("CREATE TRIGGER NoWrite BEFORE INSERT ON Kniga BEGIN SELECT RAISE(ABORT, 'no'); END"));
        const gridtoolbar::ListState rows = preview(db.db());
        ScriptedSeam::current().answers.enqueue(true);
        QCOMPARE(orvtest::saveShown(db.db(), rows, kPeriod), book::GenerationOutcome::Failed);
        ScriptedSeam::current().takeMessages();
        QCOMPARE(bookRows(db.db()), 0);
        // The name-sorted listing must equal the one taken before the save.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), before);
    }

    void failedCopyWritesNothing()
    {
        orvtest::TempDatabase db;
        orvtest::addBookPeople(db);
        // A plain file named "Backup" stands where the copy folder would go, so the copy cannot be
        // made there.
        QFile blocker(db.folder() + QStringLiteral("/Backup"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const gridtoolbar::ListState rows = preview(db.db());
        ScriptedSeam::current().answers.enqueue(true);
        QCOMPARE(orvtest::saveShown(db.db(), rows, kPeriod), book::GenerationOutcome::Failed);
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(shown.size(), 2);   // the question, then why nothing was written
        QCOMPARE(shown.last().kind, platform::MessageKind::Stop);
        // The stop message starts with the no-copy text and the backup-file text, and ends with
        // the text saying the generation went ahead without a copy.
        QVERIFY(shown.last().text.startsWith(T.CPORKOPIJANENAPRAVENA + T.CPORBACKUPEFAJL));
        QVERIFY(shown.last().text.endsWith(T.CPORGENBEZKOPIJA));
        QCOMPARE(bookRows(db.db()), 0);
    }
};

ORV_TEST(GenKnigaBackupTest)

#include "tst_genknigabackup.moc"
