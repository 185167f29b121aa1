// The history of a writer of many entries: its rows gathered and written many to a statement
// are the rows a lone writer writes, the last of them reach the table at the commit even when
// the writer is gone, and a batch refused midway or at the commit leaves neither entries nor
// history. The hash of a row is pinned to its digest, and the check's comparison of a book row
// with its image answers as comparing the row's texts would.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/bookupgrade.h"
#include "book/history.h"
#include "book/historychain.h"
#include "shell/appcontext.h"
#include "shell/db.h"

#include <QTest>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;

namespace {

// The day-th entry of Ана's year from 01.01.2024: a zero row (no shift) every seventh day,
// texts with the separator and the escape, and Cyrillic.
book::BookEntry entryOfDay(int day)
{
    book::BookEntry e;
    e.datum = book::compactDate(QDate(2024, 1, 1).addDays(day));
    e.vraboteniId = orvtest::kAna;
    if (day % 7 == 6) {
        e.smena = std::nullopt;
        e.pocetok = e.kraj = u"00:00"_s;
        return e;
    }
    e.pocetok = u"08:00"_s;
    e.pauza = u"30 | мин. \\"_s;
    e.kraj = u"16:00"_s;
    e.categories[0] = {7, 30};
    e.categories[3] = {0, 30};
    e.komentar = day % 2 ? u"ноќна %1"_s.arg(day) : QString();
    return e;
}

// Writes count entries through one inserter in one transaction; gives whether it committed.
bool insertMany(shell::Db* db, int count)
{
    shell::Transaction tx(db);
    {
        book::EntryInserter insert(tx, db, book::kActionAdded);
        if (!insert.ok())
            return false;
        for (int day = 0; day < count; ++day)
            if (insert.add(entryOfDay(day)).fault != book::WriteFault::None)
                return false;
    }
    // The inserter is gone: its last rows are the transaction's to write.
    return tx.commit();
}

// Every history row as the database holds it, each value with its storage type, less the
// moment (which differs between two runs a second apart) and the hash (which covers it).
QList<QStringList> storedRows(shell::Db* db)
{
    return shell::SQL(db, u"SELECT ID, typeof(ID), Korisnik, typeof(Korisnik), Dejstvie, KnigaID, typeof(KnigaID), "
                          "Datum, typeof(Datum), VraboteniID, typeof(VraboteniID), Pred, typeof(Pred), Potoa, "
                          "typeof(Potoa), typeof(Hash), length(Hash) FROM IstorijaKniga ORDER BY ID"_s)
        .rows;
}

using Values = QList<shell::SqlValue>;

} // namespace

Q_DECLARE_METATYPE(Values)

class HistoryBatchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ScriptedSeam::current().clear();
        shell::app().CUSER = u"марија"_s;
    }
    void cleanup() { shell::app().CUSER.clear(); }

    // Three full batches and some: the gathered rows are those a lone writer writes, value for
    // value and type for type (the user NULL when nobody is logged in), and the chain holds
    // over the batches' seams.
    void gatheredRowsAreTheLoneWritersRows_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("a user") << u"марија"_s;
        QTest::newRow("nobody logged in") << QString();
    }
    void gatheredRowsAreTheLoneWritersRows()
    {
        QFETCH(QString, user);
        shell::app().CUSER = user;
        constexpr int kCount = 3 * book::HistoryWriter::kBatchRows + 9;
        QList<QStringList> loneRows;
        {
            TempDatabase lone;
            orvtest::addBookPeople(lone);
            for (int day = 0; day < kCount; ++day)
                QCOMPARE(book::addEntry(lone.db(), entryOfDay(day)).fault, book::WriteFault::None);
            loneRows = storedRows(lone.db());
        }
        TempDatabase gathered;
        orvtest::addBookPeople(gathered);
        QVERIFY(insertMany(gathered.db(), kCount));
        QCOMPARE(gathered.count(u"IstorijaKniga"_s), kCount);
        const QList<QStringList> rows = storedRows(gathered.db());
        QCOMPARE(rows, loneRows);
        QCOMPARE(rows.value(6).value(13), u"20240107|11||00:00||00:00|0|0|0|0|0|0|0|0|0|0|"_s);
        QCOMPARE(rows.value(0).value(3), user.isNull() ? u"null"_s : u"text"_s);
        QCOMPARE(book::checkReport(book::checkHistory(gathered.db())),
                 u"Историјата е неизменета (%1 записи)."_s.arg(kCount));
    }

    // A history row the database refuses, in a batch written while the rows are added or in
    // the last rows written at the commit: neither the entries nor any history row stays.
    void refusedBatchLeavesNothing_data()
    {
        QTest::addColumn<int>("refusedDay");
        QTest::newRow("in the first batch") << 10;
        QTest::newRow("in the second batch") << book::HistoryWriter::kBatchRows + 63;
        QTest::newRow("in the rows the commit writes") << 2 * book::HistoryWriter::kBatchRows + 5;
    }
    void refusedBatchLeavesNothing()
    {
        QFETCH(int, refusedDay);
        TempDatabase db;
        orvtest::addBookPeople(db);
        QCOMPARE(book::addEntry(db.db(), entryOfDay(400)).fault, book::WriteFault::None);
        // A trigger takes no bound value: the day it refuses stands in a table of its own.
        db.exec(u"CREATE TABLE RefusedDay (Datum TEXT)"_s);
        db.exec(u"INSERT INTO RefusedDay (Datum) VALUES (?)"_s, {book::compactDate(QDate(2024, 1, 1).addDays(refusedDay))});
        db.exec(u"CREATE TRIGGER refuse BEFORE INSERT ON IstorijaKniga WHEN NEW.Datum IN (SELECT Datum FROM RefusedDay) "
                "BEGIN SELECT RAISE(ABORT, 'одбиен'); END"_s);
        QVERIFY(!insertMany(db.db(), 2 * book::HistoryWriter::kBatchRows + 20));
        QVERIFY(ScriptedSeam::current().takeTexts().value(0).startsWith(u"одбиен"_s));
        QCOMPARE(db.count(u"Kniga"_s), 1);
        QCOMPARE(db.count(u"IstorijaKniga"_s), 1);
        const book::HistoryCheck check = book::checkHistory(db.db());
        QVERIFY(check.ran && !check.brokenAt && check.changes.isEmpty());
    }

    // The check hashes the chain a few thousand rows at a time beside its reading: the first
    // row whose hash does not hold is found wherever it lies, at a seam of those batches too,
    // and a second changed row after it is not the one reported.
    void chainBrokenBeyondTheFirstRows()
    {
        shell::app().CUSER.clear();   // the rows' user NULL, as every changed row is put back
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addLongBook(db, int(orvtest::kAna), 10000);
        db.exec(u"DROP TABLE ZatvoreniMeseci"_s);
        db.exec(u"DROP TABLE IstorijaKniga"_s);
        QVERIFY(book::upgradeDatabase(db.db()));
        QCOMPARE(db.count(u"IstorijaKniga"_s), 10000);
        const struct { QList<qint64> changed; qint64 brokenAt; } cases[] = {
            {{1}, 1}, {{4096}, 4096}, {{4097}, 4097}, {{8193}, 8193}, {{10000}, 10000}, {{9000, 6000}, 6000},
        };
        for (const auto& c : cases) {
            for (const qint64 id : c.changed)
                db.exec(u"UPDATE IstorijaKniga SET Korisnik = 'друг' WHERE ID = ?"_s, {id});
            const book::HistoryCheck check = book::checkHistory(db.db());
            QVERIFY(check.ran);
            QCOMPARE(check.rows, 10000);
            QCOMPARE(check.brokenAt.value_or(0), c.brokenAt);
            QVERIFY(check.changes.isEmpty());
            db.exec(u"UPDATE IstorijaKniga SET Korisnik = NULL"_s);
        }
        QVERIFY(!book::checkHistory(db.db()).brokenAt);
    }

    // The digest of a row, made independently of the program: the stored chain of every
    // installed database depends on it.
    void rowHashIsPinned_data()
    {
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<QList<QByteArray>>("fields");
        QTest::addColumn<QByteArray>("hash");
        QTest::newRow("an entry added")
            << QByteArray("ab").repeated(32)
            << QList<QByteArray>{"7", "2024-03-11 08:00:00", u"марија"_s.toUtf8(), "DODADEN", "3", "20240311", "11", "",
                                 "20240311|11|1|08:00|30 \\| x|16:00|8|0|0|0|0|0|0|0|0|0|"}
            << QByteArray("476e62a3443c96303c7d2c7be5949c852ec39134c0534f4f0ae313da4cfd02bd");
        QTest::newRow("the first row, a month") << QByteArray()
            << QList<QByteArray>{"1", "t", "", "ZATVOREN", "", "20240301", "", "", "r"}
            << QByteArray("4229327ed5e91744c4dd13325e036d44af5d644d23d33873183893a42c6af32e");
        QTest::newRow("a long reason") << QByteArray()
            << QList<QByteArray>{"1", "t", "", "ZATVOREN", "", "20240301", "", "", QByteArray(2000, 'r')}
            << QByteArray("d98be4b20e415be8d8afb9d41f4929dd4fdba5e73ebece87279be018328766cf");
    }
    void rowHashIsPinned()
    {
        QFETCH(QByteArray, previous);
        QFETCH(QList<QByteArray>, fields);
        QFETCH(QByteArray, hash);
        std::array<QByteArrayView, book::kHashedFields> views;
        for (int i = 0; i < book::kHashedFields; ++i)
            views[size_t(i)] = fields.at(i);
        QCOMPARE(book::rowHash(previous, views), hash);
    }

    // The check compares a row with its image, by the image itself or by the one made from the
    // row: the same answer as the text, for integers, for integers stored as text, for escapes
    // and for the count.
    void imageMatchesAsTheText_data()
    {
        using shell::SqlValue;
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<Values>("columns");
        QTest::addColumn<bool>("matches");
        QTest::newRow("integers") << QByteArray("20240305|11|1|8|-3") << Values{SqlValue::utf8("20240305"), SqlValue::number(11),
                                                                          SqlValue::number(1), SqlValue::number(8), SqlValue::number(-3)} << true;
        QTest::newRow("an integer stored as text") << QByteArray("20240305|11") << Values{SqlValue::utf8("20240305"), SqlValue::utf8("11")} << true;
        QTest::newRow("a text that is no integer's digits") << QByteArray("20240305|11") << Values{SqlValue::utf8("20240305"), SqlValue::utf8("011")} << false;
        QTest::newRow("another integer") << QByteArray("20240305|11") << Values{SqlValue::utf8("20240305"), SqlValue::number(1)} << false;
        QTest::newRow("an integer longer") << QByteArray("20240305|11") << Values{SqlValue::utf8("20240305"), SqlValue::number(110)} << false;
        QTest::newRow("a real as its text") << QByteArray("8.5|x") << Values{SqlValue::utf8("8.5"), SqlValue::utf8("x")} << true;
        QTest::newRow("NULL and empty") << QByteArray("||") << Values{SqlValue::null(), SqlValue::utf8(""), SqlValue::null()} << true;
        QTest::newRow("escapes") << QByteArray("30 \\| м \\\\|x") << Values{SqlValue::utf8("30 | м \\"), SqlValue::utf8("x")} << true;
        QTest::newRow("an escape missing") << QByteArray("30 | м|x") << Values{SqlValue::utf8("30 | м"), SqlValue::utf8("x")} << false;
        QTest::newRow("a field more in the image") << QByteArray("a|b|c") << Values{SqlValue::utf8("a"), SqlValue::utf8("b")} << false;
        QTest::newRow("a field less in the image") << QByteArray("a|b") << Values{SqlValue::utf8("a"), SqlValue::utf8("b"), SqlValue::utf8("")} << false;
        QTest::newRow("a value cut short") << QByteArray("a|b") << Values{SqlValue::utf8("a"), SqlValue::utf8("bc")} << false;
    }
    void imageMatchesAsTheText()
    {
        QFETCH(QByteArray, image);
        QFETCH(Values, columns);
        QFETCH(bool, matches);
        QCOMPARE(book::imageMatches(image, columns), matches);
        // The text of the same columns, as the image is defined.
        QList<QByteArray> texts;
        for (const shell::SqlValue& v : columns)
            texts << (v.kind == shell::SqlValue::Kind::Integer ? QByteArray::number(v.integer) : v.text.toByteArray());
        const std::vector<QByteArrayView> views(texts.cbegin(), texts.cend());
        QCOMPARE(book::storedImage(views) == image, matches);
        // The image made from the columns, which the check compares by digest.
        QByteArray made("left over");
        book::valuesImageInto(made, columns);
        QCOMPARE(made == image, matches);
    }
};

ORV_TEST(HistoryBatchTest)
#include "tst_historybatch.moc"
