// The database the installer leaves and the statements the windows run describe one schema.
#include "installer/dbscript.h"
#include "shell/db.h"
#include "shell/schema.h"
#include "tests/common/fixture.h"
#include "tests/common/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Every table's columns with their declared types and constraints, and every index, in a
// comparable form.
QStringList describe(shell::Db* db)
{
    QStringList lines;
    // Objects whose names start with sqlite_ belong to SQLite itself and are left out. Ordering by
    // type, then name, makes the lines independent of the order in which each database created its
    // objects.
    const auto objects = shell::SQL(db, "SELECT type, name, tbl_name FROM sqlite_master "
                                        "WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name");
    for (const QStringList& o : objects.rows) {
        if (o[0] == "table") {
            // Each column becomes one line of the table name, then position, name, declared type,
            // not-null flag and primary-key position, joined by '|'.
            const auto columns = shell::SQL(db, "SELECT cid, name, type, \"notnull\", pk FROM pragma_table_info(?)", {o[1]});
            for (const QStringList& c : columns.rows)
                lines << o[1] + "." + c.join('|');
            // Foreign keys are compared only by local column, referenced table and referenced
            // column.
            const auto keys = shell::SQL(db, "SELECT \"from\", \"table\", \"to\" FROM pragma_foreign_key_list(?)", {o[1]});
            for (const QStringList& k : keys.rows)
                lines << o[1] + " FK " + k.join('|');
        } else {
            // Every object that is not a table is described as an index: its column names in key
            // order, its table and its unique flag.
            const auto columns = shell::SQL(db, "SELECT name FROM pragma_index_info(?)", {o[1]});
            QStringList names;
            for (const QStringList& c : columns.rows)
                names << c[0];
            const auto unique = shell::SQL(db, "SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?", {o[2], o[1]});
            lines << o[0] + " " + o[1] + " on " + o[2] + "(" + names.join(',') + ") unique=" + unique.rows.value(0).value(0);
        }
    }
    return lines;
}

} // namespace

class SchemaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scriptAndStatementsAgree()
    {
        // The shared test context is prepared before either database is opened.
        orvtest::prepareContext();
        QTemporaryDir dir;
        QVERIFY(installer::createDatabase(dir.filePath("script.db")));
        // The first handle opens the file the installer's script has just written; the second
        // opens a new file, with true, which then receives the windows' statements.
        auto fromScript = shell::openDatabase(dir.filePath("script.db"));
        auto fromStatements = shell::openDatabase(dir.filePath("windows.db"), true);
        QVERIFY(fromScript && fromStatements);
        // Each statement must succeed on its own, and a failing one is printed as the message.
        for (const QString& statement : shell::schema::allStatements())
            QVERIFY2(shell::MISCSQL1(fromStatements.get(), statement), qPrintable(statement));
        // The description from the statements is the reference, and the script's description must
        // match it line for line.
        const QStringList expected = describe(fromStatements.get());
        QCOMPARE(describe(fromScript.get()), expected);
        // Every table of the system, empty.
        for (const char* table : {"Parametri", "Korisnici", "Vraboteni", "VraboteniReligiiZaednici",
                                  "DrzavniPraznici", "NerabotniDenovi", "ReligiiZaednici", "Kniga",
                                  "ZatvoreniMeseci", "IstorijaKniga"}) {
            // ran is false when the table is absent, so this also proves that each table exists.
            // The count comes back as text.
            const auto rows = shell::SQL(fromScript.get(), QStringLiteral("SELECT count(*) FROM ") + table);
            QVERIFY2(rows.ran, table);
            QCOMPARE(rows.rows.value(0).value(0), QString("0"));
        }
        // Pins one concrete line, so two descriptions that are both empty, or that both lose this
        // index, cannot pass.
        QVERIFY(expected.contains("index Kniga1 on Kniga(Datum,VraboteniID) unique=1"));
    }

    void createDatabaseLeavesAnExistingFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Orvitane.db");
        QVERIFY(installer::createDatabase(path));
        // A second call on the same path must report failure instead of writing over the first
        // file.
        QVERIFY(!installer::createDatabase(path));
    }

    void identifiers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("table") << "ReligiiZaednici" << true;
        // Going by these rows, plain means ASCII letters, digits and underscores with no leading
        // digit. Blanks, quotes, Cyrillic letters and the empty string are refused.
        QTest::newRow("underscore and digit") << "_t1" << true;
        QTest::newRow("leading digit") << "1t" << false;
        QTest::newRow("blank") << "Religii Zaednici" << false;
        QTest::newRow("quote") << "t\"; DROP TABLE x; --" << false;
        QTest::newRow("Cyrillic") << "Табела" << false;
        QTest::newRow("empty") << "" << false;
    }
    void identifiers()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(shell::schema::isPlainIdentifier(name), plain);
    }
};

ORV_TEST(SchemaTest)
#include "tst_schema.moc"
