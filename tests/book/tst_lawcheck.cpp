// The working-time rules as plain functions: each rule at its edges (at the limit, a minute
// over), spans across midnight, weeks across the new year, rests across a month's end, and the
// working days that lack an entry.
#include "tests/common/fixture.h"
#include "tests/common/testregistry.h"

#include "book/lawcheck.h"
#include "book/lawrules.h"
#include "book/payrolltotals.h"
#include "platform/uisettings.h"
#include "shell/texts.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using book::Finding;
using book::GenEmployee;

namespace {

// The places of the rules in the table, which is also the order of their texts.
enum Rule { WeeklyOvertime, YearlyOvertime, Night, DailyRest, WeeklyRest, Missing, Hours, OnAbsence, NightAsRegular };

// Ана's key: the key of ana() and the employee entry() books for when none is given.
constexpr qint64 kAna = 7;

// An empty or differently written text gives an invalid QDate.
QDate dotted(const QString& text)
{
    return QDate::fromString(text, u"dd.MM.yyyy"_s);
}

// "05.03.2024 08:00-16:00 R8:00 O1:30": the date, the times, then the hours of the categories
// named by letter (Regular, Overtime, Holiday, Night, Sunday); a category not named is 0:00.
book::CheckEntry entry(const QString& text, qint64 employee = kAna)
{
    // Runs of spaces are skipped: part 0 is the date, part 1 the two times joined by '-', each
    // later part one category such as "O1:30".
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    const QStringList times = parts.value(1).split(u'-');
    // Value-initialised, so each category the text does not name stays at 0 hours 0 minutes;
    // "29.03.2024 00:00-00:00" books nothing at all.
    std::array<book::HoursMinutes, book::kCategoryCount> categories{};
    const QString letters = u"ROHNS"_s;
    for (const QString& part : parts.mid(2)) {
        // The letter's place in ROHNS is the category's index: R 0, O 1, H 2, N 3, S 4.
        const qsizetype c = letters.indexOf(part.at(0));
        const QStringList hm = part.mid(1).split(u':');
        // Hours and minutes are stored as written, not carried: "O0:60" keeps 0 and 60, which the
        // Hours rule counts as an hour, so R7:00 O0:60 matches an 8-hour span.
        categories[size_t(c)] = {hm.value(0).toInt(), hm.value(1).toInt()};
    }
    // The times reach checkEntry as text, so a time such as 25:00 is passed on unchanged for the
    // rules to judge.
    return book::checkEntry(employee, book::compactDate(dotted(parts.value(0))), times.value(0),
                            times.value(1), categories);
}

GenEmployee ana(bool goesToWork)
{
    // The missing-entry findings show the limits these give Ана: 8:00 on a weekday from 08:00 to
    // 16:00, the 30-minute pause not lowering it, and 5:00 on a Saturday from 08:00 to 13:00.
    return {kAna, u"Ана Петровска"_s, goesToWork,
            {u"08:00"_s, u"30 мин"_s, u"16:00"_s, u"08:00"_s, u""_s, u"13:00"_s}};
}

// The findings of one rule as "date found limit".
QStringList findingsOf(const book::CheckInput& input, int rule)
{
    // The check runs in full and only one rule's findings are kept, in the order checkBook
    // returns; hoursMinutesText writes hours without a leading zero, as in 8:01 or 190:00.
    QStringList out;
    for (const Finding& f : book::checkBook(input))
        if (f.rule == rule)
            out << f.date.toString(u"dd.MM.yyyy"_s) + u' ' + book::hoursMinutesText(f.found) + u' '
                       + book::hoursMinutesText(f.limit);
    return out;
}

book::CheckInput inputOf(const QStringList& written, const QString& from, const QString& to)
{
    // Ана alone, not going to work, with no holidays, community days or absences, so no day
    // lacking an entry turns into a Missing finding and only the written entries are judged.
    book::CheckInput input;
    input.from = dotted(from);
    input.to = dotted(to);
    input.employees = {ana(false)};
    for (const QString& text : written)
        input.entries.append(entry(text));
    return input;
}

// Every day of a span worked 08:00-16:00 with 8 hours of regular work.
QStringList everyDay(const QString& first, const QString& last)
{
    // Both ends are included: 03.03 to 18.03 gives sixteen entries, with 16 hours of rest between
    // each 16:00 end and the next 08:00 start.
    QStringList written;
    for (QDate d = dotted(first); d <= dotted(last); d = d.addDays(1))
        written << d.toString(u"dd.MM.yyyy"_s) + u" 08:00-16:00 R8:00"_s;
    return written;
}

} // namespace

class LawCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }
    void rules_data();
    void rules();
    void missingEntry_data();
    void missingEntry();
    void workOnAbsence_data();
    void workOnAbsence();
    void findingsInOrder();
    void readRange_data();
    void readRange();
    void limitsFromSettings_data();
    void limitsFromSettings();
    void nightWindow_data();
    void nightWindow();
    void longPeriodOfManyEmployees();
    void earliestFindingsKept_data();
    void earliestFindingsKept();
    void ruleTexts();
};

