#include "book/historychain.h"

#include "book/bookentry.h"
#include "book/bookrecord.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "book/historybook.h"
#include "book/historyrecords.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QFuture>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <sodium.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <deque>
#include <vector>

using shell::T;

namespace book {

namespace {

using Broken = std::pair<qint64, QString>;   // a row's key and its moment

void hexInto(char* out, const unsigned char* digest, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < size; ++i) {
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 15];
    }
}

constexpr size_t kDigest = crypto_generichash_BYTES;   // 32
static_assert(2 * kDigest == size_t(kHashText));

// Puts a piece after its length, four bytes from the lowest, so that no two splits of the same
// bytes hash alike.
unsigned char* appendPiece(unsigned char* out, QByteArrayView piece)
{
    const quint32 size = quint32(piece.size());
    *out++ = static_cast<unsigned char>(size);
    *out++ = static_cast<unsigned char>(size >> 8);
    *out++ = static_cast<unsigned char>(size >> 16);
    *out++ = static_cast<unsigned char>(size >> 24);
    if (size)
        std::memcpy(out, piece.data(), size);
    return out + size;
}

void hashMessageInto(char* out, QByteArrayView message)
{
    // Until libsodium is initialised it hashes with its plain reference code; initialised, with
    // the fastest its processor allows. The digest is the same.
    static const bool initialised = sodium_init() >= 0;
    Q_UNUSED(initialised);
    unsigned char digest[kDigest];
    crypto_generichash(digest, kDigest, reinterpret_cast<const unsigned char*>(message.data()), size_t(message.size()),
                       nullptr, 0);
    hexInto(out, digest, kDigest);
}

// The hashes of the chain made again on the pool's threads while the walk reads on. Each row's
// hash depends only on its own fields and the stored hash of the row before it, so the walk
// hands the rows over in batches, as the messages to hash, each batch one piece of
// QtConcurrent work; the answers are taken in the batches' order, so the first row whose hash
// does not hold is the one the walk alone would find.
class ChainHasher {
public:
    static constexpr size_t kBatchRows = 4096;
    // Batches being hashed at most, beside the one filling: the memory stays that of three
    // batches however long the history.
    static constexpr size_t kInFlight = 2;

    ChainHasher() = default;
    ~ChainHasher() { finish(); }
    ChainHasher(const ChainHasher&) = delete;
    ChainHasher& operator=(const ChainHasher&) = delete;

    void add(QByteArrayView previous, const std::array<QByteArrayView, kHashedFields>& fields, QByteArrayView stored,
             qint64 id, QByteArrayView vreme, std::optional<QByteArrayView> userKey = std::nullopt)
    {
        if (!filling_)
            filling_ = takeEmpty();
        Batch& b = *filling_;
        // The bytes rowHashInto hashes, made here so that the work only hashes; then the
        // stored hash and the moment. The room is made once for the row.
        qsizetype messageSize = 4 * (1 + kHashedFields) + previous.size();
        for (const QByteArrayView f : fields)
            messageSize += f.size();
        if (userKey)
            messageSize += 4 + userKey->size();
        const qsizetype at = b.bytes.size();
        b.bytes.resize(at + messageSize + stored.size() + vreme.size());
        auto* out = reinterpret_cast<unsigned char*>(b.bytes.data() + at);
        out = appendPiece(out, previous);
        for (const QByteArrayView f : fields)
            out = appendPiece(out, f);
        if (userKey)
            out = appendPiece(out, *userKey);
        if (!stored.isEmpty())
            std::memcpy(out, stored.data(), size_t(stored.size()));
        if (!vreme.isEmpty())
            std::memcpy(out + stored.size(), vreme.data(), size_t(vreme.size()));
        const Row row{id, at, messageSize, at + messageSize, stored.size(), at + messageSize + stored.size(), vreme.size()};
        b.rows.push_back(row);
        if (b.rows.size() == kBatchRows)
            hand();
    }

    // Waits until every row handed over is hashed; the first row whose hash does not hold.
    std::optional<Broken> finish()
    {
        hand();
        while (!inFlight_.empty())
            settleOldest();
        return broken_;
    }

private:
    struct Row {
        qint64 id;
        qsizetype messageAt, messageSize, storedAt, storedSize, vremeAt, vremeSize;
    };
    struct Batch {
        QByteArray bytes;
        std::vector<Row> rows;
    };
    struct Pending {
        std::unique_ptr<Batch> batch;   // read by its work until the answer is taken
        QFuture<std::optional<Broken>> answer;
    };

