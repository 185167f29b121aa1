#include "book/bookupgrade.h"

#include "book/otsustvadata.h"
#include "book/bookentry.h"
#include "book/bookrecord.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "shell/backup.h"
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


// Whether a copy in Backup beside the database holds history rows: then the database had a
// history, whatever its version says now. A copy that cannot be read tells nothing.
bool copiesHoldHistory(shell::Db* db)
{
    const QString file = shell::databaseFile(db);
    if (file.isEmpty())
        return false;
    for (const shell::BackupFile& copy : shell::listBackups(shell::backupFolder(file))) {
        const std::unique_ptr<shell::Db> old = shell::openReadOnly(copy.path);
        if (!old)
            continue;
        const shell::QuietResult rows = shell::quietSQL(old.get(), QStringLiteral("SELECT 1 FROM IstorijaKniga LIMIT 1"));
        if (rows.ran && !rows.rows.isEmpty())
            return true;
    }
    return false;
}

// The entries and the absences already there start the history, one row each, so that the
// chain and the check cover the whole book from now on.
bool startHistory(shell::Db* db, shell::Transaction& tx)
{
    // A book of years starts its history in rows gathered many to a statement.
    HistoryWriter history(db, tx);
    if (!history.ok())
        return false;
    bool written = true;
    QByteArray image;
    const std::optional<bool> book = hasTable(db, QStringLiteral("Kniga"));
    if (!book)
        return false;
    if (*book) {
        // A book from before the shift column gets it, with 1 on every entry, when its window
        // first opens: its entries start the history with that value.
        QString columns = writtenColumns();
        if (!shell::tableColumns(db, QStringLiteral("Kniga")).contains(QLatin1String("Smena"), Qt::CaseInsensitive))
            columns.replace(QLatin1String(", Smena,"), QLatin1String(", 1,"));
        const bool read = shell::forEachRowUtf8(
            db, QStringLiteral("SELECT ID, ") + columns + QStringLiteral(" FROM Kniga ORDER BY ID"), {},
            [&](std::span<const QByteArrayView> row) {
                if (!written)
                    return;
                const std::span<const QByteArrayView> values = row.subspan(1);
                storedImageInto(image, values);
                written = history.writeView({kActionExisting, row[0].toLongLong(), values[0], values[1].toLongLong(),
                                             {}, image});
            });
        if (!read || !written)
            return false;
    }
    const bool read = shell::forEachRowUtf8(
        db, QStringLiteral("SELECT ") + absenceColumns() + QStringLiteral(" FROM Otsustva ORDER BY ID"), {},
        [&](std::span<const QByteArrayView> row) {
            if (!written)
                return;
            storedImageInto(image, row);
            written = history.writeView({kActionAbsenceExisting, std::nullopt, row[3], row[1].toLongLong(), {}, image});
        });
    return read && written;
}

// The closed months and the book's history, in one transaction. A history is started only for
// a database that never had one: a table of them with rows, a used table emptied (its key
// sequence kept), a table of closed months without the history, or a copy that holds history
// rows all say it had one, and then nothing is made here: the missing or emptied history is
// reported and every write refused (book/bookrecord.h), so that no new chain covers a book
// changed outside.
bool addClosedMonthsAndHistory(shell::Db* db)
{
    shell::Transaction tx(db);
    if (!tx.began())
        return false;
    const std::optional<bool> history = hasTable(db, QStringLiteral("IstorijaKniga"));
    const std::optional<bool> closed = hasTable(db, QStringLiteral("ZatvoreniMeseci"));
    if (!history || !closed)
        return false;
    bool had = *closed && !*history;
    if (*history) {
        // SQLite keeps the last key of a table with AUTOINCREMENT in sqlite_sequence, made at
        // the first insert into any such table, and a DELETE leaves it.
        const std::optional<bool> sequence = hasTable(db, QStringLiteral("sqlite_sequence"));
        if (!sequence)
            return false;
        const shell::SqlResult used = shell::SQL(
            db, *sequence ? QStringLiteral("SELECT EXISTS (SELECT 1 FROM IstorijaKniga) OR EXISTS (SELECT 1 FROM "
                                           "sqlite_sequence WHERE name = 'IstorijaKniga' AND seq > 0)")
                          : QStringLiteral("SELECT EXISTS (SELECT 1 FROM IstorijaKniga)"));
        if (!used.ran)
            return false;
        had = used.rows.value(0).value(0) == QLatin1String("1");
    }
    if (had || copiesHoldHistory(db))
        return tx.commit();
    if (!shell::MISCSQL1(db, QLatin1String(shell::schema::kZatvoreniMeseci))
        || !shell::MISCSQL1(db, QLatin1String(shell::schema::kIstorijaKniga)))
        return false;
    return startHistory(db, tx) && tx.commit();
}

// The version whose history rows hold the key of the user who made them beside the name.
constexpr int kHistoryUserVersion = 4;

// The column of the user's key in a history made before it; a database without a history gets
// none here (a new history is made with it).
bool addHistoryUserKey(shell::Db* db)
{
    const std::optional<bool> history = hasTable(db, QStringLiteral("IstorijaKniga"));
    if (!history)
        return false;
    if (!*history
        || shell::tableColumns(db, QStringLiteral("IstorijaKniga"))
               .contains(QLatin1String("KorisnikID"), Qt::CaseInsensitive))
        return true;
    return shell::MISCSQL1(db, QLatin1String(shell::schema::kIstorijaKnigaKorisnikID));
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
    if (current < kBookRecordVersion && !addClosedMonthsAndHistory(db))
        return false;
    if (current < kHistoryUserVersion && !addHistoryUserKey(db))
        return false;
    // A program constant, not outside input: PRAGMA takes no bound value.
    return shell::MISCSQL1(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

} // namespace book
