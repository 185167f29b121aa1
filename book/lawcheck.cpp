#include "book/lawcheck.h"

#include "book/lawrules.h"
#include "platform/uisettings.h"
#include "registers/timefunc.h"
#include "shell/texts.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

namespace book {

namespace {

// The day kinds of the period as they are for an employee of no community and no absence:
// Sunday, then a state holiday (on a Monday also when the Sunday before is one), Saturday,
// working day, as dayKindBeforeAbsence decides them, the holidays read into day numbers once.
std::vector<DayKind> sharedDayKinds(const CheckInput& input)
{
    QSet<qint64> holidays;
    for (const QString& dotted : input.days.holidays)
        if (const QDate day = platform::textToDate(dotted); day.isValid())
            holidays.insert(day.toJulianDay());
    const qint64 first = input.from.toJulianDay(), last = input.to.toJulianDay();
    std::vector<DayKind> kinds;
    kinds.reserve(size_t(last - first + 1));
    for (qint64 day = first; day <= last; ++day) {
        // Julian day numbers count from a Monday.
        const int weekday = int(((day % 7) + 7) % 7) + 1;
        if (weekday == Qt::Sunday)
            kinds.push_back(DayKind::Sunday);
        else if (holidays.contains(day) || (weekday == Qt::Monday && holidays.contains(day - 1)))
            kinds.push_back(DayKind::StateHoliday);
        else
            kinds.push_back(weekday == Qt::Saturday ? DayKind::Saturday : DayKind::WorkingDay);
    }
    return kinds;
}

} // namespace

int CheckEntry::effective() const
{
    int sum = 0;
    for (const int m : minutes)
        sum += m;
    return sum;
}

bool CheckEntry::isWork() const
{
    return timesValid && std::any_of(minutes.begin(), minutes.end(), [](int m) { return m != 0; });
}

CheckEntry checkEntry(qint64 employeeId, const QString& datum, const QString& pocetok,
                      const QString& kraj, const std::array<HoursMinutes, kCategoryCount>& categories)
{
    CheckEntry e;
    e.employeeId = employeeId;
    e.day = fromCompactDate(datum).toJulianDay();
    e.timesValid = registers::VALIDTIME(pocetok) && registers::VALIDTIME(kraj);
    const registers::TimeText arrival = registers::readTime(pocetok);
    e.arrival = arrival.hours * 60 + arrival.minutes;
    const registers::HoursMinutes span = registers::KRAJMINUSPOCETOK(pocetok, kraj);
    e.span = span.hours * 60 + span.minutes;
    for (int c = 0; c < kCategoryCount; ++c)
        e.minutes[size_t(c)] = categories[size_t(c)].hours * 60 + categories[size_t(c)].minutes;
    return e;
}

const QList<LawRule>& lawRules()
{
    using shell::Texts;
    static const QList<LawRule> rules{
        {&Texts::CVALUEPRAVILOPREKUNEDELA, lawrules::weeklyOvertime},
        {&Texts::CVALUEPRAVILOPREKUGODINA, lawrules::yearlyOvertime},
        {&Texts::CVALUEPRAVILONOKJNA, lawrules::nightWork},
        {&Texts::CVALUEPRAVILODNEVENODMOR, lawrules::dailyRest},
        {&Texts::CVALUEPRAVILONEDELENODMOR, lawrules::weeklyRest},
        {&Texts::CVALUEPRAVILOBEZZAPIS, lawrules::missingEntry},
        {&Texts::CVALUEPRAVILOCASOVI, lawrules::hoursAgainstSpan},
        {&Texts::CVALUEPRAVILOOTSUSTVO, lawrules::workOnAbsence},
        {&Texts::CVALUEPRAVILONOKJNAKAKOREDOVNA, lawrules::nightBookedAsRegular},
    };
    return rules;
}

QString ruleText(int rule)
{
    const QList<LawRule>& rules = lawRules();
    return rule >= 0 && rule < rules.size() ? shell::T.*(rules.at(rule).text) : QString();
}

DayRange readRange(QDate from, QDate to, const WorkLimits& limits)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return {from, to};
    const int longestRest = std::max(limits.dailyRest, limits.weeklyRest);
    const int pad = 2 + (longestRest + 24 * 60 - 1) / (24 * 60);
    const QDate monday = from.addDays(1 - from.dayOfWeek());
    const QDate yearStart(from.year(), 1, 1);
    return {std::min(monday, yearStart).addDays(-pad), to.addDays(pad)};
}