    // The first row of the batch whose hash does not hold.
    static std::optional<Broken> hashBatch(const Batch& b)
    {
        for (const Row& r : b.rows) {
            char computed[kHashText];
            hashMessageInto(computed, QByteArrayView(b.bytes.constData() + r.messageAt, r.messageSize));
            if (r.storedSize != qsizetype(sizeof computed)
                || std::memcmp(b.bytes.constData() + r.storedAt, computed, sizeof computed) != 0)
                return Broken{r.id, QString::fromUtf8(b.bytes.constData() + r.vremeAt, r.vremeSize)};
        }
        return std::nullopt;
    }

    std::unique_ptr<Batch> takeEmpty()
    {
        if (!spare_.empty()) {
            std::unique_ptr<Batch> b = std::move(spare_.back());
            spare_.pop_back();
            return b;
        }
        auto b = std::make_unique<Batch>();
        b->rows.reserve(kBatchRows);
        return b;
    }

    void hand()
    {
        if (!filling_)
            return;
        const Batch* b = filling_.get();
        inFlight_.push_back({std::move(filling_), QtConcurrent::run([b] { return hashBatch(*b); })});
        while (inFlight_.size() > kInFlight)
            settleOldest();
    }

    // Waits for the oldest batch's answer and keeps its room for the next batch.
    void settleOldest()
    {
        Pending p = std::move(inFlight_.front());
        inFlight_.pop_front();
        const std::optional<Broken> found = p.answer.result();
        if (found && !broken_)
            broken_ = found;   // only the first is reported
        p.batch->bytes.resize(0);
        p.batch->rows.clear();
        spare_.push_back(std::move(p.batch));
    }

    std::deque<Pending> inFlight_;
    std::vector<std::unique_ptr<Batch>> spare_;
    std::unique_ptr<Batch> filling_;
    std::optional<Broken> broken_;
};

// The last history row of an entry, as the walk leaves it: the row's key, with whether it
// leaves the entry in the book in its lowest bit, and a digest of its after-value. A digest
// stands for the value because the book's entry is only ever compared with it whole; holding
// the values themselves made a long history's check hold every entry's image at once.
struct LastRow {
    qint64 marked = 0;        // history key * 2, + 1 while the row leaves the entry in the book
    quint64 digest = 0;
    qint64 historyId() const { return marked >> 1; }
    bool present() const { return (marked & 1) != 0; }
    void seen() { marked &= ~qint64(1); }
};
static_assert(sizeof(LastRow) == 16);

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

void rowHashInto(char* out, QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields)
{
    rowHashInto(out, previousHash, fields, std::nullopt);
}

void rowHashInto(char* out, QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields,
                 std::optional<QByteArrayView> userKey)
{
    // The pieces one after the other, hashed in one call: the same digest as fed piece by piece,
    // made faster. A row of the book fits the room on the stack; a longer one takes the heap.
    size_t size = 4 * (1 + kHashedFields) + size_t(previousHash.size());
    for (const QByteArrayView f : fields)
        size += size_t(f.size());
    if (userKey)
        size += 4 + size_t(userKey->size());
    unsigned char room[1024];
    std::vector<unsigned char> heap;
    unsigned char* message = room;
    if (size > sizeof room) {
        heap.resize(size);
        message = heap.data();
    }
    unsigned char* at = appendPiece(message, previousHash);
    for (const QByteArrayView f : fields)
        at = appendPiece(at, f);
    if (userKey)
        at = appendPiece(at, *userKey);
    hashMessageInto(out, QByteArrayView(reinterpret_cast<const char*>(message), qsizetype(size)));
}

QByteArray rowHash(QByteArrayView previousHash, const std::array<QByteArrayView, kHashedFields>& fields,
                   std::optional<QByteArrayView> userKey)
{
    QByteArray hex(qsizetype(2 * kDigest), Qt::Uninitialized);
    rowHashInto(hex.data(), previousHash, fields, userKey);
    return hex;
}

