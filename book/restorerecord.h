#pragma once
// The restore as this program makes it (shell/restore.h): what a copy must hold, the upgrade an
// older copy goes through before it is put in place (the one an old database goes through at
// start and when the book's window opens), and the history row that records the restore in the
// restored data. The row names the copy (file, time), the copy kept of the replaced data, the
// replaced history's row count, last key and last hash, and the closed months the restore
// reopened; the check of the copies in Backup reads it to account for the copies made after
// the restored one, whose history the restore replaced.
#include "shell/restore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell { class Db; }

namespace book {

// What a restore row says, read back from its values before (the replaced data) and after.
struct RestoreRecord {
    QString copy;               // the file name of the copy taken back
    QDateTime copyMade;
    QStringList reopened;       // months, "yyyyMM"
    QString kept;               // the file name of the copy of the replaced data
    qint64 replacedRows = 0;
    qint64 replacedLastId = 0;
    QByteArray replacedLastHash;
};

// The two values of a restore row, and the row read back (nothing for any other values).
QByteArray restoreBefore(const RestoreRecord& record);
QByteArray restoreAfter(const RestoreRecord& record);
std::optional<RestoreRecord> readRestoreRecord(QByteArrayView before, QByteArrayView after);

// Writes the restore row into the restored data, in a transaction of its own, after reading
// the replaced data's history and closed months. False (its message shown) when it cannot.
bool recordRestore(shell::Db* restored, shell::Db* replaced, const shell::RestoreFacts& facts);

// The plan the program restores by.
shell::RestorePlan restorePlan();

} // namespace book
