// GENKNIGASAVE without the window: the rows built again from the database, the refusals, the
// question, and the rows written in one transaction through one prepared insert.
#include "book/genknigadata.h"

#include "book/bookgrid.h"
#include "book/bookrecord.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "platform/uisettings.h"
#include "registers/timefunc.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <vector>

using shell::T;

namespace book {

namespace {

// The period's rows as the database gives them now, and the names their employees are shown
// under (for the message that names a row).
struct Rebuilt {
    QList<BookEntry> entries;
    QHash<qint64, QString> names;
};

std::optional<Rebuilt> rebuild(shell::Db* db, const GenPeriod& period, qsizetype expected)
{
    Rebuilt r;
    // As many as the preview shown, nearly always: the list is made once, not grown again and again.
    r.entries.reserve(expected);
    const bool read = readPreview(db, period, [&r](const QStringList& row) {
        BookEntry entry = gridRowEntry(row);
        if (!r.names.contains(entry.vraboteniId))
            r.names.insert(entry.vraboteniId, row.value(kColVraboten));
        r.entries.append(std::move(entry));
    });
    if (!read)
        return std::nullopt;
    return r;
}

// Whether two lists hold the same entries, whatever their order. A preview holds one row per
// employee and day, so the entries are put in that order and compared one by one.
bool sameEntries(const QList<BookEntry>& a, const QList<BookEntry>& b)
{
    if (a.size() != b.size())
        return false;
    // Both are made by the same generation, so they are nearly always in the same order too.
    if (std::equal(a.cbegin(), a.cend(), b.cbegin()))
        return true;
    const auto ordered = [](const QList<BookEntry>& entries) {
        std::vector<qsizetype> order(size_t(entries.size()));
        std::iota(order.begin(), order.end(), qsizetype(0));
        std::sort(order.begin(), order.end(), [&entries](qsizetype x, qsizetype y) {
            const BookEntry& ex = entries.at(x);
            const BookEntry& ey = entries.at(y);
            if (ex.datum != ey.datum)
                return ex.datum < ey.datum;
            return ex.vraboteniId < ey.vraboteniId;
        });
        return order;
    };
    const std::vector<qsizetype> oa = ordered(a), ob = ordered(b);
    for (size_t i = 0; i < oa.size(); ++i)
        if (!(a.at(oa[i]) == b.at(ob[i])))
            return false;
    return true;
}

// Whether the period of the preview is still free of book entries: for its one employee, or
// for anybody when it was built for all. nullopt when the check could not run (its message
// was shown): it proves nothing, and writing on regardless could double a day.
std::optional<bool> periodIsFree(shell::Db* db, const GenPeriod& period)
{
    QString query = QStringLiteral("SELECT ID, VraboteniID FROM Kniga WHERE Datum >= ? AND Datum <= ?");
    QVariantList values{compactDate(period.first), compactDate(period.last)};
    if (period.employeeId) {
        query += QStringLiteral(" AND VraboteniID = ?");
        values << *period.employeeId;
    }
    const shell::SqlResult found = shell::SQL(db, query + QStringLiteral(" LIMIT 1"), values);
    if (!found.ran)
        return std::nullopt;
    return found.rows.isEmpty();
}

// The refusal of the first work row that holds no time of day, named by its employee and day
// of the week; empty when every one does. A schedule written outside the program can hold one
// that is none, and its span would be stored as negative hours.
QString invalidTimes(const Rebuilt& rows)
{
    // A time never filled in (empty, or the mask's blanks) reads as 0 and gives no span.
    const auto acceptable = [](const QString& time) {
        for (const QChar c : time)
            if (c != u' ' && c != u':')
                return registers::VALIDTIME(time);
        return true;
    };
    for (const BookEntry& e : rows.entries) {
        // A zero row (no shift) holds midnight, never a time from the schedule.
        if (!e.smena)
            continue;
        if (acceptable(e.pocetok) && acceptable(e.kraj))
            continue;
        const QDate date = fromCompactDate(e.datum);
        return T.CPORNEVALIDENRASPOREDGENKNIGA.arg(rows.names.value(e.vraboteniId).trimmed(),
                                                   T.ADENOVINEDELA.value(date.dayOfWeek() - 1),
                                                   platform::dateToText(date));
    }
    return {};
}

GenerationAnswer answer(GenerationOutcome fault, const QString& message, qsizetype rows, bool renewed)
{
    return {fault, message, rows, renewed};
}

} // namespace

EntryWrite writeGenerated(shell::Db* db, const QList<BookEntry>& entries)
{
    shell::Transaction tx(db);
    // A BEGIN that failed started nothing of ours, so nothing is rolled back either.
    if (!tx.began())
        return {WriteFault::Failed, 0, {}};
    EntryInserter insert(tx, db, kActionGenerated);
    if (!insert.ok())
        return {WriteFault::Failed, 0, {}};
    for (const BookEntry& entry : entries)
        if (const EntryWrite written = insert.add(entry); written.fault != WriteFault::None)
            return written;
    if (!tx.commit())
        return {WriteFault::Failed, 0, {}};
    return {};
}

GenerationAnswer saveGenerated(shell::Db* db, const QList<BookEntry>& shown, const GenPeriod& period,
                               const GenerationDialogue& dialogue)
{
    // What is checked, asked about and written is what the data say now, not what they said
    // when the preview was built: the registers may have changed in another window since.
    const std::optional<Rebuilt> rebuilt = rebuild(db, period, shown.size());
    if (!rebuilt)
        return answer(GenerationOutcome::Failed, {}, 0, false);
    const bool renewed = !sameEntries(shown, rebuilt->entries);
    QList<BookEntry> rows = renewed ? rebuilt->entries : shown;
    if (renewed && dialogue.renew) {
        rows = dialogue.renew();
        // The grid read the data once more; should they have changed yet again, nothing shown
        // is written.
        if (!sameEntries(rows, rebuilt->entries))
            return answer(GenerationOutcome::Refused, T.CPORPREGLEDOBNOVEN, 0, true);
    }
    const qsizetype count = rows.size();
    if (rows.isEmpty())
        return answer(GenerationOutcome::Refused, T.CPORNEMANITUEDNASTAVKA, 0, renewed);
    if (const QString refusal = invalidTimes(*rebuilt); !refusal.isEmpty())
        return answer(GenerationOutcome::Refused, refusal, count, renewed);
    const std::optional<bool> free = periodIsFree(db, period);
    if (!free)
        return answer(GenerationOutcome::Refused, {}, count, renewed);
    if (!*free)
        return answer(GenerationOutcome::Refused,
                      period.employeeId ? T.CPORRABOTNIKVOPERIODVEKJEPOSTOI : T.CPORNEKOJVOPERIODVEKJEPOSTOI,
                      count, renewed);
    // A period that touches a closed month is refused before the question; the write checks
    // every row again in its transaction.
    const MonthCheck months = checkOpenPeriod(db, compactDate(period.first), compactDate(period.last));
    if (months.fault != MonthFault::None)
        return answer(GenerationOutcome::Refused, months.fault == MonthFault::Closed ? months.message : QString(),
                      count, renewed);
    // A database whose history is gone writes nothing: refused before the question and the copy.
    if (const RecordState record = bookRecordState(db); record.fault != RecordFault::None)
        return answer(GenerationOutcome::Refused, record.message, count, renewed);
    const QString lineEnd = QStringLiteral("\r\n");
    QStringList question;
    if (renewed)
        question << T.CPORPREGLEDOBNOVEN << lineEnd;
    question << T.CPORTRANSFERVOBAZA << lineEnd << countLine(int(count)) << lineEnd << T.CPORSIGURNI;
    if (!dialogue.ask || !dialogue.ask(question))
        return answer(GenerationOutcome::Declined, {}, count, renewed);
    // The book as it was stays in a copy; without one the generation writes nothing, and a
    // generation that is not written takes its copy away again.
    shell::BackupBeforeWrite copy(db, T.CPORGENBEZKOPIJA);
    if (!copy.made())
        return answer(GenerationOutcome::Failed, {}, count, renewed);
    // The transaction has ended, rolled back or committed, before the window shows the answer,
    // so no lock is held while the user reads it.
    const EntryWrite written = writeGenerated(db, rows);
    if (written.fault == WriteFault::ClosedMonth)
        return answer(GenerationOutcome::Refused, written.message, count, renewed);
    if (written.fault != WriteFault::None)
        return answer(GenerationOutcome::Failed, T.CPORNEUSPESNOPREFRLANJEVOBAZA, count, renewed);
    copy.kept();
    return answer(GenerationOutcome::Saved, T.CPORUSPESNOPREFRLANJEVOBAZA, count, renewed);
}

} // namespace book
