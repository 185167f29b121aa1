#include "book/payrolltotals.h"

#include "gridtoolbar/sortkeys.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace book {

using shell::T;

namespace {

// Places of the items of totalsStatement, from 0.
constexpr int kSelId = 0, kSelFirstSum = 1;

// Places in the header table of the totals' grid.
constexpr int kHeadVraboten = 0, kHeadFirstCategory = 1, kHeadVkupno = 11, kHeadDenovi = 13,
              kHeadId = 14;

gridtoolbar::ListColumn column(int header, int width, gridtoolbar::ColumnKind kind,
                               gridtoolbar::ExportKind exportAs = gridtoolbar::ExportKind::Text)
{
    gridtoolbar::ListColumn c;
    c.header = T.AHEADERSZBIRPLATA.value(header);
    c.width = width;
    c.kind = kind;
    c.exportAs = exportAs;
    if (kind != gridtoolbar::ColumnKind::Text)
        c.alignment = Qt::AlignRight;
    return c;
}

// The pair of columns of a number of minutes: hours and minutes, then decimal hours, which the
// spreadsheet holds as numbers so that a payroll sheet can sum them.
void addPair(QList<TotalsColumn>& list, int header,
             const std::function<long long(const EmployeeTotals&)>& minutesOf)
{
    using gridtoolbar::ColumnKind;
    list.append({column(header, 60, ColumnKind::Number),
                 [minutesOf](const EmployeeTotals& t) { return hoursMinutesText(minutesOf(t)); }});
    TotalsColumn decimal{column(header + 1, 60, ColumnKind::Number, gridtoolbar::ExportKind::Number),
                         [minutesOf](const EmployeeTotals& t) { return decimalHoursText(minutesOf(t)); }};
    decimal.column.toolTip = T.CTOOLTIPDECIMALNICASOVI;
    list.append(decimal);
}

} // namespace

long long EmployeeTotals::effectiveMinutes() const
{
    long long sum = 0;
    for (const long long m : minutes)
        sum += m;
    return sum;
}

QString hoursMinutesText(long long minutes)
{
    const long long whole = std::llabs(minutes);
    return (minutes < 0 ? QStringLiteral("-") : QString()) + QString::number(whole / 60)
           + QLatin1Char(':') + QString::number(whole % 60).rightJustified(2, QLatin1Char('0'));
}

QString decimalHoursText(long long minutes)
{
    // Hundredths of an hour in whole numbers, so no binary fraction can round 0.5 down.
    const long long whole = std::llabs(minutes);
    const long long hundredths = (whole * 100 + 30) / 60;
    return (minutes < 0 && hundredths > 0 ? QStringLiteral("-") : QString())
           + QString::number(hundredths / 100) + QLatin1Char(',')
           + QString::number(hundredths % 100).rightJustified(2, QLatin1Char('0'));
}

QList<TotalsColumn> totalsColumns(const QList<AbsenceKind>& absenceKinds)
{
    using gridtoolbar::ColumnKind;
    QList<TotalsColumn> list;
    list.append({column(kHeadVraboten, 220, ColumnKind::Text),
                 [](const EmployeeTotals& t) { return t.name; }});
    for (int c = 0; c < kCategoryCount; ++c)
        addPair(list, kHeadFirstCategory + 2 * c,
                [c](const EmployeeTotals& t) { return t.minutes[size_t(c)]; });
    addPair(list, kHeadVkupno, [](const EmployeeTotals& t) { return t.effectiveMinutes(); });
    TotalsColumn days{column(kHeadDenovi, 60, ColumnKind::Number, gridtoolbar::ExportKind::WholeNumber),
                      [](const EmployeeTotals& t) { return QString::number(t.days); }};
    days.column.toolTip = T.CTOOLTIPDENOVI;
    list.append(days);
    for (const AbsenceKind& kind : absenceKinds) {
        gridtoolbar::ListColumn c;
        c.header = kind.sifra;
        c.toolTip = kind.opis;   // the code's meaning, for a header too narrow to hold it
        c.width = 50;
        c.kind = ColumnKind::Number;
        c.alignment = Qt::AlignRight;
        c.exportAs = gridtoolbar::ExportKind::WholeNumber;
        const qint64 id = kind.id;
        list.append({c, [id](const EmployeeTotals& t) { return QString::number(t.absenceDays.value(id)); }});
    }
    list.append({column(kHeadId, 0, ColumnKind::Number),
                 [](const EmployeeTotals& t) { return t.employeeId; }});
    return list;
}

EmployeeTotals columnTotals(const QList<EmployeeTotals>& totals)
{
    EmployeeTotals sum;
    sum.name = T.CVALUEVKUPNO;
    for (const EmployeeTotals& t : totals) {
        for (size_t c = 0; c < sum.minutes.size(); ++c)
            sum.minutes[c] += t.minutes[c];
        sum.days += t.days;
        for (auto kind = t.absenceDays.cbegin(); kind != t.absenceDays.cend(); ++kind)
            sum.absenceDays[kind.key()] += kind.value();
    }
    return sum;
}

QStringList totalsRow(const QList<TotalsColumn>& columns, const EmployeeTotals& totals)
{
    QStringList row;
    row.reserve(columns.size());
    for (const TotalsColumn& c : columns)
        row.append(c.text(totals));
    return row;
}

BoundStatement totalsStatement(const ReportFilter& filter)
{
    QStringList items{QStringLiteral("k.VraboteniID")};
    for (const WorkCategory c : kCategories)
        for (const QString& stored : {hoursColumn(c), minutesColumn(c)})
            // CAST reads a stored text by its leading digits, as the report by days does.
            items << QStringLiteral("CAST(k.%1 AS INTEGER)").arg(stored);
    BoundStatement statement = filterClause(filter);
    statement.text = QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")) + QStringLiteral(" FROM Kniga AS k")
                     + statement.text;
    return statement;
}

