// Database access on a temporary database: rows as text, failures shown with the statement,
// refusals that never half-run a statement, the transaction guard.
#include "shell/appcontext.h"
#include "shell/db.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QFile>
#include <QTest>

using orvtest::ScriptedSeam;
using shell::MISCSQL1;
using shell::SQL;

// Each slot opens its own orvtest::TempDatabase inside the test, and every message the code under
// test shows is caught by the ScriptedSeam singleton, which the tests read back with takeMessages.
class DbTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so messages left by one case never count
    // in the next; tests that show messages while seeding their data clear the seam again
    // themselves.
    void init() { ScriptedSeam::current().clear(); }

    void values_data();
    void values();
    void bound_data();
    void bound();
    void failures_data();
    void failures();
    void constraintLeavesTableUnchanged_data();
    void constraintLeavesTableUnchanged();
    void failureAfterSomeRows();
    void noConnection();
    void quoteTravelsAsValue();
    void transaction();
    void openRefusesWhatIsNoDatabase_data();
    void openRefusesWhatIsNoDatabase();
    void literal_data();
    void literal();
};

// Each row gives a setup script, a query and the rows expected as text; an empty setup skips
// runScript, and the first row reads Korisnici, a table the fixture already holds, expecting no
// rows at all, not even a header row.
void DbTest::values_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("empty table, no header row") << QString() << "SELECT * FROM Korisnici" << QList<QStringList>{};
    QTest::newRow("NULL as empty, integer as digits")
        << "CREATE TABLE t (a TEXT, b INTEGER); INSERT INTO t VALUES (NULL, 5);"
        << "SELECT a, b FROM t" << QList<QStringList>{{"", "5"}};
    // Date text is rewritten as day.month.year only for a column declared DATE or DATETIME;
    // '2016-01-15' comes back as "15.01.2016".
    QTest::newRow("DATE column holding ISO text")
        << "CREATE TABLE t (d DATE); INSERT INTO t VALUES ('2016-01-15');"
        << "SELECT d FROM t" << QList<QStringList>{{"15.01.2016"}};
    // The declared type is matched in lower case and with extra spaces too, and the time part is
    // dropped: '2016-01-15 08:30' gives "15.01.2016".
    QTest::newRow("DATETIME column with a time")
        << "CREATE TABLE t (d  datetime ); INSERT INTO t VALUES ('2016-01-15 08:30');"
        << "SELECT d FROM t" << QList<QStringList>{{"15.01.2016"}};
    // A value in a date column that is not in ISO form comes back as empty text, not as the stored
    // text.
    QTest::newRow("DATE column holding a dotted date is no date")
        << "CREATE TABLE t (d DATE); INSERT INTO t VALUES ('15.01.2016');"
        << "SELECT d FROM t" << QList<QStringList>{{""}};
    // The concatenation has no declared column type behind it, so the ISO text comes through
    // unchanged.
    QTest::newRow("expression over a DATE column stays text")
        << "CREATE TABLE t (d DATE); INSERT INTO t VALUES ('2016-01-15');"
        << "SELECT d || '' FROM t" << QList<QStringList>{{"2016-01-15"}};
    QTest::newRow("Cyrillic text")
        << "CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('Ѓорѓи Љубиша');"
        << "SELECT a FROM t" << QList<QStringList>{{"Ѓорѓи Љубиша"}};
}

// Reads the same query two ways, as QStringList rows through SQL and as UTF-8 byte views handed to
// a callback through forEachRowUtf8, and both must give the same texts, date rewriting included.
void DbTest::values()
{
    QFETCH(QString, setup);
    QFETCH(QString, query);
    QFETCH(QList<QStringList>, rows);
    orvtest::TempDatabase fixture;
    if (!setup.isEmpty())
        QVERIFY(shell::runScript(fixture.db(), setup));
    const shell::SqlResult result = SQL(fixture.db(), query);
    QVERIFY(result.ran);
    QCOMPARE(result.rows, rows);
    // The rows read as bytes hold the same values.
    QList<QStringList> fromBytes;
    // Each view is turned into a QString inside the callback, so the comparison after the call
    // needs no view to outlive it.
    QVERIFY(shell::forEachRowUtf8(fixture.db(), query, {}, [&](std::span<const QByteArrayView> row) {
        QStringList texts;
        for (const QByteArrayView value : row)
            texts << QString::fromUtf8(value);
        fromBytes << texts;
    }));
    QCOMPARE(fromBytes, rows);
}

