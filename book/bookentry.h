#pragma once
// One row of the book (Kniga) without widgets: its five work categories, the compact date it
// is stored under, its effective hours, and the statements that write it. The entry dialog and
// the generation both write through here, so the two never bind the columns differently.
#include "book/closedmonths.h"
#include "registers/timefunc.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace shell {
class Db;
class Transaction;
}

namespace book {

using registers::HoursMinutes;

// The five kinds of work an entry divides its span into, always in this order: table columns,
// grid columns, dialog rows, print columns, sums.
enum class WorkCategory { Regular, Overtime, Holiday, Night, Sunday };
inline constexpr int kCategoryCount = 5;
inline constexpr std::array<WorkCategory, kCategoryCount> kCategories{
    WorkCategory::Regular, WorkCategory::Overtime, WorkCategory::Holiday, WorkCategory::Night,
    WorkCategory::Sunday};

// The stem of a category's column and box names: "RedovnaRabota" gives the columns
// RedovnaRabotaCasovi and RedovnaRabotaMinuti and the boxes txtKnigaRedovnaRabotaCasovi...
const char* categoryStem(WorkCategory category);
QString hoursColumn(WorkCategory category);
QString minutesColumn(WorkCategory category);
// The dialog's label of a category, "Редовна работа:" and so on.
QString categoryLabel(WorkCategory category);

struct BookEntry {
    QString id;                   // the key; empty for an entry not yet stored
    QString datum;                // compact date "yyyyMMdd"
    qint64 vraboteniId = 0;
    // 1 first shift, 2 second, 0 saved from the dialog with neither chosen; none for the
    // zero rows of the generation, which store an empty text.
    std::optional<int> smena = 1;
    QString pocetok, pauza, kraj; // arrival and departure "hh:mm"; the pause is free text
    std::array<HoursMinutes, kCategoryCount> categories{};
    QString komentar;

