/*
 * Tests the book's time arithmetic and how its entries are stored. It checks the span between
 * arrival and departure for every pair of minutes in a day and for named cases, the carrying of
 * minutes into hours, the sum of the work categories, and the change between compact, dotted and
 * QDate forms. The database tests each build their own TempDatabase with a two-employee fixture
 * and a night-shift entry builder. Failed writes are read from the ScriptedSeam's messages, which
 * are emptied after each check.
 */
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/bookentry.h"
#include "registers/timefunc.h"

#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;
using book::BookEntry;
using book::WorkCategory;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using registers::HoursMinutes;

class BookEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySpanOfTheDay();
    void spans_data();
    void spans();
    void normalise_data();
    void normalise();
    void effectiveHours();
    void compactDates_data();
    void compactDates();
    void writeAndReadBack();
    void oneEntryPerEmployeeAndDay_data();
    void oneEntryPerEmployeeAndDay();
};

// Checks every one of the 1440 × 1440 pairs of times against the wrapping difference, and that the
// minutes stay within 0..59. QFAIL stops at the first pair that differs, naming both times and the
// span they gave.
void BookEntryTest::everySpanOfTheDay()
{
    // Index m holds the "HH:MM" text that is m minutes after midnight, so an index can be
    // subtracted as a number.
    std::vector<QString> times;
    for (int m = 0; m < 24 * 60; ++m)
        times.push_back(QString::asprintf("%02d:%02d", m / 60, m % 60));
    for (int a = 0; a < 24 * 60; ++a) {
        for (int d = 0; d < 24 * 60; ++d) {
            const HoursMinutes span = registers::KRAJMINUSPOCETOK(times[size_t(a)], times[size_t(d)]);
            // A departure before the arrival wraps past midnight. For 22:30 (1350) to 22:15
            // (1335), (1335 − 1350 + 1440) % 1440 = 1425, which is 23:45, as in the "almost a day"
            // row.
            const int expected = (d - a + 24 * 60) % (24 * 60);
            if (span.minutes < 0 || span.minutes > 59 || span.hours * 60 + span.minutes != expected)
                QFAIL(qPrintable(times[size_t(a)] + u" to "_s + times[size_t(d)] + u" gives "_s
                                 + QString::number(span.hours) + u":"_s + QString::number(span.minutes)));
        }
    }
}

void BookEntryTest::spans_data()
{
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("departure");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::newRow("day") << u"08:00"_s << u"16:00"_s << 8 << 0;
    // The 15 minutes of 16:15 are fewer than the 45 of 07:45, so an hour is borrowed: 8 hours 30
    // minutes.
    QTest::newRow("borrow") << u"07:45"_s << u"16:15"_s << 8 << 30;
    QTest::newRow("night shift") << u"22:00"_s << u"06:00"_s << 8 << 0;
    QTest::newRow("night, borrow") << u"22:30"_s << u"06:15"_s << 7 << 45;
    QTest::newRow("almost a day") << u"22:30"_s << u"22:15"_s << 23 << 45;
    QTest::newRow("equal") << u"08:30"_s << u"08:30"_s << 0 << 0;
    // Neither an empty schedule nor a mask of blanks counts as a time; both give a zero span.
    QTest::newRow("empty schedule") << u""_s << u""_s << 0 << 0;
    QTest::newRow("blank mask") << u"  :  "_s << u"  :  "_s << 0 << 0;
}

void BookEntryTest::spans()
{
    QFETCH(QString, arrival);
    QFETCH(QString, departure);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QCOMPARE(registers::KRAJMINUSPOCETOK(arrival, departure), (HoursMinutes{hours, minutes}));
}

void BookEntryTest::normalise_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("normalHours");
    QTest::addColumn<int>("normalMinutes");
    // The 135 minutes make 2 hours and 15 minutes, so 7:135 becomes 9:15.
    QTest::newRow("7:135") << 7 << 135 << 9 << 15;
    QTest::newRow("0:60") << 0 << 60 << 1 << 0;
    QTest::newRow("0:59") << 0 << 59 << 0 << 59;
    // 495 minutes are 8 hours and 15 minutes, which carry into 495 hours to give 503:15.
    QTest::newRow("ten boxes of 99") << 495 << 495 << 503 << 15;
}

void BookEntryTest::normalise()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, normalHours);
    QFETCH(int, normalMinutes);
    QCOMPARE(registers::KONVERTHHMM(hours, minutes), (HoursMinutes{normalHours, normalMinutes}));
}

void BookEntryTest::effectiveHours()
{
    BookEntry e;
    e.category(WorkCategory::Regular) = {7, 45};
    e.category(WorkCategory::Overtime) = {1, 30};
    // Regular 7:45 plus overtime 1:30 gives 8:75, which carries to 9:15.
    QCOMPARE(book::effectiveHours(e), (HoursMinutes{9, 15}));
    e.category(WorkCategory::Sunday) = {0, 45};
    // Adding Sunday's 0:45 to 9:15 gives 9:60, which carries to exactly 10:00.
    QCOMPARE(book::effectiveHours(e), (HoursMinutes{10, 0}));
}

void BookEntryTest::compactDates_data()
{
    QTest::addColumn<QString>("compact");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("dotted");
    QTest::newRow("a day") << u"20240229"_s << QDate(2024, 2, 29) << u"29.02.2024"_s;
    QTest::newRow("new year") << u"20250101"_s << QDate(2025, 1, 1) << u"01.01.2025"_s;
    // 2023 has no 29 February, so there is no QDate, yet the dotted form still reorders the
    // digits. Text shorter than eight characters, and empty text, come back unchanged.
    QTest::newRow("no date") << u"20230229"_s << QDate() << u"29.02.2023"_s;
    QTest::newRow("short text") << u"2024"_s << QDate() << u"2024"_s;
    QTest::newRow("empty") << u""_s << QDate() << u""_s;
}