// What a bound value becomes in the database: no value is NULL, never an empty text.
void DbTest::bound_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("type");
    QTest::newRow("no value") << QVariant() << "null";
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "text";
    QTest::newRow("digits as text") << QVariant(QStringLiteral("05")) << "text";
    QTest::newRow("whole number") << QVariant(5) << "integer";
    // 1 shifted left by 40 is 1099511627776, beyond 32 bits, so this row checks that a 64-bit
    // value binds as an integer.
    QTest::newRow("long whole number") << QVariant(qlonglong(1) << 40) << "integer";
    QTest::newRow("yes/no") << QVariant(true) << "integer";
    QTest::newRow("fraction") << QVariant(1.5) << "real";
}

// The type is checked twice: on the bare parameter, and after storing it in a column with no
// declared type, where no column affinity can convert it; both must name the same type.
void DbTest::bound()
{
    QFETCH(QVariant, value);
    QFETCH(QString, type);
    orvtest::TempDatabase fixture;
    const shell::SqlResult result = SQL(fixture.db(), QStringLiteral("SELECT typeof(?)"), {value});
    QVERIFY(result.ran);
    // QList::value gives an empty string for a missing row or column, so an empty result fails the
    // compare instead of reading out of range.
    QCOMPARE(result.rows.value(0).value(0), type);
    // Through a statement too, into a column that holds whatever it is given.
    QVERIFY(MISCSQL1(fixture.db(), QStringLiteral("CREATE TABLE t (a)")));
    QVERIFY(MISCSQL1(fixture.db(), QStringLiteral("INSERT INTO t (a) VALUES (?)"), {value}));
    // With no affinity on the column, the text "05" stays text here instead of becoming the
    // integer 5.
    QCOMPARE(SQL(fixture.db(), QStringLiteral("SELECT typeof(a) FROM t")).rows, QList<QStringList>{{type}});
}

// reasonStart is only the start of the shown text; the test also checks that the text ends with "
// Query is : " followed by the statement.
void DbTest::failures_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("missing table") << "SELECT * FROM Nema" << QVariantList{} << "no such table: Nema";
    QTest::newRow("syntax") << "SELEC 1" << QVariantList{} << "near \"SELEC\"";
    // The second statement is a DELETE on the fixture's Korisnici table; the expected outcome is
    // the refusal message, with ran false.
    QTest::newRow("two statements") << "SELECT 1; DELETE FROM Korisnici" << QVariantList{}
                                    << "the statement text holds more than one statement";
    // One value for two placeholders, and one value for a statement with none: both count
    // mismatches are reported with the two numbers.
    QTest::newRow("too few values") << "SELECT ? , ?" << QVariantList{1} << "1 values given for 2 parameters";
    QTest::newRow("too many values") << "SELECT 1" << QVariantList{1} << "1 values given for 0 parameters";
}

// Each bad statement goes through both SQL and MISCSQL1, and each call must show exactly one Stop
// message with an empty title.
void DbTest::failures()
{
    QFETCH(QString, statement);
    QFETCH(QVariantList, values);
    QFETCH(QString, reasonStart);
    orvtest::TempDatabase fixture;
    auto& seam = ScriptedSeam::current();

    const shell::SqlResult result = SQL(fixture.db(), statement, values);
    QVERIFY(!result.ran);
    QVERIFY(result.rows.isEmpty());
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, platform::MessageKind::Stop);
    QVERIFY(shown[0].title.isEmpty());
    // QVERIFY2 prints the actual message text when the prefix does not match.
    QVERIFY2(shown[0].text.startsWith(reasonStart), qPrintable(shown[0].text));
    QVERIFY(shown[0].text.endsWith(QStringLiteral(" Query is : ") + statement));

    // The earlier message was already taken from the seam, so exactly one new message is expected
    // from this call.
    QVERIFY(!MISCSQL1(fixture.db(), statement, values));
    QCOMPARE(seam.takeMessages().size(), 1);
}

