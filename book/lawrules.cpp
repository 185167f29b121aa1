#include "book/lawrules.h"

#include "registers/timefunc.h"

#include <algorithm>
#include <limits>

namespace book::lawrules {

namespace {

constexpr long long kDay = 24 * 60;
constexpr long long kEndless = std::numeric_limits<long long>::max();

// Julian day numbers count from a Monday, so a day's place in its week is its number modulo 7.
qint64 mondayOf(qint64 day)
{
    return day - ((day % 7) + 7) % 7;
}

struct Period {
    qint64 first, last;
    bool holds(qint64 day) const { return day >= first && day <= last; }
};

Period periodOf(const EmployeeBook& book)
{
    return {book.input.from.toJulianDay(), book.input.to.toJulianDay()};
}

Finding finding(const EmployeeBook& book, int rule, qint64 day, long long found, long long limit)
{
    return {QDate::fromJulianDay(day), book.employeeId, rule, found, limit};
}

// The spans of work, in minutes from the Julian day 0, in date order.
struct Work {
    long long start, end;
};

QList<Work> workOf(const EmployeeBook& book)
{
    QList<Work> work;
    for (const CheckEntry* e : book.entries)
        if (e->isWork()) {
            const long long start = e->day * kDay + e->arrival;
            work.append({start, start + e->span});
        }
    return work;
}

} // namespace

void weeklyOvertime(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    const Period period = periodOf(book);
    const long long limit = book.input.limits.weeklyOvertime;
    const auto close = [&](qint64 monday, long long sum) {
        if (sum > limit && period.holds(monday + 6))
            sink(finding(book, rule, monday + 6, sum, limit));
    };
    qint64 week = std::numeric_limits<qint64>::min();
    long long sum = 0;
    for (const CheckEntry* e : book.entries) {
        const qint64 monday = mondayOf(e->day);
        if (monday != week) {
            close(week, sum);
            week = monday;
            sum = 0;
        }
        sum += e->minutes[size_t(WorkCategory::Overtime)];
    }
    if (!book.entries.isEmpty())
        close(week, sum);
}

void yearlyOvertime(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    const Period period = periodOf(book);
    const long long limit = book.input.limits.yearlyOvertime;
    int year = 0;
    qint64 nextYear = std::numeric_limits<qint64>::min();
    long long sum = 0;
    bool passed = false;
    for (const CheckEntry* e : book.entries) {
        if (e->day >= nextYear) {
            year = QDate::fromJulianDay(e->day).year();
            nextYear = QDate(year + 1, 1, 1).toJulianDay();
            sum = 0;
            passed = false;
        }
        sum += e->minutes[size_t(WorkCategory::Overtime)];
        // Only the day it is passed: the year's later entries are over it as a matter of course.
        if (!passed && sum > limit) {
            passed = true;
            if (period.holds(e->day))
                sink(finding(book, rule, e->day, sum, limit));
        }
    }
}

void nightWork(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    const Period period = periodOf(book);
    const long long limit = book.input.limits.nightWork;
    for (const CheckEntry* e : book.entries) {
        const int night = e->minutes[size_t(WorkCategory::Night)];
        if (night > limit && period.holds(e->day))
            sink(finding(book, rule, e->day, night, limit));
    }
}

void dailyRest(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    const Period period = periodOf(book);
    const long long limit = book.input.limits.dailyRest;
    const CheckEntry* before = nullptr;
    for (const CheckEntry* e : book.entries) {
        if (!e->isWork())
            continue;
        if (before && period.holds(e->day)) {
            const long long rest = (e->day * kDay + e->arrival)
                                   - (before->day * kDay + before->arrival + before->span);
            if (rest < limit)
                sink(finding(book, rule, e->day, rest, limit));
        }
        before = e;
    }
}

void weeklyRest(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    const QList<Work> work = workOf(book);
    if (work.isEmpty())
        return;
    const Period period = periodOf(book);
    const long long limit = book.input.limits.weeklyRest;
    // Rest i lies between work i and work i + 1; the starts of work only grow, so the rests
    // that touch a week are found from where the week before left off.
    qsizetype from = 0;
    for (qint64 monday = mondayOf(period.first); monday + 6 <= period.last; monday += 7) {
        if (monday + 6 < period.first)
            continue;
        const long long weekStart = monday * kDay, weekEnd = (monday + 7) * kDay;
        // The rest before the first work and after the last has no end.
        long long longest = (work.first().start > weekStart || work.last().end < weekEnd)
                                ? kEndless : std::numeric_limits<long long>::min();
        while (from + 1 < work.size() && work.at(from + 1).start <= weekStart)
            ++from;
        for (qsizetype i = from; longest != kEndless && i + 1 < work.size()
                                 && work.at(i).start < weekEnd; ++i) {
            // A rest counts for every week it touches: the one it begins in, the one it ends
            // in, and any it spans whole.
            const long long restStart = work.at(i).end, restEnd = work.at(i + 1).start;
            if (restStart < weekEnd && restEnd > weekStart)
                longest = std::max(longest, restEnd - restStart);
        }
        if (longest < limit)
            sink(finding(book, rule, monday + 6, longest, limit));
    }
}

void missingEntry(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    if (book.employee < 0 || book.dayKinds.empty())
        return;
    const GenEmployee& employee = book.input.employees.at(book.employee);
    const Period period = periodOf(book);
    // The scheduled span of a weekday and of a Saturday, none when the schedule has no work then.
    const long long weekday = scheduledMinutes(employee.prva, DayKind::WorkingDay),
                    saturday = scheduledMinutes(employee.prva, DayKind::Saturday);
    qsizetype next = 0;
    for (qint64 day = period.first; day <= period.last; ++day) {
        while (next < book.entries.size() && book.entries.at(next)->day < day)
            ++next;
        const bool entered = next < book.entries.size() && book.entries.at(next)->day == day;
        const DayKind kind = book.dayKinds[size_t(day - period.first)];
        if (entered || !generatesWorkRow(kind))
            continue;
        const long long span = kind == DayKind::Saturday ? saturday : weekday;
        if (span > 0)
            sink(finding(book, rule, day, 0, span));
    }
}

void workOnAbsence(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    const auto spans = book.input.days.absences.constFind(book.employeeId);
    if (spans == book.input.days.absences.constEnd())
        return;
    const Period period = periodOf(book);
    // Any day from the absence's first to its last: work on a Sunday or a holiday within it
    // contradicts the record that the employee was away as much as work on a weekday.
    for (const CheckEntry* e : book.entries)
        if (period.holds(e->day) && e->effective() != 0 && absenceHolds(*spans, QDate::fromJulianDay(e->day)))
            sink(finding(book, rule, e->day, e->effective(), 0));
}

void hoursAgainstSpan(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    const Period period = periodOf(book);
    for (const CheckEntry* e : book.entries)
        if (period.holds(e->day) && e->effective() != e->span)
            sink(finding(book, rule, e->day, e->effective(), e->span));
}

long long nightMinutesOf(int arrival, int span, const WorkLimits& limits)
{
    const long long from = limits.nightFrom, to = limits.nightTo;
    if (from == to || span <= 0)
        return 0;
    // A span starts within its day and lasts less than a day; the nights of the day before, of
    // its day and of the day after are all it can touch.
    const long long start = arrival, end = arrival + static_cast<long long>(span);
    long long sum = 0;
    for (long long day = -1; day <= 1; ++day) {
        const long long nightStart = day * kDay + from;
        const long long nightEnd = day * kDay + to + (to < from ? kDay : 0);
        sum += std::max(0LL, std::min(end, nightEnd) - std::max(start, nightStart));
    }
    return sum;
}

void nightBookedAsRegular(const EmployeeBook& book, int rule, const FindingSink& sink)
{
    const Period period = periodOf(book);
    for (const CheckEntry* e : book.entries) {
        if (!e->isWork() || !period.holds(e->day))
            continue;
        const long long night = nightMinutesOf(e->arrival, e->span, book.input.limits);
        const int booked = e->minutes[size_t(WorkCategory::Night)];
        if (night > booked)
            sink(finding(book, rule, e->day, night, booked));
    }
}

} // namespace book::lawrules
