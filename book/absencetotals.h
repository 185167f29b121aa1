#pragma once
// The days of absence a payroll counts: per employee and kind of absence, the working days of
// the period within the absence, the days the employee would otherwise have worked. A Sunday,
// a holiday or a community's day within an absence is not one of them, as it takes nothing
// from the employee's leave, and neither is a Saturday on which the employee's first-shift
// schedule has no work: the same days the check would miss an entry on.
#include "book/daykind.h"
#include "book/genknigadata.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace shell { class Db; }

namespace book {

// A kind of absence that some absence names: the kinds a payroll counts days of.
struct AbsenceKind {
    qint64 id = 0;
    QString sifra, opis;
};
// The kinds in use, in the order they were made; none without the tables; nullopt when the
// query failed (its message shown).
std::optional<QList<AbsenceKind>> absenceKindsInUse(shell::Db* db);

// employee ID -> kind ID -> days, over from..to; days must cover the period. employees give
// the schedules; an absence of an employee they lack counts no day.
using AbsenceDayCounts = QHash<qint64, QHash<qint64, int>>;
AbsenceDayCounts countAbsenceDays(const QList<GenEmployee>& employees, const PeriodDays& days,
                                  QDate from, QDate to);

// The kinds in use and the days counted over a period, read with a few queries whatever its
// length; both empty when no absence shares a day with it; nullopt when a query failed (its
// message shown).
// employeeId, when set, counts that employee's days alone.
struct AbsenceTotals {
    QList<AbsenceKind> kinds;
    AbsenceDayCounts days;
    QHash<qint64, QString> names;   // of those counted: Ime, one blank, Prezime
};
std::optional<AbsenceTotals> readAbsenceTotals(shell::Db* db, QDate from, QDate to,
                                               const QString& employeeId = {});

} // namespace book
