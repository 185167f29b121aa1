#include "book/history.h"

#include "book/bookrecord.h"
#include "book/closedmonths.h"
#include "book/historychain.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

using shell::T;

namespace book {

QString actionText(const QString& action)
{
    const struct { const char* code; const QString* text; } known[] = {
        {kActionAdded, &T.COPTDODADEN},       {kActionChanged, &T.COPTIZMENET},
        {kActionDeleted, &T.COPTIZBRISAN},    {kActionGenerated, &T.COPTGENERIRAN},
        {kActionExisting, &T.COPTPOSTOECKI},  {kActionMonthClosed, &T.COPTZATVOREN},
        {kActionMonthReopened, &T.COPTOTVOREN}, {kActionAbsenceAdded, &T.COPTOTSUSTVODODADENO},
        {kActionAbsenceChanged, &T.COPTOTSUSTVOIZMENETO}, {kActionAbsenceDeleted, &T.COPTOTSUSTVOIZBRISANO},
        {kActionAbsenceExisting, &T.COPTOTSUSTVOPOSTOECKO}, {kActionRestored, &T.COPTVRATENA},
    };
    for (const auto& k : known)
        if (action == QLatin1String(k.code))
            return *k.text;
    return action;
}

bool actionKeepsEntry(QByteArrayView action)
{
    // Measured once, not at every row of a walk over the whole history.
    static constexpr QByteArrayView keeping[] = {kActionAdded, kActionChanged, kActionGenerated, kActionExisting};
    return std::find(std::begin(keeping), std::end(keeping), action) != std::end(keeping);
}

bool actionIsAbsence(QByteArrayView action)
{
    static constexpr QByteArrayView absence[] = {kActionAbsenceAdded, kActionAbsenceChanged, kActionAbsenceDeleted,
                                                 kActionAbsenceExisting};
    return std::find(std::begin(absence), std::end(absence), action) != std::end(absence);
}

bool actionIsMonth(QByteArrayView action)
{
    return action == QByteArrayView(kActionMonthClosed) || action == QByteArrayView(kActionMonthReopened);
}

bool actionRemovesEntry(QByteArrayView action)
{
    static constexpr QByteArrayView deleted = kActionDeleted;
    return action == deleted;
}

namespace {

void appendField(QByteArray& image, QByteArrayView value, bool first)
{
    if (!first)
        image += '|';
    // Most values hold neither character: they go in whole.
    const auto plain = [](char c) { return c != '|' && c != '\\'; };
    if (std::all_of(value.begin(), value.end(), plain)) {
        image.append(value.data(), value.size());
        return;
    }
    for (const char c : value) {
        if (!plain(c))
            image += '\\';
        image += c;
    }
}

void appendNumber(QByteArray& image, qint64 value)
{
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    image += '|';
    image.append(digits, qsizetype(end.ptr - digits));
}

} // namespace

QByteArray entryImage(const BookEntry& entry)
{
    EntryTexts texts;
    texts.encode(entry);
    QByteArray image;
    entryImageInto(image, entry, texts);
    return image;
}

void entryImageInto(QByteArray& image, const BookEntry& entry, const EntryTexts& texts)
{
    image.resize(0);
    image.reserve(96);
    appendField(image, texts.datum, true);
    appendNumber(image, entry.vraboteniId);
    // A zero row's shift is stored as an empty text and comes back as one.
    if (entry.smena)
        appendNumber(image, *entry.smena);
    else
        image += '|';
    appendField(image, texts.pocetok, false);
    appendField(image, texts.pauza, false);
    appendField(image, texts.kraj, false);
    for (const HoursMinutes& c : entry.categories) {
        appendNumber(image, c.hours);
        appendNumber(image, c.minutes);
    }
    appendField(image, texts.komentar, false);
}

bool imageMatches(QByteArrayView image, std::span<const shell::SqlValue> columns)
{
    const char* at = image.data();
    const char* const end = at + image.size();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0 && (at == end || *at++ != '|'))
            return false;
        const shell::SqlValue& v = columns[i];
        if (v.kind == shell::SqlValue::Kind::Integer) {
            // Digits hold no "|" or "\", so the field is them as they are.
            char digits[24];
            const std::to_chars_result made = std::to_chars(digits, digits + sizeof digits, v.integer);
            const size_t size = size_t(made.ptr - digits);
            if (size_t(end - at) < size || std::memcmp(at, digits, size) != 0)
                return false;
            at += size;
            continue;
        }
        for (const char c : v.text) {
            if (c == '|' || c == '\\') {
                if (at == end || *at++ != '\\')
                    return false;
            }
            if (at == end || *at++ != c)
                return false;
        }
    }
    // The next field's separator, or more than 17 fields, is no match either.
    return at == end;
}

