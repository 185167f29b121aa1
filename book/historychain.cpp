#include "book/historychain.h"

#include "book/bookentry.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <vector>

using shell::T;

namespace book {

namespace {

void hashPiece(crypto_generichash_state& state, QByteArrayView piece)
{
    // The length first, so that no two splits of the same bytes hash alike.
    const quint32 size = quint32(piece.size());
    unsigned char length[4] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
                               static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 24)};
    crypto_generichash_update(&state, length, sizeof length);
    if (size)
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(piece.data()), size);
}

void hexInto(char* out, const unsigned char* digest, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < size; ++i) {
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 15];
    }
}

constexpr size_t kDigest = crypto_generichash_BYTES;   // 32

void rowHashInto(char* out, QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields)
{
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, kDigest);
    hashPiece(state, previousHash);
    for (const QByteArrayView f : fields)
        hashPiece(state, f);
    unsigned char digest[kDigest];
    crypto_generichash_final(&state, digest, kDigest);
    hexInto(out, digest, kDigest);
}

// The last history row of an entry, as the walk leaves it. Its after-values stand in one
// buffer of the walk's (the values of every row that was an entry's last at some point, one
// after the other), so a walk over a million rows makes no allocation per entry.
struct LastRow {
    qint64 historyId = 0;
    qsizetype potoaAt = 0, potoaSize = 0;
    bool present = false;   // the row leaves the entry in the book
};

qint64 numberOf(QByteArrayView text, bool* numeric = nullptr)
{
    return text.toLongLong(numeric);
}

QString employeeName(shell::Db* db, const QString& id)
{
    const shell::SqlResult r =
        shell::SQL(db, QStringLiteral("SELECT Prezime || ' ' || Ime FROM Vraboteni WHERE ID = ?"), {id.toLongLong()});
    return r.rows.value(0).value(0);
}

} // namespace

QByteArray rowHash(QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields)
{
    QByteArray hex(qsizetype(2 * kDigest), Qt::Uninitialized);
    rowHashInto(hex.data(), previousHash, fields);
    return hex;
}

