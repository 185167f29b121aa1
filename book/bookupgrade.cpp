#include "book/bookupgrade.h"

#include "book/bookentry.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "shell/db.h"
#include "shell/schema.h"

namespace book {

namespace {

// The closed months and the book's history. The entries already in the book start the history,
// one row each, so that the chain and the check cover the whole book from now on.
bool addClosedMonthsAndHistory(shell::Db* db)
{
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
            return true;
    }
    if (!hasTable(db, QStringLiteral("Kniga")))
        return true;
    // A book from before the shift column gets it, with 1 on every entry, when its window
    // first opens: its entries start the history with that value.
    QString columns = writtenColumns();
    if (!shell::tableColumns(db, QStringLiteral("Kniga")).contains(QLatin1String("Smena"), Qt::CaseInsensitive))
        columns.replace(QLatin1String(", Smena,"), QLatin1String(", 1,"));
    HistoryWriter history(db);
    if (!history.ok())
        return false;
    bool written = true;
    const bool read = shell::forEachRowUtf8(
        db, QStringLiteral("SELECT ID, ") + columns + QStringLiteral(" FROM Kniga ORDER BY ID"), {},
        [&](std::span<const QByteArrayView> row) {
            if (!written)
                return;
            const std::span<const QByteArrayView> values = row.subspan(1);
            written = history.write({kActionExisting, QByteArray(row[0].data(), row[0].size()).toLongLong(),
                                     QByteArray(values[0].data(), values[0].size()),
                                     QByteArray(values[1].data(), values[1].size()).toLongLong(), {},
                                     storedImage(values)});
        });
    return read && written;
}

struct Step {
    int version;                    // the version the database has once the step ran
    bool (*run)(shell::Db* db);
};

// In the order of their versions; the first version had no step of its own.
const Step kSteps[] = {
    {2, addClosedMonthsAndHistory},
};

bool setVersion(shell::Db* db, int version)
{
    // A program constant, not outside input: PRAGMA takes no bound value.
    return shell::MISCSQL1(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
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
    for (const Step& step : kSteps) {
        if (step.version <= current)
            continue;
        // The step and its version together: a failed step leaves the database as it was and
        // runs again at the next start.
        shell::Transaction tx(db);
        if (!tx.began() || !step.run(db) || !setVersion(db, step.version) || !tx.commit())
            return false;
    }
    return setVersion(db, kSchemaVersion);
}

} // namespace book
