// The check's one read. The entries of a year are read as bytes; their dates and times repeat
// thousands of times, so each distinct text is read into numbers once.
#include "book/lawcheck.h"

#include "gridtoolbar/sortkeys.h"
#include "registers/timefunc.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>

#include <charconv>
#include <cstring>

namespace book {

namespace {

// Items of the entries' query, from 0.
constexpr int kSelEmployee = 0, kSelDatum = 1, kSelPocetok = 2, kSelKraj = 3, kSelFirstSum = 4;

const qint64 kNoDay = QDate().toJulianDay();

// A text of at most eight bytes as one number, so that it is a cheap key; none when longer.
std::optional<quint64> packed(QByteArrayView bytes)
{
    if (bytes.size() > 8)
        return std::nullopt;
    quint64 key = 0;
    std::memcpy(&key, bytes.data(), size_t(bytes.size()));
    return key | (quint64(bytes.size()) << 60);   // "0" and "0\0" apart; times have no NUL
}

qint64 wholeNumber(QByteArrayView bytes)
{
    qint64 value = 0;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return value;
}

struct Times {
    bool valid = false;
    int arrival = 0, span = 0;
};

Times timesOf(QByteArrayView pocetok, QByteArrayView kraj)
{
    const QString start = QString::fromUtf8(pocetok), end = QString::fromUtf8(kraj);
    const CheckEntry e = checkEntry(0, QString(), start, end, {});
    return {e.timesValid, e.arrival, e.span};
}

QString entriesStatement(const QString& clause)
{
    QStringList items{QStringLiteral("k.VraboteniID"), QStringLiteral("k.Datum"),
                      QStringLiteral("k.Pocetok"), QStringLiteral("k.Kraj")};
    for (const WorkCategory c : kCategories)
        for (const QString& stored : {hoursColumn(c), minutesColumn(c)})
            items << QStringLiteral("CAST(k.%1 AS INTEGER)").arg(stored);
    return QStringLiteral("SELECT ") + items.join(QStringLiteral(", "))
           + QStringLiteral(" FROM Kniga AS k") + clause;
}

} // namespace

std::optional<CheckInput> readCheckInput(shell::Db* db, const ReportFilter& filter,
                                         const WorkLimits& limits)
{
    CheckInput input;
    input.from = filter.from;
    input.to = filter.to;
    input.limits = limits;
    if (!filter.from.isValid() || !filter.to.isValid() || filter.to < filter.from)
        return input;

    bool isNumber = false;
    const qlonglong chosen = filter.employeeId.toLongLong(&isNumber);
    const QString order = QStringLiteral(" ORDER BY v.Prezime, v.Ime, v.ID");
    const shell::SqlResult employees = filter.employeeId.isEmpty()
        ? shell::SQL(db, shell::T.STRSELECTVRA + order)
        : shell::SQL(db, shell::T.STRSELECTVRA + QStringLiteral(" WHERE v.ID = ?") + order,
                     {isNumber ? QVariant(chosen) : QVariant(filter.employeeId)});
    if (!employees.ran)
        return std::nullopt;
    // In the order of the name as shown, as a header click on it orders the findings.
    QList<GenEmployee> listed;
    QStringList names;
    for (const QStringList& row : employees.rows) {
        listed.append(genEmployeeFromRow(row));
        names << listed.last().name;
    }
    for (const qsizetype at : gridtoolbar::textOrder(names))
        input.employees.append(listed.at(at));

    const DayRange range = readRange(filter.from, filter.to, limits);
    const BoundStatement clause = filterClause({range.first, range.last, filter.employeeId});
    QHash<quint64, qint64> days;
    QHash<QPair<quint64, quint64>, Times> times;
    const bool read = shell::forEachRowUtf8(
        db, entriesStatement(clause.text), clause.values, [&](std::span<const QByteArrayView> row) {
            CheckEntry e;
            e.employeeId = wholeNumber(row[kSelEmployee]);
            const QByteArrayView datum = row[kSelDatum];
            if (const std::optional<quint64> dayKey = packed(datum)) {
                auto day = days.constFind(*dayKey);
                if (day == days.constEnd())
                    day = days.insert(*dayKey, fromCompactDate(QString::fromUtf8(datum)).toJulianDay());
                e.day = *day;
            } else {
                e.day = fromCompactDate(QString::fromUtf8(datum)).toJulianDay();
            }
            // A text in the period's range that names no day cannot be placed by any rule.
            if (e.day == kNoDay)
                return;
            const std::optional<quint64> start = packed(row[kSelPocetok]), end = packed(row[kSelKraj]);
            Times t;
            if (start && end) {
                const QPair<quint64, quint64> key{*start, *end};
                auto found = times.constFind(key);
                if (found == times.constEnd())
                    found = times.insert(key, timesOf(row[kSelPocetok], row[kSelKraj]));
                t = *found;
            } else {
                t = timesOf(row[kSelPocetok], row[kSelKraj]);
            }
            e.timesValid = t.valid;
            e.arrival = t.arrival;
            e.span = t.span;
            for (int c = 0; c < kCategoryCount; ++c)
                e.minutes[size_t(c)] = int(wholeNumber(row[kSelFirstSum + 2 * c]) * 60
                                           + wholeNumber(row[kSelFirstSum + 2 * c + 1]));
            input.entries.append(e);
        });
    if (!read)
        return std::nullopt;

    std::optional<PeriodDays> periodDays = readPeriodDays(db, filter.from, filter.to);
    if (!periodDays)
        return std::nullopt;
    input.days = std::move(*periodDays);
    return input;
}

} // namespace book
