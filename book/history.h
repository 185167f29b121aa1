#pragma once
// The book's history: every add, change and delete of an entry, every generated entry, and
// every closing and reopening of a month is one row of IstorijaKniga, written in the same
// transaction as the change itself, so that a change rolled back leaves no row and no row
// stands without its change. Each row carries a hash chained to the row before it (see
// book/historychain.h), so a row changed or removed outside the program breaks the chain.
//
// What a writer of any change of the book uses, inside its own transaction:
//
//     shell::Transaction tx(db);
//     HistoryWriter history(db);                 // reads the chain's end once
//     if (!tx.began() || !history.ok()) return false;
//     ... the change ...
//     if (!history.write({kActionAdded, key, datum, vraboteniId, {}, entryImage(entry)}))
//         return false;                          // the guard rolls back both
//     return tx.commit();
//
// Every row of one writer carries the logged-in user, by name and key, and the moment the
// writer was made, to the second. A database before its upgrade without IstorijaKniga keeps no
// history: the writer writes nothing and every write succeeds. An upgraded database whose
// history or closed months are missing or emptied (book/bookrecord.h) refuses every write: the
// writer is not ok, its message shown.
#include "book/bookentry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <span>

namespace shell {
class Db;
class Transaction;
struct SqlValue;
}

namespace book {

// What a row records, as stored in Dejstvie.
inline constexpr const char* kActionAdded = "DODADEN";
inline constexpr const char* kActionChanged = "IZMENET";
inline constexpr const char* kActionDeleted = "IZBRISAN";
inline constexpr const char* kActionGenerated = "GENERIRAN";
inline constexpr const char* kActionExisting = "POSTOECKI";     // an entry there at the upgrade
inline constexpr const char* kActionMonthClosed = "ZATVOREN";
inline constexpr const char* kActionMonthReopened = "OTVOREN";
// An absence added, changed or deleted (book/otsustvadata.h): no entry of the book.
inline constexpr const char* kActionAbsenceAdded = "OTSUSTVODODADENO";
inline constexpr const char* kActionAbsenceChanged = "OTSUSTVOIZMENETO";
inline constexpr const char* kActionAbsenceDeleted = "OTSUSTVOIZBRISANO";
inline constexpr const char* kActionAbsenceExisting = "OTSUSTVOPOSTOECKO";   // there at the upgrade
// A copy taken back (book/restorerecord.h): no entry of the book.
inline constexpr const char* kActionRestored = "VRATENA";
// Whether the action is one of an absence's, and whether it is a month's.
bool actionIsAbsence(QByteArrayView action);
bool actionIsMonth(QByteArrayView action);

// The text a user reads for a stored action; an unknown one as it is stored.
QString actionText(const QString& action);
// Whether the action leaves its entry in the book with the row's after-values (an add, a
// change, a generation, the upgrade), and whether it removes it.
bool actionKeepsEntry(QByteArrayView action);
bool actionRemovesEntry(QByteArrayView action);

// One history row before it is written; the texts in UTF-8.
struct HistoryRow {
    const char* action = kActionAdded;
    std::optional<qint64> knigaId;      // the entry's key; none for a month
    QByteArray datum;                   // the entry's day (or the month's first day), compact
    std::optional<qint64> vraboteniId;
    QByteArray pred, potoa;             // the values before and after (entryImage), or a reason
};

// The same row over bytes held elsewhere, for a writer of many rows that builds none of them.
struct HistoryRowView {
    const char* action = kActionAdded;
    std::optional<qint64> knigaId;
    QByteArrayView datum;
    std::optional<qint64> vraboteniId;
    QByteArrayView pred, potoa;
};

// An entry's values as the history keeps them: the 17 written columns (book/bookentry.h), in
// their order, as the database gives them back as text, joined by "|" ("\" escapes a "|" or a
// "\" inside a value), so that two different entries never give the same text.
QByteArray entryImage(const BookEntry& entry);
// The same into image (its room kept), from the entry's texts already in UTF-8.
void entryImageInto(QByteArray& image, const BookEntry& entry, const EntryTexts& texts);
// Whether an image is the one of these 17 columns as a row holds them (ValueCursor): the same
// answer as comparing it with storedImage of their texts, without making that text. An integer
// is compared as the digits SQLite would give for it.
bool imageMatches(QByteArrayView image, std::span<const shell::SqlValue> columns);
// The one image imageMatches accepts for these columns, made into image (its room kept): for
// a comparison by digest.
void valuesImageInto(QByteArray& image, std::span<const shell::SqlValue> columns);
// The same text from the 17 columns as read from the database (forEachRowUtf8).
QByteArray storedImage(std::span<const QByteArrayView> columns);
// The same into image, whose room is kept: for a walk over many rows.
void storedImageInto(QByteArray& image, std::span<const QByteArrayView> columns);
// The values of an image again, in column order.
QList<QByteArray> imageValues(QByteArrayView image);
// An image as a user reads it: the day, the shift, the times, the pause, the categories that
// are not zero, the comment; of an absence (action one of an absence's), its key, its days,
// its kind (by name from kinds, key to name, else by key) and its remark; of a month, its
// reason as it stands.
QString readableImage(const QString& image, const QString& action = {}, const QHash<QString, QString>& kinds = {});

// The history writer of one transaction (see above).
class HistoryWriter {
public:
    // Every row goes to the table as it is written.
    explicit HistoryWriter(shell::Db* db);
    // For a writer of many rows in tx: the rows are gathered and written many to one INSERT
    // (the table's AUTOINCREMENT then keeps its sequence once a statement, not once a row); the
    // rows still gathered are written by tx.commit() before COMMIT, so none is left behind. A
    // gathered row the database refuses fails the write that filled the batch, or the commit.
    HistoryWriter(shell::Db* db, shell::Transaction& tx);
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    // False when the history exists but its end could not be read (the message shown): the
    // caller writes nothing.
    bool ok() const;
    // Whether this database keeps a history at all.
    bool keeps() const;
    // Writes one row chained to the last; false (the message shown) when the database refused.
    bool write(const HistoryRow& row);
    bool writeView(const HistoryRowView& row);

    // How many rows one INSERT of a gathering writer holds.
    static constexpr int kBatchRows = 64;

private:
    struct State;
    std::shared_ptr<State> state_;   // shared with the transaction that writes the last rows
};

// The moment to the second as the history stores it, "yyyy-MM-dd hh:mm:ss".
QByteArray historyTime();

} // namespace book
