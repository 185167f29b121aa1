// The generation's rules without the window: the preview rows of a period, the three queries
// they are built from, and the values a preview row is written with.
#include "book/genknigadata.h"

#include "book/bookgrid.h"
#include "gridtoolbar/liststate.h"
#include "platform/uisettings.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>

using shell::T;

namespace book {

namespace {

// Places of the items of STRSELECTVRA, from 0.
constexpr int kSelId = 0, kSelIme = 1, kSelPrezime = 3, kSelOdiNaRabota = 9;
constexpr int kSelPocetokPonPet = 10, kSelPauzaPonPet = 11, kSelKrajPonPet = 12;
constexpr int kSelPocetokSab = 13, kSelPauzaSab = 14, kSelKrajSab = 15;

// The hours or minutes of a span as the preview shows them: right-aligned in two places.
QString twoPlaces(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char(' '));
}

// The cells of one employee's rows but the date. Every row of a kind shares them, so a year of
// rows costs one copy of the texts per employee, not one per row.
struct RowTemplates {
    QStringList weekday, saturday, zero;
};

QStringList workRow(const GenEmployee& e, const QString& start, const QString& pause,
                    const QString& end)
{
    const QString zero = QStringLiteral("0");
    const registers::HoursMinutes span = registers::KRAJMINUSPOCETOK(start, end);
    const QString hours = twoPlaces(span.hours), minutes = twoPlaces(span.minutes);
    QStringList row(kBookColumns, zero);
    row[kColDatum] = QString();
    row[kColVraboten] = e.name;
    row[kColSmena] = QStringLiteral("1");
    row[kColPocetok] = start;
    row[kColPauza] = pause;
    row[kColKraj] = end;
    // Only regular work is generated; its span is the whole of the effective hours.
    row[kColFirstCategory] = hours;
    row[kColFirstCategory + 1] = minutes;
    row[kColVkCasovi] = hours;
    row[kColVkMinuti] = minutes;
    row[kColKomentar] = QString();
    row[kColVraboteniId] = QString::number(e.id);
    return row;
}

QStringList workRow(const GenEmployee& e, const ScheduledDay& day)
{
    return workRow(e, day.start, day.pause, day.end);
}

RowTemplates templatesOf(const GenEmployee& e)
{
    RowTemplates t;
    t.weekday = workRow(e, scheduledDay(e.prva, DayKind::WorkingDay));
    t.saturday = workRow(e, scheduledDay(e.prva, DayKind::Saturday));
    const QString midnight = QStringLiteral("00:00");
    t.zero = QStringList(kBookColumns, QStringLiteral("0"));
    t.zero[kColDatum] = QString();
    t.zero[kColVraboten] = e.name;
    t.zero[kColSmena] = QString();   // a zero row belongs to no shift
    t.zero[kColPocetok] = midnight;
    t.zero[kColPauza] = QString();
    t.zero[kColKraj] = midnight;
    t.zero[kColKomentar] = QString();
    t.zero[kColVraboteniId] = QString::number(e.id);
    return t;
}

} // namespace

GenEmployee genEmployeeFromRow(const QStringList& row)
{
    GenEmployee e;
    e.id = row.value(kSelId).trimmed().toLongLong();
    e.name = row.value(kSelIme) + QLatin1Char(' ') + row.value(kSelPrezime);
    e.goesToWork = row.value(kSelOdiNaRabota).trimmed().toInt() == 1;
    e.prva.pocetokPonPet = row.value(kSelPocetokPonPet);
    e.prva.pauzaPonPet = row.value(kSelPauzaPonPet);
    e.prva.krajPonPet = row.value(kSelKrajPonPet);
    e.prva.pocetokSab = row.value(kSelPocetokSab);
    e.prva.pauzaSab = row.value(kSelPauzaSab);
    e.prva.krajSab = row.value(kSelKrajSab);
    return e;
}

bool generatesWorkRow(DayKind kind)
{
    return kind == DayKind::WorkingDay || kind == DayKind::Saturday;
}

ScheduledDay scheduledDay(const registers::ShiftWeek& shift, DayKind kind)
{
    if (kind == DayKind::Saturday)
        return {shift.pocetokSab, shift.pauzaSab, shift.krajSab};
    return {shift.pocetokPonPet, shift.pauzaPonPet, shift.krajPonPet};
}

int scheduledMinutes(const registers::ShiftWeek& shift, DayKind kind)
{
    const ScheduledDay day = scheduledDay(shift, kind);
    if (!registers::VALIDTIME(day.start) || !registers::VALIDTIME(day.end))
        return 0;
    const registers::HoursMinutes span = registers::KRAJMINUSPOCETOK(day.start, day.end);
    return span.hours * 60 + span.minutes;
}

