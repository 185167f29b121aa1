// What the history window shows of a stored row, and which rows its period finds: by the
// entry's day before or after a change, or by the day the change was made.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/windows/historywindow.h"
#include "shell/db.h"

#include <QTest>

using namespace Qt::StringLiterals;
using orvtest::TempDatabase;

// Checks how historyRow turns a stored history row into the text of one column, and which rows the
// query built by historyQuery finds for a period. shownRow passes the stored fields, plus a map
// from absence-kind keys to names, and compares one column's text. periodFinds inserts four fixed
// history rows and runs the query through shell::SQL. It then compares the keys found, in order,
// with the expected ones, filtering by entry day or by the day of the change.
class HistoryViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { orvtest::ScriptedSeam::current().clear(); }

    // A stored row (ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, employee, Pred, Potoa) and
    // what one of its columns shows.
    void shownRow_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        // The reason contains the same '|' separators as the stored values of entries and
        // absences. A closing's column must show it whole and not split it into fields.
        const QString reason = u"плата|"_s.repeated(17) + u"крај"_s;
        QTest::newRow("the time of the change")
            << QStringList{u"1"_s, u"2027-03-15 09:30:05"_s, u"ана"_s, u"DODADEN"_s} << 1 << u"15.03.2027 09:30:05"_s;
        // Kind 51 is in the kinds map, so the absence is shown with the kind's name.
        QTest::newRow("an absence's kind by its name")
            << QStringList{u"2"_s, u"2027-03-15 09:30:05"_s, u"ана"_s, u"OTSUSTVODODADENO"_s, {}, u"20240506"_s, {}, {},
                           u"63|11|51|20240506|20240508|море"_s}
            << 8 << u"ID 63; 06.05.2024–08.05.2024; Годишен одмор; забелешка море"_s;
        // Kind 58 is not in the map, so the column falls back to naming the kind by its key.
        QTest::newRow("a kind gone since, by its key")
            << QStringList{u"3"_s, u"2027-03-15 09:30:05"_s, u"ана"_s, u"OTSUSTVODODADENO"_s, {}, u"20240506"_s, {}, {},
                           u"63|11|58|20240506|20240508|"_s}
            << 8 << u"ID 63; 06.05.2024–08.05.2024; Вид на отсуство 58"_s;
        QTest::newRow("a closing's reason of the entry's separators")
            << QStringList{u"4"_s, u"2027-03-15 09:30:05"_s, u"ана"_s, u"ZATVOREN"_s, {}, u"20240301"_s, {}, {}, reason}
            << 8 << reason;
    }
    void shownRow()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, column);
        QFETCH(QString, shown);
        const QHash<QString, QString> kinds{{u"51"_s, u"Годишен одмор"_s}};
        // A stored row shorter than the column index gives an empty value, through value.
        QCOMPARE(book::historyRow(stored, kinds).value(column), shown);
    }

    // The rows a filter finds among: an entry added on 31.03 and moved to 01.04 the next day,
    // March closed on 05.04, an absence of April recorded on 20.03.
    void periodFinds_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("byChangeDay");
        QTest::addColumn<QStringList>("found");
        // Row 2's new day is 01.04, but the day before its change, 31.03, falls in March, so it is
        // found. Row 3, March's closing, is dated 01.03.
        QTest::newRow("March, by the entry's day, before or after")
            << QDate(2024, 3, 1) << QDate(2024, 3, 31) << false << QStringList{u"1"_s, u"2"_s, u"3"_s};
        // Row 2 by its new day, and row 4, whose absence starts on 05.04.
        QTest::newRow("April, by the entry's day") << QDate(2024, 4, 1) << QDate(2024, 4, 30) << false
                                                   << QStringList{u"2"_s, u"4"_s};
        // An invalid end date leaves the period open after its start.
        QTest::newRow("from April on") << QDate(2024, 4, 1) << QDate() << false << QStringList{u"2"_s, u"4"_s};
        // By the day of the change, row 2 (01.04 at 11:00) and row 3 (05.04 at 08:00) are found,
        // so a change made during the last day counts.
        QTest::newRow("the days the changes were made")
            << QDate(2024, 4, 1) << QDate(2024, 4, 5) << true << QStringList{u"2"_s, u"3"_s};
        // Row 1 was made on 31.03 and row 4 on 20.03. Row 4's absence falls in April, but only the
        // day of the change counts here.
        QTest::newRow("March's changes") << QDate(2024, 3, 1) << QDate(2024, 3, 31) << true
                                         << QStringList{u"1"_s, u"4"_s};
    }
    void periodFinds()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, byChangeDay);
        QFETCH(QStringList, found);
        TempDatabase db;
        orvtest::addBookPeople(db);
        // Each row has a placeholder hash. Only the columns the query filters on matter here.
        db.exec(u"INSERT INTO IstorijaKniga (ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, VraboteniID, Pred, Potoa, Hash) "
                "VALUES (1, '2024-03-31 10:00:00', 'ана', 'DODADEN', 1, '20240331', 11, '', '20240331|11|1', 'h'), "
                "(2, '2024-04-01 11:00:00', 'ана', 'IZMENET', 1, '20240401', 11, '20240331|11|1', '20240401|11|1', 'h'), "
                "(3, '2024-04-05 08:00:00', 'ана', 'ZATVOREN', NULL, '20240301', NULL, '', 'плата', 'h'), "
                "(4, '2024-03-20 12:00:00', 'ана', 'OTSUSTVODODADENO', NULL, '20240405', 11, '', "
                "'5|11|51|20240405|20240406|', 'h')"_s);
        const book::HistoryQuery query = book::historyQuery({from, to, std::nullopt, byChangeDay});
        QStringList keys;
        // The query's text and bound values run as they are, and column 0 is the row's ID.
        for (const QStringList& row : shell::SQL(db.db(), query.text, query.values).rows)
            keys << row.value(0);
        QCOMPARE(keys, found);
    }
};

ORV_TEST(HistoryViewTest)
#include "tst_historyview.moc"