QList<Finding> checkBook(const CheckInput& input)
{
    QList<Finding> findings;
    if (!input.from.isValid() || !input.to.isValid() || input.to < input.from)
        return findings;

    // Each employee's entries in date order; an employee of the book whom the list lacks is
    // checked too, listed after the others, by key. The entries fall into one bucket per
    // employee (a key looked up once an entry, not once a comparison), and a bucket read in
    // date order, as the book's rows mostly are, is not sorted again.
    QHash<qint64, qsizetype> place;
    for (qsizetype i = 0; i < input.employees.size(); ++i)
        place.insert(input.employees.at(i).id, i);
    std::vector<std::vector<const CheckEntry*>> buckets(size_t(input.employees.size()));
    std::map<qint64, std::vector<const CheckEntry*>> unlisted;
    for (const CheckEntry& e : input.entries) {
        const auto found = place.constFind(e.employeeId);
        (found == place.constEnd() ? unlisted[e.employeeId] : buckets[size_t(*found)]).push_back(&e);
    }
    const auto inDateOrder = [](std::vector<const CheckEntry*>& own) {
        const auto earlier = [](const CheckEntry* a, const CheckEntry* b) { return a->day < b->day; };
        if (!std::is_sorted(own.begin(), own.end(), earlier))
            std::stable_sort(own.begin(), own.end(), earlier);
        return QList<const CheckEntry*>(own.begin(), own.end());
    };

    // The period's day kinds of those who go to work, as the generation decides them, made for
    // one employee at a time: what every employee shares once, then his own community days and
    // absences over a copy of it. However long the period, the check holds two of its lengths.
    const qint64 first = input.from.toJulianDay();
    const size_t days = size_t(input.to.toJulianDay() - first + 1);
    std::vector<DayKind> shared, ownKinds;
    const auto kindsOf = [&](const GenEmployee& employee) -> std::span<const DayKind> {
        // Only the rule of days without an entry reads them, and only for a schedule with work.
        if (!employee.goesToWork || (scheduledMinutes(employee.prva, DayKind::WorkingDay) <= 0
                                     && scheduledMinutes(employee.prva, DayKind::Saturday) <= 0))
            return {};
        if (shared.empty())
            shared = sharedDayKinds(input);
        ownKinds = shared;
        std::vector<DayKind>& own = ownKinds;
        const auto placeOf = [&](QDate day) { return day.toJulianDay() - first; };
        if (const auto community = input.days.communityDays.constFind(employee.id);
            community != input.days.communityDays.constEnd())
            for (const QString& dotted : *community) {
                const qint64 at = placeOf(platform::textToDate(dotted));
                if (at >= 0 && size_t(at) < days && own[size_t(at)] != DayKind::Sunday
                    && own[size_t(at)] != DayKind::StateHoliday)
                    own[size_t(at)] = DayKind::CommunityDay;
            }
        if (const auto spans = input.days.absences.constFind(employee.id); spans != input.days.absences.constEnd())
            for (const AbsenceSpan& span : *spans) {
                if (!span.from.isValid() || !span.to.isValid())
                    continue;
                const qint64 from = std::max<qint64>(0, placeOf(span.from));
                const qint64 to = std::min<qint64>(qint64(days) - 1, placeOf(span.to));
                for (qint64 at = from; at <= to; ++at)
                    if (generatesWorkRow(own[size_t(at)]))
                        own[size_t(at)] = DayKind::Absence;
            }
        return own;
    };

    const QList<LawRule>& rules = lawRules();
    const FindingSink sink = [&findings](const Finding& f) { findings.append(f); };
    const auto run = [&](qint64 id, qsizetype employee, QList<const CheckEntry*> entries) {
        EmployeeBook book{input, id, employee, std::move(entries), {}};
        if (employee >= 0)
            book.dayKinds = kindsOf(input.employees.at(employee));
        for (int r = 0; r < rules.size(); ++r)
            rules.at(r).check(book, r, sink);
    };
    for (qsizetype i = 0; i < input.employees.size(); ++i)
        run(input.employees.at(i).id, i, inDateOrder(buckets[size_t(i)]));
    for (auto& [id, own] : unlisted)
        run(id, -1, inDateOrder(own));

    // The findings came employee by employee in their order, each employee's rule by rule:
    // sorted by date and nothing else, stably, they stand by date, employee and rule.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.date < b.date; });
    return findings;
}

} // namespace book
