#include "book/knigasave.h"

#include "shell/db.h"
#include "shell/texts.h"

#include <algorithm>

namespace book {

using shell::T;

SaveFault checkTimes(const EntryForm& form)
{
    if (!registers::VALIDTIME(form.pocetok))
        return SaveFault::InvalidArrival;
    if (!registers::VALIDTIME(form.kraj))
        return SaveFault::InvalidDeparture;
    // Both pairs are normalised, so this is the span in minutes against the summed minutes;
    // the pause is not deducted and the spread over the categories is free.
    if (registers::KRAJMINUSPOCETOK(form.pocetok, form.kraj) != effectiveHours(form.categories))
        return SaveFault::HoursDiffer;
    return SaveFault::None;
}

namespace {

EntrySaveOutcome refuse(SaveFault fault, const QString& message)
{
    return {fault, {}, message};
}

} // namespace

EntrySaveOutcome KNIGASAVE(shell::Db* db, const EntryForm& form, const SaveQuestion& ask)
{
    if (!form.date.isValid())
        return refuse(SaveFault::NoDate, T.CPORPRAZENDATUM);
    if (!form.vraboteniId)
        return refuse(SaveFault::NoEmployee, T.CPORNEEIZBRANVRABOTEN);

    BookEntry entry;
    entry.id = form.editedId;
    entry.datum = compactDate(form.date);
    entry.vraboteniId = *form.vraboteniId;
    entry.smena = form.smena;
    entry.pocetok = form.pocetok;
    entry.pauza = form.pauza;
    entry.kraj = form.kraj;
    entry.categories = form.categories;
    entry.komentar = form.komentar;

    // Told before the other checks, since nothing typed can make a closed month writable; the
    // write checks again in its own transaction.
    const MonthCheck months = checkEntryMonths(db, form.adding ? QString() : form.editedId, entry.datum);
    if (months.fault == MonthFault::Closed)
        return refuse(SaveFault::ClosedMonth, months.message);
    if (months.fault == MonthFault::Unread)
        return {SaveFault::WriteFailed, {}, {}};

    const shell::SqlResult same = shell::SQL(
        db, QStringLiteral("SELECT ID, Datum FROM Kniga WHERE Datum = ? AND VraboteniID = ?"),
        {entry.datum, entry.vraboteniId});
    if (!same.ran)
        return {SaveFault::DuplicateUnread, {}, {}};   // the query's own message was shown
    // The keys are compared as the database gives them and as the list holds them: both text.
    if (!same.rows.isEmpty() && (form.adding || same.rows.first().value(0) != form.editedId))
        return refuse(SaveFault::Duplicate, T.CPORRABOTNIKNADENVEKJEPOSTOI);

    switch (checkTimes(form)) {
    case SaveFault::InvalidArrival:
        return refuse(SaveFault::InvalidArrival, T.CPORNEVALIDENPOCETOK);
    case SaveFault::InvalidDeparture:
        return refuse(SaveFault::InvalidDeparture, T.CPORNEVALIDENKRAJ);
    case SaveFault::HoursDiffer:
        return refuse(SaveFault::HoursDiffer, T.CPORNESESLAGAATCASOVITE);
    default:
        break;
    }

    // Work on a day the employee is away is seldom meant: it is asked for, on any day the
    // absence holds (a Sunday or a holiday within a leave too), as the check reports it.
    // Minutes alone are work as much as hours.
    if (std::any_of(form.categories.cbegin(), form.categories.cend(),
                    [](const HoursMinutes& c) { return c.hours != 0 || c.minutes != 0; })) {
        const std::optional<AbsenceDay> away = ISOTSUSTVO(db, form.date, entry.vraboteniId);
        if (!away)
            return {SaveFault::AbsenceUnread, {}, {}};
        if (away->holds
            && !(ask && ask({T.CPORRABOTAVOOTSUSTVO, away->opis, QStringLiteral("\r\n"), T.CPORSEPAKVNESI})))
            return {SaveFault::AbsenceDeclined, {}, {}};
    }

    const EntryWrite written = form.adding ? addEntry(db, entry) : changeEntry(db, entry, form.loaded);
    if (written.fault == WriteFault::ClosedMonth)
        return refuse(SaveFault::ClosedMonth, written.message);
    if (written.fault == WriteFault::ChangedMeanwhile)
        return refuse(SaveFault::ChangedMeanwhile, written.message);
    if (written.fault == WriteFault::DeletedMeanwhile)
        return refuse(SaveFault::DeletedMeanwhile, written.message);
    if (written.fault != WriteFault::None)
        return {SaveFault::WriteFailed, {}, {}};
    return {SaveFault::None, form.adding ? QString::number(written.key) : form.editedId, {}};
}

Proposal proposeEntry(DayKind kind, QDate date, const registers::ShiftWeek& week)
{
    const bool saturday = date.dayOfWeek() == Qt::Saturday;
    Proposal p;
    WorkCategory into = WorkCategory::Regular;
    bool saturdaySchedule = false;
    switch (kind) {
    case DayKind::Absence:
        p.pocetok = p.kraj = QStringLiteral("00:00");
        return p;
    case DayKind::StateHoliday:
    case DayKind::CommunityDay:
        saturdaySchedule = saturday;
        into = WorkCategory::Holiday;
        break;
    case DayKind::Sunday:
        into = WorkCategory::Sunday;
        break;
    case DayKind::Saturday:
        saturdaySchedule = true;
        break;
    case DayKind::WorkingDay:
        break;
    }
    if (saturdaySchedule) {
        p.pocetok = week.pocetokSab;
        p.pauza = week.pauzaSab;
        p.kraj = week.krajSab;
    } else {
        p.pocetok = week.pocetokPonPet;
        p.pauza = week.pauzaPonPet;
        p.kraj = week.krajPonPet;
    }
    p.categories[size_t(into)] = registers::KRAJMINUSPOCETOK(p.pocetok, p.kraj);
    return p;
}

std::optional<registers::ShiftWeek> readShiftWeek(shell::Db* db, qint64 employeeId, int option)
{
    const QString columns = option == 1
        ? QStringLiteral("PocetokPonPet, PauzaPonPet, KrajPonPet, PocetokSab, PauzaSab, KrajSab")
        : QStringLiteral("PocetokPonPet2, PauzaPonPet2, KrajPonPet2, PocetokSab2, PauzaSab2, KrajSab2");
    const shell::SqlResult r = shell::SQL(
        db, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Vraboteni WHERE ID = ?"), {employeeId});
    if (!r.ran)
        return std::nullopt;
    const QStringList row = r.rows.value(0);
    return registers::ShiftWeek{row.value(0), row.value(1), row.value(2),
                                row.value(3), row.value(4), row.value(5)};
}

} // namespace book