HistoryCheck checkHistory(shell::Db* db)
{
    HistoryCheck check;
    if (!hasTable(db, QStringLiteral("IstorijaKniga"))) {
        check.ran = true;
        return check;
    }
    // The entries' last rows: by key in a table for the keys up to the book's highest (nearly
    // all of them), in a hash for the rest (entries deleted from the book's end).
    const shell::SqlResult highest = shell::SQL(db, QStringLiteral("SELECT max(ID) FROM Kniga"));
    if (!highest.ran)
        return check;
    constexpr qint64 kMostInTable = 64 * 1024 * 1024;
    const qint64 tableSize = qBound<qint64>(0, highest.rows.value(0).value(0).toLongLong() + 1, kMostInTable);
    std::vector<LastRow> byKey(static_cast<size_t>(tableSize));
    QHash<qint64, LastRow> beyond;
    const auto lastRowOf = [&](qint64 key) -> LastRow& {
        return key >= 0 && key < tableSize ? byKey[size_t(key)] : beyond[key];
    };
    QByteArray potoas;
    QByteArray previous;
    char computed[2 * kDigest];
    const bool walked = shell::forEachRowUtf8(
        db,
        QStringLiteral("SELECT ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, VraboteniID, Pred, Potoa, Hash "
                       "FROM IstorijaKniga ORDER BY ID"),
        {}, [&](std::span<const QByteArrayView> row) {
            ++check.rows;
            std::array<QByteArrayView, kHashedFields> fields;
            std::copy_n(row.begin(), kHashedFields, fields.begin());
            rowHashInto(computed, previous, fields);
            const QByteArrayView stored = row[9];
            if (!check.brokenAt
                && (stored.size() != qsizetype(sizeof computed) || std::memcmp(stored.data(), computed, sizeof computed) != 0)) {
                check.brokenAt = numberOf(row[0]);
                check.brokenVreme = QString::fromUtf8(row[1]);
            }
            // The chain goes on from the stored hash, so one changed row is reported once.
            previous.resize(stored.size());
            std::memcpy(previous.data(), stored.data(), size_t(stored.size()));
            // A month's row, or a row about anything but a book entry, leaves the entries alone.
            const bool keeps = actionKeepsEntry(row[3]);
            if (row[4].isEmpty() || (!keeps && !actionRemovesEntry(row[3])))
                return;
            bool numeric = false;
            const qint64 key = numberOf(row[4], &numeric);
            if (!numeric)
                return;
            LastRow& l = lastRowOf(key);
            l.historyId = numberOf(row[0]);
            l.present = keeps;
            l.potoaAt = potoas.size();
            l.potoaSize = row[8].size();
            potoas.append(row[8].data(), row[8].size());
        });
    if (!walked)
        return check;

    // Every entry of the book against its last history row.
    QList<OutsideChange> changes;
    QByteArray image;
    const bool compared = shell::forEachRowUtf8(
        db, QStringLiteral("SELECT ID, ") + writtenColumns() + QStringLiteral(" FROM Kniga"), {},
        [&](std::span<const QByteArrayView> row) {
            const qint64 key = numberOf(row[0]);
            LastRow* found = key >= 0 && key < tableSize ? &byKey[size_t(key)] : nullptr;
            if (!found) {
                const auto it = beyond.find(key);
                found = it != beyond.end() ? &*it : nullptr;
            }
            OutsideKind kind = OutsideKind::Added;
            if (found && found->present) {
                found->present = false;   // seen: not deleted
                storedImageInto(image, row.subspan(1));
                if (QByteArrayView(image) == QByteArrayView(potoas.constData() + found->potoaAt, found->potoaSize))
                    return;
                kind = OutsideKind::Changed;
            }
            changes.append({kind, key, QString::fromUtf8(row[1]), QString::fromUtf8(row[2]), {}});
        });
    if (!compared)
        return check;
    // An entry gone from the book: its day and employee as its last history row has them.
    const auto addDeleted = [&](qint64 key, const LastRow& l) {
        if (!l.present)
            return true;
        const shell::SqlResult gone = shell::SQL(
            db, QStringLiteral("SELECT Datum, VraboteniID FROM IstorijaKniga WHERE ID = ?"), {l.historyId});
        changes.append({OutsideKind::Deleted, key, gone.rows.value(0).value(0), gone.rows.value(0).value(1), {}});
        return gone.ran;
    };
    for (qint64 key = 0; key < tableSize; ++key)
        if (!addDeleted(key, byKey[size_t(key)]))
            return check;
    for (auto it = beyond.cbegin(); it != beyond.cend(); ++it)
        if (!addDeleted(it.key(), *it))
            return check;
    std::sort(changes.begin(), changes.end(),
              [](const OutsideChange& a, const OutsideChange& b) { return a.knigaId < b.knigaId; });
    QHash<QString, QString> names;
    for (OutsideChange& c : changes) {
        if (!names.contains(c.vraboteniId))
            names.insert(c.vraboteniId, employeeName(db, c.vraboteniId));
        c.employee = names.value(c.vraboteniId);
    }
    check.changes = changes;
    check.ran = true;
    return check;
}

QString checkReport(const HistoryCheck& check, int maxListed)
{
    if (!check.brokenAt && check.changes.isEmpty())
        return T.CPORISTORIJANEIZMENETA.arg(check.rows);
    QStringList lines;
    if (check.brokenAt)
        lines << T.CPORISTORIJAPREKINATA.arg(*check.brokenAt).arg(check.brokenVreme);
    else
        lines << T.CPORISTORIJACELA.arg(check.rows);
    if (!check.changes.isEmpty()) {
        lines << T.CPORZAPISINADVOR;
        const int listed = int(qMin<qsizetype>(check.changes.size(), maxListed));
        for (int i = 0; i < listed; ++i) {
            const OutsideChange& c = check.changes.at(i);
            const QString what = c.kind == OutsideKind::Added     ? T.CPORNADVORDODADEN
                                 : c.kind == OutsideKind::Changed ? T.CPORNADVORIZMENET
                                                                  : T.CPORNADVORIZBRISAN;
            const QString employee = c.employee.isEmpty() ? c.vraboteniId : c.employee;
            lines << QStringLiteral("%1, %2, %3 %4: %5")
                         .arg(dottedFromCompact(c.datum), employee, T.AHEADERSISTORIJAKNIGA.value(4))
                         .arg(c.knigaId)
                         .arg(what);
        }
        if (check.changes.size() > listed)
            lines << T.CPORIUSTE.arg(check.changes.size() - listed);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace book
