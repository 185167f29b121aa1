#include "book/bookupgrade.h"

#include "book/bookentry.h"
#include "book/closedmonths.h"
#include "book/history.h"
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


// The version that brought the closed months and the book's history.
constexpr int kBookRecordVersion = 3;

// The closed months and the book's history, in one transaction. The entries already in the book
// start the history, one row each, so that the chain and the check cover the whole book from
// now on.
bool addClosedMonthsAndHistory(shell::Db* db)
{
    shell::Transaction tx(db);
    if (!tx.began())
        return false;
    const bool hadHistory = hasTable(db, QStringLiteral("IstorijaKniga"));
    if (!shell::MISCSQL1(db, QLatin1String(shell::schema::kZatvoreniMeseci))
        || !shell::MISCSQL1(db, QLatin1String(shell::schema::kIstorijaKniga)))
        return false;
    // A history with rows already (its tables came with a newer installer) has its beginning.
    if (hadHistory) {
        const shell::SqlResult rows = shell::SQL(db, QStringLiteral("SELECT count(*) FROM IstorijaKniga"));
        if (!rows.ran)
            return false;
        if (rows.rows.value(0).value(0) != QLatin1String("0"))
            return tx.commit();
    }
    if (!hasTable(db, QStringLiteral("Kniga")))
        return tx.commit();
    // A book from before the shift column gets it, with 1 on every entry, when its window
    // first opens: its entries start the history with that value.
    QString columns = writtenColumns();
    if (!shell::tableColumns(db, QStringLiteral("Kniga")).contains(QLatin1String("Smena"), Qt::CaseInsensitive))
        columns.replace(QLatin1String(", Smena,"), QLatin1String(", 1,"));
    // A book of years starts its history in rows gathered many to a statement.
    HistoryWriter history(db, tx);
    if (!history.ok())
        return false;
    bool written = true;
    QByteArray image;
    const bool read = shell::forEachRowUtf8(
        db, QStringLiteral("SELECT ID, ") + columns + QStringLiteral(" FROM Kniga ORDER BY ID"), {},
        [&](std::span<const QByteArrayView> row) {
            if (!written)
                return;
            const std::span<const QByteArrayView> values = row.subspan(1);
            storedImageInto(image, values);
            written = history.writeView({kActionExisting, row[0].toLongLong(), values[0], values[1].toLongLong(), {},
                                         image});
        });
    return read && written && tx.commit();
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
    // A program constant, not outside input: PRAGMA takes no bound value.
    return shell::MISCSQL1(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

} // namespace book
