#pragma once
// The rules of the entry dialog without its widgets: what it proposes for a day, and its save.
// The dialog reads its boxes into an EntryForm, calls KNIGASAVE, and shows the answer.
#include "book/bookentry.h"
#include "book/daykind.h"
#include "registers/timefunc.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace shell { class Db; }

namespace book {

// What the dialog holds when Confirm is pressed.
struct EntryForm {
    bool adding = true;
    QString editedId;                  // the edited entry's key; empty when adding
    QDate date;                        // invalid while the picker holds no date
    std::optional<qint64> vraboteniId; // none while no employee is chosen
    int smena = 1;                     // 1, 2, or 0 when neither option is chosen
    QString pocetok, pauza, kraj;      // as the boxes show them, untyped places as blanks
    std::array<HoursMinutes, kCategoryCount> categories{};
    QString komentar;
    // The edited entry as the dialog read it (its grid row): the save writes only while the
    // book still holds it.
    std::optional<BookEntry> loaded;
};

// Why a save did not happen, in the order the checks run.
enum class SaveFault {
    None,
    NoDate,             // the picker holds no date
    NoEmployee,         // no employee chosen
    ClosedMonth,        // the day, or the day the edited entry has now, lies in a closed month
    Duplicate,          // the employee already has an entry that day
    DuplicateUnread,    // the duplicate query failed: refused rather than read as "none"
    InvalidArrival,
    InvalidDeparture,
    HoursDiffer,        // the categories do not add up to the span from arrival to departure
    AbsenceUnread,      // whether the day is one of the employee's absences could not be read
    AbsenceDeclined,    // work hours on a day of absence, and the user answered No
    WriteFailed,        // the database refused the insert or update
    ChangedMeanwhile,   // another program changed the edited entry since the dialog read it
    DeletedMeanwhile,   // another program deleted it
};

// How the save of one entry ended: the fault that stopped it, or the key it was saved under.
struct EntrySaveOutcome {
    SaveFault fault = SaveFault::None;
    QString key;        // the saved entry's key
    QString message;    // the refusal, for a box titled CPORGRESKA; empty when the database
                        // access has shown why already, or the user answered No
};

// The checks alone, in order, without the duplicate query and without messages.
SaveFault checkTimes(const EntryForm& form);

// KNIGASAVE: the checks in order, the first refusal given back with its message; then, for
// work hours on a day of the employee's absence, the question ask puts; then the insert or the
// update. Nothing is written unless every check passed, and nothing is shown from here but the
// database's own failures.
EntrySaveOutcome KNIGASAVE(shell::Db* db, const EntryForm& form, const SaveQuestion& ask);

// The times and hours the dialog proposes when adding, from the day kind and the chosen
// shift's week: the Saturday schedule on a Saturday holiday or community day, the weekday one
// otherwise; the span goes to holiday work, Sunday work or regular work by the day kind.
// Overtime and night work are never proposed. On a day of absence nothing is: the entry is the
// generation's zero row, 00:00 to 00:00 without hours.
struct Proposal {
    QString pocetok, pauza, kraj;
    std::array<HoursMinutes, kCategoryCount> categories{};
};
Proposal proposeEntry(DayKind kind, QDate date, const registers::ShiftWeek& week);

// The week of the employee's first shift (option 1) or second shift (any other option); none
// when the query failed. A schedule never filled in reads as empty texts.
std::optional<registers::ShiftWeek> readShiftWeek(shell::Db* db, qint64 employeeId, int option);

} // namespace book
