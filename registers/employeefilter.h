#pragma once
// The employee filter of a list window: the label "Вработен:" and a combo whose first item,
// empty, stands for every employee, then one item per employee holding its key and its name;
// a change of the choice reloads the list. The reports, the checks and the absences share it.
#include "gridtoolbar/listwindow.h"
#include "platform/controls.h"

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

struct EmployeeFilterPlace {
    QString labelName;
    platform::Box label;
    QString comboName;
    platform::Box combo;
};

// The label and the combo, on item current (-1: none chosen, 0: the empty item); the
// employees in the Macedonian order of their items' texts, whatever order they came in.
QComboBox* addEmployeeFilter(gridtoolbar::ListWindow& window, const EmployeeFilterPlace& place,
                             const QList<EmployeeItem>& items, int current);

// Rows of ID, name (surname first) and personal number, as the employee queries give them, in
// the Macedonian order of the item "name-number" a combo shows for each.
QList<QStringList> inItemOrder(const QList<QStringList>& rows);

// The key of the chosen employee; empty for the empty item or none.
QString chosenEmployeeKey(const QComboBox* combo);

} // namespace registers
