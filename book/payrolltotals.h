#pragma once
// The totals a payroll needs, per employee over a period: each of the five categories and the
// effective hours as hours and minutes and as decimal hours, and the number of days with
// entries, and the working days of each kind of absence (book/absencetotals.h). Minutes are
// summed before anything is carried or rounded, so three entries of 20 minutes give 1:00 and
// 1,00, never 0,99.
//
// The grid's columns are a list, each with the text it shows of an employee's totals, so a
// further column (a count of some kind of day) is one more element.
#include "book/absencetotals.h"
#include "book/bookentry.h"
#include "book/reportfilter.h"
#include "gridtoolbar/listgrid.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace shell { class Db; }

namespace book {

// One employee's sums over a period.
struct EmployeeTotals {
    QString employeeId;
    QString name;                                   // Ime, one blank, Prezime
    std::array<long long, kCategoryCount> minutes{};  // each category: hours × 60 + minutes
    int days = 0;                                   // days with hours: effective above zero
    QHash<qint64, int> absenceDays;                 // kind ID -> working days of absence

    long long effectiveMinutes() const;
};

// Normalised hours and minutes of a number of minutes: "8:30", "0:05", "-1:30".
QString hoursMinutesText(long long minutes);
// Decimal hours, rounded once to hundredths (half away from zero), with the decimal comma:
// 510 minutes give "8,50", 20 give "0,33".
QString decimalHoursText(long long minutes);

// A column of the totals' grid and what it shows of an employee's totals.
struct TotalsColumn {
    gridtoolbar::ListColumn column;
    std::function<QString(const EmployeeTotals&)> text;
};
// Вработен; per category and for the effective hours a pair of h:mm and decimal hours;
// Денови; the days of each kind of absence, headed by the kind's code ("ГО"), which the
// spreadsheet holds as numbers; the employee's key, hidden.
QList<TotalsColumn> totalsColumns(const QList<AbsenceKind>& absenceKinds = {});
QStringList totalsRow(const QList<TotalsColumn>& columns, const EmployeeTotals& totals);
// The sums of the totals, named "Вкупно": the minutes of each category, the days with hours and
// the days of each kind of absence. Summed in minutes, so its decimal hours are rounded once.
EmployeeTotals columnTotals(const QList<EmployeeTotals>& totals);

// The one query of the book: each entry of the filter, its employee's key and its ten
// category values, each stored value read as the whole number it begins with.
BoundStatement totalsStatement(const ReportFilter& filter);
// Sums the query's rows per employee with entries in the filter: the ten categories and the
// count of days with hours; the totals in the order of the name as shown (Macedonian, as a
// header click orders it); none when a query failed (its message shown).
std::optional<QList<EmployeeTotals>> readTotals(shell::Db* db, const ReportFilter& filter);
void sortByName(QList<EmployeeTotals>& totals);

// The totals with their days of absence, and the kinds of absence that some employee of them
// has a day of in the period (none when no absence falls in it: the totals are then exactly
// those of readTotals). An employee of the filter away on a working day of the period but
// without a row of the book is one of them, with his days away and no hours. None when a
// query failed (its message shown).
struct PayrollTotals {
    QList<AbsenceKind> absenceKinds;
    QList<EmployeeTotals> totals;
};
std::optional<PayrollTotals> readPayrollTotals(shell::Db* db, const ReportFilter& filter);

} // namespace book
