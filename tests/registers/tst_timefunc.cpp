/*
 * Tests the registers time helpers. VALIDTIME decides which "HH:MM" texts are accepted.
 * KONVERTHHMM normalises an hours and minutes pair, and KRAJMINUSPOCETOK gives the span from
 * arrival to departure, wrapping past midnight. IZRVKCASOVIMINUTIPOCKRAJVRABOTENI sums a ShiftWeek
 * into weekday, Saturday and whole-week totals. Each table-driven slot has a _data method that
 * adds rows and a body that fetches them, so column names and types must match between the two.
 * everyValidPair uses clock() to build every valid time and checks the span against modular
 * arithmetic for every arrival and departure pair.
 */
#include "tests/common/testregistry.h"

#include "registers/timefunc.h"

#include <QTest>

using registers::HoursMinutes;

namespace {

// Formats a minute of the day as zero-padded "HH:MM". For 545, 545 / 60 = 9 and 545 % 60 = 5, so
// it gives "09:05". The result is only meaningful for 0 to 1439, which is the range everyValidPair
// passes.
QString clock(int minuteOfDay)
{
    return QStringLiteral("%1:%2")
        .arg(minuteOfDay / 60, 2, 10, QLatin1Char('0'))
        .arg(minuteOfDay % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

class TimeFuncTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validTime_data();
    void validTime();
    void konvert_data();
    void konvert();
    void span_data();
    void span();
    void everyValidPair();
    void weekTotals_data();
    void weekTotals();
};

void TimeFuncTest::validTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("morning") << "08:00" << true;
    QTest::newRow("last minute") << "23:59" << true;
    QTest::newRow("midnight") << "00:00" << true;
    QTest::newRow("hour 24") << "24:00" << false;
    QTest::newRow("minute 60") << "12:60" << false;
    // A part made only of blanks is rejected. The rows that follow show that a digit followed by a
    // padding blank is still accepted.
    QTest::newRow("blank hour") << "  :30" << false;
    QTest::newRow("blank minute") << "08:  " << false;
    QTest::newRow("all blank") << "  :  " << false;
    QTest::newRow("digit then blank") << "8 :00" << true;
    QTest::newRow("minute digit then blank") << "08:5 " << true;
    QTest::newRow("no colon") << "0800" << false;
    QTest::newRow("colon first") << ":00" << false;
    QTest::newRow("colon last") << "08:" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("short parts") << "8:5" << true;
    // Everything after the first colon, here "00:00", is taken as the minute part, and the row
    // expects it to be accepted.
    QTest::newRow("second colon is minute text") << "08:00:00" << true;
    // An hour of fourteen digits is expected to be rejected.
    QTest::newRow("huge hour") << "99999999999999:00" << false;
}

void TimeFuncTest::validTime()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(registers::VALIDTIME(text), valid);
}

void TimeFuncTest::konvert_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("wantHours");
    QTest::addColumn<int>("wantMinutes");
    // 135 minutes is 2 hours and 15 minutes, so 7 h + 135 min comes out as 9:15.
    QTest::newRow("carry twice") << 7 << 135 << 9 << 15;
    QTest::newRow("one hour") << 0 << 60 << 1 << 0;
    QTest::newRow("below an hour") << 0 << 59 << 0 << 59;
    QTest::newRow("week of the example") << 44 << 105 << 45 << 45;
    QTest::newRow("nothing") << 0 << 0 << 0 << 0;
    // Negative minutes keep the total: 23 * 60 - 39 = 1341 minutes, which is 22 h 21 m, with the
    // minutes back inside 0..59.
    QTest::newRow("negative keeps the total") << 23 << -39 << 22 << 21;
}

void TimeFuncTest::konvert()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, wantHours);
    QFETCH(int, wantMinutes);
    const HoursMinutes got = registers::KONVERTHHMM(hours, minutes);
    QCOMPARE(got.hours, wantHours);
    QCOMPARE(got.minutes, wantMinutes);
}

void TimeFuncTest::span_data()
{
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("departure");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::newRow("day") << "08:00" << "16:00" << 8 << 0;
    QTest::newRow("borrow") << "07:45" << "16:15" << 8 << 30;
    // A departure earlier than the arrival wraps past midnight: 24:00 - 22:00 + 06:00 = 8:00.
    QTest::newRow("night shift") << "22:00" << "06:00" << 8 << 0;
    QTest::newRow("night with borrow") << "22:30" << "06:15" << 7 << 45;
    // A departure 15 minutes before the arrival gives 1440 - 15 = 1425 minutes, which is 23:45 and
    // not a negative span.
    QTest::newRow("almost a day") << "22:30" << "22:15" << 23 << 45;
    // Equal times give zero, not a full day.
    QTest::newRow("equal") << "08:30" << "08:30" << 0 << 0;
    QTest::newRow("to midnight") << "16:00" << "00:00" << 8 << 0;
    QTest::newRow("from midnight") << "00:00" << "00:01" << 0 << 1;
    // Blank parts read as 0, so this span runs from 0:00 to 8:00.
    QTest::newRow("blank parts count as 0") << "  :  " << "08:  " << 8 << 0;
    // Text with no colon is read as minutes only, so the span runs from minute 30 to minute 60.
    QTest::newRow("no colon is minutes") << "30" << "01:00" << 0 << 30;
    QTest::newRow("blank digit kept") << "8 :00" << "16:00" << 8 << 0;
}