qint64 lastRowTableSize(qint64 highestKey, qint64 lastHistoryId)
{
    constexpr qint64 kMostInTable = 64 * 1024 * 1024;
    // Room for the keys the history can name, and a little for entries made in between.
    const qint64 byHistory = qMax<qint64>(0, lastHistoryId) + 1024;
    return qBound<qint64>(0, qMin(highestKey + 1, byHistory), kMostInTable);
}

QString sealOf(QByteArrayView hash)
{
    return QString::fromLatin1(hash.first(qMin<qsizetype>(16, hash.size())));
}

HistoryCheck checkHistory(shell::Db* db)
{
    HistoryCheck check;
    const RecordState record = bookRecordState(db);
    if (record.fault == RecordFault::Unread)
        return check;
    if (!record.keeps) {
        check.ran = true;
        return check;
    }
    check.recordFault = record.message;
    // The copies' last rows, looked for in the order of their keys as the walk goes by them.
    std::vector<CopyAnchor> anchors = copyAnchors(db);
    std::vector<std::pair<qint64, size_t>> wanted;
    for (size_t i = 0; i < anchors.size(); ++i)
        if (!anchors[i].unreadable)
            wanted.push_back({anchors[i].lastId, i});
    std::sort(wanted.begin(), wanted.end());
    RecordRows records;
    // A copy of a history that a restore replaced is accounted for by the restore's row.
    const QString copiesFolder = shell::backupFolder(shell::databaseFile(db));
    const auto reportCopies = [&] {
        for (const CopyAnchor& a : anchors)
            if (a.unreadable || (!a.held && !accountedByRestore(a, records.restores, copiesFolder)))
                check.copies.append({a.file, a.made, a.unreadable});
    };
    if (record.fault == RecordFault::MissingHistory) {
        reportCopies();
        check.ran = true;
        return check;
    }
    // The entries' last rows: by key in a table for the keys up to the book's highest (nearly
    // all of them), in a hash for the rest (entries deleted from the book's end, odd keys).
    const shell::SqlResult highest =
        shell::SQL(db, QStringLiteral("SELECT (SELECT max(ID) FROM Kniga), (SELECT max(ID) FROM IstorijaKniga)"));
    if (!highest.ran)
        return check;
    const qint64 tableSize = lastRowTableSize(highest.rows.value(0).value(0).toLongLong(),
                                              highest.rows.value(0).value(1).toLongLong());
    std::vector<LastRow> byKey(static_cast<size_t>(tableSize));
    QHash<qint64, LastRow> beyond;
    const auto lastRowOf = [&](qint64 key) -> LastRow& {
        return key >= 0 && key < tableSize ? byKey[size_t(key)] : beyond[key];
    };
    auto nextWanted = wanted.cbegin();
    const ImageDigest digest;
    std::optional<BookDigests> bookDigests;
    QByteArray previous;
    // The walk reads integers as integers: their text, where the hash needs it, is made here
    // with the digits SQLite would give, and a value stored as text is hashed as its text.
    using shell::SqlValue;
    const auto textOf = [](const SqlValue& v, char (&digits)[24]) -> QByteArrayView {
        if (v.kind != SqlValue::Kind::Integer)
            return v.text;
        const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, v.integer);
        return QByteArrayView(digits, end.ptr - digits);
    };
    const auto keyOf = [](const SqlValue& v, bool* numeric) -> qint64 {
        if (v.kind == SqlValue::Kind::Integer) {
            *numeric = true;
            return v.integer;
        }
        return numberOf(v.text, numeric);
    };
    {
        shell::ValueCursor walk(db, QStringLiteral("SELECT ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, VraboteniID, "
                                                 "Pred, Potoa, Hash, KorisnikID FROM IstorijaKniga ORDER BY ID"));
        char idDigits[24], knigaDigits[24], vraboteniDigits[24], userDigits[24];
        ChainHasher hasher;
        while (walk.next()) {
            // The book is read beside the walk from its first row on, while the walk's read
            // keeps any writer from changing the file in between.
            if (!bookDigests)
                bookDigests.emplace(db, tableSize, digest);
            ++check.rows;
            const SqlValue id = walk.value(0), knigaId = walk.value(4), potoa = walk.value(8);
            const QByteArrayView action = walk.value(3).text;
            const QByteArrayView knigaText = textOf(knigaId, knigaDigits);
            const QByteArrayView vreme = walk.value(1).text, stored = walk.value(9).text;
            bool idNumeric = false;
            const qint64 historyId = keyOf(id, &idNumeric);
            // A row written before the user's key was kept has none, and its hash covers none.
            const SqlValue userKey = walk.value(10);
            hasher.add(previous,
                       {textOf(id, idDigits), vreme, walk.value(2).text, action, knigaText, walk.value(5).text,
                        textOf(walk.value(6), vraboteniDigits), walk.value(7).text, potoa.text},
                       stored, historyId, vreme,
                       userKey.kind == SqlValue::Kind::Null ? std::nullopt
                                                            : std::optional(textOf(userKey, userDigits)));
            // A copy's last row: held when the row of that key in use has the same hash, which
            // in an unbroken chain means the same history up to it.
            for (; nextWanted != wanted.cend() && nextWanted->first <= historyId; ++nextWanted)
                if (nextWanted->first == historyId && anchors[nextWanted->second].lastHash == stored)
                    anchors[nextWanted->second].held = true;
            // The chain goes on from the stored hash, so one changed row is reported once.
            previous.resize(stored.size());
            if (!stored.isEmpty())
                std::memcpy(previous.data(), stored.data(), size_t(stored.size()));
            // A month's row, or an absence's, leaves the entries alone.
            if (knigaText.isEmpty()
                && records.take(historyId, action, walk.value(5).text, walk.value(2).text, walk.value(7).text, potoa.text,
                                stored))
                continue;
            const bool keeps = actionKeepsEntry(action);
            if (knigaText.isEmpty() || (!keeps && !actionRemovesEntry(action)))
                continue;
            bool numeric = false;
            const qint64 key = keyOf(knigaId, &numeric);
            if (!numeric)
                continue;
            LastRow& l = lastRowOf(key);
            l.marked = historyId * 2 + (keeps ? 1 : 0);
            l.digest = digest.of(potoa.text);
        }
        if (walk.failed())
            return check;
        if (const auto broken = hasher.finish()) {
            check.brokenAt = broken->first;
            check.brokenVreme = broken->second;
        }
    }

    // Every entry of the book against its last history row, by the digests of their images.
    if (!bookDigests)
        bookDigests.emplace(db, tableSize, digest);
    if (!bookDigests->finish())
        return check;
    std::vector<std::pair<qint64, OutsideKind>> outside;   // added or changed, by key
    const auto compare = [&](qint64 key, quint64 image, LastRow* found) {
        if (!found || !found->present()) {
            outside.push_back({key, OutsideKind::Added});
            return;
        }
        found->seen();   // not deleted
        if (found->digest != image)
            outside.push_back({key, OutsideKind::Changed});
    };
    for (qint64 key = 0; key < tableSize; ++key)
        if (const quint64 image = bookDigests->at(key))
            compare(key, image, &byKey[size_t(key)]);
    for (const auto& [key, image] : bookDigests->beyond()) {
        const auto it = beyond.find(key);
        compare(key, image, it != beyond.end() ? &*it : nullptr);
    }
    bookDigests.reset();
    std::sort(outside.begin(), outside.end());
    // Their days and employees, read for them alone in one pass in the order of the keys.
    QList<OutsideChange> changes;
    if (!outside.empty()) {
        shell::ValueCursor book(db, QStringLiteral("SELECT ID, Datum, VraboteniID FROM Kniga ORDER BY ID"));
        char datumDigits[24], vraboteniDigits[24];
        auto next = outside.cbegin();
        while (next != outside.cend() && book.next()) {
            bool numeric = false;
            const qint64 key = keyOf(book.value(0), &numeric);
            while (next != outside.cend() && next->first < key)
                ++next;
            if (next == outside.cend() || next->first != key)
                continue;
            changes.append({next->second, key, QString::fromUtf8(textOf(book.value(1), datumDigits)),
                            QString::fromUtf8(textOf(book.value(2), vraboteniDigits)), {}, OutsideSubject::Entry, {}});
            ++next;
        }
        if (book.failed())
            return check;
    }
    // An entry gone from the book: its day and employee as its last history row has them.
    const auto addDeleted = [&](qint64 key, const LastRow& l) {
        if (!l.present())
            return true;
        const shell::SqlResult gone = shell::SQL(
            db, QStringLiteral("SELECT Datum, VraboteniID FROM IstorijaKniga WHERE ID = ?"), {l.historyId()});
        changes.append({OutsideKind::Deleted, key, gone.rows.value(0).value(0), gone.rows.value(0).value(1), {},
                           OutsideSubject::Entry, {}});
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
    if (!compareAbsences(db, records, changes)
        || (record.fault != RecordFault::MissingClosedMonths
            && !compareMonths(db, records, check.brokenAt, changes, check.seals)))
        return check;
    QHash<QString, QString> names;
    for (OutsideChange& c : changes) {
        if (c.subject == OutsideSubject::Month)
            continue;
        if (!names.contains(c.vraboteniId))
            names.insert(c.vraboteniId, employeeName(db, c.vraboteniId));
        c.employee = names.value(c.vraboteniId);
    }
    check.changes = changes;
    reportCopies();
    check.ran = true;
    return check;
}

