#pragma once
// The absences without a window: one row of Otsustva is a span of days, from DatumOd to DatumDo
// inclusive, on which one employee is away for one kind of absence (VidoviOtsustva). The rules
// of its save and the list's rows; the book reads the spans for its day kinds.
//
// Both days are stored as compact dates "yyyyMMdd", as the book's Datum, so a span is compared
// with another, or with a day of the book, as text.
#include "book/bookentry.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell { class Db; }

namespace book {

// Where a row of the absences' list holds its values.
inline constexpr int kOtsId = 0;
inline constexpr int kOtsVraboten = 1;       // Prezime, a blank, Ime
inline constexpr int kOtsVid = 2;            // the kind's description
inline constexpr int kOtsDatumOd = 3;        // dotted
inline constexpr int kOtsDatumDo = 4;        // dotted
inline constexpr int kOtsKomentar = 5;
inline constexpr int kOtsVraboteniId = 6;
inline constexpr int kOtsVidId = 7;
inline constexpr int kOtsColumns = 8;

// The stored form of a day of an absence; empty for an invalid date.
QString absenceDay(const QDate& date);

// One absence as the dialog holds it.
struct Absence {
    bool isNew = true;
    QString id;                          // the edited row's key
    std::optional<qint64> vraboteniId;   // none while no employee is chosen
    std::optional<qint64> vidId;         // none while no kind is chosen
    QDate datumOd, datumDo;              // invalid while a picker holds no date
    QString komentar;                    // as typed
    // The edited absence's row as the dialog read it from the list (kOts* columns): the save
    // writes only while the table still holds it.
    QStringList loaded;
};

// An absence as it is stored: its days compact.
struct StoredAbsence {
    QString id;
    qint64 vraboteniId = 0;
    qint64 vidId = 0;
    QString datumOd, datumDo;
    QString komentar;
};
// The columns of Otsustva an absence's history image holds, in its order (ID, VraboteniID,
// VidoviOtsustvaID, DatumOd, DatumDo, Komentar), for a query whose row storedImage joins.
QString absenceColumns();

// Why a save did not happen, in the order the checks run.
enum class AbsenceFault {
    None,
    NoEmployee,
    NoKind,
    NoFrom,
    NoTo,
    ToBeforeFrom,
    NotAtWork,        // the employee does not go to work
    Overlaps,         // another absence of the employee shares a day with this one
    Closed,           // a day of it (or of the row it changes) may no longer change
    Unread,           // a check's query failed (its message was shown)
    WriteFailed,      // the database refused the statement (its message was shown)
    ChangedMeanwhile, // another program changed the edited absence since it was read
    DeletedMeanwhile, // another program deleted it
};

struct AbsenceOutcome {
    AbsenceFault fault = AbsenceFault::None;
    QString key;       // the saved absence's key
    QString message;   // the refusal to show; empty when none is due
};

// The checks in order, then the insert or the update, in one transaction with its row of the
// history; a span that touches a closed month (or a change that leaves one) is refused with the
// month's message. Nothing is written unless every check passed. Shows nothing but a database
// error: the dialog shows the refusal.
//
// When ask is given and the employee's book holds entries with hours on the absence's days,
// it is asked (once every check has passed) whether they become zero rows whose remark is the
// kind's description; Yes changes them in the same transaction as the absence, each with its
// history row, No saves the absence alone.
AbsenceOutcome saveAbsence(shell::Db* db, const Absence& absence, const SaveQuestion& ask = {});

// Deletes the absences of the keys in one transaction with a history row each: all of them, or
// none when one of them touches a closed month (the outcome's message) or a statement fails.
AbsenceOutcome deleteAbsences(shell::Db* db, const QStringList& keys);
// The same for rows as the list shows them (kOts* columns): a row another program changed or
// deleted since it was read is left and named (ChangedMeanwhile, with the message), the others
// are deleted as deleteAbsences does.
AbsenceOutcome deleteShownAbsences(shell::Db* db, const QList<QStringList>& rows);

// The key of another absence of the employee that shares a day with from..to (the absence of
// key except, when given, left out); empty text for none, nullopt when the query failed.
// Spans that only touch, one ending the day before the other begins, do not overlap.
std::optional<QString> overlappingAbsence(shell::Db* db, qint64 employeeId, const QDate& from,
                                          const QDate& to, const QString& except = {});

// The absences that share a day with the period (an invalid day leaves that side open), of one
// employee or of all, by their first day, then the employee's name; one list row each.
QList<QStringList> loadAbsences(shell::Db* db, const QDate& from, const QDate& to,
                                std::optional<qint64> employeeId);

} // namespace book