void BookEntryTest::compactDates()
{
    QFETCH(QString, compact);
    QFETCH(QDate, date);
    QFETCH(QString, dotted);
    QCOMPARE(book::fromCompactDate(compact), date);
    QCOMPARE(book::dottedFromCompact(compact), dotted);
    // Only a valid date is turned back into compact text, and it must give the same eight digits.
    if (date.isValid())
        QCOMPARE(book::compactDate(date), compact);
}

namespace {

void addEmployees(const TempDatabase& db)
{
    // Only employees 1 and 2 exist, so Kniga rows for them are accepted and a row for employee 7
    // fails its foreign key.
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES "
            "(1, 'Ана', 'Петровска', '0101990450001', 1), (2, 'Борис', 'Јованов', '0202990450002', 1)"_s);
}

// A night shift from 22:00 to 06:00, split as 6 regular and 2 night hours. A nullopt shift stands
// for a row that belongs to no shift.
BookEntry entry(const QString& datum, qint64 employee, std::optional<int> smena = 1)
{
    BookEntry e;
    e.datum = datum;
    e.vraboteniId = employee;
    e.smena = smena;
    e.pocetok = u"22:00"_s;
    e.pauza = u"30 мин."_s;
    e.kraj = u"06:00"_s;
    e.category(WorkCategory::Regular) = {6, 0};
    e.category(WorkCategory::Night) = {2, 0};
    e.komentar = u"ноќна"_s;
    return e;
}

} // namespace

void BookEntryTest::writeAndReadBack()
{
    TempDatabase db;
    addEmployees(db);
    const BookEntry night = entry(u"20240305"_s, 1);
    const std::optional<qint64> key = book::insertEntry(db.db(), night);
    QVERIFY(key);
    // The typeof columns check the storage class: the shift and the hours must be stored as
    // integers, not text.
    const auto columns = u"Datum, VraboteniID, Smena, typeof(Smena), Pocetok, Pauza, Kraj, "
                         "RedovnaRabotaCasovi, typeof(RedovnaRabotaCasovi), NokjnaRabotaCasovi, "
                         "NokjnaRabotaMinuti, Komentar"_s;
    QCOMPARE(shell::SQL(db.db(), u"SELECT "_s + columns + u" FROM Kniga WHERE ID = ?"_s, {*key}).rows,
             (QList<QStringList>{{u"20240305"_s, u"1"_s, u"1"_s, u"integer"_s, u"22:00"_s, u"30 мин."_s,
                                  u"06:00"_s, u"6"_s, u"integer"_s, u"2"_s, u"0"_s, u"ноќна"_s}}));

    // A zero row of the generation stores an empty shift; the dialog's "neither" stores 0.
    BookEntry changed = entry(u"20240306"_s, 2, std::nullopt);
    changed.id = QString::number(*key);
    // The update moves the row to another date and employee under the same key, so the table still
    // holds one row.
    QVERIFY(book::updateEntry(db.db(), changed));
    QCOMPARE(shell::SQL(db.db(), u"SELECT Datum, VraboteniID, Smena, typeof(Smena) FROM Kniga"_s).rows,
             (QList<QStringList>{{u"20240306"_s, u"2"_s, u""_s, u"text"_s}}));
    changed.smena = 0;
    QVERIFY(book::updateEntry(db.db(), changed));
    // A shift of 0 is stored as 0, which keeps it apart from the empty shift of a generated row.
    QCOMPARE(shell::SQL(db.db(), u"SELECT Smena FROM Kniga"_s).rows, (QList<QStringList>{{u"0"_s}}));
}

void BookEntryTest::oneEntryPerEmployeeAndDay_data()
{
    QTest::addColumn<int>("firstShift");
    QTest::addColumn<int>("secondShift");
    QTest::newRow("same shift") << 1 << 1;
    QTest::newRow("other shift") << 1 << 2;
}

void BookEntryTest::oneEntryPerEmployeeAndDay()
{
    QFETCH(int, firstShift);
    QFETCH(int, secondShift);
    TempDatabase db;
    addEmployees(db);
    QVERIFY(book::insertEntry(db.db(), entry(u"20240305"_s, 1, firstShift)));
    auto& seam = ScriptedSeam::current();
    // The second entry for the same employee and day fails on the UNIQUE constraint even with a
    // different shift. The failed insert returns no key and leaves exactly one database message.
    QVERIFY(!book::insertEntry(db.db(), entry(u"20240305"_s, 1, secondShift)));
    QCOMPARE(seam.messages.size(), 1);
    QVERIFY(seam.messages.first().text.contains(u"UNIQUE"_s));
    seam.takeMessages();
    // Another employee that day, and an employee that does not exist.
    QVERIFY(book::insertEntry(db.db(), entry(u"20240305"_s, 2, secondShift)));
    // Employee 7 is not in Vraboteni, so the insert fails on the foreign key.
    QVERIFY(!book::insertEntry(db.db(), entry(u"20240305"_s, 7)));
    QCOMPARE(seam.messages.size(), 1);
    QVERIFY(seam.messages.first().text.contains(u"FOREIGN KEY"_s));
    seam.takeMessages();
    // Only Ана's first entry and Борис's entry were written; the two refused inserts left nothing.
    QCOMPARE(db.count(u"Kniga"_s), 2);
}

ORV_TEST(BookEntryTest)
#include "tst_bookentry.moc"
