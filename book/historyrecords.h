#pragma once
// The parts of the history's check beside the chain and the entries (book/historychain.h): the
// closed months and the absences against their last history rows, and the copies in Backup
// whose last history rows the history in use must hold. The walk of the chain fills the last
// rows; these compare them with the tables once it is done.
#include "book/historychain.h"
#include "book/restorerecord.h"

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
    std::vector<RestoreRecord> restores;    // in the order of the chain
    // Takes a month's, an absence's or a restore's row; false for a row of none of them.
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

// Whether a restore accounts for a copy whose last row the history in use does not hold: the
// copy's last row is the last of a history a restore replaced, or stands in it as the copy
// that restore kept of it holds it (a kept copy whose last row is not the one the restore
// recorded accounts for nothing), or one of the restores that history had accounts for it.
bool accountedByRestore(const CopyAnchor& anchor, const std::vector<RestoreRecord>& restores, const QString& folder);

} // namespace book
