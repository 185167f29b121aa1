/*
 * Keeps the record of closed months in the table ZatvoreniMeseci, one row per closed month. Months
 * close strictly in order, so the maximum month in that table is enough to tell whether a date can
 * still be written. The checks read that maximum and compare month texts, and "yyyyMM" sorts as
 * text in the same order as the calendar. Closing and reopening first check the request: the month
 * has ended, a reason is given, the book's record is whole, and the month is the right one. Then
 * writeMonth writes the month's row and a history row together in one transaction. The listing
 * pairs each month with the seal of its last closing history row.
 */
#include "book/closedmonths.h"

#include "book/bookrecord.h"
#include "book/history.h"
#include "book/historychain.h"
#include "platform/messages.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>

using shell::T;

namespace book {

QString monthOf(const QString& compactDate)
{
    // Takes the first six characters, so "20270315" gives "202703". An empty date gives an empty
    // month, which checkAgainst treats as open.
    return compactDate.left(6);
}

QString monthText(const QString& month)
{
    // A value that is not six characters long is shown as it stands rather than cut apart.
    if (month.size() != 6)
        return month;
    // "202703" becomes "03.2027".
    return month.mid(4, 2) + QLatin1Char('.') + month.left(4);
}

QString monthOfDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMM")) : QString();
}

QString nextMonth(const QString& month)
{
    // Parses the month's first day so that QDate carries the year: "202712" becomes 2027-12-01,
    // adding a month gives 2028-01-01, and the result is "202801". A month that does not parse
    // gives an invalid date, so monthOfDate returns empty.
    const QDate first = QDate::fromString(month + QLatin1String("01"), QStringLiteral("yyyyMMdd"));
    return monthOfDate(first.addMonths(1));
}

QString firstDayOf(const QString& month)
{
    return month + QLatin1String("01");
}

QString closedMonthMessage(const QString& month)
{
    return T.CPORZATVORENMESEC.arg(monthText(month)) + QLatin1Char('\n') + T.CPORZATVORENMESECKADE;
}

std::optional<bool> hasTable(shell::Db* db, const QString& table)
{
    // sqlite_master is always there, yet reading it fails under another program's lock.
    const shell::SqlResult found = shell::SQL(
        db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
    // A query that did not run gives none, never false, so a locked database is not mistaken for
    // one without the table.
    if (!found.ran)
        return std::nullopt;
    return !found.rows.isEmpty();
}

std::optional<QString> latestClosedMonth(shell::Db* db)
{
    const std::optional<bool> table = hasTable(db, QStringLiteral("ZatvoreniMeseci"));
    if (!table)
        return std::nullopt;
    // With no table, no month was ever closed; the answer is an empty month, not a failure.
    if (!*table)
        return QString();
    const shell::SqlResult latest = shell::SQL(db, QStringLiteral("SELECT max(Mesec) FROM ZatvoreniMeseci"));
    if (!latest.ran)
        return std::nullopt;
    return latest.rows.value(0).value(0);
}

MonthCheck checkAgainst(const QString& latestClosed, const QString& compactDate)
{
    // Every month up to the latest closed one is closed (they close in order), so the earliest
    // closed month a period touches is the month of its first day.
    const QString month = monthOf(compactDate);
    // Month texts compare like dates. With "202703" as the latest closed month, the day "20270331"
    // falls in "202703" and is Closed, while "20270401" gives "202704", which comes after it and
    // is open.
    if (latestClosed.isEmpty() || month.isEmpty() || month > latestClosed)
        return {};
    return {MonthFault::Closed, month, closedMonthMessage(month)};
}

MonthCheck checkOpenPeriod(shell::Db* db, const QString& firstCompact, const QString& lastCompact)
{
    Q_UNUSED(lastCompact);   // the first day decides: a later day lies in a later month
    const std::optional<QString> latest = latestClosedMonth(db);
    // Unread carries no message, because the failed query has already shown its box.
    if (!latest)
        return {MonthFault::Unread, {}, {}};
    return checkAgainst(*latest, firstCompact);
}

MonthCheck checkOpenDate(shell::Db* db, const QDate& date)
{
    const QString day = compactDate(date);
    return checkOpenPeriod(db, day, day);
}

std::optional<QList<ClosedMonth>> closedMonths(shell::Db* db)
{
    QList<ClosedMonth> months;
    const std::optional<bool> table = hasTable(db, QStringLiteral("ZatvoreniMeseci"));
    if (!table)
        return std::nullopt;
    if (!*table)
        return months;
    // Latest first, so reopenMonth can take first() as the only month that may reopen.
    const shell::SqlResult rows = shell::SQL(
        db, QStringLiteral("SELECT ID, Mesec, Korisnik, Vreme, Pricina FROM ZatvoreniMeseci ORDER BY Mesec DESC"));
    if (!rows.ran)
        return std::nullopt;
    // Each month's seal from its last closing row; a month closed again after a reopening has
    // the seal of its last closing.
    QHash<QString, QString> seals;
    // KnigaID IS NULL selects history rows that are not tied to an entry. Each row's month key
    // comes from its Datum, which writeMonth sets to the month's first day.
    const bool read = shell::forEachRow(
        db, QStringLiteral("SELECT Datum, Hash FROM IstorijaKniga WHERE KnigaID IS NULL AND Dejstvie = ? ORDER BY ID"),
        {QString::fromLatin1(kActionMonthClosed)},
        [&](const QStringList& r) { seals.insert(monthOf(r.value(0)), sealOf(r.value(1).toLatin1())); });
    if (!read)
        return std::nullopt;
    for (const QStringList& r : rows.rows)
        months.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), seals.value(r.value(1))});
    return months;
}

