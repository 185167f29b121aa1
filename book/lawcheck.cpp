#include "book/lawcheck.h"

#include "book/lawrules.h"
#include "registers/timefunc.h"
#include "shell/texts.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace book {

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

    // The period's day kinds of those who go to work, as the generation decides them.
    const qint64 days = input.to.toJulianDay() - input.from.toJulianDay() + 1;
    std::vector<std::vector<DayKind>> kinds(size_t(input.employees.size()));
    forEachDayKind(input.employees, input.days, input.from, input.to,
                   [&](QDate day, qsizetype employee, DayKind kind) {
                       std::vector<DayKind>& own = kinds[size_t(employee)];
                       if (own.empty())
                           own.reserve(size_t(days));
                       own.push_back(kind);
                       Q_UNUSED(day);
                   });

    const QList<LawRule>& rules = lawRules();
    const FindingSink sink = [&findings](const Finding& f) { findings.append(f); };
    const auto run = [&](qint64 id, qsizetype employee, QList<const CheckEntry*> entries) {
        EmployeeBook book{input, id, employee, std::move(entries), {}};
        if (employee >= 0)
            book.dayKinds = kinds[size_t(employee)];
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
