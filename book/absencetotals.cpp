#include "book/absencetotals.h"

#include "shell/db.h"
#include "shell/texts.h"

#include <algorithm>

namespace book {

std::optional<QList<AbsenceKind>> absenceKindsInUse(shell::Db* db)
{
    QList<AbsenceKind> kinds;
    // A database the absences never reached has none in use.
    if (shell::tableColumns(db, QStringLiteral("Otsustva")).isEmpty())
        return kinds;
    const shell::SqlResult r = shell::SQL(
        db, QStringLiteral("SELECT vo.ID, vo.Sifra, vo.Opis FROM VidoviOtsustva AS vo WHERE EXISTS "
                           "(SELECT 1 FROM Otsustva AS o WHERE o.VidoviOtsustvaID = vo.ID) ORDER BY vo.ID"));
    if (!r.ran)
        return std::nullopt;
    for (const QStringList& row : r.rows)
        kinds.append({row.value(0).toLongLong(), row.value(1), row.value(2)});
    return kinds;
}

AbsenceDayCounts countAbsenceDays(const QList<GenEmployee>& employees, const PeriodDays& days,
                                  QDate from, QDate to)
{
    AbsenceDayCounts counts;
    if (!from.isValid() || !to.isValid())
        return counts;
    for (const GenEmployee& employee : employees) {
        const auto spans = days.absences.constFind(employee.id);
        if (spans == days.absences.constEnd())
            continue;
        const int weekday = scheduledMinutes(employee.prva, DayKind::WorkingDay);
        const int saturday = scheduledMinutes(employee.prva, DayKind::Saturday);
        // Only the days of each absence that lie within the period.
        for (const AbsenceSpan& span : *spans)
            for (QDate day = std::max(span.from, from); day <= std::min(span.to, to); day = day.addDays(1))
                // A day two absences share counts once, for the one the entry dialog names.
                if (absenceWithin(*spans, day) == &span && dayKindIn(days, day, employee.id) == DayKind::Absence
                    && (ISSABOTA(day) ? saturday : weekday) > 0)
                    ++counts[employee.id][span.vidId];
    }
    return counts;
}

std::optional<AbsenceTotals> readAbsenceTotals(shell::Db* db, QDate from, QDate to, const QString& employeeId)
{
    AbsenceTotals totals;
    if (!from.isValid() || !to.isValid() || to < from)
        return totals;
    const std::optional<QList<AbsenceKind>> kinds = absenceKindsInUse(db);
    if (!kinds)
        return std::nullopt;
    // No absence at all: nothing more is read, and the totals are what they were before them.
    if (kinds->isEmpty())
        return totals;
    const std::optional<PeriodDays> days = readPeriodDays(db, from, to);
    if (!days)
        return std::nullopt;
    if (days->absences.isEmpty())
        return totals;
    // The schedules of those away in the period, whether or not they go to work now: a past
    // period's leave stays counted after an employee leaves.
    QString where = QStringLiteral(" WHERE v.ID IN (SELECT VraboteniID FROM Otsustva WHERE DatumOd <= ? AND DatumDo >= ?)");
    QVariantList values{compactDate(to), compactDate(from)};
    if (!employeeId.isEmpty()) {
        bool isNumber = false;
        const qlonglong chosen = employeeId.toLongLong(&isNumber);
        where += QStringLiteral(" AND v.ID = ?");
        values << (isNumber ? QVariant(chosen) : QVariant(employeeId));
    }
    const shell::SqlResult read = shell::SQL(db, shell::T.STRSELECTVRA + where, values);
    if (!read.ran)
        return std::nullopt;
    QList<GenEmployee> employees;
    for (const QStringList& row : read.rows) {
        employees.append(genEmployeeFromRow(row));
        totals.names.insert(employees.last().id, employees.last().name);
    }
    totals.kinds = *kinds;
    totals.days = countAbsenceDays(employees, *days, from, to);
    return totals;
}

} // namespace book
