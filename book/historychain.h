#pragma once
// The chain of the book's history and its check ("Провери"). Each history row's hash is
// BLAKE2b (libsodium's crypto_generichash, 32 bytes, as 64 hex digits) over the hash of the
// row before it (nothing for the first row) and the row's own nine fields, each preceded by
// its length: ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, VraboteniID, Pred, Potoa. So an
// UPDATE or DELETE of a history row made outside the program breaks the chain at that row (or,
// for a deleted row, at the one after it), and the check finds it; comparing every entry of the
// book with its last history row then finds the entries changed outside.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace shell { class Db; }

namespace book {

inline constexpr int kHashedFields = 9;

inline constexpr int kHashText = 64;

// The hash of a row, 64 lower-case hex digits.
QByteArray rowHash(QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields);
// The same into out, kHashText bytes, for a writer or a walk of many rows.
void rowHashInto(char* out, QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields);

// An entry whose book row does not match its history.
enum class OutsideKind { Added, Changed, Deleted };
struct OutsideChange {
    OutsideKind kind;
    qint64 knigaId = 0;
    QString datum;          // compact date
    QString vraboteniId;
    QString employee;       // "Prezime Ime", empty when the employee is gone
};

struct HistoryCheck {
    bool ran = false;                   // false: a query failed (its message shown)
    qint64 rows = 0;                    // history rows walked
    std::optional<qint64> brokenAt;     // the ID of the first row whose hash does not hold
    QString brokenVreme;
    QList<OutsideChange> changes;       // in the order of their keys
};

// Walks the whole chain, then compares every entry of the book with its last history row.
HistoryCheck checkHistory(shell::Db* db);

// What "Провери" reports: "Историјата е неизменета (N записи)." when nothing is found;
// otherwise the row where the chain breaks and the entries changed outside (at most
// maxListed of them, then how many more).
QString checkReport(const HistoryCheck& check, int maxListed = 25);

} // namespace book