// Each row breaks one rule of the fixture's schema: a NULL Opis, a Sifra "01" that the test seeds
// first, and a ReligiiZaedniciID of 99 with no matching row, which can only fail if the connection
// enforces foreign keys.
void DbTest::constraintLeavesTableUnchanged_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("NOT NULL") << "INSERT INTO ReligiiZaednici (Sifra, Opis, Status) VALUES (?, NULL, 1)"
                              << QVariantList{"02"};
    QTest::newRow("UNIQUE") << "INSERT INTO ReligiiZaednici (Sifra, Opis, Status) VALUES (?, ?, 1)"
                            << QVariantList{"01", "друга"};
    QTest::newRow("foreign key") << "INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES (?, ?, ?)"
                                 << QVariantList{"07.01.2021", 99, "Божиќ"};
}

// Seeds one ReligiiZaednici row, then expects the statement to fail with one message while both
// tables keep their counts of 1 and 0.
void DbTest::constraintLeavesTableUnchanged()
{
    QFETCH(QString, statement);
    QFETCH(QVariantList, values);
    orvtest::TempDatabase fixture;
    fixture.exec("INSERT INTO ReligiiZaednici (Sifra, Opis, Status) VALUES ('01', 'Православна', 1)");
    // Clears the seam so only the failing statement's message is counted.
    ScriptedSeam::current().clear();

    QVERIFY(!MISCSQL1(fixture.db(), statement, values));
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(fixture.count("ReligiiZaednici"), 1);
    QCOMPARE(fixture.count("NerabotniDenovi"), 0);
}

// The query fails on its second of three rows, so the two readers show their partial results: SQL
// returns no rows at all, while forEachRow has already delivered "1" before it returns false.
void DbTest::failureAfterSomeRows()
{
    orvtest::TempDatabase fixture;
    QVERIFY(shell::runScript(fixture.db(), "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1), (2), (3);"));
    // The second row overflows: the step fails after one row was read.
    const QString query = "SELECT CASE WHEN x = 2 THEN abs(-9223372036854775807 - 1) ELSE x END FROM t";
    const shell::SqlResult result = SQL(fixture.db(), query);
    QVERIFY(!result.ran);
    QVERIFY(result.rows.isEmpty());
    QStringList seen;
    QVERIFY(!shell::forEachRow(fixture.db(), query, {}, [&](const QStringList& row) { seen << row.value(0); }));
    QCOMPARE(seen, QStringList{"1"});
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    // Two messages, one per failed call, the first starting with the database's own reason.
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].text.startsWith("integer overflow"));
}

// A null connection makes both calls fail without any database, and each shows "Database
// Connection Error!", the first as a Stop.
void DbTest::noConnection()
{
    auto& seam = ScriptedSeam::current();
    QVERIFY(!MISCSQL1(nullptr, "DELETE FROM Korisnici"));
    const shell::SqlResult result = SQL(nullptr, "SELECT 1");
    QVERIFY(!result.ran);
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(orvtest::textsOf(shown), (QStringList{"Database Connection Error!", "Database Connection Error!"}));
    QCOMPARE(shown[0].kind, platform::MessageKind::Stop);
}

