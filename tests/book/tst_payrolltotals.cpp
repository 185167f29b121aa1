// The payroll totals: hours and minutes carried once, decimal hours rounded once after summing,
// and the totals of a period read over a database, its first and last day in, the days around
// it out.
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/payrolltotals.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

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
    void withAbsences_data();
    void withAbsences();
    void columnTotals();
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
    // A generated zero row is no day with hours.
    addEntry(db, 41, u"20260308"_s, {});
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
    // The decimal hours are headed as such, never as the hour part of the book's "РР ч" and "РР м".
    QCOMPARE(headers, (QStringList{u"Вработен"_s, u"РР"_s, u"РР дец."_s, u"ПР"_s, u"ПР дец."_s, u"РП"_s,
                                   u"РП дец."_s, u"НР"_s, u"НР дец."_s, u"РН"_s, u"РН дец."_s, u"Вк"_s,
                                   u"Вк дец."_s, u"Денови"_s, u"VraboteniID"_s}));
    QCOMPARE(columns.at(13).column.toolTip, shell::T.CTOOLTIPDENOVI);

    const auto totals = book::readTotals(db.db(), {QDate(2026, 3, 1), QDate(2026, 3, 31), {}});
    QVERIFY(totals);
    QCOMPARE(totals->size(), 3);
    // By the name as shown: Ана Трајковска, Борис Петров, Гоце Илиев.
    QCOMPARE(book::totalsRow(columns, totals->at(0)),
             (QStringList{u"Ана Трајковска"_s, u"1:00"_s, u"1,00"_s, u"0:00"_s, u"0,00"_s, u"0:00"_s,
                          u"0,00"_s, u"8:30"_s, u"8,50"_s, u"0:00"_s, u"0,00"_s, u"9:30"_s,
                          u"9,50"_s, u"3"_s, u"41"_s}));
    QCOMPARE(book::totalsRow(columns, totals->at(1)),
             (QStringList{u"Борис Петров"_s, u"1:05"_s, u"1,08"_s, u"2:10"_s, u"2,17"_s, u"3:15"_s,
                          u"3,25"_s, u"4:20"_s, u"4,33"_s, u"5:25"_s, u"5,42"_s, u"16:15"_s,
                          u"16,25"_s, u"1"_s, u"17"_s}));
    QCOMPARE(book::totalsRow(columns, totals->at(2)),
             (QStringList{u"Гоце Илиев"_s, u"0:20"_s, u"0,33"_s, u"0:20"_s, u"0,33"_s, u"0:00"_s,
                          u"0,00"_s, u"0:20"_s, u"0,33"_s, u"0:00"_s, u"0,00"_s, u"1:00"_s,
                          u"1,00"_s, u"1"_s, u"29"_s}));
    // The decimal hours are numbers of two places in the spreadsheet, the days whole numbers.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString header = columns.at(i).column.header;
        const gridtoolbar::ExportKind expected = header.endsWith(u"дец."_s) ? gridtoolbar::ExportKind::Number
                                                 : header == u"Денови"_s    ? gridtoolbar::ExportKind::WholeNumber
                                                                            : gridtoolbar::ExportKind::Text;
        QCOMPARE(int(columns.at(i).column.exportAs), int(expected));
    }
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

