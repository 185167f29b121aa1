/*
 * These tests decide which kind a day is for an employee: state holiday, Sunday, community day,
 * Saturday or working day. They check both forms: dayKindOf queries the database for one day,
 * while readPeriodDays reads a period's holidays and community days once and dayKindIn classifies
 * days from that result. The fixture stores employees, communities and memberships under keys that
 * never coincide, and March 2024 holidays and community days as dd.MM.yyyy text. The cases cover
 * which kind wins when several apply, the Monday after a Sunday holiday, the edges of a period's
 * read, agreement between both forms over a year, failed queries and the labels.
 */
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/daykind.h"
#include "shell/texts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using book::DayKind;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;

// Registers DayKind so it can be carried in QTest data columns.
Q_DECLARE_METATYPE(book::DayKind)

namespace {

// Employees 11 in community 21; 12 in communities 22 (inactive) and 23; 13 in none. The keys
// of employees, communities, memberships and community days never coincide, so a join or a
// condition on the wrong key finds nothing, or the wrong rows, and a case fails.
constexpr qint64 kMember = 11, kOther = 12, kNone = 13;
constexpr int kOrthodox = 21, kInactive = 22, kCatholic = 23;

void addPeople(const TempDatabase& db)
{
    db.exec(u"INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (21, '01', 'Православна', 1), "
            "(22, '02', 'Исламска', 0), (23, '03', 'Католичка', 1)"_s);
    // Each employee gets a MaticenBroj of zeros followed by its own ID, so the three differ.
    for (qint64 id : {kMember, kOther, kNone})
        db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES (?, 'И', 'П', ?, 1)"_s,
                {id, QString(u"00000000000"_s + QString::number(id))});
    db.exec(u"INSERT INTO VraboteniReligiiZaednici (ID, VraboteniID, ReligiiZaedniciID) "
            "VALUES (31, 11, 21), (32, 12, 22), (33, 12, 23)"_s);
    // The community days' own keys start beyond all of those.
    db.exec(u"INSERT INTO sqlite_sequence (name, seq) VALUES ('NerabotniDenovi', 40)"_s);
}

// The date is stored as given, which lets a case store text that is not a dotted date.
void holiday(const TempDatabase& db, const QString& dotted)
{
    db.exec(u"INSERT INTO DrzavniPraznici (Datum, Opis) VALUES (?, 'празник')"_s, {dotted});
}

void communityDay(const TempDatabase& db, const QString& dotted, int community, const QString& opis = u"ден"_s)
{
    db.exec(u"INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES (?, ?, ?)"_s,
            {dotted, community, opis});
}

// March 2024: the 3rd is a Sunday.
void addMarch(const TempDatabase& db)
{
    addPeople(db);
    holiday(db, u"03.03.2024"_s);            // Sunday: carries to Monday the 4th
    holiday(db, u"09.03.2024"_s);            // Saturday
    holiday(db, u"11.03.2024"_s);            // Monday
    holiday(db, u"28.03.2024"_s);            // Thursday, also a community day
    holiday(db, u"1.03.2024"_s);             // not a dotted date: counts for no day
    communityDay(db, u"17.03.2024"_s, kOrthodox);    // Sunday: no carry
    communityDay(db, u"23.03.2024"_s, kOrthodox);    // Saturday
    communityDay(db, u"27.03.2024"_s, kOrthodox, u"Велики среда"_s);   // Wednesday
    communityDay(db, u"28.03.2024"_s, kOrthodox);
    communityDay(db, u"19.03.2024"_s, kInactive);    // Tuesday, of the inactive community
    communityDay(db, u"29.03.2024"_s, kCatholic);    // Friday, not the member's
}

} // namespace

class DayKindTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kinds_data();
    void kinds();
    void periodStartsOnMondayAfterSundayHoliday();
    void periodEdges_data();
    void periodEdges();
    void bothFormsAgreeOverAYear();
    void communityDescription();
    void failedQueryIsReportedOnce_data();
    void failedQueryIsReportedOnce();
    void labels_data();
    void labels();
};

