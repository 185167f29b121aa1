#pragma once
// Taking a copy of the data file back: the copy is checked, the data in use are copied first,
// then the chosen copy replaces the database file in one rename, and the user logs in again on
// the restored data.
#include <QString>
#include <QStringList>

namespace shell {

// What a copy must hold to be taken back. The program sets them: its tables' version (the
// newest a copy may have, as PRAGMA user_version) and the tables every database of it holds
// from its installation on; the tables that the upgrade adds may be missing in an older copy,
// which the upgrade then adds.
struct RestoreRules {
    int schemaVersion = 0;
    QStringList tables;
};
void setRestoreRules(RestoreRules rules);
const RestoreRules& restoreRules();

// The check of a copy: empty text when it can be taken back, otherwise the message that says
// why not (not a database, damaged or cut short, tables missing, made by a newer program).
// Reads the copy only.
QString checkCopy(const QString& file, const RestoreRules& rules);

enum class RestoreOutcome {
    Restored,   // the copy is the database now; the login ran on it
    Refused,    // the check refused the copy; nothing changed
    Declined,   // the user answered No
    Failed,     // the copy of the data in use or the replacement failed; the data are unchanged
};

// Takes the copy back: check, question, copy of the data in use, every other window closed,
// the connection closed, the file replaced in one rename, the connection opened again with
// the upgrade and the company data, then the login as at start. Every outcome shows its message.
RestoreOutcome restoreBackup(const QString& file);

} // namespace shell