void LawCheckTest::rules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");

    // 04.03.2024 is a Monday; 10.03 the week's Sunday.
    QStringList eightInAWeek{u"04.03.2024 08:00-18:00 R8:00 O2:00"_s, u"05.03.2024 08:00-18:00 R8:00 O2:00"_s,
                                   u"06.03.2024 08:00-18:00 R8:00 O2:00"_s, u"07.03.2024 08:00-18:00 R8:00 O2:00"_s};
    // Four days of 2:00 overtime make the weekly 8:00 exactly; one more minute on Saturday 09.03
    // makes 8:01.
    const QStringList oneMinuteOver = QStringList(eightInAWeek) << u"09.03.2024 08:00-08:01 O0:01"_s;
    QTest::newRow("weekly overtime exactly at the limit")
        << int(WeeklyOvertime) << eightInAWeek << u"01.03.2024"_s << u"31.03.2024"_s << QStringList();
    QTest::newRow("weekly overtime a minute over, dated on the Sunday")
        << int(WeeklyOvertime) << oneMinuteOver
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList{u"10.03.2024 8:01 8:00"_s};
    // The period ends on Saturday 09.03, so the week's Sunday lies outside it and its finding is
    // left for a check of the next period.
    QTest::newRow("weekly overtime: a Sunday after the period waits for the next")
        << int(WeeklyOvertime) << oneMinuteOver
        << u"01.03.2024"_s << u"09.03.2024"_s << QStringList();
    // 29.12.2025 is a Monday, 04.01.2026 its Sunday.
    QTest::newRow("weekly overtime: a week across the new year is one week")
        << int(WeeklyOvertime)
        << QStringList{u"30.12.2025 08:00-12:00 O4:00"_s, u"02.01.2026 08:00-12:01 O4:01"_s}
        << u"01.01.2026"_s << u"31.01.2026"_s << QStringList{u"04.01.2026 8:01 8:00"_s};

    // Two entries of 95:00 make 190:00, the yearly limit itself, which is not over it.
    QTest::newRow("yearly overtime exactly at the limit")
        << int(YearlyOvertime)
        << QStringList{u"10.01.2024 00:00-00:00 O95:00"_s, u"10.02.2024 00:00-00:00 O95:00"_s}
        << u"01.01.2024"_s << u"31.12.2024"_s << QStringList();
    // The minute of 11.03 passes the limit, giving 190:01 there; the hour of 12.03 adds no second
    // finding, only the day of passing is reported.
    QTest::newRow("yearly overtime dated on the day it is passed")
        << int(YearlyOvertime)
        << QStringList{u"10.01.2024 00:00-00:00 O95:00"_s, u"10.02.2024 00:00-00:00 O95:00"_s,
                       u"11.03.2024 08:00-08:01 O0:01"_s, u"12.03.2024 08:00-09:00 O1:00"_s}
        << u"01.01.2024"_s << u"31.12.2024"_s << QStringList{u"11.03.2024 190:01 190:00"_s};
    // The period starts 01.03, yet January and February still count, since the yearly total runs
    // from the year's first day.
    QTest::newRow("yearly overtime counted from the year's start for a later period")
        << int(YearlyOvertime)
        << QStringList{u"10.01.2024 00:00-00:00 O95:00"_s, u"10.02.2024 00:00-00:00 O95:00"_s,
                       u"11.03.2024 08:00-08:01 O0:01"_s}
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList{u"11.03.2024 190:01 190:00"_s};
    // 190:01 was already reached on 10.02, before the period, so the hour of 11.03 reports
    // nothing.
    QTest::newRow("yearly overtime passed before the period is not reported again")
        << int(YearlyOvertime)
        << QStringList{u"10.01.2024 00:00-00:00 O95:00"_s, u"10.02.2024 00:00-00:00 O95:01"_s,
                       u"11.03.2024 08:00-09:00 O1:00"_s}
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList();
    // 190:00 by the end of 2025 does not carry into 2026, where 0:01 is far under the limit.
    QTest::newRow("yearly overtime starts again with the new year")
        << int(YearlyOvertime)
        << QStringList{u"31.12.2025 00:00-00:00 O190:00"_s, u"01.01.2026 08:00-08:01 O0:01"_s}
        << u"01.12.2025"_s << u"31.01.2026"_s << QStringList();

    // Night work is measured per entry from its N hours against 8:00.
    QTest::newRow("night work exactly at the limit")
        << int(Night) << QStringList{u"05.03.2024 22:00-06:00 N8:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList();
    QTest::newRow("night work a minute over")
        << int(Night) << QStringList{u"05.03.2024 22:00-06:01 N8:01"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList{u"05.03.2024 8:01 8:00"_s};
    // The span runs into 05.03, but the entry's own date, 04.03, decides that it lies outside the
    // period.
    QTest::newRow("night work of an entry just outside the period")
        << int(Night) << QStringList{u"04.03.2024 22:00-06:01 N8:01"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList();

    // Work ends at 20:00 and starts at 08:00 the next day: 12:00 of rest, the limit.
    QTest::newRow("daily rest exactly at the limit")
        << int(DailyRest) << QStringList{u"05.03.2024 08:00-20:00 R12:00"_s, u"06.03.2024 08:00-16:00 R8:00"_s}
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList();
    QTest::newRow("daily rest a minute under, dated on the later entry")
        << int(DailyRest) << QStringList{u"05.03.2024 08:00-20:00 R12:00"_s, u"06.03.2024 07:59-16:00 R8:01"_s}
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList{u"06.03.2024 11:59 12:00"_s};
    // The night span ends at 06:00 on 06.03, so the rest up to 14:00 is only 8:00.
    QTest::newRow("daily rest after a span across midnight runs from the next day")
        << int(DailyRest) << QStringList{u"05.03.2024 22:00-06:00 N8:00"_s, u"06.03.2024 14:00-22:00 R8:00"_s}
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList{u"06.03.2024 8:00 12:00"_s};
    // 23:00 on 31.03 to 08:00 on 01.04 is 9:00; the March entry before the period still sets the
    // rest's start.
    QTest::newRow("daily rest across a month's end")
        << int(DailyRest) << QStringList{u"31.03.2024 16:00-23:00 R7:00"_s, u"01.04.2024 08:00-16:00 R8:00"_s}
        << u"01.04.2024"_s << u"30.04.2024"_s << QStringList{u"01.04.2024 9:00 12:00"_s};
    // The zero row is not work, so the rest runs from 05.03 20:00 to 07.03 08:00 and is long
    // enough.
    QTest::newRow("daily rest: an entry of zero hours is no work")
        << int(DailyRest)
        << QStringList{u"05.03.2024 08:00-20:00 R12:00"_s, u"06.03.2024 00:00-00:00"_s, u"07.03.2024 08:00-16:00 R8:00"_s}
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList();
    // 25:00 makes the middle entry's times invalid and it is skipped too; the rest then runs from
    // 05.03 20:00 to 07.03 07:59, far over 12:00.
    QTest::newRow("daily rest: an entry without valid times is passed by")
        << int(DailyRest)
        << QStringList{u"05.03.2024 08:00-20:00 R12:00"_s, u"06.03.2024 07:00-25:00 R8:00"_s, u"07.03.2024 07:59-16:00 R8:01"_s}
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList();
    // A single entry has nothing before it to measure a rest from.
    QTest::newRow("daily rest: none before the first entry")
        << int(DailyRest) << QStringList{u"05.03.2024 00:00-08:00 R8:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList();

    // Both weeks 04.03-10.03 and 11.03-17.03 worked every day: rests of 16 hours only.
    QTest::newRow("weekly rest missing in every week worked through")
        << int(WeeklyRest) << everyDay(u"03.03.2024"_s, u"18.03.2024"_s)
        << u"04.03.2024"_s << u"17.03.2024"_s
        << QStringList{u"10.03.2024 16:00 24:00"_s, u"17.03.2024 16:00 24:00"_s};
    // Index 0 is 03.03, so index 3 is Wednesday 06.03.
    QStringList exactlyADay = everyDay(u"03.03.2024"_s, u"11.03.2024"_s);
    exactlyADay[3] = u"06.03.2024 16:00-23:00 R7:00"_s;   // Tuesday 16:00 to Wednesday 16:00
    QTest::newRow("weekly rest of exactly the limit")
        << int(WeeklyRest) << exactlyADay << u"04.03.2024"_s << u"10.03.2024"_s << QStringList();
    QStringList aMinuteShort = exactlyADay;
    // Starting a minute earlier leaves 23:59, and the finding carries that longest rest of the
    // week against 24:00.
    aMinuteShort[3] = u"06.03.2024 15:59-23:00 R7:01"_s;
    QTest::newRow("weekly rest a minute short")
        << int(WeeklyRest) << aMinuteShort << u"04.03.2024"_s << u"10.03.2024"_s
        << QStringList{u"10.03.2024 23:59 24:00"_s};
    // Saturday 16:00 to Monday 08:00 is the one long rest; it begins in one week, ends in the next.
    QStringList acrossTheWeeks = everyDay(u"03.03.2024"_s, u"18.03.2024"_s);
    // Index 7 is Sunday 10.03; without it, Saturday 16:00 to Monday 08:00 is a 40-hour rest,
    // counted both in the week it begins and in the week it ends.
    acrossTheWeeks.removeAt(7);   // Sunday 10.03
    QTest::newRow("weekly rest across two weeks counts for both")
        << int(WeeklyRest) << acrossTheWeeks << u"04.03.2024"_s << u"17.03.2024"_s
        << QStringList();
    // Entries begin on Wednesday 06.03: the open time before them counts as enough rest for the
    // first week, so only the second week, with rests of 16:00, is reported.
    QTest::newRow("weekly rest before the first entry has no end")
        << int(WeeklyRest) << everyDay(u"06.03.2024"_s, u"18.03.2024"_s)
        << u"04.03.2024"_s << u"17.03.2024"_s << QStringList{u"17.03.2024 16:00 24:00"_s};
    // The week runs from Monday 29.12.2025 to Sunday 04.01.2026; it began in the year before the
    // period, yet its finding falls on the Sunday inside it.
    QTest::newRow("weekly rest in a week across the new year")
        << int(WeeklyRest) << everyDay(u"28.12.2025"_s, u"05.01.2026"_s)
        << u"01.01.2026"_s << u"04.01.2026"_s << QStringList{u"04.01.2026 16:00 24:00"_s};

    // Hours compares the booked categories with the span: 7:00 plus 0:60 make 8:00 for
    // 08:00-16:00, and N8:00 matches 22:00-06:00 across midnight.
    QTest::newRow("hours that add up to the span")
        << int(Hours) << QStringList{u"05.03.2024 08:00-16:00 R7:00 O0:60"_s, u"06.03.2024 22:00-06:00 N8:00"_s}
        << u"05.03.2024"_s << u"06.03.2024"_s << QStringList();
    // The found value is what was booked, the limit the length of the span.
    QTest::newRow("hours a minute short of the span")
        << int(Hours) << QStringList{u"05.03.2024 08:00-16:00 R7:59"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList{u"05.03.2024 7:59 8:00"_s};
    QTest::newRow("hours of an entry across midnight against its span")
        << int(Hours) << QStringList{u"05.03.2024 22:00-06:00 N9:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList{u"05.03.2024 9:00 8:00"_s};

    // The night runs from 22:00 to 06:00; found is the span's night, the limit what was booked.
    QTest::newRow("a night span booked as regular")
        << int(NightAsRegular) << QStringList{u"05.03.2024 22:00-06:00 R8:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList{u"05.03.2024 8:00 0:00"_s};
    // The whole 8:00 booked as night leaves none of the night booked as regular.
    QTest::newRow("a night span booked as night")
        << int(NightAsRegular) << QStringList{u"05.03.2024 22:00-06:00 N8:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList();
    // 18:00-02:00 holds 4:00 of night, 22:00 to 02:00, all of it booked as N.
    QTest::newRow("an evening into the night, its night booked whole")
        << int(NightAsRegular) << QStringList{u"05.03.2024 18:00-02:00 R4:00 N4:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList();
    // Only 3:59 booked as night against 4:00 in the span gives found 4:00, limit 3:59.
    QTest::newRow("an evening into the night, a minute of it booked as regular")
        << int(NightAsRegular) << QStringList{u"05.03.2024 18:00-02:00 R4:01 N3:59"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList{u"05.03.2024 4:00 3:59"_s};
    // 04:30 to 06:00 lies in the night: 1:30 found, none booked as night.
    QTest::newRow("an early start: the hours before six are night")
        << int(NightAsRegular) << QStringList{u"05.03.2024 04:30-12:30 R8:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList{u"05.03.2024 1:30 0:00"_s};
    // The span ends exactly at 22:00, so it holds no night minute.
    QTest::newRow("a day's work ending at the night's start")
        << int(NightAsRegular) << QStringList{u"05.03.2024 14:00-22:00 R8:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList();
    // The two nights booked wholly as regular give one finding each; the zero row of 06.03 has no
    // span and adds none.
    QTest::newRow("the generated night worker: every night of the week booked as regular")
        << int(NightAsRegular)
        << QStringList{u"04.03.2024 22:00-06:00 R8:00"_s, u"05.03.2024 22:00-06:00 R8:00"_s,
                       u"06.03.2024 00:00-00:00"_s}
        << u"04.03.2024"_s << u"10.03.2024"_s << QStringList{u"04.03.2024 8:00 0:00"_s, u"05.03.2024 8:00 0:00"_s};
    // The entry's date is before the period, though its night runs into 05.03.
    QTest::newRow("a night span just outside the period")
        << int(NightAsRegular) << QStringList{u"04.03.2024 22:00-06:00 R8:00"_s}
        << u"05.03.2024"_s << u"05.03.2024"_s << QStringList();
}

void LawCheckTest::rules()
{
    QFETCH(int, rule);
    QFETCH(QStringList, entries);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    // Each row names one rule, so findings of other rules from the same entries do not disturb the
    // comparison.
    QCOMPARE(findingsOf(inputOf(entries, from, to), rule), expected);
}

void LawCheckTest::missingEntry_data()
{
    QTest::addColumn<qint64>("employee");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("expected");   // "found limit", empty for no finding

    // Ана goes to work and belongs to the community whose day is 27.03.2024; Вера goes to work,
    // has no Saturday schedule and no community; Борис does not go to work. 25.03.2024 is a
    // Monday; 04.03.2024 the Monday after the state holiday on Sunday 03.03.
    QTest::newRow("working day without an entry") << kAna << u"28.03.2024"_s << u"0:00 8:00"_s;
    // 26.03 has an entry in the input below.
    QTest::newRow("working day with an entry") << kAna << u"26.03.2024"_s << QString();
    // 29.03 is written as a zero row, which counts as an entry for this rule though other rules
    // treat it as no work.
    QTest::newRow("an entry of zero hours is an entry") << kAna << u"29.03.2024"_s << QString();
    // Ана's Saturday times, 08:00-13:00, give the 5:00 limit.
    QTest::newRow("Saturday by the schedule") << kAna << u"30.03.2024"_s << u"0:00 5:00"_s;
    QTest::newRow("Sunday") << kAna << u"31.03.2024"_s << QString();
    QTest::newRow("community day of the employee") << kAna << u"27.03.2024"_s << QString();
    // 27.03 is only Ана's community day; Вера still works it, with 7:30 from her 07:30-15:00.
    QTest::newRow("community day that is not the employee's") << qint64(8) << u"27.03.2024"_s << u"0:00 7:30"_s;
    // Вера has no Saturday times, so a Saturday is no working day for her.
    QTest::newRow("Saturday without a schedule") << qint64(8) << u"30.03.2024"_s << QString();
    // The holiday of Sunday 03.03 also frees the Monday after it.
    QTest::newRow("state holiday carried to Monday") << kAna << u"04.03.2024"_s << QString();
    QTest::newRow("state holiday") << kAna << u"08.03.2024"_s << QString();
    // Борис has times but does not go to work, so no day of his is missing.
    QTest::newRow("does not go to work") << qint64(9) << u"28.03.2024"_s << QString();
    // Both ends of the period are checked; Вера's entry of 02.04 lies after it and does not cover
    // 01.04.
    QTest::newRow("first day of the period") << qint64(8) << u"01.03.2024"_s << u"0:00 7:30"_s;
    QTest::newRow("last day of the period") << qint64(8) << u"01.04.2024"_s << u"0:00 7:30"_s;
    // Ана's annual leave, Monday 11.03 to Saturday 16.03.
    QTest::newRow("the day before an absence") << kAna << u"07.03.2024"_s << u"0:00 8:00"_s;
    // Every day of the leave, its first day and its Saturday included, needs no entry.
    QTest::newRow("an absence's first day") << kAna << u"11.03.2024"_s << QString();
    QTest::newRow("a weekday of an absence") << kAna << u"13.03.2024"_s << QString();
    QTest::newRow("a Saturday of an absence") << kAna << u"16.03.2024"_s << QString();
    QTest::newRow("the working day after an absence") << kAna << u"18.03.2024"_s << u"0:00 8:00"_s;
    // Absences are kept per employee, so Ана's leave does not free Вера's day.
    QTest::newRow("another employee's absence") << qint64(8) << u"13.03.2024"_s << u"0:00 7:30"_s;
}

void LawCheckTest::missingEntry()
{
    QFETCH(qint64, employee);
    QFETCH(QString, day);
    QFETCH(QString, expected);

    book::CheckInput input;
    input.from = dotted(u"01.03.2024"_s);
    input.to = dotted(u"01.04.2024"_s);
    input.employees = {ana(true),
                       {8, u"Вера Илиева"_s, true, {u"07:30"_s, u""_s, u"15:00"_s, u""_s, u""_s, u""_s}},
                       {9, u"Борис Јованов"_s, false, {u"08:00"_s, u""_s, u"16:00"_s, u""_s, u""_s, u""_s}}};
    // Holidays are given as dotted texts, community days and absences by employee key.
    input.days.holidays = {u"03.03.2024"_s, u"08.03.2024"_s};
    input.days.communityDays[kAna] = {u"27.03.2024"_s};
    // The absence covers both its dates, Monday 11.03 to Saturday 16.03.
    input.days.absences[kAna] = {{dotted(u"11.03.2024"_s), dotted(u"16.03.2024"_s), u"Годишен одмор"_s, 51}};
    input.entries = {entry(u"26.03.2024 08:00-16:00 R8:00"_s), entry(u"29.03.2024 00:00-00:00"_s),
                     // just outside the period: no entry of the period's last day
                     entry(u"02.04.2024 07:30-15:00 R7:30"_s, 8)};
    QString found;
    int count = 0;
    for (const Finding& f : book::checkBook(input))
        if (f.rule == Missing && f.employeeId == employee && f.date == dotted(day)) {
            found = book::hoursMinutesText(f.found) + u' ' + book::hoursMinutesText(f.limit);
            ++count;
        }
    // At most one Missing finding per employee and day; found stays empty when there is none,
    // matching an empty expectation.
    QVERIFY(count <= 1);
    QCOMPARE(found, expected);
}

void LawCheckTest::workOnAbsence_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");
    // Ана's sick leave, Monday 11.03.2024 to Sunday 17.03.2024.
    QTest::newRow("hours on a weekday of the absence")
        << QStringList{u"12.03.2024 08:00-16:00 R8:00"_s} << u"01.03.2024"_s << u"31.03.2024"_s
        << QStringList{u"12.03.2024 8:00 0:00"_s};
    QTest::newRow("one minute on its first day")
        << QStringList{u"11.03.2024 08:00-08:01 O0:01"_s} << u"01.03.2024"_s << u"31.03.2024"_s
        << QStringList{u"11.03.2024 0:01 0:00"_s};
    QTest::newRow("Sunday work on its last day")
        << QStringList{u"17.03.2024 08:00-12:00 S4:00"_s} << u"01.03.2024"_s << u"31.03.2024"_s
        << QStringList{u"17.03.2024 4:00 0:00"_s};
    // A zero row books no hours, so it is no work even on a day of the absence.
    QTest::newRow("a zero row of the absence is no work")
        << QStringList{u"13.03.2024 00:00-00:00"_s} << u"01.03.2024"_s << u"31.03.2024"_s << QStringList();
    // The Sunday before and the Monday after lie just outside the absence.
    QTest::newRow("the days just around it")
        << QStringList{u"10.03.2024 08:00-16:00 S8:00"_s, u"18.03.2024 08:00-16:00 R8:00"_s}
        << u"01.03.2024"_s << u"31.03.2024"_s << QStringList();
    // 11.03 is in the absence but the period starts on 12.03.
    QTest::newRow("a day of it outside the period")
        << QStringList{u"11.03.2024 08:00-16:00 R8:00"_s} << u"12.03.2024"_s << u"31.03.2024"_s << QStringList();
}

// "Запис за време на отсуство": an entry with hours on any day of one of the employee's
// absences, dated on the entry, its hours found against none allowed.
void LawCheckTest::workOnAbsence()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    book::CheckInput input = inputOf(entries, from, to);
    // The absence covers both its dates, Sunday 17.03 included.
    input.days.absences[kAna] = {{dotted(u"11.03.2024"_s), dotted(u"17.03.2024"_s), u"Боледување"_s, 52}};
    // Another employee's absence on the same days does not make Ана's work a finding.
    input.days.absences[8] = {{dotted(u"01.03.2024"_s), dotted(u"31.03.2024"_s), u"Годишен одмор"_s, 51}};
    QCOMPARE(findingsOf(input, OnAbsence), expected);
}

// The findings stand by date, then employee in the order of the list (one the list lacks
// after those it has, by key), then rule, however the entries were read.
void LawCheckTest::findingsInOrder()
{
    book::CheckInput input;
    input.from = dotted(u"04.03.2024"_s);
    input.to = dotted(u"05.03.2024"_s);
    // Вера is listed before Ана; employee 30 is not listed, employee 20 neither.
    input.employees = {{8, u"Вера Илиева"_s, false, {}}, ana(false)};
    const auto add = [&](const QString& text, qint64 employee) { input.entries.append(entry(text, employee)); };
    // 16:00 booked over an 8-hour span: N9:00 passes the night limit, rule 2, and the sum fails
    // Hours, rule 6.
    add(u"05.03.2024 08:00-16:00 R7:00 N9:00"_s, kAna);   // night work, then hours against the span
    // Employee 30 is added before 20, yet its finding comes after it.
    add(u"05.03.2024 08:00-16:00 R7:00"_s, 30);
    add(u"04.03.2024 08:00-16:00 R7:00"_s, kAna);
    add(u"05.03.2024 08:00-16:00 R7:00"_s, 8);
    add(u"05.03.2024 08:00-16:00 R7:00"_s, 20);
    QStringList found;
    for (const Finding& f : book::checkBook(input))
        found << f.date.toString(u"dd.MM"_s) + u' ' + QString::number(f.employeeId) + u' ' + QString::number(f.rule);
    // 04.03 comes first; on 05.03 Вера (8) precedes Ана (7) by the list, the unlisted 20 and 30
    // follow by key, and Ана's two findings go by rule.
    QCOMPARE(found, (QStringList{u"04.03 7 6"_s, u"05.03 8 6"_s, u"05.03 7 2"_s, u"05.03 7 6"_s,
                                 u"05.03 20 6"_s, u"05.03 30 6"_s}));
}

void LawCheckTest::readRange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // The longest rest is a day: two days more than one before and after.
    QTest::newRow("a month: from its year's start") << u"01.03.2024"_s << u"31.03.2024"_s
                                                    << u"29.12.2023"_s << u"03.04.2024"_s;
    // 01.01.2026 is a Thursday; its week began on Monday 29.12.2025.
    QTest::newRow("a year whose first week began the year before")
        << u"01.01.2026"_s << u"31.12.2026"_s << u"26.12.2025"_s << u"03.01.2027"_s;
    // A day past 9999 has no compact date of eight digits: its text would sort before every
    // entry's, and the read would find none.
    QTest::newRow("to the last day a date names")
        << u"01.03.9999"_s << u"31.12.9999"_s << u"29.12.9998"_s << u"31.12.9999"_s;
}

void LawCheckTest::readRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, first);
    QFETCH(QString, last);
    // WorkLimits{} holds the default 24:00 weekly rest, which sets the margin: 01.03.2024 goes
    // back to its year's start, then three days to 29.12.2023, and 31.03 forward three days to
    // 03.04; the last row's end stays at 31.12.9999.
    const book::DayRange range = book::readRange(dotted(from), dotted(to), book::WorkLimits{});
    QCOMPARE(range.first, dotted(first));
    QCOMPARE(range.last, dotted(last));
}

void LawCheckTest::limitsFromSettings_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("text");       // a record of another type in its place, when set
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QStringList>("faults"); // "record value default used"
    // Minutes in the order compared below: weekly overtime, yearly overtime, night work, daily
    // rest, weekly rest, night from, night to.
    const QList<int> defaults{8 * 60, 190 * 60, 8 * 60, 12 * 60, 24 * 60, 22 * 60, 6 * 60};
    const QString none;
    QTest::newRow("no record: the defaults") << QString() << 0.0 << none << defaults << QStringList();
    // Figures are hours, turned into minutes: 10 gives 600, 11.5 below gives 690.
    QTest::newRow("weekly overtime of 10 hours") << u"ZPREKNED"_s << 10.0 << none
                                                 << QList<int>{600, 190 * 60, 480, 720, 1440, 1320, 360}
                                                 << QStringList();
    QTest::newRow("daily rest of 11.5 hours") << u"ZODMORDEN"_s << 11.5 << none
                                              << QList<int>{480, 190 * 60, 480, 690, 1440, 1320, 360}
                                              << QStringList();
    QTest::newRow("a weekly rest of a whole week") << u"ZODMORNED"_s << 168.0 << none
                                                   << QList<int>{480, 190 * 60, 480, 720, 168 * 60, 1320, 360}
                                                   << QStringList();
    QTest::newRow("night from 21") << u"ZNOKJOD"_s << 21.0 << none
                                   << QList<int>{480, 190 * 60, 480, 720, 1440, 1260, 360} << QStringList();
    // A night's end of 24 becomes 0, midnight.
    QTest::newRow("night to midnight, written 24") << u"ZNOKJDO"_s << 24.0 << none
                                                   << QList<int>{480, 190 * 60, 480, 720, 1440, 1320, 0}
                                                   << QStringList();
    // A record that cannot be used keeps the default and is named beside it.
    QTest::newRow("a negative figure") << u"ZNOKJNA"_s << -1.0 << none << defaults
                                       << QStringList{u"ZNOKJNA -1 8:00"_s};
    QTest::newRow("not a number") << u"ZODMORNED"_s << qQNaN() << none << defaults
                                  << QStringList{u"ZODMORNED nan 24:00"_s};
    QTest::newRow("infinite") << u"ZPREKGOD"_s << qInf() << none << defaults
                              << QStringList{u"ZPREKGOD inf 190:00"_s};
    // 168 hours passes as a weekly rest, 168.5 does not.
    QTest::newRow("a weekly rest over a week") << u"ZODMORNED"_s << 168.5 << none << defaults
                                               << QStringList{u"ZODMORNED 168.5 24:00"_s};
    // 25 is refused both as a daily rest and as the night's start.
    QTest::newRow("a daily rest over a day") << u"ZODMORDEN"_s << 25.0 << none << defaults
                                             << QStringList{u"ZODMORDEN 25 12:00"_s};
    QTest::newRow("a night hour past the day") << u"ZNOKJOD"_s << 25.0 << none << defaults
                                               << QStringList{u"ZNOKJOD 25 22:00"_s};
    // Text in place of a figure is refused whatever it says, and shown as the value.
    QTest::newRow("a text record") << u"ZPREKNED"_s << 0.0 << u"осум"_s << defaults
                                   << QStringList{u"ZPREKNED осум 8:00"_s};
    QTest::newRow("a record of another type") << u"ZNOKJDO"_s << 0.0 << u"[L]"_s << defaults
                                              << QStringList{u"ZNOKJDO [L] 6:00"_s};
}

void LawCheckTest::limitsFromSettings()
{
    QFETCH(QString, record);
    QFETCH(double, hours);
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    QFETCH(QStringList, faults);
    QHash<QString, double> numbers;
    QHash<QString, QString> others;
    // A row with text puts its record only in others, so its hours go unused; a row with no record
    // leaves both maps empty.
    if (!text.isEmpty())
        others.insert(record, text);
    else if (!record.isEmpty())
        numbers.insert(record, hours);
    const book::LimitsReading reading = book::readLimits(numbers, others);
    const book::WorkLimits& l = reading.limits;
    QCOMPARE((QList<int>{l.weeklyOvertime, l.yearlyOvertime, l.nightWork, l.dailyRest, l.weeklyRest,
                         l.nightFrom, l.nightTo}),
             expected);
    QStringList found;
    for (const book::LimitFault& f : reading.faults)
        found << f.record + u' ' + f.value + u' ' + f.used;
    QCOMPARE(found, faults);
    // Each is named in the window and the print beside the default used.
    const QStringList lines = book::limitFaultLines(reading.faults);
    QCOMPARE(lines.size(), faults.size());
    // Each line is the CVALUEGRANICANEVAZI text filled with the fault's record, value and the
    // default used, in the order of the faults.
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i), shell::T.CVALUEGRANICANEVAZI.arg(reading.faults.at(i).record,
                                                              reading.faults.at(i).value,
                                                              reading.faults.at(i).used));
}

void LawCheckTest::nightWindow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("night");
    QTest::newRow("the default night whole") << 22 << 6 << u"22:00"_s << 8 * 60 << 8 * 60;
    QTest::newRow("a day's work") << 22 << 6 << u"08:00"_s << 8 * 60 << 0;
    // 05:00 for 20 hours ends at 01:00 the next day: 05:00-06:00 and 22:00-01:00 make 4:00.
    QTest::newRow("across both of a day's nights") << 22 << 6 << u"05:00"_s << 20 * 60 << 4 * 60;
    // A night of 00:00 to 05:00: the span 22:00-06:00 holds all 5:00 of it.
    QTest::newRow("a night that does not cross midnight") << 0 << 5 << u"22:00"_s << 8 * 60 << 5 * 60;
    // 20:00 to 08:00 holds the night 21:00 to 07:00 whole, 10:00.
    QTest::newRow("a night from 21 to 7") << 21 << 7 << u"20:00"_s << 12 * 60 << 10 * 60;
    QTest::newRow("no night when it begins where it ends") << 22 << 22 << u"22:00"_s << 8 * 60 << 0;
}

void LawCheckTest::nightWindow()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, arrival);
    QFETCH(int, span);
    QFETCH(int, night);
    book::WorkLimits limits;
    // Hours are turned into minutes, as WorkLimits keeps them.
    limits.nightFrom = from * 60;
    limits.nightTo = to * 60;
    const QStringList hm = arrival.split(u':');
    QCOMPARE(book::lawrules::nightMinutesOf(hm.at(0).toInt() * 60 + hm.at(1).toInt(), span, limits),
             (long long)night);
}

