#include "book/knigaschema.h"

#include "registers/vrabotenidata.h"
#include "shell/db.h"
#include "shell/schema.h"

namespace book {

bool AZURTABELAKNIGA(shell::Db* db)
{
    const shell::SqlResult info = shell::SQL(db, QStringLiteral("PRAGMA table_info(Kniga)"));
    if (!info.ran)
        return false;
    // Column names are compared trimmed and upper-cased; a match means the upgrade has already run
    // and nothing is written.
    for (const QStringList& row : info.rows)
        if (row.value(1).trimmed().toUpper() == QLatin1String("SMENA"))
            return true;
    // A column without its values would read as shift "none" on every old entry: both or
    // neither.
    shell::Transaction tx(db);
    if (!tx.began())
        return false;
    if (!shell::MISCSQL1(db, QStringLiteral("ALTER TABLE Kniga ADD COLUMN Smena INTEGER")))
        return false;
    if (!shell::MISCSQL1(db, QStringLiteral("UPDATE Kniga SET Smena = 1")))
        return false;
    return tx.commit();
}

bool prepareKniga(shell::Db* db)
{
    bool ok = shell::MISCSQL1(db, QLatin1String(shell::schema::kKniga));
    // The call comes before "&& ok", so each statement runs even when an earlier one failed.
    ok = shell::MISCSQL1(db, QLatin1String(shell::schema::kKnigaIndex)) && ok;
    registers::AZURTABELAVRABOTENI(db);
    ok = AZURTABELAKNIGA(db) && ok;
    return ok;
}

} // namespace book
