#pragma once
// The two registers of dated days off: the state holidays (DrzavniPraznici) and the
// non-working days of the communities (NerabotniDenovi). They are one list window and one edit
// dialog told by a description of the table; the non-working days add a community.
//
// Dates are kept as the dotted text "dd.mm.yyyy" with leading zeros, since the day kinds of the
// book look them up as text.
#include "gridtoolbar/listwindow.h"
#include "shell/texts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace registers {

// Opens the list windows from the main menu (once: an open window is left as it is).
void DRZAVNIPRAZNICI();
void NERABOTNIDENOVI();

// Everything in which the two registers differ.
struct DateDaysKind {
    const char* table;            // the table, also the stem of the control names
    const char* create;           // its statement in shell/schema.h
    const char* select;           // the loader: every row, in date order
    const char* window;
    const char* grid;
    const char* dialog;
    QString shell::Texts::*title;
    QStringList shell::Texts::*headers;
    QList<int> shell::Texts::*widths;
    QList<int> shell::Texts::*justify;
    const char* lblDatum;
    const char* txtDatum;
    const char* lblOpis;
    const char* txtOpis;
    const char* lblCommunity = nullptr;   // the community's label and combo; none for holidays
    const char* cbCommunity = nullptr;
    // Where a list row holds its values: ID is column 0 and the date column 1 in both.
    int opisColumn = 2;
    int communityColumn = -1;             // the community's key; -1 when the table has none

    bool hasCommunity() const { return communityColumn >= 0; }
};

const DateDaysKind& stateHolidays();
const DateDaysKind& nonWorkingDays();

// One row as the dialog gives it to the save.
struct DateDay {
    bool isNew = true;
    QString id;            // the edited row's key
    QDate datum;           // invalid while no date has been chosen
    QString communityId;   // the ID of a ReligiiZaednici row (non-working days)
    QString opis;          // as typed: neither trimmed nor cut
};

enum class DateDaySave {
    Saved,     // written: the dialog closes and the list reloads
    Refused,   // no date chosen (the refusal was shown): the dialog stays open
    Failed,    // the database refused the statement (its message was shown): the dialog stays open
    Stale,     // the edited row was changed or deleted meanwhile (the refusal was shown): the
               // dialog stays open and the list shows the row as it is now
};

// The rows of a register in date order, one value per list column.
QList<QStringList> loadDateDays(const DateDaysKind& kind);
inline QList<QStringList> DRZAVNIPRAZNICIGETDATA() { return loadDateDays(stateHolidays()); }
inline QList<QStringList> NERABOTNIDENOVIGETDATA() { return loadDateDays(nonWorkingDays()); }

// Inserts the new row or updates the edited one. A date must be chosen; anything else is taken
// as it is: an empty description, a date that is already in the table.
// With loaded, the edited row as the list shows it, the row is written only while it still
// holds its date, description and community.
DateDaySave saveDateDay(const DateDaysKind& kind, const DateDay& day, const QStringList& loaded = {});
inline DateDaySave DRZAVNIPRAZNICISAVE(const DateDay& day) { return saveDateDay(stateHolidays(), day); }
inline DateDaySave NERABOTNIDENOVISAVE(const DateDay& day) { return saveDateDay(nonWorkingDays(), day); }

// The modal edit dialog over parent, for a new row or for a row of the list (its values as the
// list shows them). Non-working days without any community are refused before it opens. Gives
// the key of the row saved, or nullopt when nothing was saved. A save refused as Stale calls
// rowStale.
std::optional<QString> editDateDay(const DateDaysKind& kind, bool isNew, const QStringList& row,
                                   QWidget* parent, const std::function<void()>& rowStale = {});

// The list window's change: the dialog for a new row (no row) or for the selected one.
std::optional<QString> changeDateDay(const DateDaysKind& kind, gridtoolbar::ListWindow& window,
                                     std::optional<int> row);
inline std::optional<QString> DRZAVNIPRAZNICICHANGE(gridtoolbar::ListWindow& window, std::optional<int> row)
{
    return changeDateDay(stateHolidays(), window, row);
}
inline std::optional<QString> NERABOTNIDENOVICHANGE(gridtoolbar::ListWindow& window, std::optional<int> row)
{
    return changeDateDay(nonWorkingDays(), window, row);
}

// The list window of a register as a declaration: 1000 by 600, its grid column table, the
// table made when it opens, the loader, the dialog and the guarded delete on the table by ID.
gridtoolbar::ListWindowDef dateDaysWindow(const DateDaysKind& kind);

} // namespace registers
