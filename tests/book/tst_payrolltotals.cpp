// The payroll totals: hours and minutes carried once, decimal hours rounded once after summing,
// and the totals of a period read over a database, its first and last day in, the days around
// it out.
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/payrolltotals.h"
#include "shell/appcontext.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An entry with the categories in order regular, overtime, holiday, night, Sunday (hours, minutes).
void addEntry(const orvtest::TempDatabase& db, qint64 employee, const QString& datum, const QList<int>& c)
{
    QVariantList values{datum, employee};
    for (int i = 0; i < 10; ++i)
        values << qlonglong(c.value(i));
    db.exec(u"INSERT INTO Kniga (Datum, VraboteniID, Pocetok, Pauza, Kraj, Smena, "
            "RedovnaRabotaCasovi, RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, "
            "PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, "
            "NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, Komentar) "
            "VALUES (?, ?, '08:00', '', '16:00', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"_s,
            values);
}

} // namespace

class PayrollTotalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { orvtest::ScriptedSeam::current().clear(); }
    void texts_data();
    void texts();
    void period();
    void oneEmployee();
};

void PayrollTotalsTest::texts_data()
{
    QTest::addColumn<QList<int>>("minutes");   // the minutes of each entry, summed
    QTest::addColumn<QString>("hoursMinutes");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("three entries of 20 minutes") << QList<int>{20, 20, 20} << u"1:00"_s << u"1,00"_s;
    QTest::newRow("one entry of 20 minutes") << QList<int>{20} << u"0:20"_s << u"0,33"_s;
    QTest::newRow("7 h and 90 min") << QList<int>{7 * 60, 90} << u"8:30"_s << u"8,50"_s;
    QTest::newRow("one minute rounds up") << QList<int>{1} << u"0:01"_s << u"0,02"_s;
    QTest::newRow("two minutes round down") << QList<int>{2} << u"0:02"_s << u"0,03"_s;
    QTest::newRow("a minute short of ten hours") << QList<int>{599} << u"9:59"_s << u"9,98"_s;
    QTest::newRow("twelve entries of 7:55") << QList<int>(12, 475) << u"95:00"_s << u"95,00"_s;
    QTest::newRow("nothing") << QList<int>{} << u"0:00"_s << u"0,00"_s;
    QTest::newRow("below zero") << QList<int>{-50} << u"-0:50"_s << u"-0,83"_s;
}

void PayrollTotalsTest::texts()
{
    QFETCH(QList<int>, minutes);
    QFETCH(QString, hoursMinutes);
    QFETCH(QString, decimal);
    long long sum = 0;
    for (const int m : minutes)
        sum += m;
    QCOMPARE(book::hoursMinutesText(sum), hoursMinutes);
    QCOMPARE(book::decimalHoursText(sum), decimal);
}

