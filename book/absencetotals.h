#pragma once
// The days of absence a payroll counts: per employee and kind of absence, the days of the
// period whose day kind is an absence. A Sunday, a holiday or a community's day within an
// absence is not one of them, as it takes nothing from the employee's leave.
#include "book/daykind.h"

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

// employee ID -> kind ID -> days, over from..to; days must cover the period.
using AbsenceDayCounts = QHash<qint64, QHash<qint64, int>>;
AbsenceDayCounts countAbsenceDays(const PeriodDays& days, QDate from, QDate to);

} // namespace book