void DayKindTest::kinds_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("employee");
    QTest::addColumn<DayKind>("kind");
    // A Sunday stays Sunday even when it is a holiday. The holiday moves to the next day instead,
    // as the next row shows.
    QTest::newRow("holiday on Sunday is Sunday") << QDate(2024, 3, 3) << kMember << DayKind::Sunday;
    QTest::newRow("Monday after a Sunday holiday") << QDate(2024, 3, 4) << kMember << DayKind::StateHoliday;
    QTest::newRow("holiday on Saturday") << QDate(2024, 3, 9) << kNone << DayKind::StateHoliday;
    QTest::newRow("holiday on Monday") << QDate(2024, 3, 11) << kNone << DayKind::StateHoliday;
    QTest::newRow("Tuesday after a Monday holiday") << QDate(2024, 3, 12) << kNone << DayKind::WorkingDay;
    QTest::newRow("undotted holiday text") << QDate(2024, 3, 1) << kNone << DayKind::WorkingDay;
    QTest::newRow("community day on Sunday") << QDate(2024, 3, 17) << kMember << DayKind::Sunday;
    QTest::newRow("Monday after it") << QDate(2024, 3, 18) << kMember << DayKind::WorkingDay;
    // On a Saturday a community day wins over Saturday, but only for a member of that community.
    QTest::newRow("community day on Saturday") << QDate(2024, 3, 23) << kMember << DayKind::CommunityDay;
    QTest::newRow("same Saturday, no member") << QDate(2024, 3, 23) << kNone << DayKind::Saturday;
    QTest::newRow("community day on a weekday") << QDate(2024, 3, 27) << kMember << DayKind::CommunityDay;
    QTest::newRow("without memberships") << QDate(2024, 3, 27) << kNone << DayKind::WorkingDay;
    QTest::newRow("another's community") << QDate(2024, 3, 27) << kOther << DayKind::WorkingDay;
    QTest::newRow("another's community, his own") << QDate(2024, 3, 29) << kMember << DayKind::WorkingDay;
    // Community 22 has Status 0, yet employee 12's membership in it still makes the day a
    // community day.
    QTest::newRow("inactive community counts") << QDate(2024, 3, 19) << kOther << DayKind::CommunityDay;
    // When a day is both a holiday and a community day, the state holiday wins.
    QTest::newRow("holiday and community day") << QDate(2024, 3, 28) << kMember << DayKind::StateHoliday;
    QTest::newRow("plain Saturday") << QDate(2024, 3, 30) << kMember << DayKind::Saturday;
    QTest::newRow("plain Sunday") << QDate(2024, 3, 31) << kMember << DayKind::Sunday;
    QTest::newRow("plain weekday") << QDate(2024, 3, 26) << kMember << DayKind::WorkingDay;
    // An unknown employee gets a working day rather than no answer.
    QTest::newRow("no such employee") << QDate(2024, 3, 27) << qint64(99) << DayKind::WorkingDay;
}

void DayKindTest::kinds()
{
    QFETCH(QDate, date);
    QFETCH(qint64, employee);
    QFETCH(DayKind, kind);
    TempDatabase db;
    addMarch(db);
    QCOMPARE(book::dayKindOf(db.db(), date, employee), std::optional<DayKind>(kind));
    // The period form over the month and over the day alone.
    const auto month = book::readPeriodDays(db.db(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    QVERIFY(month);
    QCOMPARE(book::dayKindIn(*month, date, employee), kind);
    // Reading the single day alone must give the same kind. For the Monday after a Sunday holiday
    // this needs the day before to be read with the period.
    const auto day = book::readPeriodDays(db.db(), date, date);
    QVERIFY(day);
    QCOMPARE(book::dayKindIn(*day, date, employee), kind);
}

void DayKindTest::periodStartsOnMondayAfterSundayHoliday()
{
    TempDatabase db;
    addMarch(db);
    const auto days = book::readPeriodDays(db.db(), QDate(2024, 3, 4), QDate(2024, 3, 10));
    QVERIFY(days);
    // The Sunday before the period is read with it; the community days of the period only.
    QCOMPARE(days->holidays, (QSet<QString>{u"03.03.2024"_s, u"09.03.2024"_s}));
    // No community day falls from 4 to 10 March.
    QVERIFY(days->communityDays.isEmpty());
    QCOMPARE(book::dayKindIn(*days, QDate(2024, 3, 4), kNone), DayKind::StateHoliday);
}

void DayKindTest::periodEdges_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::newRow("within a month") << QDate(2024, 3, 12) << QDate(2024, 3, 21);
    QTest::newRow("over the end of a year") << QDate(2024, 12, 31) << QDate(2025, 1, 2);
    QTest::newRow("one day") << QDate(2024, 2, 29) << QDate(2024, 2, 29);
}

// A holiday or a community day on the first and on the last day of a period is read with it,
// and so is a holiday the day before (for the Monday rule); one day further out on either side
// is not.
void DayKindTest::periodEdges()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    TempDatabase db;
    addPeople(db);
    const auto dotted = [](QDate d) { return d.toString(u"dd.MM.yyyy"_s); };
    // Each of five days gets both a holiday and an Orthodox community day: two days before the
    // period, the day before, the first day, the last day and the day after.
    for (QDate d : {first.addDays(-2), first.addDays(-1), first, last, last.addDays(1)}) {
        holiday(db, dotted(d));
        communityDay(db, dotted(d), kOrthodox);
    }
    const auto days = book::readPeriodDays(db.db(), first, last);
    QVERIFY(days);
    // Only the day before, the first day and the last day come back. When first equals last, the
    // set has two members.
    QCOMPARE(days->holidays, (QSet<QString>{dotted(first.addDays(-1)), dotted(first), dotted(last)}));
    // Community days are grouped by employee, and only the Orthodox member has any.
    QCOMPARE(days->communityDays.keys(), QList<qint64>{kMember});
    QCOMPARE(days->communityDays.value(kMember), (QSet<QString>{dotted(first), dotted(last)}));
}

