#pragma once
// The book checked against the working-time rules, without widgets: one read of the period
// (the entries of a few weeks around it and of its year so far, the employees, the day kinds),
// then every rule of a table over the entries in memory. A rule reports findings, each a day,
// an employee, what was found and the limit, in minutes.
//
// For the rest rules an entry whose hours are all zero is no work, an entry whose times are not
// both times of day is passed by, and the rest before an employee's first entry and after the
// last has no end. A week is Monday to Sunday.
#include "book/bookentry.h"
#include "book/daykind.h"
#include "book/genknigadata.h"
#include "book/lawlimits.h"
#include "book/reportfilter.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace shell { class Db; struct Texts; }

namespace book {

// One entry as the rules read it.
struct CheckEntry {
    qint64 employeeId = 0;
    qint64 day = 0;                                 // Julian day
    bool timesValid = false;                        // both times are times of day
    int arrival = 0;                                // minutes after midnight, when valid
    int span = 0;                                   // minutes from arrival to departure
    std::array<int, kCategoryCount> minutes{};      // each category, hours × 60 + minutes

    int effective() const;
    bool isWork() const;                            // some hours, and times to place them
};

// The entry of a book row: its date (compact), times and the ten category values.
CheckEntry checkEntry(qint64 employeeId, const QString& datum, const QString& pocetok,
                      const QString& kraj, const std::array<HoursMinutes, kCategoryCount>& categories);

struct CheckInput {
    QDate from, to;                                 // the period checked; findings lie in it
    WorkLimits limits;
    QList<GenEmployee> employees;                   // those checked, in the order they are listed
    QList<CheckEntry> entries;                      // of readRange, in any order (checkBook)
    PeriodDays days;                                // of the period
};

struct Finding {
    QDate date;
    qint64 employeeId = 0;
    int rule = 0;                                   // the place in lawRules()
    long long found = 0;                            // minutes
    long long limit = 0;                            // minutes
    friend bool operator==(const Finding&, const Finding&) = default;
};

// The entries of one employee, in date order, and what the rules share about the check.
struct EmployeeBook {
    const CheckInput& input;
    qint64 employeeId;
    qsizetype employee;                             // the place in input.employees; -1 none
    QList<const CheckEntry*> entries;
    // The day kind of each day of the period, for an employee who goes to work; else empty.
    std::span<const DayKind> dayKinds;
};

using FindingSink = std::function<void(const Finding&)>;

// A rule: the text of its "Правило" cell and what it finds in one employee's book.
struct LawRule {
    QString shell::Texts::* text;
    std::function<void(const EmployeeBook& book, int rule, const FindingSink& sink)> check;
};
// The rules, in the order their findings of one day and employee are listed.
const QList<LawRule>& lawRules();
QString ruleText(int rule);

// The days the check reads entries for: from the year's start and the week's Monday of the
// period's first day, less the longest rest, to the period's last day and the longest rest
// after it, so that a rest across either edge is measured whole.
struct DayRange {
    QDate first, last;
};
DayRange readRange(QDate from, QDate to, const WorkLimits& limits);

// What a check found: its earliest findings, by date, then employee in the order of the list
// (one the list lacks after those it has, by key), then rule, at most as many as asked for;
// and how many it found in all. However long the period, the check keeps no more than that.
struct CheckFindings {
    QList<Finding> findings;
    qint64 total = 0;
};
// The findings a window lists at most: a year of a firm of a thousand holds fewer.
inline constexpr qsizetype kMostFindings = 100'000;

// Every finding of the period, in the order above.
QList<Finding> checkBook(const CheckInput& input);
// The earliest most of them, and their count.
CheckFindings checkBook(const CheckInput& input, qsizetype most);

// The check one employee at a time over what the employees share (shared.entries is not
// read): the rules run over each employee's entries as they are handed in, and only the
// earliest findings are kept. An employee the list lacks is checked after those it has, by key.
class LawChecker {
public:
    LawChecker(const CheckInput& shared, qsizetype most);
    ~LawChecker();
    LawChecker(const LawChecker&) = delete;
    LawChecker& operator=(const LawChecker&) = delete;
    // The employee's entries in date order; listed: his place in shared.employees, else -1.
    void check(qint64 employeeId, qsizetype listed, QList<const CheckEntry*> entries);
    // The findings kept, in order, and the count of all.
    CheckFindings take();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The check of the book: the employees (all, or the filter's one) in the Macedonian order of
// their names as shown, and what decides the day kinds of the period, read once; then the
// entries of readRange read and checked one employee at a time, so that it holds one
// employee's entries and days, never the firm's. None when a query failed (its message shown
// once).
struct PeriodCheck {
    QList<GenEmployee> employees;
    CheckFindings found;
};
std::optional<PeriodCheck> checkPeriod(shell::Db* db, const ReportFilter& filter, const WorkLimits& limits,
                                       qsizetype most = kMostFindings);

} // namespace book