// A check of many employees over a period of thousands of years holds one employee's days at a
// time: each of 300 employees who go to work would otherwise keep a day kind for every day.
void LawCheckTest::longPeriodOfManyEmployees()
{
    book::CheckInput input;
    input.from = dotted(u"01.01.2024"_s);
    input.to = dotted(u"31.12.9999"_s);
    // Employees 1 to 300 go to work with no times, and yield no findings over nearly eight
    // thousand years.
    for (qint64 id = 1; id <= 300; ++id)
        input.employees.append({id, u"Вработен %1"_s.arg(id), true, {}});
    input.employees.append(ana(true));
    // Ана's absence covers the whole period, so she has no Missing day, and her single entry gives
    // rule 7, work on absence, and rule 8, night booked as regular.
    input.days.absences[kAna] = {{dotted(u"01.01.2024"_s), dotted(u"31.12.9999"_s), u"Неплатено"_s, 53}};
    input.entries = {entry(u"05.03.2024 22:00-06:00 R8:00"_s)};
    QStringList found;
    for (const Finding& f : book::checkBook(input))
        found << f.date.toString(u"dd.MM.yyyy"_s) + u' ' + QString::number(f.rule);
    QCOMPARE(found, (QStringList{u"05.03.2024 7"_s, u"05.03.2024 8"_s}));
}

