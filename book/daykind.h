#pragma once
// The kind of a date for one employee, the first that holds: state holiday (never a Sunday; on
// a Monday also when the Sunday before is one), Sunday, a non-working day of one of the
// employee's communities (never a Sunday, no carry to Monday), a day of one of the employee's
// absences, Saturday, working day.
//
// An absence counts only on the days the employee would work: a Sunday or a holiday within it
// stays what it is, as it takes nothing from the employee's leave.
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

enum class DayKind { StateHoliday, Sunday, CommunityDay, Absence, Saturday, WorkingDay };

// One absence of an employee: its first and last day and the description of its kind.
struct AbsenceSpan {
    QDate from, to;
    QString opis;
    qint64 vidId = 0;         // the kind's key
};

// What decides the day kinds of a period, read with a few queries, never one a day.
struct PeriodDays {
    QSet<QString> holidays;   // dotted "dd.MM.yyyy" dates of the period and the day before it
    QHash<qint64, QSet<QString>> communityDays;  // employee ID -> dotted dates of the period
                                                 // that are non-working days of one of their communities
    QHash<qint64, QList<AbsenceSpan>> absences;  // employee ID -> the absences that share a day
                                                 // with the period; none without the table
};

// Whether the date lies within one of these absences (of one employee), whatever its day kind,
// and which: the first that holds it, in their order; nullptr when none does. The one answer to
// "is he away that day, and why" that the entry dialog, the check and the totals all ask.
const AbsenceSpan* absenceWithin(const QList<AbsenceSpan>& spans, QDate date);
// The employee's absence on the date; nullptr when he is not away.
const AbsenceSpan* absenceSpanOn(const PeriodDays& days, QDate date, qint64 employeeId);
// Its description; nullptr when he is not away.
const QString* absenceOn(const PeriodDays& days, QDate date, qint64 employeeId);

// nullopt when a query failed (its message was shown once).
std::optional<PeriodDays> readPeriodDays(shell::Db* db, QDate from, QDate to);
DayKind dayKindIn(const PeriodDays& days, QDate date, qint64 employeeId);
// The day kind as it would be without the employee's absences: what a period's many employees
// share, an absence then taking only a Saturday or a working day.
DayKind dayKindBeforeAbsence(const PeriodDays& days, QDate date, qint64 employeeId);
// Whether one of these absences (of one employee) holds the date.
bool absenceHolds(const QList<AbsenceSpan>& spans, QDate date);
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

// ISOTSUSTVO: whether the date is a day of one of the employee's absences, whatever its day
// kind, and the description of the absence's kind, as absenceWithin answers it over the
// absences that hold the date. A database without the absences' table has none; nullopt when
// a query failed.
struct AbsenceDay {
    bool holds = false;
    QString opis;
};
std::optional<AbsenceDay> ISOTSUSTVO(shell::Db* db, QDate date, qint64 employeeId);

// The day kind with the community it comes from, for the entry dialog's label.
struct DayKindOfDate {
    DayKind kind = DayKind::WorkingDay;
    QString community;        // the community's description on a community day
    bool away = false;        // the date lies within one of the employee's absences, of any kind
    QString absence;          // then the absence kind's description
};
// Stops at the first query that fails, so that one failure shows one message.
std::optional<DayKindOfDate> dayKindWithCommunity(shell::Db* db, QDate date, qint64 employeeId);

// The text the entry dialog shows for a day kind: "Државен празник!!", "Недела!!",
// "Празник!!" with a comma and the community's description, "Отсуство!!" with a comma and the
// absence kind's, "Сабота!!", "Работен ден ...". A Sunday, a holiday or a community day within
// an absence keeps its text, and the absence follows it: "Недела!! Отсуство!!,Годишен одмор".
QString dayKindText(DayKind kind, const QString& description = {});
QString dayKindText(const DayKindOfDate& day);

} // namespace book