// The surname holds a quote and SQL text; bound as a value it is stored and found verbatim, and
// the single row counted shows Korisnici still stands and held no other users.
void DbTest::quoteTravelsAsValue()
{
    orvtest::TempDatabase fixture;
    const QString surname = QStringLiteral("O'Neil'); DROP TABLE Korisnici; --");
    QVERIFY(MISCSQL1(fixture.db(), "INSERT INTO Korisnici (UserName, Password, Opis) VALUES (?, ?, ?)",
                     {surname, "x", ""}));
    const auto found = SQL(fixture.db(), "SELECT UserName FROM Korisnici WHERE UserName = ?", {surname});
    QCOMPARE(found.rows, (QList<QStringList>{{surname}}));
    QCOMPARE(fixture.count("Korisnici"), 1);
}

// Three guarded scopes: the first leaves without commit, the second commits two rows, and the
// third leaves after one good and one failed insert.
void DbTest::transaction()
{
    orvtest::TempDatabase fixture;
    const QString insert = "INSERT INTO ReligiiZaednici (Sifra, Opis, Status) VALUES (?, ?, 1)";
    {
        shell::Transaction tx(fixture.db());
        QVERIFY(tx.began());
        QVERIFY(MISCSQL1(fixture.db(), insert, {"01", "a"}));
        // no commit: the guard rolls back
    }
    QCOMPARE(fixture.count("ReligiiZaednici"), 0);
    {
        shell::Transaction tx(fixture.db());
        QVERIFY(MISCSQL1(fixture.db(), insert, {"01", "a"}));
        QVERIFY(MISCSQL1(fixture.db(), insert, {"02", "b"}));
        QVERIFY(tx.commit());
    }
    QCOMPARE(fixture.count("ReligiiZaednici"), 2);
    // Clears the seam so the final count covers only the third scope.
    ScriptedSeam::current().clear();
    {
        shell::Transaction tx(fixture.db());
        QVERIFY(MISCSQL1(fixture.db(), insert, {"03", "c"}));
        // "01" already exists from the committed scope, so this insert breaks the UNIQUE rule;
        // leaving the scope uncommitted then rolls back "03" too, which keeps the count at 2.
        QVERIFY(!MISCSQL1(fixture.db(), insert, {"01", "dup"}));
    }
    // One message for the failed insert, none for the rollback.
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(fixture.count("ReligiiZaednici"), 2);
}

void DbTest::openRefusesWhatIsNoDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("text file") << "text";
    QTest::newRow("folder") << "folder";
    QTest::newRow("empty file") << "empty";
}

// Each kind is prepared in a fresh QTemporaryDir under the name Orvitane.db, and "missing"
// prepares nothing.
void DbTest::openRefusesWhatIsNoDatabase()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("Orvitane.db");
    if (kind == "text") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is no database, only some text that is long enough to have a header of its own\n");
    } else if (kind == "empty") {
        // Opened and closed with nothing written, the file has zero length, which SQLite itself
        // would open as a new database; openDatabase must refuse it anyway.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("Orvitane.db"));
    }
    QVERIFY(!shell::openDatabase(path));
    if (kind == "missing")
        QVERIFY(!QFile::exists(path));   // never created
}

// C2SQL renders a value as SQL literal text: quotes inside text are doubled, blank or invalid
// values and kinds it does not handle give '', numbers are bare, dates are quoted ISO, and true is
// 1.
void DbTest::literal_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("literal");
    QTest::newRow("text") << QVariant("O'Neil") << "'O''Neil'";
    // Text made only of spaces renders as the empty literal, not as quoted spaces.
    QTest::newRow("blank text") << QVariant("   ") << "''";
    QTest::newRow("number") << QVariant(15) << "15";
    QTest::newRow("date") << QVariant(QDate(2016, 1, 15)) << "'2016-01-15'";
    QTest::newRow("empty date") << QVariant(QDate()) << "''";
    QTest::newRow("true") << QVariant(true) << "1";
    QTest::newRow("other kind") << QVariant(QSize(1, 2)) << "''";
}

// A pure text conversion: no database is opened.
void DbTest::literal()
{
    QFETCH(QVariant, value);
    QFETCH(QString, literal);
    QCOMPARE(shell::C2SQL(value), literal);
}

ORV_TEST(DbTest)
#include "tst_db.moc"