void TimeFuncTest::span()
{
    QFETCH(QString, arrival);
    QFETCH(QString, departure);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    const HoursMinutes got = registers::KRAJMINUSPOCETOK(arrival, departure);
    QCOMPARE(got.hours, hours);
    QCOMPARE(got.minutes, minutes);
}

// The borrow-and-carry of the span must agree with plain minute arithmetic on a 24-hour
// clock for every pair a user can enter.
void TimeFuncTest::everyValidPair()
{
    // There are 1440 minutes in a day, so the double loop below checks 1440 * 1440 pairs.
    constexpr int kDay = 24 * 60;
    QStringList texts;
    for (int m = 0; m < kDay; ++m) {
        texts.append(clock(m));
        // Each generated text must pass VALIDTIME, so the span check covers only times the
        // validator lets through.
        QVERIFY2(registers::VALIDTIME(texts.last()), qPrintable(texts.last()));
    }
    int wrong = 0;
    QString first;
    for (int a = 0; a < kDay; ++a) {
        for (int d = 0; d < kDay; ++d) {
            // Adding kDay after % turns a negative difference positive. For 22:30 to 06:15, (375 -
            // 1350) % 1440 = -975, and -975 + 1440 = 465 minutes, which is 7:45.
            const int want = ((d - a) % kDay + kDay) % kDay;
            const HoursMinutes got = registers::KRAJMINUSPOCETOK(texts[a], texts[d]);
            // Both the total and a minutes field inside 0..59 must hold. This catches a result
            // such as 6 h 105 m, whose total is right but whose minutes are not normalised.
            if (got.hours * 60 + got.minutes != want || got.minutes < 0 || got.minutes > 59) {
                // Every failure is counted, but only the first pair is kept for the message, so
                // one run reports the full count.
                if (!wrong++)
                    first = texts[a] + QStringLiteral(" to ") + texts[d];
            }
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 wrong spans, first %2").arg(wrong).arg(first)));
}

void TimeFuncTest::weekTotals_data()
{
    QTest::addColumn<QStringList>("times");      // start and end, weekdays then Saturday
    QTest::addColumn<QList<int>>("want");        // weekday h m, Saturday h m, week h m
    // The week total is five weekdays plus Saturday: 5 * 8:00 + 0:00 = 40:00.
    QTest::newRow("defaults") << QStringList{"08:00", "16:00", "00:00", "00:00"}
                              << QList<int>{8, 0, 0, 0, 40, 0};
    // A weekday is 8:15 and Saturday is 4:30. The week is 5 * 8:15 = 41:15, plus 4:30, which is
    // 45:45 after the minutes carry into hours.
    QTest::newRow("carried minutes") << QStringList{"07:30", "15:45", "08:00", "12:30"}
                                     << QList<int>{8, 15, 4, 30, 45, 45};
    QTest::newRow("earlier start") << QStringList{"07:30", "16:00", "00:00", "00:00"}
                                   << QList<int>{8, 30, 0, 0, 42, 30};
    // Both shifts wrap past midnight: 8 h each weekday and 4 h on Saturday, so the week is 5 * 8 +
    // 4 = 44 hours.
    QTest::newRow("night shift") << QStringList{"22:00", "06:00", "22:00", "02:00"}
                                 << QList<int>{8, 0, 4, 0, 44, 0};
    // Empty start and end texts give zero in every total.
    QTest::newRow("empty second shift") << QStringList{"", "", "", ""}
                                        << QList<int>{0, 0, 0, 0, 0, 0};
}

void TimeFuncTest::weekTotals()
{
    QFETCH(QStringList, times);
    QFETCH(QList<int>, want);
    registers::ShiftWeek shift;
    shift.pocetokPonPet = times[0];
    shift.krajPonPet = times[1];
    shift.pocetokSab = times[2];
    shift.krajSab = times[3];
    // The pause texts, including a non-numeric one, are set only to show that they change no
    // total.
    shift.pauzaPonPet = QStringLiteral("30 минути");   // a pause takes no part
    shift.pauzaSab = QStringLiteral("60");
    const registers::WeekTotals t = registers::IZRVKCASOVIMINUTIPOCKRAJVRABOTENI(shift);
    const QList<int> got{t.ponPet.hours, t.ponPet.minutes, t.sab.hours, t.sab.minutes,
                         t.week.hours, t.week.minutes};
    QCOMPARE(got, want);
}

ORV_TEST(TimeFuncTest)
#include "tst_timefunc.moc"
