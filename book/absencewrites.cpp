/*
 * Builds the two hooks that the absences' writes call and hands them to registers. The refusal
 * hook asks checkOpenPeriod about the span. The record hook turns an add, change or delete into
 * one history row, with the before and after images made by absenceImage.
 */
#include "book/absencewrites.h"

#include "book/closedmonths.h"
#include "book/history.h"

#include <array>

namespace book {

QByteArray absenceImage(const registers::StoredAbsence& a)
{
    const std::array<QByteArray, 6> values{a.id.toUtf8(), QByteArray::number(a.vraboteniId),
                                           QByteArray::number(a.vidId), a.datumOd.toUtf8(),
                                           a.datumDo.toUtf8(), a.komentar.toUtf8()};
    // The views point into values, which must still live when storedImage joins them, so both
    // arrays stay local to this call.
    const std::array<QByteArrayView, 6> views{values[0], values[1], values[2], values[3], values[4], values[5]};
    return storedImage(views);
}

QString absenceColumns()
{
    return QStringLiteral("ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar");
}

registers::AbsenceWriteHooks absenceWriteHooks()
{
    registers::AbsenceWriteHooks hooks;
    // Three outcomes: nullopt when the months could not be read, the month's message when the span
    // touches a closed month, and an empty text when the write may go ahead.
    hooks.refusal = [](shell::Db* db, const QString& from, const QString& to) -> std::optional<QString> {
        const MonthCheck check = checkOpenPeriod(db, from, to);
        if (check.fault == MonthFault::Unread)
            return std::nullopt;
        return check.fault == MonthFault::Closed ? check.message : QString();
    };
    hooks.record = [](shell::Db* db, const std::optional<registers::StoredAbsence>& before,
                      const std::optional<registers::StoredAbsence>& after) {
        if (!before && !after)
            return true;
        HistoryWriter history(db);
        if (!history.ok())
            return false;
        // A delete has only before, so the day and the employee come from whichever side exists.
        const registers::StoredAbsence& now = after ? *after : *before;
        HistoryRow row;
        // No before means an add and no after means a delete; with both, it is a change. Each
        // side's image is empty where that side is missing.
        row.action = !before ? kActionAbsenceAdded : !after ? kActionAbsenceDeleted : kActionAbsenceChanged;
        // No entry key: the row is about no entry of the book.
        row.datum = now.datumOd.toUtf8();
        row.vraboteniId = now.vraboteniId;
        row.pred = before ? absenceImage(*before) : QByteArray();
        row.potoa = after ? absenceImage(*after) : QByteArray();
        return history.write(row);
    };
    return hooks;
}

void installAbsenceWriteHooks()
{
    registers::setAbsenceWriteHooks(absenceWriteHooks());
}

} // namespace book
