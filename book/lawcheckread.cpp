// The check's read, one employee's entries at a time. The numbers come as integers; the
// dates and times repeat thousands of times, so each distinct text is read into numbers once.
#include "book/lawcheck.h"

#include "gridtoolbar/sortkeys.h"
#include "registers/timefunc.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>

#include <algorithm>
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
    // The employee's key as the whole number it begins with, as the rules know him.
    QStringList items{QStringLiteral("COALESCE(CAST(k.VraboteniID AS INTEGER), 0)"), QStringLiteral("k.Datum"),
                      QStringLiteral("k.Pocetok"), QStringLiteral("k.Kraj")};
    for (const WorkCategory c : kCategories)
        for (const QString& stored : {hoursColumn(c), minutesColumn(c)})
            items << QStringLiteral("CAST(k.%1 AS INTEGER)").arg(stored);
    return QStringLiteral("SELECT ") + items.join(QStringLiteral(", "))
           + QStringLiteral(" FROM Kniga AS k") + clause;
}

} // namespace

std::optional<PeriodCheck> checkPeriod(shell::Db* db, const ReportFilter& filter, const WorkLimits& limits,
                                       qsizetype most)
{
    CheckInput input;
    input.from = filter.from;
    input.to = filter.to;
    input.limits = limits;
    PeriodCheck check;
    if (!filter.from.isValid() || !filter.to.isValid() || filter.to < filter.from)
        return check;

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
    std::optional<PeriodDays> periodDays = readPeriodDays(db, filter.from, filter.to);
    if (!periodDays)
        return std::nullopt;
    input.days = std::move(*periodDays);

    QHash<qint64, qsizetype> place;
    for (qsizetype i = 0; i < input.employees.size(); ++i)
        place.insert(input.employees.at(i).id, i);
    std::vector<bool> checked(size_t(input.employees.size()), false);
    LawChecker checker(input, most);
    // One employee's entries at a time: SQLite hands them over employee by employee.
    QList<CheckEntry> own;
    QList<const CheckEntry*> ordered;
    std::optional<qint64> current;
    const auto checkCurrent = [&] {
        if (!current)
            return;
        ordered.clear();
        for (const CheckEntry& e : std::as_const(own))
            ordered.append(&e);
        const auto earlier = [](const CheckEntry* a, const CheckEntry* b) { return a->day < b->day; };
        if (!std::is_sorted(ordered.begin(), ordered.end(), earlier))
            std::stable_sort(ordered.begin(), ordered.end(), earlier);
        const auto found = place.constFind(*current);
        const qsizetype at = found == place.constEnd() ? -1 : *found;
        if (at >= 0)
            checked[size_t(at)] = true;
        checker.check(*current, at, ordered);
        own.clear();
    };

    const DayRange range = readRange(filter.from, filter.to, limits);
    const BoundStatement clause = filterClause({range.first, range.last, filter.employeeId});
    QHash<quint64, qint64> days;
    QHash<QPair<quint64, quint64>, Times> times;
    {
        shell::ValueCursor rows(db, entriesStatement(clause.text) + QStringLiteral(" ORDER BY 1, k.Datum"),
                                clause.values);
        while (rows.next()) {
            const qint64 employee = rows.value(kSelEmployee).integer;
            if (current != employee) {
                checkCurrent();
                current = employee;
            }
            CheckEntry e;
            e.employeeId = employee;
            const QByteArrayView datum = rows.value(kSelDatum).text;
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
                continue;
            const QByteArrayView pocetok = rows.value(kSelPocetok).text, kraj = rows.value(kSelKraj).text;
            const std::optional<quint64> start = packed(pocetok), end = packed(kraj);
            Times t;
            if (start && end) {
                const QPair<quint64, quint64> key{*start, *end};
                auto found = times.constFind(key);
                if (found == times.constEnd())
                    found = times.insert(key, timesOf(pocetok, kraj));
                t = *found;
            } else {
                t = timesOf(pocetok, kraj);
            }
            e.timesValid = t.valid;
            e.arrival = t.arrival;
            e.span = t.span;
            for (int c = 0; c < kCategoryCount; ++c)
                e.minutes[size_t(c)] = int(rows.value(kSelFirstSum + 2 * c).integer * 60
                                           + rows.value(kSelFirstSum + 2 * c + 1).integer);
            own.append(e);
        }
        if (rows.failed())
            return std::nullopt;
    }
    checkCurrent();
    // Those without an entry in the range are checked too: their days without one are findings.
    for (qsizetype i = 0; i < input.employees.size(); ++i)
        if (!checked[size_t(i)])
            checker.check(input.employees.at(i).id, i, {});
    check.found = checker.take();
    check.employees = input.employees;
    return check;
}

} // namespace book
