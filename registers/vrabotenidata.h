#pragma once
// An employee as the register keeps it, without widgets: the row of Vraboteni with its
// community memberships, the rules a save keeps, the save itself, the table's upgrade, the
// birth date read from the personal number and the copy of a chosen photo.
#include "registers/timefunc.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell { class Db; }

namespace registers {

struct Employee {
    QString id;                      // the key; empty for a new employee
    QString ime, tatkovoIme, prezime;
    QString maticenBroj;             // 13 places as typed, blanks where nothing was typed
    QString datumNaRadjanje;         // dotted date, or empty when not known
    QString mestoNaRadjanje, adresa, email;
    int odiNaRabota = 1;
    ShiftWeek prva, vtora;           // first and second shift
    QString linkFoto;                // empty, or "Photos/" and a file name
};

// One row of the dialog's membership grid; id is empty for a row added in the dialog.
struct Membership {
    QString id, opis, communityId;
};

// The schedule a new employee starts with until a save sets another.
ShiftWeek defaultFirstShift();
ShiftWeek defaultSecondShift();

// Why a save was refused, in the order the checks run.
enum class SaveRefusal {
    None,
    BlankPersonalNumber,     // blank (or, for a new employee, still all zeros)
    BlankName,               // first name or surname blank
    PersonalNumberTaken,     // another employee holds the number
    WeekdayStart,            // a weekday start of either shift is no time of day
    WeekdayEnd,
    SaturdayStart,
    SaturdayEnd,
    UniquenessUnread,        // the uniqueness query failed; the database access showed why
    ChangedMeanwhile,        // another program changed the employee since the list read him
    DeletedMeanwhile,        // another program deleted him
};

// The checks that need no database: the personal number and the names.
SaveRefusal checkNames(const Employee& e, bool adding);
// The four time checks, each over the first and the second shift.
SaveRefusal checkTimes(const Employee& e);
// All checks in order, the uniqueness of the personal number between the two groups.
SaveRefusal checkEmployee(shell::Db* db, const Employee& e, bool adding);
// The message of a refusal, shown as its check says (nothing for UniquenessUnread).
void showRefusal(SaveRefusal refusal);

// Writes the employee and replaces all its memberships in one transaction; a new employee
// gets its key in e.id. On failure nothing is written and e is unchanged. With loaded, the
// edited employee's row as the list showed it (STRSELECTVRA, the flag as its tick), a change is
// written only while the row still holds that; refused tells ChangedMeanwhile or
// DeletedMeanwhile otherwise.
bool writeEmployee(shell::Db* db, Employee& e, const QList<Membership>& memberships, bool adding,
                   const QStringList& loaded = {}, SaveRefusal* refused = nullptr);

// VRABOTENISAVE without the dialog: checks, shows a refusal, writes. True when saved; else
// refused tells the refusal (None when the write failed). loaded as writeEmployee takes it.
bool saveEmployee(shell::Db* db, Employee& e, const QList<Membership>& memberships, bool adding,
                  SaveRefusal* refused = nullptr, const QStringList& loaded = {});

// Creates Vraboteni, VraboteniReligiiZaednici and its unique index when missing.
void createEmployeeTables(shell::Db* db);

// Adds the second-shift columns an older Vraboteni lacks, in their order; gives the names added.
QStringList AZURTABELAVRABOTENI(shell::Db* db);

// The birth date that a personal number begins with: day, month, and a year of the century
// its fifth digit names; an invalid date when the number does not begin with one.
QDate birthDateFromNumber(const QString& maticenBroj);

// MATICENBROJLOSTFOCUS's memory: the number is read for a birth date only when it differs from
// the one last seen, so a corrected birth date survives tabbing through the number.
class BirthDateFollower {
public:
    explicit BirthDateFollower(const QString& numberAtOpen) : seen_(numberAtOpen) {}
    // The date to show after the number box was left with this text, or none to keep it.
    std::optional<QDate> leave(const QString& maticenBroj);

private:
    QString seen_;
};

// The memberships of an employee as the dialog's grid shows them (VRABOTENI2GETDATA): key,
// the community's description (empty when the community is missing) and the community's key.
// A failed query has shown its message and gives nothing: an empty list would let the next
// save replace the stored memberships by none.
std::optional<QList<Membership>> loadMemberships(shell::Db* db, const QString& employeeId);

// VRABOTENI2SAVE's rule: the chosen community goes into row (from 0; rows.size() adds one)
// unless another row already names it, which shows CPORVEKJECLEN and gives false. A changed
// row keeps its own membership key.
bool placeMembership(QList<Membership>& rows, int row, bool adding, const QString& communityId,
                     const QString& opis);

// VRABOTENI2DELETE over the grid's rows and its selection (ascending, from 0): refuses an
// empty selection, asks, removes; gives the row to select afterwards, or none.
std::optional<int> removeMemberships(QList<Membership>& rows, const QList<int>& selected);

// The photo folder, relative to the current folder.
inline constexpr const char* kPhotosFolder = "Photos";

// DODAJATTACH without the dialog: the chosen file copied into the photo folder (created when
// missing) under a new name of its own, so no other photo is ever replaced. Gives the path
// to store ("Photos/" and the new name), or empty after a message: a blank in the chosen
// path, or a copy that failed.
QString copyPhoto(const QString& chosenPath);

// The file a stored photo path names, with "\" read as "/".
QString photoFile(const QString& linkFoto);

} // namespace registers
