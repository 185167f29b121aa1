#include "book/lawcheck.h"

#include "book/lawrules.h"
#include "platform/uisettings.h"
#include "registers/timefunc.h"
#include "shell/texts.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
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
    // No later than the last day of year 9999: the book's compact dates have four digits of
    // year, and the text of a later day would sort before all of them.
    return {std::min(monday, yearStart).addDays(-pad), std::min(to.addDays(pad), QDate(9999, 12, 31))};
}

namespace {

// A finding as the check keeps it, with what orders it: its day, its employee's place, its
// rule, and the order in which it was found.
struct Kept {
    qint64 day;
    qsizetype place;
    int rule;
    qint64 seq;
    Finding finding;
    friend bool operator<(const Kept& a, const Kept& b)
    {
        if (a.day != b.day)
            return a.day < b.day;
        if (a.place != b.place)
            return a.place < b.place;
        if (a.rule != b.rule)
            return a.rule < b.rule;
        return a.seq < b.seq;
    }
};

} // namespace

struct LawChecker::State {
    State(const CheckInput& checked, qsizetype mostKept) : input(checked), most(mostKept) {}
    const CheckInput& input;
    qsizetype most;
    qint64 total = 0;
    qsizetype unlisted = 0;
    // The earliest findings so far; once there are most of them, a heap with the latest on top.
    std::vector<Kept> kept;
    // The period's day kinds of those who go to work, as the generation decides them, made for
    // one employee at a time: what every employee shares once, then his own community days and
    // absences over a copy of it. However long the period, the check holds two of its lengths.
    std::vector<DayKind> shared, own;

    std::span<const DayKind> kindsOf(const GenEmployee& employee)
    {
        // Only the rule of days without an entry reads them, and only for a schedule with work.
        if (!employee.goesToWork || (scheduledMinutes(employee.prva, DayKind::WorkingDay) <= 0
                                     && scheduledMinutes(employee.prva, DayKind::Saturday) <= 0))
            return {};
        const qint64 first = input.from.toJulianDay();
        const size_t days = size_t(input.to.toJulianDay() - first + 1);
        if (shared.empty())
            shared = sharedDayKinds(input);
        own = shared;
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
    }

    void keep(const Finding& f, qsizetype place)
    {
        ++total;
        if (most <= 0)
            return;
        Kept k{f.date.toJulianDay(), place, f.rule, total, f};
        // Gathered as they come until there are as many as are kept; a heap from then on.
        if (qsizetype(kept.size()) < most) {
            kept.push_back(std::move(k));
            if (qsizetype(kept.size()) == most)
                std::make_heap(kept.begin(), kept.end());
        } else if (k < kept.front()) {
            std::pop_heap(kept.begin(), kept.end());
            kept.back() = std::move(k);
            std::push_heap(kept.begin(), kept.end());
        }
    }
};

LawChecker::LawChecker(const CheckInput& shared, qsizetype most) : state_(std::make_unique<State>(shared, most)) {}

LawChecker::~LawChecker() = default;

void LawChecker::check(qint64 employeeId, qsizetype listed, QList<const CheckEntry*> entries)
{
    State& s = *state_;
    if (!s.input.from.isValid() || !s.input.to.isValid() || s.input.to < s.input.from)
        return;
    const qsizetype place = listed >= 0 ? listed : s.input.employees.size() + s.unlisted++;
    EmployeeBook book{s.input, employeeId, listed, std::move(entries), {}};
    if (listed >= 0)
        book.dayKinds = s.kindsOf(s.input.employees.at(listed));
    const QList<LawRule>& rules = lawRules();
    const FindingSink sink = [&s, place](const Finding& f) { s.keep(f, place); };
    for (int r = 0; r < rules.size(); ++r)
        rules.at(r).check(book, r, sink);
}

CheckFindings LawChecker::take()
{
    State& s = *state_;
    if (qsizetype(s.kept.size()) == s.most)
        std::sort_heap(s.kept.begin(), s.kept.end());
    else
        std::sort(s.kept.begin(), s.kept.end());
    CheckFindings found;
    found.total = s.total;
    found.findings.reserve(qsizetype(s.kept.size()));
    for (const Kept& k : s.kept)
        found.findings.append(k.finding);
    s.kept.clear();
    s.total = 0;
    return found;
}

CheckFindings checkBook(const CheckInput& input, qsizetype most)
{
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
    LawChecker checker(input, most);
    for (qsizetype i = 0; i < input.employees.size(); ++i)
        checker.check(input.employees.at(i).id, i, inDateOrder(buckets[size_t(i)]));
    for (auto& [id, own] : unlisted)
        checker.check(id, -1, inDateOrder(own));
    return checker.take();
}

QList<Finding> checkBook(const CheckInput& input)
{
    return checkBook(input, std::numeric_limits<qsizetype>::max()).findings;
}

} // namespace book