std::optional<QString> nextMonthToClose(shell::Db* db)
{
    const std::optional<QString> latest = latestClosedMonth(db);
    if (!latest)
        return std::nullopt;
    // Once any month is closed, the next month to close simply follows it.
    if (!latest->isEmpty())
        return nextMonth(*latest);
    // With no month closed, closing starts at the month of the book's earliest entry date. An
    // empty month here makes closeMonth refuse with NothingToClose.
    const shell::SqlResult first = shell::SQL(db, QStringLiteral("SELECT min(Datum) FROM Kniga"));
    if (!first.ran)
        return std::nullopt;
    return monthOf(first.rows.value(0).value(0));
}

namespace {

CloseOutcome refused(CloseFault fault, const QString& month, const QString& message)
{
    return {fault, month, message};
}

// The month's row and its history row, or neither.
bool writeMonth(shell::Db* db, const QString& month, const QString& reason, bool closing,
                const QString& closedReason)
{
    // Any return before commit leaves the transaction uncommitted, so the month row and its
    // history row are kept together or not at all.
    shell::Transaction tx(db);
    if (!tx.began())
        return false;
    HistoryWriter history(db);
    if (!history.ok())
        return false;
    // Closing inserts the month's row, stamped with the logged-in user and the history time.
    // Reopening deletes the row by its month.
    const bool written = closing
        ? shell::MISCSQL1(db, QStringLiteral("INSERT INTO ZatvoreniMeseci (Mesec, Korisnik, Vreme, Pricina) "
                                             "VALUES (?, ?, ?, ?)"),
                          {month, shell::app().CUSER, QString::fromUtf8(historyTime()), reason})
        : shell::MISCSQL1(db, QStringLiteral("DELETE FROM ZatvoreniMeseci WHERE Mesec = ?"), {month});
    if (!written)
        return false;
    HistoryRow row;
    row.action = closing ? kActionMonthClosed : kActionMonthReopened;
    // The history row names the month by its first day. It keeps the reason before (the closed
    // month's reason when reopening, empty when closing) and the reason after.
    row.datum = firstDayOf(month).toUtf8();
    row.pred = closedReason.toUtf8();
    row.potoa = reason.toUtf8();
    if (!history.write(row))
        return false;
    return tx.commit();
}

// Whether the book's record lets a month close or reopen; its message shown when not.
bool recordWhole(shell::Db* db)
{
    const RecordState record = bookRecordState(db);
    // A fault with an empty message shows nothing here, but any fault still refuses.
    if (record.fault != RecordFault::None && !record.message.isEmpty())
        platform::MsgStop(record.message, T.CPORGRESKA);
    return record.fault == RecordFault::None;
}

} // namespace

