// The generation of a period as a pure function: which rows a period gets, in which order,
// and what each row holds.
#include "tests/common/testregistry.h"

#include "book/genknigadata.h"
#include "gridtoolbar/liststate.h"
#include "platform/uisettings.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"

#include <QTest>

using namespace Qt::StringLiterals;
using book::GenEmployee;

namespace {

// 07.03.2025 is a Friday; 08.03 Saturday, 09.03 Sunday, 10.03 Monday, 11.03 Tuesday.
QDate day(int d) { return QDate(2025, 3, d); }

// Ана goes to work, Борис goes to work and is a member of a community, Весна does not go.
QList<GenEmployee> staff(const QString& who)
{
    // Ана works 08:00–16:00 with a "30 мин" pause on weekdays and 09:00–13:30 on Saturday; the six
    // cells go weekday start, pause, end, then Saturday start, pause, end, the order
    // spansOfTheSchedule also relies on.
    GenEmployee ana{1, u"Ана Петровска"_s, true,
                    {u"08:00"_s, u"30 мин"_s, u"16:00"_s, u"09:00"_s, u"15 мин"_s, u"13:30"_s}};
    // Борис's Saturday runs overnight from 22:00 to 06:00, and both his pauses are blank, so a
    // work row for him carries an empty pause cell.
    GenEmployee boris{2, u"Борис Илиев"_s, true,
                      {u"07:45"_s, u""_s, u"16:15"_s, u"22:00"_s, u""_s, u"06:00"_s}};
    // Весна has a full schedule but her going-to-work flag is false, so any row generated for id 3
    // means that flag was ignored.
    GenEmployee vesna{3, u"Весна Ристова"_s, false,
                      {u"08:00"_s, u""_s, u"16:00"_s, u"08:00"_s, u""_s, u"12:00"_s}};
    QList<GenEmployee> list;
    // Each character picks one employee, so the list keeps the string's order and repeats. Any
    // character other than 'A' or 'B' yields Весна.
    for (QChar c : who)
        list.append(c == u'A' ? ana : c == u'B' ? boris : vesna);
    return list;
}

// Community days are only ever set for Борис (id 2), because the test rows name no other member.
book::PeriodDays daysOf(const QStringList& holidays, const QStringList& borisCommunityDays)
{
    book::PeriodDays days;
    for (const QString& h : holidays)
        days.holidays.insert(h);
    for (const QString& c : borisCommunityDays)
        days.communityDays[2].insert(c);
    return days;
}

// A row as "date id kind": W a weekday work row, S a Saturday work row, Z a zero row. The kind
// is read from the cells, and every cell is checked against what that kind must hold.
QString describe(const QStringList& row, const QList<GenEmployee>& employees)
{
    // The employee is found by the id cell. If the id matches no one, or the fixed cells are
    // wrong, the whole row is returned joined, so the comparison in periodRows prints what was
    // actually built.
    const qint64 id = row.value(book::kColVraboteniId).toLongLong();
    const GenEmployee* e = nullptr;
    for (const GenEmployee& candidate : employees)
        if (candidate.id == id)
            e = &candidate;
    if (!e || row.size() != book::kBookColumns || row.at(book::kColId) != u"0"_s
        || row.at(book::kColVraboten) != e->name || !row.at(book::kColKomentar).isEmpty())
        return u"bad row "_s + row.join(u'|');
    QString kind;
    // An empty shift cell marks a zero row. Anything else is checked against the full work row
    // that the schedule implies.
    if (row.at(book::kColSmena).isEmpty()) {
        // A zero row has a blank shift and pause, 00:00 as start and end, twelve "0" count cells,
        // a blank remark and the id: 21 cells in all.
        const QStringList zero{u"0"_s, row.at(1), e->name, u""_s, u"00:00"_s, u""_s, u"00:00"_s,
                               u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                               u"0"_s, u"0"_s, u"0"_s, u""_s, QString::number(id)};
        kind = row == zero ? u"Z"_s : u"bad zero row "_s + row.join(u'|');
    } else {
        // A row counts as Saturday only if start, end and pause all equal the Saturday schedule.
        // For both workers in staff the weekday start differs from the Saturday start, so the two
        // kinds cannot be confused.
        const bool saturday = row.at(book::kColPocetok) == e->prva.pocetokSab
                              && row.at(book::kColKraj) == e->prva.krajSab
                              && row.at(book::kColPauza) == e->prva.pauzaSab;
        // The span is end minus start, with no pause deducted. Борис's Saturday, 22:00 to 06:00,
        // gives 8 hours 0 minutes across midnight.
        const auto span = saturday ? registers::KRAJMINUSPOCETOK(e->prva.pocetokSab, e->prva.krajSab)
                                   : registers::KRAJMINUSPOCETOK(e->prva.pocetokPonPet, e->prva.krajPonPet);
        // Hours and minutes are right-justified to two places, as the grid shows them: 8 hours
        // becomes " 8", 0 minutes becomes " 0".
        const QString h = QString::number(span.hours).rightJustified(2), m = QString::number(span.minutes).rightJustified(2);
        // In a work row the span appears twice, as regular work in cells 7–8 and as effective
        // hours in cells 17–18. The eight category cells between them are "0".
        const QStringList work{u"0"_s, row.at(1), e->name, u"1"_s,
                               saturday ? e->prva.pocetokSab : e->prva.pocetokPonPet,
                               saturday ? e->prva.pauzaSab : e->prva.pauzaPonPet,
                               saturday ? e->prva.krajSab : e->prva.krajPonPet,
                               h, m, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, h, m,
                               u""_s, QString::number(id)};
        kind = row == work ? (saturday ? u"S"_s : u"W"_s) : u"bad work row "_s + row.join(u'|');
    }
    // The row is reduced to "dd.mm id kind" by keeping the first five characters of the date, e.g.
    // "07.03 2 W".
    return row.at(book::kColDatum).left(5) + u' ' + QString::number(id) + u' ' + kind;
}

} // namespace

class GenKnigaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }
    void periodRows_data();
    void periodRows();
    void communityDaysApart();
    void spansOfTheSchedule_data();
    void spansOfTheSchedule();
    void employeeFromSelectRow();
    void everyColumnWritten();
    void countLine_data();
    void countLine();
};

void GenKnigaTest::periodRows_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("holidays");
    QTest::addColumn<QStringList>("communityDays");   // Борис's
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    // With the first day after the last, the period is empty and so is the row list, whoever is on
    // staff.
    QTest::newRow("first day after the last gives nothing")
        << u"ABC"_s << day(11) << day(10) << none << none << QStringList{};
    // Весна (C) is in every list but never gets a row, because she does not go to work.
    QTest::newRow("a plain Friday: work rows for those who go to work")
        << u"ABC"_s << day(7) << day(7) << none << none << QStringList{u"07.03 1 W"_s, u"07.03 2 W"_s};
    QTest::newRow("a Sunday: zero rows")
        << u"ABC"_s << day(9) << day(9) << none << none << QStringList{u"09.03 1 Z"_s, u"09.03 2 Z"_s};
    QTest::newRow("a state holiday on a Tuesday: zero rows")
        << u"ABC"_s << day(11) << day(11) << QStringList{u"11.03.2025"_s} << none
        << QStringList{u"11.03 1 Z"_s, u"11.03 2 Z"_s};
    // The holiday falls on Sunday 09.03, which is already free, so the following Monday becomes a
    // zero row as well.
    QTest::newRow("the Monday after a Sunday state holiday: zero rows")
        << u"ABC"_s << day(9) << day(10) << QStringList{u"09.03.2025"_s} << none
        << QStringList{u"09.03 1 Z"_s, u"09.03 2 Z"_s, u"10.03 1 Z"_s, u"10.03 2 Z"_s};
    // The Sunday holiday lies before the period's first day, yet Monday is still freed. The
    // holidays handed in must therefore reach back at least to that Sunday.
    QTest::newRow("a Sunday holiday read from the day before the period still frees Monday")
        << u"AB"_s << day(10) << day(10) << QStringList{u"09.03.2025"_s} << none
        << QStringList{u"10.03 1 Z"_s, u"10.03 2 Z"_s};
    QTest::newRow("a plain Saturday: work rows from the Saturday schedule")
        << u"ABC"_s << day(8) << day(8) << none << none << QStringList{u"08.03 1 S"_s, u"08.03 2 S"_s};
    // A holiday on Saturday gives zero rows instead of Saturday work rows.
    QTest::newRow("a state holiday on a Saturday: zero rows")
        << u"ABC"_s << day(8) << day(8) << QStringList{u"08.03.2025"_s} << none
        << QStringList{u"08.03 1 Z"_s, u"08.03 2 Z"_s};
    QTest::newRow("a community day: a zero row for its member only")
        << u"ABC"_s << day(7) << day(7) << none << QStringList{u"07.03.2025"_s}
        << QStringList{u"07.03 1 W"_s, u"07.03 2 Z"_s};
    // On Saturday the community day still frees only Борис; Ана gets her Saturday schedule.
    QTest::newRow("a community day on a Saturday: zero row for the member, Saturday work for the rest")
        << u"AB"_s << day(8) << day(8) << none << QStringList{u"08.03.2025"_s}
        << QStringList{u"08.03 1 S"_s, u"08.03 2 Z"_s};
    // A ten-day range with a holiday in it still gives nothing for an employee who does not go to
    // work.
    QTest::newRow("an employee who does not go to work gives nothing")
        << u"C"_s << day(3) << day(12) << QStringList{u"11.03.2025"_s} << none << QStringList{};
    // Rows come date by date, and within each date employees follow the list order: "BCA" puts id
    // 2 before id 1.
    QTest::newRow("Friday to Tuesday, date-major, employees in their order")
        << u"BCA"_s << day(7) << day(11) << none << none
        << QStringList{u"07.03 2 W"_s, u"07.03 1 W"_s, u"08.03 2 S"_s, u"08.03 1 S"_s,
                       u"09.03 2 Z"_s, u"09.03 1 Z"_s, u"10.03 2 W"_s, u"10.03 1 W"_s,
                       u"11.03 2 W"_s, u"11.03 1 W"_s};
}

