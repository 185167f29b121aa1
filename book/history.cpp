#include "book/history.h"

#include "book/closedmonths.h"
#include "book/historychain.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>

#include <cstring>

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
    for (const char c : value) {
        if (c == '|' || c == '\\')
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
    QByteArray image;
    image.reserve(96);
    appendField(image, entry.datum.toUtf8(), true);
    appendNumber(image, entry.vraboteniId);
    // A zero row's shift is stored as an empty text and comes back as one.
    if (entry.smena)
        appendNumber(image, *entry.smena);
    else
        image += '|';
    appendField(image, entry.pocetok.toUtf8(), false);
    appendField(image, entry.pauza.toUtf8(), false);
    appendField(image, entry.kraj.toUtf8(), false);
    for (const HoursMinutes& c : entry.categories) {
        appendNumber(image, c.hours);
        appendNumber(image, c.minutes);
    }
    appendField(image, entry.komentar.toUtf8(), false);
    return image;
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
QString readableAbsence(const QList<QByteArray>& v)
{
    const auto text = [&](int i) { return QString::fromUtf8(v.at(i)); };
    QStringList parts{T.AHEADERSOTSUSTVA.value(0) + QLatin1Char(' ') + text(0),
                      dottedFromCompact(text(3)) + QChar(0x2013) + dottedFromCompact(text(4)),
                      T.AHEADERSOTSUSTVA.value(2) + QLatin1Char(' ') + text(2)};
    if (!text(5).isEmpty())
        parts << T.COPTZABELESKA + QLatin1Char(' ') + text(5);
    return parts.join(QLatin1String("; "));
}

} // namespace

QString readableImage(const QString& image, const QString& action)
{
    const QList<QByteArray> v = imageValues(image.toUtf8());
    const bool absence = action == QLatin1String(kActionAbsenceAdded) || action == QLatin1String(kActionAbsenceChanged)
                         || action == QLatin1String(kActionAbsenceDeleted);
    if (absence)
        return v.size() == 6 ? readableAbsence(v) : image;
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
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
}

struct HistoryWriter::Insert {
    explicit Insert(shell::Db* db)
        : statement(db, QStringLiteral("INSERT INTO IstorijaKniga (ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, "
                                       "VraboteniID, Pred, Potoa, Hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
    {
    }
    shell::PreparedStatement statement;
    QVariantList values;
};

HistoryWriter::HistoryWriter(shell::Db* db) : db_(db)
{
    keeps_ = hasTable(db_, QStringLiteral("IstorijaKniga"));
    if (!keeps_)
        return;
    const shell::SqlResult last =
        shell::SQL(db_, QStringLiteral("SELECT ID, Hash FROM IstorijaKniga ORDER BY ID DESC LIMIT 1"));
    if (!last.ran) {
        ok_ = false;
        return;
    }
    if (!last.rows.isEmpty()) {
        lastId_ = last.rows.first().value(0).toLongLong();
        lastHash_ = last.rows.first().value(1).toUtf8();
    }
    vreme_ = historyTime();
    korisnik_ = shell::app().CUSER.toUtf8();
    insert_ = std::make_unique<Insert>(db_);
    ok_ = insert_->statement.prepared();
}

HistoryWriter::~HistoryWriter() = default;

bool HistoryWriter::write(const HistoryRow& row)
{
    if (!keeps_)
        return true;
    if (!ok_)
        return false;
    // The key is given, not left to the table, because the hash covers it: a row moved to
    // another key breaks the chain as a changed row does.
    const qint64 id = lastId_ + 1;
    const QByteArray idText = QByteArray::number(id);
    const QByteArray knigaText = row.knigaId ? QByteArray::number(*row.knigaId) : QByteArray();
    const QByteArray vraboteniText = row.vraboteniId ? QByteArray::number(*row.vraboteniId) : QByteArray();
    const QByteArrayView action(row.action, qsizetype(std::strlen(row.action)));
    const QByteArray hash = rowHash(lastHash_, {idText, vreme_, korisnik_, action, knigaText, row.datum,
                                                vraboteniText, row.pred, row.potoa});
    QVariantList& v = insert_->values;
    v.clear();
    v << id << vreme_ << korisnik_ << QByteArray(row.action)
      << (row.knigaId ? QVariant(*row.knigaId) : QVariant())
      << (row.datum.isNull() ? QByteArray("") : row.datum)
      << (row.vraboteniId ? QVariant(*row.vraboteniId) : QVariant())
      << (row.pred.isNull() ? QByteArray("") : row.pred) << (row.potoa.isNull() ? QByteArray("") : row.potoa)
      << hash;
    if (!insert_->statement.run(v))
        return false;
    lastId_ = id;
    lastHash_ = hash;
    return true;
}

} // namespace book