void PayrollTotalsTest::withAbsences_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("employee");
    QTest::addColumn<QStringList>("expected");   // "name days" and each absence column "code days"
    // Ана: annual leave Friday 01.03 to Tuesday 12.03.2024, on which lie Sunday 03.03, the
    // holiday it carries to Monday 04.03, holiday Saturday 09.03 and Sunday 10.03; an entry of
    // Sunday work on 10.03 within it and one of regular work on 13.03 after it. Весна: sick
    // leave Monday 18.03 to Friday 22.03, and no row of the book at all. Ѓорѓи: a day's work
    // on 05.03 and no absence.
    const QDate first(2024, 3, 1), last(2024, 3, 31);
    QTest::newRow("the month: a leave without rows listed, in the order of the names")
        << first << last << QString()
        << QStringList{u"Ана Петровска 2 ГО8 БО0"_s, u"Весна Стојанова 0 ГО0 БО5"_s, u"Ѓорѓи Арсов 1 ГО0 БО0"_s};
    QTest::newRow("a leave with no rows, its employee chosen")
        << first << last << u"13"_s << QStringList{u"Весна Стојанова 0 БО5"_s};
    QTest::newRow("a Sunday and a holiday in a leave count no day")
        << QDate(2024, 3, 3) << QDate(2024, 3, 4) << QString() << QStringList();
    QTest::newRow("a Sunday in a leave with work on it: the work counts, not the day away")
        << QDate(2024, 3, 10) << QDate(2024, 3, 10) << QString() << QStringList{u"Ана Петровска 1"_s};
    QTest::newRow("another's leave is not counted for the one chosen")
        << first << last << u"14"_s << QStringList{u"Ѓорѓи Арсов 1"_s};
}

void PayrollTotalsTest::withAbsences()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, employee);
    QFETCH(QStringList, expected);
    orvtest::TempDatabase db;
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
            "KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES "
            "(14, 'Ѓорѓи', 'Арсов', '0404990455004', 1, '08:00', '', '16:00', '', '', ''), "
            "(11, 'Ана', 'Петровска', '0101990455001', 1, '08:00', '', '16:00', '08:00', '', '13:00'), "
            "(13, 'Весна', 'Стојанова', '0303990455003', 1, '07:00', '', '15:00', '07:00', '', '11:00')"_s);
    db.exec(u"INSERT INTO DrzavniPraznici (Datum, Opis) VALUES ('03.03.2024', 'недела'), ('09.03.2024', 'сабота')"_s);
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (51, 'ГО', 'Годишен одмор', 1), "
            "(52, 'БО', 'Боледување', 1)"_s);
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(61, 11, 51, '20240301', '20240312', ''), (62, 13, 52, '20240318', '20240322', '')"_s);
    addEntry(db, 11, u"20240310"_s, {0, 0, 0, 0, 0, 0, 0, 0, 8, 0});
    addEntry(db, 11, u"20240313"_s, {8, 0});
    addEntry(db, 14, u"20240305"_s, {8, 0});

    const auto payroll = book::readPayrollTotals(db.db(), {from, to, employee});
    QVERIFY(payroll);
    QStringList found;
    for (const book::EmployeeTotals& t : payroll->totals) {
        QString line = t.name + u' ' + QString::number(t.days);
        for (const book::AbsenceKind& kind : payroll->absenceKinds)
            line += u' ' + kind.sifra + QString::number(t.absenceDays.value(kind.id));
        found << line;
    }
    QCOMPARE(found, expected);
}

// The print's row of totals sums the minutes before it rounds, as each row does.
void PayrollTotalsTest::columnTotals()
{
    book::EmployeeTotals a, b;
    a.minutes[0] = 20;
    a.days = 1;
    a.absenceDays[51] = 2;
    b.minutes[0] = 40;
    b.minutes[3] = 61;
    b.days = 3;
    b.absenceDays[51] = 1;
    b.absenceDays[52] = 4;
    const QList<book::TotalsColumn> columns = book::totalsColumns({{51, u"ГО"_s, QString()}, {52, u"БО"_s, QString()}});
    QCOMPARE(book::totalsRow(columns, book::columnTotals({a, b})),
             (QStringList{u"Вкупно"_s, u"1:00"_s, u"1,00"_s, u"0:00"_s, u"0,00"_s, u"0:00"_s, u"0,00"_s,
                          u"1:01"_s, u"1,02"_s, u"0:00"_s, u"0,00"_s, u"2:01"_s, u"2,02"_s, u"4"_s, u"3"_s,
                          u"4"_s, QString()}));
}

ORV_TEST(PayrollTotalsTest)
#include "tst_payrolltotals.moc"
