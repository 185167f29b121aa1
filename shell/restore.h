#pragma once
// Taking a copy of the data file back: the copy is checked, put into a temporary file beside
// the database and upgraded there as an old database is, the data in use are kept as a copy,
// the restore is recorded in the restored data, and the whole of it is written over the open
// database through SQLite's online backup under SQLite's own locks, so that every connection
// (another program's too) reads the restored data at its next statement. The user then logs in
// again on the restored data.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

class Db;

// What a copy must hold to be taken back: its tables' version (the newest a copy may have, as
// PRAGMA user_version), the tables every database of the program holds from its installation
// on (the tables that the upgrade adds may be missing in an older copy, which the upgrade then
// adds), and by table the columns it must hold: those no upgrade and no window adds.
struct RestoreRules {
    int schemaVersion = 0;
    QStringList tables;
    QHash<QString, QStringList> columns{};
};

// The check of a copy: empty text when it can be taken back, otherwise the message that says
// why not (not a database, damaged or cut short, tables or columns missing, made by a newer
// program). Reads the copy only.
QString checkCopy(const QString& file, const RestoreRules& rules);

// What the record of a restore names.
struct RestoreFacts {
    QString copy;           // the copy taken back
    QDateTime copyMade;     // when it was made, as its name says
    QString kept;           // the copy of the data it replaced
};

// How the program restores: its rules, the upgrade an older copy goes through (the one an old
// database goes through), and the record of the restore, written into the restored data
// before they are put in place, so that no restore lands without it. The record reads the
// replaced data from their kept copy; it gives false (its message shown) to stop the restore.
class RestorePlan {
public:
    using Upgrade = std::function<bool(Db* copy)>;
    using Record = std::function<bool(Db* restored, Db* replaced, const RestoreFacts& facts)>;
    RestorePlan(RestoreRules rules, Upgrade upgrade, Record record)
        : rules_(std::move(rules)), upgrade_(std::move(upgrade)), record_(std::move(record))
    {
    }
    const RestoreRules& rules() const { return rules_; }
    bool upgrade(Db* copy) const { return !upgrade_ || upgrade_(copy); }
    // A plan without a record records nothing and so restores nothing.
    bool record(Db* restored, Db* replaced, const RestoreFacts& facts) const
    {
        return record_ && record_(restored, replaced, facts);
    }

private:
    RestoreRules rules_;
    Upgrade upgrade_;
    Record record_;
};

enum class RestoreOutcome {
    Restored,   // the copy is the database now; the login ran on it
    Refused,    // the check refused the copy; nothing changed
    Declined,   // the user answered No
    Failed,     // the upgrade, the copy of the data in use, the record or the write failed, or
                // another program was writing: the data are unchanged
};

// Takes the copy back by the plan: check, question, the copy staged and upgraded, every other
// window closed, the database locked, the data in use kept, the restore recorded, the staged
// copy written over the database; then the company data and the login as at start. Every
// outcome shows its message.
RestoreOutcome restoreBackup(const QString& file, const RestorePlan& plan);

} // namespace shell
