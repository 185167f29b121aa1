/*
 * Writes one book entry and reads it back, shared by the entry dialog, deletes and the generation.
 * writtenColumns fixes the 17 columns, and entryValues, insertStatement, updateStatement and
 * shownEntry index them in that same order. Each write opens or joins a transaction, checks the
 * day against latestClosedMonth, writes the row, then writes a HistoryWriter row with the entry's
 * image. Only the single writes commit themselves. EntryInserter reuses one prepared insert and
 * one text buffer for many rows inside the caller's transaction.
 */
#include "book/bookentry.h"

#include "book/bookgrid.h"
#include "book/history.h"
#include "platform/messages.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>
#include <QStringEncoder>

namespace book {

const char* categoryStem(WorkCategory category)
{
    switch (category) {
    case WorkCategory::Regular: return "RedovnaRabota";
    case WorkCategory::Overtime: return "PrekuvremenaRabota";
    case WorkCategory::Holiday: return "RabotaNaPraznik";
    case WorkCategory::Night: return "NokjnaRabota";
    case WorkCategory::Sunday: return "RabotaVoNedela";
    }
    // Reached only for a value outside the five enumerators; the column names built from it are
    // then just "Casovi" or "Minuti".
    return "";
}

QString hoursColumn(WorkCategory category)
{
    return QLatin1String(categoryStem(category)) + QLatin1String("Casovi");
}

QString minutesColumn(WorkCategory category)
{
    return QLatin1String(categoryStem(category)) + QLatin1String("Minuti");
}

QString categoryLabel(WorkCategory category)
{
    const shell::Texts& t = shell::T;
    switch (category) {
    case WorkCategory::Regular: return t.CVALUELBLREDOVNARABOTA;
    case WorkCategory::Overtime: return t.CVALUELBLPREKUVREMENARABOTA;
    case WorkCategory::Holiday: return t.CVALUELBLRABOTANAPRAZNIK;
    case WorkCategory::Night: return t.CVALUELBLNOKJNARABOTA;
    case WorkCategory::Sunday: return t.CVALUELBLRABOTAVONEDELA;
    }
    return {};
}

// Hours and minutes are summed apart and normalised once at the end. For example, 1h50 and 0h20
// give hours 1 and minutes 70 before KONVERTHHMM.
HoursMinutes effectiveHours(const std::array<HoursMinutes, kCategoryCount>& categories)
{
    int hours = 0, minutes = 0;
    for (const HoursMinutes& c : categories) {
        hours += c.hours;
        minutes += c.minutes;
    }
    return registers::KONVERTHHMM(hours, minutes);
}

// Encodes the five texts one after another into one buffer, each view a slice of it.
void EntryTexts::encode(const BookEntry& entry)
{
    const QString* texts[] = {&entry.datum, &entry.pocetok, &entry.pauza, &entry.kraj, &entry.komentar};
    qsizetype units = 0;
    for (const QString* t : texts)
        units += t->size();
    // Three bytes of UTF-8 at most for each UTF-16 unit; sized before any view is taken.
    if (buffer_.size() < 3 * units)
        buffer_.resize(3 * units);
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    char* next = buffer_.data();
    QByteArrayView* views[] = {&datum, &pocetok, &pauza, &kraj, &komentar};
    for (int i = 0; i < 5; ++i) {
        char* start = next;
        // appendToBuffer returns the end of what it wrote, so the next text starts right after
        // this one.
        next = toUtf8.appendToBuffer(next, *texts[i]);
        *views[i] = QByteArrayView(start, next - start);
    }
}

QString compactDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QDate fromCompactDate(const QString& compact)
{
    // The length test rejects any other length before the date is parsed.
    if (compact.size() != 8)
        return {};
    return QDate::fromString(compact, QStringLiteral("yyyyMMdd"));
}

QString dottedFromCompact(const QString& compact)
{
    if (compact.size() != 8)
        return compact;
    // Filled with dots so positions 2 and 5 keep their separator. The day digits 6–7 move to 0–1,
    // the month digits 4–5 to 3–4, and the year digits 0–3 to 6–9.
    QString dotted(10, QLatin1Char('.'));
    QChar* out = dotted.data();
    const QChar* in = compact.constData();
    out[0] = in[6];
    out[1] = in[7];
    out[3] = in[4];
    out[4] = in[5];
    for (int i = 0; i < 4; ++i)
        out[6 + i] = in[i];
    return dotted;
}

// 6 fixed names, 10 category names and Komentar: 17 in all. insertStatement, updateStatement and
// storedEntry's SELECT all depend on this order.
QString writtenColumns()
{
    QString columns = QStringLiteral("Datum, VraboteniID, Smena, Pocetok, Pauza, Kraj");
    for (const WorkCategory c : kCategories)
        columns += QLatin1String(", ") + hoursColumn(c) + QLatin1String(", ") + minutesColumn(c);
    return columns + QLatin1String(", Komentar");
}

QVariantList entryValues(const BookEntry& entry)
{
    QVariantList values;
    values.reserve(17);   // a generated year builds this list a few hundred thousand times
    // No shift binds an empty text, not NULL, which shownEntry reads back as none.
    values << entry.datum << entry.vraboteniId
           << (entry.smena ? QVariant(*entry.smena) : QVariant(QString(QLatin1String(""))))
           << entry.pocetok << entry.pauza << entry.kraj;
    for (const HoursMinutes& c : entry.categories)
        values << c.hours << c.minutes;
    values << entry.komentar;
    return values;
}

QString insertStatement()
{
    // One mark plus sixteen more gives 17, one per written column.
    QString marks = QStringLiteral("?");
    for (int i = 1; i < 17; ++i)
        marks += QLatin1String(", ?");
    return QLatin1String("INSERT INTO Kniga (") + writtenColumns() + QLatin1String(") VALUES (") + marks
           + QLatin1Char(')');
}

namespace {

// Splits the column list back apart to make 17 "column = ?" pairs. The caller appends the key as
// the 18th value for the WHERE.
QString updateStatement()
{
    QString sets;
    for (const QString& column : writtenColumns().split(QLatin1String(", "))) {
        if (!sets.isEmpty())
            sets += QLatin1String(", ");
        sets += column + QLatin1String(" = ?");
    }
    return QLatin1String("UPDATE Kniga SET ") + sets + QLatin1String(" WHERE ID = ?");
}

// A key like " 42 " binds as the integer 42. A text that is not a number binds as given,
// untrimmed.
QVariant keyValue(const QString& id)
{
    bool numeric = false;
    const qlonglong key = id.trimmed().toLongLong(&numeric);
    return numeric ? QVariant(key) : QVariant(id);
}

// An entry as the book holds it now: its image, its day and its employee; none when the key
// names no entry or the query failed (failed tells which).
struct StoredEntry {
    QByteArray image, datum;
    qint64 vraboteniId = 0;
    BookEntry shown;   // as the book's grid shows it
};
// found stays empty when no row matches. The bool reports whether the query itself failed. row[0]
// is Datum and row[1] is VraboteniID, following writtenColumns.
std::optional<StoredEntry> storedEntry(shell::Db* db, const QVariant& key, bool* failed)
{
    std::optional<StoredEntry> found;
    *failed = !shell::forEachRowUtf8(
        db, QLatin1String("SELECT ") + writtenColumns() + QLatin1String(" FROM Kniga WHERE ID = ?"), {key},
        [&](std::span<const QByteArrayView> row) {
            found = StoredEntry{storedImage(row), QByteArray(row[0].data(), row[0].size()),
                                QByteArray(row[1].data(), row[1].size()).toLongLong(), shownEntry(row)};
        });
    return found;
}

// Whether the row as it is now is the one the caller read: compared as the grid shows both, so
// a value stored in another form of the same number (a text "08") is no change.
bool holdsLoaded(const StoredEntry& now, BookEntry loaded)
{
    // shownEntry gives no key, so the loaded copy drops its own before the comparison. The
    // caller's entry is untouched because it is taken by value.
    loaded.id.clear();
    return now.shown == loaded;
}

EntryWrite closed(const MonthCheck& check)
{
    // A refused write reports key 0.
    return {WriteFault::ClosedMonth, 0, check.message};
}

EntryWrite failed()
{
    return {WriteFault::Failed, 0, {}};
}

// The refusal of a closed month, or Failed when the months could not be read.
std::optional<EntryWrite> refusal(const MonthCheck& check)
{
    // Closed and Unread both stop the write. None gives nullopt, and the caller goes on.
    if (check.fault == MonthFault::Closed)
        return closed(check);
    if (check.fault == MonthFault::Unread)
        return failed();
    return std::nullopt;
}

} // namespace

BookEntry shownEntry(std::span<const QByteArrayView> written)
{
    const auto text = [&](size_t column) { return QString::fromUtf8(written[column]); };
    BookEntry entry;
    // The date goes from compact to dotted and back, as the grid's loader does, so it compares
    // equal with a grid row's date.
    entry.datum = compactFromDotted(dottedFromCompact(text(0)));
    entry.vraboteniId = storedNumber(written[1]);
    const QString smena = text(2).trimmed();
    entry.smena = smena.isEmpty() ? std::nullopt : std::optional<int>(int(storedNumber(smena)));
    entry.pocetok = text(3);
    entry.pauza = text(4);
    entry.kraj = text(5);
    for (size_t c = 0; c < entry.categories.size(); ++c)
        entry.categories[c] = {int(storedNumber(written[6 + 2 * c])), int(storedNumber(written[7 + 2 * c]))};
    entry.komentar = text(16);
    return entry;
}

MonthCheck checkEntryMonths(shell::Db* db, const QString& editedId, const QString& datum)
{
    // With nothing readable about the closed months, no write can be judged, so Unread.
    const std::optional<QString> latest = latestClosedMonth(db);
    if (!latest)
        return {MonthFault::Unread, {}, {}};
    // For an edit, the stored day is checked first, so moving an entry out of a closed month is
    // refused as well. A key that finds no row checks only the new day.
    if (!editedId.isEmpty()) {
        bool unread = false;
        if (const std::optional<StoredEntry> now = storedEntry(db, keyValue(editedId), &unread)) {
            const MonthCheck check = checkAgainst(*latest, QString::fromUtf8(now->datum));
            if (check.fault != MonthFault::None)
                return check;
        } else if (unread) {
            return {MonthFault::Unread, {}, {}};
        }
    }
    return checkAgainst(*latest, datum);
}

// In order: transaction, month check, insert, key, history row, commit. Every early return skips
// the commit.
EntryWrite addEntry(shell::Db* db, const BookEntry& entry)
{
    shell::Transaction tx(db);
    if (!tx.began())
        return failed();
    if (const auto refused = refusal(checkEntryMonths(db, {}, entry.datum)))
        return *refused;
    HistoryWriter history(db);
    if (!history.ok() || !shell::MISCSQL1(db, insertStatement(), entryValues(entry)))
        return failed();
    // The connection is the program's one and runs nothing in between.
    const qint64 key = shell::lastInsertRowId(db);
    if (!history.write({kActionAdded, key, entry.datum.toUtf8(), entry.vraboteniId, {}, entryImage(entry)})
        || !tx.commit())
        return failed();
    return {WriteFault::None, key, {}};
}

// The row is read inside the write's transaction, so the comparison with loaded and the update see
// the same state.
EntryWrite changeEntry(shell::Db* db, const BookEntry& entry, const std::optional<BookEntry>& loaded)
{
    shell::Transaction tx(db);
    if (!tx.began())
        return failed();
    const QVariant key = keyValue(entry.id);
    bool unread = false;
    const std::optional<StoredEntry> before = storedEntry(db, key, &unread);
    // Without loaded, a missing row is not a fault. The UPDATE then matches nothing and no history
    // row is written.
    if (unread)
        return failed();
    if (loaded && !before)
        return {WriteFault::DeletedMeanwhile, 0, shell::T.CPORZAPISOTIZBRISAN};
    if (loaded && !holdsLoaded(*before, *loaded))
        return {WriteFault::ChangedMeanwhile, 0, shell::T.CPORZAPISOTIZMENET};
    // The month check comes after the stale checks, so a row changed elsewhere is reported as such
    // even in a closed month.
    if (const auto refused = refusal(checkEntryMonths(db, entry.id, entry.datum)))
        return *refused;
    HistoryWriter history(db);
    QVariantList values = entryValues(entry);
    values << key;
    if (!history.ok() || !shell::MISCSQL1(db, updateStatement(), values))
        return failed();
    // A key that names no entry changes nothing, and so records nothing.
    const QByteArray after = entryImage(entry);
    // A save that leaves the image as it was writes no history row, but the update still runs.
    if (before && before->image != after
        && !history.write({kActionChanged, key.toLongLong(), entry.datum.toUtf8(), entry.vraboteniId,
                           before->image, after}))
        return failed();
    if (!tx.commit())
        return failed();
    return {WriteFault::None, key.toLongLong(), {}};
}

namespace {

// The delete of removeEntries; with rows (the grid's, by key) a row that no longer holds what
// it shows stays and is named.
EntryRemoval removeChecked(shell::Db* db, const QStringList& keys, const QHash<QString, QStringList>* rows)
{
    const EntryRemoval failedRemoval{WriteFault::Failed, {}, {}, {}, {}, {}};
    shell::Transaction tx(db);
    if (!tx.began())
        return failedRemoval;
    const std::optional<QString> latest = latestClosedMonth(db);
    HistoryWriter history(db);
    if (!latest || !history.ok())
        return failedRemoval;
    EntryRemoval removal;
    QString earliest;   // the closed month named, "yyyyMM"
    for (const QString& id : keys) {
        const QVariant key = keyValue(id);
        bool unread = false;
        const std::optional<StoredEntry> before = storedEntry(db, key, &unread);
        if (unread)
            return failedRemoval;
        // With rows, a vanished row counts as stale. Without rows, it is skipped silently below.
        if (rows) {
            const QStringList shown = rows->value(id);
            if (!before || !holdsLoaded(*before, gridRowEntry(shown))) {
                removal.stale << id;
                removal.staleRows << shown.value(kColDatum) + QLatin1Char(' ') + shown.value(kColVraboten);
                continue;
            }
        }
        if (!before)
            continue;   // gone already: nothing to delete or to record
        const MonthCheck check = checkAgainst(*latest, QString::fromUtf8(before->datum));
        if (check.fault != MonthFault::None) {
            // One entry of a closed month keeps its own row, not the others'.
            if (removal.message.isEmpty() || check.month < earliest) {
                removal.message = check.message;
                earliest = check.month;
            }
            removal.refused << id;
            // An employee not found in Vraboteni leaves the name part of the line empty.
            const shell::SqlResult name = shell::SQL(
                db, QStringLiteral("SELECT Ime || ' ' || Prezime FROM Vraboteni WHERE ID = ?"), {before->vraboteniId});
            removal.refusedRows << dottedFromCompact(QString::fromUtf8(before->datum)) + QLatin1Char(' ')
                                       + name.rows.value(0).value(0);
            continue;
        }
        if (!shell::MISCSQL1(db, QStringLiteral("DELETE FROM Kniga WHERE ID = ?"), {key})
            || !history.write({kActionDeleted, key.toLongLong(), before->datum, before->vraboteniId, before->image, {}}))
            return failedRemoval;
    }
    if (!tx.commit())
        return failedRemoval;
    // Set after the commit, so the deletes of the other keys stand.
    if (!removal.refused.isEmpty())
        removal.fault = WriteFault::ClosedMonth;
    return removal;
}

// The rows named, the first kMostNamed of them, one a line after a line end each.
void appendNamed(QStringList& pieces, const QStringList& rows)
{
    // For example, 25 rows give 20 lines, each after a "\r\n", and then a line with "…".
    const QString lineEnd = QStringLiteral("\r\n");
    for (qsizetype i = 0; i < rows.size() && i < kMostNamed; ++i)
        pieces << lineEnd << rows.at(i);
    if (rows.size() > kMostNamed)
        pieces << lineEnd << QStringLiteral("…");
}

} // namespace

EntryRemoval removeEntries(shell::Db* db, const QStringList& keys)
{
    return removeChecked(db, keys, nullptr);
}

// A key listed twice is deleted on its first turn. Its second turn finds no row and is named
// stale.
EntryRemoval removeShownEntries(shell::Db* db, const QList<QStringList>& rows)
{
    QStringList keys;
    QHash<QString, QStringList> byKey;
    for (const QStringList& row : rows) {
        keys << row.value(kColId);
        byKey.insert(row.value(kColId), row);
    }
    return removeChecked(db, keys, &byKey);
}

QStringList removalMessage(const EntryRemoval& removal)
{
    // The refusal, a line end, the count of rows kept, then the named rows.
    QStringList pieces{removal.message, QStringLiteral("\r\n"),
                       shell::T.CPORNEIZBRISANIZATVORENI.arg(removal.refusedRows.size())};
    appendNamed(pieces, removal.refusedRows);
    return pieces;
}

QStringList staleRemovalMessage(const EntryRemoval& removal)
{
    if (removal.staleRows.isEmpty())
        return {};
    QStringList pieces{shell::T.CPORNEIZBRISANIMEGJUVREME.arg(removal.staleRows.size())};
    appendNamed(pieces, removal.staleRows);
    return pieces;
}

namespace {

// The condition of an entry that holds hours: any category's hours or minutes not zero. A value
// stored as text reads as its number, an empty one as none.
QString holdsHours()
{
    QStringList any;
    for (const WorkCategory c : kCategories)
        any << QLatin1String("CAST(") + hoursColumn(c) + QLatin1String(" AS INTEGER) <> 0")
            << QLatin1String("CAST(") + minutesColumn(c) + QLatin1String(" AS INTEGER) <> 0");
    return QLatin1Char('(') + any.join(QLatin1String(" OR ")) + QLatin1Char(')');
}

QString withHoursWhere()
{
    // Binds the employee, from and to in that order. Compact days compare as text in date order.
    return QLatin1String(" FROM Kniga WHERE VraboteniID = ? AND Datum >= ? AND Datum <= ? AND ") + holdsHours();
}

} // namespace

std::optional<int> countEntriesWithHours(shell::Db* db, qint64 employeeId, const QString& from, const QString& to)
{
    const shell::SqlResult r = shell::SQL(db, QLatin1String("SELECT count(*)") + withHoursWhere(), {employeeId, from, to});
    if (!r.ran)
        return std::nullopt;
    // An empty result reads as 0.
    return r.rows.value(0).value(0).toInt();
}

// Opens no transaction of its own. On the first failure or closed month it returns, leaving the
// rows already changed for the caller's rollback.
EntryWrite zeroEntriesWithHours(shell::Db* db, qint64 employeeId, const QString& from, const QString& to,
                                const QString& remark)
{
    const shell::SqlResult found = shell::SQL(db, QLatin1String("SELECT ID") + withHoursWhere() + QLatin1String(" ORDER BY ID"),
                                              {employeeId, from, to});
    const std::optional<QString> latest = latestClosedMonth(db);
    HistoryWriter history(db);
    if (!found.ran || !latest || !history.ok())
        return failed();
    for (const QStringList& row : found.rows) {
        const QVariant key = keyValue(row.value(0));
        bool unread = false;
        // Each row is read again for its image. A row gone since the SELECT counts as a failure
        // here.
        const std::optional<StoredEntry> before = storedEntry(db, key, &unread);
        if (unread || !before)
            return failed();
        const QString datum = QString::fromUtf8(before->datum);
        const MonthCheck check = checkAgainst(*latest, datum);
        if (check.fault != MonthFault::None)
            return closed(check);
        BookEntry zero;
        zero.id = row.value(0);
        zero.datum = datum;
        zero.vraboteniId = before->vraboteniId;
        zero.smena = std::nullopt;   // a zero row belongs to no shift, as the generation's
        // The pause stays empty and every category stays at zero from the defaults.
        zero.pocetok = zero.kraj = QStringLiteral("00:00");
        zero.komentar = remark;
        QVariantList values = entryValues(zero);
        values << key;
        const QByteArray after = entryImage(zero);
        if (!shell::MISCSQL1(db, updateStatement(), values)
            || !history.write({kActionChanged, key.toLongLong(), before->datum, before->vraboteniId, before->image, after}))
            return failed();
    }
    // None with key 0: several rows may change, so no single key is given.
    return {};
}

std::optional<qint64> insertEntry(shell::Db* db, const BookEntry& entry)
{
    const EntryWrite written = addEntry(db, entry);
    // Only the closed-month refusal is shown here. Every other fault gives nullopt without a box
    // from this function.
    if (written.fault == WriteFault::ClosedMonth)
        platform::MsgInfo(written.message, shell::T.CPORGRESKA);
    if (written.fault != WriteFault::None)
        return std::nullopt;
    return written.key;
}

bool updateEntry(shell::Db* db, const BookEntry& entry)
{
    const EntryWrite written = changeEntry(db, entry);
    if (written.fault == WriteFault::ClosedMonth)
        platform::MsgInfo(written.message, shell::T.CPORGRESKA);
    return written.fault == WriteFault::None;
}

struct EntryInserter::Writers {
    // The history writer is given the caller's transaction. Its gathered rows go out when tx
    // commits.
    Writers(shell::Transaction& tx, shell::Db* db) : insert(db, insertStatement()), history(db, tx) {}
    shell::PreparedStatement insert;
    HistoryWriter history;
    std::optional<QString> latest;
    // Kept over the run, so a row allocates nothing for its texts or its image.
    EntryTexts texts;
    QByteArray image;
};

EntryInserter::EntryInserter(shell::Transaction& tx, shell::Db* db, const char* action)
    : db_(db), action_(action), writers_(std::make_unique<Writers>(tx, db))
{
    // Read once for the whole run, so every add checks against this value.
    writers_->latest = latestClosedMonth(db_);
}

EntryInserter::~EntryInserter() = default;

bool EntryInserter::ok() const
{
    return writers_->insert.prepared() && writers_->history.ok() && writers_->latest.has_value();
}

EntryWrite EntryInserter::add(const BookEntry& entry)
{
    // A writer that failed to set up refuses every row, not just the first.
    if (!ok())
        return failed();
    const MonthCheck check = checkAgainst(*writers_->latest, entry.datum);
    if (check.fault != MonthFault::None)
        return closed(check);
    // The values entryValues gives, bound from the texts the image is made of.
    EntryTexts& t = writers_->texts;
    // The views now point into the kept buffer, and they are valid until the next add encodes over
    // them.
    t.encode(entry);
    using shell::SqlValue;
    // The same order as entryValues. The eleven items left here are filled by the loop and by
    // index 16.
    std::array<SqlValue, 17> values{
        SqlValue::utf8(t.datum), SqlValue::number(entry.vraboteniId),
        entry.smena ? SqlValue::number(*entry.smena) : SqlValue::utf8(""),
        SqlValue::utf8(t.pocetok), SqlValue::utf8(t.pauza), SqlValue::utf8(t.kraj)};
    for (size_t c = 0; c < entry.categories.size(); ++c) {
        values[6 + 2 * c] = SqlValue::number(entry.categories[c].hours);
        values[7 + 2 * c] = SqlValue::number(entry.categories[c].minutes);
    }
    values[16] = SqlValue::utf8(t.komentar);
    if (!writers_->insert.run(values))
        return failed();
    const qint64 key = shell::lastInsertRowId(db_);
    // The image is built from the same encoded texts, so the row and its history agree byte for
    // byte.
    entryImageInto(writers_->image, entry, t);
    if (!writers_->history.writeView({action_, key, t.datum, entry.vraboteniId, {}, writers_->image}))
        return failed();
    return {WriteFault::None, key, {}};
}

} // namespace book