void GenKnigaTest::periodRows()
{
    QFETCH(QString, who);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, holidays);
    QFETCH(QStringList, communityDays);
    QFETCH(QStringList, expected);

    const QList<GenEmployee> employees = staff(who);
    QStringList got;
    // Each generated row is described against the same employee list it was built from.
    for (const QStringList& row :
         book::generatePeriod(employees, daysOf(holidays, communityDays), first, last))
        got << describe(row, employees);
    QCOMPARE(got, expected);
}

// Employees with the same community days share their day kinds; one more or one fewer such
// day sets an employee apart, whatever the order they come in.
void GenKnigaTest::communityDaysApart()
{
    const registers::ShiftWeek week{u"08:00"_s, u""_s, u"16:00"_s, u"08:00"_s, u""_s, u"12:00"_s};
    QList<GenEmployee> employees;
    // All five share one schedule, so only their community days can separate them.
    for (qint64 id = 1; id <= 5; ++id)
        employees.append({id, u"Вработен "_s + QString::number(id), true, week});
    book::PeriodDays days;
    days.communityDays[1] = {u"07.03.2025"_s};
    days.communityDays[2] = {u"07.03.2025"_s, u"10.03.2025"_s};
    days.communityDays[3] = {u"07.03.2025"_s};
    // Employee 5 lists the same two days as employee 2 in the opposite order, and gets the same
    // day kinds.
    days.communityDays[5] = {u"10.03.2025"_s, u"07.03.2025"_s};
    QStringList got;
    // The weekend rows of 08 and 09 March are dropped, leaving Friday and Monday.
    for (const QStringList& row : book::generatePeriod(employees, days, day(7), day(10)))
        if (row.at(book::kColDatum) != u"08.03.2025"_s && row.at(book::kColDatum) != u"09.03.2025"_s)
            got << row.at(book::kColDatum).left(2) + u' ' + row.at(book::kColVraboteniId) + u' '
                       + (row.at(book::kColSmena).isEmpty() ? u"Z"_s : u"W"_s);
    // On Friday everyone with a community day on 07.03 is free, and only 4, who has none, works.
    // On Monday only 2 and 5, who hold 10.03, are free.
    QCOMPARE(got, (QStringList{u"07 1 Z"_s, u"07 2 Z"_s, u"07 3 Z"_s, u"07 4 W"_s, u"07 5 Z"_s,
                               u"10 1 W"_s, u"10 2 Z"_s, u"10 3 W"_s, u"10 4 W"_s, u"10 5 Z"_s}));
}

