#pragma once
// The employee register: the list window frmVraboteni and its dialog frmVraboteniChange.
#include "registers/vrabotenidata.h"

#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace gridtoolbar { struct ListWindowDef; }

namespace registers {

// Opens the employee list window; does nothing when it is already open. The main menu's
// "&Вработени".
void VRABOTENI();

// The declaration of frmVraboteni on the list-window component.
gridtoolbar::ListWindowDef employeeWindow();

// The schedule a new employee starts with: while the list window is open, the one last saved.
struct EmployeeDefaults {
    ShiftWeek prva = defaultFirstShift();
    ShiftWeek vtora = defaultSecondShift();
};

// Where a list row holds its values: the 23 items of STRSELECTVRA in their order. Each shift
// holds six: start, pause and end of Monday to Friday, then of Saturday.
inline constexpr int kVraId = 0;
inline constexpr int kVraIme = 1;
inline constexpr int kVraTatkovoIme = 2;
inline constexpr int kVraPrezime = 3;
inline constexpr int kVraMaticenBroj = 4;
inline constexpr int kVraDatumNaRadjanje = 5;
inline constexpr int kVraMestoNaRadjanje = 6;
inline constexpr int kVraAdresa = 7;
inline constexpr int kVraEMail = 8;
inline constexpr int kVraOdiNaRabota = 9;
inline constexpr int kVraPrvaSmena = 10;
inline constexpr int kVraVtoraSmena = 16;
inline constexpr int kVraLinkFoto = 22;

// The employee of a list row: the 23 cells of STRSELECTVRA as the grid shows them, the
// goes-to-work flag as its tick.
Employee employeeFromRow(const QStringList& row);

// Runs the modal dialog frmVraboteniChange for a new employee or for the one of the list row.
// Gives the key of the employee saved (defaults then hold the saved schedule), or nullopt. With
// rowStale (the list the row came from) a change is saved only while the employee is still as
// the row shows him; a save refused because another program changed or deleted him since the
// row was read calls rowStale, so that the list shows him as he is now; the dialog stays open.
std::optional<QString> openEmployeeDialog(QWidget* parent, bool adding, const QStringList& row,
                                          EmployeeDefaults& defaults, std::function<void()> rowStale = {});

// VRABOTENI2CHANGE's dialog frmVraboteni2Change over the employee dialog: the community of a
// new membership (no row) or of rows[row], placed in rows by placeMembership. Gives the row it
// placed; nullopt when cancelled, or when no community can be offered (the message was shown).
std::optional<int> editMembership(QWidget* parent, QList<Membership>& rows, std::optional<int> row);

} // namespace registers
