#pragma once
// Copies of the data file: made through SQLite's online backup from the open connection into
// the folder "Backup" beside the database, each under a new name that it takes only once it is
// whole, so a copy cut off by a crash or a full disk never looks like one.
//
// A copy's name says when and how it was made: "Orvitane-2027-03-15-0930.db" automatically
// (at the day's first start, before a generation), "Orvitane-2027-03-15-0930-rachna.db" by
// hand (also the copy of the data that a restore replaces); a second copy in the same minute
// adds "-2", "-3"... after the time. Only automatic copies are ever removed, oldest first.
#include "platform/clock.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace shell {

class Db;

enum class BackupKind { Automatic, ByHand };

// What a copy's file name tells.
struct BackupName {
    QDateTime made;          // to the minute
    int sequence = 1;        // the n-th copy of that minute
    BackupKind kind = BackupKind::Automatic;
};

QString backupFileName(const BackupName& name);
// The name read back; nullopt for any other file.
std::optional<BackupName> parseBackupName(const QString& fileName);

// The folder of the copies of a database file.
QString backupFolder(const QString& databaseFile);

// One copy found in the folder.
struct BackupFile {
    QString path;
    BackupName name;
};
// The copies in a folder, newest first; links and other files are not copies.
QList<BackupFile> listBackups(const QString& folder);

struct BackupOutcome {
    QString file;    // the copy made
    QString error;   // empty when made; otherwise the message that says why not
    bool made() const { return error.isEmpty(); }
};

// Makes a copy of the connection's database now and, after an automatic one, removes the
// automatic copies beyond the number kept (the settings' count). Shows nothing; a copy that
// failed leaves no file under a copy's name. A ".part" that a stopped copy left behind (one
// that no copy is writing now) is removed first.
BackupOutcome makeBackup(Db* db, BackupKind kind, const QDateTime& now = platform::now());

// A copy of the database file in its folder of copies, whose bytes write puts into the file it
// is given (the copy's part; empty text when whole and on disk, else the reason): named,
// written and renamed as makeBackup's, and no copy removed. Shows nothing.
BackupOutcome makeBackupWith(const QString& database, BackupKind kind,
                             const std::function<QString(const QString& part)>& write,
                             const QDateTime& now = platform::now());

// Removes the oldest automatic copies of the folder until keep of them are left; copies made
// by hand stay, and so does the copy just made (spare), whatever date its neighbours carry: a
// wrong clock that dated copies in the future must not make each new copy the oldest. Gives
// the files removed.
QStringList pruneBackups(const QString& folder, int keep, const QString& spare = {});

// Whether the folder holds an automatic copy made on that day.
bool hasAutomaticCopyOf(const QString& folder, QDate day);

// The day's copy at start: made when the folder holds no automatic copy of today. A failure is
// shown; the start goes on, so the data stay reachable, also to restore them.
void dailyBackup(Db* db, const QDateTime& now = platform::now());

// The copy before a write that cannot be taken back (a generation), made when this is made.
// Without a copy (made() false) one box has said why and then refusal (what does not happen):
// the write must not go on. The write that went through calls kept(), and only then are the
// oldest automatic copies removed; a write that does not happen takes its copy away again when
// this goes, so a refused or failed write neither adds a copy nor costs an older one.
class BackupBeforeWrite {
public:
    BackupBeforeWrite(Db* db, const QString& refusal, const QDateTime& now = platform::now());
    ~BackupBeforeWrite();
    BackupBeforeWrite(const BackupBeforeWrite&) = delete;
    BackupBeforeWrite& operator=(const BackupBeforeWrite&) = delete;
    bool made() const { return !file_.isEmpty(); }
    void kept();

private:
    QString file_;
    bool kept_ = false;
};

// "&Резервна копија": a copy by hand now, and a message that says where it is, or why not.
void REZERVNAKOPIJA();

} // namespace shell