void PayrollTotalsTest::period()
{
    orvtest::TempDatabase db;
    // Keys that differ from the entries' own, so a join on the wrong key finds no one.
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES "
            "(41, 'Ана', 'Трајковска', '0101990455001', 1), (17, 'Борис', 'Петров', '0202990450002', 1), "
            "(23, 'Весна', 'Ристова', '0303990455003', 1), (29, 'Гоце', 'Илиев', '0404990450004', 1)"_s);
    // Ана: three entries of 20 minutes of regular work, on the first, a middle and the last
    // day; 7 h and 90 min of night work; and one entry on each side just outside.
    addEntry(db, 41, u"20260301"_s, {0, 20});
    addEntry(db, 41, u"20260315"_s, {0, 20, 0, 0, 0, 0, 7, 90});
    addEntry(db, 41, u"20260331"_s, {0, 20});
    addEntry(db, 41, u"20260228"_s, {8, 0});
    addEntry(db, 41, u"20260401"_s, {8, 0});
    // Борис: every category once, so no two columns can trade places unseen.
    addEntry(db, 17, u"20260302"_s, {1, 5, 2, 10, 3, 15, 4, 20, 5, 25});
    // Гоце: three categories of 20 minutes in one entry: 1:00 in all, 1,00, never 0,99.
    addEntry(db, 29, u"20260310"_s, {0, 20, 0, 20, 0, 0, 0, 20});
    // Весна: only outside the period, so no row.
    addEntry(db, 23, u"20260401"_s, {8, 0});

    const QList<book::TotalsColumn> columns = book::totalsColumns();
    QStringList headers;
    for (const book::TotalsColumn& c : columns)
        headers << c.column.header;
    QCOMPARE(headers, (QStringList{u"Вработен"_s, u"РР"_s, u"РР ч"_s, u"ПР"_s, u"ПР ч"_s, u"РП"_s,
                                   u"РП ч"_s, u"НР"_s, u"НР ч"_s, u"РН"_s, u"РН ч"_s, u"Вк"_s,
                                   u"Вк ч"_s, u"Денови"_s, u"VraboteniID"_s}));

    const auto totals = book::readTotals(db.db(), {QDate(2026, 3, 1), QDate(2026, 3, 31), {}});
    QVERIFY(totals);
    QCOMPARE(totals->size(), 3);
    // By surname: Илиев, Петров, Трајковска.
    QCOMPARE(book::totalsRow(columns, totals->at(0)),
             (QStringList{u"Гоце Илиев"_s, u"0:20"_s, u"0,33"_s, u"0:20"_s, u"0,33"_s, u"0:00"_s,
                          u"0,00"_s, u"0:20"_s, u"0,33"_s, u"0:00"_s, u"0,00"_s, u"1:00"_s,
                          u"1,00"_s, u"1"_s, u"29"_s}));
    QCOMPARE(book::totalsRow(columns, totals->at(1)),
             (QStringList{u"Борис Петров"_s, u"1:05"_s, u"1,08"_s, u"2:10"_s, u"2,17"_s, u"3:15"_s,
                          u"3,25"_s, u"4:20"_s, u"4,33"_s, u"5:25"_s, u"5,42"_s, u"16:15"_s,
                          u"16,25"_s, u"1"_s, u"17"_s}));
    QCOMPARE(book::totalsRow(columns, totals->at(2)),
             (QStringList{u"Ана Трајковска"_s, u"1:00"_s, u"1,00"_s, u"0:00"_s, u"0,00"_s, u"0:00"_s,
                          u"0,00"_s, u"8:30"_s, u"8,50"_s, u"0:00"_s, u"0,00"_s, u"9:30"_s,
                          u"9,50"_s, u"3"_s, u"41"_s}));
    // The decimal hours, and only they, are numbers in the spreadsheet.
    for (qsizetype i = 0; i < columns.size(); ++i)
        QCOMPARE(columns.at(i).column.exportAs == gridtoolbar::ExportKind::Number,
                 columns.at(i).column.header.endsWith(u" ч"_s));
}

void PayrollTotalsTest::oneEmployee()
{
    orvtest::TempDatabase db;
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES "
            "(5, 'Ана', 'Трајковска', '0101990455001', 1), (6, 'Борис', 'Петров', '0202990450002', 1)"_s);
    addEntry(db, 5, u"20260302"_s, {8, 0});
    addEntry(db, 6, u"20260302"_s, {7, 0});
    // A stored text is read by the whole number it begins with, as the report by days reads it.
    db.exec(u"UPDATE Kniga SET RedovnaRabotaMinuti = '15 ' WHERE VraboteniID = 6"_s);
    const auto totals = book::readTotals(db.db(), {QDate(2026, 3, 1), QDate(2026, 3, 31), u"6"_s});
    QVERIFY(totals);
    QCOMPARE(totals->size(), 1);
    QCOMPARE(totals->at(0).employeeId, u"6"_s);
    QCOMPARE(book::hoursMinutesText(totals->at(0).effectiveMinutes()), u"7:15"_s);
}

ORV_TEST(PayrollTotalsTest)
#include "tst_payrolltotals.moc"