namespace {

QString changeLine(const OutsideChange& c)
{
    const QString employee = c.employee.isEmpty() ? c.vraboteniId : c.employee;
    const QString key = T.AHEADERSISTORIJAKNIGA.value(4) + QLatin1Char(' ') + QString::number(c.knigaId);
    switch (c.subject) {
    case OutsideSubject::Entry: {
        const QString what = c.kind == OutsideKind::Added     ? T.CPORNADVORDODADEN
                             : c.kind == OutsideKind::Changed ? T.CPORNADVORIZMENET
                                                              : T.CPORNADVORIZBRISAN;
        return QStringLiteral("%1, %2, %3: %4").arg(dottedFromCompact(c.datum), employee, key, what);
    }
    case OutsideSubject::Absence: {
        const QString what = c.kind == OutsideKind::Added     ? T.CPORNADVORDODADENO
                             : c.kind == OutsideKind::Changed ? T.CPORNADVORIZMENETO
                                                              : T.CPORNADVORIZBRISANO;
        return QStringLiteral("%1%2%3, %4, %5: %6")
            .arg(dottedFromCompact(c.datum), QString(QChar(0x2013)), dottedFromCompact(c.datumDo), employee, key, what);
    }
    case OutsideSubject::Month:
        break;
    }
    const QString what = c.kind == OutsideKind::Added     ? T.CPORMESECZATVORENNADVOR
                         : c.kind == OutsideKind::Changed ? T.CPORNADVORIZMENET
                                                          : T.CPORMESECOTVORENNADVOR;
    return QStringLiteral("%1: %2").arg(monthText(monthOf(c.datum)), what);
}

} // namespace

