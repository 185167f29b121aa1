#pragma once
// Whether the book's record is whole: a database upgraded to the history and the closed months
// (its version says so) must hold both tables, and a history with no row while the book or the
// closed months hold rows has been emptied. Such a database is never read as one that keeps no
// history: every write of the book, of an absence or of a month is refused with a message that
// names what is missing and points to the restore, and "Провери" reports it.
//
// A database before its upgrade (an older version) keeps a history only when it has the table;
// the upgrade itself decides whether to start one (book/bookupgrade.h).
#include <QString>

namespace shell { class Db; }

namespace book {

// The version that brought the closed months and the book's history.
inline constexpr int kBookRecordVersion = 3;

enum class RecordFault {
    None,
    Unread,             // a query failed (its message shown): refused rather than guessed
    MissingHistory,     // the version says there is a history; its table is gone
    MissingClosedMonths,
    EmptiedHistory,     // no history row, yet entries or closed months
};

struct RecordState {
    RecordFault fault = RecordFault::None;
    bool keeps = false;     // whether history rows are written (always, once upgraded)
    QString message;        // what is missing, and on a second line where the data come back from
};

RecordState bookRecordState(shell::Db* db);

} // namespace book
