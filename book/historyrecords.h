#pragma once
// The parts of the history's check beside the chain and the entries (book/historychain.h): the
// closed months and the absences against their last history rows, and the copies in Backup
// whose last history rows the history in use must hold. The walk of the chain fills the last
// rows; these compare them with the tables once it is done.
#include "book/historychain.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

#include <optional>
#include <vector>

namespace shell { class Db; }

namespace book {

// The last closing or reopening row of a month.
struct MonthLast {
    qint64 historyId = 0;
    bool closed = false;
    QByteArray korisnik, reason, hash;
};

// The last history row of an absence.
struct AbsenceLast {
    qint64 historyId = 0;
    bool present = false;       // the row leaves the absence in the table
    QByteArray image;           // its values then (after a delete, before it)
};

// What the walk keeps of the rows that are no entry's.
struct RecordRows {
    QHash<QString, MonthLast> months;       // by "yyyyMM"
    QHash<qint64, AbsenceLast> absences;    // by the absence's key
    // Takes a month's or an absence's row; false for a row of neither.
    bool take(qint64 historyId, QByteArrayView action, QByteArrayView datum, QByteArrayView korisnik,
              QByteArrayView pred, QByteArrayView potoa, QByteArrayView hash);
};

// Every closed month against its last row (into changes), and the seal of each that stands at
// or after the break of the chain (into seals). False when a query failed (its message shown).
bool compareMonths(shell::Db* db, const RecordRows& rows, std::optional<qint64> brokenAt,
                   QList<OutsideChange>& changes, QList<SealFinding>& seals);
// Every absence against its last row. False when a query failed.
bool compareAbsences(shell::Db* db, const RecordRows& rows, QList<OutsideChange>& changes);

// The last history row of a copy in Backup, or the copy that could not be read.
struct CopyAnchor {
    QString file;
    QDateTime made;
    bool unreadable = false;
    qint64 lastId = 0;
    QByteArray lastHash;
    bool held = false;          // the history in use has that row, with that hash
};
// The copies beside the database that hold history rows (a copy from before the history has
// none to anchor), and those that cannot be read; newest first. Shows nothing.
std::vector<CopyAnchor> copyAnchors(shell::Db* db);

} // namespace book