void GenKnigaTest::spansOfTheSchedule_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::newRow("eight hours") << u"08:00"_s << u"16:00"_s << u" 8"_s << u" 0"_s;
    QTest::newRow("borrowed hour, no pause deducted") << u"07:45"_s << u"16:15"_s << u" 8"_s << u"30"_s;
    // An end earlier than the start wraps past midnight: 22:30 to 06:15 is 7 hours 45 minutes.
    QTest::newRow("night shift") << u"22:30"_s << u"06:15"_s << u" 7"_s << u"45"_s;
    // An end 15 minutes before the start counts as almost a full day, 23:45, not as a negative
    // span.
    QTest::newRow("nearly a whole day") << u"22:30"_s << u"22:15"_s << u"23"_s << u"45"_s;
    // Blank start and end give zero hours and zero minutes, padded " 0".
    QTest::newRow("a blank schedule") << u""_s << u""_s << u" 0"_s << u" 0"_s;
}

// The work row of a weekday, and of a Saturday, carry the schedule's span as regular work
// and as the effective hours, nothing else.
void GenKnigaTest::spansOfTheSchedule()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    // Friday 07.03 exercises the weekday half of the schedule and Saturday 08.03 the Saturday
    // half. The other half is filled with "x", "y", "z", so reading the wrong half shows in the
    // row.
    for (const int d : {7, 8}) {
        GenEmployee e{42, u"Зоран Ѕвездан"_s, true, {}};
        if (d == 8) {
            e.prva = {u"x"_s, u"y"_s, u"z"_s, start, u"пауза"_s, end};
        } else {
            e.prva = {start, u"пауза"_s, end, u"x"_s, u"y"_s, u"z"_s};
        }
        // Empty period days mean no holidays and no community days, so each call yields exactly
        // one work row.
        const QList<QStringList> rows = book::generatePeriod({e}, {}, day(d), day(d));
        QCOMPARE(rows.size(), 1);
        const QStringList expected{u"0"_s, platform::dateToText(day(d)), u"Зоран Ѕвездан"_s, u"1"_s, start,
                                   u"пауза"_s, end, hours, minutes, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                                   u"0"_s, u"0"_s, u"0"_s, hours, minutes, u""_s, u"42"_s};
        QCOMPARE(rows.first(), expected);
    }
}

void GenKnigaTest::employeeFromSelectRow()
{
    // The items of STRSELECTVRA: ID, Ime, TatkovoIme, Prezime, MaticenBroj, DatumNaRadjanje,
    // MestoNaRadjanje, Adresa, EMail, OdiNaRabota, the first shift, the second shift, LinkFoto.
    QStringList row{u"17"_s, u" Ана"_s, u"Марко"_s, u"Петровска "_s, u"0101990455001"_s, u""_s, u""_s,
                    u""_s, u""_s, u"1"_s, u"08:00"_s, u"30"_s, u"16:00"_s, u"09:00"_s, u"15"_s,
                    u"13:00"_s, u"14:00"_s, u"30"_s, u"22:00"_s, u"10:00"_s, u""_s, u"14:00"_s, u""_s};
    // The row's cells are: 0 id, 1 first name, 2 father's name, 3 surname, 9 the going-to-work
    // flag, 10–15 the first shift, 16–21 the second shift.
    GenEmployee e = book::genEmployeeFromRow(row);
    QCOMPARE(e.id, 17);
    // The name is first name, one space, surname; the father's name is left out and the padding
    // stays, so " Ана" and "Петровска " give " Ана Петровска ".
    QCOMPARE(e.name, u" Ана Петровска "_s);   // as stored: the grid shows what the book holds
    QVERIFY(e.goesToWork);
    // Only cells 10–15 go into prva. The second shift, from 13:00 onward in this row, is not part
    // of it.
    const registers::ShiftWeek first{u"08:00"_s, u"30"_s, u"16:00"_s, u"09:00"_s, u"15"_s, u"13:00"_s};
    QCOMPARE(e.prva, first);
    // Only "1" means going to work; "0", an empty cell and "2" all read as not going.
    for (const QString& flag : {u"0"_s, u""_s, u"2"_s}) {
        row[9] = flag;
        QVERIFY2(!book::genEmployeeFromRow(row).goesToWork, qPrintable(flag));
    }
}