void valuesImageInto(QByteArray& image, std::span<const shell::SqlValue> columns)
{
    image.resize(0);
    for (size_t i = 0; i < columns.size(); ++i) {
        const shell::SqlValue& v = columns[i];
        if (v.kind != shell::SqlValue::Kind::Integer) {
            appendField(image, v.text, i == 0);
            continue;
        }
        char digits[24];
        const std::to_chars_result made = std::to_chars(digits, digits + sizeof digits, v.integer);
        if (i > 0)
            image += '|';
        image.append(digits, qsizetype(made.ptr - digits));
    }
}

QByteArray storedImage(std::span<const QByteArrayView> columns)
{
    QByteArray image;
    image.reserve(96);
    storedImageInto(image, columns);
    return image;
}

void storedImageInto(QByteArray& image, std::span<const QByteArrayView> columns)
{
    image.resize(0);
    for (size_t i = 0; i < columns.size(); ++i)
        appendField(image, columns[i], i == 0);
}

QList<QByteArray> imageValues(QByteArrayView image)
{
    QList<QByteArray> values(1);
    for (qsizetype i = 0; i < image.size(); ++i) {
        const char c = image[i];
        if (c == '\\' && i + 1 < image.size())
            values.last() += image[++i];
        else if (c == '|')
            values.append(QByteArray());
        else
            values.last() += c;
    }
    return values;
}