void DayKindTest::bothFormsAgreeOverAYear()
{
    TempDatabase db;
    addPeople(db);
    // Holidays every ninth day and community days every fifth and every eleventh: each falls on
    // every weekday during the year, Sundays and Mondays after them included.
    const QDate first(2024, 1, 1), last(2024, 12, 31);
    // Starting three days before the year puts holidays at the start of the year on every ninth
    // day, like the rest.
    for (QDate d = first.addDays(-3); d <= last; d = d.addDays(9))
        holiday(db, d.toString(u"dd.MM.yyyy"_s));
    for (QDate d = first; d <= last; d = d.addDays(5))
        communityDay(db, d.toString(u"dd.MM.yyyy"_s), kOrthodox);
    for (QDate d = first.addDays(2); d <= last; d = d.addDays(11))
        communityDay(db, d.toString(u"dd.MM.yyyy"_s), kInactive);
    const auto days = book::readPeriodDays(db.db(), first, last);
    QVERIFY(days);
    QSet<DayKind> seen;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        for (qint64 employee : {kMember, kOther, kNone}) {
            const DayKind period = book::dayKindIn(*days, d, employee);
            // Each day and employee must get the same kind from the single-day query as from the
            // period read.
            QCOMPARE(book::dayKindOf(db.db(), d, employee), std::optional<DayKind>(period));
            seen.insert(period);
        }
    }
    // All five kinds occur during the year.
    QCOMPARE(seen.size(), 5);
}

void DayKindTest::communityDescription()
{
    TempDatabase db;
    addMarch(db);
    // Besides the kind, this form returns the community's description.
    const auto kind = book::dayKindWithCommunity(db.db(), QDate(2024, 3, 27), kMember);
    QVERIFY(kind);
    QCOMPARE(kind->kind, DayKind::CommunityDay);
    QCOMPARE(kind->community, u"Православна"_s);
    QCOMPARE(book::dayKindText(kind->kind, kind->community), u"Празник!!,Православна"_s);
    // 26 March is not a community day for the member, so holds is false and opis is empty.
    const auto answer = book::ISPRAZNIKRELIGII(db.db(), QDate(2024, 3, 26), kMember);
    QVERIFY(answer);
    QVERIFY(!answer->holds);
    QVERIFY(answer->opis.isEmpty());
}

void DayKindTest::failedQueryIsReportedOnce_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QDate>("date");
    QTest::newRow("holidays, on a Monday") << u"DrzavniPraznici"_s << QDate(2024, 3, 4);
    QTest::newRow("community days") << u"NerabotniDenovi"_s << QDate(2024, 3, 5);
}

void DayKindTest::failedQueryIsReportedOnce()
{
    QFETCH(QString, dropped);
    QFETCH(QDate, date);
    TempDatabase db;
    addPeople(db);
    // Dropping either table makes the day's query fail. On a Monday the Sunday before is looked up
    // as well.
    db.exec(u"DROP TABLE "_s + dropped);
    auto& seam = ScriptedSeam::current();
    // The failure gives no answer and exactly one Stop message, carrying the database's "no such
    // table" text.
    QCOMPARE(book::dayKindOf(db.db(), date, kMember), std::nullopt);
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().kind, platform::MessageKind::Stop);
    QVERIFY(seam.messages.first().text.contains(u"no such table"_s));
    // The messages are emptied so that the period read is counted from zero.
    seam.takeMessages();
    // The 31-day period read also fails and reports only one message, not one per day.
    QVERIFY(!book::readPeriodDays(db.db(), date, date.addDays(30)));
    QCOMPARE(seam.messages.size(), 1);
    seam.takeMessages();
}

void DayKindTest::labels_data()
{
    QTest::addColumn<DayKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("state holiday") << DayKind::StateHoliday << u"Државен празник!!"_s;
    QTest::newRow("Sunday") << DayKind::Sunday << u"Недела!!"_s;
    QTest::newRow("community day") << DayKind::CommunityDay << u"Празник!!,Исламска"_s;
    QTest::newRow("Saturday") << DayKind::Saturday << u"Сабота!!"_s;
    QTest::newRow("working day") << DayKind::WorkingDay << u"Работен ден (понеделник-петок)"_s;
}

void DayKindTest::labels()
{
    QFETCH(DayKind, kind);
    QFETCH(QString, text);
    orvtest::prepareContext();
    // The same community name is passed for every kind, but only the community day's label
    // includes it.
    QCOMPARE(book::dayKindText(kind, u"Исламска"_s), text);
}

ORV_TEST(DayKindTest)
#include "tst_daykind.moc"
