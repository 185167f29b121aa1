#pragma once
// Generation of the book for a period without widgets: the rules under the window frmGenkniga. For every day of the period and every employee who goes to work
// the preview holds one row: a work row from the first shift's schedule, or a zero row on a
// Sunday, a state holiday or a non-working day of one of the employee's communities, and on a
// day of the employee's absence a zero row whose remark is the absence kind's description.
// Save writes the rows in one transaction.
#include "book/bookentry.h"
#include "book/daykind.h"
#include "book/bookcolumns.h"   // the preview has the book grid's columns
#include "registers/timefunc.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace gridtoolbar { class ListState; }
namespace shell { class Db; }

namespace book {

// An employee as the generation needs him.
struct GenEmployee {
    qint64 id = 0;
    QString name;               // Ime, one blank, Prezime, as stored
    bool goesToWork = false;    // OdiNaRabota is 1
    registers::ShiftWeek prva;  // the first shift; the second is never generated
};

// The employee of a row of STRSELECTVRA.
GenEmployee genEmployeeFromRow(const QStringList& row);

// The period and the employees a preview was built for; no employee stands for all.
struct GenPeriod {
    QDate first, last;
    std::optional<qint64> employeeId;
};

// Whether the generation writes a work row from the first shift's schedule on a day of that
// kind (a working day or a Saturday); the other kinds get a zero row.
bool generatesWorkRow(DayKind kind);
// The times of the schedule that a work row on a day of that kind takes: the Saturday's on a
// Saturday, Monday to Friday's on any other day.
struct ScheduledDay {
    QString start, pause, end;
};
ScheduledDay scheduledDay(const registers::ShiftWeek& shift, DayKind kind);
// The minutes from start to end of that day of the schedule; 0 when the schedule has no work
// then (a time left empty).
int scheduledMinutes(const registers::ShiftWeek& shift, DayKind kind);

// Every day of the period for every employee who goes to work, date-major and the employees
// in their order, with the day kind that decides the employee's row; nothing when first is
// after last. employee is the place in employees. days must cover the period (and the day
// before it, for the Monday rule).
using DayKindVisit = std::function<void(QDate day, qsizetype employee, DayKind kind)>;
void forEachDayKind(const QList<GenEmployee>& employees, const PeriodDays& days, QDate first,
                    QDate last, const DayKindVisit& visit);

using PreviewSink = std::function<void(const QStringList& row)>;

// The preview rows of a period, handed to the sink date-major: all rows of the first day with
// the employees in their order, then the next day, and so on; nothing when first is after
// last. days must cover the period (and the day before it, for the Monday rule).
void generatePeriod(const QList<GenEmployee>& employees, const PeriodDays& days, QDate first,
                    QDate last, const PreviewSink& sink);
// The same rows as one list.
QList<QStringList> generatePeriod(const QList<GenEmployee>& employees, const PeriodDays& days,
                                  QDate first, QDate last);

// GENKNIGAGETDATA without the window: reads the employees (all, or the one of the period) and
// what decides the day kinds with three queries, and hands the rows to the sink. False when a
// query failed (its message was shown once); the sink then saw no row.
bool readPreview(shell::Db* db, const GenPeriod& period, const PreviewSink& sink);

// The book entry a preview row is written as (see book/bookentry.h for its columns).
BookEntry previewEntry(const gridtoolbar::ListState& rows, int row);
// Every row of the grid as the entry it is written as, in the order the grid shows them.
QList<BookEntry> previewEntries(const gridtoolbar::ListState& rows);

// How the save of a generated period ended.
enum class GenerationOutcome {
    Saved,       // written and committed
    Refused,     // nothing to write, rows already in the period, or their check failed
    Declined,    // the user answered No
    Failed,      // BEGIN, an insert or COMMIT failed; nothing of the run stays
};

// The answer of the save: its outcome, the message the window shows for it (a refusal's in a
// box titled CPORGRESKA, the end of a write in a plain box; empty when the database access or
// the copy has shown why already), and the rows it asked about and wrote.
struct GenerationAnswer {
    GenerationOutcome fault = GenerationOutcome::Refused;
    QString message;
    qsizetype rows = 0;     // the rows counted in the question and, when Saved, written
    bool renewed = false;   // the preview differed from the database and was shown again
};

// What the save asks of its window.
struct GenerationDialogue {
    // The question before the write.
    SaveQuestion ask;
    // Shows the rows built again from the database in place of the preview (the period's rows
    // as readPreview gives them), and gives back the entries in the order the grid shows them
    // now. Without it the rows are written in the order they were built.
    std::function<QList<BookEntry>()> renew;
};

// GENKNIGASAVE without the window. The rows of the period are built again from the database
// first: an absence, a schedule, a holiday, a community day or a membership changed since the
// preview was built is what gets written, and when they differ from shown (the preview as the
// grid shows it, after any sort) the window shows them before the question, which counts them
// and says that the preview was renewed. Then the refusals, the question and the one
// transaction; nothing is shown from here but the database's and the copy's own failures.
GenerationAnswer saveGenerated(shell::Db* db, const QList<BookEntry>& shown, const GenPeriod& period,
                               const GenerationDialogue& dialogue);

// The one transaction of a save: every entry with its history row, in their order, or none of
// them. A row in a closed month stops the run with the message that names it.
EntryWrite writeGenerated(shell::Db* db, const QList<BookEntry>& entries);

// The second line of the save question: the label and the count right-aligned in 6 places,
// wider when the count needs it.
QString countLine(int count);

} // namespace book