namespace {

// An employee's key as the book holds it, ordered as SQLite orders its values: none, then
// numbers, then texts by their bytes.
struct EmployeeKey {
    shell::SqlValue::Kind kind = shell::SqlValue::Kind::Null;
    qint64 number = 0;
    QByteArray text;
    friend bool operator<(const EmployeeKey& a, const EmployeeKey& b)
    {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.kind == shell::SqlValue::Kind::Integer ? a.number < b.number : a.text < b.text;
    }
};
static_assert(shell::SqlValue::Kind::Null < shell::SqlValue::Kind::Integer
              && shell::SqlValue::Kind::Integer < shell::SqlValue::Kind::Text);

} // namespace

std::optional<QList<EmployeeTotals>> readTotals(shell::Db* db, const ReportFilter& filter)
{
    // The period's rows are summed here as they come, by the index's order: the sums of one
    // employee are all that is kept of them, where a grouping in SQL sorts every row first.
    const BoundStatement statement = totalsStatement(filter);
    std::map<EmployeeKey, EmployeeTotals> byKey;
    {
        shell::ValueCursor rows(db, statement.text, statement.values);
        EmployeeKey key;
        EmployeeTotals* current = nullptr;
        while (rows.next()) {
            const shell::SqlValue id = rows.value(kSelId);
            if (!current || id.kind != key.kind
                || (id.kind == shell::SqlValue::Kind::Integer ? id.integer != key.number : id.text != key.text)) {
                key = {id.kind, id.integer, id.kind == shell::SqlValue::Kind::Text ? id.text.toByteArray() : QByteArray()};
                current = &byKey[key];
            }
            // A value that is none leaves the sums alone, as SUM passes it by, and makes the
            // entry no day with hours, as it makes the effective hours none.
            long long effective = 0;
            bool whole = true;
            for (int c = 0; c < kCategoryCount; ++c) {
                const shell::SqlValue hours = rows.value(kSelFirstSum + 2 * c),
                                      minutes = rows.value(kSelFirstSum + 2 * c + 1);
                whole = whole && hours.kind != shell::SqlValue::Kind::Null
                        && minutes.kind != shell::SqlValue::Kind::Null;
                const long long sum = hours.integer * 60 + minutes.integer;
                current->minutes[size_t(c)] += sum;
                effective += sum;
            }
            if (whole && effective > 0)
                ++current->days;
        }
        if (rows.failed())
            return std::nullopt;
    }
    QHash<qint64, QString> names;
    if (!byKey.empty()) {
        const shell::SqlResult read =
            shell::SQL(db, QStringLiteral("SELECT ID, Ime || ' ' || Prezime FROM Vraboteni"));
        if (!read.ran)
            return std::nullopt;
        for (const QStringList& row : read.rows)
            names.insert(row.value(0).toLongLong(), row.value(1));
    }
    QList<EmployeeTotals> totals;
    totals.reserve(qsizetype(byKey.size()));
    for (auto& [key, t] : byKey) {
        if (key.kind == shell::SqlValue::Kind::Integer) {
            t.employeeId = QString::number(key.number);
            t.name = names.value(key.number);
        } else {
            t.employeeId = QString::fromUtf8(key.text);
        }
        totals.append(std::move(t));
    }
    sortByName(totals);
    return totals;
}

void sortByName(QList<EmployeeTotals>& totals)
{
    QStringList names;
    names.reserve(totals.size());
    for (const EmployeeTotals& t : std::as_const(totals))
        names << t.name;
    QList<EmployeeTotals> sorted;
    sorted.reserve(totals.size());
    for (const qsizetype at : gridtoolbar::textOrder(names))
        sorted.append(std::move(totals[at]));
    totals = std::move(sorted);
}

std::optional<PayrollTotals> readPayrollTotals(shell::Db* db, const ReportFilter& filter)
{
    std::optional<QList<EmployeeTotals>> totals = readTotals(db, filter);
    if (!totals)
        return std::nullopt;
    const std::optional<AbsenceTotals> absences =
        readAbsenceTotals(db, filter.from, filter.to, filter.employeeId);
    if (!absences)
        return std::nullopt;
    PayrollTotals payroll;
    QSet<qint64> used, listed;
    for (EmployeeTotals& t : *totals) {
        t.absenceDays = absences->days.value(t.employeeId.toLongLong());
        listed.insert(t.employeeId.toLongLong());
    }
    // One away on working days of the period without a row of the book is listed too, with
    // nothing but his days away: the leave stays on the payroll sheet after its rows are gone.
    bool added = false;
    for (auto away = absences->days.cbegin(); away != absences->days.cend(); ++away) {
        if (listed.contains(away.key()))
            continue;
        const bool counted = std::any_of(away->cbegin(), away->cend(), [](int days) { return days > 0; });
        if (!counted)
            continue;
        EmployeeTotals t;
        t.employeeId = QString::number(away.key());
        t.name = absences->names.value(away.key());
        t.absenceDays = *away;
        totals->append(t);
        added = true;
    }
    if (added)
        sortByName(*totals);
    for (const EmployeeTotals& t : std::as_const(*totals))
        for (auto kind = t.absenceDays.cbegin(); kind != t.absenceDays.cend(); ++kind)
            if (kind.value() > 0)
                used.insert(kind.key());
    // A column only for a kind some listed employee was away for on a working day.
    for (const AbsenceKind& kind : absences->kinds)
        if (used.contains(kind.id))
            payroll.absenceKinds.append(kind);
    payroll.totals = std::move(*totals);
    return payroll;
}

} // namespace book
