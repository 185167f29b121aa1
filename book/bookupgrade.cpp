#include "book/bookupgrade.h"

#include "shell/db.h"

namespace book {

bool upgradeDatabase(shell::Db* db)
{
    // Steps are added here, each creating its tables when they are missing.
    const shell::SqlResult version = shell::SQL(db, QStringLiteral("PRAGMA user_version"));
    if (!version.ran)
        return false;
    // A newer program's database keeps its version: the number only ever rises.
    if (version.rows.value(0).value(0).toInt() >= kSchemaVersion)
        return true;
    // A program constant, not outside input: PRAGMA takes no bound value.
    return shell::MISCSQL1(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

} // namespace book