QString monthNotEnded(const QString& month, const QDate& today)
{
    // A month still under way would close days not yet worked.
    const QDate closesFrom = QDate::fromString(firstDayOf(nextMonth(month)), QStringLiteral("yyyyMMdd"));
    // A month may close from the first day of the next month. For "202703" that is 01.04.2027, so
    // the close is refused on 31.03.2027 and allowed on 01.04.2027. A month that does not parse
    // gives an invalid date and is always refused.
    if (closesFrom.isValid() && today >= closesFrom)
        return {};
    return T.CPORMESECNEZAVRSEN.arg(monthText(month), closesFrom.toString(QStringLiteral("dd.MM.yyyy")));
}

CloseOutcome closeMonth(shell::Db* db, const QString& month, const QString& reason, const QDate& today)
{
    // The calendar and the reason are checked before anything is read from the database.
    if (const QString notEnded = monthNotEnded(month, today); !notEnded.isEmpty())
        return refused(CloseFault::NotEnded, month, notEnded);
    if (reason.trimmed().isEmpty())
        return refused(CloseFault::NoReason, month, T.CPORPRAZNAPRICINA);
    // These return WriteFailed with an empty message, because recordWhole or the failed query has
    // already shown one.
    if (!recordWhole(db))
        return {CloseFault::WriteFailed, month, {}};
    const std::optional<QString> next = nextMonthToClose(db);
    if (!next)
        return {CloseFault::WriteFailed, month, {}};
    if (next->isEmpty())
        return refused(CloseFault::NothingToClose, month, T.CPORNEMAMESECZAZATVORANJE);
    // Only the next month in order may close: with "202703" the latest closed month, only "202704"
    // is accepted.
    if (month != *next)
        return refused(CloseFault::OutOfOrder, month, T.CPORSLEDENMESECZAZATVORANJE.arg(monthText(*next)));
    if (!writeMonth(db, month, reason.trimmed(), true, {}))
        return {CloseFault::WriteFailed, month, {}};
    return {CloseFault::None, month, {}};
}

CloseOutcome reopenMonth(shell::Db* db, const QString& month, const QString& reason)
{
    if (reason.trimmed().isEmpty())
        return refused(CloseFault::NoReason, month, T.CPORPRAZNAPRICINA);
    if (!recordWhole(db))
        return {CloseFault::WriteFailed, month, {}};
    const std::optional<QList<ClosedMonth>> read = closedMonths(db);
    if (!read)
        return {CloseFault::WriteFailed, month, {}};
    const QList<ClosedMonth>& closed = *read;
    if (closed.isEmpty())
        return refused(CloseFault::NothingClosed, month, T.CPORNEMAZATVORENMESEC);
    // The month is compared against the latest closed one; any earlier month is refused as
    // NotLatest.
    if (month != closed.first().month)
        return refused(CloseFault::NotLatest, month,
                       T.CPORSAMOPOSLEDNIOTZATVOREN.arg(monthText(closed.first().month)));
    // The month's own closing reason goes into the history row as the state before reopening.
    if (!writeMonth(db, month, reason.trimmed(), false, closed.first().pricina))
        return {CloseFault::WriteFailed, month, {}};
    return {CloseFault::None, month, {}};
}

} // namespace book
