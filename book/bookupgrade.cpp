#include "book/bookupgrade.h"

#include "shell/db.h"
#include "shell/schema.h"
#include "shell/texts.h"

namespace book {

namespace {

// The version that brought the absences: their kinds (a code table filled with the five
// kinds every firm uses) and the absences themselves.
constexpr int kAbsenceVersion = 2;

bool addAbsenceTables(shell::Db* db)
{
    shell::Transaction tx(db);
    if (!tx.began())
        return false;
    if (!shell::MISCSQL1(db, shell::schema::codeTable(QLatin1String(shell::schema::kVidoviOtsustva)))
        || !shell::MISCSQL1(db, QLatin1String(shell::schema::kOtsustva))
        || !shell::MISCSQL1(db, QLatin1String(shell::schema::kOtsustvaIndex)))
        return false;
    // A kind whose code is there already, typed by hand, is kept as it is.
    for (const QStringList& kind : shell::T.AVIDOVIOTSUSTVA)
        if (!shell::MISCSQL1(db,
                             QStringLiteral("INSERT INTO VidoviOtsustva (Sifra, Opis, Status) SELECT ?, ?, 1 "
                                            "WHERE NOT EXISTS (SELECT 1 FROM VidoviOtsustva WHERE Sifra = ?)"),
                             {kind.value(0), kind.value(1), kind.value(0)}))
            return false;
    return tx.commit();
}

} // namespace

bool upgradeDatabase(shell::Db* db)
{
    const shell::SqlResult version = shell::SQL(db, QStringLiteral("PRAGMA user_version"));
    if (!version.ran)
        return false;
    const int current = version.rows.value(0).value(0).toInt();
    // A newer program's database keeps its version: the number only ever rises.
    if (current >= kSchemaVersion)
        return true;
    // Each step runs on a database older than the version that brought it, and creates only
    // what is missing.
    if (current < kAbsenceVersion && !addAbsenceTables(db))
        return false;
    // A program constant, not outside input: PRAGMA takes no bound value.
    return shell::MISCSQL1(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

} // namespace book
