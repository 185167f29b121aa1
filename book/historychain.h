#pragma once
// The chain of the book's history and its check ("Провери"). Each history row's hash is
// BLAKE2b (libsodium's crypto_generichash, 32 bytes, as 64 hex digits) over the hash of the
// row before it (nothing for the first row) and the row's own nine fields, each preceded by
// its length: ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, VraboteniID, Pred, Potoa, and
// KorisnikID when the row holds one. So an
// UPDATE or DELETE of a history row made outside the program breaks the chain at that row (or,
// for a deleted row, at the one after it), and the check finds it; comparing every entry of the
// book, every absence and every closed month with its last history row then finds the records
// changed outside. The chain's end is anchored outside the file: in the copies in Backup, whose
// last history rows the history in use must hold, and in the seals the closed months' list
// prints.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace shell { class Db; }

namespace book {

inline constexpr int kHashedFields = 9;

inline constexpr int kHashText = 64;

// The hash of a row, 64 lower-case hex digits. A row that holds the key of the user who made
// it (KorisnikID) hashes it last, as a tenth field; a row without one, as every row written
// before the key was kept, hashes the nine alone and so verifies as it was written.
QByteArray rowHash(QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields,
                   std::optional<QByteArrayView> userKey = std::nullopt);
// The same into out, kHashText bytes, for a writer or a walk of many rows.
void rowHashInto(char* out, QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields);
void rowHashInto(char* out, QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields,
                 std::optional<QByteArrayView> userKey);

// A record whose row does not match its history: an entry of the book, an absence, or a closed
// month (for a month Added is a month closed outside, Deleted one reopened outside).
enum class OutsideKind { Added, Changed, Deleted };
enum class OutsideSubject { Entry, Absence, Month };
struct OutsideChange {
    OutsideKind kind;
    qint64 knigaId = 0;     // the entry's or the absence's key; none for a month
    QString datum;          // compact date: the entry's day, the absence's first, the month's first
    QString vraboteniId;
    QString employee;       // "Prezime Ime", empty when the employee is gone
    OutsideSubject subject = OutsideSubject::Entry;
    QString datumDo{};      // an absence's last day
};

// A copy in Backup whose history the history in use does not continue: cut, rewritten or
// started again after the copy was made; or a copy that could not be read.
struct CopyFinding {
    QString file;           // the copy's file name
    QDateTime made;         // as its name says, to the minute
    bool unreadable = false;
};

// A closed month whose seal, the hash of its closing row, stands where the chain is broken.
struct SealFinding {
    QString month;          // "yyyyMM"
    QString seal;
};

struct HistoryCheck {
    bool ran = false;                   // false: a query failed (its message shown)
    qint64 rows = 0;                    // history rows walked
    std::optional<qint64> brokenAt;     // the ID of the first row whose hash does not hold
    QString brokenVreme;
    QString recordFault;                // the history or the closed months missing or emptied
    QList<OutsideChange> changes;       // entries, then absences, then months, each by key
    QList<CopyFinding> copies;          // newest first
    QList<SealFinding> seals;
};

// Walks the whole chain, then compares every entry of the book, every absence and every closed
// month with its last history row, and the last history row of every copy in Backup with the
// row of the same key in use.
HistoryCheck checkHistory(shell::Db* db);

// The size of the walk's table of the entries' last rows, indexed by key: the book's highest
// key bounds it, and so does the history's length (an entry of the program has a history row),
// so one odd key inserted outside costs a place in a hash, not a table up to it.
qint64 lastRowTableSize(qint64 highestKey, qint64 lastHistoryId);

// The seal of a closing: the first 16 hex digits of its history row's hash.
QString sealOf(QByteArrayView hash);

// What "Провери" reports: "Историјата е неизменета (N записи)." when nothing is found;
// otherwise what is missing, the row where the chain breaks, the copies it does not continue,
// the records changed outside (at most maxListed of them, then how many more) and the seals
// the chain does not hold.
QString checkReport(const HistoryCheck& check, int maxListed = 25);

} // namespace book