void LawCheckTest::earliestFindingsKept_data()
{
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("listed");
    // Findings of every employee on most days: those of the later employees come first by
    // date, though their employees are checked last.
    QTest::newRow("none kept, all counted") << 0 << 0;
    QTest::newRow("the very first") << 1 << 1;
    QTest::newRow("a few, across employees and rules") << 7 << 7;
    QTest::newRow("one fewer than all") << 23 << 23;
    QTest::newRow("exactly all") << 24 << 24;
    QTest::newRow("more than all") << 1000 << 24;
}

// The check keeps only the earliest findings it is asked for, in the order of all of them,
// and counts every one, however the employees' turns fall.
void LawCheckTest::earliestFindingsKept()
{
    QFETCH(int, most);
    QFETCH(int, listed);
    book::CheckInput input;
    input.from = dotted(u"04.03.2024"_s);
    input.to = dotted(u"17.03.2024"_s);
    // Вера works only the second week; Ана has no entry at all; employee 30, not listed,
    // books hours that do not match his times on every day of the first week.
    input.employees = {{8, u"Вера Илиева"_s, true, {u"07:30"_s, u""_s, u"15:00"_s, u""_s, u""_s, u""_s}}, ana(true)};
    // Вера's entries cover only 11.03 to 17.03.
    for (QDate d = dotted(u"11.03.2024"_s); d <= dotted(u"17.03.2024"_s); d = d.addDays(1))
        input.entries.append(entry(d.toString(u"dd.MM.yyyy"_s) + u" 07:30-15:00 R7:30"_s, 8));
    // R7:00 against an 8-hour span gives an Hours finding on each of 04.03 to 10.03.
    for (QDate d = dotted(u"04.03.2024"_s); d <= dotted(u"10.03.2024"_s); d = d.addDays(1))
        input.entries.append(entry(d.toString(u"dd.MM.yyyy"_s) + u" 08:00-16:00 R7:00"_s, 30));
    // Ана's twelve working days and Вера's first five without an entry, and employee 30's
    // seven days of hours against his times.
    const QList<Finding> all = book::checkBook(input);
    // Ана's ten weekdays and two Saturdays give 12, Вера's weekdays 04.03 to 08.03 give 5 as her
    // Saturday has no times, employee 30 gives 7: 24 in all.
    QCOMPARE(all.size(), 24);
    // most limits the list, never the total: 0 keeps an empty list with total 24, and 1000 keeps
    // all 24.
    const book::CheckFindings kept = book::checkBook(input, most);
    QCOMPARE(kept.total, qint64(all.size()));
    // The kept findings must be the first of the whole sorted list, not the first met while
    // checking employee after employee.
    QCOMPARE(kept.findings, all.first(listed));
}

void LawCheckTest::ruleTexts()
{
    // Nine rules, one for each value of Rule.
    QCOMPARE(book::lawRules().size(), 9);
    QCOMPARE(book::ruleText(NightAsRegular), u"Ноќна работа запишана како редовна"_s);
    QCOMPARE(book::ruleText(WeeklyOvertime), u"Прекувремена работа над неделната граница"_s);
    QCOMPARE(book::ruleText(Hours), u"Часовите не се слагаат со времето"_s);
    QCOMPARE(book::ruleText(OnAbsence), u"Запис за време на отсуство"_s);
    // The default limits as text, hours without a leading zero, so the night ends at 6:00.
    QCOMPARE(book::limitsText(book::WorkLimits{}),
             u"Граници: прекувремена работа најмногу 8:00 неделно и 190:00 годишно; ноќна работа "
             "најмногу 8:00 дневно; дневен одмор најмалку 12:00; неделен одмор најмалку 24:00; "
             "ноќ од 22:00 до 6:00."_s);
}

ORV_TEST(LawCheckTest)
#include "tst_lawcheck.moc"
