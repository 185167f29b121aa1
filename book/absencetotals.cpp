#include "book/absencetotals.h"

#include "shell/db.h"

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

AbsenceDayCounts countAbsenceDays(const PeriodDays& days, QDate from, QDate to)
{
    AbsenceDayCounts counts;
    if (!from.isValid() || !to.isValid())
        return counts;
    for (auto employee = days.absences.cbegin(); employee != days.absences.cend(); ++employee)
        for (QDate day = from; day <= to; day = day.addDays(1))
            if (dayKindIn(days, day, employee.key()) == DayKind::Absence)
                if (const AbsenceSpan* span = absenceSpanOn(days, day, employee.key()))
                    ++counts[employee.key()][span->vidId];
    return counts;
}

} // namespace book
