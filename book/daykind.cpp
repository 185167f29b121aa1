/*
 * Works out a date's kind for one employee in two ways that agree. The one-date functions query
 * the database for each question. readPeriodDays instead reads a whole period's holidays,
 * community days and absences in at most three queries into PeriodDays, and dayKindIn then answers
 * each day from memory. Both paths use the same order: Sunday, state holiday with its carry to
 * Monday, community day, then Saturday or working day, with an absence replacing only the last
 * two. A failed query comes back as nullopt and stops the caller's work at once.
 */
#include "book/daykind.h"

#include "book/bookentry.h"
#include "platform/uisettings.h"
#include "shell/db.h"
#include "shell/texts.h"

namespace book {

namespace {

// The dotted text of a holiday row as a compact date, so that a period is one range of text.
const QString kCompactOfDatum = QStringLiteral(
    "SUBSTR(%1,7,4) || SUBSTR(%1,4,2) || SUBSTR(%1,1,2)");

// The community days of the employees as the one-date test reads them: day, community,
// membership and an employee that exists.
const QString kCommunityJoin = QStringLiteral(
    " FROM NerabotniDenovi AS nd"
    " INNER JOIN ReligiiZaednici AS rz ON nd.ReligiiZaedniciID = rz.ID"
    " INNER JOIN VraboteniReligiiZaednici AS vrz ON vrz.ReligiiZaedniciID = rz.ID"
    " INNER JOIN Vraboteni AS v ON vrz.VraboteniID = v.ID");

// Matches the holiday table on the exact dotted text of the date. A failed query gives none, and
// no row gives false.
std::optional<bool> holidayOn(shell::Db* db, QDate date)
{
    const shell::SqlResult r = shell::SQL(
        db, QStringLiteral("SELECT ID, Datum FROM DrzavniPraznici WHERE Datum = ?"),
        {platform::dateToText(date)});
    if (!r.ran)
        return std::nullopt;
    return !r.rows.isEmpty();
}

} // namespace

bool ISNEDELA(QDate date)
{
    return date.dayOfWeek() == Qt::Sunday;
}

bool ISSABOTA(QDate date)
{
    return date.dayOfWeek() == Qt::Saturday;
}

std::optional<bool> ISDRZAVENPRAZNIK(shell::Db* db, QDate date)
{
    // A Sunday is never reported as a holiday, so it keeps its own kind.
    if (ISNEDELA(date))
        return false;
    const std::optional<bool> on = holidayOn(db, date);
    // A failure or a direct hit is returned as it is; only a plain no goes on to the Monday check.
    if (!on || *on)
        return on;
    // A holiday that falls on a Sunday is kept on the Monday after it.
    if (date.dayOfWeek() == Qt::Monday)
        return holidayOn(db, date.addDays(-1));
    // Any other day that is not itself a holiday is not one.
    return false;
}

std::optional<CommunityDay> ISPRAZNIKRELIGII(shell::Db* db, QDate date, qint64 employeeId)
{
    // Sundays skip the query entirely, so a community day never falls on a Sunday.
    if (ISNEDELA(date))
        return CommunityDay{};
    // Any row means one of the employee's communities has that day off. The first row's rz.Opis is
    // the description returned.
    const shell::SqlResult r = shell::SQL(
        db, QStringLiteral("SELECT nd.Datum, rz.Opis") + kCommunityJoin
                + QStringLiteral(" WHERE nd.Datum = ? AND vrz.VraboteniID = ?"),
        {platform::dateToText(date), employeeId});
    if (!r.ran)
        return std::nullopt;
    if (r.rows.isEmpty())
        return CommunityDay{};
    return CommunityDay{true, r.rows.first().value(1)};
}

namespace {

// A database that the absences never reached works as it did before them.
bool hasAbsences(shell::Db* db)
{
    return !shell::tableColumns(db, QStringLiteral("Otsustva")).isEmpty();
}

} // namespace

std::optional<AbsenceDay> ISOTSUSTVO(shell::Db* db, QDate date, qint64 employeeId)
{
    // Without the absences' table, no date is an absence.
    if (!hasAbsences(db))
        return AbsenceDay{};
    const QString day = compactDate(date);
    // The SQL keeps only absences that contain the day; compact dates compare as text.
    // absenceWithin then picks the first by DatumOd and ID, the same order the period path uses.
    const shell::SqlResult r = shell::SQL(
        db, QStringLiteral("SELECT o.DatumOd, o.DatumDo, vo.Opis, o.VidoviOtsustvaID FROM Otsustva AS o"
                           " LEFT OUTER JOIN VidoviOtsustva AS vo ON o.VidoviOtsustvaID = vo.ID"
                           " WHERE o.VraboteniID = ? AND o.DatumOd <= ? AND o.DatumDo >= ?"
                           " ORDER BY o.DatumOd, o.ID"),
        {employeeId, day, day});
    if (!r.ran)
        return std::nullopt;
    QList<AbsenceSpan> spans;
    for (const QStringList& row : r.rows)
        spans.append({fromCompactDate(row.value(0)), fromCompactDate(row.value(1)), row.value(2),
                      row.value(3).toLongLong()});
    const AbsenceSpan* span = absenceWithin(spans, date);
    return span ? AbsenceDay{true, span->opis} : AbsenceDay{};
}

std::optional<DayKindOfDate> dayKindWithCommunity(shell::Db* db, QDate date, qint64 employeeId)
{
    // The holiday is read first; on a Sunday ISDRZAVENPRAZNIK answers false without a query.
    const std::optional<bool> holiday = ISDRZAVENPRAZNIK(db, date);
    if (!holiday)
        return std::nullopt;
    DayKindOfDate day;
    std::optional<CommunityDay> community = CommunityDay{};
    if (*holiday)
        day.kind = DayKind::StateHoliday;
    else if (ISNEDELA(date))
        day.kind = DayKind::Sunday;
    else if (community = ISPRAZNIKRELIGII(db, date, employeeId); !community)
        return std::nullopt;
    // Whatever the day's kind, the dialog names an absence that holds it.
    const std::optional<AbsenceDay> absence = ISOTSUSTVO(db, date, employeeId);
    if (!absence)
        return std::nullopt;
    // away is set whatever the kind, so a Sunday or holiday inside a leave still shows the absence
    // while keeping its own kind.
    day.away = absence->holds;
    day.absence = absence->opis;
    if (*holiday || ISNEDELA(date))
        return day;
    // A community day outranks an absence; an absence outranks only a Saturday or a working day.
    if (community->holds) {
        day.kind = DayKind::CommunityDay;
        day.community = community->opis;
    } else if (absence->holds) {
        day.kind = DayKind::Absence;
    } else {
        day.kind = ISSABOTA(date) ? DayKind::Saturday : DayKind::WorkingDay;
    }
    return day;
}

std::optional<DayKind> dayKindOf(shell::Db* db, QDate date, qint64 employeeId)
{
    const std::optional<DayKindOfDate> kind = dayKindWithCommunity(db, date, employeeId);
    if (!kind)
        return std::nullopt;
    return kind->kind;
}

std::optional<PeriodDays> readPeriodDays(shell::Db* db, QDate from, QDate to)
{
    PeriodDays days;
    // An invalid or reversed period gives empty PeriodDays, not a failure.
    if (!from.isValid() || !to.isValid() || to < from)
        return days;
    // The day before the period decides whether its first day, a Monday, is a holiday.
    const shell::SqlResult holidays = shell::SQL(
        db, QStringLiteral("SELECT Datum FROM DrzavniPraznici WHERE ") + kCompactOfDatum.arg(QStringLiteral("Datum"))
                + QStringLiteral(" BETWEEN ? AND ?"),
        {compactDate(from.addDays(-1)), compactDate(to)});
    if (!holidays.ran)
        return std::nullopt;
    for (const QStringList& row : holidays.rows)
        days.holidays.insert(row.value(0));

    // Community days are read only within the period, because they never carry over to a Monday.
    const shell::SqlResult community = shell::SQL(
        db, QStringLiteral("SELECT vrz.VraboteniID, nd.Datum") + kCommunityJoin + QStringLiteral(" WHERE ")
                + kCompactOfDatum.arg(QStringLiteral("nd.Datum")) + QStringLiteral(" BETWEEN ? AND ?"),
        {compactDate(from), compactDate(to)});
    if (!community.ran)
        return std::nullopt;
    for (const QStringList& row : community.rows)
        days.communityDays[row.value(0).toLongLong()].insert(row.value(1));

    if (!hasAbsences(db))
        return days;
    // An absence shares a day with the period when it starts no later than the period's end and
    // ends no earlier than its start; for example, 25.03 to 05.04 overlaps a March period.
    // Ordering by DatumOd and ID gives each employee's list the same order ISOTSUSTVO uses.
    const shell::SqlResult absences = shell::SQL(
        db, QStringLiteral("SELECT o.VraboteniID, o.DatumOd, o.DatumDo, vo.Opis, o.VidoviOtsustvaID FROM Otsustva AS o"
                           " LEFT OUTER JOIN VidoviOtsustva AS vo ON o.VidoviOtsustvaID = vo.ID"
                           " WHERE o.DatumOd <= ? AND o.DatumDo >= ? ORDER BY o.DatumOd, o.ID"),
        {compactDate(to), compactDate(from)});
    if (!absences.ran)
        return std::nullopt;
    for (const QStringList& row : absences.rows)
        days.absences[row.value(0).toLongLong()].append(
            {fromCompactDate(row.value(1)), fromCompactDate(row.value(2)), row.value(3), row.value(4).toLongLong()});
    return days;
}

const AbsenceSpan* absenceWithin(const QList<AbsenceSpan>& spans, QDate date)
{
    // Both ends are inclusive. The returned pointer points into spans, so it is valid only while
    // that list lives.
    for (const AbsenceSpan& span : spans)
        if (span.from <= date && date <= span.to)
            return &span;
    return nullptr;
}

const AbsenceSpan* absenceSpanOn(const PeriodDays& days, QDate date, qint64 employeeId)
{
    const auto found = days.absences.constFind(employeeId);
    return found == days.absences.constEnd() ? nullptr : absenceWithin(*found, date);
}

const QString* absenceOn(const PeriodDays& days, QDate date, qint64 employeeId)
{
    const AbsenceSpan* span = absenceSpanOn(days, date, employeeId);
    return span ? &span->opis : nullptr;
}

DayKind dayKindIn(const PeriodDays& days, QDate date, qint64 employeeId)
{
    const DayKind kind = dayKindBeforeAbsence(days, date, employeeId);
    // Only a Saturday or working day yields to an absence; a Sunday, holiday or community day
    // keeps its kind.
    if ((kind == DayKind::Saturday || kind == DayKind::WorkingDay) && absenceOn(days, date, employeeId))
        return DayKind::Absence;
    return kind;
}

bool absenceHolds(const QList<AbsenceSpan>& spans, QDate date)
{
    return absenceWithin(spans, date) != nullptr;
}

DayKind dayKindBeforeAbsence(const PeriodDays& days, QDate date, qint64 employeeId)
{
    if (ISNEDELA(date))
        return DayKind::Sunday;
    // On a Monday, the Sunday before is also checked, matching ISDRZAVENPRAZNIK's carry.
    if (days.holidays.contains(platform::dateToText(date))
        || (date.dayOfWeek() == Qt::Monday && days.holidays.contains(platform::dateToText(date.addDays(-1)))))
        return DayKind::StateHoliday;
    const auto community = days.communityDays.constFind(employeeId);
    // Community days are looked up per employee, so an employee with no entry never has one.
    if (community != days.communityDays.constEnd() && community->contains(platform::dateToText(date)))
        return DayKind::CommunityDay;
    if (ISSABOTA(date))
        return DayKind::Saturday;
    return DayKind::WorkingDay;
}

QString dayKindText(const DayKindOfDate& day)
{
    // The description passed is the absence's on an absence day and the community's otherwise; the
    // other kinds ignore it.
    const QString text = dayKindText(day.kind, day.kind == DayKind::Absence ? day.absence : day.community);
    // An away day whose kind is not Absence gets the absence text added after a space.
    if (day.away && day.kind != DayKind::Absence)
        return text + QLatin1Char(' ') + dayKindText(DayKind::Absence, day.absence);
    return text;
}

QString dayKindText(DayKind kind, const QString& description)
{
    const shell::Texts& t = shell::T;
    switch (kind) {
    case DayKind::StateHoliday: return t.CVALUELBLDRZAVENPRAZNIK;
    case DayKind::Sunday: return t.CVALUELBLNEDELA;
    case DayKind::CommunityDay: return t.CVALUELBLPRAZNIKRELIGIIZAEDNICI + QLatin1Char(',') + description;
    case DayKind::Absence: return t.CVALUELBLOTSUSTVO + QLatin1Char(',') + description;
    case DayKind::Saturday: return t.CVALUELBLSABOTA;
    case DayKind::WorkingDay: return t.CVALUELBLRABOTENDEN;
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace book
