/*
 * Classifies the book's record from one query that reads the schema version and whether the
 * history and closed-months tables exist. On upgraded databases a second query then detects an
 * emptied history. A failed query yields Unread; a faulty state carries keeps set and a two-line
 * message.
 */
#include "book/bookrecord.h"

#include "shell/db.h"
#include "shell/texts.h"

using shell::T;

namespace book {

namespace {

RecordState faulty(RecordFault fault, const QString& what)
{
    return {fault, true, what + QLatin1Char('\n') + T.CPORZAPISIODBIENI};
}

} // namespace

RecordState bookRecordState(shell::Db* db)
{
    RecordState state;
    const shell::SqlResult facts = shell::SQL(
        db, QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version), "
                           "EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'IstorijaKniga'), "
                           "EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ZatvoreniMeseci')"));
    if (!facts.ran) {
        state.fault = RecordFault::Unread;
        return state;
    }
    // With no row, every value is empty, so the version reads as 0 and both tables read as absent.
    const QStringList row = facts.rows.value(0);
    const bool upgraded = row.value(0).toInt() >= kBookRecordVersion;
    const bool history = row.value(1) == QLatin1String("1");
    const bool closed = row.value(2) == QLatin1String("1");
    // Before the upgrade no fault is raised, and history rows are kept only where the table
    // exists.
    if (!upgraded) {
        state.keeps = history;
        return state;
    }
    state.keeps = true;
    if (!history)
        return faulty(RecordFault::MissingHistory, T.CPORNEMAISTORIJA);
    if (!closed)
        return faulty(RecordFault::MissingClosedMonths, T.CPORNEMAZATVORENIMESECITABELA);
    // Every entry and every closed month of an upgraded database has its history row: the
    // upgrade wrote one for each entry already there.
    const shell::SqlResult emptied = shell::SQL(
        db, QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM IstorijaKniga) AND (EXISTS (SELECT 1 FROM Kniga) "
                           "OR EXISTS (SELECT 1 FROM ZatvoreniMeseci))"));
    // This query also fails when the Kniga table is missing, which gives Unread with keeps already
    // set.
    if (!emptied.ran) {
        state.fault = RecordFault::Unread;
        return state;
    }
    if (emptied.rows.value(0).value(0) == QLatin1String("1"))
        return faulty(RecordFault::EmptiedHistory, T.CPORPRAZNAISTORIJA);
    return state;
}

} // namespace book