void forEachDayKind(const QList<GenEmployee>& employees, const PeriodDays& days, QDate first,
                    QDate last, const DayKindVisit& visit)
{
    if (!first.isValid() || !last.isValid() || first > last)
        return;
    // Those who do not go to work are passed by on every day. The others fall into groups by
    // their community days, which with their absences are all that sets one employee's day
    // kinds apart from another's; the day kind is asked once a day for each group, not once for
    // each employee, and an employee's absence then takes his Saturdays and working days.
    QList<qsizetype> working;
    QList<const QList<AbsenceSpan>*> absencesOf;
    QList<int> groupOf;
    QList<qint64> groupEmployee;   // the employee each group asks the day kind for
    QHash<QString, int> groups;
    for (qsizetype i = 0; i < employees.size(); ++i) {
        const GenEmployee& e = employees.at(i);
        if (!e.goesToWork)
            continue;
        working.append(i);
        QStringList own;
        const auto found = days.communityDays.constFind(e.id);
        if (found != days.communityDays.constEnd())
            own = QStringList(found->cbegin(), found->cend());
        own.sort();
        const auto absences = days.absences.constFind(e.id);
        absencesOf.append(absences == days.absences.constEnd() ? nullptr : &*absences);
        const QString key = own.join(u' ');
        auto group = groups.constFind(key);
        if (group == groups.constEnd()) {
            group = groups.insert(key, int(groupEmployee.size()));
            groupEmployee.append(e.id);
        }
        groupOf.append(*group);
    }
    if (working.isEmpty())
        return;
    QList<DayKind> kinds(groupEmployee.size());
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        for (qsizetype g = 0; g < groupEmployee.size(); ++g)
            kinds[g] = dayKindBeforeAbsence(days, day, groupEmployee.at(g));
        for (qsizetype w = 0; w < working.size(); ++w) {
            const DayKind kind = kinds.at(groupOf.at(w));
            const QList<AbsenceSpan>* absences = absencesOf.at(w);
            visit(day, working.at(w),
                  absences && generatesWorkRow(kind) && absenceHolds(*absences, day) ? DayKind::Absence : kind);
        }
    }
}

void generatePeriod(const QList<GenEmployee>& employees, const PeriodDays& days, QDate first,
                    QDate last, const PreviewSink& sink)
{
    QList<RowTemplates> templates(employees.size());
    for (qsizetype i = 0; i < employees.size(); ++i)
        if (employees.at(i).goesToWork)
            templates[i] = templatesOf(employees.at(i));
    QDate dottedDay;
    QString dotted;
    QStringList row;
    forEachDayKind(employees, days, first, last, [&](QDate day, qsizetype employee, DayKind kind) {
        if (day != dottedDay) {
            dottedDay = day;
            dotted = platform::dateToText(day);
        }
        const RowTemplates& t = templates.at(employee);
        if (!generatesWorkRow(kind))
            row = t.zero;
        else
            row = kind == DayKind::Saturday ? t.saturday : t.weekday;
        // The remark says why the day has no work, so the book shows every day.
        if (kind == DayKind::Absence)
            if (const QString* opis = absenceOn(days, day, employees.at(employee).id))
                row[kColKomentar] = *opis;
        row[kColDatum] = dotted;
        sink(row);
    });
}

QList<QStringList> generatePeriod(const QList<GenEmployee>& employees, const PeriodDays& days,
                                  QDate first, QDate last)
{
    QList<QStringList> rows;
    generatePeriod(employees, days, first, last, [&rows](const QStringList& row) { rows.append(row); });
    return rows;
}

bool readPreview(shell::Db* db, const GenPeriod& period, const PreviewSink& sink)
{
    // The employees in the order the table gives them: no ordering is asked for.
    const shell::SqlResult read = period.employeeId
        ? shell::SQL(db, T.STRSELECTVRA + QStringLiteral(" WHERE v.ID = ?"), {*period.employeeId})
        : shell::SQL(db, T.STRSELECTVRA);
    if (!read.ran)
        return false;
    if (period.first > period.last || read.rows.isEmpty())
        return true;
    // What decides the day kinds of the whole period, read once: a failure here must not leave
    // work rows on a holiday, so no row is offered at all.
    const std::optional<PeriodDays> days = readPeriodDays(db, period.first, period.last);
    if (!days)
        return false;
    QList<GenEmployee> employees;
    employees.reserve(read.rows.size());
    for (const QStringList& row : read.rows)
        employees.append(genEmployeeFromRow(row));
    generatePeriod(employees, *days, period.first, period.last, sink);
    return true;
}

BookEntry previewEntry(const gridtoolbar::ListState& rows, int row)
{
    // A zero row belongs to no shift and is stored with an empty one.
    return gridRowEntry([&rows, row](int column) { return rows.cell(row, column); });
}

QList<BookEntry> previewEntries(const gridtoolbar::ListState& rows)
{
    QList<BookEntry> entries;
    entries.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r)
        entries.append(previewEntry(rows, r));
    return entries;
}

QString countLine(int count)
{
    return T.CVALUEVKUPNOSTAVKIKNIGA + QString::number(count).rightJustified(6, QLatin1Char(' '));
}

} // namespace book