namespace {

// ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar.
QString readableAbsence(const QList<QByteArray>& v, const QHash<QString, QString>& kinds)
{
    const auto text = [&](int i) { return QString::fromUtf8(v.at(i)); };
    // The kind by its name; a kind deleted since, or not looked up, by its key.
    const QString kind = kinds.value(text(2));
    QStringList parts{T.AHEADERSOTSUSTVA.value(0) + QLatin1Char(' ') + text(0),
                      dottedFromCompact(text(3)) + QChar(0x2013) + dottedFromCompact(text(4)),
                      kind.isEmpty() ? T.AHEADERSOTSUSTVA.value(2) + QLatin1Char(' ') + text(2) : kind};
    if (!text(5).isEmpty())
        parts << T.COPTZABELESKA + QLatin1Char(' ') + text(5);
    return parts.join(QLatin1String("; "));
}

// A restore's values: the replaced data (four values) or the copy taken back (three).
QString readableRestore(const QList<QByteArray>& v)
{
    const auto text = [&](int i) { return QString::fromUtf8(v.value(i)); };
    if (v.size() == 4)
        return T.CPORVRATENAZAMENETI.arg(text(0), text(1), text(3).left(16));
    QString shown = T.CPORVRATENAKOPIJAOD.arg(
        text(0), QDateTime::fromString(text(1), QStringLiteral("yyyy-MM-dd HH:mm")).toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    QStringList months;
    for (const QString& month : text(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        months << monthText(month);
    if (!months.isEmpty())
        shown += QStringLiteral("; ") + T.CPORVRATENAOTVORENI.arg(months.join(QStringLiteral(", ")));
    return shown;
}

} // namespace

QString readableImage(const QString& image, const QString& action, const QHash<QString, QString>& kinds)
{
    const QList<QByteArray> v = imageValues(image.toUtf8());
    const QByteArray code = action.toUtf8();
    if (actionIsAbsence(code))
        return v.size() == 6 ? readableAbsence(v, kinds) : image;
    // A month's reason is shown as it was typed, whatever separators it holds.
    if (actionIsMonth(code))
        return image;
    if (code == kActionRestored)
        return readableRestore(v);
    // Anything but an entry's 17 values (a month's reason) is shown as it is.
    if (v.size() != 17)
        return image;
    const auto text = [&](int i) { return QString::fromUtf8(v.at(i)); };
    QStringList parts;
    parts << dottedFromCompact(text(0));
    if (!text(2).isEmpty())
        parts << T.AHEADERSKNIGA.value(3) + QLatin1Char(' ') + text(2);
    parts << text(3) + QChar(0x2013) + text(5);
    if (!text(4).isEmpty())
        parts << T.COPTPAUZA + QLatin1Char(' ') + text(4);
    for (int c = 0; c < kCategoryCount; ++c) {
        const QString hours = text(6 + 2 * c), minutes = text(7 + 2 * c);
        if ((hours.isEmpty() || hours == QLatin1String("0")) && (minutes.isEmpty() || minutes == QLatin1String("0")))
            continue;
        // The grid's short heading of the category, "РР ч" less its unit.
        const QString heading = T.AHEADERSKNIGA.value(7 + 2 * c).section(QLatin1Char(' '), 0, 0);
        parts << heading + QLatin1Char(' ') + hours + QLatin1Char(':') + minutes.rightJustified(2, QLatin1Char('0'));
    }
    if (!text(16).isEmpty())
        parts << T.COPTZABELESKA + QLatin1Char(' ') + text(16);
    return parts.join(QLatin1String("; "));
}

QByteArray historyTime()
{
    return platform::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
}

namespace {

QString insertStatement(int rows)
{
    QString statement = QStringLiteral("INSERT INTO IstorijaKniga (ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, "
                                       "VraboteniID, Pred, Potoa, Hash, KorisnikID) VALUES ");
    for (int r = 0; r < rows; ++r)
        statement += r ? QLatin1String(", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       : QLatin1String("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return statement;
}

QByteArrayView numberText(char (&digits)[24], const std::optional<qint64>& value)
{
    if (!value)
        return {};
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, *value);
    return QByteArrayView(digits, end.ptr - digits);
}

} // namespace

struct HistoryWriter::State {
    // A row gathered and not yet written: its texts stand in bytes, one after the other.
    struct Gathered {
        qint64 id;
        const char* action;
        std::optional<qint64> knigaId, vraboteniId;
        qsizetype datumAt, datumSize, predAt, predSize, potoaAt, potoaSize, hashAt;
    };

    shell::Db* db = nullptr;
    bool keeps = false;
    bool ok = true;
    qint64 lastId = 0;
    QByteArray lastHash;
    QByteArray vreme, korisnik;
    // The logged-in user's key as digits; none after a login into an empty users table.
    std::optional<qint64> korisnikId;
    QByteArray korisnikDigits;
    std::unique_ptr<shell::PreparedStatement> one, many;
    std::vector<Gathered> gathered;
    QByteArray bytes;
    std::vector<shell::SqlValue> values;

    bool gathering() const { return many != nullptr; }

    void bind(const Gathered& g)
    {
        using shell::SqlValue;
        const auto text = [&](qsizetype at, qsizetype size) {
            return SqlValue::utf8(QByteArrayView(bytes.constData() + at, size));
        };
        values.insert(values.end(),
                      {SqlValue::number(g.id), SqlValue::utf8(vreme), SqlValue::bytes(korisnik),
                       SqlValue::utf8(QByteArrayView(g.action, qsizetype(std::strlen(g.action)))),
                       g.knigaId ? SqlValue::number(*g.knigaId) : SqlValue::null(), text(g.datumAt, g.datumSize),
                       g.vraboteniId ? SqlValue::number(*g.vraboteniId) : SqlValue::null(),
                       text(g.predAt, g.predSize), text(g.potoaAt, g.potoaSize), text(g.hashAt, kHashText),
                       korisnikId ? SqlValue::number(*korisnikId) : SqlValue::null()});
    }

    // Writes the gathered rows: a full batch through the statement of many rows, fewer one by
    // one. False (the message shown) when the database refused.
    bool flush()
    {
        bool written = true;
        if (gathered.size() == size_t(kBatchRows)) {
            values.clear();
            for (const Gathered& g : gathered)
                bind(g);
            written = many->run(values);
        } else {
            for (const Gathered& g : gathered) {
                values.clear();
                bind(g);
                if (!(written = one->run(values)))
                    break;
            }
        }
        gathered.clear();
        bytes.resize(0);
        return written;
    }
};

HistoryWriter::HistoryWriter(shell::Db* db) : state_(std::make_shared<State>())
{
    State& s = *state_;
    s.db = db;
    const RecordState record = bookRecordState(db);
    s.keeps = record.keeps;
    if (record.fault != RecordFault::None) {
        // A history or closed months gone from an upgraded database refuse the write: written
        // without them, the change would leave no trace.
        if (!record.message.isEmpty())
            platform::MsgStop(record.message, T.CPORGRESKA);
        s.ok = false;
        return;
    }
    if (!s.keeps)
        return;
    const shell::SqlResult last =
        shell::SQL(db, QStringLiteral("SELECT ID, Hash FROM IstorijaKniga ORDER BY ID DESC LIMIT 1"));
    if (!last.ran) {
        s.ok = false;
        return;
    }
    if (!last.rows.isEmpty()) {
        s.lastId = last.rows.first().value(0).toLongLong();
        s.lastHash = last.rows.first().value(1).toUtf8();
    }
    s.vreme = historyTime();
    s.korisnik = shell::app().CUSER.toUtf8();
    // Two users may have shared a name: the key tells which of them made the change.
    bool numeric = false;
    const qint64 key = shell::app().CUSERID.toLongLong(&numeric);
    if (numeric) {
        s.korisnikId = key;
        s.korisnikDigits = QByteArray::number(key);
    }
    s.one = std::make_unique<shell::PreparedStatement>(db, insertStatement(1));
    s.ok = s.one->prepared();
}

HistoryWriter::HistoryWriter(shell::Db* db, shell::Transaction& tx) : HistoryWriter(db)
{
    State& s = *state_;
    if (!s.keeps || !s.ok)
        return;
    s.many = std::make_unique<shell::PreparedStatement>(db, insertStatement(kBatchRows));
    s.ok = s.many->prepared();
    s.gathered.reserve(size_t(kBatchRows));
    // The transaction holds the state, so the last rows are written at its commit even when
    // this writer is gone by then.
    // A writer whose batch was refused has failed the transaction: it never commits.
    tx.beforeCommit([state = state_] { return state->ok && state->flush(); });
}

HistoryWriter::~HistoryWriter() = default;

bool HistoryWriter::ok() const
{
    return state_->ok;
}

bool HistoryWriter::keeps() const
{
    return state_->keeps;
}

bool HistoryWriter::write(const HistoryRow& row)
{
    return writeView(HistoryRowView{row.action, row.knigaId, row.datum, row.vraboteniId, row.pred, row.potoa});
}

bool HistoryWriter::writeView(const HistoryRowView& row)
{
    State& s = *state_;
    if (!s.keeps)
        return true;
    if (!s.ok)
        return false;
    // The key is given, not left to the table, because the hash covers it: a row moved to
    // another key breaks the chain as a changed row does.
    const qint64 id = s.lastId + 1;
    char idDigits[24], knigaDigits[24], vraboteniDigits[24];
    const QByteArrayView action(row.action, qsizetype(std::strlen(row.action)));
    char hash[kHashText];
    rowHashInto(hash, s.lastHash,
                {numberText(idDigits, id), s.vreme, s.korisnik, action, numberText(knigaDigits, row.knigaId),
                 row.datum, numberText(vraboteniDigits, row.vraboteniId), row.pred, row.potoa},
                s.korisnikId ? std::optional<QByteArrayView>(s.korisnikDigits) : std::nullopt);
    // Gathered, the row's texts are kept until its batch is written.
    const qsizetype datumAt = s.bytes.size();
    s.bytes.append(row.datum.data(), row.datum.size());
    const qsizetype predAt = s.bytes.size();
    s.bytes.append(row.pred.data(), row.pred.size());
    const qsizetype potoaAt = s.bytes.size();
    s.bytes.append(row.potoa.data(), row.potoa.size());
    const qsizetype hashAt = s.bytes.size();
    s.bytes.append(hash, sizeof hash);
    s.gathered.push_back({id, row.action, row.knigaId, row.vraboteniId, datumAt, row.datum.size(), predAt,
                          row.pred.size(), potoaAt, row.potoa.size(), hashAt});
    // A lone writer writes now; a gathering one when its batch is full.
    if ((!s.gathering() || s.gathered.size() == size_t(kBatchRows)) && !s.flush()) {
        s.ok = false;
        return false;
    }
    s.lastId = id;
    s.lastHash.resize(sizeof hash);
    std::memcpy(s.lastHash.data(), hash, sizeof hash);
    return true;
}

} // namespace book