// The save writes each cell of a preview row into its own column: the ten category cells
// hold values apart from each other, as the grid shows them (right-aligned), so that two
// columns swapped or a cell read from its neighbour shows in the rows read back.
void GenKnigaTest::everyColumnWritten()
{
    orvtest::TempDatabase db;
    // The two ids match the last cell of the preview rows below, so each row is written for an
    // existing employee.
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES "
            "(31, 'Ана', 'Петровска', '0101990455001', 1), (32, 'Борис', 'Илиев', '0202991450002', 1)"_s);
    gridtoolbar::ListState rows(shell::T.AHEADERSKNIGA);
    // The counts 1/41 to 5/45 and 18/35 are distinct on purpose and unrelated to 06:00–00:35.
    // Right-aligned cells such as " 1" must be stored as the integer 1.
    rows.setRows({
        {u"0"_s, u"12.03.2025"_s, u"Ана Петровска"_s, u"1"_s, u"06:00"_s, u"30 мин"_s, u"00:35"_s, u" 1"_s,
         u"41"_s, u" 2"_s, u"42"_s, u" 3"_s, u"43"_s, u" 4"_s, u"44"_s, u" 5"_s, u"45"_s, u"18"_s, u"35"_s,
         u"прва"_s, u"31"_s},
        {u"0"_s, u"16.03.2025"_s, u"Борис Илиев"_s, u""_s, u"00:00"_s, u""_s, u"00:00"_s, u"0"_s, u"0"_s,
         u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u""_s, u"32"_s},
    });
    // Rows no generation would build: the write takes them as the grid holds them.
    QCOMPARE(book::writeGenerated(db.db(), book::previewEntries(rows)).fault, book::WriteFault::None);
    // Datum is stored as yyyymmdd. Shift "1" goes in as an integer, while the blank shift of the
    // zero row stays as empty text. The count columns are integers, and the remark is kept as
    // written.
    QCOMPARE(shell::SQL(db.db(), u"SELECT Datum, VraboteniID, Smena, typeof(Smena), Pocetok, Pauza, Kraj, "
                                 "RedovnaRabotaCasovi, RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, "
                                 "PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, "
                                 "NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, "
                                 "RabotaVoNedelaMinuti, typeof(RabotaVoNedelaMinuti), Komentar FROM Kniga ORDER BY ID"_s).rows,
             (QList<QStringList>{
                 QStringList{u"20250312"_s, u"31"_s, u"1"_s, u"integer"_s, u"06:00"_s, u"30 мин"_s, u"00:35"_s, u"1"_s,
                  u"41"_s, u"2"_s, u"42"_s, u"3"_s, u"43"_s, u"4"_s, u"44"_s, u"5"_s, u"45"_s, u"integer"_s,
                  u"прва"_s},
                 QStringList{u"20250316"_s, u"32"_s, u""_s, u"text"_s, u"00:00"_s, u""_s, u"00:00"_s} + QStringList(10, u"0"_s)
                     + QStringList{u"integer"_s, u""_s},
             }));
}

void GenKnigaTest::countLine_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("number");
    // The number is right-justified to six places after the label text: 12 becomes four spaces
    // then "12".
    QTest::newRow("12 rows") << 12 << u"    12"_s;
    QTest::newRow("1234 rows") << 1234 << u"  1234"_s;
    QTest::newRow("a year of 1,000 employees") << 365000 << u"365000"_s;
    // Seven digits are written whole, with no padding.
    QTest::newRow("more than six places, never cut") << 1234567 << u"1234567"_s;
}

void GenKnigaTest::countLine()
{
    QFETCH(int, count);
    QFETCH(QString, number);
    // The expected line is the count label text followed directly by the padded number.
    QCOMPARE(book::countLine(count), shell::T.CVALUEVKUPNOSTAVKIKNIGA + number);
}

ORV_TEST(GenKnigaTest)
#include "tst_genkniga.moc"
