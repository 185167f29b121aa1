/*
 * Checks a row a dialog read against what its table holds now, and guards a write with that check.
 * rowNow reads the same columns again by ID and sorts the outcome into four states. writeIfHolds
 * opens a transaction, calls rowNow inside it and runs the caller's write only when the row holds.
 */
#include "shell/loadedrow.h"

#include "shell/db.h"
#include "shell/schema.h"
#include "shell/texts.h"

namespace shell {

namespace {

// A key as SQLite compares it with an INTEGER column; a text that is no number stays text and
// matches nothing.
QVariant keyValue(const QString& key)
{
    bool ok = false;
    // Blanks are dropped first: " 42 " binds as the number 42, while "4a" stays text.
    const qlonglong number = key.trimmed().toLongLong(&ok);
    return ok ? QVariant(number) : QVariant(key);
}

} // namespace

RowNow rowNow(Db* db, const LoadedRow& row)
{
    QStringList names;
    for (const QString& column : row.columns)
        names << schema::quoted(column);
    const QString table = schema::quoted(row.table);
    // A name that quotes to empty text, or an empty column list, leaves no query to build, so the
    // row counts as Unread.
    if (table.isEmpty() || names.contains(QString()) || names.isEmpty())
        return RowNow::Unread;
    const SqlResult now = SQL(db, QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                      + table + QStringLiteral(" WHERE ID = ?"),
                              {keyValue(row.key)});
    if (!now.ran)
        return RowNow::Unread;
    if (now.rows.isEmpty())
        return RowNow::Deleted;
    // Count, order and text must all agree: {"A", "5"} as read against {"A", "6"} now gives
    // Changed.
    return now.rows.first() == row.values ? RowNow::Holds : RowNow::Changed;
}

RowWrite writeIfHolds(Db* db, const LoadedRow& row, const std::function<bool()>& write)
{
    Transaction tx(db);
    if (!tx.began())
        return RowWrite::Failed;
    switch (rowNow(db, row)) {
    case RowNow::Holds:
        break;
    case RowNow::Changed:
        return RowWrite::Changed;
    case RowNow::Deleted:
        return RowWrite::Deleted;
    case RowNow::Unread:
        return RowWrite::Failed;
    }
    // The && keeps commit from running when write returned false, so a failed write is never
    // committed.
    return write() && tx.commit() ? RowWrite::Written : RowWrite::Failed;
}

QString meanwhileMessage(RowWrite outcome)
{
    switch (outcome) {
    case RowWrite::Changed:
        return T.CPORZAPISOTIZMENET;
    case RowWrite::Deleted:
        return T.CPORZAPISOTIZBRISAN;
    case RowWrite::Written:
    case RowWrite::Failed:
        break;
    }
    return {};
}

} // namespace shell
