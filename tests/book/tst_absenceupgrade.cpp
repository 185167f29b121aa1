// The upgrade that gives an older database the absences: their two tables and the five kinds,
// in one transaction, every row the database held kept as it was.
#include "book/bookupgrade.h"
#include "installer/dbscript.h"
#include "shell/db.h"
#include "shell/schema.h"
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;

namespace {

const QStringList kOldTables{u"Parametri"_s, u"Korisnici"_s, u"ReligiiZaednici"_s, u"Vraboteni"_s,
                             u"VraboteniReligiiZaednici"_s, u"DrzavniPraznici"_s,
                             u"NerabotniDenovi"_s, u"Kniga"_s};

// Every row of every table of the older program, table by table, in key order.
QStringList everyRow(shell::Db* db)
{
    QStringList lines;
    for (const QString& table : kOldTables)
        for (const QStringList& row : shell::SQL(db, u"SELECT * FROM "_s + table + u" ORDER BY ID"_s).rows)
            lines << table + u": "_s + row.join(u'|');
    return lines;
}

// The columns of a table with their types, keys and foreign keys, and its indexes.
QStringList shapeOf(shell::Db* db, const QString& table)
{
    QStringList lines;
    for (const QStringList& c : shell::SQL(db, u"SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"_s, {table}).rows)
        lines << c.join(u'|');
    for (const QStringList& k : shell::SQL(db, u"SELECT \"from\", \"table\", \"to\" FROM pragma_foreign_key_list(?)"_s, {table}).rows)
        lines << u"FK "_s + k.join(u'|');
    for (const QStringList& i : shell::SQL(db, u"SELECT name, \"unique\" FROM pragma_index_list(?) ORDER BY name"_s, {table}).rows)
        lines << u"index "_s + i.join(u'|');
    return lines;
}

int version(shell::Db* db)
{
    return shell::SQL(db, u"PRAGMA user_version"_s).rows.value(0).value(0).toInt();
}

bool hasTable(shell::Db* db, const QString& name)
{
    return shell::SQL(db, u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"_s, {name})
               .rows.value(0).value(0) == u"1"_s;
}

QStringList kinds(shell::Db* db)
{
    QStringList lines;
    for (const QStringList& row : shell::SQL(db, u"SELECT Sifra, Opis, Status FROM VidoviOtsustva ORDER BY ID"_s).rows)
        lines << row.join(u'|');
    return lines;
}

const QStringList kFiveKinds{u"ГО|Годишен одмор|1"_s, u"БО|Боледување|1"_s, u"ПО|Платено отсуство|1"_s,
                             u"НО|Неплатено отсуство|1"_s, u"СП|Службен пат|1"_s};

// A database as the program before the absences left it: the book's people and entries, a
// user and the company, and no absence table.
void makeOlder(const orvtest::TempDatabase& db)
{
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    db.exec(u"INSERT INTO Parametri (Naziv, Sediste) VALUES ('Фирма', 'Скопје')"_s);
    db.exec(u"INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('ана', 'x', 'Ана', 0)"_s);
    db.exec(u"DROP TABLE Otsustva"_s);
    db.exec(u"DROP TABLE VidoviOtsustva"_s);
    db.exec(u"PRAGMA user_version = 1"_s);
}

} // namespace

class AbsenceUpgradeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ScriptedSeam::current().clear(); }

    // The tables come as the installer's script makes them, with the five kinds; nothing the
    // database held changes; a second start changes nothing more.
    void olderDatabaseGainsTheAbsences()
    {
        orvtest::TempDatabase db;
        makeOlder(db);
        const QStringList before = everyRow(db.db());
        QVERIFY(before.size() > 8);

        QVERIFY(book::upgradeDatabase(db.db()));
        QCOMPARE(everyRow(db.db()), before);
        QCOMPARE(kinds(db.db()), kFiveKinds);
        QCOMPARE(db.count(u"Otsustva"_s), 0);
        QCOMPARE(version(db.db()), book::kSchemaVersion);

        QTemporaryDir dir;
        QVERIFY(installer::createDatabase(dir.filePath(u"script.db"_s)));
        const auto script = shell::openDatabase(dir.filePath(u"script.db"_s));
        for (const QString& table : {u"VidoviOtsustva"_s, u"Otsustva"_s})
            QCOMPARE(shapeOf(db.db(), table), shapeOf(script.get(), table));

        // Run again, as every start does: the version says it is done.
        db.exec(u"DELETE FROM VidoviOtsustva WHERE Sifra = 'СП'"_s);
        QVERIFY(book::upgradeDatabase(db.db()));
        QCOMPARE(kinds(db.db()).size(), 4);
        QCOMPARE(everyRow(db.db()), before);
        QVERIFY(ScriptedSeam::current().messages.isEmpty());
    }

    // A new database from the script holds the tables already, empty: the first start fills
    // the kinds; a kind typed before, under one of the five codes, stays as typed.
    void scriptDatabaseGetsTheKindsOnce()
    {
        orvtest::TempDatabase db;
        QCOMPARE(version(db.db()), 0);
        db.exec(u"INSERT INTO VidoviOtsustva (Sifra, Opis, Status) VALUES ('БО', 'Болест', 2)"_s);
        QVERIFY(book::upgradeDatabase(db.db()));
        QCOMPARE(kinds(db.db()), (QStringList{u"БО|Болест|2"_s, u"ГО|Годишен одмор|1"_s,
                                              u"ПО|Платено отсуство|1"_s, u"НО|Неплатено отсуство|1"_s,
                                              u"СП|Службен пат|1"_s}));
        QVERIFY(book::upgradeDatabase(db.db()));
        QCOMPARE(db.count(u"VidoviOtsustva"_s), 5);
    }

    // A step that fails half way leaves nothing of itself and the version as it was; the
    // start then ends on the error shown.
    void failedStepLeavesNothing()
    {
        orvtest::TempDatabase db;
        makeOlder(db);
        // A table of that name but not of that shape: the kinds cannot go in.
        db.exec(u"CREATE TABLE VidoviOtsustva (ID INTEGER PRIMARY KEY, Sifra TEXT)"_s);
        const QStringList before = everyRow(db.db());
        QVERIFY(!book::upgradeDatabase(db.db()));
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(int(shown.first().kind), int(platform::MessageKind::Stop));
        QVERIFY(!hasTable(db.db(), u"Otsustva"_s));
        QCOMPARE(version(db.db()), 1);
        QCOMPARE(everyRow(db.db()), before);
    }

    // A database of a newer program keeps its version and gets nothing.
    void newerDatabaseIsLeftAlone()
    {
        orvtest::TempDatabase db;
        makeOlder(db);
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(book::kSchemaVersion + 5));
        QVERIFY(book::upgradeDatabase(db.db()));
        QVERIFY(!hasTable(db.db(), u"Otsustva"_s));
        QCOMPARE(version(db.db()), book::kSchemaVersion + 5);
    }
};

ORV_TEST(AbsenceUpgradeTest)
#include "tst_absenceupgrade.moc"
