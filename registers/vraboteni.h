#pragma once
// The employee register: the list window frmVraboteni and its dialog frmVraboteniChange.
#include "registers/vrabotenidata.h"

#include <QStringList>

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

// The employee of a list row: the 23 cells of STRSELECTVRA as the grid shows them, the
// goes-to-work flag as its tick.
Employee employeeFromRow(const QStringList& row);

// Runs the modal dialog frmVraboteniChange for a new employee or for the one of the list row.
// Gives the key of the employee saved (defaults then hold the saved schedule), or nullopt.
std::optional<QString> openEmployeeDialog(QWidget* parent, bool adding, const QStringList& row,
                                          EmployeeDefaults& defaults);

} // namespace registers
