// GENKNIGASAVE without the window: the refusals, the question, and the rows written in one
// transaction through one prepared insert.
#include "book/genknigadata.h"

#include "book/bookrecord.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "gridtoolbar/liststate.h"
#include "platform/messages.h"
#include "platform/uisettings.h"
#include "registers/timefunc.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/texts.h"

using shell::T;

namespace book {

namespace {

// Whether the period of the preview is still free of book entries: for its one employee, or
// for anybody when it was built for all. A refusal or a failed check has shown its message.
bool periodIsFree(shell::Db* db, const GenPeriod& period)
{
    QString query = QStringLiteral("SELECT ID, VraboteniID FROM Kniga WHERE Datum >= ? AND Datum <= ?");
    QVariantList values{compactDate(period.first), compactDate(period.last)};
    if (period.employeeId) {
        query += QStringLiteral(" AND VraboteniID = ?");
        values << *period.employeeId;
    }
    const shell::SqlResult found = shell::SQL(db, query + QStringLiteral(" LIMIT 1"), values);
    // A check that could not run proves nothing, and writing on regardless could double a day.
    if (!found.ran)
        return false;
    if (found.rows.isEmpty())
        return true;
    platform::MsgInfo(period.employeeId ? T.CPORRABOTNIKVOPERIODVEKJEPOSTOI : T.CPORNEKOJVOPERIODVEKJEPOSTOI,
                      T.CPORGRESKA);
    return false;
}

// Whether every work row holds times of day. A schedule written outside the program can hold
// one that is none, and its span would be stored as negative hours; the first such row is named
// by its employee and day of the week.
bool timesAreValid(const gridtoolbar::ListState& rows)
{
    // A time never filled in (empty, or the mask's blanks) reads as 0 and gives no span.
    const auto acceptable = [](const QString& time) {
        for (const QChar c : time)
            if (c != u' ' && c != u':')
                return registers::VALIDTIME(time);
        return true;
    };
    for (int r = 0; r < rows.rowCount(); ++r) {
        // A zero row (no shift) holds midnight, never a time from the schedule.
        if (rows.cell(r, kColSmena).isEmpty())
            continue;
        if (acceptable(rows.cell(r, kColPocetok)) && acceptable(rows.cell(r, kColKraj)))
            continue;
        const QString dotted = rows.cell(r, kColDatum);
        const QDate date = platform::textToDate(dotted);
        platform::MsgInfo(T.CPORNEVALIDENRASPOREDGENKNIGA.arg(rows.cell(r, kColVraboten).trimmed(),
                                                              T.ADENOVINEDELA.value(date.dayOfWeek() - 1),
                                                              dotted),
                          T.CPORGRESKA);
        return false;
    }
    return true;
}

// Every row with its history row, in the order the grid shows them, or none of them. A row
// in a closed month stops the run with the message that names it.
EntryWrite writeRows(shell::Db* db, const gridtoolbar::ListState& rows)
{
    shell::Transaction tx(db);
    // A BEGIN that failed started nothing of ours, so nothing is rolled back either.
    if (!tx.began())
        return {WriteFault::Failed, 0, {}};
    EntryInserter insert(tx, db, kActionGenerated);
    if (!insert.ok())
        return {WriteFault::Failed, 0, {}};
    for (int r = 0; r < rows.rowCount(); ++r)
        if (const EntryWrite written = insert.add(previewEntry(rows, r)); written.fault != WriteFault::None)
            return written;
    if (!tx.commit())
        return {WriteFault::Failed, 0, {}};
    return {};
}

} // namespace

GenerationOutcome saveGenerated(shell::Db* db, const gridtoolbar::ListState& rows, const GenPeriod& period)
{
    if (rows.rowCount() == 0) {
        platform::MsgInfo(T.CPORNEMANITUEDNASTAVKA, T.CPORGRESKA);
        return GenerationOutcome::Refused;
    }
    if (!timesAreValid(rows) || !periodIsFree(db, period))
        return GenerationOutcome::Refused;
    // A period that touches a closed month is refused before the question; the write checks
    // every row again in its transaction.
    const MonthCheck months = checkOpenPeriod(db, compactDate(period.first), compactDate(period.last));
    if (months.fault != MonthFault::None) {
        if (months.fault == MonthFault::Closed)
            platform::MsgInfo(months.message, T.CPORGRESKA);
        return GenerationOutcome::Refused;
    }
    // A database whose history is gone writes nothing: refused before the question and the copy.
    if (const RecordState record = bookRecordState(db); record.fault != RecordFault::None) {
        if (!record.message.isEmpty())
            platform::MsgStop(record.message, T.CPORGRESKA);
        return GenerationOutcome::Refused;
    }
    const QString lineEnd = QStringLiteral("\r\n");
    if (!platform::MsgYesNo({T.CPORTRANSFERVOBAZA, lineEnd, countLine(rows.rowCount()), lineEnd, T.CPORSIGURNI}))
        return GenerationOutcome::Declined;
    // The book as it was stays in a copy; without one the generation writes nothing.
    if (!shell::backupBeforeWrite(db, T.CPORGENBEZKOPIJA))
        return GenerationOutcome::Failed;
    // The transaction has ended, rolled back or committed, before either box is shown, so no
    // lock is held while the user reads it.
    const EntryWrite written = writeRows(db, rows);
    if (written.fault == WriteFault::ClosedMonth) {
        platform::MsgInfo(written.message, T.CPORGRESKA);
        return GenerationOutcome::Refused;
    }
    if (written.fault != WriteFault::None) {
        platform::MsgBox(T.CPORNEUSPESNOPREFRLANJEVOBAZA);
        return GenerationOutcome::Failed;
    }
    platform::MsgBox(T.CPORUSPESNOPREFRLANJEVOBAZA);
    return GenerationOutcome::Saved;
}

} // namespace book
