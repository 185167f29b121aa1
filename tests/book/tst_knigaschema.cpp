/*
 * Checks the upgrade of the Kniga table to the form with a Smena column, and the preparation that
 * creates or upgrades it. book::AZURTABELAKNIGA appends Smena and fills every existing row with
 * the integer 1, and a second run leaves the rows untouched. When it fails, it reports one Stop
 * message through the scripted seam, leaves the columns and rows as they were, and a later run
 * succeeds. book::prepareKniga creates a missing table and its Kniga1 index, and upgrades
 * Vraboteni before the book.
 */
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/knigaschema.h"

#include <QTest>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;

namespace {

// Kniga as the program kept it before the shifts: no Smena column, two entries.
void makeOldBook(const TempDatabase& db)
{
    // The database the fixture prepares already holds a Kniga table, which is dropped so the old
    // form can take its name.
    db.exec(u"DROP TABLE Kniga"_s);
    db.exec(u"CREATE TABLE Kniga (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Datum CHAR(8), Pocetok TEXT, "
            "Pauza TEXT, Kraj TEXT, RedovnaRabotaCasovi INTEGER, RedovnaRabotaMinuti INTEGER, "
            "PrekuvremenaRabotaCasovi INTEGER, PrekuvremenaRabotaMinuti INTEGER, RabotaNaPraznikCasovi INTEGER, "
            "RabotaNaPraznikMinuti INTEGER, NokjnaRabotaCasovi INTEGER, NokjnaRabotaMinuti INTEGER, "
            "RabotaVoNedelaCasovi INTEGER, RabotaVoNedelaMinuti INTEGER, Komentar TEXT, VraboteniID INTEGER NOT NULL, "
            "FOREIGN KEY(VraboteniID) REFERENCES Vraboteni(ID))"_s);
    // Each Kniga row needs an employee because VraboteniID references Vraboteni(ID).
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES (1, 'Ана', 'Петровска', "
            "'0101990450001', 1)"_s);
    // AUTOINCREMENT gives these two rows the IDs 1 and 2, which the later updates rely on.
    db.exec(u"INSERT INTO Kniga (Datum, Pocetok, Kraj, RedovnaRabotaCasovi, VraboteniID) VALUES "
            "('20150105', '08:00', '16:00', 8, 1), ('20150106', '08:00', '16:00', 8, 1)"_s);
}

// Columns come in table order, so last() is the column most recently added.
QStringList columns(const TempDatabase& db)
{
    return shell::tableColumns(db.db(), u"Kniga"_s);
}

QList<QStringList> rows(const TempDatabase& db)
{
    // Ordering by ID makes two snapshots comparable row by row.
    return shell::SQL(db.db(), u"SELECT * FROM Kniga ORDER BY ID"_s).rows;
}

} // namespace

class KnigaSchemaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oldRowsGetTheFirstShift();
    void failedUpgradeLeavesTheBookAsItWas_data();
    void failedUpgradeLeavesTheBookAsItWas();
    void prepareMakesAMissingBook();
    void prepareUpgradesEmployeesBeforeTheBook();
};

void KnigaSchemaTest::oldRowsGetTheFirstShift()
{
    TempDatabase db;
    makeOldBook(db);
    QVERIFY(book::AZURTABELAKNIGA(db.db()));
    QCOMPARE(columns(db).last(), u"Smena"_s);
    // typeof shows the fill stored the integer 1, not the text '1'.
    QCOMPARE(shell::SQL(db.db(), u"SELECT Smena, typeof(Smena) FROM Kniga"_s).rows,
             (QList<QStringList>{{u"1"_s, u"integer"_s}, {u"1"_s, u"integer"_s}}));
    // Again: the column is there, nothing changes.
    db.exec(u"UPDATE Kniga SET Smena = 2 WHERE ID = 2"_s);
    // Row 2 now differs from the fill, so a second upgrade that filled again would show in the
    // comparison.
    const QList<QStringList> before = rows(db);
    QVERIFY(book::AZURTABELAKNIGA(db.db()));
    QCOMPARE(rows(db), before);
}

void KnigaSchemaTest::failedUpgradeLeavesTheBookAsItWas_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("removal");
    // The trigger lets ALTER TABLE pass but aborts the fill, while query_only refuses the ALTER
    // itself; each row also gives the statement that removes its obstacle.
    QTest::newRow("the update fails")
        << u"CREATE TRIGGER KnigaLocked BEFORE UPDATE ON Kniga BEGIN SELECT RAISE(ABORT, 'locked'); END"_s
        << u"DROP TRIGGER KnigaLocked"_s;
    QTest::newRow("the column cannot be added")
        << u"PRAGMA query_only = ON"_s << u"PRAGMA query_only = OFF"_s;
}

void KnigaSchemaTest::failedUpgradeLeavesTheBookAsItWas()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, removal);
    TempDatabase db;
    makeOldBook(db);
    const QStringList oldColumns = columns(db);
    const QList<QStringList> oldRows = rows(db);
    auto& seam = ScriptedSeam::current();
    db.exec(obstacle);
    QVERIFY(!book::AZURTABELAKNIGA(db.db()));
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().kind, platform::MessageKind::Stop);
    seam.takeMessages();
    // In the trigger case the column was already added before the fill failed, so its absence here
    // shows both steps are undone together.
    QCOMPARE(columns(db), oldColumns);
    QCOMPARE(rows(db), oldRows);
    QVERIFY(shell::SQL(db.db(), u"SELECT 1"_s).ran);   // no transaction left open
    // The next opening tries again.
    db.exec(removal);
    QVERIFY(book::AZURTABELAKNIGA(db.db()));
    QCOMPARE(shell::SQL(db.db(), u"SELECT DISTINCT Smena FROM Kniga"_s).rows, (QList<QStringList>{{u"1"_s}}));
}

void KnigaSchemaTest::prepareMakesAMissingBook()
{
    TempDatabase db;
    db.exec(u"DROP TABLE Kniga"_s);
    QVERIFY(book::prepareKniga(db.db()));
    // The 17 columns of the old table plus Smena.
    QCOMPARE(columns(db).size(), 18);
    QCOMPARE(shell::SQL(db.db(), u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Kniga' "
                                 "AND name = 'Kniga1'"_s).rows.size(), 1);
    // The table and index now exist, and preparing again must still succeed.
    QVERIFY(book::prepareKniga(db.db()));
}

void KnigaSchemaTest::prepareUpgradesEmployeesBeforeTheBook()
{
    TempDatabase db;
    makeOldBook(db);
    // Takes Vraboteni back to a form without KrajSab2 to see it restored.
    db.exec(u"ALTER TABLE Vraboteni DROP COLUMN KrajSab2"_s);
    QVERIFY(book::prepareKniga(db.db()));
    QVERIFY(shell::tableColumns(db.db(), u"Vraboteni"_s).contains(u"KrajSab2"_s));
    QVERIFY(columns(db).contains(u"Smena"_s));
}

ORV_TEST(KnigaSchemaTest)
#include "tst_knigaschema.moc"
