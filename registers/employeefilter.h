#pragma once
// The employee filter of a list window: the label "Вработен:" and a combo whose first item,
// empty, stands for every employee, then one item per employee holding its key and its name;
// a change of the choice reloads the list. The reports, the checks and the absences share it.
#include "gridtoolbar/listwindow.h"
#include "platform/controls.h"
#include "shell/db.h"

#include <functional>

#include <QList>
#include <QString>

class QComboBox;

namespace registers {

inline constexpr int kEmployeeIdRole = Qt::UserRole;
inline constexpr int kEmployeeNameRole = Qt::UserRole + 1;

// One employee as the combo offers it: the key, the name (surname first) and the item's text.
struct EmployeeItem {
    QString id;
    QString name;
    QString item;
};

// The employees as every combo of them offers them, by surname and then first name: a row
// holds ID, "Prezime Ime" and MaticenBroj. All of them, or only those who go to work. Not run
// when the query failed (its message was shown).
shell::SqlResult readEmployees(shell::Db* db, bool onlyAtWork = false);
// The rows of readEmployees as the combo's items; none when the query failed.
QList<EmployeeItem> employeeItems(shell::Db* db, bool onlyAtWork = false);

struct EmployeeFilterPlace {
    QString labelName;
    platform::Box label;
    QString comboName;
    platform::Box combo;
};

// The label and the combo, on item current (-1: none chosen, 0: the empty item), filled from
// read; the employees in the Macedonian order of their items' texts, whatever order they came
// in. When the window comes to the front after the employees changed, the combo is filled
// again and keeps the employee chosen (one deleted leaves the empty item chosen).
QComboBox* addEmployeeFilter(gridtoolbar::ListWindow& window, const EmployeeFilterPlace& place,
                             const std::function<QList<EmployeeItem>()>& read, int current);

// Rows of ID, name (surname first) and personal number, as the employee queries give them, in
// the Macedonian order of the item "name-number" a combo shows for each.
QList<QStringList> inItemOrder(const QList<QStringList>& rows);

// The key of the chosen employee; empty for the empty item or none.
QString chosenEmployeeKey(const QComboBox* combo);

} // namespace registers