    HoursMinutes& category(WorkCategory c) { return categories[size_t(c)]; }
    const HoursMinutes& category(WorkCategory c) const { return categories[size_t(c)]; }
    friend bool operator==(const BookEntry&, const BookEntry&) = default;
};
}   // namespace book
// Moved in memory as its bytes, so that a list of a year's entries grows without copying each.
Q_DECLARE_TYPEINFO(book::BookEntry, Q_RELOCATABLE_TYPE);
namespace book {

// The question a save asks before it writes, as the pieces of its text; true for Yes. The
// window asks it through the platform's message box, a test answers it itself.
using SaveQuestion = std::function<bool(const QStringList& pieces)>;

// An entry's five texts in UTF-8, encoded once for its statement and its history image alike.
// The views hold until the next encode; one kept over a long run encodes without allocating.
class EntryTexts {
public:
    void encode(const BookEntry& entry);
    QByteArrayView datum, pocetok, pauza, kraj, komentar;

private:
    QByteArray buffer_;
};

// The summed hours and the summed minutes of the five categories, normalised.
HoursMinutes effectiveHours(const std::array<HoursMinutes, kCategoryCount>& categories);
inline HoursMinutes effectiveHours(const BookEntry& entry) { return effectiveHours(entry.categories); }

// The stored form of a day: four digits of year, two of month, two of day; empty for an
// invalid date. Its text order is the date order.
QString compactDate(const QDate& date);
// The date a compact date names; invalid for anything else.
QDate fromCompactDate(const QString& compact);
// The dotted date "dd.mm.yyyy" of a compact date, rearranged without a calendar, since the
// book's loader does it once a row; a text that is not eight characters is given back as it is.
QString dottedFromCompact(const QString& compact);

// The 17 written columns in their order: Datum, VraboteniID, Smena, Pocetok, Pauza, Kraj, the
// ten category columns (hours before minutes, in category order), Komentar.
QString writtenColumns();
// Their values in that order; the categories bound as whole numbers.
QVariantList entryValues(const BookEntry& entry);
// "INSERT INTO Kniga (...) VALUES (?, ... ?)" over the written columns.
QString insertStatement();

// Every write of the book passes here: each runs in one transaction with its closed-month check
// (book/closedmonths.h) and its history row (book/history.h), so a day in a closed month is
// never written and no change goes unrecorded, whatever window or import asks for it.

enum class WriteFault {
    None,
    ClosedMonth,        // a day of the write lies in a closed month; nothing written
    Failed,             // the database refused (its message shown); nothing written
    ChangedMeanwhile,   // the row no longer holds what the caller read of it; nothing written
    DeletedMeanwhile,   // the row is gone since the caller read it; nothing written
};
struct EntryWrite {
    WriteFault fault = WriteFault::None;
    qint64 key = 0;     // the key of the entry written
    QString message;    // the refusal of a closed month, for the caller to show
};

// Adds an entry: refused when its day lies in a closed month.
EntryWrite addEntry(shell::Db* db, const BookEntry& entry);
// Changes the 17 columns of the entry whose key is entry.id: refused when the day it has now or
// the day it gets lies in a closed month. With loaded, the entry as the caller read it (a grid
// row, gridRowEntry), the row is written only while it still holds that, checked in the write's
// own transaction, so that another program's change in between is never written over unseen:
// ChangedMeanwhile, or DeletedMeanwhile for a row that is gone, with the message to show.
EntryWrite changeEntry(shell::Db* db, const BookEntry& entry, const std::optional<BookEntry>& loaded = std::nullopt);
// The entry a grid row of the book shows for the 17 written columns as the database gives them
// (forEachRowUtf8): gridRowEntry of the row the book's loader would make of them, without its key.
BookEntry shownEntry(std::span<const QByteArrayView> written);
// How a delete of several entries ended. Those in a closed month stay and are named; the
// others are deleted all the same.
struct EntryRemoval {
    WriteFault fault = WriteFault::None;  // ClosedMonth: some stayed, the others were deleted;
                                          // Failed: nothing was deleted (the message shown)
    QString message;                      // the refusal of the earliest closed month
    QStringList refused;                  // the keys that stayed
    QStringList refusedRows;              // each as "dd.mm.yyyy Ime Prezime", in the keys' order
    // Of a delete of shown rows: the keys whose row another program changed or deleted since it
    // was shown; a changed one stays. Each row as the grid named it, "dd.mm.yyyy Ime Prezime".
    QStringList stale;
    QStringList staleRows;
};
// Deletes the entries of these keys in one transaction, each with its history row, but those
// whose day lies in a closed month.
EntryRemoval removeEntries(shell::Db* db, const QStringList& keys);
// The same for rows as the book's grid shows them (their key in kColId): a row that no longer
// holds what it shows, or is gone, is not deleted but named in stale, the others are deleted.
// The fault stays None for stale rows alone; staleRemovalMessage tells of them.
EntryRemoval removeShownEntries(shell::Db* db, const QList<QStringList>& rows);
// The text that tells of the rows a delete left because they changed meanwhile, as
// removalMessage tells of those of closed months; empty when there are none.
QStringList staleRemovalMessage(const EntryRemoval& removal);
// The text that tells of the entries a delete left: the month's refusal, then the rows, the
// first kMostNamed of them, one a line.
inline constexpr int kMostNamed = 20;
QStringList removalMessage(const EntryRemoval& removal);
// The closed-month check of a write before it is made (a dialog asks it first): the day the
// entry gets and, for a change (editedId not empty), the day it has now.
MonthCheck checkEntryMonths(shell::Db* db, const QString& editedId, const QString& datum);

// The employee's entries from..to (compact days, both included) that hold hours; nullopt when
// the query failed (its message shown).
std::optional<int> countEntriesWithHours(shell::Db* db, qint64 employeeId, const QString& from, const QString& to);
// Inside the caller's transaction: every such entry becomes a zero row (no shift, 00:00 to
// 00:00, no hours) whose remark is remark, each change a history row. Failed when the database
// refused (its message shown), ClosedMonth when one lies in a closed month; the caller's
// transaction then rolls back.
EntryWrite zeroEntriesWithHours(shell::Db* db, qint64 employeeId, const QString& from, const QString& to,
                                const QString& remark);

// Inserts a new entry as addEntry does; gives its key, or none when refused (the message shown).
std::optional<qint64> insertEntry(shell::Db* db, const BookEntry& entry);
// Updates the entry whose key is entry.id as changeEntry does; false when refused (shown).
bool updateEntry(shell::Db* db, const BookEntry& entry);

// Inserts many entries, each with its history row, inside the caller's transaction: the writer
// of a generation or an import. Reads the latest closed month once.
class EntryInserter {
public:
    // action: the history's word for these rows (kActionGenerated, kActionAdded). The history
    // rows are gathered and written many at a time; tx.commit() writes the last of them.
    EntryInserter(shell::Transaction& tx, shell::Db* db, const char* action);
    ~EntryInserter();
    EntryInserter(const EntryInserter&) = delete;
    EntryInserter& operator=(const EntryInserter&) = delete;
    // False when the statements could not be made or the months not read (the message shown).
    bool ok() const;
    // One entry and its history row; ClosedMonth (with the message) or Failed stops the caller,
    // whose transaction then rolls back every row.
    EntryWrite add(const BookEntry& entry);

private:
    struct Writers;
    shell::Db* db_;
    const char* action_;
    std::unique_ptr<Writers> writers_;
};

} // namespace book
