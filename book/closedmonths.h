#pragma once
// Closed months: once a month is handed to payroll it is closed, and nothing dated in it may
// change through the program. Months close in order, one after the other from the month of the
// book's first entry, and only the latest closed month can be reopened; so every month up to
// the latest closed one counts as closed, and a date is writable exactly when its month comes
// after it.
//
// What a writer of any dated record (an entry, an absence, an import) uses:
//
//     const MonthCheck check = checkOpenPeriod(db, compactDate(first), compactDate(last));
//     if (check.fault != MonthFault::None) {      // Closed: its message names the month
//         platform::MsgInfo(check.message, T.CPORGRESKA);   // Unread: the query's box was shown
//         return;
//     }
//
// Run it inside the write's own transaction, so that the month cannot close in between. A
// database without the table ZatvoreniMeseci has no closed month.
#include "platform/clock.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace shell { class Db; }

namespace book {

// The month of a compact date (its first six characters, "yyyyMM"), and the month shown to a
// user, "mm.yyyy".
QString monthOf(const QString& compactDate);
QString monthText(const QString& month);
// "yyyyMM" of a date; empty for an invalid one.
QString monthOfDate(const QDate& date);
// The month after and the first day of a month ("yyyyMM01").
QString nextMonth(const QString& month);
QString firstDayOf(const QString& month);

// "Месецот 03.2027 е затворен.", and on a second line where it can be reopened and by whom.
QString closedMonthMessage(const QString& month);

// Whether the database has the table; none when the question could not be asked (a locked
// database, its message shown), which is never read as "no such table".
std::optional<bool> hasTable(shell::Db* db, const QString& table);

// The latest closed month, "yyyyMM"; empty when no month is closed or there is no table; none
// when the query failed (its message shown).
std::optional<QString> latestClosedMonth(shell::Db* db);

enum class MonthFault {
    None,
    Closed,     // a day lies in a closed month; the message names the earliest such month
    Unread,     // the closed months could not be read: refused rather than read as "open"
};
struct MonthCheck {
    MonthFault fault = MonthFault::None;
    QString month;      // the closed month named, "yyyyMM"
    QString message;
};

// Whether every day from first to last (compact dates, first <= last) may be written. The
// caller shows the message.
MonthCheck checkOpenPeriod(shell::Db* db, const QString& firstCompact, const QString& lastCompact);
// The same for one day.
MonthCheck checkOpenDate(shell::Db* db, const QDate& date);
// The answer against a latest closed month already read, for a writer that checks many rows.
MonthCheck checkAgainst(const QString& latestClosed, const QString& compactDate);

// One closed month as the window lists it.
struct ClosedMonth {
    QString id, month, korisnik, vreme, pricina;
    QString seal;       // the first 16 hex digits of its closing history row's hash; empty without one
};
// Every closed month, the latest first; none when the query failed (its message shown).
std::optional<QList<ClosedMonth>> closedMonths(shell::Db* db);

// The month "Затвори месец" closes: the one after the latest closed, or, with none closed, the
// month of the book's first entry; empty when there is none (an empty book).
std::optional<QString> nextMonthToClose(shell::Db* db);

enum class CloseFault {
    None,
    NoReason,       // the reason is empty
    NothingToClose, // an empty book and no month closed
    OutOfOrder,     // not the next month in order
    NothingClosed,  // reopening with no month closed
    NotLatest,      // reopening a month that is not the latest closed one
    NotEnded,       // closing a month that has not ended yet
    WriteFailed,    // the database refused; nothing changed
};
struct CloseOutcome {
    CloseFault fault = CloseFault::None;
    QString month;
    QString message;    // the refusal; empty for WriteFailed, whose box the database access showed
};

// The refusal of closing a month that has not ended by today; empty once it has.
QString monthNotEnded(const QString& month, const QDate& today);

// Closes month (the next in order, ended before today) for reason, as the logged-in user, with
// its history row, in one transaction. The caller shows the message.
CloseOutcome closeMonth(shell::Db* db, const QString& month, const QString& reason,
                        const QDate& today = platform::today());
// Reopens month (the latest closed one), with its history row, in one transaction.
CloseOutcome reopenMonth(shell::Db* db, const QString& month, const QString& reason);

} // namespace book