QString checkReport(const HistoryCheck& check, int maxListed)
{
    if (check.recordFault.isEmpty() && !check.brokenAt && check.changes.isEmpty() && check.copies.isEmpty()
        && check.seals.isEmpty())
        return T.CPORISTORIJANEIZMENETA.arg(check.rows);
    QStringList lines;
    if (!check.recordFault.isEmpty())
        lines << check.recordFault;
    if (check.brokenAt)
        lines << T.CPORISTORIJAPREKINATA.arg(*check.brokenAt).arg(check.brokenVreme);
    else
        lines << T.CPORISTORIJACELA.arg(check.rows);
    for (const CopyFinding& c : check.copies)
        lines << (c.unreadable ? T.CPORKOPIJANECITLIVA.arg(c.file)
                               : T.CPORKOPIJASKRATENA.arg(c.made.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    // The records by kind, each kind under its heading; at most maxListed lines of them in all.
    int listed = 0;
    const struct { OutsideSubject subject; const QString* heading; } kinds[] = {
        {OutsideSubject::Entry, &T.CPORZAPISINADVOR},
        {OutsideSubject::Absence, &T.CPOROTSUSTVANADVOR},
        {OutsideSubject::Month, &T.CPORMESECINADVOR},
    };
    for (const auto& kind : kinds) {
        bool headed = false;
        for (const OutsideChange& c : check.changes) {
            if (c.subject != kind.subject || listed >= maxListed)
                continue;
            if (!headed)
                lines << *kind.heading;
            headed = true;
            lines << changeLine(c);
            ++listed;
        }
    }
    if (check.changes.size() > listed)
        lines << T.CPORIUSTE.arg(check.changes.size() - listed);
    for (const SealFinding& s : check.seals)
        lines << T.CPORPECATNEVAZI.arg(monthText(s.month), s.seal);
    return lines.join(QLatin1Char('\n'));
}

} // namespace book
