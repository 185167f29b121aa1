#include "book/bookentry.h"

#include "shell/db.h"
#include "shell/texts.h"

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

HoursMinutes effectiveHours(const std::array<HoursMinutes, kCategoryCount>& categories)
{
    int hours = 0, minutes = 0;
    for (const HoursMinutes& c : categories) {
        hours += c.hours;
        minutes += c.minutes;
    }
    return registers::KONVERTHHMM(hours, minutes);
}

QString compactDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QDate fromCompactDate(const QString& compact)
{
    if (compact.size() != 8)
        return {};
    return QDate::fromString(compact, QStringLiteral("yyyyMMdd"));
}

QString dottedFromCompact(const QString& compact)
{
    if (compact.size() != 8)
        return compact;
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
    QString marks = QStringLiteral("?");
    for (int i = 1; i < 17; ++i)
        marks += QLatin1String(", ?");
    return QLatin1String("INSERT INTO Kniga (") + writtenColumns() + QLatin1String(") VALUES (") + marks
           + QLatin1Char(')');
}

std::optional<qint64> insertEntry(shell::Db* db, const BookEntry& entry)
{
    if (!shell::MISCSQL1(db, insertStatement(), entryValues(entry)))
        return std::nullopt;
    // The connection is the program's one and runs nothing in between.
    const shell::SqlResult key = shell::SQL(db, QStringLiteral("SELECT last_insert_rowid()"));
    if (!key.ran || key.rows.isEmpty())
        return std::nullopt;
    return key.rows.first().value(0).toLongLong();
}

bool updateEntry(shell::Db* db, const BookEntry& entry)
{
    QString sets;
    for (const QString& column : writtenColumns().split(QLatin1String(", "))) {
        if (!sets.isEmpty())
            sets += QLatin1String(", ");
        sets += column + QLatin1String(" = ?");
    }
    QVariantList values = entryValues(entry);
    bool numeric = false;
    const qlonglong key = entry.id.trimmed().toLongLong(&numeric);
    values << (numeric ? QVariant(key) : QVariant(entry.id));
    return shell::MISCSQL1(db, QLatin1String("UPDATE Kniga SET ") + sets + QLatin1String(" WHERE ID = ?"),
                           values);
}

} // namespace book
