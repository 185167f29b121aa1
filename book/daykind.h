#pragma once
// The kind of a date for one employee, the first that holds: state holiday (never a Sunday; on
// a Monday also when the Sunday before is one), Sunday, a non-working day of one of the
// employee's communities (never a Sunday, no carry to Monday), Saturday, working day.
//
// The holiday tables hold dotted dates "dd.mm.yyyy" with leading zeros, and a date matches
// only its exact text, so a row typed some other way counts for no day.
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace shell { class Db; }

namespace book {

enum class DayKind { StateHoliday, Sunday, CommunityDay, Saturday, WorkingDay };

// What decides the day kinds of a period, read with a few queries, never one a day.
struct PeriodDays {
    QSet<QString> holidays;   // dotted "dd.MM.yyyy" dates of the period and the day before it
    QHash<qint64, QSet<QString>> communityDays;  // employee ID -> dotted dates of the period
                                                 // that are non-working days of one of their communities
};

// nullopt when a query failed (its message was shown once).
std::optional<PeriodDays> readPeriodDays(shell::Db* db, QDate from, QDate to);
DayKind dayKindIn(const PeriodDays& days, QDate date, qint64 employeeId);
// The one-date form the entry dialog uses; nullopt when a query failed.
std::optional<DayKind> dayKindOf(shell::Db* db, QDate date, qint64 employeeId);

// ISNEDELA, ISSABOTA: read from the calendar alone.
bool ISNEDELA(QDate date);
bool ISSABOTA(QDate date);

// ISDRZAVENPRAZNIK: whether the date is a state holiday; none when a query failed.
std::optional<bool> ISDRZAVENPRAZNIK(shell::Db* db, QDate date);

// ISPRAZNIKRELIGII: whether the date is a non-working day of one of the employee's
// communities, active or not, and the description of the first such community the database
// gives (empty when it is not).
struct CommunityDay {
    bool holds = false;
    QString opis;
};
std::optional<CommunityDay> ISPRAZNIKRELIGII(shell::Db* db, QDate date, qint64 employeeId);

// The day kind with the community it comes from, for the entry dialog's label.
struct DayKindOfDate {
    DayKind kind = DayKind::WorkingDay;
    QString community;        // the community's description on a community day
};
// Stops at the first query that fails, so that one failure shows one message.
std::optional<DayKindOfDate> dayKindWithCommunity(shell::Db* db, QDate date, qint64 employeeId);

// The text the entry dialog shows for a day kind: "Државен празник!!", "Недела!!",
// "Празник!!" with a comma and the community's description, "Сабота!!", "Работен ден ...".
QString dayKindText(DayKind kind, const QString& community = {});

} // namespace book
